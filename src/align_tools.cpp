/**
 * @file align_tools.cpp
 * Moving a collected column group into its column.
 */
#include "align_tools.h"

#include "align_marks.h"
#include "align_stack.h"
#include "align_tab_column.h"
#include "chunk_list.h"
#include "indent.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"


using namespace quorvel;


void align_stack(ChunkStack &cs, std::size_t col, bool align_single, log_sev_t sev)
{
   LOG_FUNC_ENTRY();

   log_rule3(sev, __func__, __LINE__, "align_on_tabstop");

   if (options::align_on_tabstop())
   {
      col = align_tab_column(col);
   }

   if (  cs.Len() > 1
      || (  align_single
         && cs.Len() == 1))
   {
      LOG_FMT(sev, "%s(%d): %zu members to column %zu\n", __func__, __LINE__, cs.Len(), col);

      while (chunk_t *pc = cs.Pop_Back())
      {
         align_to_column(pc, col);
         chunk_flags_set(pc, PCF_WAS_ALIGNED);
      }
   }
   cs.Reset();
}


namespace
{
//! Whether pc is a shift operator that the aligners line up.
bool is_shift_operator(const chunk_t *pc)
{
   return(  pc->len() == 2
         && pc->str[0] == '<'
         && pc->str[1] == '<'
         && !pc->flags.test(PCF_IN_ENUM)
         && !pc->flags.test(PCF_IN_TYPEDEF)
         && pc->parent_type != CT_OPERATOR);
}


bool begins_line(chunk_t *pc)
{
   return(chunk_is_newline(chunk_get_prev(pc)));
}


//! A continuation line is indented by one step from its indentation.
void indent_line_start(chunk_t *pc)
{
   if (!begins_line(pc))
   {
      return;
   }
   indent_to_column(pc, pc->column_indent + options::indent_columns());
   pc->column_indent = pc->column;
   chunk_flags_set(pc, PCF_DONT_INDENT);
}
} // namespace


void align_shift_operators(bool eigen)
{
   LOG_FUNC_ENTRY();

   AlignStack as;

   as.Start(255, 0);
   chunk_t           *start = nullptr;   // the first '<<' of the group
   align_mark_cursor marks(align_mark_e::SHIFT);

   // With no group open (and no threshold, a flush leaves the stack empty)
   // only a "<<" changes anything: a flush of the empty stack does nothing.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr;
        pc = (start == nullptr && as.Len() == 0) ? marks.after(pc) : chunk_get_next(pc))
   {
      marks.pass(pc);

      if (  start != nullptr
         && pc->flags.test(PCF_IN_PREPROC) != start->flags.test(PCF_IN_PREPROC))
      {
         // a directive begins or ends
         as.Flush();
         start = nullptr;
      }

      if (chunk_is_newline(pc))
      {
         as.NewLines(pc->nl_count);
      }

      if (  start != nullptr
         && pc->level < start->level)
      {
         as.Flush();
         start = nullptr;
      }

      if (  chunk_is_newline(pc)
         || (  start != nullptr
            && pc->level != start->level))
      {
         continue;
      }

      if (pc->type == CT_SEMICOLON)
      {
         as.Flush();
         start = nullptr;
      }
      else if (is_shift_operator(pc))
      {
         if (eigen)
         {
            indent_line_start(pc);
            as.Flush();
            as.Add(chunk_get_next(pc));
            start = pc;
         }
         else if (as.Len() == 0)
         {
            indent_line_start(pc);
            as.Add(pc);
            start = pc;
         }
         else if (begins_line(pc))
         {
            as.Add(pc);
         }
      }
      else if (as.Len() != 0)
      {
         if (eigen)
         {
            if (  begins_line(pc)
               && chunk_is_token(chunk_get_prev_ncnnl(pc), CT_COMMA))
            {
               as.Add(pc);
            }
         }
         else
         {
            indent_line_start(pc);
         }
      }
   }
   as.End();
}

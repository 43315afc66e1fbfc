/**
 * @file width.cpp
 * Splitting of lines longer than code_width: at a for statement's
 * semicolons, at a function's parameter commas, at a template argument's
 * comma, or before or after the best-rated operator of the line. Each
 * split moves the new line to a provisional column and counts a change, so
 * the width loop of the pipeline indents, aligns, indents and splits again
 * until nothing changes.
 */
#include "width.h"

#include "chunk_list.h"
#include "indent.h"
#include "log_rules.h"
#include "logger.h"
#include "newlines.h"
#include "options.h"
#include "quorvel.h"

#include <cstdio>
#include <cstdlib>


using namespace quorvel;

constexpr log_sev_t LCURRENT = LSPLIT;


namespace
{
//! The best split candidate found so far on a line.
struct cw_entry
{
   chunk_t     *pc = nullptr;
   std::size_t pri = 0;
};


struct token_pri
{
   c_token_t   tok;
   std::size_t pri;
};


const token_pri pri_table[] =
{
   { CT_SEMICOLON,    1 },
   { CT_COMMA,        2 },
   { CT_BOOL,         3 },
   { CT_COMPARE,      4 },
   { CT_SHIFT,        5 },
   { CT_ARITH,        6 },
   { CT_CARET,        7 },
   { CT_ASSIGN,       8 },
   { CT_STRING,       9 },
   { CT_FOR_COLON,   10 },
   { CT_QUESTION,    20 },
   { CT_COND_COLON,  20 },
   { CT_FPAREN_OPEN, 21 },
   { CT_QUALIFIER,   25 },
   { CT_CLASS,       25 },
   { CT_STRUCT,      25 },
   { CT_TYPE,        25 },
   { CT_TYPENAME,    25 },
   { CT_VOLATILE,    25 },
};


//! |indent_continue| when it is set, else indent_columns.
std::size_t continue_width()
{
   log_rule_B("indent_continue");
   const int ic = options::indent_continue();

   if (ic != 0)
   {
      return(static_cast<std::size_t>((ic < 0) ? -ic : ic));
   }
   log_rule_B("indent_columns");
   return(options::indent_columns());
}


//! |indent_continue|.
std::size_t abs_indent_continue()
{
   const int ic = options::indent_continue();

   return(static_cast<std::size_t>((ic < 0) ? -ic : ic));
}


//! The indentation base of the line pc stands on: its first chunk's.
std::size_t line_indent_base(chunk_t *pc)
{
   chunk_t *first = pc;

   for (chunk_t *prev = chunk_get_prev(pc); prev != nullptr && !chunk_is_newline(prev); prev = chunk_get_prev(prev))
   {
      first = prev;
   }
   return(first->column_indent);
}


/**
 * Breaks the line before pc and moves the new line to col. The new line
 * start takes the indentation base of the line it came from until the
 * indentation pass that follows the step places it.
 */
void break_line_before(chunk_t *pc, std::size_t col)
{
   const std::size_t base = line_indent_base(pc);

   newline_add_before(pc);
   pc->column_indent = base;
   reindent_line(pc, col);
   cpd.changes++;
}


//! Breaks the line before pc and indents the new line as a continuation.
void split_before_chunk(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (  pc == nullptr
      || chunk_is_newline(pc)
      || chunk_is_newline(chunk_get_prev(pc)))
   {
      return;
   }
   LOG_FMT(LSPLIT, "%s(%d): before '%s' on line %u, column %u\n",
           __func__, __LINE__, pc->text(), pc->orig_line, pc->column);
   break_line_before(pc, std::size_t{ pc->brace_level } * options::indent_columns() + abs_indent_continue() + 1);
}


void try_split_here(cw_entry &ent, chunk_t *pc)
{
   const std::size_t pc_pri = get_split_pri(pc->type);

   if (pc_pri == 0)
   {
      return;
   }
   chunk_t *prev = chunk_get_prev(pc);

   if (  prev == nullptr
      || (  chunk_is_newline(prev)
         && pc->type != CT_STRING))
   {
      return;
   }
   chunk_t *next = chunk_get_next(pc);

   // a call without arguments is never opened
   if (  pc->type == CT_FPAREN_OPEN
      && chunk_is_token(next, CT_FPAREN_CLOSE))
   {
      return;
   }

   // only concatenated strings are split
   if (  pc->type == CT_STRING
      && !chunk_is_token(next, CT_STRING))
   {
      return;
   }
   log_rule_B("ls_code_width");

   if (  !options::ls_code_width()
      && pc_pri >= 20)
   {
      return;
   }

   // the last term of a qualified type stays with its name
   if (  pc_pri == 25
      && !chunk_is_token(next, CT_WORD)
      && (  next == nullptr
         || get_split_pri(next->type) != 25))
   {
      return;
   }

   if (  ent.pc == nullptr
      || pc->level < ent.pc->level
      || (  pc->level >= ent.pc->level
         && pc_pri < ent.pri))
   {
      LOG_FMT(LSPLIT, "%s(%d): candidate '%s' at column %u, priority %zu\n",
              __func__, __LINE__, pc->text(), pc->column, pc_pri);
      ent.pc  = pc;
      ent.pri = pc_pri;
   }
}


//! Whether the option of the candidate's kind asks for a leading operator.
bool split_goes_before(const chunk_t *pc)
{
   token_pos_e pos = TP_IGNORE;

   switch (pc->type)
   {
   case CT_SHIFT:
      log_rule_B("pos_shift");
      pos = options::pos_shift();
      break;

   case CT_ARITH:
   case CT_CARET:
      log_rule_B("pos_arith");
      pos = options::pos_arith();
      break;

   case CT_ASSIGN:
      log_rule_B("pos_assign");
      pos = options::pos_assign();
      break;

   case CT_COMPARE:
      log_rule_B("pos_compare");
      pos = options::pos_compare();
      break;

   case CT_COND_COLON:
   case CT_QUESTION:
      log_rule_B("pos_conditional");
      pos = options::pos_conditional();
      break;

   case CT_BOOL:
      log_rule_B("pos_bool");
      pos = options::pos_bool();
      break;

   default:
      break;
   }
   return((pos & TP_LEAD) != 0);
}


//! A chunk that is never split before when nothing better is found.
bool is_unsplittable_end(const chunk_t *pc)
{
   switch (pc->type)
   {
   case CT_PAREN_OPEN:
   case CT_PAREN_CLOSE:
   case CT_FPAREN_OPEN:
   case CT_FPAREN_CLOSE:
   case CT_SPAREN_OPEN:
   case CT_SPAREN_CLOSE:
   case CT_ANGLE_CLOSE:
   case CT_BRACE_CLOSE:
   case CT_COMMA:
   case CT_SEMICOLON:
   case CT_VSEMICOLON:
      return(true);

   default:
      return(pc->len() == 0);
   }
}


//! A for statement is split after its semicolons, then its commas and assignments.
void split_for_stmt(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   log_rule_B("ls_for_split_full");
   const std::size_t max_cnt = options::ls_for_split_full() ? 2 : 1;
   std::size_t       nl_cnt  = 0;
   chunk_t           *open   = nullptr;

   for (chunk_t *pc = chunk_get_prev(start); pc != nullptr; pc = chunk_get_prev(pc))
   {
      nl_cnt += pc->nl_count;

      if (pc->type == CT_SPAREN_OPEN)
      {
         open = pc;
         break;
      }
   }

   if (open == nullptr)
   {
      return;
   }
   chunk_t     *st[2] = { nullptr, nullptr };
   std::size_t count  = 0;

   if (  start->type == CT_SEMICOLON
      && start->parent_type == CT_FOR)
   {
      st[count++] = start;
   }

   for (chunk_t *pc = chunk_get_prev(start);
        count < max_cnt && pc != nullptr && pc->flags.test(PCF_IN_SPAREN);
        pc = chunk_get_prev(pc))
   {
      if (  pc->type == CT_SEMICOLON
         && pc->parent_type == CT_FOR)
      {
         st[count++] = pc;
      }
   }

   for (chunk_t *pc = chunk_get_next(start);
        count < max_cnt && pc != nullptr && pc->flags.test(PCF_IN_SPAREN);
        pc = chunk_get_next(pc))
   {
      if (  pc->type == CT_SEMICOLON
         && pc->parent_type == CT_FOR)
      {
         st[count++] = pc;
      }
   }

   while (count > 0)
   {
      count--;
      split_before_chunk(chunk_get_next(st[count]));
   }

   if (  !is_past_width(start)
      || nl_cnt > 0)
   {
      return;
   }

   for (const c_token_t tok : { CT_COMMA, CT_ASSIGN })
   {
      for (chunk_t *pc = chunk_get_next(open); pc != nullptr && pc != start; pc = chunk_get_next(pc))
      {
         if (  pc->type == tok
            && pc->level == open->level + 1)
         {
            split_before_chunk(chunk_get_next(pc));

            if (!is_past_width(pc))
            {
               return;
            }
         }
      }
   }
}


//! Every parameter of the list that holds start goes on its own line.
void split_fcn_params_full(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   if (start->level == 0)
   {
      return;
   }
   chunk_t *fpo = chunk_get_prev_type(start, CT_FPAREN_OPEN, static_cast<int>(start->level - 1));

   if (fpo == nullptr)
   {
      return;
   }

   for (chunk_t *pc = chunk_get_next_ncnnl(fpo);
        pc != nullptr && pc->level > fpo->level;
        pc = chunk_get_next_ncnnl(pc))
   {
      if (  pc->type == CT_COMMA
         && pc->level == fpo->level + 1)
      {
         split_before_chunk(chunk_get_next(pc));
      }
   }
}


//! The list is broken after the last comma (or open paren) that still fits.
void split_fcn_params(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *fpo = chunk_is_token(start, CT_FPAREN_OPEN)
                  ? start
                  : chunk_get_prev_type(start, CT_FPAREN_OPEN, ANY_LEVEL);

   if (fpo == nullptr)
   {
      return;
   }
   chunk_t *pc = chunk_get_next_ncnnl(fpo);

   if (pc == nullptr)
   {
      return;
   }
   std::size_t min_col   = pc->column;
   long long   cur_width = 0;
   long long   last_col  = -1;
   const auto  width     = static_cast<long long>(options::code_width());

   while (pc != nullptr)
   {
      if (chunk_is_newline(pc))
      {
         cur_width = 0;
         last_col  = -1;
      }
      else
      {
         if (last_col < 0)
         {
            last_col = static_cast<long long>(pc->column);
         }
         // A chunk whose text holds a line break (a multi-line string or
         // comment) ends on a later line: measuring it by its column and
         // length would run the width back below zero at the next chunk.
         // The width restarts after its last break, as at a newline.
         const std::size_t len = pc->len();
         std::size_t       brk = len;

         for (std::size_t i = len; i > 0; --i)
         {
            if (  pc->str[i - 1] == '\n'
               || pc->str[i - 1] == '\r')
            {
               brk = i - 1;
               break;
            }
         }

         if (brk < len)
         {
            const auto tail = static_cast<long long>(len - brk - 1);

            cur_width = tail;
            last_col  = 1 + tail;
         }
         else
         {
            const long long end = static_cast<long long>(pc->column + len);

            cur_width += end - last_col;
            last_col   = end;
         }

         if (  pc->type == CT_COMMA
            || pc->type == CT_FPAREN_CLOSE)
         {
            if (cur_width == 0)
            {
               log_flush(true);
               fprintf(stderr, "%s(%d): cur_width is ZERO, cannot be decremented, at line %u, column %u\n",
                       __func__, __LINE__, pc->orig_line, pc->orig_col);
               quorvel_fatal_exit(70);
            }
            cur_width--;

            if (  last_col - 1 > width
               || pc->type == CT_FPAREN_CLOSE)
            {
               break;
            }
         }
      }
      pc = chunk_get_next(pc);
   }

   if (pc == nullptr)
   {
      return;
   }
   // back to the last place that still fits: a comma or an open paren
   log_rule_B("indent_paren_nl");
   const bool paren_nl = options::indent_paren_nl();

   for (pc = chunk_get_prev(pc); pc != nullptr; pc = chunk_get_prev(pc))
   {
      if (  chunk_is_newline(pc)
         || pc->type == CT_COMMA)
      {
         break;
      }

      if (pc->type == CT_FPAREN_OPEN)
      {
         chunk_t *after = chunk_get_next(pc);

         if (  !paren_nl
            && after != nullptr)
         {
            min_col = std::size_t{ after->brace_level } * options::indent_columns() + 1 + continue_width();
         }

         if (!chunk_is_token(after, CT_FPAREN_CLOSE))
         {
            break;
         }
      }
   }

   if (  pc == nullptr
      || chunk_is_newline(pc))
   {
      return;
   }
   chunk_t *after = chunk_get_next(pc);

   if (  after == nullptr
      || chunk_is_newline(after))
   {
      return;
   }
   LOG_FMT(LSPLIT, "%s(%d): after '%s' on line %u, to column %zu\n",
           __func__, __LINE__, pc->text(), pc->orig_line, min_col);
   break_line_before(after, min_col);
}


//! A template argument list is broken after the comma before start.
void split_template(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *pc = chunk_get_prev(start);

   while (  pc != nullptr
         && !chunk_is_newline(pc)
         && pc->type != CT_COMMA)
   {
      pc = chunk_get_prev(pc);
   }

   if (  pc == nullptr
      || chunk_is_newline(pc))
   {
      return;
   }
   chunk_t *after = chunk_get_next(pc);

   if (  after == nullptr
      || chunk_is_newline(after))
   {
      return;
   }
   break_line_before(after, 1 + continue_width());
}
} // namespace


std::size_t get_split_pri(c_token_t tt)
{
   for (const token_pri &tp : pri_table)
   {
      if (tp.tok == tt)
      {
         return(tp.pri);
      }
   }
   return(0);
}


bool is_past_width(chunk_t *pc)
{
   // the last column the chunk takes is column + len - 1
   return(pc->column + pc->len() > options::code_width() + 1);
}


bool split_line(chunk_t *start)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LSPLIT, "%s(%d): '%s' on line %u ends past column %u\n",
           __func__, __LINE__, start->text(), start->orig_line, static_cast<unsigned>(options::code_width()));

   if (start->flags.test(PCF_ONE_LINER))
   {
      // breaking the one-liner comes first; the rest of the step waits
      undo_one_liner(start);
      newlines_cleanup_braces(false);
      cpd.changes++;
      return(false);
   }
   log_rule_B("ls_code_width");

   if (!options::ls_code_width())
   {
      if (start->flags.test(PCF_IN_FOR))
      {
         split_for_stmt(start);

         if (!is_past_width(start))
         {
            return(true);
         }
      }
      else if (  start->flags.test(PCF_IN_FCN_DEF)
              || start->parent_type == CT_FUNC_PROTO
              || (  start->flags.test(PCF_IN_FCN_CALL)
                 && start->level == start->brace_level + 1))
      {
         log_rule_B("ls_func_split_full");

         if (options::ls_func_split_full())
         {
            split_fcn_params_full(start);

            if (!is_past_width(start))
            {
               return(true);
            }
         }
         split_fcn_params(start);
         return(true);
      }
      else if (start->flags.test(PCF_IN_TEMPLATE))
      {
         split_template(start);
         return(true);
      }
   }
   // the best-rated place between the line start and start
   cw_entry ent;

   for (chunk_t *pc = chunk_get_prev(start); pc != nullptr && !chunk_is_newline(pc); pc = chunk_get_prev(pc))
   {
      if (pc->type != CT_SPACE)
      {
         try_split_here(ent, pc);

         if (  options::ls_code_width()
            && ent.pc != nullptr)
         {
            break;
         }
      }
   }
   chunk_t *pc;

   if (ent.pc != nullptr)
   {
      pc = split_goes_before(ent.pc) ? ent.pc : chunk_get_next(ent.pc);
   }
   else if (is_unsplittable_end(start))
   {
      return(true);
   }
   else
   {
      pc = start;
   }

   if (  pc == nullptr
      || chunk_is_newline(pc)
      || chunk_get_prev(pc) == nullptr
      || chunk_is_newline(chunk_get_prev(pc)))
   {
      return(true);
   }
   split_before_chunk(pc);
   return(true);
}


void do_code_width()
{
   LOG_FUNC_ENTRY();
   bool one_liners_undone = false;

   LOG_FMT(LSPLIT, "%s(%d): code_width is %u\n", __func__, __LINE__, static_cast<unsigned>(options::code_width()));

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  chunk_is_newline(pc)
         || chunk_is_comment(pc)
         || pc->type == CT_SPACE
         || !is_past_width(pc))
      {
         continue;
      }
      // a virtual brace that ends its line takes no room, nor does a run of
      // them (nested virtual bodies closing together)
      if (pc->type == CT_VBRACE_CLOSE)
      {
         chunk_t *next = chunk_get_next(pc);

         while (chunk_is_token(next, CT_VBRACE_CLOSE))
         {
            next = chunk_get_next(next);
         }

         if (  next == nullptr
            || next->type == CT_NEWLINE)
         {
            continue;
         }
      }

      if (pc->flags.test(PCF_ONE_LINER))
      {
         // Breaking a one-liner ends the splitting of this step. The other
         // over-long one-liners are undone in the same step, with one
         // newline pass for all of them: one pass of the width loop per
         // one-liner would make a file's time grow with the square of its
         // size. Their undoing leaves the lines around them as they were.
         undo_one_liner(pc);
         cpd.changes++;
         one_liners_undone = true;
         continue;
      }

      if (  !one_liners_undone
         && !split_line(pc))
      {
         break;
      }
   }

   if (one_liners_undone)
   {
      newlines_cleanup_braces(false);
   }
}

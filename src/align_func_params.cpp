/**
 * @file align_func_params.cpp
 * Alignment of the parameter names of parameter lists written one per line.
 */
#include "align_func_params.h"

#include "align_marks.h"
#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"
#include "space.h"

#include <cstdio>
#include <cstdlib>
#include <vector>


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALIGN;


namespace
{
//! The deepest nesting of a parameter list whose names are aligned.
constexpr std::size_t MAX_PARAM_LEVEL = 16;


/**
 * A function-pointer parameter "(*name)": its parens become CT_PPAREN_*
 * and the name (with its star) takes the level of the paren, so that it
 * lines up with the plain parameter names.
 */
void lift_function_pointer_name(chunk_t *pc)
{
   chunk_t *after = chunk_get_next_nc(pc);

   if (!chunk_is_token(after, CT_PAREN_CLOSE))
   {
      return;
   }
   chunk_t *open = chunk_get_prev_type(after, CT_PAREN_OPEN, static_cast<int>(after->level));

   if (open == nullptr)
   {
      return;
   }
   set_chunk_type(open, CT_PPAREN_OPEN);
   set_chunk_type(after, CT_PPAREN_CLOSE);
   pc->level = open->level;

   chunk_t *ptr = chunk_get_prev_nc(pc);

   if (chunk_is_token(ptr, CT_PTR_TYPE))
   {
      ptr->level = open->level;
   }
   // the space rules read levels
   space_memo_forget();
}


//! align_func_param, moving marks along its walk when given.
chunk_t *align_one_param_list(chunk_t *start, align_mark_cursor *marks);


bool is_param_list_open(const chunk_t *pc)
{
   return(  pc->type == CT_FPAREN_OPEN
         && (  pc->parent_type == CT_FUNC_PROTO
            || pc->parent_type == CT_FUNC_DEF
            || pc->parent_type == CT_FUNC_CLASS_PROTO
            || pc->parent_type == CT_FUNC_CLASS_DEF
            || pc->parent_type == CT_TYPEDEF));
}
} // namespace


chunk_t *align_func_param(chunk_t *start)
{
   return(align_one_param_list(start, nullptr));
}


namespace
{
chunk_t *align_one_param_list(chunk_t *start, align_mark_cursor *marks)
{
   LOG_FUNC_ENTRY();

   std::size_t span   = 2;
   int         thresh = 0;
   std::size_t gap    = 0;

   log_rule_B("align_func_params_span");

   if (options::align_func_params_span() != 0)
   {
      span = options::align_func_params_span();
      log_rule_B("align_func_params_thresh");
      thresh = options::align_func_params_thresh();
      log_rule_B("align_func_params_gap");
      gap = options::align_func_params_gap();
   }
   log_rule_B("align_var_def_star_style");
   log_rule_B("align_var_def_amp_style");
   // One set of stacks serves every list: each is started afresh below, and
   // making them anew for every parameter list cost more than the aligning.
   static std::vector<AlignStack> many(MAX_PARAM_LEVEL + 1);

   for (AlignStack &as : many)
   {
      as.Start(span, thresh);
      as.m_gap        = gap;
      as.m_star_style = static_cast<AlignStack::StarStyle>(options::align_var_def_star_style());
      as.m_amp_style  = static_cast<AlignStack::StarStyle>(options::align_var_def_amp_style());
   }
   std::size_t max_level   = 0;
   std::size_t chunk_count = 0;   // chunks since the line start
   std::size_t comma_count = 0;   // parameter commas on the line
   bool        given_up    = false;
   chunk_t     *pc         = start;

   while ((pc = chunk_get_next(pc)) != nullptr)
   {
      if (marks != nullptr)
      {
         marks->pass(pc);
      }
      chunk_count++;

      if (pc->type == CT_FUNC_VAR)
      {
         lift_function_pointer_name(pc);
      }

      if (chunk_is_newline(pc))
      {
         comma_count = 0;
         chunk_count = 0;

         // deeper line breaks have no stack to count in
         if (pc->level <= MAX_PARAM_LEVEL)
         {
            many[pc->level].NewLines(pc->nl_count);
         }
      }
      else if (pc->level <= start->level)
      {
         break;
      }
      else if (pc->flags.test(PCF_VAR_DEF))
      {
         if (chunk_count > 1)
         {
            if (pc->level > MAX_PARAM_LEVEL)
            {
               log_flush(true);
               fprintf(stderr, "%s(%d): Not enought memory for Stack\n", __func__, __LINE__);
               fprintf(stderr, "%s(%d): the current maximum is %zu\n", __func__, __LINE__, MAX_PARAM_LEVEL);
               quorvel_fatal_exit(70);
            }

            if (pc->level > max_level)
            {
               max_level = pc->level;
            }
            many[pc->level].Add(pc);
         }
      }
      else if (comma_count > 0)
      {
         if (!chunk_is_comment(pc))
         {
            // two parameters share a line: the list is left as it is
            given_up = true;
            break;
         }
      }
      else if (pc->type == CT_COMMA)
      {
         if (!pc->flags.test(PCF_IN_TEMPLATE))
         {
            // a comma that begins its line does not count
            if (!chunk_is_newline(chunk_get_prev_nc(pc)))
            {
               comma_count++;
            }
         }
      }
   }

   if (!given_up)
   {
      for (std::size_t idx = 1; idx <= max_level; idx++)
      {
         many[idx].End();
      }
   }
   return(pc);
}
} // namespace


void align_func_params()
{
   LOG_FUNC_ENTRY();

   align_mark_cursor marks(align_mark_e::PARAM_LIST);
   chunk_t           *head = chunk_get_head();

   // the head itself is never a list to align
   marks.pass(head);

   // Between the lists only the opening paren of the next one matters.
   for (chunk_t *pc = head; (pc = marks.after(pc)) != nullptr;)
   {
      marks.pass(pc);

      if (is_param_list_open(pc))
      {
         pc = align_one_param_list(pc, marks.active() ? &marks : nullptr);

         if (pc == nullptr)
         {
            break;
         }
      }
   }
}

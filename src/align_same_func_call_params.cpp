/**
 * @file align_same_func_call_params.cpp
 * Alignment of the arguments of consecutive calls of one function.
 */
#include "align_same_func_call_params.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quick_align_again.h"

#include <string>


using namespace quorvel;

// Lines up repeated calls of one function so that their names, first arguments, second arguments
// and so on each share a column. The main loop compares the text from the start of the line up to
// the call's name: equal text on the same levels extends the run kept in call_run, other text
// flushes it and starts a new one. align_params() then lists the call's arguments, and the one at
// index n goes to the stack at index n. Line breaks reach every stack, which closes its own group
// once the span is used up.
constexpr log_sev_t LCURRENT = LASFCP;


void align_params(chunk_t *call, std::deque<chunk_t *> &chunks)
{
   LOG_FUNC_ENTRY();

   chunks.clear();

   chunk_t *pc      = chunk_get_next_type(call, CT_FPAREN_OPEN, static_cast<int>(call->level));
   bool    next_arg = true;

   while ((pc = chunk_get_next(pc)) != nullptr)
   {
      if (  chunk_is_newline(pc)
         || pc->type == CT_SEMICOLON
         || (  pc->type == CT_FPAREN_CLOSE
            && pc->level == call->level))
      {
         break;
      }

      // In foo(a, bar(b, c), d) the chunks b and c are one level deeper, so the list is a, bar, d.
      // An empty argument before a comma is represented by that comma, which keeps the later
      // indexes in step.
      if (pc->level == call->level + 1)
      {
         if (next_arg)
         {
            chunks.push_back(pc);
            next_arg = false;
         }

         if (pc->type == CT_COMMA)
         {
            next_arg = true;
         }
      }
   }
}


namespace
{
/**
 * The chunk in front of the call and of any chain of type qualifiers
 * (Type::Inner::foo); a member call obj.foo yields obj.
 */
chunk_t *chunk_before_call(chunk_t *pc)
{
   chunk_t *cur = pc;

   // At the start of a line A::B::foo yields the line break in front of A, so the caller accepts
   // the call and its text begins at A.
   for (;;)
   {
      chunk_t *prev = chunk_get_prev(cur);

      if (  !chunk_is_token(prev, CT_MEMBER)
         && !chunk_is_token(prev, CT_DC_MEMBER))
      {
         return(prev);
      }
      chunk_t *before = chunk_get_prev(prev);

      if (!chunk_is_token(before, CT_TYPE))
      {
         return(before);
      }
      cur = before;
   }
}


//! The stacks of the current run of calls.
class call_run
{
public:
   call_run(std::size_t span, int thresh)
      : m_span(span)
      , m_thresh(thresh)
   {
      m_names.Start(span, thresh);
   }


   AlignStack &arg(std::size_t idx)
   {
      // Stacks are created when a call first has that many arguments. Growing a deque at its end
      // keeps references to its elements valid.
      while (m_args.size() <= idx)
      {
         m_args.emplace_back();
         m_args.back().Start(m_span, m_thresh);
      }
      return(m_args[idx]);
   }


   void new_lines(std::size_t cnt)
   {
      for (AlignStack &as : m_args)
      {
         as.NewLines(cnt);
      }
      m_names.NewLines(cnt);
   }


   void flush()
   {
      // Each stack reads its columns when it is flushed, so going from left to right lets later
      // arguments take account of shifts made for earlier ones.
      m_names.Flush();

      for (AlignStack &as : m_args)
      {
         as.Flush();
      }
   }


   void end()
   {
      m_names.End();

      for (AlignStack &as : m_args)
      {
         as.End();
      }
   }


   AlignStack             m_names;
   chunk_t                *m_root  = nullptr;   //!< first chunk of the line of the run's first call
   chunk_t                *m_last  = nullptr;   //!< the run's last call
   std::size_t            m_calls  = 0;
   std::string            m_text;               //!< the call text of the run

private:
   std::size_t            m_span;
   int                    m_thresh;
   std::deque<AlignStack> m_args;
};
} // namespace


void align_same_func_call_params()
{
   LOG_FUNC_ENTRY();

   log_rule_B("align_same_func_call_params_span");
   std::size_t span = options::align_same_func_call_params_span();

   if (span == 0)
   {
      // A span of 0 would let the next line break close each group; 3 lets calls up to three lines
      // apart share one.
      span = 3;
   }
   log_rule_B("align_same_func_call_params_thresh");
   call_run              run(span, options::align_same_func_call_params_thresh());
   std::deque<chunk_t *> args;
   std::string           text;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (pc->type != CT_FUNC_CALL)
      {
         if (chunk_is_newline(pc))
         {
            run.new_lines(pc->nl_count);
         }
         else if (  run.m_root != nullptr
                 && pc->brace_level < run.m_root->brace_level)
         {
            // the block of the run ends
            run.flush();
            run.m_root  = nullptr;
            run.m_calls = 0;
         }
         continue;
      }
      chunk_t *before = chunk_before_call(pc);

      if (!chunk_is_newline(before))
      {
         continue;   // only calls that begin their lines
      }
      chunk_t *line_start = chunk_get_next(before);

      text.clear();

      for (chunk_t *tmp = line_start; tmp != nullptr; tmp = chunk_get_next(tmp))
      {
         text += tmp->text();

         if (tmp == pc)
         {
            break;
         }
      }

      // A run has no line limit of its own: once the span has passed, a call with the same text
      // still joins, but its items begin new groups in the stacks.
      if (  run.m_root != nullptr
         && run.m_root->brace_level == pc->brace_level
         && run.m_root->level == pc->level
         && run.m_text == text)
      {
         LOG_FMT(LASFCP, "%s(%d): '%s' on line %u joins the run\n", __func__, __LINE__, text.c_str(), pc->orig_line);
         run.m_names.Add(pc);
         run.m_last->edit_align().next = pc;
         // a chain that re-alignment may follow
         quick_align_again_group_made();
         run.m_last             = pc;
         run.m_calls++;
      }
      else
      {
         if (run.m_root != nullptr)
         {
            // Successive runs share the stacks, so the old items must be placed before the new
            // call is added.
            run.flush();
         }
         LOG_FMT(LASFCP, "%s(%d): '%s' on line %u starts a run\n", __func__, __LINE__, text.c_str(), pc->orig_line);
         run.m_root  = line_start;
         run.m_text  = text;
         run.m_last  = pc;
         run.m_calls = 1;
         run.m_names.Add(pc);
      }
      align_params(pc, args);

      for (std::size_t idx = 0; idx < args.size(); idx++)
      {
         run.arg(idx).Add(args[idx]);
      }
   }

   // A last run of one call has no partner to line up with, so its pending items are dropped with
   // the stacks.
   if (run.m_calls > 1)
   {
      run.end();
   }
}

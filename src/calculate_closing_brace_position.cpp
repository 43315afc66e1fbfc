/**
 * @file calculate_closing_brace_position.cpp
 * Where the closing brace of a newly braced case goes: after the case's
 * last statement, with a trailing comment of that statement inside the
 * braces, never inside a '//' comment or a preprocessor line.
 */
#include "calculate_closing_brace_position.h"

#include "chunk_list.h"
#include "logger.h"


//! The position moved out of a directive line: after the newline that ends the directive.
static chunk_t *after_directive(chunk_t *pc)
{
   while (  pc != nullptr
         && pc->flags.test(PCF_IN_PREPROC))
   {
      pc = chunk_get_next(pc);
   }
   return(pc);
}


chunk_t *calculate_closing_brace_position(const chunk_t *cl_colon, chunk_t *end)
{
   LOG_FUNC_ENTRY();

   if (  cl_colon == nullptr
      || end == nullptr)
   {
      return(nullptr);
   }
   // the switch's closing brace stands one level below the case's statements
   const std::size_t case_level = end->level + (chunk_is_token(end, CT_BRACE_CLOSE) ? 1 : 0);

   chunk_t *stmt_end = nullptr;
   chunk_t *comment  = nullptr;

   for (chunk_t *pc = chunk_get_prev_nnl(end); pc != nullptr && pc != cl_colon; pc = chunk_get_prev(pc))
   {
      if (chunk_is_comment(pc))
      {
         comment = pc;
         continue;
      }

      if (pc->level != case_level)
      {
         continue;
      }

      if (  chunk_is_closing_brace(pc)
         || chunk_is_token(pc, CT_SEMICOLON))
      {
         stmt_end = pc;
         break;
      }
   }

   if (stmt_end == nullptr)
   {
      LOG_FMT(LMCB, "%s(%d): no statement end in the case of line %u\n",
              __func__, __LINE__, cl_colon->orig_line);
      return(nullptr);
   }
   chunk_t *last;

   if (comment == nullptr)
   {
      last = chunk_get_prev_ncnnl(end);
   }
   else if (comment->orig_line != stmt_end->orig_line)
   {
      last = chunk_get_prev_ncnnl(end);
   }
   else if (comment->orig_line == cl_colon->orig_line)
   {
      last = chunk_get_next(comment);
   }
   else
   {
      // a trailing comment of the last statement stays inside the braces
      last = comment;
   }

   if (chunk_is_token(last, CT_COMMENT_CPP))
   {
      last = chunk_get_next(last);    // never inside a line comment
   }

   if (  last != nullptr
      && last->flags.test(PCF_IN_PREPROC)
      && !cl_colon->flags.test(PCF_IN_PREPROC))
   {
      for (chunk_t *pc = last; pc != nullptr; pc = chunk_get_prev_ncnnl(pc))
      {
         if (!pc->flags.test(PCF_IN_PREPROC))
         {
            last = pc;
            break;
         }

         if (chunk_is_token(pc, CT_PP_ENDIF))
         {
            const chunk_t *pp_if = pc->parent();

            if (  pp_if != nullptr
               && (  pp_if->orig_line < cl_colon->orig_line
                  || (  pp_if->orig_line == cl_colon->orig_line
                     && pp_if->orig_col < cl_colon->orig_col)))
            {
               // the case lies inside the #if: close it before the #endif
               last = chunk_get_prev_nnl(chunk_get_pp_start(pc));
            }
            else
            {
               // the #if group lies inside the case: close it after the #endif line
               last = pc;
            }
            break;
         }
      }
   }

   // a brace that would land inside a directive line goes after that line
   if (  last != nullptr
      && last->flags.test(PCF_IN_PREPROC)
      && !cl_colon->flags.test(PCF_IN_PREPROC))
   {
      last = after_directive(last);
   }
   return(last);
}

/**
 * @file flag_braced_init_list.cpp
 * Recognises and marks C++ braced initialiser lists.
 */
#include "flag_braced_init_list.h"

#include "chunk_list.h"
#include "logger.h"


bool detect_cpp_braced_init_list(chunk_t *pc, chunk_t *next)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(false);
   }
   bool qualifies = false;

   switch (pc->type)
   {
   case CT_WORD:
   case CT_TYPE:
   case CT_ASSIGN:
   case CT_RETURN:
   case CT_COMMA:
   case CT_ANGLE_CLOSE:
   case CT_SQUARE_CLOSE:
   case CT_TSQUARE:
   case CT_FPAREN_OPEN:
   case CT_QUESTION:
      qualifies = true;
      break;

   case CT_COLON:
      // the colon of a case label never starts a list
      qualifies = chunk_get_prev_type(pc, CT_CASE, static_cast<int>(pc->level)) == nullptr;
      break;

   case CT_BRACE_OPEN:
      qualifies = (  pc->parent_type == CT_NONE
                  || pc->parent_type == CT_BRACED_INIT_LIST);
      break;

   default:
      break;
   }

   if (!qualifies)
   {
      return(false);
   }
   chunk_t *brace = chunk_get_next_ncnnl(pc);

   if (  !chunk_is_token(brace, CT_BRACE_OPEN)
      || (  brace->parent_type != CT_NONE
         && brace->parent_type != CT_ASSIGN
         && brace->parent_type != CT_RETURN
         && brace->parent_type != CT_BRACED_INIT_LIST))
   {
      return(false);
   }
   return(chunk_is_token(chunk_skip_to_match(next), CT_BRACE_CLOSE));
}


void flag_cpp_braced_init_list(chunk_t *pc, chunk_t *next)
{
   LOG_FUNC_ENTRY();

   chunk_t *brace_open  = chunk_get_next_ncnnl(pc);
   chunk_t *brace_close = chunk_skip_to_match(next);

   set_chunk_parent(brace_open, CT_BRACED_INIT_LIST);
   set_chunk_parent(brace_close, CT_BRACED_INIT_LIST);

   chunk_t *after = chunk_get_next_ncnnl(brace_close);

   if (after != nullptr)
   {
      // the expression goes on after the list
      chunk_flags_clr(after, PCF_STMT_START | PCF_EXPR_START);

      if (chunk_is_token(after, CT_PAREN_OPEN))
      {
         chunk_t *close = chunk_skip_to_match(after);

         if (close != nullptr)
         {
            set_chunk_type(after, CT_FPAREN_OPEN);
            set_chunk_parent(after, CT_FUNC_CALL);
            set_chunk_type(close, CT_FPAREN_CLOSE);
            set_chunk_parent(close, CT_FUNC_CALL);
         }
      }
   }

   if (  chunk_is_token(pc, CT_WORD)
      && pc->flags.test(PCF_IN_FCN_CALL))
   {
      set_chunk_type(pc, CT_TYPE);
   }
}

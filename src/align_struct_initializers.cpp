/**
 * @file align_struct_initializers.cpp
 * Alignment of the rows of every multi-line brace initialiser.
 */
#include "align_struct_initializers.h"

#include "align_init_brace.h"
#include "align_marks.h"
#include "chunk_list.h"
#include "logger.h"


void align_struct_initializers()
{
   LOG_FUNC_ENTRY();

   align_mark_cursor marks(align_mark_e::INIT_BRACE);

   if (marks.active())
   {
      // only the braces after an assignment start an initialiser
      for (chunk_t *pc = marks.next(); pc != nullptr; pc = marks.next())
      {
         marks.pass(pc);

         if (chunk_is_token(chunk_get_prev_ncnnl(pc), CT_ASSIGN))
         {
            align_init_brace(pc);
         }
      }
      return;
   }
   chunk_t *pc = chunk_get_head();

   if (  pc != nullptr
      && pc->type != CT_BRACE_OPEN)
   {
      pc = chunk_get_next_type(pc, CT_BRACE_OPEN, ANY_LEVEL);
   }

   while (pc != nullptr)
   {
      if (chunk_is_token(chunk_get_prev_ncnnl(pc), CT_ASSIGN))
      {
         align_init_brace(pc);
      }
      pc = chunk_get_next_type(pc, CT_BRACE_OPEN, ANY_LEVEL);
   }
}

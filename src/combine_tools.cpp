/**
 * @file combine_tools.cpp
 * Shared tools of the marking passes.
 */
#include "combine_tools.h"

#include "chunk_list.h"
#include "logger.h"


void make_type(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }

   if (chunk_is_token(pc, CT_WORD))
   {
      set_chunk_type(pc, CT_TYPE);
   }
   else if (  (  chunk_is_star(pc)
              || chunk_is_msref(pc)
              || chunk_is_nullable(pc))
           && chunk_is_type(pc->prev))
   {
      set_chunk_type(pc, CT_PTR_TYPE);
   }
   else if (  chunk_is_addr(pc)
           && !chunk_is_token(pc->prev, CT_SQUARE_OPEN))
   {
      set_chunk_type(pc, CT_BYREF);
   }
}

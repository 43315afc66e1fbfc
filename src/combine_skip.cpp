/**
 * @file combine_skip.cpp
 * Navigation helpers that step over syntactic groups.
 */
#include "combine_skip.h"

#include "chunk_list.h"
#include "logger.h"


chunk_t *skip_attribute(chunk_t *pc)
{
   chunk_t *temp = pc;

   while (chunk_is_token(temp, CT_ATTRIBUTE))
   {
      temp = chunk_get_next_ncnnl(temp);

      if (chunk_is_token(temp, CT_FPAREN_OPEN))
      {
         temp = chunk_get_next_type(temp, CT_FPAREN_CLOSE, static_cast<int>(temp->level));
      }
   }
   return(temp);
}


chunk_t *skip_attribute_next(chunk_t *pc)
{
   chunk_t *next = skip_attribute(pc);

   if (  next != pc
      && chunk_is_token(next, CT_FPAREN_CLOSE))
   {
      pc = chunk_get_next_ncnnl(next);
   }
   return(pc);
}

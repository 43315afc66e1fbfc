/**
 * @file flag_decltype.cpp
 * Marks the inside of decltype(...).
 */
#include "flag_decltype.h"

#include "chunk_list.h"
#include "logger.h"


// Finds the '(' and its closer before it sets the first flag, so a false answer leaves the list
// untouched; the marking loop then follows the raw next links from one to the other.
bool flag_cpp_decltype(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (!chunk_is_token(pc, CT_DECLTYPE))
   {
      return(false);
   }
   chunk_t *po = chunk_get_next_ncnnl(pc);

   if (!chunk_is_token(po, CT_PAREN_OPEN))
   {
      return(false);
   }
   chunk_t *close = chunk_skip_to_match(po);

   if (close == nullptr)
   {
      return(false);
   }

   for (chunk_t *tmp = po; tmp != nullptr && tmp != close; tmp = tmp->next)
   {
      chunk_flags_set(tmp, PCF_IN_DECLTYPE);
   }
   return(true);
}

/**
 * @file align_pending.cpp
 * Stand-ins, not built yet, for newline primitives that the line splitter
 * calls. They are weak so that the real ones, once they land, take their
 * place.
 */
#include "chunk_list.h"
#include "logger.h"
#include "newlines.h"
#include "qvl_text.h"


// not built yet: the newline primitives own the real one
__attribute__((weak)) chunk_t *newline_add_before(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return(nullptr);
   }
   chunk_t *prev = chunk_get_prev_nvb(pc);

   if (prev == nullptr)
   {
      return(nullptr);
   }

   if (chunk_is_newline(prev))
   {
      return(prev);
   }
   chunk_t nl;

   nl.orig_line   = pc->orig_line;
   nl.orig_col    = pc->orig_col;
   nl.pp_level    = pc->pp_level;
   nl.level       = pc->level;
   nl.brace_level = pc->brace_level;
   nl.flags       = pc->flags & PCF_CONTEXT_FLAGS;
   nl.nl_count    = 1;

   if (pc->flags.test(PCF_IN_PREPROC))
   {
      nl.type = CT_NL_CONT;
      nl.str  = qvl_text("\\\n");
   }
   else
   {
      nl.type = CT_NEWLINE;
      nl.str  = qvl_text("\n");
   }
   mark_change(__func__, __LINE__);
   return(chunk_add_before(&nl, pc));
}


// not built yet: the one-liner rules own the real one
__attribute__((weak)) void undo_one_liner(chunk_t *pc)
{
   if (  pc == nullptr
      || !pc->flags.test(PCF_ONE_LINER))
   {
      return;
   }
   chunk_t *first = pc;

   while (chunk_get_prev(first) != nullptr && chunk_get_prev(first)->flags.test(PCF_ONE_LINER))
   {
      first = chunk_get_prev(first);
   }

   for (chunk_t *tmp = first; tmp != nullptr && tmp->flags.test(PCF_ONE_LINER); tmp = chunk_get_next(tmp))
   {
      chunk_flags_clr(tmp, PCF_ONE_LINER);
   }
}

/**
 * @file flag_parens.cpp
 * Gives a bracket pair a type, a parent type and flags in one call.
 */
#include "flag_parens.h"

#include "chunk_list.h"
#include "logger.h"
#include "quorvel.h"


// Resolves the closer of po first and then applies up to three independent changes to the pair:
// flags inside it, the bracket types, the parent types. The match, the walk and the returned
// successor all use the PREPROC scope, so one call keeps to one view of the list.
chunk_t *flag_parens(chunk_t *po, pcf_flags_t flags, c_token_t opentype, c_token_t parenttype, bool parent_all)
{
   LOG_FUNC_ENTRY();

   if (po == nullptr)
   {
      return(nullptr);          // nothing to mark, nothing to report
   }
   chunk_t *paren_close = chunk_skip_to_match(po, scope_e::PREPROC);

   if (paren_close == nullptr)
   {
      LOG_FMT(LERR, "%s(%d): no match for '%s' at [%u:%u]",
              __func__, __LINE__, po->text(), po->orig_line, po->orig_col);
      log_func_stack_inline(LERR);
      cpd.error_count++;
      return(nullptr);
   }

   // When the match is po itself there is no pair to mark; nothing changes and the chunk after po
   // is returned.
   if (po != paren_close)
   {
      if (  flags.test_any()
         || (  parent_all
            && parenttype != CT_NONE))
      {
         for (chunk_t *pc = chunk_get_next(po, scope_e::PREPROC);
              pc != nullptr;
              pc = chunk_get_next(pc, scope_e::PREPROC))
         {
            chunk_flags_set(pc, flags);

            if (parent_all)
            {
               set_chunk_parent(pc, parenttype);
            }

            if (pc == paren_close)
            {
               break;
            }
         }
      }

      if (opentype != CT_NONE)
      {
         set_chunk_type(po, opentype);
         // Relies on each closing type being the enumerator right after its opening type, so
         // opentype must be an opener.
         set_chunk_type(paren_close, static_cast<c_token_t>(opentype + 1));
      }

      if (parenttype != CT_NONE)
      {
         set_chunk_parent(po, parenttype);
         set_chunk_parent(paren_close, parenttype);
      }
      LOG_FMT(LFLPAREN, "%s(%d): from %u:%u '%s' to %u:%u '%s'",
              __func__, __LINE__, po->orig_line, po->orig_col, po->text(),
              paren_close->orig_line, paren_close->orig_col, paren_close->text());
      log_func_stack_inline(LFLPAREN);
   }
   return(chunk_get_next_ncnnl(paren_close, scope_e::PREPROC));
}

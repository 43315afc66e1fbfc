/**
 * @file enum_cleanup.cpp
 * Trailing comma after the last enumerator.
 */
#include "enum_cleanup.h"

#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"

using namespace quorvel;


constexpr log_sev_t LCURRENT = LTOK;


void enum_cleanup()
{
   LOG_FUNC_ENTRY();

   log_rule_B("mod_enum_last_comma");
   const iarf_e av = options::mod_enum_last_comma();

   if (av == IARF_IGNORE)
   {
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  !chunk_is_token(pc, CT_BRACE_CLOSE)
         || get_chunk_parent_type(pc) != CT_ENUM)
      {
         continue;
      }
      LOG_FMT(LTOK, "%s(%d): orig_line is %u, type is %s\n",
              __func__, __LINE__, pc->orig_line, get_token_name(pc->type));
      // The last value: comments, newlines and, for a body outside a
      // directive, whole directive lines (an #endif) are passed over.
      chunk_t *prev = chunk_get_prev_ncnnlnp(pc);

      if (chunk_is_token(prev, CT_COMMA))
      {
         if (av == IARF_REMOVE)
         {
            // The value written right against the comma takes over the
            // comma's extent, so that spacing which keeps the input gap
            // finds the gap that followed the comma, not both.
            chunk_t *value = chunk_get_prev(prev);

            if (  value != nullptr
               && value->orig_line == prev->orig_line
               && value->orig_col_end == prev->orig_col)
            {
               value->orig_col_end = prev->orig_col_end;
            }
            chunk_del(prev);
         }
         // Adding never doubles a comma that is already there.
         continue;
      }

      if (  prev != nullptr
         && !chunk_is_token(prev, CT_BRACE_OPEN)
         && (av & IARF_ADD) != 0)
      {
         chunk_t comma;

         comma.type      = CT_COMMA;
         comma.str       = ",";
         comma.orig_line = prev->orig_line;
         comma.orig_col  = prev->orig_col + 1;
         // Spacing that keeps input gaps then finds the value's old gap
         // after the comma and none before it.
         comma.orig_col_end = prev->orig_col_end;
         comma.nl_count     = 0;
         // The comma belongs where the value stands: at its nesting (an
         // enum inside a function or class is not at level 0, and the
         // indentation of the lines after it depends on that) and, inside
         // a #define, in that directive.
         comma.level       = prev->level;
         comma.brace_level = prev->brace_level;
         comma.pp_level    = prev->pp_level;
         comma.flags       = prev->flags & PCF_CONTEXT_FLAGS;
         chunk_add_after(&comma, prev);
      }
   }
}

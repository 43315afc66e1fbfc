/**
 * @file parent_for_pp.cpp
 * Links #else, #elif and #endif to their #if.
 */
#include "parent_for_pp.h"

#include "chunk_list.h"
#include "logger.h"

#include <vector>


void do_parent_for_pp()
{
   LOG_FUNC_ENTRY();
   // The #if words of the conditionals open at the current point, the
   // outermost first. An #if or #else word carries the depth including its
   // own conditional, an #endif word the depth outside it, so both index the
   // innermost open #if with their own level.
   std::vector<chunk_t *> open_ifs;

   for (chunk_t *pc = chunk_get_next_ncnnl(chunk_get_head()); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (chunk_is_token(pc, CT_PP_IF))
      {
         open_ifs.push_back(pc);
         continue;
      }
      const bool is_else  = chunk_is_token(pc, CT_PP_ELSE);
      const bool is_endif = chunk_is_token(pc, CT_PP_ENDIF);

      if (  !is_else
         && !is_endif)
      {
         continue;
      }
      // the brace pass stops the run at a directive without its #if, so the
      // index is always inside the stack; an unset level or a stray
      // directive is left without a link all the same
      const std::size_t idx = is_else ? pc->pp_level - 1 : pc->pp_level;

      if (  pc->pp_level == PP_LEVEL_NOT_SET
         || (  is_else
            && pc->pp_level == 0)
         || idx >= open_ifs.size())
      {
         LOG_FMT(LPPIF, "%s(%d): no open #if for %u:%u\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col);
         continue;
      }
      chunk_set_parent(pc, open_ifs[idx]);

      if (is_endif)
      {
         open_ifs.pop_back();
      }
   }
}

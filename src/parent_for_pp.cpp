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
   // The #if words met so far, indexed by the directive's pp_level.
   std::vector<chunk_t *> open_ifs;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  !chunk_is_token(pc, CT_PP_IF)
         && !chunk_is_token(pc, CT_PP_ELSE)
         && !chunk_is_token(pc, CT_PP_ENDIF))
      {
         continue;
      }
      const std::size_t lvl = pc->pp_level;

      if (lvl == PP_LEVEL_NOT_SET)
      {
         continue;
      }

      if (chunk_is_token(pc, CT_PP_IF))
      {
         if (open_ifs.size() <= lvl)
         {
            open_ifs.resize(lvl + 1, nullptr);
         }
         open_ifs[lvl] = pc;
         continue;
      }

      if (  lvl < open_ifs.size()
         && open_ifs[lvl] != nullptr)
      {
         chunk_set_parent(pc, open_ifs[lvl]);

         if (chunk_is_token(pc, CT_PP_ENDIF))
         {
            open_ifs[lvl] = nullptr;
         }
      }
   }
}

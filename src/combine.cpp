/**
 * @file combine.cpp
 * The marking passes that give every token its final meaning.
 */
#include "combine.h"

#include "chunk_list.h"
#include "logger.h"


void fix_symbols()
{
   LOG_FUNC_ENTRY();
   cpd.stage = qvl_stage_e::FIX_SYMBOLS;
   // Until the symbol marking exists every token keeps the type that the
   // tokenizer and the brace pass gave it.
}


void mark_comments()
{
   LOG_FUNC_ENTRY();
   cpd.stage = qvl_stage_e::MARK_COMMENTS;

   // One walk: whether a newline (or the list start) precedes the current
   // chunk is carried along instead of being searched for.
   bool nl_before = true;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (chunk_is_comment(pc))
      {
         chunk_t    *next    = chunk_get_next_nvb(pc);
         const bool nl_after = (next == nullptr || chunk_is_newline(next));

         if (nl_before)
         {
            set_chunk_parent_real(pc, nl_after ? CT_COMMENT_WHOLE : CT_COMMENT_START, __func__, __LINE__);
         }
         else
         {
            set_chunk_parent_real(pc, nl_after ? CT_COMMENT_END : CT_COMMENT_EMBED, __func__, __LINE__);
         }
      }
      nl_before = chunk_is_newline(pc);
   }
}

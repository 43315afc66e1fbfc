/**
 * @file align_nl_cont.cpp
 * Alignment of backslash-newlines.
 */
#include "align_nl_cont.h"

#include "align_add.h"
#include "chunk_list.h"
#include "logger.h"


// Collects each CT_NL_CONT up to the newline or multi-line comment that ends the macro, and only
// then gives them all the shared column max_col, since a later line can still raise it.
// align_backslash_newline repeats this for each macro in the list.
chunk_t *align_nl_cont(chunk_t *start)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LALNLC, "%s(%d): macro from line %u\n", __func__, __LINE__, start->orig_line);

   ChunkStack  cs;
   std::size_t max_col = 0;
   chunk_t     *pc     = start;

   while (  pc != nullptr
         && pc->type != CT_NEWLINE
         && pc->type != CT_COMMENT_MULTI)
   {
      if (pc->type == CT_NL_CONT)
      {
         align_add(cs, pc, max_col);
      }
      pc = chunk_get_next(pc);
   }

   // one blank after the longest line; the backslashes' own columns do not count
   while (chunk_t *tmp = cs.Pop_Front())
   {
      chunk_flags_set(tmp, PCF_WAS_ALIGNED);
      tmp->column = max_col;
   }
   return(pc);
}


void align_backslash_newline()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr;)
   {
      if (pc->type != CT_NL_CONT)
      {
         pc = chunk_get_next_type(pc, CT_NL_CONT, ANY_LEVEL);
         continue;
      }
      // Resuming at the chunk that ended the macro keeps its backslashes from being handled twice.
      pc = align_nl_cont(pc);
   }
}

/**
 * @file cs_top_is_question.cpp
 * Whether the innermost open '?' of a stack sits at a given level.
 */
#include "cs_top_is_question.h"

#include "chunk_list.h"


bool cs_top_is_question(ChunkStack &cs, std::size_t level)
{
   chunk_t *pc = cs.Empty() ? nullptr : cs.Top()->m_pc;

   return(  chunk_is_token(pc, CT_QUESTION)
         && pc->level == level);
}

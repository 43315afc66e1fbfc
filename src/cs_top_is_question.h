/**
 * @file cs_top_is_question.h
 * Whether the innermost open '?' of a stack sits at a given level.
 */
#ifndef QUORVEL_CS_TOP_IS_QUESTION_H_INCLUDED
#define QUORVEL_CS_TOP_IS_QUESTION_H_INCLUDED

#include "ChunkStack.h"

#include <cstddef>


//! True when cs is not empty and its top is a CT_QUESTION at level.
bool cs_top_is_question(ChunkStack &cs, std::size_t level);

#endif /* QUORVEL_CS_TOP_IS_QUESTION_H_INCLUDED */

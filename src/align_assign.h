/**
 * @file align_assign.h
 * Alignment of assignment operators, brace level by brace level.
 */
#ifndef QUORVEL_ALIGN_ASSIGN_H_INCLUDED
#define QUORVEL_ALIGN_ASSIGN_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>


/**
 * Right-aligns the assignment operators of consecutive lines from first on,
 * each brace body on its own (an enum body with the enum options). thresh
 * carries a signed threshold. p_nl_count, when given, receives the line
 * breaks seen. Returns the chunk after the closing brace that ended the
 * level, null at the end of the list.
 */
chunk_t *align_assign(chunk_t *first, std::size_t span, std::size_t thresh, std::size_t *p_nl_count);

#endif /* QUORVEL_ALIGN_ASSIGN_H_INCLUDED */

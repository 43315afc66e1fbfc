/**
 * @file align_add.h
 * Collecting the members of a column group with their smallest column.
 */
#ifndef QUORVEL_ALIGN_ADD_H_INCLUDED
#define QUORVEL_ALIGN_ADD_H_INCLUDED

#include "ChunkStack.h"
#include "quorvel_types.h"

#include <cstddef>


/**
 * Appends pc to cs; min_col becomes the smallest column every member can
 * take: one blank after the chunk in front of each (after the input end of
 * a multi-line comment), 1 at a line start. An empty cs starts from 0.
 */
void align_add(ChunkStack &cs, chunk_t *pc, std::size_t &min_col);

#endif /* QUORVEL_ALIGN_ADD_H_INCLUDED */

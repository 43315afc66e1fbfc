/**
 * @file width.h
 * Splitting of lines longer than code_width.
 */
#ifndef QUORVEL_WIDTH_H_INCLUDED
#define QUORVEL_WIDTH_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>


//! Splits every line whose chunks end beyond code_width.
void do_code_width();

//! Whether pc ends beyond column code_width.
bool is_past_width(chunk_t *pc);

/**
 * Splits the line of the over-long chunk start; false only when it undid a
 * one-liner instead (the rest of the width step is then skipped).
 */
bool split_line(chunk_t *start);

//! The split priority of a token type: lower is better, 0 never splits.
std::size_t get_split_pri(c_token_t tt);

#endif /* QUORVEL_WIDTH_H_INCLUDED */

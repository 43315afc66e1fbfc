/**
 * @file add_space_table.h
 * The default spacing of token pairs that no spacing rule decides: pairs
 * that get a blank and pairs that get none.
 */
#ifndef QUORVEL_ADD_SPACE_TABLE_H_INCLUDED
#define QUORVEL_ADD_SPACE_TABLE_H_INCLUDED

#include "token_enum.h"

#include <cstddef>


//! A pair of token types: the left chunk's type and the right chunk's type.
struct token_pair_t
{
   c_token_t first;
   c_token_t second;
};

/**
 * Pairs that get at least one blank; a row matches only its exact two types.
 * Grouped by the first type; the order of the rows does not matter.
 */
extern const token_pair_t  add_space_table[];
extern const std::size_t   add_space_table_size;

/**
 * Pairs that get no blank, tried in order; CT_UNKNOWN in a column matches
 * any type in that place. Consulted before add_space_table.
 */
extern const token_pair_t  no_space_table[];
extern const std::size_t   no_space_table_size;

#endif /* QUORVEL_ADD_SPACE_TABLE_H_INCLUDED */

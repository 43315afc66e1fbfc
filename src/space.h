/**
 * @file space.h
 * Spacing between adjacent chunks.
 */
#ifndef QUORVEL_SPACE_H_INCLUDED
#define QUORVEL_SPACE_H_INCLUDED

#include "option_enum.h"
#include "quorvel_types.h"

#include <cstddef>


/**
 * The space rule cascade's answer for the pair (first, second), with the ADD
 * bit added when first carries PCF_FORCE_SPACE; min_sp receives the minimum
 * blank count of an ADD or FORCE answer.
 */
quorvel::iarf_e do_space_ensured(chunk_t *first, chunk_t *second, int &min_sp);


/**
 * The number of columns from first's start column to where second starts
 * when it follows first on the same output line: first's width (its input
 * end column minus one for a chunk that spans lines), plus one blank when
 * the rules add or force one, or keep the input's blank between two chunks
 * of one input line. Both chunks must be non-null.
 */
std::size_t space_col_align(chunk_t *first, chunk_t *second);


/**
 * The number of blanks the spacing rules put between first and second: 0
 * when the rule removes space, at least 1 (or the rule's minimum) when it
 * adds or forces space, and when it ignores spacing 1 if the input had white
 * space between them. Changes nothing.
 */
std::size_t space_needed(chunk_t *first, chunk_t *second);


/**
 * The spacing pass: sets every chunk's output column. Until the space rules
 * drive it, every chunk keeps its input column (a chunk made by a pass
 * follows its predecessor directly).
 */
void space_text();

//! For "((" and "))" a space inside the outer pair (sp_balance_nested_parens).
void space_text_balance_nested_parens();


#endif /* QUORVEL_SPACE_H_INCLUDED */

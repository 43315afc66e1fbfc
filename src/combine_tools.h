/**
 * @file combine_tools.h
 * Shared tools of the marking passes.
 */
#ifndef COMBINE_TOOLS_H_INCLUDED
#define COMBINE_TOOLS_H_INCLUDED

#include "quorvel_types.h"


/**
 * Turns a chunk into a type where its form allows: a word becomes CT_TYPE,
 * a '*', C++ '^' or C# '?' right after a type becomes CT_PTR_TYPE, an
 * address '&' (not right after '[') becomes CT_BYREF. Null is ignored.
 */
void make_type(chunk_t *pc);

/**
 * Gives start and its matching bracket the parent type parent; returns the
 * code chunk after the match, null when there is none.
 */
chunk_t *set_paren_parent(chunk_t *start, c_token_t parent);

//! Whether start is the last chunk of a run of type chunks that opens a declaration.
bool chunk_ends_type(chunk_t *start);

#endif /* COMBINE_TOOLS_H_INCLUDED */

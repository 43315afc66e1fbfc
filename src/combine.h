/**
 * @file combine.h
 * The marking passes that give every token its final meaning.
 */
#ifndef QUORVEL_COMBINE_H_INCLUDED
#define QUORVEL_COMBINE_H_INCLUDED

#include "quorvel_types.h"


//! Gives the tokens their final meaning (functions, variables, casts, types ...).
void fix_symbols();

/**
 * Gives every comment its position as parent type: CT_COMMENT_WHOLE (alone
 * on its line), CT_COMMENT_END (after code), CT_COMMENT_START (before code)
 * or CT_COMMENT_EMBED (inside code).
 */
void mark_comments();

#endif /* QUORVEL_COMBINE_H_INCLUDED */

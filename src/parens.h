/**
 * @file parens.h
 * Full parentheses around boolean conditions.
 */
#ifndef QUORVEL_PARENS_H_INCLUDED
#define QUORVEL_PARENS_H_INCLUDED

#include "quorvel_types.h"


//! Wraps comparisons of if/else-if/switch conditions in parentheses when mod_full_paren_if_bool is set.
void do_parens();

#endif /* QUORVEL_PARENS_H_INCLUDED */

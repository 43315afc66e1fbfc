/**
 * @file braces.h
 * Adding, removing and converting braces; comments after long closing braces.
 */
#ifndef QUORVEL_BRACES_H_INCLUDED
#define QUORVEL_BRACES_H_INCLUDED

#include "quorvel_types.h"


//! Marks empty and one-liner brace pairs and changes statement braces as the mod_full_brace options say.
void do_braces();

//! Inserts a comment naming the body after long closing braces.
void add_long_closebrace_comment();

#endif /* QUORVEL_BRACES_H_INCLUDED */

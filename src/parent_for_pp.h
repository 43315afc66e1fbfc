/**
 * @file parent_for_pp.h
 * Links #else, #elif and #endif to their #if.
 */
#ifndef QUORVEL_PARENT_FOR_PP_H_INCLUDED
#define QUORVEL_PARENT_FOR_PP_H_INCLUDED

#include "quorvel_types.h"


//! Sets the parent of the directive word of every #else/#elif and #endif to the word of its #if.
void do_parent_for_pp();

#endif /* QUORVEL_PARENT_FOR_PP_H_INCLUDED */

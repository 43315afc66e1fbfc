/**
 * @file align_nl_cont.h
 * Alignment of backslash-newlines.
 */
#ifndef QUORVEL_ALIGN_NL_CONT_H_INCLUDED
#define QUORVEL_ALIGN_NL_CONT_H_INCLUDED

#include "quorvel_types.h"


//! Places the backslashes that continue each macro at one common column.
void align_backslash_newline();

#endif /* QUORVEL_ALIGN_NL_CONT_H_INCLUDED */

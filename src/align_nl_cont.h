/**
 * @file align_nl_cont.h
 * Alignment of backslash-newlines.
 */
#ifndef QUORVEL_ALIGN_NL_CONT_H_INCLUDED
#define QUORVEL_ALIGN_NL_CONT_H_INCLUDED

#include "quorvel_types.h"


//! Places the backslashes that continue each macro at one common column.
void align_backslash_newline();

//! Aligns the backslashes of the macro whose first one is start; returns the chunk that ended it.
chunk_t *align_nl_cont(chunk_t *start);

#endif /* QUORVEL_ALIGN_NL_CONT_H_INCLUDED */

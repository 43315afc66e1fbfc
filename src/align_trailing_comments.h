/**
 * @file align_trailing_comments.h
 * Alignment of runs of trailing comments.
 */
#ifndef QUORVEL_ALIGN_TRAILING_COMMENTS_H_INCLUDED
#define QUORVEL_ALIGN_TRAILING_COMMENTS_H_INCLUDED

#include "quorvel_types.h"


//! Aligns runs of trailing comments.
void align_right_comments();

#endif /* QUORVEL_ALIGN_TRAILING_COMMENTS_H_INCLUDED */

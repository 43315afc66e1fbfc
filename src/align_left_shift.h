/**
 * @file align_left_shift.h
 * Alignment of the '<<' operators that begin continuation lines.
 */
#ifndef QUORVEL_ALIGN_LEFT_SHIFT_H_INCLUDED
#define QUORVEL_ALIGN_LEFT_SHIFT_H_INCLUDED

//! Lines up the '<<' that begin continuation lines under the statement's first '<<'.
void align_left_shift();

#endif /* QUORVEL_ALIGN_LEFT_SHIFT_H_INCLUDED */

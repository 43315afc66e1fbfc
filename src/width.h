/**
 * @file width.h
 * Splitting of lines longer than code_width.
 */
#ifndef QUORVEL_WIDTH_H_INCLUDED
#define QUORVEL_WIDTH_H_INCLUDED

#include "quorvel_types.h"


//! Splits every line whose chunks end beyond code_width.
void do_code_width();

#endif /* QUORVEL_WIDTH_H_INCLUDED */

/**
 * @file align.h
 * Every aligner, each gated by its own option.
 */
#ifndef QUORVEL_ALIGN_H_INCLUDED
#define QUORVEL_ALIGN_H_INCLUDED

#include "quorvel_types.h"


//! Runs every aligner.
void align_all();

#endif /* QUORVEL_ALIGN_H_INCLUDED */

/**
 * @file align.h
 * Every aligner, each gated by its own option.
 */
#ifndef QUORVEL_ALIGN_H_INCLUDED
#define QUORVEL_ALIGN_H_INCLUDED

#include "quorvel_types.h"


/**
 * Runs every aligner. has_oc_messages false says the file holds no
 * Objective-C message send or message spec, so their aligners have
 * nothing to find.
 */
void align_all(bool has_oc_messages = true);

#endif /* QUORVEL_ALIGN_H_INCLUDED */

/**
 * @file align_oc_msg_colons.h
 * Alignment of the colons of multi-line Objective-C message sends.
 */
#ifndef QUORVEL_ALIGN_OC_MSG_COLONS_H_INCLUDED
#define QUORVEL_ALIGN_OC_MSG_COLONS_H_INCLUDED

#include "quorvel_types.h"


//! Aligns the colons of every message send, nested ones on their own.
void align_oc_msg_colons();

//! Aligns the colons and selector names of the message send that so opens.
void align_oc_msg_colon(chunk_t *so);

/**
 * Drops what the alignment of message colons left on selector names and
 * colons: the mark that keeps a name's column through indentation and their
 * group records. Returns whether any name was marked.
 */
bool align_oc_msg_colons_forget();

#endif /* QUORVEL_ALIGN_OC_MSG_COLONS_H_INCLUDED */

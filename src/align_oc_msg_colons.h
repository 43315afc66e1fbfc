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

#endif /* QUORVEL_ALIGN_OC_MSG_COLONS_H_INCLUDED */

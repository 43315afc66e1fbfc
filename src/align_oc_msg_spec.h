/**
 * @file align_oc_msg_spec.h
 * Alignment of the message specifications of Objective-C method declarations.
 */
#ifndef QUORVEL_ALIGN_OC_MSG_SPEC_H_INCLUDED
#define QUORVEL_ALIGN_OC_MSG_SPEC_H_INCLUDED

#include <cstddef>


//! Aligns the message specifications of neighbouring lines.
void align_oc_msg_spec(std::size_t span);

#endif /* QUORVEL_ALIGN_OC_MSG_SPEC_H_INCLUDED */

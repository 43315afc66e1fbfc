/**
 * @file align_preprocessor.h
 * Alignment of the bodies of #define lines.
 */
#ifndef QUORVEL_ALIGN_PREPROCESSOR_H_INCLUDED
#define QUORVEL_ALIGN_PREPROCESSOR_H_INCLUDED

#include "quorvel_types.h"


//! Aligns the bodies of #define lines.
void align_preprocessor();

#endif /* QUORVEL_ALIGN_PREPROCESSOR_H_INCLUDED */

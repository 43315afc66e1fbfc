/**
 * @file align_typedefs.h
 * Alignment of the names that typedefs introduce.
 */
#ifndef QUORVEL_ALIGN_TYPEDEFS_H_INCLUDED
#define QUORVEL_ALIGN_TYPEDEFS_H_INCLUDED

#include <cstddef>


//! Aligns the names of typedefs on neighbouring lines.
void align_typedefs(std::size_t span);

#endif /* QUORVEL_ALIGN_TYPEDEFS_H_INCLUDED */

/**
 * @file align_func_proto.h
 * Alignment of the names of function prototypes of consecutive lines.
 */
#ifndef QUORVEL_ALIGN_FUNC_PROTO_H_INCLUDED
#define QUORVEL_ALIGN_FUNC_PROTO_H_INCLUDED

#include <cstddef>


/**
 * Aligns the names of prototypes (and, as asked, of single-line function
 * definitions and their bodies' braces), apart for each nesting level and
 * brace level.
 */
void align_func_proto(std::size_t span);

#endif /* QUORVEL_ALIGN_FUNC_PROTO_H_INCLUDED */

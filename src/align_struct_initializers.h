/**
 * @file align_struct_initializers.h
 * Alignment of the rows of every multi-line brace initialiser.
 */
#ifndef QUORVEL_ALIGN_STRUCT_INITIALIZERS_H_INCLUDED
#define QUORVEL_ALIGN_STRUCT_INITIALIZERS_H_INCLUDED

//! Aligns the rows of every brace initialiser that follows an '='.
void align_struct_initializers();

#endif /* QUORVEL_ALIGN_STRUCT_INITIALIZERS_H_INCLUDED */

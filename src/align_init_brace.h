/**
 * @file align_init_brace.h
 * Column alignment of the rows of a brace initialiser.
 */
#ifndef QUORVEL_ALIGN_INIT_BRACE_H_INCLUDED
#define QUORVEL_ALIGN_INIT_BRACE_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>


//! Aligns the rows of the initialiser that start opens.
void align_init_brace(chunk_t *start);

//! Scans one row from start and widens the column table; returns where it stopped.
chunk_t *scan_ib_line(chunk_t *start);

//! Adds num to the column of every table row from idx on.
void ib_shift_out(std::size_t idx, std::size_t num);

/**
 * For a '[' whose ']' is followed by '=' (a designator): the chunk after
 * that '='; otherwise null. Comments are passed over.
 */
chunk_t *skip_c99_array(chunk_t *sq_open);

#endif /* QUORVEL_ALIGN_INIT_BRACE_H_INCLUDED */

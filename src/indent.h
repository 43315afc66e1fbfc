/**
 * @file indent.h
 * The indentation pass and the column-moving primitive.
 */
#ifndef QUORVEL_INDENT_H_INCLUDED
#define QUORVEL_INDENT_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>


//! Places the '#' and the directive word of every preprocessor line.
void indent_preproc();

//! Sets the column of every chunk that starts a line.
void indent_text();

/**
 * Moves pc to column and the chunks after it on the same output line (up to
 * and including the next chunk with a nonzero nl_count) by the same amount.
 * Nothing when pc already stands at column.
 */
void reindent_line(chunk_t *pc, std::size_t column);

//! reindent_line, but never to the left of pc's column.
void indent_to_column(chunk_t *pc, std::size_t column);

/**
 * Moves pc (may be null) to column and shifts the rest of its output line,
 * never closer to a left neighbour than the spacing rules allow; comments
 * keep their input column or their input distance to the chunk before.
 */
void align_to_column(chunk_t *pc, std::size_t column);

/**
 * Whether one #if covers the whole file (cached per input in
 * cp_data_t::ifdef_over_whole_file); on yes the opening and closing '#'
 * get PCF_WF_IF and PCF_WF_ENDIF.
 */
bool ifdef_over_whole_file();

#endif /* QUORVEL_INDENT_H_INCLUDED */

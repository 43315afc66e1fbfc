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

/**
 * The alignment mover: like reindent_line, but comments keep their input
 * column ("abs") or their input distance to the chunk before them ("rel"),
 * and a leftward shift is clamped at column 0. A null pc is ignored.
 */
void align_to_column(chunk_t *pc, std::size_t column);

/**
 * Whether one #if covers the whole file (cached per input in
 * cp_data_t::ifdef_over_whole_file); on yes the opening and closing '#'
 * get PCF_WF_IF and PCF_WF_ENDIF.
 */
bool ifdef_over_whole_file();

#endif /* QUORVEL_INDENT_H_INCLUDED */

/**
 * @file newlines.h
 * The newline and blank-line passes and the newline primitives.
 */
#ifndef QUORVEL_NEWLINES_H_INCLUDED
#define QUORVEL_NEWLINES_H_INCLUDED

#include "option_enum.h"
#include "quorvel_types.h"


//! Counts one newline edit in the run state's change counter.
void mark_change(const char *func, std::size_t line);

/**
 * A newline after pc: the next chunk (virtual braces skipped) when that is a
 * newline already, else a new newline chunk (a backslash-newline inside a
 * preprocessor line) inserted after pc and counted as one change. Null for
 * a null pc.
 */
chunk_t *newline_add_after(chunk_t *pc);

void annotations_newlines();
void do_blank_lines();
void newline_after_label_colon();
void newline_after_multiline_comment();
void newlines_brace_pair(chunk_t *br_open);
void newlines_chunk_pos(c_token_t chunk_type, quorvel::token_pos_e mode);
void newlines_class_colon_pos(c_token_t tok);
void newlines_cleanup_angles();
void newlines_cleanup_braces(bool first);

/**
 * A line break directly before pc (virtual braces before it passed over):
 * the newline already there, else a new one, counted as one change. Null
 * for a null pc and for a pc that starts the file (it begins a line).
 */
chunk_t *newline_add_before(chunk_t *pc);

//! Clears PCF_ONE_LINER on the whole run of one-liner chunks around pc.
void undo_one_liner(chunk_t *pc);
void newlines_cleanup_dup();
void newlines_eat_start_end();
void newlines_functions_remove_extra_blank_lines();
void newlines_insert_blank_lines();
void newlines_remove_disallowed();
void newlines_remove_newlines();
void newlines_sparens();
void newlines_squeeze_ifdef();
void newlines_squeeze_paren_close();

#endif /* QUORVEL_NEWLINES_H_INCLUDED */

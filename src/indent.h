/**
 * @file indent.h
 * The indentation pass, comment and preprocessor indentation, and the
 * column movers that every later column-setting pass shares.
 */
#ifndef QUORVEL_INDENT_H_INCLUDED
#define QUORVEL_INDENT_H_INCLUDED

#include "ParseFrame.h"
#include "quorvel_types.h"

#include <cstddef>


/**
 * Moves pc to column and every later chunk of its output line (up to and
 * including the chunk that ends the line) by the same distance, but never
 * closer to its left neighbour than the space rules allow. Comments keep
 * their input column unless the line pushes them right (single-line
 * comments move with the line under indent_relative_single_line_comments).
 * Nothing happens when pc already stands at column. Starts or ends the Qt
 * option override as the moved chunks say.
 */
void reindent_line(chunk_t *pc, std::size_t column);

//! reindent_line, but pc is never moved to the left.
void indent_to_column(chunk_t *pc, std::size_t column);

/**
 * The alignment mover: like reindent_line, but comments keep their input
 * column ("abs") or their input distance to the chunk before them ("rel"),
 * and a leftward shift is clamped at column 0. A null pc is ignored.
 */
void align_to_column(chunk_t *pc, std::size_t column);


/**
 * Whether one #if ... #endif pair encloses the whole file with only
 * comments and newlines outside it. Computed once per file (cached in
 * cp_data_t::ifdef_over_whole_file); on yes the opening and closing '#'
 * get PCF_WF_IF and PCF_WF_ENDIF.
 */
bool ifdef_over_whole_file();

/**
 * Places the '#' and the directive word of every preprocessor line by the
 * directive's nesting (pp_indent, pp_space) and marks the '#' chunks the
 * indentation pass must leave alone with PCF_DONT_INDENT.
 */
void indent_preproc();


//! Gives every chunk that starts an output line its column and column_indent.
void indent_text();

/**
 * Whether pc ends the assignment-like level on top of frm (an assignment,
 * a member chain or an assignment continued on the next line).
 */
bool is_end_of_assignment(chunk_t *pc, const ParseFrame &frm);

//! The width indent_brace_parent adds for the body of a statement keyword of type.
std::size_t token_indent(c_token_t type);

//! The continuation column based on entry idx of frm (indent_continue).
std::size_t calc_indent_continue(const ParseFrame &frm, std::size_t idx);

//! The continuation column based on the top entry of frm.
std::size_t calc_indent_continue(const ParseFrame &frm);

/**
 * The first chunk of pc's line; past a leading '?' or ':' when
 * indent_inside_ternary_operator is set.
 */
chunk_t *candidate_chunk_first_on_line(chunk_t *pc);

//! The chunk whose column the body of the Objective-C block opened by pc follows.
chunk_t *oc_msg_block_indent(chunk_t *pc, bool from_brace, bool from_caret, bool from_colon, bool from_keyword);

//! Moves every line-start chunk that has an indent reference to that reference's column plus its delta.
void quick_indent_again();

//! The file's chunks are gone: none follows a reference chunk any more.
void indent_forget_file();


//! Places a comment that starts a line; col is the column code would get there.
void indent_comment(chunk_t *pc, std::size_t col);

/**
 * Whether pc is a single-line comment in a run of them, one a line and no
 * blank line, that is directly followed by a line of code other than a
 * closing brace.
 */
bool single_line_comment_indent_rule_applies(chunk_t *pc);

/**
 * The input-column distance between pc and the code after its run of
 * comments; 5000 when a blank line or the end of the file comes first.
 */
std::size_t calc_comment_next_col_diff(chunk_t *pc);

#endif /* QUORVEL_INDENT_H_INCLUDED */

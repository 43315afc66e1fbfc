/**
 * @file newlines.h
 * The newline and blank-line passes and the newline primitives.
 */
#ifndef QUORVEL_NEWLINES_H_INCLUDED
#define QUORVEL_NEWLINES_H_INCLUDED

#include "chunk_list.h"
#include "option.h"
#include "option_enum.h"
#include "quorvel_types.h"

#include <cstddef>


// ------------------------------------------------------------------------
// Primitives: every edit of the line structure goes through them and is
// counted in cpd.changes.

//! Counts one newline edit in the run state's change counter.
void mark_change(const char *func, std::size_t line);

//! Whether the newline nl may stand for more than one line break (carry blank lines).
bool can_increase_nl(chunk_t *nl);

//! Makes nl stand for exactly one blank line when can_increase_nl allows it.
void double_newline(chunk_t *nl);

/**
 * A line break directly before pc (virtual braces before it passed over):
 * the newline already there, else a new one, counted as one change. Null
 * for a null pc and for a pc that starts the file (it begins a line).
 */
chunk_t *newline_add_before(chunk_t *pc);

//! newline_add_before, then at most one line break (a narrowing is counted).
chunk_t *newline_force_before(chunk_t *pc);

/**
 * A newline after pc: the next chunk (virtual braces skipped) when that is a
 * newline already, else a new newline chunk (a backslash-newline inside a
 * preprocessor line) inserted after pc and counted as one change. Null for
 * a null pc.
 */
chunk_t *newline_add_after(chunk_t *pc);

//! newline_add_after, then at most one line break (a narrowing is counted).
chunk_t *newline_force_after(chunk_t *pc);

/**
 * The first newline after ref gets flag and at least count line breaks (as
 * far as can_increase_nl allows); a comment line directly after a comment
 * passes the rule on to the line after it.
 */
void newline_min_after(chunk_t *ref, std::size_t count, pcf_flags_t flag);

/**
 * Makes sure a line break stands between start and end: the first newline
 * between them, or a new one. Null when start lies in a one-liner an option
 * keeps, for a null argument and for an ignored end. A brace end followed by
 * a comment on its line moves below the comment; the chunk it moved after
 * is answered then.
 */
chunk_t *newline_add_between(chunk_t *start, chunk_t *end);

/**
 * Removes the line breaks between start and end where that is safe: never
 * after a '//' comment, never across a preprocessor boundary; a newline next
 * to a comment is narrowed to one line break. A '{' end is pulled up behind
 * a ')', 'do' or 'else' start.
 */
void newline_del_between(chunk_t *start, chunk_t *end);

//! Applies an add/remove/force value to the gap after pc (up to the next non-newline chunk).
void newline_iarf(chunk_t *pc, quorvel::iarf_e av);

/**
 * The line breaks from start up to, not including, end (comments add the
 * breaks inside them); false, with newlines untouched for a null argument,
 * when the list or the scope ends before end.
 */
bool newlines_between(chunk_t *pc_start, chunk_t *pc_end, std::size_t &newlines, scope_e scope = scope_e::ALL);


/**
 * Whether two newline chunks may stand side by side: false only while every
 * list edit since the last newlines_cleanup_dup (or newlines_none_side_by_side)
 * was one of the newline passes' own and made no such pair.
 */
bool newlines_side_by_side_possible();

//! What the newline loop asks of the whole file before its first repetition.
struct newline_loop_facts_t
{
   bool annotations   = false;         //!< a CT_ANNOTATION stands in the file
   bool class_colons  = false;         //!< a CT_CLASS_COLON does
   bool constr_colons = false;         //!< a CT_CONSTR_COLON does
};

/**
 * Starts the newline loop with one walk over the list: the token kinds the
 * loop asks for; meanwhile the brace pairs for the first walk of the
 * per-token rules are collected and side-by-side newlines looked for.
 */
newline_loop_facts_t newlines_loop_start();

//! Ends the newline loop: the brace pairs kept from one walk of the per-token rules to the next are dropped.
void newlines_loop_end();


// ------------------------------------------------------------------------
// One-liners

//! Clears PCF_ONE_LINER on the whole run of one-liner chunks around pc.
void undo_one_liner(chunk_t *pc);

//! pc is a function definition name inside a class whose body is a one-liner.
bool is_class_one_liner(chunk_t *pc);

//! The newline rules for a real opening brace and its closing brace.
void newlines_brace_pair(chunk_t *br_open);


// ------------------------------------------------------------------------
// Blank-line helpers

//! Sets pc's nl_count to the option's value when that is not 0 and differs (counted).
void blank_line_set(chunk_t *pc, quorvel::Option<unsigned> &opt);

//! Lowers pc's nl_count to the option's value when that is not 0 and smaller (counted).
void blank_line_max(chunk_t *pc, quorvel::Option<unsigned> &opt);

//! A blank line before each member comment line of a struct, union or enum body.
void newlines_double_space_struct_enum_union(chunk_t *open_brace);

//! Deletes the newlines directly after start (virtual braces passed over) while that is safe; each is counted.
void remove_next_newlines(chunk_t *start);

//! The variable-block rules inside the block opened by start; answers where the caller goes on.
chunk_t *newline_def_blk(chunk_t *start, bool fn_top);


// ------------------------------------------------------------------------
// Passes

//! Puts the body of a multi-line #define on a line of its own after its name.
void nl_handle_define(chunk_t *pc);

//! Line breaks between consecutive annotations and after the last of a run.
void annotations_newlines();
void do_blank_lines();
void newline_after_label_colon();
void newline_after_multiline_comment();
/**
 * Puts every token of chunk_type at the start or the end of its line, breaks
 * or joins the lines around it, as mode (or, for commas, the class-base and
 * enum comma options) says.
 */
void newlines_chunk_pos(c_token_t chunk_type, quorvel::token_pos_e mode);
/**
 * The line breaks around the colon of a base-class list (tok CT_CLASS_COLON)
 * or of a constructor's initialiser list (CT_CONSTR_COLON) and around the
 * commas of the list; in C++ the initial values' parens can be aligned.
 */
void newlines_class_colon_pos(c_token_t tok);
void newlines_cleanup_angles();

/**
 * The newline rules per token. first (the first pass of the newline loop)
 * enables the removal of nl_remove_extra_newlines = 1.
 */
void newlines_cleanup_braces(bool first);

void newlines_cleanup_dup();
void newlines_eat_start_end();
void newlines_functions_remove_extra_blank_lines();
void newlines_insert_blank_lines();
//! Narrows every newline that may not carry blank lines to one line break.
void newlines_remove_disallowed();

//! Joins the whole file onto as few lines as newline deletion allows (nl_remove_extra_newlines = 2).
void newlines_remove_newlines();

//! Line breaks inside the parentheses of control statements.
void newlines_sparens();
void newlines_squeeze_ifdef();
void newlines_squeeze_paren_close();

/**
 * Moves operators, commas and colons to the start or the end of their line
 * for every position option that is not ignore, in the newline loop's order;
 * the class and constructor colon passes only when asked for.
 */
void newlines_positions(bool class_colons = true, bool constr_colons = true);

#endif /* QUORVEL_NEWLINES_H_INCLUDED */

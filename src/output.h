/**
 * @file output.h
 * The output writer: turns the finished chunk list into text, with a
 * column-tracking character writer beneath it that the comment writers
 * share, plus the two parsed-list dumps.
 */
#ifndef QUORVEL_OUTPUT_H_INCLUDED
#define QUORVEL_OUTPUT_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>


//! Passes every held-back blank to the encoder; the column already counted them.
void add_spaces();

/**
 * Writes one character with column tracking: blanks are held back until
 * something follows them, tabs may be expanded, every line end becomes the
 * run state's newline text. is_string is true only inside a CT_STRING.
 */
void add_char(std::uint32_t ch, bool is_string = false);

/**
 * add_char of each of len bytes, every one of which must be printable ASCII
 * (0x21 to 0x7E): in the common case they go to the encoder as one block.
 */
void add_printable_run(const char *bytes, std::size_t len);

//! add_char of each byte of a (pure ASCII) C string.
void add_text(const char *ascii_text);

/**
 * Writes a text: with is_ignored the code points go straight to the encoder
 * (no column tracking, no line-end translation), otherwise through add_char.
 */
void add_text(const qvl_text &text, bool is_ignored = false, bool is_string = false);

//! Pads the current line up to column, with tabs that end at or before it when allowed.
void output_to_column(std::size_t column, bool allow_tabs);

//! Pads a comment line up to column under the comment tab rules.
void cmt_output_indent(std::size_t brace_col, std::size_t base_col, std::size_t column);

/**
 * Writes the whole chunk list to pfile (null: only the in-memory copy, when
 * one exists). With a space-tracking file set, writes the HTML report.
 */
void output_text(FILE *pfile);

//! The parsed chunk list as a commented table; flushes the stream.
void output_parsed(FILE *pfile);

//! The parsed chunk list as CSV; flushes the stream.
void output_parsed_csv(FILE *pfile);


// ------------------------------------------------------------------------
// The comment writers (output_comment.cpp; their shared pieces are in
// output_comment.h). Each writes through the character writer above.

//! Writes a CT_COMMENT; returns the last chunk it consumed.
chunk_t *output_comment_c(chunk_t *first);

//! Writes a CT_COMMENT_CPP; returns the last chunk it consumed.
chunk_t *output_comment_cpp(chunk_t *first);

//! Writes a CT_COMMENT_MULTI with full re-indentation.
void output_comment_multi(chunk_t *pc);

//! Writes a CT_COMMENT_MULTI, only shifting its lines.
void output_comment_multi_simple(chunk_t *pc);

/**
 * Replaces the keywords "$(filename)", "$(class)", "$(message)",
 * "$(category)", "$(scope)", "$(function)", "$(javaparam)" and "$(fclass)"
 * in a comment's text by what they stand for; a keyword whose subject is
 * not found stays as it is. Lines of a multi-line replacement repeat the
 * decoration in front of the keyword. The comment writers call it for every
 * comment while an insert file is named.
 */
void do_kw_subst(chunk_t *pc);


//! Comments after long #else/#endif blocks (newline and code-modification pass).
void add_long_preprocessor_conditional_block_comment();

#endif /* QUORVEL_OUTPUT_H_INCLUDED */

/**
 * @file output_comment.h
 * The comment writers' shared pieces: the per-comment record, the text
 * writer with word wrapping, the trimming and lead parsing of comment lines,
 * the fold patterns of full reflow and the Doxygen/Javadoc tag columns.
 *
 * The writers themselves (output_comment_c, output_comment_cpp,
 * output_comment_multi, output_comment_multi_simple) are declared in
 * output.h beside the output writer that calls them.
 */
#ifndef QUORVEL_OUTPUT_COMMENT_H_INCLUDED
#define QUORVEL_OUTPUT_COMMENT_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>
#include <map>
#include <regex>
#include <string>


//! State of one comment while it is written.
struct cmt_reflow
{
   chunk_t     *pc          = nullptr;
   std::size_t column       = 0;     //!< where comment lines (and wrapped lines) begin
   std::size_t brace_col    = 0;     //!< tab target when indent_with_tabs is set
   std::size_t base_col     = 0;     //!< tab target when indent_cmt_with_tabs is set
   std::size_t word_count   = 0;
   std::size_t xtra_indent  = 0;     //!< 0 or 1 blank after the indent of continuation lines
   qvl_text    cont_text;            //!< written at the start of every continuation line
   bool        reflow       = false; //!< word wrapping at cmt_width allowed
};


//! Fills the record for a comment and indents its first line.
void output_cmt_start(cmt_reflow &cmt, chunk_t *pc);

/**
 * True for a comment whose opener or closer a backslash-newline splits
 * ("/" backslash-newline "*", "*" backslash-newline "/"). It is written back
 * exactly as it stood: any blank put into it would split the opener or the
 * closer, and the code around would change meaning.
 */
bool comment_split_by_splice(const chunk_t *pc);

//! Whether the comment after pc (on the next line) can be merged with it.
bool can_combine_comment(chunk_t *pc, const cmt_reflow &cmt);

/**
 * Writes comment text: a line feed starts a continuation line (indent and
 * cont_text), a blank may wrap the line at cmt_width. With esc_close a "*"
 * and "/" that would touch are kept apart by a blank. cont_indent is the
 * number of blanks after the continuation text of wrapped lines (0: option
 * cmt_sp_after_star_cont).
 */
void add_comment_text(const qvl_text &text, cmt_reflow &cmt, bool esc_close, std::size_t cont_indent);

//! White-space characters from idx when pattern follows them, else -1.
int next_up(const qvl_text &text, std::size_t idx, const qvl_text &pattern);

//! Drops trailing blanks and tabs; in a directive keeps one blank before a final backslash.
void cmt_trim_whitespace(qvl_text &line, bool in_preproc);

//! Length of a comment line's leading decoration ("*", "**", "|", ...), 0 when it has none.
std::size_t cmt_parse_lead(const qvl_text &line, bool is_last);

//! Sets the record's xtra_indent from the shape of a multi-line comment.
void calculate_comment_body_indent(cmt_reflow &cmt, const qvl_text &str);

//! The white space and the word from idx on would end past cmt_width.
bool next_word_exceeds_limit(const qvl_text &text, std::size_t idx);


//! One pair of fold patterns: a line ending in a match of the first joins a
//! next line beginning with a match of the second. A half never given (or
//! given as an invalid expression) matches nothing.
struct fold_pair_t
{
   std::wregex end_of_prev_line;
   std::wregex beg_of_next_line;
   bool        has_end_of_prev = false;
   bool        has_beg_of_next = false;
};

using fold_regex_map_t = std::map<unsigned, fold_pair_t>;

/**
 * The fold pattern table: the two built-in pairs, or the definitions of the
 * file named by cmt_reflow_fold_regex_file. Built once per process; an
 * invalid definition is reported (counted as an error) and skipped.
 */
const fold_regex_map_t &get_reflow_fold_regex_map();

//! Forgets the fold pattern table, so the next use builds it anew.
void clear_reflow_fold_regex_map();

/**
 * Whether a line whose text so far is prev_line (the piece since its last
 * join) is joined with a next line whose content starts next_line, by the
 * first pair of the table that joins. Both texts are bounded pieces.
 */
bool reflow_lines_join(const std::wstring &prev_line, const std::wstring &next_line);

//! reflow_lines_join with a table at hand.
bool reflow_lines_join(const fold_regex_map_t &table, const std::wstring &prev_line, const std::wstring &next_line);


//! From idx, forward or backward, the first index without line white space
//! (white space other than CR and LF); forward it may be the text size,
//! backward -1.
int eat_line_whitespace(const std::wstring &text, int idx, bool forward);

//! Only blanks and '*' stand between the line start and the '@' at idx.
bool javaparam_tag_is_start_of_line(const std::wstring &text, int idx);

//! Index just after the Doxygen/Javadoc tag that begins at idx, -1 when none does.
int match_doxygen_javadoc_tag(const std::wstring &text, std::size_t idx);

//! Columns of the parameter names and the descriptions of a comment's tags.
void calculate_doxygen_javadoc_indent_alignment(const std::wstring &text, std::size_t &name_offset, std::size_t &desc_offset);

#endif /* QUORVEL_OUTPUT_COMMENT_H_INCLUDED */

/**
 * @file calculate_closing_brace_position.h
 * Comments that name what a long block closes, and the helpers that build
 * and insert them.
 */
#ifndef QUORVEL_CALCULATE_CLOSING_BRACE_POSITION_H_INCLUDED
#define QUORVEL_CALCULATE_CLOSING_BRACE_POSITION_H_INCLUDED

#include "quorvel_types.h"


/**
 * Inserts a comment directly after ref: "// text" for CT_COMMENT_CPP,
 * "/ * text * /" (written without the inner blanks) otherwise, with one
 * more blank in front after an #else. The comment takes ref's line, levels,
 * parent type and context flags and stands one column after ref's end.
 * Answers the new comment.
 */
chunk_t *insert_comment_after(chunk_t *ref, c_token_t cmt_type, const qvl_text &cmt_text);

//! Appends the qualified name (a::b::name, a.b.name) that pc is part of to txt.
void append_tag_name(qvl_text &txt, chunk_t *pc);

#endif /* QUORVEL_CALCULATE_CLOSING_BRACE_POSITION_H_INCLUDED */

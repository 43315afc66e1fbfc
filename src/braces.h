/**
 * @file braces.h
 * Adding, removing and converting braces; comments after long closing braces.
 */
#ifndef QUORVEL_BRACES_H_INCLUDED
#define QUORVEL_BRACES_H_INCLUDED

#include "quorvel_types.h"


//! Marks empty and one-liner brace pairs and changes statement braces as the mod_full_brace options say.
void do_braces();

//! Inserts a comment naming the body after long closing braces.
void add_long_closebrace_comment();

/**
 * Inserts a comment directly after ref: "// text" for CT_COMMENT_CPP, a
 * block comment holding text otherwise (with one more blank in front after
 * an #else, and a blank between any "*" and "/" of text that would close
 * it early). The comment takes ref's line, levels, parent type and context
 * flags and stands one column after ref's end. Answers the new comment.
 */
chunk_t *insert_comment_after(chunk_t *ref, c_token_t cmt_type, const qvl_text &cmt_text);

//! Appends the qualified name (a::b::name, a.b.name) that pc is part of to txt.
void append_tag_name(qvl_text &txt, chunk_t *pc);

#endif /* QUORVEL_BRACES_H_INCLUDED */

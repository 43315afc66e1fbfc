/**
 * @file align_trailing_comments.h
 * Alignment of runs of trailing comments.
 */
#ifndef QUORVEL_ALIGN_TRAILING_COMMENTS_H_INCLUDED
#define QUORVEL_ALIGN_TRAILING_COMMENTS_H_INCLUDED

#include "quorvel_types.h"


//! What a right comment follows closely: only comments of one kind share a column.
enum cmt_align_kind_e
{
   CMT_ALIGN_REGULAR, //!< code
   CMT_ALIGN_BRACE,   //!< a closing brace, else or #else
   CMT_ALIGN_ENDIF,   //!< an #endif
};


//! Marks the right comments and aligns runs of them.
void align_right_comments();

//! Aligns the run of right comments that starts with start; returns where to go on.
chunk_t *align_trailing_comments(chunk_t *start);

//! The kind of the right comment cmt.
cmt_align_kind_e get_comment_align_type(chunk_t *cmt);

#endif /* QUORVEL_ALIGN_TRAILING_COMMENTS_H_INCLUDED */

/**
 * @file combine_labels.h
 * Classification of every colon (labels, case, class, bit-field ...).
 */
#ifndef QUORVEL_COMBINE_LABELS_H_INCLUDED
#define QUORVEL_COMBINE_LABELS_H_INCLUDED

#include "chunk_list.h"


//! Decides what every ':' is.
void combine_labels();

//! The next chunk in scope that is neither a comment nor 'noexcept' (newlines count).
chunk_t *chunk_get_next_local(chunk_t *pc, scope_e scope = scope_e::ALL);

//! The previous chunk in scope that is not a comment, a newline or 'noexcept'.
chunk_t *chunk_get_prev_local(chunk_t *pc, scope_e scope = scope_e::ALL);

#endif /* QUORVEL_COMBINE_LABELS_H_INCLUDED */

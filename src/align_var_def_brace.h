/**
 * @file align_var_def_brace.h
 * Alignment of the names of variable definitions, body by body.
 */
#ifndef QUORVEL_ALIGN_VAR_DEF_BRACE_H_INCLUDED
#define QUORVEL_ALIGN_VAR_DEF_BRACE_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>


/**
 * Aligns the variable names (and, as the options ask, bit colons,
 * attributes, prototypes and single-line bodies) of the body after start,
 * each nested body on its own. p_nl_count, when given, receives the line
 * breaks seen. Returns the chunk after the closing brace of the body, null
 * at the end of the list.
 */
chunk_t *align_var_def_brace(chunk_t *start, std::size_t span, std::size_t *p_nl_count);

//! The first component of the qualified name that ends with pc.
chunk_t *step_back_over_member(chunk_t *pc);

#endif /* QUORVEL_ALIGN_VAR_DEF_BRACE_H_INCLUDED */

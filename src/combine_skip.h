/**
 * @file combine_skip.h
 * Navigation helpers that step over syntactic groups.
 */
#ifndef COMBINE_SKIP_H_INCLUDED
#define COMBINE_SKIP_H_INCLUDED

#include "quorvel_types.h"


/**
 * Steps over a run of attributes starting at pc: the ')' of the first
 * attribute with arguments, or the chunk after an attribute keyword
 * without them; pc itself when it is no attribute.
 */
chunk_t *skip_attribute(chunk_t *pc);

/**
 * The chunk after a run of attributes that ends with a parenthesised
 * argument list; pc itself in every other case.
 */
chunk_t *skip_attribute_next(chunk_t *pc);

//! After '__declspec': its ')' (null when unmatched), or the chunk after the keyword; else pc.
chunk_t *skip_declspec(chunk_t *pc);

//! The chunk after a '__declspec(...)'; pc in every other case.
chunk_t *skip_declspec_next(chunk_t *pc);

//! For a '>', the chunk before its '<' (null when there is none); else pc.
chunk_t *skip_template_prev(chunk_t *pc);

//! For '[' or '[]', the first following chunk that is no square bracket; else pc.
chunk_t *skip_tsquare_next(chunk_t *pc);

//! The first semicolon, '{' or '}' from pc on; null when the list ends first.
chunk_t *skip_to_next_statement(chunk_t *pc);

//! The last chunk of the expression that contains pc.
chunk_t *skip_to_expression_end(chunk_t *pc);

//! The first chunk of the expression that contains pc.
chunk_t *skip_to_expression_start(chunk_t *pc);

//! The chunk after the end of the expression that contains pc.
chunk_t *skip_expression(chunk_t *pc);

#endif /* COMBINE_SKIP_H_INCLUDED */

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

#endif /* COMBINE_SKIP_H_INCLUDED */

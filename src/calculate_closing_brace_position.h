/**
 * @file calculate_closing_brace_position.h
 * Where the closing brace of a newly braced case goes.
 */
#ifndef QUORVEL_CALCULATE_CLOSING_BRACE_POSITION_H_INCLUDED
#define QUORVEL_CALCULATE_CLOSING_BRACE_POSITION_H_INCLUDED

#include "chunk_list.h"


/**
 * The chunk after which the closing brace of the case that cl_colon opens
 * goes, the case ending at end (the next case label at the colon's level or
 * the switch's closing brace); null when the case holds no statement end.
 */
chunk_t *calculate_closing_brace_position(const chunk_t *cl_colon, chunk_t *end);

#endif /* QUORVEL_CALCULATE_CLOSING_BRACE_POSITION_H_INCLUDED */

/**
 * @file align_same_func_call_params.h
 * Alignment of the arguments of consecutive calls of one function.
 */
#ifndef QUORVEL_ALIGN_SAME_FUNC_CALL_PARAMS_H_INCLUDED
#define QUORVEL_ALIGN_SAME_FUNC_CALL_PARAMS_H_INCLUDED

#include "quorvel_types.h"

#include <deque>


//! Aligns, argument by argument, consecutive calls of one function that begin their lines.
void align_same_func_call_params();

//! Fills chunks with the first chunk of each argument of call on the call's line.
void align_params(chunk_t *call, std::deque<chunk_t *> &chunks);

#endif /* QUORVEL_ALIGN_SAME_FUNC_CALL_PARAMS_H_INCLUDED */

/**
 * @file align_func_params.h
 * Alignment of the parameter names of parameter lists written one per line.
 */
#ifndef QUORVEL_ALIGN_FUNC_PARAMS_H_INCLUDED
#define QUORVEL_ALIGN_FUNC_PARAMS_H_INCLUDED

#include "quorvel_types.h"


//! Aligns the parameter names of every function declaration and definition.
void align_func_params();

//! Aligns the parameter names of the list that start opens; returns where to go on.
chunk_t *align_func_param(chunk_t *start);

#endif /* QUORVEL_ALIGN_FUNC_PARAMS_H_INCLUDED */

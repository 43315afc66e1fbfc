/**
 * @file tokenize_cleanup.h
 * Re-typing of tokens by their neighbours right after tokenizing, and the
 * decision whether a '<' opens a template argument list.
 */
#ifndef TOKENIZE_CLEANUP_H_INCLUDED
#define TOKENIZE_CLEANUP_H_INCLUDED

#include "quorvel_types.h"


//! Re-types tokens whose meaning depends on their neighbours.
void tokenize_cleanup();

//! Marks the '->' of C++ trailing return types as CT_TRAILING_RET.
void tokenize_trailing_return_types();

#endif /* TOKENIZE_CLEANUP_H_INCLUDED */

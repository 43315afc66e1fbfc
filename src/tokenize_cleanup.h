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

/**
 * Decides whether the CT_ANGLE_OPEN start opens a template argument list:
 * marks both angles with parent CT_TEMPLATE and the arguments as types,
 * or makes start a CT_COMPARE.
 */
void check_template(chunk_t *start, bool in_type_cast);

//! True when a '<' after prev cannot open a template.
bool invalid_open_angle_template(chunk_t *prev);

//! Splits the first '>' off a multi-character token such as ">>" or ">=".
void split_off_angle_close(chunk_t *pc);

/**
 * For a '>' that closes no template: joins it with a directly adjacent
 * parent-less '>' into a shift, or makes it a comparison. Returns the
 * chunk with which the clean-up pass goes on.
 */
chunk_t *handle_double_angle_close(chunk_t *pc);

//! For the Objective-C @property chunk pc.
void cleanup_objc_property(chunk_t *pc);

#endif /* TOKENIZE_CLEANUP_H_INCLUDED */

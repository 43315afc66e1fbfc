/**
 * @file combine_tools.h
 * Shared tools of the marking passes.
 */
#ifndef COMBINE_TOOLS_H_INCLUDED
#define COMBINE_TOOLS_H_INCLUDED

#include "ChunkStack.h"
#include "chunk_list.h"
#include "quorvel_types.h"

#include <cstddef>


/**
 * Turns a chunk into a type where its form allows: a word becomes CT_TYPE,
 * a '*', C++ '^' or C# '?' right after a type becomes CT_PTR_TYPE, an
 * address '&' (not right after '[') becomes CT_BYREF. Null is ignored.
 */
void make_type(chunk_t *pc);

/**
 * Gives start and its matching bracket the parent type parent; returns the
 * code chunk after the match, null when there is none.
 */
chunk_t *set_paren_parent(chunk_t *start, c_token_t parent);

//! Whether start is the last chunk of a run of type chunks that opens a declaration.
bool chunk_ends_type(chunk_t *start);

/**
 * Clears clr and sets set on every chunk from start through end, stepping
 * in scope nav.
 */
void flag_series(chunk_t *start, chunk_t *end, pcf_flags_t set, pcf_flags_t clr = pcf_flags_t(), scope_e nav = scope_e::ALL);

//! How deep in template angles pc lies (0 outside templates).
std::size_t get_cpp_template_angle_nest_level(chunk_t *pc);

//! The loop condition of a variable-definition scan that began at start.
bool go_on(chunk_t *pc, chunk_t *start);

//! True when none of the first len bytes of str changes under upper-casing.
bool is_ucase_str(const char *str, std::size_t len);

//! Collects the parameter names of a D template list opened by open_paren on cs; returns its ')'.
chunk_t *get_d_template_types(ChunkStack &cs, chunk_t *open_paren);

//! Whether the text of some chunk of cs equals pc's.
bool chunkstack_match(ChunkStack &cs, chunk_t *pc);

#endif /* COMBINE_TOOLS_H_INCLUDED */

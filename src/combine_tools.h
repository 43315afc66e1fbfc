/**
 * @file combine_tools.h
 * Shared tools of the marking passes: typing and flagging chunks, parenting
 * bracket pairs, and the small classifiers that the function, variable and
 * template rules ask.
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
 * Gives start and its match the parent type parent; returns the code chunk
 * after the match (null when there is no match or nothing follows).
 */
chunk_t *set_paren_parent(chunk_t *start, c_token_t parent);

/**
 * From start up to and including end, stepping in scope nav: removes clear
 * and adds set. When the list ends before end, end is left alone.
 */
void flag_series(chunk_t *start, chunk_t *end, pcf_flags_t set, pcf_flags_t clear = pcf_flags_t(),
                 scope_e nav = scope_e::ALL);

/**
 * Whether the chunks from start up to, not including, end can be one whole
 * parameter declaration; a yes may type its first word.
 */
bool can_be_full_param(chunk_t *start, chunk_t *end);

//! Whether start ends a run of type chunks that opens a declaration.
bool chunk_ends_type(chunk_t *start);

//! Whether the look back of chunk_ends_type passes over pc.
bool chunk_ends_type_passes(chunk_t *pc);

/**
 * chunk_ends_type for a caller that knows every chunk from run_first up to
 * start to be passed over: the look back goes on from run_first.
 */
bool chunk_ends_type_from(chunk_t *start, chunk_t *run_first);

/**
 * The nearest '{' before pc whose level is pc's brace level - 1 (for a
 * chunk at statement depth: the brace of the block that holds it); null
 * when there is none or the search meets a chunk above that level.
 */
chunk_t *enclosing_brace_open(chunk_t *pc);

//! How deep in template angle brackets pc lies (0 outside any).
std::size_t get_cpp_template_angle_nest_level(chunk_t *pc);

/**
 * The loop condition of a variable-definition scan that started at start:
 * pc is on start's level and is no semicolon (nor, in a for header, ':').
 */
bool go_on(chunk_t *pc, chunk_t *start);

//! Whether none of the first len bytes of str changes when made upper case.
bool is_ucase_str(const char *str, std::size_t len);

/**
 * Types and collects the parameter names of a D template parameter list;
 * returns the first chunk not deeper than open_paren (its ')'), or null.
 */
chunk_t *get_d_template_types(ChunkStack &cs, chunk_t *open_paren);

//! Whether the text of one of the chunks on cs equals pc's text.
bool chunkstack_match(ChunkStack &cs, chunk_t *pc);

#endif /* COMBINE_TOOLS_H_INCLUDED */

/**
 * @file flag_braced_init_list.h
 * Recognises and marks C++ braced initialiser lists.
 */
#ifndef FLAG_BRACED_INIT_LIST_H_INCLUDED
#define FLAG_BRACED_INIT_LIST_H_INCLUDED

#include "quorvel_types.h"


//! Whether the brace next, which follows pc, opens a braced initialiser list.
bool detect_cpp_braced_init_list(chunk_t *pc, chunk_t *next);

/**
 * Forgets what the searches of the token clean-up remembered; the clean-up
 * calls it as it starts on a file.
 */
void braced_init_list_scan_reset();

//! Marks the list whose '{' follows pc and whose '}' matches next.
void flag_cpp_braced_init_list(chunk_t *pc, chunk_t *next);

#endif /* FLAG_BRACED_INIT_LIST_H_INCLUDED */

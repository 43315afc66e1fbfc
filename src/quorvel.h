/**
 * @file quorvel.h
 * The token-type names and the entry of the formatter.
 */
#ifndef QUORVEL_H_INCLUDED
#define QUORVEL_H_INCLUDED

#include "quorvel_types.h"


//! The name of a token type without "CT_"; "???" outside 0 to 308.
const char *get_token_name(c_token_t token);

/**
 * The token type whose name equals text without regard to case, searching
 * the values 1 to 308 in increasing order; CT_NONE for a null or empty text
 * and for a text that names no type.
 */
c_token_t find_token_name(const char *text);

//! The entry of the formatter (main only calls it).
int quorvel_main(int argc, char *argv[]);

#endif /* QUORVEL_H_INCLUDED */

/**
 * @file flag_decltype.h
 * Marks the inside of decltype(...).
 */
#ifndef FLAG_DECLTYPE_H_INCLUDED
#define FLAG_DECLTYPE_H_INCLUDED

#include "quorvel_types.h"


/**
 * For a CT_DECLTYPE followed by a matched '(': sets PCF_IN_DECLTYPE on
 * the '(' and everything up to the ')' (not included) and answers true.
 * Otherwise answers false and changes nothing.
 */
bool flag_cpp_decltype(chunk_t *pc);

#endif /* FLAG_DECLTYPE_H_INCLUDED */

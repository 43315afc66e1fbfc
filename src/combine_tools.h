/**
 * @file combine_tools.h
 * Shared tools of the marking passes.
 */
#ifndef COMBINE_TOOLS_H_INCLUDED
#define COMBINE_TOOLS_H_INCLUDED

#include "quorvel_types.h"


/**
 * Turns a chunk into a type where its form allows: a word becomes CT_TYPE,
 * a '*', C++ '^' or C# '?' right after a type becomes CT_PTR_TYPE, an
 * address '&' (not right after '[') becomes CT_BYREF. Null is ignored.
 */
void make_type(chunk_t *pc);

#endif /* COMBINE_TOOLS_H_INCLUDED */

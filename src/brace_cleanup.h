/**
 * @file brace_cleanup.h
 * The brace pass: levels, bracket matching, statement starts, virtual braces.
 */
#ifndef BRACE_CLEANUP_H_INCLUDED
#define BRACE_CLEANUP_H_INCLUDED

#include "quorvel_types.h"


//! Sets the levels of every chunk, matches brackets and adds virtual braces.
void brace_cleanup();

#endif /* BRACE_CLEANUP_H_INCLUDED */

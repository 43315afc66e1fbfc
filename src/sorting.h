/**
 * @file sorting.h
 * Sorting of include, import and using lines.
 */
#ifndef QUORVEL_SORTING_H_INCLUDED
#define QUORVEL_SORTING_H_INCLUDED

#include "quorvel_types.h"


//! Sorts runs of consecutive import, #include and using lines.
void sort_imports();

#endif /* QUORVEL_SORTING_H_INCLUDED */

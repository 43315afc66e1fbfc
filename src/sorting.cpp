/**
 * @file sorting.cpp
 * Sorting of include, import and using lines.
 */
#include "sorting.h"

#include "quorvel.h"


void sort_imports()
{
   // The lines keep their order until the sorting pass exists.
}

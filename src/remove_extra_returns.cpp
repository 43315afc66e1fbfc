/**
 * @file remove_extra_returns.cpp
 * Removal of a bare return that ends a function body.
 */
#include "remove_extra_returns.h"

#include "quorvel.h"


void remove_extra_returns()
{
   // Every return stays until the pass exists.
}

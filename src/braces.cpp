/**
 * @file braces.cpp
 * Adding, removing and converting braces; comments after long closing braces.
 */
#include "braces.h"

#include "quorvel.h"


void do_braces()
{
   // Until the brace rewriting exists the braces stay as they are in the input.
}

/**
 * @file parens.cpp
 * Full parentheses around boolean conditions.
 */
#include "parens.h"

#include "quorvel.h"


void do_parens()
{
   // No parentheses are added until the pass exists.
}

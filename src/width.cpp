/**
 * @file width.cpp
 * Splitting of lines longer than code_width.
 */
#include "width.h"

#include "quorvel.h"


void do_code_width()
{
   // No line is split until the pass exists.
}

/**
 * @file align_left_shift.cpp
 * Alignment of the '<<' operators that begin continuation lines.
 */
#include "align_left_shift.h"

#include "align_tools.h"


void align_left_shift()
{
   align_shift_operators(false);
}

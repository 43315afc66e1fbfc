/**
 * @file align_trailing_comments.cpp
 * Alignment of runs of trailing comments.
 */
#include "align_trailing_comments.h"

#include "quorvel.h"


void align_right_comments()
{
   // Trailing comments keep their columns until the aligner exists.
}

/**
 * @file align_nl_cont.cpp
 * Alignment of backslash-newlines.
 */
#include "align_nl_cont.h"

#include "quorvel.h"


void align_backslash_newline()
{
   // Backslashes keep their place (output writer rule) until the aligner exists.
}

/**
 * @file align.cpp
 * Every aligner, each gated by its own option.
 */
#include "align.h"

#include "quorvel.h"


void align_all()
{
   // Nothing is aligned until the aligners exist.
}

/**
 * @file align_preprocessor.cpp
 * Alignment of the bodies of #define lines.
 */
#include "align_preprocessor.h"

#include "quorvel.h"


void align_preprocessor()
{
   // Nothing is aligned until the aligner exists.
}

/**
 * @file align.cpp
 * The alignment step of the width loop: every aligner, each gated by its
 * own option, in a fixed order, then re-alignment of the recorded groups.
 */
#include "align.h"

#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quick_align_again.h"


using namespace quorvel;


void align_all()
{
   LOG_FUNC_ENTRY();

   quick_align_again();
}

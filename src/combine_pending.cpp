/**
 * @file combine_pending.cpp
 * Stand-ins for marking helpers that are called already but not built yet.
 * Each leaves the chunks as they are, so the file keeps the meaning the
 * earlier stages gave it. Whoever builds the real one removes its stand-in.
 */
#include "chunk_list.h"
#include "combine.h"
#include "combine_fix_mark.h"
#include "combine_skip.h"
#include "combine_tools.h"
#include "qvl_tools.h"

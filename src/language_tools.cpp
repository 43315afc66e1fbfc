/**
 * @file language_tools.cpp
 * The language test over the run state.
 */
#include "language_tools.h"

#include "quorvel_types.h"


// language_is_set is defined in line in quorvel_types.h.

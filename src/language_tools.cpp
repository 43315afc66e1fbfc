/**
 * @file language_tools.cpp
 * The language test over the run state.
 */
#include "language_tools.h"

#include "quorvel_types.h"


bool language_is_set(std::size_t lang)
{
   return((cpd.lang_flags & lang) != 0);
}

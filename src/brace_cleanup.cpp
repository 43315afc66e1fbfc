/**
 * @file brace_cleanup.cpp
 * The brace pass.
 */
#include "brace_cleanup.h"


void brace_cleanup()
{
}

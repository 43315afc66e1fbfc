/**
 * @file tokenize_cleanup.cpp
 * Re-typing of tokens by their neighbours.
 */
#include "tokenize_cleanup.h"


void tokenize_cleanup()
{
}


void tokenize_trailing_return_types()
{
}

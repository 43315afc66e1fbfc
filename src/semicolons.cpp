/**
 * @file semicolons.cpp
 * Removal of semicolons that serve nothing.
 */
#include "semicolons.h"

#include "quorvel.h"


void remove_extra_semicolons()
{
   // Every semicolon stays until the pass exists.
}

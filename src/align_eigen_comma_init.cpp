/**
 * @file align_eigen_comma_init.cpp
 * Alignment of the values of comma initialisers after '<<'.
 */
#include "align_eigen_comma_init.h"

#include "align_tools.h"


void align_eigen_comma_init()
{
   align_shift_operators(true);
}

/**
 * @file quick_align_again.cpp
 * Re-alignment of the aligned groups after indentation has moved them.
 */
#include "quick_align_again.h"


// not built yet: no aligner records a group, so there is nothing to re-apply.
void quick_align_again()
{
}

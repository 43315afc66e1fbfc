/**
 * @file combine_labels.cpp
 * Classification of every colon (labels, case, class, bit-field ...).
 */
#include "combine_labels.h"

#include "quorvel.h"


void combine_labels()
{
   cpd.stage = qvl_stage_e::COMBINE_LABELS;
   // Until colon classification exists every colon keeps the type the tokenizer gave it.
}

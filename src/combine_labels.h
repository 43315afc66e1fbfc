/**
 * @file combine_labels.h
 * Classification of every colon (labels, case, class, bit-field ...).
 */
#ifndef QUORVEL_COMBINE_LABELS_H_INCLUDED
#define QUORVEL_COMBINE_LABELS_H_INCLUDED

#include "quorvel_types.h"


//! Decides what every ':' is.
void combine_labels();

#endif /* QUORVEL_COMBINE_LABELS_H_INCLUDED */

/**
 * @file logmask.h
 * The 256-bit severity mask of the logger and its text form ("0-2,20-23,51").
 */
#ifndef QUORVEL_LOGMASK_H_INCLUDED
#define QUORVEL_LOGMASK_H_INCLUDED

#include "log_levels.h"

#include <bitset>
#include <string>


//! Bit n on: severity n is written.
using log_mask_t = std::bitset<LOG_SEV_MAX + 1>;


/**
 * Sets mask from the text of -L/--log: a leading "A" or "a" turns every
 * severity on; decimal numbers turn single severities on and "N-M" ranges
 * (an open start means 0) turn on N to M; white space is skipped; any other
 * character ends a range. Numbers above 255 turn nothing on. A null text
 * leaves the mask unchanged; the empty text turns everything off.
 */
void logmask_from_string(const char *text, log_mask_t &mask);

//! The mask as comma-separated numbers and ranges ("0-2,20-23,51"); "" when empty.
std::string logmask_to_string(const log_mask_t &mask);

#endif /* QUORVEL_LOGMASK_H_INCLUDED */

/**
 * @file enum_cleanup.h
 * Trailing comma after the last enumerator.
 */
#ifndef QUORVEL_ENUM_CLEANUP_H_INCLUDED
#define QUORVEL_ENUM_CLEANUP_H_INCLUDED

#include "quorvel_types.h"


//! Removes or adds the comma after the last enumerator as mod_enum_last_comma says.
void enum_cleanup();

#endif /* QUORVEL_ENUM_CLEANUP_H_INCLUDED */

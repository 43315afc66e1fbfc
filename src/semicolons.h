/**
 * @file semicolons.h
 * Removal of semicolons that serve nothing.
 */
#ifndef QUORVEL_SEMICOLONS_H_INCLUDED
#define QUORVEL_SEMICOLONS_H_INCLUDED

#include "quorvel_types.h"


//! Deletes semicolons after a closing body brace or another semicolon.
void remove_extra_semicolons();

#endif /* QUORVEL_SEMICOLONS_H_INCLUDED */

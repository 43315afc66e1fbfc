/**
 * @file remove_extra_returns.h
 * Removal of a bare return that ends a function body.
 */
#ifndef QUORVEL_REMOVE_EXTRA_RETURNS_H_INCLUDED
#define QUORVEL_REMOVE_EXTRA_RETURNS_H_INCLUDED

#include "quorvel_types.h"


//! Deletes a bare "return;" that ends a function body.
void remove_extra_returns();

#endif /* QUORVEL_REMOVE_EXTRA_RETURNS_H_INCLUDED */

/**
 * @file lang_pawn.h
 * Pawn: virtual semicolons at line ends and virtual braces around
 * brace-less function bodies.
 */
#ifndef LANG_PAWN_H_INCLUDED
#define LANG_PAWN_H_INCLUDED

#include "quorvel_types.h"


//! Ensures a semicolon after pc; returns the chunk that now ends the statement.
chunk_t *pawn_add_vsemi_after(chunk_t *pc);

//! The brace pass's hook at a newline inside a virtual brace.
chunk_t *pawn_check_vsemicolon(chunk_t *pc);

//! Finds top-level declarations and function definitions.
void pawn_prescan();

//! Adds virtual semicolons at statement-ending line ends (Pawn only).
void pawn_add_virtual_semicolons();

//! Empties the virtual semicolons after closing braces of if/else/switch/case bodies.
void pawn_scrub_vsemi();

#endif /* LANG_PAWN_H_INCLUDED */

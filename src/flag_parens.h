/**
 * @file flag_parens.h
 * Gives a bracket pair a type, a parent type and flags in one call.
 */
#ifndef FLAG_PARENS_H_INCLUDED
#define FLAG_PARENS_H_INCLUDED

#include "quorvel_types.h"


/**
 * Marks the bracket pair opened by po: adds flags to everything after po
 * up to and including the closer (and the parent type when parent_all),
 * gives the pair opentype/opentype + 1 and parenttype unless CT_NONE.
 * Returns the first code chunk after the closer; null without a match
 * (an error is logged and counted); null for a null po.
 */
chunk_t *flag_parens(chunk_t *po, pcf_flags_t flags, c_token_t opentype, c_token_t parenttype, bool parent_all);

#endif /* FLAG_PARENS_H_INCLUDED */

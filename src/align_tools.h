/**
 * @file align_tools.h
 * Moving a collected column group into its column.
 */
#ifndef QUORVEL_ALIGN_TOOLS_H_INCLUDED
#define QUORVEL_ALIGN_TOOLS_H_INCLUDED

#include "ChunkStack.h"
#include "log_levels.h"

#include <cstddef>


/**
 * Moves every member of cs to col (rounded to a tab stop under
 * align_on_tabstop) and marks it aligned; a single member moves only with
 * align_single. cs is emptied in every case. sev is the log severity.
 */
void align_stack(ChunkStack &cs, std::size_t col, bool align_single, log_sev_t sev);


/**
 * The walk over the '<<' operators of statements shared by the shift and
 * the comma-initialiser aligners: eigen false lines up the '<<' that begin
 * continuation lines under the statement's first one; eigen true lines up
 * the values after a '<<' and the values that begin lines after a comma.
 */
void align_shift_operators(bool eigen);

#endif /* QUORVEL_ALIGN_TOOLS_H_INCLUDED */

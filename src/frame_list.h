/**
 * @file frame_list.h
 * Saved parse frames that keep the branches of #if/#else/#endif apart.
 */
#ifndef FRAME_LIST_H_INCLUDED
#define FRAME_LIST_H_INCLUDED

#include "ParseFrame.h"

#include <cstdint>
#include <vector>


//! Saves a copy of frm; frm gets the next serial number.
void fl_push(std::vector<ParseFrame> &frames, ParseFrame &frm);

//! Restores frm from the last saved frame and drops that one; nothing when empty.
void fl_pop(std::vector<ParseFrame> &frames, ParseFrame &frm);

/**
 * Handles one chunk for the preprocessor conditionals: at the '#' of an
 * #if, #else/#elif or #endif it saves, restores or drops frames and moves
 * pp_level. Returns the depth to store in the chunk's pp_level.
 * A conditional without its #if ends the process with status 70.
 */
std::int32_t fl_check(std::vector<ParseFrame> &frames, ParseFrame &frm, std::int32_t &pp_level, chunk_t *pc);

//! Logs one frame at sev.
void fl_log(log_sev_t sev, const ParseFrame &frm);

#endif /* FRAME_LIST_H_INCLUDED */

/**
 * @file space.h
 * Spacing between adjacent chunks.
 */
#ifndef QUORVEL_SPACE_H_INCLUDED
#define QUORVEL_SPACE_H_INCLUDED

#include "option_enum.h"
#include "quorvel_types.h"

#include <cstddef>
#include <vector>


/**
 * av with the ADD bit added when first carries PCF_FORCE_SPACE (the pair
 * would fuse into one token without a blank): REMOVE becomes FORCE and
 * IGNORE becomes ADD.
 */
quorvel::iarf_e ensure_force_space(chunk_t *first, chunk_t *second, quorvel::iarf_e av);

/**
 * The space rules' answer for the adjacent pair (first, second), both
 * non-null, passed through ensure_force_space; min_sp receives the minimum
 * blank count of an ADD or FORCE answer (1 unless a rule says otherwise,
 * may be 0 or negative). Side effects: with sp_endif_cmt set a comment after
 * #else/#endif becomes CT_COMMENT_ENDIF; with a space-tracking file named
 * the deciding rule is recorded on first; at the end of a Qt SIGNAL/SLOT
 * argument restoreValues is set.
 */
quorvel::iarf_e do_space_ensured(chunk_t *first, chunk_t *second, int &min_sp);

//! Forgets what the space rules worked out for the file that just ended.
void space_forget_file();

/**
 * From space_memo_open to space_memo_close the answers of the space rules
 * are kept for the pairs asked (see space.cpp) and given again while nothing
 * they depend on changed. In between, the passes may move chunks, add and
 * delete them and change types and flags through the chunk list's
 * operations; a pass that changes a text, an input position or a level
 * directly, or an option, calls space_memo_forget.
 */
void space_memo_open();

void space_memo_forget();

void space_memo_close();


/**
 * The number of columns from first's start column to where second starts
 * when it follows first on the same output line: first's width (its input
 * end column minus one for a chunk that spans lines), plus one blank when
 * the rules add or force one, or keep the input's blank between two chunks
 * of one input line. Both chunks must be non-null.
 */
std::size_t space_col_align(chunk_t *first, chunk_t *second);


/**
 * The number of blanks the spacing rules put between first and second: 0
 * when the rule removes space, at least 1 (or the rule's minimum) when it
 * adds or forces space, and when it ignores spacing 1 if the input had white
 * space between them. Changes nothing.
 */
std::size_t space_needed(chunk_t *first, chunk_t *second);


/**
 * The spacing pass: gives every chunk that follows another on its output
 * line its column from the space rules (the first chunk of a line keeps its
 * column for indentation to place). Marks PCF_FORCE_SPACE on a chunk that
 * would fuse with its right neighbour and PCF_IN_QT_MACRO on the chunks of
 * a SIGNAL/SLOT argument, whose spacing runs with the Qt option override.
 */
void space_text();

/**
 * The directives (CT_PREPROC) in list order as the spacing pass met them,
 * while the memo window it ran in is still open and the list, the types and
 * the marking flags stayed as they were; otherwise null.
 */
const std::vector<chunk_t *> *space_text_directives();

//! Writes ((a)) as ( (a) ): one-blank CT_SPACE chunks inside doubled parens.
void space_text_balance_nested_parens();

/**
 * Makes sure a CT_SPACE chunk of at least count blanks (at most 16) follows
 * pc; nothing when pc is last or a newline follows it.
 */
void space_add_after(chunk_t *pc, std::size_t count);


#endif /* QUORVEL_SPACE_H_INCLUDED */

/**
 * @file punctuators.h
 * The punctuator rows of every language and their lookup.
 *
 * The rows stand in six tables by text length and are indexed by a trie
 * whose groups are sorted by character, so a lookup costs at most six
 * binary searches over small groups.
 */
#ifndef QUORVEL_PUNCTUATORS_H_INCLUDED
#define QUORVEL_PUNCTUATORS_H_INCLUDED

#include "keywords.h"

#include <cstddef>
#include <cstdint>
#include <vector>


/**
 * One node of the punctuator trie. A group is a run of sibling nodes sorted
 * by character; node 0 starts the group of first characters.
 */
struct lookup_entry_t
{
   char              ch;             //!< the character of this node
   char              left_in_group;  //!< sibling nodes that follow this one in its group
   std::uint16_t     next_idx;       //!< first node of the child group, 0 = none
   const chunk_tag_t *tag;           //!< the row that ends here, null for a bare prefix
   const chunk_tag_t *tag2;          //!< a second row of the same text ("??=" only)
};


//! The trie over all punctuator rows (built once, on first use).
const std::vector<lookup_entry_t> &punc_table();


/**
 * The row of the longest punctuator (at most 6 characters) at the start of
 * str whose languages meet lang_flags; a digraph or trigraph row only while
 * option enable_digraphs is set. Null for a null or empty str or when
 * nothing matches.
 */
const chunk_tag_t *find_punctuator(const char *str, std::size_t lang_flags);


//! Number of punctuator rows of each length 1 to 6 (tests and diagnostics).
std::size_t punctuator_row_count(std::size_t length);

#endif /* QUORVEL_PUNCTUATORS_H_INCLUDED */

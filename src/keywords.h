/**
 * @file keywords.h
 * The keyword table: which token type a word has in the current language,
 * from the user keywords (configuration file, keyword files, --type) first
 * and the built-in table second.
 */
#ifndef QUORVEL_KEYWORDS_H_INCLUDED
#define QUORVEL_KEYWORDS_H_INCLUDED

#include "token_enum.h"

#include <cstddef>
#include <cstdio>
#include <string>


/**
 * One row of the keyword table and of the punctuator tables: a text, the
 * token type it gets and the languages (lang_flag_e bits) it is valid for.
 * Keyword rows that apply only inside a preprocessor directive carry
 * LANG_FLAG_PP; punctuator rows of digraphs carry LANG_FLAG_DIGRAPH.
 */
struct chunk_tag_t
{
   const char  *tag;
   c_token_t   type;
   std::size_t lang_flags;
};


/** The shape of statement that a statement keyword starts. */
enum token_pattern_class_e : unsigned int
{
   TPC_NONE,            //!< not a statement keyword
   TPC_BODY,            //!< keyword, body
   TPC_PAREN_BODY,      //!< keyword, parenthesised part, body
   TPC_OPT_PAREN_BODY,  //!< keyword, optional parenthesised part, body
   TPC_NAMESPACE,
   TPC_WHILE_OF_DO,
   TPC_INVARIANT,
   TPC_ELSE,
};


//! Prepares the built-in table; called once at start-up before any look-up.
void init_keywords();

/**
 * Checks that the built-in table is in strcmp order. On a fault it reports
 * the first pair out of order on stderr, counts an error and answers false.
 */
bool keywords_are_sorted();

/**
 * The token type of the word of len bytes at word (not necessarily
 * terminated) for the current language and directive state (cpd); CT_WORD
 * when it is no keyword, CT_NONE for len 0. "_Pragma" and "__pragma" put the
 * run state into a directive, so they act as the pragma directive anywhere.
 */
c_token_t find_keyword_type(const char *word, std::size_t len);

//! Defines (or redefines) a user keyword, valid for every language.
void add_keyword(const std::string &tag, c_token_t type);

//! Forgets every user keyword.
void clear_keyword_file();

/**
 * Reads a keyword file: one identifier per line, each becomes a CT_TYPE user
 * keyword; "#" starts a comment. Invalid lines are reported and counted as
 * errors. Returns 0, or 74 when the file cannot be opened.
 */
int load_keyword_file(const char *filename);

//! Writes the user keywords as configuration directives, in byte order.
void print_keywords(FILE *pfile);

//! The statement shape that a keyword token of this type starts.
token_pattern_class_e get_token_pattern_class(c_token_t type);


#endif /* QUORVEL_KEYWORDS_H_INCLUDED */

/**
 * @file qvl_tools.h
 * Character classification that keeps its argument in the range of the C
 * library (and treats form feed as the options say), and the tab-stop
 * arithmetic.
 *
 * The classification follows the C library in its default C locale, which
 * the program never changes: only ASCII letters, digits and the six white
 * space characters are classified; a value outside -1 to 255 counts as 0.
 *
 * Also the debugging aids that print the chunk list or save and restore it.
 */
#ifndef QUORVEL_QVL_TOOLS_H_INCLUDED
#define QUORVEL_QVL_TOOLS_H_INCLUDED

#include "options.h"

#include <cctype>
#include <cstddef>


// ------------------------------------------------------------------------
// Character helpers

//! c when -1 <= c <= 255, otherwise 0.
static inline int qvl_fix_ctype(int c)
{
   if (  c >= -1
      && c <= 255)
   {
      return(c);
   }
   return(0);
}


//! Form feed is no white space once use_form_feed_no_more_as_whitespace_character is set.
static inline int qvl_isspace(int c)
{
   if (  c == 12
      && quorvel::options::use_form_feed_no_more_as_whitespace_character())
   {
      return(0);
   }
   return(std::isspace(qvl_fix_ctype(c)));
}


static inline int qvl_isalpha(int c)
{
   return(std::isalpha(qvl_fix_ctype(c)));
}


static inline int qvl_isalnum(int c)
{
   return(std::isalnum(qvl_fix_ctype(c)));
}


static inline int qvl_isxdigit(int c)
{
   return(std::isxdigit(qvl_fix_ctype(c)));
}


//! 1 for '0' to '9', else 0.
static inline int qvl_isdigit(int c)
{
   const int cc = qvl_fix_ctype(c);

   return((cc >= '0' && cc <= '9') ? 1 : 0);
}


static inline int qvl_toupper(int c)
{
   return(std::toupper(qvl_fix_ctype(c)));
}


static inline int qvl_tolower(int c)
{
   return(std::tolower(qvl_fix_ctype(c)));
}


// ------------------------------------------------------------------------
// Tab stops (columns are 1-based; stops at 1, 1 + tabsize, 1 + 2 * tabsize, ...)

//! The next tab stop after col (a col of 0 counts as 1); tabsize must be at least 1.
std::size_t calc_next_tab_column(std::size_t col, std::size_t tabsize);

//! calc_next_tab_column with option output_tab_size.
std::size_t next_tab_column(std::size_t col);


// ------------------------------------------------------------------------
// Debugging aids. The protocols go to the log at severity LWUP; the dump
// file of dump_out and dump_in is named by cpd.dump_file (else cpd.filename),
// a dot and the number n.

struct chunk_t;

/**
 * Protocol of the chunks of input line orig_line from the head of the list
 * (orig_line 0: option debug_line_number_to_protocol; nothing when that is
 * 0 too). token_nr 0 prints every chunk of the line, else only that one.
 */
void prot_the_line(const char *func, int line, unsigned int orig_line, std::size_t token_nr);

//! prot_the_line from start on.
void prot_the_line_pc(chunk_t *start, const char *func, int line, unsigned int orig_line, std::size_t token_nr);

//! Protocol of the whole chunk list.
void prot_all_lines(const char *func, int line);

//! A header, then the whole output text written to standard error.
void prot_the_source(int n);

//! One of four fixed listings of chunks (what 1 to 4; anything else lists nothing).
void examine_Data(const char *func, int run, int what);

//! Writes the chunk list to the dump file number n; gives up silently when it cannot be opened.
void dump_out(unsigned int n);

/**
 * Reads the dump file number n and appends its chunks to the list. A
 * missing file, a line that is not a key and a value, and an unknown key
 * end the process with status 70.
 */
void dump_in(unsigned int n);


#endif /* QUORVEL_QVL_TOOLS_H_INCLUDED */

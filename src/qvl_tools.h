/**
 * @file qvl_tools.h
 * Character classification that keeps its argument in the range of the C
 * library (and treats form feed as the options say), and the tab-stop
 * arithmetic.
 *
 * The classification follows the C library in its default C locale, which
 * the program never changes: only ASCII letters, digits and the six white
 * space characters are classified; a value outside -1 to 255 counts as 0.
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


#endif /* QUORVEL_QVL_TOOLS_H_INCLUDED */

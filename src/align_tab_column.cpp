/**
 * @file align_tab_column.cpp
 * The tab stop at or after a column.
 */
#include "align_tab_column.h"

#include "options.h"
#include "qvl_tools.h"


std::size_t align_tab_column(std::size_t col)
{
   if (col == 0)
   {
      col = 1;
   }
   const std::size_t tab = quorvel::options::output_tab_size();

   // With tabs one column wide every column is a tab stop: a column that
   // moved right on each call would drift with every re-alignment.
   if (  tab > 1
      && (col % tab) != 1)
   {
      col = next_tab_column(col);
   }
   return(col);
}

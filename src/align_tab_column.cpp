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

   if ((col % quorvel::options::output_tab_size()) != 1)
   {
      col = next_tab_column(col);
   }
   return(col);
}

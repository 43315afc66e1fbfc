/**
 * @file qvl_tools.cpp
 * Tab-stop arithmetic.
 */
#include "qvl_tools.h"

#include "log_rules.h"
#include "quorvel_types.h"


std::size_t calc_next_tab_column(std::size_t col, std::size_t tabsize)
{
   if (col == 0)
   {
      col = 1;
   }

   if (tabsize == 0)
   {
      // the option is bounded to 1 and more; never divide by zero
      tabsize = 1;
   }
   const std::size_t frag = cpd.frag_offset;

   if (frag != 0)
   {
      col += frag - 1;
   }
   std::size_t result = ((col - 1) / tabsize + 1) * tabsize + 1;

   if (frag != 0)
   {
      result -= frag - 1;
   }
   return(result);
}


std::size_t next_tab_column(std::size_t col)
{
   log_rule3(LINDENT, __func__, __LINE__, "output_tab_size");
   return(calc_next_tab_column(col, quorvel::options::output_tab_size()));
}

/**
 * @file align_add.cpp
 * Collecting the members of a column group with their smallest column.
 */
#include "align_add.h"

#include "chunk_list.h"
#include "logger.h"


void align_add(ChunkStack &cs, chunk_t *pc, std::size_t &min_col)
{
   LOG_FUNC_ENTRY();

   chunk_t     *prev = chunk_get_prev(pc);
   std::size_t my_min;

   if (  prev == nullptr
      || chunk_is_newline(prev))
   {
      my_min = 1;
   }
   else if (prev->type == CT_COMMENT_MULTI)
   {
      // its output may span lines: the input end is what is known
      my_min = prev->orig_col_end + 1;
   }
   else
   {
      my_min = prev->column + prev->len() + 1;
   }

   if (cs.Empty())
   {
      min_col = 0;
   }
   cs.Push_Back(pc);

   if (my_min > min_col)
   {
      min_col = my_min;
   }
   LOG_FMT(LALADD, "%s(%d): '%s' on line %u, its min column %zu, group min column %zu\n",
           __func__, __LINE__, pc->text(), pc->orig_line, my_min, min_col);
}

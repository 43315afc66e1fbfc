/**
 * @file align_pending.cpp
 * Stand-ins, not built yet, for column movers and newline primitives that
 * the aligners and the line splitter call. They are weak so that the real
 * ones, once they land, take their place.
 */
#include "chunk_list.h"
#include "indent.h"
#include "logger.h"
#include "options.h"
#include "space.h"

#include <algorithm>


// not built yet: the indentation engine owns the real one
__attribute__((weak)) void indent_to_column(chunk_t *pc, std::size_t column)
{
   if (column < pc->column)
   {
      column = pc->column;
   }
   reindent_line(pc, column);
}


// not built yet: the indentation engine owns the real one
__attribute__((weak)) void align_to_column(chunk_t *pc, std::size_t column)
{
   if (  pc == nullptr
      || pc->column == column)
   {
      return;
   }
   const int col_delta = static_cast<int>(column) - static_cast<int>(pc->column);
   std::size_t min_col = column;

   pc->column = column;

   do
   {
      chunk_t *next = chunk_get_next(pc);

      if (next == nullptr)
      {
         break;
      }
      const std::size_t gap = space_col_align(pc, next);

      min_col += gap;
      chunk_t *prev = pc;
      pc = next;

      if (  chunk_is_comment(pc)
         && pc->parent_type != CT_COMMENT_EMBED)
      {
         if (  chunk_is_single_line_comment(pc)
            && quorvel::options::indent_relative_single_line_comments())
         {
            int dist = static_cast<int>(pc->orig_col) - static_cast<int>(prev->orig_col);

            if (dist < static_cast<int>(gap))
            {
               dist = static_cast<int>(gap);
            }
            pc->column = prev->column + dist;
         }
         else
         {
            pc->column = std::max(pc->orig_col, min_col);
         }
      }
      else
      {
         if (  col_delta >= 0
            || static_cast<std::size_t>(-col_delta) < pc->column)
         {
            pc->column = static_cast<std::size_t>(static_cast<int>(pc->column) + col_delta);
         }
         else
         {
            pc->column = 0;
         }
         pc->column = std::max(pc->column, min_col);
      }
   } while (  pc != nullptr
           && pc->nl_count == 0);
}

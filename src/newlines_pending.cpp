/**
 * @file newlines_pending.cpp
 * Stand-ins, not built yet, for column movers that newline deletion calls.
 * They are weak so that the real ones, once they land, take their place.
 */
#include "chunk_list.h"
#include "indent.h"
#include "space.h"


// not built yet: the indentation engine owns the real one. Shifts the rest
// of the line by the same distance, never closer to a left neighbour than
// the spacing rules allow.
__attribute__((weak)) void align_to_column(chunk_t *pc, std::size_t column)
{
   if (  pc == nullptr
      || pc->column == column)
   {
      return;
   }
   const long long delta   = static_cast<long long>(column) - static_cast<long long>(pc->column);
   std::size_t     min_col = column;

   pc->column = column;

   for (chunk_t *next = chunk_get_next(pc); next != nullptr && pc->nl_count == 0; next = chunk_get_next(pc))
   {
      min_col += space_col_align(pc, next);
      pc       = next;
      const long long moved = static_cast<long long>(pc->column) + delta;
      const std::size_t col = (moved < 0) ? 0 : static_cast<std::size_t>(moved);

      pc->column = (col < min_col) ? min_col : col;
   }
}

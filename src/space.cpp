/**
 * @file space.cpp
 * Spacing between adjacent chunks.
 */
#include "space.h"

#include "chunk_list.h"
#include "logger.h"
#include "quorvel.h"


using namespace quorvel;


static iarf_e ensure_force_space(chunk_t *first, chunk_t *second, iarf_e av)
{
   if (first->flags.test(PCF_FORCE_SPACE))
   {
      LOG_FMT(LSPACE, "%s(%d): <force between '%s' and '%s'>",
              __func__, __LINE__, first->text(), second->text());
      return(static_cast<iarf_e>(av | IARF_ADD));
   }
   return(av);
}


/**
 * STAND-IN for the space rule cascade: every pair keeps its input spacing.
 * To be replaced by the rule cascade when the spacing pass lands.
 */
static iarf_e do_space(chunk_t *first, chunk_t *second, int &min_sp)
{
   (void)first;
   (void)second;
   min_sp = 1;
   return(IARF_IGNORE);
}


iarf_e do_space_ensured(chunk_t *first, chunk_t *second, int &min_sp)
{
   return(ensure_force_space(first, second, do_space(first, second, min_sp)));
}


std::size_t space_col_align(chunk_t *first, chunk_t *second)
{
   log_func log_fe(__func__, __LINE__);

   LOG_FMT(LSPACE, "%s(%d): first->orig_line is %zu, orig_col is %zu, [%s/%s], text() '%s' <==>\n",
           __func__, __LINE__, first->orig_line, first->orig_col,
           get_token_name(first->type), get_token_name(first->parent_type),
           first->text());
   LOG_FMT(LSPACE, "%s(%d): second->orig_line is %zu, orig_col is %zu [%s/%s], text() '%s',",
           __func__, __LINE__, second->orig_line, second->orig_col,
           get_token_name(second->type), get_token_name(second->parent_type),
           second->text());
   log_func_stack(LSPACE, " [CallStack:", "]\n", 0);

   int          min_sp;
   const iarf_e av = do_space_ensured(first, second, min_sp);

   LOG_FMT(LSPACE, "%s(%d): av is %s\n", __func__, __LINE__, to_string(av));
   std::size_t coldiff;

   if (first->nl_count != 0)
   {
      // a chunk that spans lines ends at its input end column; a chunk
      // without one measures nothing instead of wrapping around
      coldiff = (first->orig_col_end > 0) ? first->orig_col_end - 1 : 0;
      LOG_FMT(LSPACE, "%s(%d): nl_count is %zu, orig_col_end is %zu, coldiff is %zu\n",
              __func__, __LINE__, first->nl_count, first->orig_col_end, coldiff);
   }
   else
   {
      coldiff = first->len();
      LOG_FMT(LSPACE, "%s(%d): len is %zu, coldiff is %zu\n",
              __func__, __LINE__, first->len(), coldiff);
   }

   if (  av == IARF_ADD
      || av == IARF_FORCE
      || (  av == IARF_IGNORE
         && first->orig_line == second->orig_line
         && second->orig_col > first->orig_col + first->len()))
   {
      coldiff++;
   }
   LOG_FMT(LSPACE, "%s(%d): => coldiff is %zu\n", __func__, __LINE__, coldiff);
   return(coldiff);
}


std::size_t space_needed(chunk_t *first, chunk_t *second)
{
   LOG_FUNC_ENTRY();

   int min_sp = 0;

   switch (do_space_ensured(first, second, min_sp))
   {
   case IARF_ADD:
   case IARF_FORCE:
      return((min_sp > 1) ? static_cast<std::size_t>(min_sp) : 1);

   case IARF_REMOVE:
      return(0);

   default:
      return((second->orig_col > first->orig_col + first->len()) ? 1 : 0);
   }
}


// Stand-in of the spacing pass until the space rules drive it: every chunk
// keeps its input column, so the output keeps the input's spacing.
void space_text()
{
   LOG_FUNC_ENTRY();
   chunk_t *prev = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (pc->orig_col != 0)
      {
         pc->column = pc->orig_col;
      }
      else if (  prev == nullptr
              || chunk_is_newline(prev))
      {
         pc->column = 1;
      }
      else
      {
         pc->column = prev->column + prev->len();
      }

      // A line's indentation is its first chunk's column, as the
      // indentation pass would leave an unchanged line.
      if (  prev == nullptr
         || chunk_is_newline(prev))
      {
         pc->column_indent = pc->column;
      }
      prev = pc;
   }
}


// Stand-in until the space rules exist: no space is inserted.
void space_text_balance_nested_parens()
{
   LOG_FUNC_ENTRY();
}

/**
 * @file align_init_brace.cpp
 * Column alignment of the rows of a brace initialiser.
 *
 * A table of columns (cp_data_t::al) is widened row by row until it holds,
 * for each '=', '{', '}' and ',' of a row, the rightmost place any row needs;
 * then each row's tokens are moved to those columns.
 */
#include "align_init_brace.h"

#include "align_log_al.h"
#include "align_tab_column.h"
#include "chunk_list.h"
#include "indent.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"
#include "space.h"

#include <cstdio>


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALBR;


namespace
{
bool is_column_token(const chunk_t *pc)
{
   return(  pc->type == CT_ASSIGN
         || pc->type == CT_BRACE_OPEN
         || pc->type == CT_BRACE_CLOSE
         || pc->type == CT_COMMA);
}


bool is_number_like(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_NUMBER)
         || chunk_is_token(pc, CT_NUMBER_FP)
         || chunk_is_token(pc, CT_POS)
         || chunk_is_token(pc, CT_NEG));
}


//! col - d, never below column 1.
std::size_t column_left_of(std::size_t col, long long d)
{
   const long long res = static_cast<long long>(col) - d;

   return((res < 1) ? 1 : static_cast<std::size_t>(res));
}
} // namespace


chunk_t *skip_c99_array(chunk_t *sq_open)
{
   if (chunk_is_token(sq_open, CT_SQUARE_OPEN))
   {
      chunk_t *tmp = chunk_get_next_nc(chunk_skip_to_match(sq_open));

      if (chunk_is_token(tmp, CT_ASSIGN))
      {
         return(chunk_get_next_nc(tmp));
      }
   }
   return(nullptr);
}


void ib_shift_out(std::size_t idx, std::size_t num)
{
   while (idx < cpd.al_cnt)
   {
      cpd.al[idx].col += num;
      idx++;
   }
}


chunk_t *scan_ib_line(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *tmp = skip_c99_array(start);

   if (tmp != nullptr)
   {
      set_chunk_parent(start, CT_TSQUARE);
      cpd.al_designators = true;
      start              = tmp;
   }
   chunk_t     *prev_match = nullptr;
   std::size_t idx         = 0;
   chunk_t     *pc         = start;

   while (  pc != nullptr
         && !chunk_is_newline(pc)
         && pc->level >= start->level)
   {
      chunk_t *next = chunk_get_next(pc);

      if (  next == nullptr
         || chunk_is_comment(next))
      {
         // a token followed by a comment (or by nothing) defines no column
      }
      else if (is_column_token(pc))
      {
         const std::size_t token_width = space_col_align(pc, next);

         if (idx >= cpd.al_cnt)
         {
            LOG_FMT(LALBR, "%s(%d): new column %zu: '%s' at %zu\n", __func__, __LINE__, idx, pc->text(), pc->column);
            cpd.al[cpd.al_cnt].col  = pc->column;
            cpd.al[cpd.al_cnt].type = pc->type;
            cpd.al[cpd.al_cnt].len  = token_width;
            cpd.al_cnt++;

            if (cpd.al_cnt == limits::AL_SIZE)
            {
               log_flush(true);
               fprintf(stderr, "Number of 'entry' to be aligned is too big for the current value %d,\n",
                       static_cast<int>(limits::AL_SIZE));
               fprintf(stderr, "at line %zu, column %zu.\n", pc->orig_line, pc->orig_col);
               fprintf(stderr, "Please make a report.\n");
               quorvel_fatal_exit(70);
            }
            idx++;
         }
         else if (cpd.al[idx].type == pc->type)
         {
            if (  prev_match != nullptr
               && idx != 0)
            {
               // the row needs at least its own distance from the previous column
               const long long dist  = static_cast<long long>(pc->column) - static_cast<long long>(prev_match->column);
               const long long room  = static_cast<long long>(cpd.al[idx].col) - static_cast<long long>(cpd.al[idx - 1].col);

               if (dist > room)
               {
                  ib_shift_out(idx, static_cast<std::size_t>(dist - room));
               }
            }
            else if (cpd.al[idx].col < pc->column)
            {
               ib_shift_out(idx, pc->column - cpd.al[idx].col);
            }
            idx++;
         }
         prev_match = pc;
      }
      pc = chunk_get_next_nc(pc);
   }
   return(pc);
}


namespace
{
//! Moves pc with the rest of its line to col.
void place_at(chunk_t *pc, std::size_t col)
{
   reindent_line(pc, col);
   chunk_flags_set(pc, PCF_WAS_ALIGNED);
}


//! Fills the column table from every row of the initialiser start opens.
void build_table(chunk_t *start, chunk_t *first)
{
   cpd.al_cnt         = 0;
   cpd.al_designators = false;
   scan_ib_line(first);

   // Scan every row again: the table then holds what each column needs.
   chunk_t *pc = first;

   do
   {
      pc = scan_ib_line(pc);

      while (chunk_is_newline(pc))
      {
         pc = chunk_get_next(pc);
      }
   } while (  pc != nullptr
           && pc->level > start->level);

   log_rule_B("align_on_tabstop");

   if (  options::align_on_tabstop()
      && cpd.al_cnt >= 1
      && cpd.al[0].type == CT_ASSIGN)
   {
      cpd.al[0].col = align_tab_column(cpd.al[0].col);
   }
   align_log_al(LALBR, start->orig_line);
}


//! Moves the tokens of every row to their columns.
void place_rows(chunk_t *start)
{
   log_rule_B("align_number_right");
   const bool  number_right = options::align_number_right();
   chunk_t     *num_token   = nullptr;   // a number waiting to be right-aligned
   std::size_t idx          = 0;
   chunk_t     *pc          = chunk_get_next(start);

   while (  pc != nullptr
         && pc->level > start->level)
   {
      if (chunk_is_newline(pc))
      {
         idx = 0;
         pc  = chunk_get_next(pc);
         continue;
      }

      if (idx == 0)
      {
         chunk_t *tmp = skip_c99_array(pc);

         if (tmp != nullptr)
         {
            pc = tmp;
            continue;
         }
      }

      if (  idx < cpd.al_cnt
         && pc->type == cpd.al[idx].type)
      {
         if (  idx == 0
            && cpd.al_designators
            && chunk_is_newline(chunk_get_prev(pc)))
         {
            chunk_flags_set(pc, PCF_DONT_INDENT);
         }

         if (num_token != nullptr)
         {
            // the number ends where the column token begins
            const long long d = static_cast<long long>(pc->column) - static_cast<long long>(num_token->column);

            place_at(num_token, column_left_of(cpd.al[idx].col, d));
            num_token = nullptr;
         }
         const bool last_col = (idx + 1 >= cpd.al_cnt);
         chunk_t    *next    = chunk_get_next(pc);

         if (pc->type == CT_COMMA)
         {
            if (  next != nullptr
               && !chunk_is_newline(next)
               && !last_col)
            {
               if (  number_right
                  && is_number_like(next))
               {
                  num_token = next;
               }
               else
               {
                  place_at(next, cpd.al[idx].col + cpd.al[idx].len);
               }
            }
         }
         else
         {
            place_at(pc, cpd.al[idx].col);

            if (  !last_col
               && number_right
               && next != nullptr
               && !chunk_is_newline(next)
               && is_number_like(next))
            {
               num_token = next;
            }
         }
         idx++;
      }
      pc = chunk_get_next(pc);
   }
}
} // namespace


void align_init_brace(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   cpd.al_cnt         = 0;
   cpd.al_designators = false;
   chunk_t *first  = chunk_get_next_ncnnl(start);
   chunk_t *single = scan_ib_line(first);

   if (  single == nullptr
      || (  single->type == CT_BRACE_CLOSE
         && single->parent_type == CT_ASSIGN))
   {
      return;   // the whole initialiser stands on one line
   }
   build_table(start, first);
   place_rows(start);
}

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
#include <vector>


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALBR;


namespace
{
//! The column tokens of each scanned row of the current initialiser, by column.
std::vector<std::vector<chunk_t *> > ib_rows;

/**
 * Per column: its width was taken from a token that ends its line, which
 * says nothing of the blank after it; the next row that has a token there
 * gives the width instead. Otherwise the widest row gives it.
 */
std::vector<bool> ib_width_from_line_end;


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
   ib_rows.emplace_back();
   std::vector<chunk_t *> &row        = ib_rows.back();
   chunk_t                *prev_match = nullptr;
   std::size_t            idx         = 0;
   chunk_t                *pc         = start;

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
            LOG_FMT(LALBR, "%s(%d): new column %zu: '%s' at %u\n", __func__, __LINE__, idx, pc->text(), pc->column);
            cpd.al[cpd.al_cnt].col  = pc->column;
            cpd.al[cpd.al_cnt].type = pc->type;
            cpd.al[cpd.al_cnt].len  = token_width;
            cpd.al_cnt++;
            ib_width_from_line_end.resize(cpd.al_cnt);
            ib_width_from_line_end[cpd.al_cnt - 1] = chunk_is_newline(next);

            if (cpd.al_cnt == limits::AL_SIZE)
            {
               log_flush(true);
               fprintf(stderr, "Number of 'entry' to be aligned is too big for the current value %d,\n",
                       static_cast<int>(limits::AL_SIZE));
               fprintf(stderr, "at line %u, column %u.\n", pc->orig_line, pc->orig_col);
               fprintf(stderr, "Please make a report.\n");
               quorvel_fatal_exit(70);
            }
            row.push_back(pc);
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

            if (  idx < ib_width_from_line_end.size()
               && !chunk_is_newline(next)
               && (  ib_width_from_line_end[idx]
                  || token_width > cpd.al[idx].len))
            {
               // a blank that one row keeps after the token is kept in every row
               cpd.al[idx].len             = token_width;
               ib_width_from_line_end[idx] = false;
            }
            row.push_back(pc);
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


/**
 * Works out each column from where the placement walk puts every row's
 * tokens: after a comma the next item goes to the comma's column plus its
 * width, any other column token to its column, and the row in between
 * moves with them. A column is the rightmost place any row's token reaches
 * that way, so no row runs past a column and a second run finds every
 * token in place.
 */
void settle_columns()
{
   log_rule_B("align_on_tabstop");
   const bool             on_tabstop = options::align_on_tabstop();
   std::vector<long long> anchor_pos(ib_rows.size(), 0);     // a row's last placed chunk, as it stands
   std::vector<long long> anchor_target(ib_rows.size(), 0);  // where the placement puts it
   std::vector<long long> landing(ib_rows.size(), 0);

   for (std::size_t idx = 0; idx < cpd.al_cnt; idx++)
   {
      long long col = 1;

      for (std::size_t r = 0; r < ib_rows.size(); r++)
      {
         if (idx >= ib_rows[r].size())
         {
            continue;
         }
         const long long pos = static_cast<long long>(ib_rows[r][idx]->column);

         landing[r] = (idx == 0) ? pos : anchor_target[r] + (pos - anchor_pos[r]);

         if (landing[r] > col)
         {
            col = landing[r];
         }
      }

      if (  idx == 0
         && on_tabstop
         && cpd.al[0].type == CT_ASSIGN)
      {
         col = static_cast<long long>(align_tab_column(static_cast<std::size_t>(col)));
      }
      cpd.al[idx].col = static_cast<std::size_t>(col);
      const bool last_col = (idx + 1 >= cpd.al_cnt);

      for (std::size_t r = 0; r < ib_rows.size(); r++)
      {
         if (idx >= ib_rows[r].size())
         {
            continue;
         }
         chunk_t *tok  = ib_rows[r][idx];
         chunk_t *next = chunk_get_next(tok);

         if (tok->type != CT_COMMA)
         {
            anchor_pos[r]    = static_cast<long long>(tok->column);
            anchor_target[r] = col;
         }
         else if (  next != nullptr
                 && !chunk_is_newline(next)
                 && !last_col)
         {
            anchor_pos[r]    = static_cast<long long>(next->column);
            anchor_target[r] = col + static_cast<long long>(cpd.al[idx].len);
         }
         else
         {
            anchor_pos[r]    = static_cast<long long>(tok->column);
            anchor_target[r] = landing[r];
         }
      }
   }
}


/**
 * A line that begins deeper than the rows (inside a row's parens or braces)
 * continues the row above it; its tokens are not a row of their own. For
 * such a line: the newline that ends it; otherwise pc.
 */
chunk_t *skip_continuation_line(chunk_t *pc, std::size_t row_level)
{
   if (  pc != nullptr
      && !chunk_is_newline(pc)
      && pc->level > row_level)
   {
      return(chunk_get_next_nl(pc));
   }
   return(pc);
}


//! Fills the column table from every row of the initialiser start opens.
void build_table(chunk_t *start, chunk_t *first)
{
   cpd.al_cnt         = 0;
   cpd.al_designators = false;
   ib_rows.clear();
   ib_width_from_line_end.clear();
   scan_ib_line(first);

   // Scan every row again: the table then holds what each column needs.
   chunk_t *pc = first;

   do
   {
      pc = scan_ib_line(pc);

      for (;;)
      {
         while (chunk_is_newline(pc))
         {
            pc = chunk_get_next(pc);
         }
         chunk_t *after = skip_continuation_line(pc, first->level);

         if (after == pc)
         {
            break;
         }
         pc = after;
      }
   } while (  pc != nullptr
           && pc->level > start->level);

   // the first row was scanned twice: once alone, then with the others
   if (!ib_rows.empty())
   {
      ib_rows.erase(ib_rows.begin());
   }
   settle_columns();
   ib_rows.clear();
   align_log_al(LALBR, start->orig_line);
}


//! Moves the tokens of every row to their columns.
void place_rows(chunk_t *start, std::size_t row_level)
{
   log_rule_B("align_number_right");
   const bool  number_right = options::align_number_right();
   chunk_t     *num_token   = nullptr;   // a number waiting to be right-aligned
   std::size_t idx          = 0;
   bool        line_start   = true;
   chunk_t     *pc          = chunk_get_next(start);

   while (  pc != nullptr
         && pc->level > start->level)
   {
      if (chunk_is_newline(pc))
      {
         idx        = 0;
         line_start = true;
         pc         = chunk_get_next(pc);
         continue;
      }

      if (line_start)
      {
         line_start = false;
         chunk_t *after = skip_continuation_line(pc, row_level);

         if (after != pc)
         {
            pc = after;   // the line moves with the row above it
            continue;
         }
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

      chunk_t *after = chunk_get_next(pc);

      // as in the scan, a token followed by a comment (or by nothing) has no column
      if (  idx < cpd.al_cnt
         && pc->type == cpd.al[idx].type
         && after != nullptr
         && !chunk_is_comment(after))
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
   ib_rows.clear();
   ib_width_from_line_end.clear();
   chunk_t *first  = chunk_get_next_ncnnl(start);
   chunk_t *single = scan_ib_line(first);

   if (  single == nullptr
      || (  single->type == CT_BRACE_CLOSE
         && single->parent_type == CT_ASSIGN))
   {
      return;   // the whole initialiser stands on one line
   }
   build_table(start, first);
   place_rows(start, first->level);
}

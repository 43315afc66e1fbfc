/**
 * @file align_trailing_comments.cpp
 * Alignment of runs of trailing comments.
 */
#include "align_trailing_comments.h"

#include "align_add.h"
#include "align_tools.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"

#include <algorithm>
#include <vector>


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALTC;


cmt_align_kind_e get_comment_align_type(chunk_t *cmt)
{
   log_rule_B("align_right_cmt_mix");

   if (options::align_right_cmt_mix())
   {
      return(CMT_ALIGN_REGULAR);
   }
   chunk_t *prev = chunk_get_prev(cmt);

   if (  chunk_is_token(prev, CT_PP_ENDIF)
      || chunk_is_token(prev, CT_PP_ELSE)
      || chunk_is_token(prev, CT_ELSE)
      || chunk_is_token(prev, CT_BRACE_CLOSE))
   {
      const long long dist = static_cast<long long>(cmt->column)
                             - static_cast<long long>(prev->column + prev->len());

      if (dist <= 2)
      {
         return((prev->type == CT_PP_ENDIF) ? CMT_ALIGN_ENDIF : CMT_ALIGN_BRACE);
      }
   }
   return(CMT_ALIGN_REGULAR);
}


namespace
{
/**
 * Aligns the run of right comments that starts with start and returns where
 * the caller goes on. passed counts the right comments the run examined:
 * none of them starts a run of its own.
 */
chunk_t *align_trailing_run(chunk_t *start, std::size_t &passed)
{
   LOG_FUNC_ENTRY();

   const cmt_align_kind_e kind = get_comment_align_type(start);

   log_rule_B("align_right_cmt_span");
   const std::size_t span = options::align_right_cmt_span();

   log_rule_B("align_right_cmt_same_level");
   const bool same_level = options::align_right_cmt_same_level();

   ChunkStack  cs;
   std::size_t min_col  = 0;
   std::size_t min_orig = 0;
   std::size_t nl_count = 0;
   chunk_t     *pc      = start;

   passed = 0;

   while (  pc != nullptr
         && nl_count < span)
   {
      if (pc->flags.test(PCF_RIGHT_COMMENT))
      {
         if (pc->column > 1)
         {
            if (  same_level
               && pc->brace_level != start->brace_level)
            {
               break;   // that comment starts its own run
            }

            if (get_comment_align_type(pc) == kind)
            {
               if (  min_orig == 0
                  || pc->column < min_orig)
               {
                  min_orig = pc->column;
               }
               align_add(cs, pc, min_col);
               nl_count = 0;
            }
         }
         passed++;
      }

      if (chunk_is_newline(pc))
      {
         nl_count += pc->nl_count;
      }
      pc = chunk_get_next(pc);
   }
   log_rule_B("align_right_cmt_at_col");
   const std::size_t at_col = options::align_right_cmt_at_col();
   std::size_t       col    = std::max(at_col == 0 ? min_orig : at_col, min_col);

   if (  cpd.frag
      && col >= cpd.frag_offset)
   {
      col -= cpd.frag_offset;
   }
   align_stack(cs, col, at_col != 0, LALTC);

   // Without a span nothing was examined: the walk goes on after start.
   if (pc == start)
   {
      passed = 1;
      return(chunk_get_next(start));
   }
   return(pc);
}
} // namespace


chunk_t *align_trailing_comments(chunk_t *start)
{
   std::size_t passed = 0;

   return(align_trailing_run(start, passed));
}


void align_right_comments()
{
   LOG_FUNC_ENTRY();

   log_rule_B("align_right_cmt_gap");
   const std::size_t gap = options::align_right_cmt_gap();

   log_rule_B("input_tab_size");
   const std::size_t tab = options::input_tab_size();

   // The right comments in list order: the grouping goes from one to the
   // next instead of walking the whole list a second time.
   static std::vector<chunk_t *> right;

   right.clear();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  pc->type != CT_COMMENT
         && pc->type != CT_COMMENT_CPP
         && pc->type != CT_COMMENT_MULTI)
      {
         continue;
      }

      if (pc->parent_type == CT_COMMENT_END)
      {
         chunk_t *prev = chunk_get_prev(pc);

         if (  prev != nullptr
            && pc->orig_col >= prev->orig_col_end + gap)
         {
            LOG_FMT(LALTC, "%s(%d): right comment on line %u\n", __func__, __LINE__, pc->orig_line);
            chunk_flags_set(pc, PCF_RIGHT_COMMENT);
         }
      }
      else if (pc->parent_type == CT_COMMENT_WHOLE)
      {
         if (pc->column >= pc->column_indent + tab)
         {
            LOG_FMT(LALTC, "%s(%d): far-right comment on line %u\n", __func__, __LINE__, pc->orig_line);
            chunk_flags_set(pc, PCF_RIGHT_COMMENT);
         }
      }

      if (pc->flags.test(PCF_RIGHT_COMMENT))
      {
         right.push_back(pc);
      }
   }
   // Without a span a run takes in no comment and moves nothing.
   log_rule_B("align_right_cmt_span");

   if (options::align_right_cmt_span() == 0)
   {
      right.clear();
      return;
   }

   // A run examines the right comments up to where it stops; the next run
   // starts with the first one it did not examine.
   for (std::size_t idx = 0; idx < right.size();)
   {
      std::size_t passed = 0;

      align_trailing_run(right[idx], passed);
      idx += (passed != 0) ? passed : 1;
   }
   right.clear();
}

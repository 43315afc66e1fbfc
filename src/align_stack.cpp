/**
 * @file align_stack.cpp
 * The column-alignment engine shared by most aligners.
 */
#include "align_stack.h"

#include "align_tab_column.h"
#include "chunk_list.h"
#include "indent.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quick_align_again.h"
#include "space.h"

#include <algorithm>


using namespace quorvel;


namespace
{
// Collects chunks from nearby lines and moves them into one column. After Start(), callers offer
// items with Add() and report line ends with NewLines(); Flush(), reached when the span is used up
// or through End(), finds the rightmost end column, moves the items there and links them through
// their alignment records. Items refused by the threshold wait in m_deferred until ReAddSkipped()
// offers them again, when the group's column grows or the group is closed. These methods call one
// another, so the order in which they reset lists and columns matters.
constexpr std::size_t NO_COLUMN = std::numeric_limits<std::size_t>::max();


//! The extra columns an item needs when it stands closer than gap to its reference.
std::size_t gap_shortfall(long long gap, std::size_t min_gap)
{
   // compared as unsigned: a negative distance asks for nothing
   const std::size_t ugap = static_cast<std::size_t>(gap);

   // A distance of 1 with a minimum of 4 yields 3; a distance of 4 or more yields 0.
   return((ugap < min_gap) ? min_gap - ugap : 0);
}


//! Distance from the end of ref to the column col.
long long distance_after(const chunk_t *ref, std::size_t col)
{
   // Signed, so that a column left of the end of ref gives a negative distance instead of
   // wrapping.
   return(static_cast<long long>(col)
          - static_cast<long long>(ref->column + ref->len()));
}


//! A star, a '^' or a nullable '?'.
bool is_star_like(chunk_t *pc)
{
   return(  chunk_is_star(pc)
         || chunk_is_msref(pc)
         || chunk_is_nullable(pc));
}


/**
 * Whether a typedef of the item's level stands before it on its input line:
 * the search ends at the first chunk of another input line.
 */
bool typedef_on_line_of(chunk_t *pc)
{
   // The level test keeps a typedef outside a brace or parenthesis from counting for an item
   // inside it.
   for (chunk_t *tmp = chunk_get_prev(pc);
        tmp != nullptr && tmp->orig_line == pc->orig_line;
        tmp = chunk_get_prev(tmp))
   {
      if (  tmp->type == CT_TYPEDEF
         && tmp->level == pc->level)
      {
         return(true);
      }
   }
   return(false);
}
} // namespace


const char *get_StarStyle_name(AlignStack::StarStyle star_style)
{
   switch (star_style)
   {
   case AlignStack::SS_IGNORE:
      return("SS_IGNORE");

   case AlignStack::SS_INCLUDE:
      return("SS_INCLUDE");

   case AlignStack::SS_DANGLE:
      return("SS_DANGLE");
   }
   return("?????");
}


void AlignStack::Start(std::size_t span, int thresh)
{
   m_stack_id = get_A_Number();
   LOG_FMT(LAS, "%s(%d): stack %zu: span is %zu, thresh is %d\n",
           __func__, __LINE__, m_stack_id, span, thresh);

   m_members.Reset();
   m_deferred.Reset();
   m_thresh_absolute = (thresh <= 0);
   // Widened before the negation, because the smallest int has no positive counterpart of its own
   // type.
   m_thresh          = static_cast<std::size_t>((thresh < 0) ? -static_cast<long long>(thresh) : thresh);
   m_span            = span;
   // Larger than any real column, so the first accepted item sets the minimum.
   m_min_col         = NO_COLUMN;
   m_max_col         = 0;
   m_seqnum          = 0;
   m_nl_seqnum       = 0;
   // The gap, right alignment and operator styles go back to their defaults here, so callers must
   // set them after Start(). m_skip_first is not touched.
   m_gap             = 0;
   m_right_align     = false;
   m_star_style      = SS_IGNORE;
   m_amp_style       = SS_IGNORE;
}


void AlignStack::Add(chunk_t *start, std::size_t seqnum)
{
   LOG_FUNC_ENTRY();

   // a line break is no item: moving it would shift the line after it
   if (  start == nullptr
      || chunk_is_newline(start))
   {
      return;
   }

   if (seqnum == 0)
   {
      seqnum = m_seqnum;
   }

   if (  options::align_on_tabstop()
      && m_star_style == SS_DANGLE)
   {
      // The change is stored in the stack, so Flush() works with the same style.
      m_star_style = SS_INCLUDE;
   }
   // The reference is the chunk in front of the item and its pointer operators.
   chunk_t *ref = chunk_get_prev(start);

   // For int **name the reference becomes int, so the gap is measured from the type and not from a
   // star.
   while (  chunk_is_ptr_operator(ref)
         || chunk_is_token(ref, CT_TPAREN_OPEN))
   {
      ref = chunk_get_prev(ref);
   }

   if (ref == nullptr)
   {
      LOG_FMT(LAS, "%s(%d): nothing in front of '%s', ignored\n", __func__, __LINE__, start->text());
      return;
   }

   if (chunk_is_newline(ref))
   {
      ref = chunk_get_next(ref);
   }
   // The chunk that is moved: the item, or the pointer operators in front of it.
   chunk_t *ali = start;

   if (m_star_style != SS_IGNORE)
   {
      while (  chunk_is_star(chunk_get_prev(ali))
            || chunk_is_msref(chunk_get_prev(ali)))
      {
         ali = chunk_get_prev(ali);
      }

      if (chunk_is_token(chunk_get_prev(ali), CT_TPAREN_OPEN))
      {
         ali = chunk_get_prev(ali);
      }
   }

   if (m_amp_style != SS_IGNORE)
   {
      while (chunk_is_addr(chunk_get_prev(ali)))
      {
         ali = chunk_get_prev(ali);
      }
   }

   // Pack the chunks from the reference up to the item as the spacing rules want.
   if (!options::align_keep_extra_space())
   {
      // Later measurements use these columns, so surplus blanks from the input are taken out
      // first; otherwise they would widen the whole group.
      std::size_t col = ref->column;

      for (chunk_t *tmp = ref; tmp != start && tmp != nullptr;)
      {
         chunk_t *nxt = chunk_get_next(tmp);

         if (nxt == nullptr)
         {
            break;
         }
         col += space_col_align(tmp, nxt);

         if (nxt->column != col)
         {
            align_to_column(nxt, col);
         }
         tmp = nxt;
      }
   }

   // A chunk too far from the group's column waits for a later group.
   if (  m_max_col != 0
      && m_thresh != 0)
   {
      const std::size_t col   = start->column + m_gap;
      const std::size_t limit = m_thresh + (m_thresh_absolute ? m_min_col : m_max_col);

      // With a relative threshold of 10 and a group from 15 to 30, an item at 41 waits because it
      // is beyond 40, and one at 14 waits because 24 is below 30 and 14 is left of the minimum;
      // one at 16 is accepted. An absolute threshold of 10 would set the limit at 25. The first
      // item is never tested, as m_max_col is still 0.
      if (  col > limit
         || (  col + m_thresh < m_max_col
            && start->column < m_min_col))
      {
         LOG_FMT(LAS, "%s(%d): '%s' on line %u set aside (column %u, max %zu, min %zu)\n",
                 __func__, __LINE__, start->text(), start->orig_line, start->column,
                 m_max_col, m_min_col);
         m_deferred.Push_Back(start, seqnum);
         return;
      }
   }
   // A re-added item may come from an older line and must not move the latest line backwards.
   m_nl_seqnum = std::max(m_nl_seqnum, seqnum);

   long long gap     = (ali != ref) ? distance_after(ref, ali->column) : 0;
   long long col_adj = 0;
   // With an opening parenthesis in front, as in (*name, the chunk after it tells whether an
   // operator hangs.
   chunk_t   *tail   = chunk_is_token(ali, CT_TPAREN_OPEN) ? chunk_get_next(ali) : ali;

   if (  (  is_star_like(tail)
         && m_star_style == SS_DANGLE)
      || (  chunk_is_addr(tail)
         && m_amp_style == SS_DANGLE))
   {
      // With a star at column 10 and the name at 12, col_adj is 2: the name's column counts for
      // the group, and the star is later placed two columns left of it.
      col_adj = static_cast<long long>(start->column) - static_cast<long long>(ali->column);
      gap     = distance_after(ref, start->column);
   }
   const long long   raw    = static_cast<long long>(ali->column) + col_adj;
   const std::size_t endcol = static_cast<std::size_t>((raw < 0) ? 0 : raw) + gap_shortfall(gap, m_gap);

   chunk_align_t &al = ali->edit_align();

   al.col_adj = static_cast<int>(col_adj);
   // m_members keeps only the chunk to be moved, so Flush() gets the reference and the item itself
   // from this record.
   al.ref     = ref;
   al.start   = start;
   m_members.Push_Back(ali, seqnum);

   LOG_FMT(LAS, "%s(%d): stack %zu: '%s' on line %u, column %u, endcol %zu, seqnum %zu\n",
           __func__, __LINE__, m_stack_id, ali->text(), ali->orig_line, ali->column,
           endcol, seqnum);

   m_min_col = std::min(m_min_col, endcol);

   if (endcol > m_max_col)
   {
      m_max_col = endcol;

      // A larger maximum also raises a relative limit, so items refused before may fit now.
      if (!m_deferred.Empty())
      {
         ReAddSkipped();
      }
   }
}


void AlignStack::CountNewLines(std::size_t cnt)
{
   m_seqnum += cnt;

   if (m_seqnum > m_nl_seqnum + m_span)
   {
      LOG_FMT(LAS, "%s(%d): stack %zu: span passed at line %zu\n",
              __func__, __LINE__, m_stack_id, m_seqnum);
      Flush();
   }
}


void AlignStack::Flush()
{
   LOG_FUNC_ENTRY();

   // A lone name on the line of its typedef keeps one blank in front.
   if (  m_members.Len() == 1
      && typedef_on_line_of(m_members.GetChunk(0)))
   {
      m_gap = 1;
   }
   // Worked out afresh from the current columns, which may have changed since Add().
   m_max_col = 0;

   for (std::size_t idx = 0; idx < m_members.Len(); idx++)
   {
      chunk_t   *pc     = m_members.GetChunk(idx);
      chunk_t   *ref    = pc->align().ref;
      chunk_t   *start  = pc->align().start;
      long long gap     = (pc != ref) ? distance_after(ref, pc->column) : 0;
      long long col_adj = 0;

      if (m_star_style == SS_DANGLE)
      {
         chunk_t *tail = chunk_is_token(pc, CT_TPAREN_OPEN) ? chunk_get_next(pc) : pc;

         if (  chunk_is_ptr_operator(tail)
            && start != nullptr)
         {
            col_adj = static_cast<long long>(start->column) - static_cast<long long>(pc->column);
            gap     = distance_after(ref, start->column);
         }
      }

      if (  m_right_align
         && start != nullptr)
      {
         // Right alignment compares the ends of items. Names of length 3 and 5 that both start at
         // column 10 end at 13 and 15, so with the group at 15 they are moved to 12 and 10.
         col_adj += static_cast<long long>(start->len());

         chunk_t *nxt = chunk_get_next(start);

         if (  start->type == CT_NEG
            && chunk_is_token(nxt, CT_NUMBER))
         {
            // The sign and the digits are separate chunks, so both lengths are needed to find the
            // end of a negative number.
            col_adj += static_cast<long long>(nxt->len());
         }
      }
      pc->edit_align().col_adj = static_cast<int>(col_adj);

      const long long   raw    = static_cast<long long>(pc->column) + col_adj;
      const std::size_t endcol = static_cast<std::size_t>((raw < 0) ? 0 : raw) + gap_shortfall(gap, m_gap);

      m_max_col = std::max(m_max_col, endcol);
   }

   if (  options::align_on_tabstop()
      && m_members.Len() > 1)
   {
      m_max_col = align_tab_column(m_max_col);
   }
   LOG_FMT(LAS, "%s(%d): stack %zu: %zu items to column %zu\n",
           __func__, __LINE__, m_stack_id, m_members.Len(), m_max_col);

   for (std::size_t idx = 0; idx < m_members.Len(); idx++)
   {
      chunk_t         *pc  = m_members.GetChunk(idx);
      const long long raw  = static_cast<long long>(m_max_col) - pc->align().col_adj;
      // A col_adj as large as the group's column would lead to 0 or less; the leftmost column is
      // 1.
      const std::size_t col = static_cast<std::size_t>((raw < 1) ? 1 : raw);
      chunk_align_t     &al = pc->edit_align();

      if (idx == 0)
      {
         if (  m_skip_first
            && pc->column != col)
         {
            // The first item stays; the others are aligned among themselves.
            LOG_FMT(LAS, "%s(%d): first item '%s' left where it is\n", __func__, __LINE__, pc->text());
            // The nested Flush() computes the column again without the first item. The setting is
            // off meanwhile, or the next item would be dropped in the same way, and the return is
            // needed because the nested call has already finished the group.
            m_members.Pop_Front();
            m_skip_first = false;
            Flush();
            m_skip_first = true;
            return;
         }
         // Tested before the flag is set below; afterwards the condition could not be true.
         if (!pc->flags.test(PCF_ALIGN_START))
         {
            quick_align_again_forget_starts();
         }
         chunk_flags_set(pc, PCF_ALIGN_START);
         al.right_align = m_right_align;
         al.amp_style   = static_cast<std::uint32_t>(m_amp_style);
         al.star_style  = static_cast<std::uint32_t>(m_star_style);
      }
      al.gap  = static_cast<int>(m_gap);
      // For the last item this index is one past the end, and the chain ends there only if
      // GetChunk() answers with null.
      al.next = m_members.GetChunk(idx + 1);

      if (  idx == 0
         && al.next != nullptr)
      {
         quick_align_again_group_made();
      }
      align_to_column(pc, col);
   }
   // Has to be read before the reset empties the list.
   const std::size_t last = m_members.Empty() ? 0 : m_members.Top()->m_seqnum;

   m_members.Reset();
   m_min_col = NO_COLUMN;
   // Zero makes Add() skip the threshold test, so the first item offered again is accepted and
   // founds the next group instead of being set aside once more.
   m_max_col = 0;

   if (m_deferred.Empty())
   {
      m_nl_seqnum = m_seqnum;
      return;
   }

   // Items set aside before the last line of the group are given up.
   for (std::size_t idx = 0; idx < m_deferred.Len(); idx++)
   {
      if (m_deferred.Get(idx)->m_seqnum < last)
      {
         m_deferred.Zap(idx);
      }
   }
   m_deferred.Collapse();
   ReAddSkipped();
}


void AlignStack::End()
{
   if (!m_members.Empty())
   {
      Flush();
   }
   // Flush() may have built a new group from waiting items; what is still pending at this point is
   // dropped without being lined up.
   m_members.Reset();
   m_deferred.Reset();
}


void AlignStack::Reset()
{
   m_members.Reset();
   m_deferred.Reset();
}


void AlignStack::ReAddSkipped()
{
   if (m_deferred.Empty())
   {
      return;
   }
   // Add() puts refused items back into m_deferred, so the list is copied and emptied before the
   // loop.
   m_work.Set(m_deferred);
   m_deferred.Reset();

   // An item may raise the column while others wait: that re-add replaces m_work.
   for (std::size_t idx = 0; idx < m_work.Len(); idx++)
   {
      const ChunkStack::Entry *ce = m_work.Get(idx);

      Add(ce->m_pc, ce->m_seqnum);
   }
   // Adds no lines but repeats the span check, so a group formed from old lines is closed at once
   // if its span has already passed.
   NewLines(0);
}


void AlignStack::Debug()
{
   if (!log_sev_on(LAS))
   {
      return;
   }
   LOG_FMT(LAS, "%s(%d): stack %zu: %zu items, max column %zu\n",
           __func__, __LINE__, m_stack_id, m_members.Len(), m_max_col);

   for (std::size_t idx = 0; idx < m_members.Len(); idx++)
   {
      const chunk_t *pc = m_members.GetChunk(idx);

      LOG_FMT(LAS, "   [%s] line %u, column %u, seqnum %zu\n",
              pc->text(), pc->orig_line, pc->column, m_members.Get(idx)->m_seqnum);
   }
}

/**
 * @file align_func_proto.cpp
 * Alignment of the names of function prototypes of consecutive lines.
 */
#include "align_func_proto.h"

#include "align_marks.h"
#include "align_stack.h"
#include "align_var_def_brace.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"

#include <memory>
#include <utility>
#include <vector>


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALPROTO;


namespace
{
//! The prototype stack and the single-line body stack of one (level, brace level).
struct proto_cell
{
   std::unique_ptr<AlignStack> proto;
   std::unique_ptr<AlignStack> brace;
   bool                        busy = false;   //!< listed as holding prototypes
};


/**
 * Cells indexed by (level, brace level), their stacks made when first
 * needed. The prototype stacks that hold items are listed, so that line
 * breaks reach only those: a stack without items ignores them anyway.
 */
class proto_grid
{
public:
   proto_grid(std::size_t span, int thresh, std::size_t gap, std::size_t brace_gap,
              AlignStack::StarStyle star, AlignStack::StarStyle amp)
      : m_span(span)
      , m_thresh(thresh)
      , m_gap(gap)
      , m_brace_gap(brace_gap)
      , m_star(star)
      , m_amp(amp)
   {
   }


   proto_cell &cell(std::size_t level, std::size_t brace_level)
   {
      if (level >= m_cells.size())
      {
         m_cells.resize(level + 1);
      }
      std::vector<proto_cell> &row = m_cells[level];

      if (brace_level >= row.size())
      {
         row.resize(brace_level + 1);
      }
      return(row[brace_level]);
   }


   AlignStack &proto(std::size_t level, std::size_t brace_level)
   {
      proto_cell &pc = cell(level, brace_level);

      if (!pc.proto)
      {
         pc.proto = std::make_unique<AlignStack>();
         pc.proto->Start(m_span, m_thresh);
         pc.proto->m_gap        = m_gap;
         pc.proto->m_star_style = m_star;
         pc.proto->m_amp_style  = m_amp;
      }
      return(*pc.proto);
   }


   AlignStack &brace(std::size_t level, std::size_t brace_level)
   {
      proto_cell &pc = cell(level, brace_level);

      if (!pc.brace)
      {
         pc.brace = std::make_unique<AlignStack>();
         pc.brace->Start(m_span, m_thresh);
         pc.brace->m_gap = m_brace_gap;
      }
      return(*pc.brace);
   }


   //! Adds a single-line body's brace to the brace stack of its cell.
   void add_brace(chunk_t *item, std::size_t level, std::size_t brace_level)
   {
      brace(level, brace_level).Add(item);
      m_brace_busy.emplace_back(level, brace_level);
   }


   /**
    * Whether some stack holds items: only then can a line break change
    * anything but the making of the stacks of its cell.
    */
   bool holds_items()
   {
      if (!m_busy.empty())
      {
         return(true);
      }
      std::size_t keep = 0;

      for (const auto &at : m_brace_busy)
      {
         if (m_cells[at.first][at.second].brace->Len() != 0)
         {
            m_brace_busy[keep++] = at;
         }
      }
      m_brace_busy.resize(keep);
      return(!m_brace_busy.empty());
   }


   void add_proto(chunk_t *item, std::size_t level, std::size_t brace_level)
   {
      proto(level, brace_level).Add(item);
      proto_cell &pc = cell(level, brace_level);

      if (!pc.busy)
      {
         pc.busy = true;
         m_busy.emplace_back(level, brace_level);
      }
   }


   //! Line breaks to every prototype stack that holds items.
   void proto_new_lines(std::size_t cnt)
   {
      std::size_t keep = 0;

      for (const auto &at : m_busy)
      {
         proto_cell &pc = m_cells[at.first][at.second];

         pc.proto->NewLines(cnt);

         if (pc.proto->Len() != 0)
         {
            m_busy[keep++] = at;
         }
         else
         {
            pc.busy = false;
         }
      }
      m_busy.resize(keep);
   }


   //! Ends every stack, row by row and column by column, prototypes first.
   void end_all()
   {
      m_busy.clear();
      m_brace_busy.clear();

      for (auto &row : m_cells)
      {
         for (proto_cell &pc : row)
         {
            if (pc.proto)
            {
               pc.proto->End();
            }

            if (pc.brace)
            {
               pc.brace->End();
            }
         }
      }
   }

private:
   std::size_t                           m_span;
   int                                   m_thresh;
   std::size_t                           m_gap;
   std::size_t                           m_brace_gap;
   AlignStack::StarStyle                 m_star;
   AlignStack::StarStyle                 m_amp;
   std::vector<std::vector<proto_cell> > m_cells;   // rows never shrink; cells keep their place
   std::vector<std::pair<std::size_t, std::size_t> > m_busy;   // (level, brace level)
   std::vector<std::pair<std::size_t, std::size_t> > m_brace_busy; // brace cells that were given items
};
} // namespace


void align_func_proto(std::size_t span)
{
   LOG_FUNC_ENTRY();

   log_rule_B("align_func_proto_gap");
   const std::size_t gap = options::align_func_proto_gap();

   log_rule_B("align_func_proto_thresh");
   const int thresh = options::align_func_proto_thresh();

   log_rule_B("align_var_def_star_style");
   const auto star = static_cast<AlignStack::StarStyle>(options::align_var_def_star_style());

   log_rule_B("align_var_def_amp_style");
   const auto amp = static_cast<AlignStack::StarStyle>(options::align_var_def_amp_style());

   log_rule_B("align_single_line_brace_gap");
   const std::size_t brace_gap = options::align_single_line_brace_gap();

   log_rule_B("align_single_line_func");
   const bool single_line_func = options::align_single_line_func();

   log_rule_B("align_single_line_brace");
   const bool single_line_brace = options::align_single_line_brace();

   log_rule_B("align_on_operator");
   const bool on_operator = options::align_on_operator();

   proto_grid        grid(span, thresh, gap, brace_gap, star, amp);
   bool              look_bro = false;   // the brace of a single-line body is awaited
   align_mark_cursor marks(align_mark_e::PROTO);

   // With no stack holding items and no body brace awaited, only a
   // prototype, a definition or the line break that makes the stacks of its
   // cell changes anything.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr;
        pc = (!look_bro && !grid.holds_items()) ? marks.after(pc) : chunk_get_next(pc))
   {
      marks.pass(pc);

      if (  chunk_is_newline(pc)
         && !pc->flags.test(PCF_IN_FCN_CALL))
      {
         look_bro = false;
         grid.proto(pc->level, pc->brace_level);
         grid.proto_new_lines(pc->nl_count);
         grid.brace(pc->level, pc->brace_level).NewLines(pc->nl_count);
      }
      else if (  pc->type == CT_FUNC_PROTO
              || (  pc->type == CT_FUNC_DEF
                 && single_line_func))
      {
         chunk_t *item = pc;

         if (  pc->parent_type == CT_OPERATOR
            && on_operator)
         {
            chunk_t *kw = chunk_get_prev_ncnnl(pc);

            item = (kw != nullptr) ? kw : pc;
         }
         LOG_FMT(LALPROTO, "%s(%d): '%s' on line %u\n", __func__, __LINE__, item->text(), item->orig_line);
         grid.add_proto(step_back_over_member(item), pc->level, pc->brace_level);
         look_bro = (  pc->type == CT_FUNC_DEF
                    && single_line_brace);
      }
      else if (  look_bro
              && pc->type == CT_BRACE_OPEN
              && pc->flags.test(PCF_ONE_LINER))
      {
         grid.add_brace(pc, pc->level, pc->brace_level);
         look_bro = false;
      }
   }
   grid.end_all();
}

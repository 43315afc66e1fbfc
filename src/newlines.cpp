/**
 * @file newlines.cpp
 * The newline and blank-line passes and the newline primitives.
 *
 * Every edit of the line structure goes through the primitives at the top
 * of this file: they keep a new newline's levels and flags in step with its
 * neighbours, refuse edits that would tear a kept one-liner, a '//' comment
 * or a preprocessor line, and count each edit in cpd.changes. The pipeline
 * repeats its newline loop while that counter moves, so what is counted
 * decides when the formatting has settled.
 */
#include "newlines.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "combine_skip.h"
#include "flag_parens.h"
#include "indent.h"
#include "keywords.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"
#include "space.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

using namespace quorvel;


constexpr log_sev_t LCURRENT = LNEWLINE;

#define MARK_CHANGE()    mark_change(__func__, __LINE__)


static bool one_liner_nl_ok(chunk_t *pc);
static void newline_iarf_pair(chunk_t *before, chunk_t *after, iarf_e av, bool check_nl_assign_leave_one_liners = false);
static void newline_func_multi_line(chunk_t *start);


// ------------------------------------------------------------------------
// Change counting

void mark_change(const char *func, std::size_t line)
{
   LOG_FUNC_ENTRY();

   cpd.changes++;

   if (cpd.pass_count == 0)
   {
      LOG_FMT(LCHANGE, "%s(%d): change %d on %s:%zu\n", __func__, __LINE__, cpd.changes, func, line);
   }
}


// ------------------------------------------------------------------------
// List edits of the newline passes
//
// Two facts about the list are kept across passes, each from the moment a
// pass established it: no two newline chunks stand side by side (after a
// merge of them), and the brace pairs of a walk still hold (no brace was
// added, deleted or moved since they were collected). Every list edit here
// goes through the watched_* operations, which tell from the neighbours
// whether the edit broke a fact; an edit made anywhere else shows only in
// the list generation, and then both facts count as broken.

namespace
{

struct list_fact_t
{
   std::size_t generation = 0;         //!< the list generation up to which every edit is accounted for
   bool        holds      = false;
};

list_fact_t no_side_by_side;           //!< no two CT_NEWLINE chunks stand side by side
list_fact_t brace_pairs_hold;          //!< the kept brace pairs are those a new walk would collect

// Between newlines_loop_start and newlines_loop_end only the newline passes
// run, which never retype a brace: the kept pairs may serve only there.
bool in_newline_loop = false;

//! An opening brace and its closing brace.
using brace_pair_t = std::pair<const chunk_t *, chunk_t *>;

// The closing brace of each opening brace as the last walk of the per-token
// rules collected them, kept for the next walk while brace_pairs_hold;
// sorted by the opening brace's address, so that a look-up is a binary
// search in one flat array (a hash map's nodes cost a cache miss each).
std::vector<brace_pair_t> kept_brace_closes;


bool by_open_brace(const brace_pair_t &a, const brace_pair_t &b)
{
   return(std::less<const chunk_t *>()(a.first, b.first));
}


void fact_start(list_fact_t &fact)
{
   fact.generation = chunk_list_generation();
   fact.holds      = true;
}


bool fact_holds(const list_fact_t &fact)
{
   return(  fact.holds
         && fact.generation == chunk_list_generation());
}


//! Pairs every opening brace with the first closing brace after it on its level, fed the chunks in list order.
class brace_close_collector_t
{
public:
   //! Fed every chunk: small enough to stand in line in the walks.
   void add(chunk_t *pc)
   {
      if (  pc->type == CT_BRACE_OPEN
         || pc->type == CT_BRACE_CLOSE)
      {
         add_brace(pc);
      }
   }


   //! The pairs become the kept ones, which hold from here on.
   void keep()
   {
      std::sort(m_pairs.begin(), m_pairs.end(), by_open_brace);
      kept_brace_closes = std::move(m_pairs);
      fact_start(brace_pairs_hold);
   }

private:
   void add_brace(chunk_t *pc)
   {
      if (pc->level >= m_open_at_level.size())
      {
         m_open_at_level.resize(pc->level + 1);
      }
      std::vector<chunk_t *> &waiting = m_open_at_level[pc->level];

      if (pc->type == CT_BRACE_OPEN)
      {
         waiting.push_back(pc);
         return;
      }

      for (chunk_t *open : waiting)
      {
         m_pairs.emplace_back(open, pc);
      }
      waiting.clear();
   }

   std::vector<brace_pair_t>            m_pairs;
   std::vector<std::vector<chunk_t *> > m_open_at_level;
};


//! Before a watched edit: an edit made elsewhere since the fact was checked breaks it.
void before_watched_edit()
{
   for (list_fact_t *fact : { &no_side_by_side, &brace_pairs_hold })
   {
      fact->holds = fact_holds(*fact);
   }
}


//! After a watched edit: what it broke.
void after_watched_edit(bool side_by_side, bool brace)
{
   const std::size_t generation = chunk_list_generation();

   no_side_by_side.generation  = generation;
   brace_pairs_hold.generation = generation;
   no_side_by_side.holds      &= !side_by_side;
   brace_pairs_hold.holds     &= !brace;
}


bool is_real_newline(const chunk_t *pc)
{
   return(chunk_is_token(pc, CT_NEWLINE));
}


bool is_real_brace(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_BRACE_CLOSE));
}


//! pc is a newline with a newline on one side of it.
bool newline_beside_newline(chunk_t *pc)
{
   return(  is_real_newline(pc)
         && (  is_real_newline(chunk_get_prev(pc))
            || is_real_newline(chunk_get_next(pc))));
}


chunk_t *watched_add(const chunk_t *tmpl, chunk_t *ref, bool after)
{
   before_watched_edit();
   chunk_t *pc = after ? chunk_add_after(tmpl, ref) : chunk_add_before(tmpl, ref);

   after_watched_edit(newline_beside_newline(pc), is_real_brace(pc));
   return(pc);
}


void watched_del(chunk_t * &pc)
{
   before_watched_edit();
   chunk_t    *prev  = chunk_get_prev(pc);
   chunk_t    *next  = chunk_get_next(pc);
   const bool brace  = is_real_brace(pc);

   chunk_del(pc);
   after_watched_edit(is_real_newline(prev) && is_real_newline(next), brace);
}


/**
 * Whether moving pc behind ref takes it past another brace: only then can
 * a brace pair change (a brace keeps its level). Looked for a few chunks
 * either way; a farther move counts as one past a brace.
 */
bool move_passes_brace(chunk_t *pc, chunk_t *ref)
{
   constexpr int reach = 64;
   chunk_t       *fwd  = pc;
   chunk_t       *bwd  = pc;

   for (int step = 0; step < reach; step++)
   {
      // moved forward, pc passes every chunk up to ref, ref included
      fwd = chunk_get_next(fwd);

      if (fwd != nullptr)
      {
         if (is_real_brace(fwd))
         {
            fwd = nullptr;
         }
         else if (fwd == ref)
         {
            return(false);
         }
      }
      // moved backward, it passes the chunks after ref
      bwd = chunk_get_prev(bwd);

      if (bwd != nullptr)
      {
         if (bwd == ref)
         {
            return(false);
         }

         if (is_real_brace(bwd))
         {
            bwd = nullptr;
         }
      }

      if (  fwd == nullptr
         && bwd == nullptr)
      {
         break;
      }
   }
   return(true);
}


void watched_move_after(chunk_t *pc, chunk_t *ref)
{
   before_watched_edit();
   chunk_t    *prev  = chunk_get_prev(pc);
   chunk_t    *next  = chunk_get_next(pc);
   const bool brace  = (  is_real_brace(pc)
                       && move_passes_brace(pc, ref));

   chunk_move_after(pc, ref);
   after_watched_edit(  (  is_real_newline(prev)
                        && is_real_newline(next))
                     || newline_beside_newline(pc),
                     brace);
}


void watched_swap(chunk_t *pc1, chunk_t *pc2)
{
   before_watched_edit();
   chunk_swap(pc1, pc2);
   after_watched_edit(  newline_beside_newline(pc1)
                     || newline_beside_newline(pc2),
                     is_real_brace(pc1) || is_real_brace(pc2));
}

} // namespace


void newlines_loop_end()
{
   in_newline_loop        = false;
   brace_pairs_hold.holds = false;
   kept_brace_closes = std::vector<brace_pair_t>();
}


bool newlines_side_by_side_possible()
{
   return(!fact_holds(no_side_by_side));
}


newline_loop_facts_t newlines_loop_start()
{
   newline_loop_facts_t facts;
   brace_close_collector_t collector;
   bool                 side_by_side = false;
   bool                 prev_newline = false;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      facts.annotations   |= (pc->type == CT_ANNOTATION);
      facts.class_colons  |= (pc->type == CT_CLASS_COLON);
      facts.constr_colons |= (pc->type == CT_CONSTR_COLON);

      const bool is_newline = (pc->type == CT_NEWLINE);

      side_by_side |= (prev_newline && is_newline);
      prev_newline  = is_newline;
      collector.add(pc);
   }
   collector.keep();
   in_newline_loop = true;

   fact_start(no_side_by_side);
   no_side_by_side.holds = !side_by_side;
   return(facts);
}


// ------------------------------------------------------------------------
// Blank-line setters shared by the newline and blank-line rules

void blank_line_set(chunk_t *pc, Option<unsigned> &opt)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }
   const unsigned optval = opt();

   if (  optval > 0
      && pc->nl_count != optval)
   {
      LOG_FMT(LBLANKD, "%s(%d): do_blank_lines: %s set line %u to %u\n",
              __func__, __LINE__, opt.name(), pc->orig_line, optval);
      pc->nl_count = optval;
      MARK_CHANGE();
   }
}


void blank_line_max(chunk_t *pc, Option<unsigned> &opt)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }
   const unsigned optval = opt();

   if (  optval > 0
      && pc->nl_count > optval)
   {
      LOG_FMT(LBLANKD, "%s(%d): do_blank_lines: %s max line %u to %u\n",
              __func__, __LINE__, opt.name(), pc->orig_line, optval);
      pc->nl_count = optval;
      MARK_CHANGE();
   }
}


// ------------------------------------------------------------------------
// Newline primitives

bool can_increase_nl(chunk_t *nl)
{
   LOG_FUNC_ENTRY();

   chunk_t *prev     = chunk_get_prev_nc(nl);
   chunk_t *prev_any = chunk_get_prev(nl);
   chunk_t *next     = chunk_get_next(nl);

   log_rule_B("nl_squeeze_ifdef");

   if (options::nl_squeeze_ifdef())
   {
      log_rule_B("nl_squeeze_ifdef_top_level");
      chunk_t *pp_start = chunk_get_pp_start(prev);

      if (  pp_start != nullptr
         && (  get_chunk_parent_type(pp_start) == CT_PP_IF
            || get_chunk_parent_type(pp_start) == CT_PP_ELSE)
         && (  pp_start->level > 0
            || options::nl_squeeze_ifdef_top_level()))
      {
         const bool rv = ifdef_over_whole_file() && pp_start->flags.test(PCF_WF_IF);
         LOG_FMT(LBLANKD, "%s(%d): nl_squeeze_ifdef %u (prev) pp_lvl=%u rv=%d\n",
                 __func__, __LINE__, nl->orig_line, nl->pp_level, rv);
         return(rv);
      }

      if (  chunk_is_token(next, CT_PREPROC)
         && (  get_chunk_parent_type(next) == CT_PP_ELSE
            || get_chunk_parent_type(next) == CT_PP_ENDIF)
         && (  next->level > 0
            || options::nl_squeeze_ifdef_top_level()))
      {
         const bool rv = ifdef_over_whole_file() && next->flags.test(PCF_WF_ENDIF);
         LOG_FMT(LBLANKD, "%s(%d): nl_squeeze_ifdef %u (next) pp_lvl=%u rv=%d\n",
                 __func__, __LINE__, nl->orig_line, nl->pp_level, rv);
         return(rv);
      }
   }

   if (chunk_is_token(next, CT_BRACE_CLOSE))
   {
      log_rule_B("nl_inside_namespace");

      if (  options::nl_inside_namespace() > 0
         && get_chunk_parent_type(next) == CT_NAMESPACE)
      {
         LOG_FMT(LBLANKD, "%s(%d): nl_inside_namespace %u\n", __func__, __LINE__, nl->orig_line);
         return(true);
      }
      log_rule_B("nl_inside_empty_func");

      if (  options::nl_inside_empty_func() > 0
         && chunk_is_token(prev, CT_BRACE_OPEN)
         && (  get_chunk_parent_type(next) == CT_FUNC_DEF
            || get_chunk_parent_type(next) == CT_FUNC_CLASS_DEF))
      {
         LOG_FMT(LBLANKD, "%s(%d): nl_inside_empty_func %u\n", __func__, __LINE__, nl->orig_line);
         return(true);
      }
      log_rule_B("eat_blanks_before_close_brace");

      if (options::eat_blanks_before_close_brace())
      {
         LOG_FMT(LBLANKD, "%s(%d): eat_blanks_before_close_brace %u\n", __func__, __LINE__, nl->orig_line);
         return(false);
      }
   }

   if (chunk_is_token(prev, CT_BRACE_CLOSE))
   {
      log_rule_B("nl_before_namespace");

      if (  options::nl_before_namespace() > 0
         && get_chunk_parent_type(prev) == CT_NAMESPACE)
      {
         LOG_FMT(LBLANKD, "%s(%d): nl_before_namespace %u\n", __func__, __LINE__, nl->orig_line);
         return(true);
      }
   }

   if (chunk_is_token(prev, CT_BRACE_OPEN))
   {
      log_rule_B("nl_inside_namespace");

      if (  options::nl_inside_namespace() > 0
         && get_chunk_parent_type(prev) == CT_NAMESPACE)
      {
         LOG_FMT(LBLANKD, "%s(%d): nl_inside_namespace %u\n", __func__, __LINE__, nl->orig_line);
         return(true);
      }
      log_rule_B("nl_inside_empty_func");

      if (  options::nl_inside_empty_func() > 0
         && chunk_is_token(next, CT_BRACE_CLOSE)
         && (  get_chunk_parent_type(prev) == CT_FUNC_DEF
            || get_chunk_parent_type(prev) == CT_FUNC_CLASS_DEF))
      {
         LOG_FMT(LBLANKD, "%s(%d): nl_inside_empty_func %u\n", __func__, __LINE__, nl->orig_line);
         return(true);
      }
      log_rule_B("eat_blanks_after_open_brace");

      if (options::eat_blanks_after_open_brace())
      {
         LOG_FMT(LBLANKD, "%s(%d): eat_blanks_after_open_brace %u\n", __func__, __LINE__, nl->orig_line);
         return(false);
      }
   }
   log_rule_B("nl_start_of_file");

   if (  prev_any == nullptr
      && options::nl_start_of_file() != IARF_IGNORE)
   {
      LOG_FMT(LBLANKD, "%s(%d): SOF no prev %u\n", __func__, __LINE__, nl->orig_line);
      return(false);
   }
   log_rule_B("nl_end_of_file");

   if (  next == nullptr
      && options::nl_end_of_file() != IARF_IGNORE)
   {
      LOG_FMT(LBLANKD, "%s(%d): EOF no next %u\n", __func__, __LINE__, nl->orig_line);
      return(false);
   }
   return(true);
}


//! Fills a new newline that goes between prev (never null) and next (null at the end of the list).
static void setup_newline_add(chunk_t *prev, chunk_t *nl, chunk_t *next)
{
   LOG_FUNC_ENTRY();

   // once a line break goes in next to it, the run is no one-liner any more
   undo_one_liner(prev);

   nl->orig_line   = prev->orig_line;
   nl->level       = prev->level;
   nl->brace_level = prev->brace_level;
   nl->pp_level    = prev->pp_level;
   nl->nl_count    = 1;
   nl->flags       = (prev->flags & PCF_CONTEXT_FLAGS) & ~pcf_flags_t(PCF_IN_PREPROC);
   nl->orig_col    = prev->orig_col_end;
   nl->column      = prev->orig_col;

   if (  prev->flags.test(PCF_IN_PREPROC)
      && next != nullptr
      && next->flags.test(PCF_IN_PREPROC))
   {
      chunk_flags_set(nl, PCF_IN_PREPROC);
   }

   if (nl->flags.test(PCF_IN_PREPROC))
   {
      set_chunk_type(nl, CT_NL_CONT);
      nl->str = "\\\n";
   }
   else
   {
      set_chunk_type(nl, CT_NEWLINE);
      nl->str = "\n";
   }
}


chunk_t *newline_add_before(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(nullptr);
   }
   chunk_t *prev = chunk_get_prev_nvb(pc);

   if (chunk_is_newline(prev))
   {
      // already there: nothing changes, nothing is counted
      return(prev);
   }

   if (prev == nullptr)
   {
      // pc starts the file: it begins a line already, and a newline before
      // it would have no line to take its position from
      LOG_FMT(LNEWLINE, "%s(%d): '%s' starts the file, no newline needed before it\n",
              __func__, __LINE__, pc->text());
      return(nullptr);
   }
   LOG_FMT(LNEWLINE, "%s(%d): text() '%s', on orig_line %u, orig_col %u, pc->column %u",
           __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col, pc->column);
   log_func_stack_inline(LNEWLINE);

   chunk_t nl;

   setup_newline_add(prev, &nl, pc);
   nl.orig_col = pc->orig_col;
   nl.pp_level = pc->pp_level;

   MARK_CHANGE();
   return(watched_add(&nl, pc, false));
}


chunk_t *newline_force_before(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   chunk_t *nl = newline_add_before(pc);

   if (  nl != nullptr
      && nl->nl_count > 1)
   {
      nl->nl_count = 1;
      MARK_CHANGE();
   }
   return(nl);
}


chunk_t *newline_add_after(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(nullptr);
   }
   chunk_t *next = chunk_get_next_nvb(pc);

   if (chunk_is_newline(next))
   {
      return(next);
   }
   LOG_FMT(LNEWLINE, "%s(%d): '%s' on line %u",
           __func__, __LINE__, pc->text(), pc->orig_line);
   log_func_stack_inline(LNEWLINE);

   chunk_t nl;

   setup_newline_add(pc, &nl, next);

   MARK_CHANGE();
   nl.orig_col = pc->orig_col;
   nl.pp_level = pc->pp_level;
   return(watched_add(&nl, pc, true));
}


chunk_t *newline_force_after(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   chunk_t *nl = newline_add_after(pc);

   if (  nl != nullptr
      && nl->nl_count > 1)
   {
      nl->nl_count = 1;
      MARK_CHANGE();
   }
   return(nl);
}


void double_newline(chunk_t *nl)
{
   LOG_FUNC_ENTRY();

   chunk_t *prev = chunk_get_prev(nl);

   if (prev == nullptr)
   {
      return;
   }
   LOG_FMT(LNEWLINE, "%s(%d): add newline after ", __func__, __LINE__);

   if (chunk_is_token(prev, CT_VBRACE_CLOSE))
   {
      LOG_FMT(LNEWLINE, "VBRACE_CLOSE ");
   }
   else
   {
      LOG_FMT(LNEWLINE, "'%s' ", prev->text());
   }
   LOG_FMT(LNEWLINE, "on line %u", prev->orig_line);

   if (!can_increase_nl(nl))
   {
      LOG_FMT(LNEWLINE, " - denied\n");
      return;
   }
   LOG_FMT(LNEWLINE, " - done\n");

   if (nl->nl_count != 2)
   {
      nl->nl_count = 2;
      MARK_CHANGE();
   }
}


//! Ends the line after a closing brace unless a newline or a comment follows it.
static void newline_end_newline(chunk_t *br_close)
{
   LOG_FUNC_ENTRY();

   if (br_close == nullptr)
   {
      return;
   }
   chunk_t *next = chunk_get_next(br_close);

   if (  chunk_is_newline(next)
      || chunk_is_comment(next))
   {
      return;
   }
   chunk_t nl;

   nl.orig_line   = br_close->orig_line;
   nl.orig_col    = br_close->orig_col;
   nl.nl_count    = 1;
   nl.pp_level    = 0;
   nl.level       = 0;
   nl.brace_level = 0;
   nl.flags       = (br_close->flags & PCF_CONTEXT_FLAGS) & ~pcf_flags_t(PCF_IN_PREPROC);

   if (  br_close->flags.test(PCF_IN_PREPROC)
      && next != nullptr
      && next->flags.test(PCF_IN_PREPROC))
   {
      nl.flags |= PCF_IN_PREPROC;
   }

   if (nl.flags.test(PCF_IN_PREPROC))
   {
      set_chunk_type(&nl, CT_NL_CONT);
      nl.str = "\\\n";
   }
   else
   {
      set_chunk_type(&nl, CT_NEWLINE);
      nl.str = "\n";
   }
   MARK_CHANGE();
   LOG_FMT(LNEWLINE, "%s(%d): %u:%u add newline after '%s'\n",
           __func__, __LINE__, br_close->orig_line, br_close->orig_col, br_close->text());
   watched_add(&nl, br_close, true);
}


void newline_min_after(chunk_t *ref, std::size_t count, pcf_flags_t flag)
{
   LOG_FUNC_ENTRY();

   // A line of one comment directly after another comment line passes the
   // rule on to the line after it; a long run of such lines is walked here,
   // not by nested calls.
   while (ref != nullptr)
   {
      LOG_FMT(LNEWLINE, "%s(%d): '%s' line %u - count=%zu flags=",
              __func__, __LINE__, ref->text(), ref->orig_line, count);
      log_pcf_flags(LNEWLINE, flag);
      log_func_stack_inline(LNEWLINE);

      chunk_t *pc = chunk_get_next(ref);

      while (  pc != nullptr
            && !chunk_is_newline(pc))
      {
         pc = chunk_get_next(pc);
      }
      chunk_t *next = chunk_get_next(pc);

      if (next == nullptr)
      {
         return;
      }

      if (  chunk_is_comment(next)
         && next->nl_count == 1
         && chunk_is_comment(chunk_get_prev(pc)))
      {
         ref = next;
         continue;
      }
      chunk_flags_set(pc, flag);

      if (  chunk_is_newline(pc)
         && can_increase_nl(pc)
         && pc->nl_count < count)
      {
         pc->nl_count = count;
         MARK_CHANGE();
      }
      return;
   }
}


chunk_t *newline_add_between(chunk_t *start, chunk_t *end)
{
   LOG_FUNC_ENTRY();

   if (  start == nullptr
      || end == nullptr
      || chunk_is_token(end, CT_IGNORED))
   {
      return(nullptr);
   }
   LOG_FMT(LNEWLINE, "%s(%d): start->text() is '%s', type is %s, orig_line is %u, orig_col is %u\n",
           __func__, __LINE__, start->text(), get_token_name(start->type),
           start->orig_line, start->orig_col);
   LOG_FMT(LNEWLINE, "%s(%d): and end->text() is '%s', orig_line is %u, orig_col is %u\n  ",
           __func__, __LINE__, end->text(), end->orig_line, end->orig_col);
   log_func_stack_inline(LNEWLINE);

   if (!one_liner_nl_ok(start))
   {
      return(nullptr);
   }

   for (chunk_t *pc = start; pc != nullptr && pc != end; pc = chunk_get_next(pc))
   {
      if (chunk_is_newline(pc))
      {
         return(pc);
      }
   }

   // A brace followed by a comment on its line goes below that comment
   // (and any further comment lines), onto a line of its own.
   if (  chunk_is_token(end, CT_BRACE_OPEN)
      && chunk_is_comment(chunk_get_next(end))
      && chunk_is_newline(chunk_get_next(chunk_get_next(end))))
   {
      chunk_t *code   = chunk_get_next_ncnnl(end);
      chunk_t *target = (code != nullptr) ? chunk_get_prev(code) : chunk_get_tail();

      watched_move_after(end, target);
      newline_add_after(end);
      return(target);
   }
   return(newline_add_before(end));
}


void newline_del_between(chunk_t *start, chunk_t *end)
{
   LOG_FUNC_ENTRY();

   if (  start == nullptr
      || end == nullptr)
   {
      return;
   }
   LOG_FMT(LNEWLINE, "%s(%d): start->text() is '%s', orig_line is %u, orig_col is %u\n",
           __func__, __LINE__, start->text(), start->orig_line, start->orig_col);
   LOG_FMT(LNEWLINE, "%s(%d): and end->text() is '%s', orig_line is %u, orig_col is %u: preproc=%c/%c\n",
           __func__, __LINE__, end->text(), end->orig_line, end->orig_col,
           start->flags.test(PCF_IN_PREPROC) ? 'y' : 'n',
           end->flags.test(PCF_IN_PREPROC) ? 'y' : 'n');
   log_func_stack_inline(LNEWLINE);

   if (!chunk_same_preproc(start, end))
   {
      LOG_FMT(LNEWLINE, "%s(%d): start and end are not in the same preproc state\n", __func__, __LINE__);
      return;
   }
   bool     start_removed = false;
   bool     crosses_pp    = false;
   // a brace that directly follows already is where it belongs
   const bool adjacent    = (chunk_get_next(start) == end);
   chunk_t  *pc           = start;

   do
   {
      chunk_t *next = chunk_get_next(pc);

      if (!chunk_same_preproc(pc, start))
      {
         crosses_pp = true;
      }

      if (chunk_is_newline(pc))
      {
         chunk_t *prev = chunk_get_prev(pc);

         if (  (  !chunk_is_comment(prev)
               && !chunk_is_comment(next))
            || chunk_is_newline(prev)
            || chunk_is_newline(next))
         {
            if (chunk_safe_to_del_nl(pc))
            {
               if (pc == start)
               {
                  start_removed = true;
               }
               watched_del(pc);
               MARK_CHANGE();

               if (  prev != nullptr
                  && next != nullptr)
               {
                  align_to_column(next, prev->column + space_col_align(prev, next));
               }
            }
         }
         else if (pc->nl_count > 1)
         {
            pc->nl_count = 1;
            MARK_CHANGE();
         }
      }
      pc = next;
   } while (  pc != nullptr
           && pc != end);

   // A brace is pulled up behind the parenthesis or keyword it belongs to,
   // also past a comment, but never out of a preprocessor conditional that
   // stands between them. A brace that followed directly before any line
   // break went is where it belongs: moving it would only re-place it by its
   // current output column, which earlier passes may have left anywhere.
   if (  !start_removed
      && !crosses_pp
      && !adjacent
      && chunk_is_str(end, "{", 1)
      && (  chunk_is_str(start, ")", 1)
         || chunk_is_token(start, CT_DO)
         || chunk_is_token(start, CT_ELSE)))
   {
      watched_move_after(end, start);
   }
}


/**
 * Applies an add/remove/force value to the gap between before and after.
 * With check set, a one-liner kept by nl_assign_leave_one_liners gets no
 * line break.
 */
static void newline_iarf_pair(chunk_t *before, chunk_t *after, iarf_e av, bool check_nl_assign_leave_one_liners)
{
   LOG_FUNC_ENTRY();
   log_func_stack(LNEWLINE, "CallStack:");

   if (  before == nullptr
      || after == nullptr
      || chunk_is_token(after, CT_IGNORED))
   {
      return;
   }

   if (av & IARF_ADD)
   {
      log_rule_B("nl_assign_leave_one_liners");

      if (  check_nl_assign_leave_one_liners
         && options::nl_assign_leave_one_liners()
         && after->flags.test(PCF_ONE_LINER))
      {
         return;
      }
      chunk_t *nl = newline_add_between(before, after);
      LOG_FMT(LNEWLINE, "%s(%d): newline_add_between '%s' and '%s'\n",
              __func__, __LINE__, before->text(), after->text());

      // only a newline is narrowed: the brace move may answer a comment,
      // whose count is the line breaks inside it
      if (  nl != nullptr
         && chunk_is_newline(nl)
         && av == IARF_FORCE
         && nl->nl_count > 1)
      {
         nl->nl_count = 1;
      }
   }
   else if (av & IARF_REMOVE)
   {
      LOG_FMT(LNEWLINE, "%s(%d): newline_remove_between '%s' and '%s'\n",
              __func__, __LINE__, before->text(), after->text());
      newline_del_between(before, after);
   }
}


void newline_iarf(chunk_t *pc, iarf_e av)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }
   LOG_FMT(LNFD, "%s(%d): ", __func__, __LINE__);
   log_func_stack(LNFD, "CallStack:");

   chunk_t *after = chunk_get_next_nnl(pc);

   log_rule_B("donot_add_nl_before_cpp_comment");

   if (  chunk_is_token(pc, CT_FPAREN_OPEN)
      && get_chunk_parent_type(pc) == CT_FUNC_CALL
      && chunk_is_token(after, CT_COMMENT_CPP)
      && options::donot_add_nl_before_cpp_comment())
   {
      return;
   }
   newline_iarf_pair(pc, after, av);
}


bool newlines_between(chunk_t *pc_start, chunk_t *pc_end, std::size_t &newlines, scope_e scope)
{
   if (  pc_start == nullptr
      || pc_end == nullptr)
   {
      return(false);
   }
   newlines = 0;
   chunk_t *it = pc_start;

   for ( ; it != nullptr && it != pc_end; it = chunk_get_next(it, scope))
   {
      newlines += it->nl_count;
   }
   return(it == pc_end);
}


// ------------------------------------------------------------------------
// One-liners

//! Whether a line break may be added at pc: false only inside a one-liner that an option keeps.
static bool one_liner_nl_ok(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (  pc == nullptr
      || !pc->flags.test(PCF_ONE_LINER))
   {
      LOG_FMT(LNL1LINE, "%s(%d): true (not 1-liner), a new line may be added\n", __func__, __LINE__);
      return(true);
   }
   LOG_FMT(LNL1LINE, "%s(%d): check type is %s, parent is %s, flag is ",
           __func__, __LINE__, get_token_name(pc->type), get_token_name(pc->parent_type));
   log_pcf_flags(LNL1LINE, pc->flags);

   // find the brace of the one-liner
   chunk_t *br = pc;

   if (chunk_is_closing_brace(pc))
   {
      br = chunk_get_prev_type(pc, (pc->type == CT_BRACE_CLOSE) ? CT_BRACE_OPEN : CT_VBRACE_OPEN,
                               static_cast<int>(pc->level), scope_e::ALL);
   }
   else
   {
      while (  br != nullptr
            && br->flags.test(PCF_ONE_LINER)
            && !chunk_is_opening_brace(br)
            && !chunk_is_closing_brace(br))
      {
         br = chunk_get_prev(br);
      }
   }

   if (  br != nullptr
      && br->flags.test(PCF_ONE_LINER)
      && (  chunk_is_opening_brace(br)
         || chunk_is_closing_brace(br)))
   {
      const c_token_t parent = get_chunk_parent_type(br);

      log_rule_B("nl_class_leave_one_liners");

      if (  options::nl_class_leave_one_liners()
         && br->flags.test(PCF_IN_CLASS))
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (class)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_assign_leave_one_liners");

      if (  options::nl_assign_leave_one_liners()
         && parent == CT_ASSIGN)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (assign)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_enum_leave_one_liners");

      if (  options::nl_enum_leave_one_liners()
         && parent == CT_ENUM)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (enum)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_getset_leave_one_liners");

      if (  options::nl_getset_leave_one_liners()
         && parent == CT_GETSET)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (get/set), a new line may NOT be added\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_cs_property_leave_one_liners");

      if (  options::nl_cs_property_leave_one_liners()
         && parent == CT_CS_PROPERTY)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (c# property), a new line may NOT be added\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_func_leave_one_liners");

      if (  options::nl_func_leave_one_liners()
         && (  parent == CT_FUNC_DEF
            || parent == CT_FUNC_CLASS_DEF))
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (func def)\n", __func__, __LINE__);
         return(false);
      }

      if (  options::nl_func_leave_one_liners()
         && parent == CT_OC_MSG_DECL)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (method def)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_cpp_lambda_leave_one_liners");

      if (  options::nl_cpp_lambda_leave_one_liners()
         && parent == CT_CPP_LAMBDA)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (lambda)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_oc_msg_leave_one_liner");

      if (  options::nl_oc_msg_leave_one_liner()
         && br->flags.test(PCF_IN_OC_MSG))
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (message)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_if_leave_one_liners");

      if (  options::nl_if_leave_one_liners()
         && (  parent == CT_IF
            || parent == CT_ELSEIF
            || parent == CT_ELSE))
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (if/else)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_while_leave_one_liners");

      if (  options::nl_while_leave_one_liners()
         && parent == CT_WHILE)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (while)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_do_leave_one_liners");

      if (  options::nl_do_leave_one_liners()
         && parent == CT_DO)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (do)\n", __func__, __LINE__);
         return(false);
      }
      log_rule_B("nl_for_leave_one_liners");

      if (  options::nl_for_leave_one_liners()
         && parent == CT_FOR)
      {
         LOG_FMT(LNL1LINE, "%s(%d): false (for)\n", __func__, __LINE__);
         return(false);
      }
   }
   LOG_FMT(LNL1LINE, "%s(%d): true, a new line may be added\n", __func__, __LINE__);
   return(true);
}


void undo_one_liner(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (  pc == nullptr
      || !pc->flags.test(PCF_ONE_LINER))
   {
      return;
   }
   LOG_FMT(LNL1LINE, "%s(%d): pc->text() '%s', orig_line is %u, orig_col is %u\n",
           __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   chunk_flags_clr(pc, PCF_ONE_LINER);

   for (chunk_t *tmp = chunk_get_prev(pc);
        tmp != nullptr && tmp->flags.test(PCF_ONE_LINER);
        tmp = chunk_get_prev(tmp))
   {
      LOG_FMT(LNL1LINE, "%s(%d): clear for '%s', orig_line is %u\n", __func__, __LINE__, tmp->text(), tmp->orig_line);
      chunk_flags_clr(tmp, PCF_ONE_LINER);
   }

   for (chunk_t *tmp = chunk_get_next(pc);
        tmp != nullptr && tmp->flags.test(PCF_ONE_LINER);
        tmp = chunk_get_next(tmp))
   {
      LOG_FMT(LNL1LINE, "%s(%d): clear for '%s', orig_line is %u\n", __func__, __LINE__, tmp->text(), tmp->orig_line);
      chunk_flags_clr(tmp, PCF_ONE_LINER);
   }
}


bool is_class_one_liner(chunk_t *pc)
{
   if (  (  chunk_is_token(pc, CT_FUNC_CLASS_DEF)
         || chunk_is_token(pc, CT_FUNC_DEF))
      && pc->flags.test(PCF_IN_CLASS))
   {
      chunk_t *br = chunk_get_next_type(pc, CT_BRACE_OPEN, static_cast<int>(pc->level));
      return(  br != nullptr
            && br->flags.test(PCF_ONE_LINER));
   }
   return(false);
}


//! Joins an unbraced body that spans at most two lines onto the line of its head.
static void nl_create_one_liner(chunk_t *vbrace_open)
{
   LOG_FUNC_ENTRY();

   chunk_t *first = chunk_get_next_ncnnl(vbrace_open);

   if (  first == nullptr
      || get_token_pattern_class(first->type) != TPC_NONE)
   {
      return;
   }
   std::size_t nl_total = 0;
   chunk_t     *tmp     = first;

   while (  tmp != nullptr
         && tmp->type != CT_VBRACE_CLOSE)
   {
      if (chunk_is_newline(tmp))
      {
         nl_total += tmp->nl_count;

         if (nl_total > 1)
         {
            return;
         }
      }
      tmp = chunk_get_next(tmp);
   }

   if (tmp != nullptr)
   {
      newline_del_between(vbrace_open, first);
   }
}


//! Joins a braced list without any comma onto one line.
static void nl_create_list_liner(chunk_t *brace_open)
{
   LOG_FUNC_ENTRY();

   if (brace_open == nullptr)
   {
      return;
   }
   chunk_t *closing = chunk_get_next_type(brace_open, CT_BRACE_CLOSE, static_cast<int>(brace_open->level));
   chunk_t *tmp     = brace_open;

   do
   {
      if (chunk_is_token(tmp, CT_COMMA))
      {
         return;
      }
      tmp = chunk_get_next(tmp);
   } while (  tmp != nullptr
           && tmp != closing);

   if (  tmp != nullptr
      && tmp == closing)
   {
      newline_del_between(brace_open, closing);
   }
}


//! Joins an empty body onto the line of its opening brace (nl_collapse_empty_body).
static bool collapse_empty_body(chunk_t *br_open)
{
   log_rule_B("nl_collapse_empty_body");

   if (  !options::nl_collapse_empty_body()
      || !chunk_is_token(chunk_get_next_nnl(br_open), CT_BRACE_CLOSE))
   {
      return(false);
   }

   for (chunk_t *pc = chunk_get_next(br_open);
        pc != nullptr && !chunk_is_token(pc, CT_BRACE_CLOSE); )
   {
      chunk_t *next = chunk_get_next(pc);

      if (  chunk_is_token(pc, CT_NEWLINE)
         && chunk_safe_to_del_nl(pc))
      {
         watched_del(pc);
         MARK_CHANGE();
      }
      pc = next;
   }
   return(true);
}


/**
 * Joins a function definition of at most three lines onto one line; when
 * the joined line passes code_width, puts the line breaks back and marks
 * the brace so that it is never tried again.
 */
static void nl_create_func_def_one_liner(chunk_t *br_open)
{
   chunk_t *br_close = chunk_skip_to_match(br_open, scope_e::ALL);
   chunk_t *paren    = chunk_get_prev_ncnnlni(br_open);

   if (  br_close == nullptr
      || br_close == br_open
      || br_close->orig_line < br_open->orig_line
      || br_close->orig_line - br_open->orig_line > 2
      || !chunk_is_paren_close(paren))
   {
      return;
   }

   for (chunk_t *tmp = paren; tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (chunk_is_comment(tmp))
      {
         return;
      }

      if (chunk_is_closing_brace(tmp))
      {
         break;
      }
   }
   std::vector<chunk_t> saved;

   log_rule_B("code_width");

   if (options::code_width() > 0)
   {
      saved.reserve(16);

      for (chunk_t *tmp = chunk_get_next(paren); tmp != nullptr; tmp = chunk_get_next(tmp))
      {
         saved.push_back(*tmp);

         if (tmp == br_close)
         {
            break;
         }
      }
   }
   chunk_t *tmp = paren;

   while (  tmp != nullptr
         && !chunk_is_closing_brace(tmp))
   {
      if (chunk_is_newline(tmp))
      {
         chunk_t *before = chunk_get_prev(tmp);
         chunk_t *after  = chunk_get_next_ncnnl(before);

         newline_iarf_pair(before, after, IARF_REMOVE);
         // go on from the code after the gap: an undeletable newline is
         // left behind instead of met again
         tmp = after;
         continue;
      }
      tmp = chunk_get_next(tmp);
   }
   chunk_flags_set(br_open, PCF_ONE_LINER);
   chunk_flags_set(br_close, PCF_ONE_LINER);

   if (  options::code_width() > 0
      && br_close->column > options::code_width())
   {
      // too wide: put every line break back where it was
      chunk_flags_set(br_open, PCF_ONE_LINER_TOO_WIDE);
      chunk_t *cur = br_open;

      for (const chunk_t &copy : saved)
      {
         if (cur == nullptr)
         {
            break;
         }

         if (copy.orig_line == cur->orig_line)
         {
            cur = chunk_get_next(cur);
            continue;
         }
         chunk_t nl;

         nl.orig_line = cur->orig_line;
         nl.orig_col  = cur->orig_col;
         nl.pp_level  = cur->pp_level;
         nl.nl_count  = 1;

         // inside a directive the line goes on after a backslash, so the
         // macro stays one directive
         if (cur->flags.test(PCF_IN_PREPROC))
         {
            nl.type  = CT_NL_CONT;
            nl.str   = "\\\n";
            nl.flags = pcf_flags_t(PCF_IN_PREPROC);
         }
         else
         {
            nl.type = CT_NEWLINE;
            nl.str  = "\n";
         }
         watched_add(&nl, cur, false);
      }
   }
}


// The closing brace of each opening brace, filled by one walk while the
// per-token rules run over the file, so that a deep nest is not rescanned
// from every one of its opening braces. Null outside that walk.
static const std::vector<brace_pair_t> *brace_close_table = nullptr;


//! The closing brace on br_open's level after it: from the walk's table when it holds one, else by a scan.
static chunk_t *closing_brace_of(chunk_t *br_open)
{
   if (brace_close_table != nullptr)
   {
      const brace_pair_t key(br_open, nullptr);
      auto               found = std::lower_bound(brace_close_table->begin(), brace_close_table->end(), key, by_open_brace);

      if (  found == brace_close_table->end()
         || found->first != br_open)
      {
         return(nullptr);
      }
      chunk_t *close = found->second;

      if (  chunk_is_token(close, CT_BRACE_CLOSE)
         && close->level == br_open->level)
      {
         return(close);
      }
   }
   return(chunk_get_next_type(br_open, CT_BRACE_CLOSE, static_cast<int>(br_open->level)));
}


/**
 * Whether any variable-block option is set: without one newline_def_blk
 * only walks, so its callers leave it out.
 */
static bool var_def_blk_options_set()
{
   return(  options::nl_var_def_blk_start() > 0
         || options::nl_var_def_blk_in() > 0
         || options::nl_var_def_blk_end() > 0
         || options::nl_func_var_def_blk() > 0);
}


void newlines_brace_pair(chunk_t *br_open)
{
   LOG_FUNC_ENTRY();

   if (br_open == nullptr)
   {
      return;
   }
   log_rule_B("nl_define_macro");

   if (  br_open->flags.test(PCF_IN_PREPROC)
      && !options::nl_define_macro())
   {
      return;
   }
   const c_token_t parent = get_chunk_parent_type(br_open);

   // a namespace whose whole body stands on the brace's line joins its head
   if (  chunk_is_token(br_open, CT_BRACE_OPEN)
      && parent == CT_NAMESPACE
      && chunk_is_newline(chunk_get_prev(br_open)))
   {
      log_rule_B("nl_namespace_two_to_one_liner");

      if (options::nl_namespace_two_to_one_liner())
      {
         chunk_t *br_close = chunk_skip_to_match(br_open, scope_e::ALL);

         if (  br_close != nullptr
            && br_close != br_open
            && are_chunks_in_same_line(br_open, br_close))
         {
            newline_del_between(chunk_get_prev_nnl(br_open), br_open);
         }
      }
   }
   log_rule_B("nl_create_func_def_one_liner");

   if (  parent == CT_FUNC_DEF
      && options::nl_create_func_def_one_liner()
      && !br_open->flags.test(PCF_ONE_LINER_TOO_WIDE))
   {
      nl_create_func_def_one_liner(br_open);
   }

   if (!one_liner_nl_ok(br_open))
   {
      LOG_FMT(LNL1LINE, "%s(%d): br_open->orig_line is %u, br_open->orig_col is %u, a new line may NOT be added\n",
              __func__, __LINE__, br_open->orig_line, br_open->orig_col);
      return;
   }
   chunk_t *next = chunk_get_next_nc(br_open, scope_e::ALL);

   if (  parent == CT_ASSIGN
      && chunk_is_newline(next))
   {
      log_rule_B("nl_assign_brace");
      newline_iarf_pair(chunk_get_prev_ncnnlni(br_open), br_open, options::nl_assign_brace());
   }

   // the brace after a function head, a lambda, a property or a call
   if (  parent == CT_OC_MSG_DECL
      || parent == CT_FUNC_DEF
      || parent == CT_FUNC_CLASS_DEF
      || parent == CT_OC_CLASS
      || parent == CT_CS_PROPERTY
      || parent == CT_CPP_LAMBDA
      || parent == CT_FUNC_CALL
      || parent == CT_FUNC_CALL_USER)
   {
      chunk_t *prev = chunk_get_prev_ncnnlni(br_open);
      iarf_e  val   = IARF_NOT_DEFINED;

      if (parent == CT_OC_MSG_DECL)
      {
         log_rule_B("nl_oc_mdef_brace");
         val = options::nl_oc_mdef_brace();
      }
      else if (  parent == CT_FUNC_DEF
              || parent == CT_FUNC_CLASS_DEF
              || parent == CT_OC_CLASS)
      {
         log_rule_B("nl_fdef_brace_cond");

         if (  options::nl_fdef_brace_cond() != IARF_IGNORE
            && chunk_is_token(prev, CT_FPAREN_CLOSE))
         {
            val = options::nl_fdef_brace_cond();
         }
         else
         {
            log_rule_B("nl_fdef_brace");
            val = options::nl_fdef_brace();
         }
      }
      else if (parent == CT_CS_PROPERTY)
      {
         log_rule_B("nl_property_brace");
         val = options::nl_property_brace();
      }
      else if (parent == CT_CPP_LAMBDA)
      {
         log_rule_B("nl_cpp_ldef_brace");
         val = options::nl_cpp_ldef_brace();
      }
      else
      {
         log_rule_B("nl_fcall_brace");
         val = options::nl_fcall_brace();
      }

      if (val != IARF_IGNORE)
      {
         newline_iarf_pair(prev, br_open, val);
      }
   }

   if (collapse_empty_body(br_open))
   {
      return;
   }
   chunk_t *prev_nc = chunk_get_prev_nc(br_open);

   if (  chunk_is_token(br_open, CT_BRACE_OPEN)
      && chunk_is_token(prev_nc, CT_TSQUARE)
      && chunk_is_newline(next))
   {
      chunk_t *br_match = chunk_skip_to_match(br_open, scope_e::ALL);

      if (  br_match != nullptr
         && br_match->orig_line > br_open->orig_line)
      {
         log_rule_B("nl_tsquare_brace");
         newline_iarf_pair(prev_nc, br_open, options::nl_tsquare_brace());
      }
   }
   log_rule_B("eat_blanks_after_open_brace");

   if (  options::eat_blanks_after_open_brace()
      && chunk_is_newline(next))
   {
      log_rule_B("nl_inside_empty_func");
      log_rule_B("nl_inside_namespace");

      if (  options::nl_inside_empty_func() > 0
         && chunk_is_token(chunk_get_next_nnl(br_open), CT_BRACE_CLOSE)
         && (  parent == CT_FUNC_CLASS_DEF
            || parent == CT_FUNC_DEF))
      {
         blank_line_set(next, options::nl_inside_empty_func);
      }
      else if (  options::nl_inside_namespace() > 0
              && parent == CT_NAMESPACE)
      {
         blank_line_set(next, options::nl_inside_namespace);
      }
      else if (next->nl_count > 1)
      {
         next->nl_count = 1;
         LOG_FMT(LBLANKD, "%s(%d): eat_blanks_after_open_brace %u\n", __func__, __LINE__, next->orig_line);
         MARK_CHANGE();
      }
   }
   bool nl_close_brace = false;

   if (  parent == CT_FUNC_DEF
      || parent == CT_FUNC_CALL
      || parent == CT_FUNC_CALL_USER
      || parent == CT_FUNC_CLASS_DEF
      || parent == CT_OC_CLASS
      || parent == CT_OC_MSG_DECL
      || parent == CT_CS_PROPERTY
      || parent == CT_CPP_LAMBDA)
   {
      nl_close_brace = !br_open->flags.test(PCF_IN_CLASS);
      newline_add_between(br_open, chunk_get_next_ncnnl(br_open));

      if (var_def_blk_options_set())
      {
         newline_def_blk(br_open, true);
      }
   }

   if (  (  parent == CT_CLASS
         || parent == CT_STRUCT)
      && var_def_blk_options_set())
   {
      newline_def_blk(br_open, false);
   }
   chunk_t *br_close = closing_brace_of(br_open);

   // a brace left open (its close sits in an #if branch that is not read)
   // must not take a brace of a later #define as its partner: the line
   // break would tear the macro body apart
   if (  br_close == nullptr
      || (  br_close->flags.test(PCF_IN_PREPROC)
         && !br_open->flags.test(PCF_IN_PREPROC)))
   {
      return;
   }

   if (!nl_close_brace)
   {
      // a line break (or a '//' or multi-line comment) after the opening
      // brace puts the closing brace on a line of its own
      chunk_t *tmp = chunk_get_next(br_open);

      while (chunk_is_token(tmp, CT_COMMENT))
      {
         tmp = chunk_get_next(tmp);
      }

      if (  chunk_is_newline(tmp)
         || chunk_is_comment(tmp))
      {
         nl_close_brace = true;
      }
   }
   chunk_t *prev = chunk_get_prev_nblank(br_close);

   if (nl_close_brace)
   {
      newline_add_between(prev, br_close);
   }
   else
   {
      newline_del_between(prev, br_close);
   }
}


// ------------------------------------------------------------------------
// Control statements

//! The preprocessor test of the statement rules: a statement inside a directive is left alone unless nl_define_macro.
static bool in_untouched_directive(chunk_t *pc)
{
   log_rule_B("nl_define_macro");
   return(  pc->flags.test(PCF_IN_PREPROC)
         && !options::nl_define_macro());
}


//! After a virtual brace's body: a line break after its closing brace unless one stands on either side of it.
static bool newline_after_vbrace_close_of(chunk_t *vbrace_open)
{
   chunk_t *vclose = chunk_get_next_type(vbrace_open, CT_VBRACE_CLOSE, static_cast<int>(vbrace_open->level));

   if (  vclose != nullptr
      && !chunk_is_newline(chunk_get_prev_nc(vclose))
      && !chunk_is_newline(chunk_get_next_nc(vclose)))
   {
      newline_add_after(vclose);
      return(true);
   }
   return(false);
}


//! Whether an add/remove/force value edits line breaks at all (ignore and not-defined do not).
static bool iarf_edits(iarf_e av)
{
   return(  (av & IARF_ADD)
         || (av & IARF_REMOVE));
}


void newlines_sparens()
{
   LOG_FUNC_ENTRY();

   // the three rules below are all this pass does: with none of them set
   // the walk over the file would change nothing
   if (  !iarf_edits(options::nl_multi_line_sparen_open())
      && !iarf_edits(options::nl_multi_line_sparen_close())
      && !iarf_edits(options::nl_before_if_closing_paren()))
   {
      return;
   }

   for (chunk_t *sp_open = chunk_get_next_type(chunk_get_head(), CT_SPAREN_OPEN, -1);
        sp_open != nullptr;
        sp_open = chunk_get_next_type(sp_open, CT_SPAREN_OPEN, -1))
   {
      chunk_t *sp_close = chunk_get_next_type(sp_open, CT_SPAREN_CLOSE, static_cast<int>(sp_open->level));

      if (sp_close == nullptr)
      {
         continue;
      }
      chunk_t    *first     = chunk_get_next_nnl(sp_open);
      chunk_t    *last      = chunk_get_prev_nnl(sp_close);
      const bool multi_line = (  first != last
                              && !are_chunks_in_same_line(first, last));

      log_rule_B("nl_multi_line_sparen_open");

      if (multi_line)
      {
         newline_iarf(sp_open, options::nl_multi_line_sparen_open());
      }
      log_rule_B("nl_multi_line_sparen_close");

      if (  multi_line
         && options::nl_multi_line_sparen_close() != IARF_IGNORE)
      {
         newline_iarf(last, options::nl_multi_line_sparen_close());
      }
      else
      {
         chunk_t *keyword = chunk_get_prev_ncnnl(sp_open);

         if (  chunk_is_token(keyword, CT_IF)
            || chunk_is_token(keyword, CT_ELSEIF))
         {
            log_rule_B("nl_before_if_closing_paren");
            newline_iarf_pair(last, sp_close, options::nl_before_if_closing_paren());
         }
      }
   }
}


/**
 * A keyword with a parenthesised head and a body: the line break between
 * the closing parenthesis and the body, and the breaks inside the braces.
 */
static bool newlines_if_for_while_switch(chunk_t *start, iarf_e nl_opt)
{
   LOG_FUNC_ENTRY();

   if (  nl_opt == IARF_IGNORE
      || in_untouched_directive(start))
   {
      return(false);
   }
   chunk_t *sp_open = chunk_get_next_ncnnl(start);

   if (!chunk_is_token(sp_open, CT_SPAREN_OPEN))
   {
      return(false);
   }
   chunk_t *sp_close   = chunk_get_next_type(sp_open, CT_SPAREN_CLOSE, static_cast<int>(sp_open->level));
   chunk_t *brace_open = chunk_get_next_ncnnl(sp_close);

   if (  (  !chunk_is_token(brace_open, CT_BRACE_OPEN)
         && !chunk_is_token(brace_open, CT_VBRACE_OPEN))
      || !one_liner_nl_ok(brace_open))
   {
      return(false);
   }
   log_rule_B("nl_multi_line_cond");

   if (options::nl_multi_line_cond())
   {
      // a condition that spans lines always gets its brace on a new line
      for (chunk_t *pc = sp_open; pc != nullptr && pc != sp_close; pc = chunk_get_next(pc))
      {
         if (chunk_is_newline(pc))
         {
            nl_opt = IARF_ADD;
            break;
         }
      }
   }

   if (chunk_is_token(brace_open, CT_VBRACE_OPEN))
   {
      // only an add moves an unbraced body to the next line
      if (nl_opt & IARF_ADD)
      {
         newline_iarf_pair(sp_close, chunk_get_next_ncnnl(brace_open), nl_opt);
         return(newline_after_vbrace_close_of(brace_open));
      }
      return(false);
   }
   newline_iarf_pair(sp_close, brace_open, nl_opt);
   chunk_t *next = chunk_get_next_ncnnl(brace_open);

   if (  next != nullptr
      && next->type != brace_open->type)
   {
      newline_add_between(brace_open, next);
   }
   // nothing is cuddled after the closing brace
   chunk_t *br_close = chunk_get_next_type(brace_open, CT_BRACE_CLOSE, static_cast<int>(brace_open->level));

   newline_add_between(br_close, chunk_get_next_nblank(br_close));
   return(true);
}


//! A keyword directly followed by its body (do, else, try, ...; also a class head).
static void newlines_do_else(chunk_t *start, iarf_e nl_opt)
{
   LOG_FUNC_ENTRY();

   if (  start == nullptr
      || nl_opt == IARF_IGNORE
      || in_untouched_directive(start))
   {
      return;
   }
   chunk_t *next = chunk_get_next_ncnnl(start);

   if (  !chunk_is_token(next, CT_BRACE_OPEN)
      && !chunk_is_token(next, CT_VBRACE_OPEN))
   {
      return;
   }

   if (!one_liner_nl_ok(next))
   {
      LOG_FMT(LNL1LINE, "%s(%d): a new line may NOT be added\n", __func__, __LINE__);
      return;
   }
   LOG_FMT(LNL1LINE, "%s(%d): a new line may be added\n", __func__, __LINE__);

   if (chunk_is_token(next, CT_VBRACE_OPEN))
   {
      if (nl_opt & IARF_ADD)
      {
         newline_iarf_pair(start, chunk_get_next_ncnnl(next), nl_opt);
         newline_after_vbrace_close_of(next);
      }
      return;
   }
   newline_iarf_pair(start, next, nl_opt);
   newline_add_between(next, chunk_get_next_ncnnl(next));
}


//! A keyword that may be cuddled with the closing brace before it (else, catch, finally, while of do).
static void newlines_cuddle_uncuddle(chunk_t *start, iarf_e nl_opt)
{
   LOG_FUNC_ENTRY();

   if (in_untouched_directive(start))
   {
      return;
   }
   chunk_t *br_close = chunk_get_prev_ncnnlni(start);

   if (chunk_is_token(br_close, CT_BRACE_CLOSE))
   {
      newline_iarf_pair(br_close, start, nl_opt);
   }
}


// ------------------------------------------------------------------------
// Declarations: struct, union, enum and namespace heads and enum bodies

/**
 * The opening brace of the declaration that the keyword start begins: the
 * first code chunk at the keyword's level that is a brace, a semicolon or
 * '='. Answers the brace (null for a declaration without body) and, in
 * last_head, the last head chunk passed before it.
 */
static chunk_t *declaration_brace(chunk_t *start, chunk_t *&last_head)
{
   last_head = start;

   for (chunk_t *pc = chunk_get_next_ncnnl(start);
        pc != nullptr && pc->level >= start->level;
        pc = chunk_get_next_ncnnl(pc))
   {
      if (pc->level == start->level)
      {
         if (chunk_is_token(pc, CT_BRACE_OPEN))
         {
            return(pc);
         }

         if (  chunk_is_semicolon(pc)
            || chunk_is_token(pc, CT_ASSIGN))
         {
            return(nullptr);
         }
      }
      last_head = pc;
   }
   return(nullptr);
}


//! Whether code follows the brace on its line (C comments passed over).
static bool code_follows_brace(chunk_t *brace)
{
   chunk_t *next = chunk_get_next(brace);

   while (chunk_is_token(next, CT_COMMENT))
   {
      next = chunk_get_next(next);
   }
   return(  next != nullptr
         && !chunk_is_comment(next)
         && !chunk_is_newline(next));
}


//! The line break between a struct or union head and its brace.
static void newlines_struct_union(chunk_t *start, iarf_e nl_opt, bool leave_trailing)
{
   LOG_FUNC_ENTRY();

   if (  nl_opt == IARF_IGNORE
      || in_untouched_directive(start))
   {
      return;
   }
   chunk_t *last_head = nullptr;
   chunk_t *brace     = declaration_brace(start, last_head);

   if (brace == nullptr)
   {
      return;
   }

   // a body written on the brace's line is left alone
   if (  leave_trailing
      && code_follows_brace(brace))
   {
      nl_opt = IARF_IGNORE;
   }
   newline_iarf_pair(last_head, brace, nl_opt);
}


//! The head of an enumeration (scoped enum names and underlying types) and the break before its brace.
static void newlines_enum(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   if (in_untouched_directive(start))
   {
      return;
   }
   chunk_t *pcClass = chunk_get_next_ncnnl(start);

   if (chunk_is_token(pcClass, CT_ENUM_CLASS))
   {
      log_rule_B("nl_enum_class");
      newline_iarf_pair(start, pcClass, options::nl_enum_class());
      chunk_t *pcType = chunk_get_next_ncnnl(pcClass);

      if (chunk_is_token(pcType, CT_TYPE))
      {
         log_rule_B("nl_enum_class_identifier");
         newline_iarf_pair(pcClass, pcType, options::nl_enum_class_identifier());
         chunk_t *pcColon = chunk_get_next_ncnnl(pcType);

         if (chunk_is_token(pcColon, CT_BIT_COLON))
         {
            log_rule_B("nl_enum_identifier_colon");
            newline_iarf_pair(pcType, pcColon, options::nl_enum_identifier_colon());
            chunk_t *pcType1 = chunk_get_next_ncnnl(pcColon);

            if (chunk_is_token(pcType1, CT_TYPE))
            {
               log_rule_B("nl_enum_colon_type");
               newline_iarf_pair(pcColon, pcType1, options::nl_enum_colon_type());
               chunk_t *pcType2 = chunk_get_next_ncnnl(pcType1);

               if (chunk_is_token(pcType2, CT_TYPE))
               {
                  newline_iarf_pair(pcType1, pcType2, options::nl_enum_colon_type());
               }
            }
         }
      }
   }
   chunk_t *last_head = nullptr;
   chunk_t *brace     = declaration_brace(start, last_head);

   if (brace == nullptr)
   {
      return;
   }
   // an enumeration written on the brace's line is left alone
   log_rule_B("nl_enum_brace");
   const iarf_e nl_opt = code_follows_brace(brace) ? IARF_IGNORE : options::nl_enum_brace();

   newline_iarf_pair(last_head, brace, nl_opt);
}


//! The line break before the brace of a namespace.
static void newlines_namespace(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   log_rule_B("nl_namespace_brace");
   const iarf_e nl_opt = options::nl_namespace_brace();

   if (  nl_opt == IARF_IGNORE
      || in_untouched_directive(start))
   {
      return;
   }
   chunk_t *braceOpen = chunk_get_next_type(start, CT_BRACE_OPEN, static_cast<int>(start->level));

   if (braceOpen == nullptr)
   {
      return;
   }
   LOG_FMT(LNEWLINE, "%s(%d): braceOpen->orig_line is %u, orig_col is %u, text() is '%s'\n",
           __func__, __LINE__, braceOpen->orig_line, braceOpen->orig_col, braceOpen->text());

   if (braceOpen->flags.test(PCF_ONE_LINER))
   {
      LOG_FMT(LNEWLINE, "%s(%d): is one_liner\n", __func__, __LINE__);
      return;
   }
   newline_iarf_pair(chunk_get_prev(braceOpen), braceOpen, nl_opt);
}


//! One enumerator a line: the break after each separating comma and after the brace.
static void newlines_enum_entries(chunk_t *open_brace, iarf_e av)
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_next_nc(open_brace);
        pc != nullptr && pc->level > open_brace->level;
        pc = chunk_get_next_nc(pc))
   {
      if (  pc->level != open_brace->level + 1
         || !chunk_is_token(pc, CT_COMMA))
      {
         continue;
      }
      // a comment after the comma belongs to its entry and keeps its place
      chunk_t *next = pc->next;

      if (  !chunk_is_token(next, CT_COMMENT_CPP)
         && !chunk_is_token(next, CT_COMMENT))
      {
         newline_iarf(pc, av);
      }
   }
   newline_iarf(open_brace, av);
}


// ------------------------------------------------------------------------
// Function definitions, declarations and calls, templates, messages

static const char *iarf_name(iarf_e av)
{
   return(  (av == IARF_IGNORE) ? "IGNORE"
         : (av == IARF_ADD) ? "ADD"
         : (av == IARF_REMOVE) ? "REMOVE" : "FORCE");
}


//! Applies av after pc unless av is IGNORE.
static void newline_iarf_set(chunk_t *pc, iarf_e av)
{
   if (av != IARF_IGNORE)
   {
      newline_iarf(pc, av);
   }
}


/**
 * The line breaks of a function definition, declaration or call at its
 * opening parenthesis: around the name, after the return type, in the
 * parameter list and at its ends.
 */
static void newline_func_def_or_call(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   const c_token_t parent  = get_chunk_parent_type(start);
   const bool      is_def  = (  parent == CT_FUNC_DEF
                             || parent == CT_FUNC_CLASS_DEF);
   const bool      is_call = (  parent == CT_FUNC_CALL
                             || parent == CT_FUNC_CALL_USER);

   LOG_FMT(LNFD, "%s(%d): is_def is %s, is_call is %s\n",
           __func__, __LINE__, is_def ? "TRUE" : "FALSE", is_call ? "TRUE" : "FALSE");

   chunk_t *name = chunk_get_prev_ncnnlni(start);

   if (is_call)
   {
      log_rule_B("nl_func_call_paren");
      newline_iarf_set(name, options::nl_func_call_paren());

      if (chunk_is_str(chunk_get_next_ncnnl(start), ")", 1))
      {
         log_rule_B("nl_func_call_paren_empty");
         newline_iarf_set(name, options::nl_func_call_paren_empty());
         log_rule_B("nl_func_call_empty");
         newline_iarf_set(start, options::nl_func_call_empty());
         return;
      }
   }
   else
   {
      log_rule_B(is_def ? "nl_func_def_paren" : "nl_func_paren");
      const iarf_e atmp = is_def ? options::nl_func_def_paren() : options::nl_func_paren();

      LOG_FMT(LNFD, "%s(%d): atmp is %s\n", __func__, __LINE__, iarf_name(atmp));
      newline_iarf_set(name, atmp);

      // the chunk in front of the name (before a template argument list
      // after it); none for a function pointer written (*name)(...)
      chunk_t *prev = skip_template_prev(name);

      prev = chunk_is_paren_close(prev) ? nullptr : chunk_get_prev_ncnnlni(prev);
      log_rule_B("nl_func_class_scope");

      if (  chunk_is_token(prev, CT_DC_MEMBER)
         && options::nl_func_class_scope() != IARF_IGNORE)
      {
         newline_iarf(chunk_get_prev_ncnnlni(prev), options::nl_func_class_scope());
      }

      if (  prev != nullptr
         && !chunk_is_token(prev, CT_ACCESS_COLON))
      {
         chunk_t *tmp1 = start;

         if (chunk_is_token(prev, CT_OPERATOR))
         {
            tmp1 = prev;
            prev = chunk_get_prev_ncnnlni(prev);
         }
         log_rule_B("nl_func_scope_name");

         if (  chunk_is_token(prev, CT_DC_MEMBER)
            && options::nl_func_scope_name() != IARF_IGNORE)
         {
            newline_iarf(prev, options::nl_func_scope_name());
         }
         chunk_t *prev_next = chunk_get_next_ncnnl(prev);

         // a constructor or destructor has no return type
         if (!chunk_is_token(prev_next, CT_FUNC_CLASS_DEF))
         {
            chunk_t *after = chunk_get_next_ncnnl(chunk_skip_to_match(tmp1));
            iarf_e  a;

            if (  get_chunk_parent_type(tmp1) == CT_FUNC_PROTO
               || get_chunk_parent_type(tmp1) == CT_FUNC_CLASS_PROTO)
            {
               log_rule_B("nl_func_proto_type_name");
               a = options::nl_func_proto_type_name();
            }
            else if (  options::nl_func_leave_one_liners()
                    && after != nullptr
                    && after->flags.test(PCF_ONE_LINER))
            {
               log_rule_B("nl_func_leave_one_liners");
               a = IARF_IGNORE;
            }
            else
            {
               log_rule_B("nl_func_type_name");
               a = options::nl_func_type_name();
            }
            log_rule_B("nl_func_type_name_class");

            if (  tmp1->flags.test(PCF_IN_CLASS)
               && options::nl_func_type_name_class() != IARF_IGNORE)
            {
               a = options::nl_func_type_name_class();
            }

            if (  a != IARF_IGNORE
               && prev != nullptr)
            {
               LOG_FMT(LNFD, "%s(%d): prev->text() '%s', orig_line is %u, orig_col is %u\n",
                       __func__, __LINE__, prev->text(), prev->orig_line, prev->orig_col);
               const bool before_operator = chunk_is_token(prev_next, CT_OPERATOR);

               if (chunk_is_token(prev, CT_DESTRUCTOR))
               {
                  prev = chunk_get_prev_ncnnlni(prev);
               }

               // back over the qualifier: the break goes before 'A' of A::B::f
               while (chunk_is_token(prev, CT_DC_MEMBER))
               {
                  prev = chunk_get_prev_ncnnlni(prev);
                  prev = skip_template_prev(prev);
                  prev = chunk_get_prev_ncnnlni(prev);
               }

               // not after the end of the previous statement; a conversion
               // operator has no return type
               if (  prev != nullptr
                  && !chunk_is_token(prev, CT_BRACE_CLOSE)
                  && !chunk_is_token(prev, CT_VBRACE_CLOSE)
                  && !chunk_is_token(prev, CT_BRACE_OPEN)
                  && !chunk_is_token(prev, CT_SEMICOLON)
                  && !chunk_is_token(prev, CT_ACCESS_COLON)
                  && (  !before_operator
                     || chunk_is_type(prev)))
               {
                  newline_iarf(prev, a);
               }
            }
         }
      }

      if (chunk_is_str(chunk_get_next_ncnnl(start), ")", 1))
      {
         log_rule_B(is_def ? "nl_func_def_empty" : "nl_func_decl_empty");
         newline_iarf_set(start, is_def ? options::nl_func_def_empty() : options::nl_func_decl_empty());
         log_rule_B(is_def ? "nl_func_def_paren_empty" : "nl_func_paren_empty");
         newline_iarf_set(name, is_def ? options::nl_func_def_paren_empty() : options::nl_func_paren_empty());
         return;
      }
   }
   // a line break after each comma of the list (or after the comment that follows it)
   log_rule_B(is_def ? "nl_func_def_args" : is_call ? "nl_func_call_args" : "nl_func_decl_args");
   const iarf_e args = is_def ? options::nl_func_def_args()
                       : is_call ? options::nl_func_call_args() : options::nl_func_decl_args();
   std::size_t comma_count = 0;
   chunk_t     *pc         = chunk_get_next_ncnnl(start);

   for ( ; pc != nullptr && pc->level > start->level; pc = chunk_get_next_ncnnl(pc))
   {
      if (  chunk_is_token(pc, CT_COMMA)
         && pc->level == start->level + 1)
      {
         comma_count++;
         chunk_t *tmp = chunk_get_next(pc);

         if (chunk_is_comment(tmp))
         {
            pc = tmp;
         }
         newline_iarf(pc, args);
      }
   }
   log_rule_B(is_def ? "nl_func_def_start" : "nl_func_decl_start");
   log_rule_B(is_def ? "nl_func_def_end" : "nl_func_decl_end");
   iarf_e as = is_def ? options::nl_func_def_start() : options::nl_func_decl_start();
   iarf_e ae = is_def ? options::nl_func_def_end() : options::nl_func_decl_end();

   if (comma_count == 0)
   {
      log_rule_B(is_def ? "nl_func_def_start_single" : "nl_func_decl_start_single");
      log_rule_B(is_def ? "nl_func_def_end_single" : "nl_func_decl_end_single");
      const iarf_e as_single = is_def ? options::nl_func_def_start_single() : options::nl_func_decl_start_single();
      const iarf_e ae_single = is_def ? options::nl_func_def_end_single() : options::nl_func_decl_end_single();

      if (as_single != IARF_IGNORE)
      {
         as = as_single;
      }

      if (ae_single != IARF_IGNORE)
      {
         ae = ae_single;
      }
   }

   if (!is_call)
   {
      newline_iarf(start, as);
   }

   if (  chunk_is_token(pc, CT_FPAREN_CLOSE)
      && !is_call)
   {
      chunk_t *prev = chunk_get_prev_nnl(pc);

      if (prev != start)
      {
         newline_iarf(prev, ae);
      }
   }
   newline_func_multi_line(start);
}


//! A closure: an Objective-C block, a lambda or a brace.
static bool is_closure(chunk_t *pc)
{
   return(  pc != nullptr
         && (  get_chunk_parent_type(pc) == CT_OC_BLOCK_EXPR
            || get_chunk_parent_type(pc) == CT_CPP_LAMBDA
            || chunk_is_token(pc, CT_BRACE_OPEN)));
}


//! Once a parameter list spans lines: each parameter, and the parentheses, on a line of their own.
static void newline_func_multi_line(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   const c_token_t parent = get_chunk_parent_type(start);
   bool            add_start;
   bool            add_args;
   bool            add_end;

   if (  parent == CT_FUNC_DEF
      || parent == CT_FUNC_CLASS_DEF)
   {
      log_rule_B("nl_func_def_start_multi_line");
      add_start = options::nl_func_def_start_multi_line();
      log_rule_B("nl_func_def_args_multi_line");
      add_args = options::nl_func_def_args_multi_line();
      log_rule_B("nl_func_def_end_multi_line");
      add_end = options::nl_func_def_end_multi_line();
   }
   else if (  parent == CT_FUNC_CALL
           || parent == CT_FUNC_CALL_USER)
   {
      log_rule_B("nl_func_call_start_multi_line");
      add_start = options::nl_func_call_start_multi_line();
      log_rule_B("nl_func_call_args_multi_line");
      add_args = options::nl_func_call_args_multi_line();
      log_rule_B("nl_func_call_end_multi_line");
      add_end = options::nl_func_call_end_multi_line();
   }
   else
   {
      log_rule_B("nl_func_decl_start_multi_line");
      add_start = options::nl_func_decl_start_multi_line();
      log_rule_B("nl_func_decl_args_multi_line");
      add_args = options::nl_func_decl_args_multi_line();
      log_rule_B("nl_func_decl_end_multi_line");
      add_end = options::nl_func_decl_end_multi_line();
   }

   if (  !add_start
      && !add_args
      && !add_end)
   {
      return;
   }
   chunk_t *close = chunk_get_next_ncnnl(start);

   while (  close != nullptr
         && close->level > start->level)
   {
      close = chunk_get_next_ncnnl(close);
   }

   if (  !chunk_is_token(close, CT_FPAREN_CLOSE)
      || !chunk_is_newline_between(start, close))
   {
      return;
   }
   log_rule_B("nl_func_call_args_multi_line_ignore_closures");
   const bool ignore_closures = options::nl_func_call_args_multi_line_ignore_closures();
   const bool closures        = (  is_closure(chunk_get_next_ncnnl(start))
                                || is_closure(chunk_get_prev_ncnnl(close)));

   if (  add_start
      && !chunk_is_newline(chunk_get_next(start))
      && !(  ignore_closures
          && closures))
   {
      newline_iarf(start, IARF_ADD);
   }

   if (  add_end
      && !chunk_is_newline(chunk_get_prev(close))
      && !(  ignore_closures
          && closures))
   {
      newline_iarf(chunk_get_prev(close), IARF_ADD);
   }

   if (!add_args)
   {
      return;
   }

   for (chunk_t *pc = chunk_get_next_ncnnl(start);
        pc != nullptr && pc->level > start->level;
        pc = chunk_get_next_ncnnl(pc))
   {
      if (  !chunk_is_token(pc, CT_COMMA)
         || pc->level != start->level + 1)
      {
         continue;
      }
      chunk_t *tmp = chunk_get_next(pc);

      if (chunk_is_comment(tmp))
      {
         pc = tmp;
      }

      if (chunk_is_newline(chunk_get_next(pc)))
      {
         continue;
      }

      if (  !ignore_closures
         || (  !is_closure(chunk_get_prev_ncnnl(pc))
            && !is_closure(chunk_get_next_ncnnl(pc))))
      {
         newline_iarf(pc, IARF_ADD);
      }
   }
}


//! The line breaks of one template parameter list opened by start.
static void newline_template(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   log_rule_B("nl_template_start");
   const bool add_start = options::nl_template_start();

   log_rule_B("nl_template_args");
   const bool add_args = options::nl_template_args();

   log_rule_B("nl_template_end");
   const bool add_end = options::nl_template_end();

   if (  !add_start
      && !add_args
      && !add_end)
   {
      return;
   }
   chunk_t *close = chunk_get_next_ncnnl(start);

   while (  close != nullptr
         && close->level > start->level)
   {
      close = chunk_get_next_ncnnl(close);
   }

   if (!chunk_is_token(close, CT_ANGLE_CLOSE))
   {
      return;
   }

   if (add_start)
   {
      newline_iarf(start, IARF_ADD);
   }

   if (add_end)
   {
      newline_iarf(chunk_get_prev(close), IARF_ADD);
   }

   if (!add_args)
   {
      return;
   }

   for (chunk_t *pc = chunk_get_next_ncnnl(start);
        pc != nullptr && pc->level > start->level;
        pc = chunk_get_next_ncnnl(pc))
   {
      if (  !chunk_is_token(pc, CT_COMMA)
         || pc->level != start->level + 1)
      {
         continue;
      }
      chunk_t *tmp = chunk_get_next(pc);

      if (chunk_is_comment(tmp))
      {
         pc = tmp;
      }

      if (!chunk_is_newline(chunk_get_next(pc)))
      {
         newline_iarf(pc, IARF_ADD);
      }
   }
}


void newlines_cleanup_angles()
{
   LOG_FUNC_ENTRY();

   // nothing to do unless a template option asks for line breaks
   if (  !options::nl_template_start()
      && !options::nl_template_args()
      && !options::nl_template_end())
   {
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      char copy[1000];
      LOG_FMT(LBLANK, "%s(%d): orig_line is %u, orig_col is %u, text() is '%s'\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->elided_text(copy));

      if (chunk_is_token(pc, CT_ANGLE_OPEN))
      {
         newline_template(pc);
      }
   }
}


//! Each selector part of an Objective-C message starts a line.
static void newline_oc_msg(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *sq_c = chunk_skip_to_match(start);

   if (  sq_c == nullptr
      || sq_c == start)
   {
      return;
   }
   log_rule_B("nl_oc_msg_leave_one_liner");

   if (options::nl_oc_msg_leave_one_liner())
   {
      return;
   }

   for (chunk_t *pc = chunk_get_next_ncnnl(start);
        pc != nullptr && pc->level > start->level;
        pc = chunk_get_next_ncnnl(pc))
   {
      if (chunk_is_token(pc, CT_OC_MSG_NAME))
      {
         newline_add_before(pc);
      }
   }
}


// ------------------------------------------------------------------------
// Case labels and returns

//! A blank line before a case that follows the end of the previous case's code.
static void newline_case(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *prev = start;

   do
   {
      prev = chunk_get_prev_nc(prev);

      if (  chunk_is_newline(prev)
         && prev->nl_count > 1)
      {
         // a blank line is there already
         return;
      }
   } while (  prev != nullptr
           && !chunk_is_token(prev, CT_BRACE_OPEN)
           && !chunk_is_token(prev, CT_BRACE_CLOSE)
           && !chunk_is_token(prev, CT_SEMICOLON)
           && !chunk_is_token(prev, CT_CASE_COLON));

   if (prev == nullptr)
   {
      return;
   }
   chunk_t *nl = newline_add_between(prev, start);

   if (nl == nullptr)
   {
      return;
   }

   // after an opening brace or another case's colon no blank line is added
   if (  (  chunk_is_token(prev, CT_SEMICOLON)
         || chunk_is_token(prev, CT_BRACE_CLOSE))
      && chunk_is_newline(nl)
      && nl->nl_count < 2)
   {
      double_newline(nl);
   }
}


//! The code after a case colon starts the next line; a comment after the colon stays.
static void newline_case_colon(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *pc = chunk_get_next(start);

   while (chunk_is_comment(pc))
   {
      pc = chunk_get_next(pc);
   }

   if (  pc != nullptr
      && !chunk_is_newline(pc))
   {
      newline_add_before(pc);
   }
}


//! A blank line before a return statement, above the comment lines that introduce it.
static void newline_before_return(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *nl = chunk_get_prev(start);
   chunk_t *pc;

   if (chunk_is_newline(nl))
   {
      if (nl->nl_count > 1)
      {
         return;
      }
      pc = chunk_get_prev(nl);
   }
   else
   {
      pc = nl;
   }

   // step back over the whole-line comments above the return
   while (  chunk_is_comment(pc)
         && get_chunk_parent_type(pc) != CT_COMMENT_END)
   {
      pc = chunk_get_prev(pc);

      if (!chunk_is_newline(pc))
      {
         // the comment trails code on its line
         return;
      }
      nl = pc;
      pc = chunk_get_prev(pc);
   }
   pc = chunk_get_prev(nl);

   if (  chunk_is_comment(pc)
      && get_chunk_parent_type(pc) == CT_COMMENT_END)
   {
      pc = chunk_get_prev(pc);
   }

   if (  pc == nullptr
      || chunk_is_token(pc, CT_BRACE_OPEN)
      || chunk_is_token(pc, CT_VBRACE_OPEN)
      || chunk_is_token(pc, CT_CASE_COLON))
   {
      return;
   }

   if (  chunk_is_newline(nl)
      && nl->nl_count < 2)
   {
      nl->nl_count++;
      MARK_CHANGE();
   }
}


//! A blank line after a return statement unless the block or an else follows.
static void newline_after_return(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *semi  = chunk_get_next_type(start, CT_SEMICOLON, static_cast<int>(start->level));
   chunk_t *after = chunk_get_next_nblank(semi);

   if (  after == nullptr
      || chunk_is_token(after, CT_BRACE_CLOSE)
      || chunk_is_token(after, CT_VBRACE_CLOSE)
      || chunk_is_token(after, CT_ELSE))
   {
      return;
   }

   for (chunk_t *pc = chunk_get_next(semi); pc != nullptr && pc != after; pc = chunk_get_next(pc))
   {
      if (chunk_is_token(pc, CT_NEWLINE))
      {
         if (pc->nl_count < 2)
         {
            double_newline(pc);
         }
         return;
      }
   }
}


void newlines_double_space_struct_enum_union(chunk_t *open_brace)
{
   LOG_FUNC_ENTRY();

   if (open_brace == nullptr)
   {
      return;
   }

   // a member comment on its own line gets a blank line before it, except
   // right after the opening brace or after another comment line
   for (chunk_t *pc = chunk_get_next_nc(open_brace);
        pc != nullptr && pc->level > open_brace->level;
        pc = chunk_get_next_nc(pc))
   {
      if (  pc->level != open_brace->level + 1
         || !chunk_is_token(pc, CT_NEWLINE))
      {
         continue;
      }
      chunk_t *prev = chunk_get_prev(pc);

      if (  !chunk_is_comment(prev)
         && !chunk_is_token(prev, CT_BRACE_OPEN)
         && chunk_is_comment(chunk_get_next(pc))
         && pc->nl_count < 2)
      {
         double_newline(pc);
      }
   }
}


// ------------------------------------------------------------------------
// Newline rules at braces

//! The opening-brace branch of the per-token rules.
static void newlines_brace_open(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   const c_token_t parent       = get_chunk_parent_type(pc);
   const bool      level_is_top = (pc->level == pc->brace_level);

   switch (parent)
   {
   case CT_DOUBLE_BRACE:
   {
      log_rule_B("nl_paren_dbrace_open");

      if (options::nl_paren_dbrace_open() != IARF_IGNORE)
      {
         chunk_t *prev = chunk_get_prev_ncnnlni(pc, scope_e::PREPROC);

         if (chunk_is_paren_close(prev))
         {
            newline_iarf_pair(prev, pc, options::nl_paren_dbrace_open());
         }
      }
      break;
   }

   case CT_ENUM:
      log_rule_B("nl_enum_own_lines");

      if (options::nl_enum_own_lines() != IARF_IGNORE)
      {
         newlines_enum_entries(pc, options::nl_enum_own_lines());
      }
      log_rule_B("nl_ds_struct_enum_cmt");

      if (options::nl_ds_struct_enum_cmt())
      {
         newlines_double_space_struct_enum_union(pc);
      }
      break;

   case CT_STRUCT:
   case CT_UNION:
      log_rule_B("nl_ds_struct_enum_cmt");

      if (options::nl_ds_struct_enum_cmt())
      {
         newlines_double_space_struct_enum_union(pc);
      }
      break;

   case CT_CLASS:
      if (level_is_top)
      {
         log_rule_B("nl_class_brace");
         newlines_do_else(chunk_get_prev_nnl(pc), options::nl_class_brace());
      }
      break;

   case CT_OC_CLASS:
      if (level_is_top)
      {
         chunk_t *tmp = chunk_get_prev(pc);

         while (  tmp != nullptr
               && !chunk_is_token(tmp, CT_OC_INTF)
               && !chunk_is_token(tmp, CT_OC_IMPL))
         {
            tmp = chunk_get_prev(tmp);
         }

         if (tmp != nullptr)
         {
            LOG_FMT(LNEWLINE, "%s(%d): orig_line is %u, orig_col is %u, may be remove/force newline before {\n",
                    __func__, __LINE__, tmp->orig_line, tmp->orig_col);

            if (chunk_is_token(tmp, CT_OC_INTF))
            {
               log_rule_B("nl_oc_interface_brace");
               newlines_do_else(chunk_get_prev_nnl(pc), options::nl_oc_interface_brace());
            }
            else
            {
               log_rule_B("nl_oc_implementation_brace");
               newlines_do_else(chunk_get_prev_nnl(pc), options::nl_oc_implementation_brace());
            }
         }
      }
      break;

   case CT_BRACED_INIT_LIST:
   {
      log_rule_B("nl_create_list_one_liner");

      if (options::nl_create_list_one_liner())
      {
         nl_create_list_liner(pc);
      }
      else
      {
         chunk_t *prev = chunk_get_prev_nnl(pc);

         if (  chunk_is_token(prev, CT_TYPE)
            || chunk_is_token(prev, CT_WORD)
            || get_chunk_parent_type(prev) == CT_TEMPLATE
            || get_chunk_parent_type(prev) == CT_DECLTYPE)
         {
            log_rule_B("nl_type_brace_init_lst");
            newline_iarf_pair(prev, pc, options::nl_type_brace_init_lst(), true);
         }
      }
      break;
   }

   case CT_OC_BLOCK_EXPR:
      log_rule_B("nl_oc_block_brace");
      newline_iarf_pair(chunk_get_prev(pc), pc, options::nl_oc_block_brace());
      break;

   case CT_FUNC_CLASS_DEF:
      if (!one_liner_nl_ok(pc))
      {
         LOG_FMT(LNEWLINE, "%s(%d): a new line may NOT be added\n", __func__, __LINE__);
      }
      else
      {
         log_rule_B("nl_before_opening_brace_func_class_def");

         if (options::nl_before_opening_brace_func_class_def() != IARF_IGNORE)
         {
            newline_iarf_pair(chunk_get_prev(pc), pc, options::nl_before_opening_brace_func_class_def());
         }
      }
      break;

   default:
      break;
   }
   log_rule_B("nl_brace_brace");

   if (options::nl_brace_brace() != IARF_IGNORE)
   {
      chunk_t *next = chunk_get_next_nc(pc, scope_e::PREPROC);

      if (chunk_is_token(next, CT_BRACE_OPEN))
      {
         newline_iarf_pair(pc, next, options::nl_brace_brace());
      }
   }
   chunk_t *next = chunk_get_next_nnl(pc);

   if (  next != nullptr
      && !chunk_is_token(next, CT_BRACE_CLOSE)
      && !chunk_is_token(next, CT_BRACE_OPEN))
   {
      if (parent == CT_BRACED_INIT_LIST)
      {
         log_rule_B("nl_type_brace_init_lst_open");
         newline_iarf_pair(pc, next, options::nl_type_brace_init_lst_open(), true);
      }
      else if (  parent == CT_CPP_LAMBDA
              || level_is_top)
      {
         log_rule_B("nl_after_brace_open");

         if (options::nl_after_brace_open())
         {
            if (!one_liner_nl_ok(pc))
            {
               LOG_FMT(LNEWLINE, "%s(%d): a new line may NOT be added\n", __func__, __LINE__);
            }
            else if (!pc->flags.test_any(pcf_flags_t(PCF_IN_ARRAY_ASSIGN) | PCF_IN_PREPROC))
            {
               // with nl_after_brace_open_cmt off, a comment on the brace's
               // line stays there and the line break comes after it
               chunk_t *code = chunk_get_next_ncnnl(pc);

               if (code != nullptr)
               {
                  chunk_t *stop = pc;

                  log_rule_B("nl_after_brace_open_cmt");

                  for (chunk_t *tmp = chunk_get_prev(code); tmp != nullptr && tmp != pc; tmp = chunk_get_prev(tmp))
                  {
                     if (  !options::nl_after_brace_open_cmt()
                        && chunk_is_comment(tmp)
                        && !chunk_is_token(tmp, CT_COMMENT_MULTI))
                     {
                        stop = tmp;
                        break;
                     }
                  }
                  newline_iarf(stop, IARF_ADD);
               }
            }
         }
      }
   }

   if (  parent == CT_BRACED_INIT_LIST
      && options::nl_type_brace_init_lst_open() == IARF_IGNORE
      && options::nl_type_brace_init_lst_close() == IARF_IGNORE)
   {
      return;
   }
   newlines_brace_pair(pc);
}


//! The closing-brace branch of the per-token rules.
static void newlines_brace_close(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   const c_token_t parent = get_chunk_parent_type(pc);
   chunk_t         *next  = chunk_get_next_nc(pc, scope_e::PREPROC);

   log_rule_B("nl_brace_brace");

   if (  options::nl_brace_brace() != IARF_IGNORE
      && chunk_is_token(next, CT_BRACE_CLOSE))
   {
      newline_iarf_pair(pc, next, options::nl_brace_brace());
   }
   log_rule_B("nl_brace_square");

   if (  options::nl_brace_square() != IARF_IGNORE
      && chunk_is_token(next, CT_SQUARE_CLOSE))
   {
      newline_iarf_pair(pc, next, options::nl_brace_square());
   }
   log_rule_B("nl_brace_fparen");

   if (options::nl_brace_fparen() != IARF_IGNORE)
   {
      chunk_t *n = chunk_get_next_nc(pc, scope_e::PREPROC);

      if (  chunk_is_token(n, CT_NEWLINE)
         && options::nl_brace_fparen() == IARF_REMOVE)
      {
         n = chunk_get_next_nc(n, scope_e::PREPROC);
      }

      if (chunk_is_token(n, CT_FPAREN_CLOSE))
      {
         newline_iarf_pair(pc, n, options::nl_brace_fparen());
      }
   }
   log_rule_B("nl_type_brace_init_lst_close");

   if (  parent == CT_BRACED_INIT_LIST
      && options::nl_type_brace_init_lst_close() != IARF_IGNORE)
   {
      newline_iarf_pair(chunk_get_prev_nnl(pc), pc, options::nl_type_brace_init_lst_close(), true);
   }
   // blank lines before the brace
   log_rule_B("eat_blanks_before_close_brace");
   chunk_t *prev = chunk_get_prev(pc);

   if (  options::eat_blanks_before_close_brace()
      && chunk_is_newline(prev))
   {
      log_rule_B("nl_inside_empty_func");
      log_rule_B("nl_inside_namespace");

      if (  options::nl_inside_empty_func() > 0
         && chunk_is_token(chunk_get_prev_nnl(pc), CT_BRACE_OPEN)
         && (  parent == CT_FUNC_CLASS_DEF
            || parent == CT_FUNC_DEF))
      {
         blank_line_set(prev, options::nl_inside_empty_func);
      }
      else if (  options::nl_inside_namespace() > 0
              && parent == CT_NAMESPACE)
      {
         blank_line_set(prev, options::nl_inside_namespace);
      }
      else if (prev->nl_count != 1)
      {
         prev->nl_count = 1;
         LOG_FMT(LBLANKD, "%s(%d): eat_blanks_before_close_brace %u\n", __func__, __LINE__, prev->orig_line);
         MARK_CHANGE();
      }
   }
   else
   {
      log_rule_B("nl_ds_struct_enum_close_brace");

      if (  options::nl_ds_struct_enum_close_brace()
         && (  parent == CT_ENUM
            || parent == CT_STRUCT
            || parent == CT_UNION)
         && !pc->flags.test(PCF_ONE_LINER))
      {
         chunk_t *nl = chunk_is_newline(prev) ? prev : newline_add_before(pc);

         if (  nl != nullptr
            && nl->nl_count < 2)
         {
            double_newline(nl);
         }
      }
   }
   // after the brace
   log_rule_B("nl_brace_struct_var");
   log_rule_B("nl_after_brace_close");

   if (  options::nl_brace_struct_var() != IARF_IGNORE
      && (  parent == CT_STRUCT
         || parent == CT_ENUM
         || parent == CT_UNION))
   {
      // a variable name follows the type's body
      chunk_t *var = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

      if (  var != nullptr
         && !chunk_is_token(var, CT_SEMICOLON)
         && !chunk_is_token(var, CT_COMMA))
      {
         newline_iarf(pc, options::nl_brace_struct_var());
      }
   }
   else if (  parent != CT_OC_AT
           && parent != CT_BRACED_INIT_LIST
           && (  options::nl_after_brace_close()
              || parent == CT_FUNC_CLASS_DEF
              || parent == CT_FUNC_DEF
              || parent == CT_OC_MSG_DECL))
   {
      chunk_t *n = chunk_get_next(pc);

      // a virtual semicolon (D and Pawn put one after some closing braces)
      // ends the statement like a real one: a newline before it would leave
      // it on a line of its own, one more blank line on every run
      if (  n != nullptr
         && !chunk_is_semicolon(n)
         && !chunk_is_token(n, CT_COMMA)
         && !chunk_is_token(n, CT_SPAREN_CLOSE)
         && !chunk_is_token(n, CT_SQUARE_CLOSE)
         && !chunk_is_token(n, CT_FPAREN_CLOSE)
         && !chunk_is_token(n, CT_PAREN_CLOSE)
         && !chunk_is_token(n, CT_WHILE_OF_DO)
         && !chunk_is_token(n, CT_VBRACE_CLOSE)
         && !(  chunk_is_token(n, CT_BRACE_CLOSE)
             && n->flags.test(PCF_ONE_LINER))
         && !pc->flags.test_any(pcf_flags_t(PCF_IN_ARRAY_ASSIGN) | PCF_IN_TYPEDEF)
         && !chunk_is_newline(n)
         && !chunk_is_comment(n))
      {
         newline_end_newline(pc);
      }
   }
   else if (parent == CT_NAMESPACE)
   {
      log_rule_B("nl_after_namespace");

      if (options::nl_after_namespace() > 0)
      {
         chunk_t *code = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

         if (code != nullptr)
         {
            newline_add_before(code);
         }
      }
   }
}


//! The parent types whose virtual braces the if/for/while one-liner options serve.
static bool vbrace_one_liner_option(c_token_t parent, Option<bool> &if_opt, Option<bool> &for_opt, Option<bool> &while_opt)
{
   if (  parent == CT_IF
      || parent == CT_ELSEIF
      || parent == CT_ELSE)
   {
      log_rule3(LCURRENT, __func__, __LINE__, if_opt.name());
      return(if_opt());
   }

   if (parent == CT_FOR)
   {
      log_rule3(LCURRENT, __func__, __LINE__, for_opt.name());
      return(for_opt());
   }

   if (parent == CT_WHILE)
   {
      log_rule3(LCURRENT, __func__, __LINE__, while_opt.name());
      return(while_opt());
   }
   return(false);
}


//! The virtual-opening-brace branch of the per-token rules: unbraced bodies and their one-liners.
static void newlines_vbrace_open(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   log_rule_B("nl_after_vbrace_open");
   log_rule_B("nl_after_vbrace_open_empty");

   if (  options::nl_after_vbrace_open()
      || options::nl_after_vbrace_open_empty())
   {
      chunk_t *next = chunk_get_next(pc, scope_e::PREPROC);
      bool    add;

      if (chunk_is_semicolon(next))
      {
         add = options::nl_after_vbrace_open_empty();
      }
      else
      {
         add = (  options::nl_after_vbrace_open()
               && !chunk_is_token(next, CT_VBRACE_CLOSE)
               && !chunk_is_comment(next)
               && !chunk_is_newline(next));
      }

      if (add)
      {
         newline_iarf(pc, IARF_ADD);
      }
   }
   const c_token_t parent = get_chunk_parent_type(pc);

   if (vbrace_one_liner_option(parent, options::nl_create_if_one_liner,
                               options::nl_create_for_one_liner, options::nl_create_while_one_liner))
   {
      nl_create_one_liner(pc);
   }

   if (  vbrace_one_liner_option(parent, options::nl_split_if_one_liner,
                                 options::nl_split_for_one_liner, options::nl_split_while_one_liner)
      && pc->flags.test(PCF_ONE_LINER))
   {
      // the body moves to the next line
      chunk_t *end = chunk_get_next(chunk_get_next_type(pc, CT_SEMICOLON, -1));

      for (chunk_t *tmp = pc; tmp != nullptr && tmp != end; tmp = chunk_get_next(tmp))
      {
         LOG_FMT(LNL1LINE, "%s(%d): clear for '%s', orig_line is %u\n", __func__, __LINE__, tmp->text(), tmp->orig_line);
         chunk_flags_clr(tmp, PCF_ONE_LINER);
      }
      newline_add_between(pc, chunk_get_next(pc));
   }
}


//! The virtual-closing-brace branch: the chunk after an unbraced body goes to the next line.
static void newlines_vbrace_close(chunk_t *pc)
{
   log_rule_B("nl_after_vbrace_close");

   if (!options::nl_after_vbrace_close())
   {
      return;
   }
   // The virtual braces of nested unbraced bodies close together: when only
   // they stand between pc and a line break, the line ends there already. A
   // newline between them would stand on a line of its own, one more blank
   // line on every run.
   chunk_t *next = chunk_get_next_nc(pc);

   while (chunk_is_token(next, CT_VBRACE_CLOSE))
   {
      next = chunk_get_next_nc(next);
   }

   if (  next != nullptr
      && !chunk_is_newline(next))
   {
      newline_iarf(pc, IARF_ADD);
   }
}


// ------------------------------------------------------------------------
// The per-token rules

/**
 * The option of a template head: the special one for an empty parameter
 * list when it is set, else the specific one when it is set, else the
 * general one.
 */
static iarf_e newline_template_option(chunk_t *pc, Option<iarf_e> &special, Option<iarf_e> &specific, Option<iarf_e> &general)
{
   chunk_t *prev = chunk_get_prev_ncnnl(pc);

   log_rule3(LCURRENT, __func__, __LINE__, special.name());

   if (  chunk_is_token(prev, CT_ANGLE_OPEN)
      && special() != IARF_IGNORE)
   {
      return(special());
   }
   log_rule3(LCURRENT, __func__, __LINE__, specific.name());

   if (specific() != IARF_IGNORE)
   {
      return(specific());
   }
   log_rule3(LCURRENT, __func__, __LINE__, general.name());
   return(general());
}


//! The '>' that closes a template parameter list: the line break after the head.
static void newlines_template_close(chunk_t *pc)
{
   chunk_t *next = chunk_get_next_ncnnl(pc);

   if (  next == nullptr
      || next->level != next->brace_level)
   {
      return;
   }
   chunk_t *angle_open = chunk_get_prev_type(pc, CT_ANGLE_OPEN, static_cast<int>(pc->level));

   if (!chunk_is_token(chunk_get_prev_ncnnlni(angle_open), CT_TEMPLATE))
   {
      return;
   }
   iarf_e val;

   if (chunk_is_token(next, CT_USING))
   {
      log_rule_B("nl_template_using");
      val = options::nl_template_using();
   }
   else if (get_chunk_parent_type(next) == CT_FUNC_DEF)
   {
      val = newline_template_option(pc, options::nl_template_func_def_special,
                                    options::nl_template_func_def, options::nl_template_func);
   }
   else if (get_chunk_parent_type(next) == CT_FUNC_PROTO)
   {
      val = newline_template_option(pc, options::nl_template_func_decl_special,
                                    options::nl_template_func_decl, options::nl_template_func);
   }
   else if (  chunk_is_token(next, CT_TYPE)
           || chunk_is_token(next, CT_QUALIFIER))
   {
      log_rule_B("nl_template_var");
      val = options::nl_template_var();
   }
   else if (next->flags.test(PCF_INCOMPLETE))
   {
      val = newline_template_option(pc, options::nl_template_class_decl_special,
                                    options::nl_template_class_decl, options::nl_template_class);
   }
   else
   {
      val = newline_template_option(pc, options::nl_template_class_def_special,
                                    options::nl_template_class_def, options::nl_template_class);
   }
   newline_iarf(pc, val);
}


void nl_handle_define(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   chunk_t *ref = nullptr;

   for (chunk_t *nl = chunk_get_next(pc); nl != nullptr; nl = chunk_get_next(nl))
   {
      if (chunk_is_token(nl, CT_NEWLINE))
      {
         // the definition ends on its first line
         return;
      }

      if (  chunk_is_token(nl, CT_MACRO)
         || (  chunk_is_token(nl, CT_FPAREN_CLOSE)
            && get_chunk_parent_type(nl) == CT_MACRO_FUNC))
      {
         ref = nl;
      }

      if (chunk_is_token(nl, CT_NL_CONT))
      {
         if (ref != nullptr)
         {
            newline_add_after(ref);
         }
         return;
      }
   }
}


//! The line break before a 'throw' (or Java 'throws') that directly follows a parenthesis.
static void newline_before_throw(chunk_t *pc)
{
   chunk_t *prev = chunk_get_prev(pc);

   if (  chunk_is_token(prev, CT_PAREN_CLOSE)
      || chunk_is_token(prev, CT_FPAREN_CLOSE))
   {
      log_rule_B("nl_before_throw");
      newline_iarf(chunk_get_prev_ncnnlni(pc), options::nl_before_throw());
   }
}


//! Whether any option of a function definition or declaration asks for line breaks.
static bool func_decl_or_def_options_set()
{
   return(  options::nl_func_decl_start() != IARF_IGNORE
         || options::nl_func_def_start() != IARF_IGNORE
         || options::nl_func_decl_start_single() != IARF_IGNORE
         || options::nl_func_def_start_single() != IARF_IGNORE
         || options::nl_func_decl_start_multi_line()
         || options::nl_func_def_start_multi_line()
         || options::nl_func_decl_args() != IARF_IGNORE
         || options::nl_func_def_args() != IARF_IGNORE
         || options::nl_func_decl_args_multi_line()
         || options::nl_func_def_args_multi_line()
         || options::nl_func_decl_end() != IARF_IGNORE
         || options::nl_func_def_end() != IARF_IGNORE
         || options::nl_func_decl_end_single() != IARF_IGNORE
         || options::nl_func_def_end_single() != IARF_IGNORE
         || options::nl_func_decl_end_multi_line()
         || options::nl_func_def_end_multi_line()
         || options::nl_func_decl_empty() != IARF_IGNORE
         || options::nl_func_def_empty() != IARF_IGNORE
         || options::nl_func_type_name() != IARF_IGNORE
         || options::nl_func_type_name_class() != IARF_IGNORE
         || options::nl_func_class_scope() != IARF_IGNORE
         || options::nl_func_scope_name() != IARF_IGNORE
         || options::nl_func_proto_type_name() != IARF_IGNORE
         || options::nl_func_paren() != IARF_IGNORE
         || options::nl_func_def_paren() != IARF_IGNORE
         || options::nl_func_def_paren_empty() != IARF_IGNORE
         || options::nl_func_paren_empty() != IARF_IGNORE);
}


//! The opening parenthesis of a function definition, declaration or call.
static void newlines_fparen_open(chunk_t *pc, bool first)
{
   const c_token_t parent  = get_chunk_parent_type(pc);
   const bool      is_call = (  parent == CT_FUNC_CALL
                             || parent == CT_FUNC_CALL_USER);

   if (  (  parent == CT_FUNC_DEF
         || parent == CT_FUNC_PROTO
         || parent == CT_FUNC_CLASS_DEF
         || parent == CT_FUNC_CLASS_PROTO
         || parent == CT_OPERATOR)
      && func_decl_or_def_options_set())
   {
      newline_func_def_or_call(pc);
      return;
   }
   log_rule_B("nl_func_call_args");

   if (  parent == CT_FUNC_CALL
      && options::nl_func_call_args() != IARF_IGNORE)
   {
      newline_func_def_or_call(pc);
      return;
   }
   log_rule_B("nl_func_call_start");

   if (  is_call
      && options::nl_func_call_start() != IARF_IGNORE)
   {
      newline_iarf(pc, options::nl_func_call_start());
      return;
   }

   if (  is_call
      && (  options::nl_func_call_start_multi_line()
         || options::nl_func_call_args_multi_line()
         || options::nl_func_call_end_multi_line()
         || options::nl_func_call_paren() != IARF_IGNORE
         || options::nl_func_call_paren_empty() != IARF_IGNORE
         || options::nl_func_call_empty() != IARF_IGNORE))
   {
      if (  options::nl_func_call_paren() != IARF_IGNORE
         || options::nl_func_call_paren_empty() != IARF_IGNORE
         || options::nl_func_call_empty() != IARF_IGNORE)
      {
         newline_func_def_or_call(pc);
      }
      newline_func_multi_line(pc);
      return;
   }
   log_rule_B("nl_remove_extra_newlines");

   if (  first
      && options::nl_remove_extra_newlines() == 1)
   {
      newline_iarf(pc, IARF_REMOVE);
   }
}


/**
 * A namespace keyword that is not an alias: the line break before its brace.
 * A C# file-scoped namespace ("namespace X;") has no brace: its semicolon
 * comes first, and the braces after it belong to others. Elsewhere a
 * namespace without a brace is fatal.
 */
static void newlines_namespace_keyword(chunk_t *pc)
{
   chunk_t *name = chunk_get_next_ncnnl(pc);

   if (  name == nullptr
      || chunk_is_token(chunk_get_next_ncnnl(name), CT_ASSIGN))
   {
      return;
   }
   chunk_t *braceOpen = nullptr;

   for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (tmp->level != pc->level)
      {
         continue;
      }

      if (  chunk_is_token(tmp, CT_SEMICOLON)
         && language_is_set(LANG_CS))
      {
         return;
      }

      if (chunk_is_token(tmp, CT_BRACE_OPEN))
      {
         braceOpen = tmp;
         break;
      }
   }

   if (braceOpen == nullptr)
   {
      LOG_FMT(LERR, "%s(%d): Missing BRACE_OPEN after namespace\n   orig_line is %u, orig_col is %u\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col);
      quorvel_fatal_exit(EXIT_FAILURE);
   }
   LOG_FMT(LNEWLINE, "%s(%d): braceOpen->orig_line is %u, orig_col is %u, text() is '%s'\n",
           __func__, __LINE__, braceOpen->orig_line, braceOpen->orig_col, braceOpen->text());
   newlines_namespace(pc);
}


//! '[' of an assigned array literal: line breaks after '=' and '[' and before ']'.
static void newlines_square_assign(chunk_t *pc)
{
   if (get_chunk_parent_type(pc) != CT_ASSIGN)
   {
      return;
   }

   if (pc->flags.test(PCF_ONE_LINER))
   {
      // The brackets were marked when the value stood on one line. Once a
      // line break went in (a comma position rule), the value spans lines as
      // it will in the next run, so it is handled as that run would.
      chunk_t *close = chunk_skip_to_match(pc);

      if (  close == nullptr
         || close == pc
         || are_chunks_in_same_line(pc, close))
      {
         return;
      }
      chunk_flags_clr(pc, PCF_ONE_LINER);
      chunk_flags_clr(close, PCF_ONE_LINER);
   }
   log_rule_B("nl_assign_square");
   newline_iarf(chunk_get_prev_ncnnlni(pc), options::nl_assign_square());

   log_rule_B("nl_after_square_assign");
   iarf_e av = options::nl_after_square_assign();

   if (options::nl_assign_square() & IARF_ADD)
   {
      av = IARF_ADD;
   }
   newline_iarf(pc, av);

   if (chunk_is_newline(chunk_get_next_nc(pc)))
   {
      chunk_t *tmp = chunk_get_next_type(pc, CT_SQUARE_CLOSE, static_cast<int>(pc->level));

      if (tmp != nullptr)
      {
         newline_add_before(tmp);
      }
   }
}


//! The line break after a statement's semicolon.
static void newlines_semicolon(chunk_t *pc)
{
   log_rule_B("nl_after_semicolon");

   if (  !pc->flags.test_any(pcf_flags_t(PCF_IN_SPAREN) | PCF_IN_PREPROC)
      && options::nl_after_semicolon())
   {
      chunk_t *next = chunk_get_next(pc);

      while (chunk_is_token(next, CT_VBRACE_CLOSE))
      {
         next = chunk_get_next(next);
      }

      if (  next != nullptr
         && !chunk_is_comment(next)
         && !chunk_is_newline(next))
      {
         if (one_liner_nl_ok(next))
         {
            LOG_FMT(LNEWLINE, "%s(%d): a new line may be added\n", __func__, __LINE__);
            newline_iarf(pc, IARF_ADD);
         }
         else
         {
            LOG_FMT(LNEWLINE, "%s(%d): a new line may NOT be added\n", __func__, __LINE__);
         }
      }
      return;
   }
   log_rule_B("nl_after_class");

   if (  options::nl_after_class() > 0
      && get_chunk_parent_type(pc) == CT_CLASS)
   {
      newline_iarf(pc, IARF_ADD);
   }
}


//! The catch keyword: its cuddling with the brace before it and the line break before its body.
static void newlines_catch(chunk_t *pc)
{
   const bool oc = language_is_set(LANG_OC);

   log_rule_B("nl_oc_brace_catch");

   if (  oc
      && pc->str[0] == '@'
      && options::nl_oc_brace_catch() != IARF_IGNORE)
   {
      newlines_cuddle_uncuddle(pc, options::nl_oc_brace_catch());
   }
   else
   {
      log_rule_B("nl_brace_catch");
      newlines_cuddle_uncuddle(pc, options::nl_brace_catch());
   }
   log_rule_B("nl_oc_catch_brace");
   log_rule_B("nl_catch_brace");
   const iarf_e opt = (  oc
                      && options::nl_oc_catch_brace() != IARF_IGNORE)
                      ? options::nl_oc_catch_brace()
                      : options::nl_catch_brace();

   if (chunk_is_token(chunk_get_next_ncnnl(pc), CT_BRACE_OPEN))
   {
      newlines_do_else(pc, opt);
   }
   else
   {
      newlines_if_for_while_switch(pc, opt);
   }
}


//! Any chunk no other rule takes: whole-file removal on the first pass, member operators.
static void newlines_other(chunk_t *pc, bool first)
{
   log_rule_B("nl_remove_extra_newlines");

   if (  first
      && options::nl_remove_extra_newlines() == 1
      && !pc->flags.test(PCF_IN_PREPROC))
   {
      newline_iarf(pc, IARF_REMOVE);
   }
   else if (  chunk_is_token(pc, CT_MEMBER)
           && language_is_set(LANG_CPP | LANG_JAVA)
           && get_chunk_parent_type(pc) != CT_FUNC_DEF)
   {
      log_rule_B("nl_before_member");
      newline_iarf(chunk_get_prev_nnl(pc), options::nl_before_member());
      log_rule_B("nl_after_member");
      newline_iarf(pc, options::nl_after_member());
   }
}


//! Runs the one rule that pc's type selects.
static void newlines_dispatch(chunk_t *pc, bool first)
{
   switch (pc->type)
   {
   case CT_IF:
   case CT_CONSTEXPR:
      log_rule_B("nl_if_brace");
      newlines_if_for_while_switch(pc, options::nl_if_brace());
      break;

   case CT_ELSEIF:
   {
      log_rule_B("nl_elseif_brace");
      iarf_e arg = options::nl_elseif_brace();

      if (arg == IARF_IGNORE)
      {
         log_rule_B("nl_if_brace");
         arg = options::nl_if_brace();
      }
      newlines_if_for_while_switch(pc, arg);
      break;
   }

   case CT_FOR:
      log_rule_B("nl_for_brace");
      newlines_if_for_while_switch(pc, options::nl_for_brace());
      break;

   case CT_CATCH:
      newlines_catch(pc);
      break;

   case CT_WHILE:
      log_rule_B("nl_while_brace");
      newlines_if_for_while_switch(pc, options::nl_while_brace());
      break;

   case CT_USING_STMT:
      log_rule_B("nl_using_brace");
      newlines_if_for_while_switch(pc, options::nl_using_brace());
      break;

   case CT_D_SCOPE_IF:
      log_rule_B("nl_scope_brace");
      newlines_if_for_while_switch(pc, options::nl_scope_brace());
      break;

   case CT_UNITTEST:
      log_rule_B("nl_unittest_brace");
      newlines_do_else(pc, options::nl_unittest_brace());
      break;

   case CT_D_VERSION_IF:
      log_rule_B("nl_version_brace");
      newlines_if_for_while_switch(pc, options::nl_version_brace());
      break;

   case CT_SWITCH:
      log_rule_B("nl_switch_brace");
      newlines_if_for_while_switch(pc, options::nl_switch_brace());
      break;

   case CT_SYNCHRONIZED:
      log_rule_B("nl_synchronized_brace");
      newlines_if_for_while_switch(pc, options::nl_synchronized_brace());
      break;

   case CT_DO:
      log_rule_B("nl_do_brace");
      newlines_do_else(pc, options::nl_do_brace());
      break;

   case CT_ELSE:
   {
      log_rule_B("nl_brace_else");
      newlines_cuddle_uncuddle(pc, options::nl_brace_else());
      chunk_t *next = chunk_get_next_ncnnl(pc);

      if (chunk_is_token(next, CT_ELSEIF))
      {
         log_rule_B("nl_else_if");
         newline_iarf_pair(pc, next, options::nl_else_if());
      }
      log_rule_B("nl_else_brace");
      newlines_do_else(pc, options::nl_else_brace());
      break;
   }

   case CT_TRY:
   {
      log_rule_B("nl_try_brace");
      newlines_do_else(pc, options::nl_try_brace());
      // the block after the keyword is inside a try block
      chunk_t *block = chunk_get_next_ncnnl(pc);

      if (block != nullptr)
      {
         flag_parens(block, PCF_IN_TRY_BLOCK, block->type, CT_NONE, false);
      }
      break;
   }

   case CT_GETSET:
      log_rule_B("nl_getset_brace");
      newlines_do_else(pc, options::nl_getset_brace());
      break;

   case CT_FINALLY:
      log_rule_B("nl_brace_finally");
      newlines_cuddle_uncuddle(pc, options::nl_brace_finally());
      log_rule_B("nl_finally_brace");
      newlines_do_else(pc, options::nl_finally_brace());
      break;

   case CT_WHILE_OF_DO:
      log_rule_B("nl_brace_while");
      newlines_cuddle_uncuddle(pc, options::nl_brace_while());
      break;

   case CT_BRACE_OPEN:
      newlines_brace_open(pc);
      break;

   case CT_BRACE_CLOSE:
      newlines_brace_close(pc);
      break;

   case CT_VBRACE_OPEN:
      newlines_vbrace_open(pc);
      break;

   case CT_VBRACE_CLOSE:
      newlines_vbrace_close(pc);
      break;

   case CT_STRUCT:
      log_rule_B("nl_struct_brace");
      newlines_struct_union(pc, options::nl_struct_brace(), true);
      break;

   case CT_UNION:
      log_rule_B("nl_union_brace");
      newlines_struct_union(pc, options::nl_union_brace(), true);
      break;

   case CT_ENUM:
      newlines_enum(pc);
      break;

   case CT_CASE:
      log_rule_B("nl_before_case");

      if (options::nl_before_case())
      {
         newline_case(pc);
      }
      break;

   case CT_THROW:
      newline_before_throw(pc);
      break;

   case CT_CASE_COLON:
   {
      chunk_t *next = chunk_get_next_nnl(pc);

      log_rule_B("nl_case_colon_brace");

      if (  chunk_is_token(next, CT_BRACE_OPEN)
         && options::nl_case_colon_brace() != IARF_IGNORE)
      {
         newline_iarf(pc, options::nl_case_colon_brace());
      }
      else
      {
         log_rule_B("nl_after_case");

         if (options::nl_after_case())
         {
            newline_case_colon(pc);
         }
      }
      break;
   }

   case CT_SPAREN_CLOSE:
      // the brace rules of the statement decide the gap after it
      break;

   case CT_RETURN:
      log_rule_B("nl_before_return");

      if (options::nl_before_return())
      {
         newline_before_return(pc);
      }
      log_rule_B("nl_after_return");

      if (options::nl_after_return())
      {
         newline_after_return(pc);
      }
      break;

   case CT_SEMICOLON:
      newlines_semicolon(pc);
      break;

   case CT_FPAREN_OPEN:
      newlines_fparen_open(pc, first);
      break;

   case CT_FPAREN_CLOSE:
      log_rule_B("nl_func_call_end");

      // the option first: it is read once, the parent for every call
      if (  options::nl_func_call_end() != IARF_IGNORE
         && (  get_chunk_parent_type(pc) == CT_FUNC_CALL
            || get_chunk_parent_type(pc) == CT_FUNC_CALL_USER))
      {
         newline_iarf(chunk_get_prev(pc), options::nl_func_call_end());
      }
      break;

   case CT_ANGLE_CLOSE:
      if (get_chunk_parent_type(pc) == CT_TEMPLATE)
      {
         newlines_template_close(pc);
      }
      break;

   case CT_SQUARE_OPEN:
      if (get_chunk_parent_type(pc) == CT_OC_MSG)
      {
         log_rule_B("nl_oc_msg_args");

         if (options::nl_oc_msg_args())
         {
            newline_oc_msg(pc);
         }
      }
      else
      {
         newlines_square_assign(pc);
      }
      break;

   case CT_ACCESS:
      log_rule_B("nl_before_access_spec");

      if (  options::nl_before_access_spec() > 0
         && !chunk_is_newline(chunk_get_prev(pc)))
      {
         newline_add_before(pc);
      }
      break;

   case CT_ACCESS_COLON:
   {
      chunk_t *next = chunk_get_next(pc);

      log_rule_B("nl_after_access_spec");

      if (  options::nl_after_access_spec() > 0
         && next != nullptr
         && !chunk_is_newline(next))
      {
         newline_add_before(next);
      }
      break;
   }

   case CT_PP_DEFINE:
      log_rule_B("nl_multi_line_define");

      if (options::nl_multi_line_define())
      {
         nl_handle_define(pc);
      }
      break;

   case CT_QUALIFIER:
      if (chunk_is_str(pc, "throws", 6))
      {
         newline_before_throw(pc);
      }
      else
      {
         newlines_other(pc, first);
      }
      break;

   case CT_NAMESPACE:
      if (get_chunk_parent_type(pc) != CT_USING)
      {
         newlines_namespace_keyword(pc);
      }
      else
      {
         newlines_other(pc, first);
      }
      break;

   default:
      // most chunks have no rule at all: the call is left out for them
      if (  (  first
            && options::nl_remove_extra_newlines() == 1)
         || chunk_is_token(pc, CT_MEMBER))
      {
         newlines_other(pc, first);
      }
      break;
   }
}


void newlines_cleanup_braces(bool first)
{
   LOG_FUNC_ENTRY();

   // comments and newlines are never dispatched, not even at the head
   chunk_t *pc = chunk_get_head();

   if (  chunk_is_newline(pc)
      || chunk_is_comment(pc))
   {
      pc = chunk_get_next_ncnnl(pc);
   }

   // the rules add and remove line breaks only, so the brace pairs found
   // here hold for the whole walk; those of the last walk serve again when
   // no brace came, went or moved since they were collected (inside the
   // newline loop: the passes after it may retype chunks)
   if (  !in_newline_loop
      || !fact_holds(brace_pairs_hold))
   {
      brace_close_collector_t collector;

      for (chunk_t *tmp = chunk_get_head(); tmp != nullptr; tmp = chunk_get_next(tmp))
      {
         collector.add(tmp);
      }
      collector.keep();
   }
   brace_close_table = &kept_brace_closes;

   for ( ; pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      char copy[1000];
      LOG_FMT(LBLANK, "%s(%d): orig_line is %u, orig_col is %u, text() is '%s'\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->elided_text(copy));
      newlines_dispatch(pc, first);
   }
   brace_close_table = nullptr;

   if (var_def_blk_options_set())
   {
      newline_def_blk(chunk_get_head(), false);
   }
}


void newline_after_multiline_comment()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (!chunk_is_token(pc, CT_COMMENT_MULTI))
      {
         continue;
      }

      for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr && !chunk_is_newline(tmp); tmp = chunk_get_next(tmp))
      {
         if (!chunk_is_comment(tmp))
         {
            newline_add_before(tmp);
            break;
         }
      }
   }
}


void newline_after_label_colon()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (chunk_is_token(pc, CT_LABEL_COLON))
      {
         newline_add_after(pc);
      }
   }
}


void newlines_cleanup_dup()
{
   LOG_FUNC_ENTRY();

   // two newline chunks side by side (left behind by a moved brace or
   // comment) become one that keeps the larger count
   chunk_t *pc = chunk_get_head();

   while (pc != nullptr)
   {
      chunk_t *next = chunk_get_next(pc);

      if (  chunk_is_token(pc, CT_NEWLINE)
         && chunk_is_token(next, CT_NEWLINE))
      {
         next->nl_count = std::max(pc->nl_count, next->nl_count);
         watched_del(pc);
         MARK_CHANGE();
      }
      pc = next;
   }
   // the walk leaves no two newlines side by side
   fact_start(no_side_by_side);
}


// ------------------------------------------------------------------------
// Whole-file removal, disallowed blank lines, annotations

void newlines_remove_newlines()
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LBLANK, "%s(%d):\n", __func__, __LINE__);

   chunk_t *pc = chunk_get_head();

   if (!chunk_is_newline(pc))
   {
      pc = chunk_get_next_nl(pc);
   }

   while (pc != nullptr)
   {
      if (!pc->flags.test(PCF_IN_PREPROC))
      {
         // every newline up to the next code chunk is handled by this one
         // call, deleted or kept; the walk goes on after that code chunk, so
         // it never steps from a newline that was deleted
         chunk_t *after = chunk_get_next_nnl(pc);

         newline_iarf(pc, IARF_REMOVE);

         if (after == nullptr)
         {
            break;
         }
         pc = after;
      }
      pc = chunk_get_next_nl(pc);
   }
}


void annotations_newlines()
{
   LOG_FUNC_ENTRY();

   // whether the run of annotations that pc belongs to starts a line, and
   // the annotation that continues the run
   bool    run_starts_line = false;
   chunk_t *run_next       = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_type(pc, CT_ANNOTATION, -1))
   {
      if (!chunk_is_token(pc, CT_ANNOTATION))
      {
         continue;
      }
      chunk_t *next = chunk_get_next_nnl(pc);

      if (next == nullptr)
      {
         break;
      }
      // the annotation ends after its argument list
      chunk_t *ae = pc;

      if (chunk_is_paren_open(next))
      {
         ae = chunk_skip_to_match(next);

         if (ae == nullptr)
         {
            break;
         }
      }
      LOG_FMT(LANNOT, "%s(%d): orig_line is %u, orig_col is %u, annotation is '%s', end @ orig_line %u, orig_col %u, is '%s'\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(),
              ae->orig_line, ae->orig_col, ae->text());
      chunk_t *prev = chunk_get_prev(ae);

      if (prev != nullptr)
      {
         LOG_FMT(LANNOT, "%s(%d): prev->text() is '%s'\n", __func__, __LINE__, prev->text());
      }

      if (  chunk_get_prev(pc) == nullptr
         || chunk_is_newline(chunk_get_prev(pc)))
      {
         run_starts_line = true;
      }
      else if (pc != run_next)
      {
         run_starts_line = false;
      }
      chunk_t *nn = chunk_get_next_nnl(ae);

      if (chunk_is_token(nn, CT_ANNOTATION))
      {
         LOG_FMT(LANNOT, "%s(%d):  -- nl_between_annotation\n", __func__, __LINE__);
         log_rule_B("nl_between_annotation");
         newline_iarf(ae, options::nl_between_annotation());
         run_next = nn;
      }
      else if (  nn != nullptr
              && run_starts_line)
      {
         // the last annotation of a run that starts its line: the line
         // break before what the run annotates
         LOG_FMT(LANNOT, "%s(%d):  -- nl_after_annotation\n", __func__, __LINE__);
         log_rule_B("nl_after_annotation");
         newline_iarf(ae, options::nl_after_annotation());
      }
   }
}


/**
 * Whether can_increase_nl can deny growth only at the file's edges: none of
 * the options that refuse blank lines next to braces or preprocessor
 * conditionals is set.
 */
static bool only_file_edges_refuse_blank_lines()
{
   return(  !options::nl_squeeze_ifdef()
         && !options::eat_blanks_before_close_brace()
         && !options::eat_blanks_after_open_brace());
}


void newlines_remove_disallowed()
{
   LOG_FUNC_ENTRY();

   chunk_t *nl = chunk_get_head();

   if (!chunk_is_newline(nl))
   {
      nl = chunk_get_next_nl(nl);
   }
   // the file's last chunk is never looked at, so then only its first is
   const bool head_only = only_file_edges_refuse_blank_lines();

   for ( ; nl != nullptr; nl = head_only ? nullptr : chunk_get_next_nl(nl))
   {
      LOG_FMT(LBLANKD, "%s(%d): orig_line is %u, orig_col is %u, <Newline>, nl is %u\n",
              __func__, __LINE__, nl->orig_line, nl->orig_col, nl->nl_count);
      chunk_t *next = chunk_get_next(nl);

      if (  next != nullptr
         && !chunk_is_token(next, CT_NEWLINE)
         && !can_increase_nl(nl))
      {
         LOG_FMT(LBLANKD, "%s(%d): force to 1 orig_line is %u, orig_col is %u\n",
                 __func__, __LINE__, nl->orig_line, nl->orig_col);

         if (nl->nl_count != 1)
         {
            nl->nl_count = 1;
            MARK_CHANGE();
         }
      }
   }
}


// ------------------------------------------------------------------------
// Operator positions at line breaks

void remove_next_newlines(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *next;

   while ((next = chunk_get_next(start)) != nullptr)
   {
      if (  chunk_is_newline(next)
         && chunk_safe_to_del_nl(next))
      {
         watched_del(next);
         MARK_CHANGE();
      }
      else if (chunk_is_vbrace(next))
      {
         start = next;
      }
      else
      {
         break;
      }
   }
}


void newlines_chunk_pos(c_token_t chunk_type, token_pos_e mode)
{
   LOG_FUNC_ENTRY();

   if (  chunk_type != CT_COMMA
      && !(mode & (TP_JOIN | TP_LEAD | TP_TRAIL)))
   {
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (pc->type != chunk_type)
      {
         continue;
      }
      token_pos_e mode_local = mode;

      if (chunk_type == CT_COMMA)
      {
         if (pc->flags.test(PCF_IN_CONST_ARGS))
         {
            continue;
         }

         if (pc->flags.test(PCF_IN_CLASS_BASE))
         {
            log_rule_B("pos_class_comma");
            mode_local = options::pos_class_comma();
         }
         else if (pc->flags.test(PCF_IN_ENUM))
         {
            log_rule_B("pos_enum_comma");
            mode_local = options::pos_enum_comma();
         }

         if (!(mode_local & (TP_JOIN | TP_LEAD | TP_TRAIL)))
         {
            continue;
         }
      }
      chunk_t           *prev    = chunk_get_prev_nc(pc);
      chunk_t           *next    = chunk_get_next_nc(pc);
      const std::size_t nl_state = (chunk_is_newline(prev) ? 1u : 0u)
                                   | (chunk_is_newline(next) ? 2u : 0u);

      if (mode_local & TP_JOIN)
      {
         if (nl_state & 1u)
         {
            chunk_t *before = chunk_get_prev(prev);

            if (  before != nullptr
               && !chunk_is_comment(before))
            {
               remove_next_newlines(before);
            }
         }

         if (nl_state & 2u)
         {
            chunk_t *after = chunk_get_next(next);

            if (  after != nullptr
               && !chunk_is_comment(after))
            {
               remove_next_newlines(pc);
            }
         }
         continue;
      }

      if (  (  nl_state == 0
            && !(mode_local & (TP_FORCE | TP_BREAK)))
         || (  nl_state == 3
            && !(mode_local & TP_FORCE))
         || (  (mode_local & TP_LEAD)
            && nl_state == 1)
         || (  (mode_local & TP_TRAIL)
            && nl_state == 2))
      {
         continue;
      }

      if (nl_state == 0)
      {
         // a break is wanted where there is none
         if (mode_local & TP_LEAD)
         {
            newline_add_before(pc);
         }
         else
         {
            newline_add_after(pc);
         }
         continue;
      }

      if (nl_state == 3)
      {
         // alone on its line: it joins the line after or before
         if (mode_local & TP_LEAD)
         {
            remove_next_newlines(pc);
         }
         else
         {
            remove_next_newlines(chunk_get_prev_ncnnlni(pc));
         }
         continue;
      }

      // the break is on the wrong side: the token moves across it, but
      // never past a comment, in front of a directive, or into or out of one
      if (mode_local & TP_LEAD)
      {
         if (  chunk_is_newline(next)
            && chunk_get_next(pc) == next)
         {
            chunk_t *after = chunk_get_next(next);

            if (  chunk_is_token(after, CT_PREPROC)
               || (  chunk_type == CT_ASSIGN
                  && chunk_is_token(after, CT_BRACE_OPEN)))
            {
               continue;
            }

            if (  next->nl_count == 1
               && prev != nullptr
               && !prev->flags.test(PCF_IN_PREPROC)
               && !chunk_is_comment(after))
            {
               watched_move_after(pc, next);
            }
         }
      }
      else if (  chunk_is_newline(prev)
              && chunk_get_prev(pc) == prev
              && prev->nl_count == 1)
      {
         chunk_t *p = chunk_get_prev(prev);

         if (  p != nullptr
            && !chunk_is_newline(p)
            && !chunk_is_comment(p)
            && !p->flags.test_any(pcf_flags_t(PCF_IN_PREPROC) | PCF_IN_OC_MSG))
         {
            watched_move_after(pc, p);
         }
      }
   }
}


// ------------------------------------------------------------------------
// Class and constructor colon positions

//! Deletes nl when it is a newline that may go (counted); answers whether it went.
static bool delete_newline_if_safe(chunk_t *nl)
{
   if (  chunk_is_newline(nl)
      && chunk_safe_to_del_nl(nl))
   {
      watched_del(nl);
      MARK_CHANGE();
      return(true);
   }
   return(false);
}


void newlines_class_colon_pos(c_token_t tok)
{
   LOG_FUNC_ENTRY();

   const bool        is_class = (tok == CT_CLASS_COLON);
   const token_pos_e tpc      = is_class ? options::pos_class_colon() : options::pos_constr_colon();
   const iarf_e      anc      = is_class ? options::nl_class_colon() : options::nl_constr_colon();
   const iarf_e      ncia     = is_class ? options::nl_class_init_args() : options::nl_constr_init_args();
   const token_pos_e pcc      = is_class ? options::pos_class_comma() : options::pos_constr_comma();

   log_rule_B(is_class ? "pos_class_colon" : "pos_constr_colon");
   log_rule_B(is_class ? "nl_class_colon" : "nl_constr_colon");
   log_rule_B(is_class ? "nl_class_init_args" : "nl_constr_init_args");
   log_rule_B(is_class ? "pos_class_comma" : "pos_constr_comma");
   log_rule_B("align_constr_value_span");

   // the opening parens of the initial values go into one column
   const bool align = (  options::align_constr_value_span() > 0
                      && language_is_set(LANG_CPP));
   AlignStack vdas;

   if (align)
   {
      vdas.Start(options::align_constr_value_span(), options::align_constr_value_thresh());
      vdas.m_gap         = options::align_constr_value_gap();
      vdas.m_right_align = !options::align_on_tabstop();
   }
   chunk_t *ccolon = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (  ccolon == nullptr
         && pc->type != tok)
      {
         continue;
      }

      if (pc->type == tok)
      {
         ccolon = pc;
         chunk_t *prev = chunk_get_prev_nc(pc);
         chunk_t *next = chunk_get_next_nc(pc);

         if (  align
            && chunk_is_token(pc, CT_CONSTR_COLON))
         {
            chunk_t *paren = chunk_get_next_type(pc, CT_FPAREN_OPEN, static_cast<int>(pc->level));

            if (paren != nullptr)
            {
               vdas.Add(paren);
            }
         }

         if (  !chunk_is_newline(prev)
            && !chunk_is_newline(next)
            && (anc & IARF_ADD))
         {
            newline_add_after(pc);
            prev = chunk_get_prev_nc(pc);
            next = chunk_get_next_nc(pc);
         }

         if (anc == IARF_REMOVE)
         {
            if (delete_newline_if_safe(prev))
            {
               prev = chunk_get_prev_nc(pc);
            }

            if (delete_newline_if_safe(next))
            {
               next = chunk_get_next_nc(pc);
            }
         }

         // the colon trades places with a line break right next to it, never
         // with one on the far side of a comment
         if (tpc & TP_TRAIL)
         {
            if (  chunk_is_newline(prev)
               && prev == chunk_get_prev(pc)
               && prev->nl_count == 1
               && chunk_safe_to_del_nl(prev))
            {
               watched_swap(pc, prev);
            }
         }
         else if (tpc & TP_LEAD)
         {
            if (  chunk_is_newline(next)
               && next == chunk_get_next(pc)
               && next->nl_count == 1
               && chunk_safe_to_del_nl(next))
            {
               watched_swap(pc, next);
            }
         }
         continue;
      }

      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_SEMICOLON))
      {
         // the list has ended
         ccolon = nullptr;

         if (align)
         {
            vdas.End();
         }
         continue;
      }

      if (  !chunk_is_token(pc, CT_COMMA)
         || pc->level != ccolon->level)
      {
         continue;
      }

      if (align)
      {
         chunk_t *paren = chunk_get_next_type(pc, CT_FPAREN_OPEN, static_cast<int>(pc->level));

         if (paren != nullptr)
         {
            vdas.Add(paren);
         }
      }

      if (ncia & IARF_ADD)
      {
         if (pcc & TP_TRAIL)
         {
            if (ncia == IARF_FORCE)
            {
               if (!chunk_is_token(chunk_get_next(pc), CT_COMMENT_CPP))
               {
                  newline_force_after(pc);
               }
            }
            else
            {
               newline_add_after(pc);
            }
            delete_newline_if_safe(chunk_get_prev_nc(pc));
         }
         else if (pcc & TP_LEAD)
         {
            if (ncia == IARF_FORCE)
            {
               newline_force_before(pc);
            }
            else
            {
               newline_add_before(pc);
            }
            delete_newline_if_safe(chunk_get_next_nc(pc));
         }
      }
      else if (ncia == IARF_REMOVE)
      {
         if (!delete_newline_if_safe(chunk_get_next(pc)))
         {
            delete_newline_if_safe(chunk_get_prev(pc));
         }
      }
   }
}


// ------------------------------------------------------------------------
// Blank lines: the rules per newline, the blank lines around statements,
// functions and variable blocks, and the whole-file blank-line passes.
// Every count change goes through blank_line_set, blank_line_max,
// double_newline, newline_min_after or MARK_CHANGE, and a count is only
// ever written into a CT_NEWLINE.

//! The chunk as a newline whose count a rule may set, or null.
static chunk_t *as_blank_line_newline(chunk_t *pc)
{
   return(chunk_is_token(pc, CT_NEWLINE) ? pc : nullptr);
}


//! A comment that is the first chunk of its line.
static bool is_whole_line_comment(chunk_t *pc)
{
   if (!chunk_is_comment(pc))
   {
      return(false);
   }
   chunk_t *prev = chunk_get_prev(pc);

   return(  prev == nullptr
         || chunk_is_newline(prev));
}


/**
 * From a newline, steps back over the comment lines directly above it, so
 * that blank lines asked before a declaration go above the comments that
 * lead it. A trailing comment of a code line is no such comment line.
 */
static chunk_t *back_over_comment_lines(chunk_t *pc)
{
   while (  chunk_is_newline(pc)
         && is_whole_line_comment(chunk_get_prev(pc)))
   {
      pc = chunk_get_prev_nc(chunk_get_prev(pc));
   }
   return(pc);
}


/**
 * The newline that ends the line before the one holding the declaration
 * whose preceding chunk is pc (comment lines above it passed over): pc
 * itself when it is a newline; when the declaration follows other code on
 * its line, the newline before that line. Null at the start of the file.
 */
static chunk_t *newline_before_declaration(chunk_t *pc)
{
   pc = back_over_comment_lines(pc);

   if (  pc != nullptr
      && !chunk_is_newline(pc))
   {
      pc = back_over_comment_lines(chunk_get_prev(chunk_first_on_line(pc)));
   }
   return(as_blank_line_newline(pc));
}


/**
 * Whether pc (a function definition name or its closing brace) belongs to a
 * one-line method definition in a class that nl_class_leave_one_liner_groups
 * lets count as a prototype of a group.
 */
static bool is_func_proto_group(chunk_t *pc, c_token_t one_liner_type)
{
   log_rule_B("nl_class_leave_one_liner_groups");

   if (  pc == nullptr
      || !options::nl_class_leave_one_liner_groups()
      || (  pc->type != one_liner_type
         && get_chunk_parent_type(pc) != one_liner_type)
      || !pc->flags.test(PCF_IN_CLASS))
   {
      return(false);
   }

   if (chunk_is_token(pc, CT_BRACE_CLOSE))
   {
      return(pc->flags.test(PCF_ONE_LINER));
   }
   chunk_t *br_open = chunk_get_next_type(pc, CT_BRACE_OPEN, static_cast<int>(pc->level));

   return(  br_open != nullptr
         && br_open->flags.test(PCF_ONE_LINER));
}


//! The minimum rules before a comment of one kind (the comment starts the line after pc).
static void blank_before_comment(chunk_t *pc, chunk_t *prev, chunk_t *next, c_token_t cmt_type, Option<unsigned> &opt)
{
   if (  chunk_is_token(next, cmt_type)
      && pc->nl_count < opt())
   {
      chunk_t *before = chunk_get_prev(pc);

      if (  (  prev == nullptr
            || (  !chunk_is_token(prev, CT_BRACE_OPEN)
               && !chunk_is_token(prev, CT_VBRACE_OPEN)
               && !chunk_is_token(prev, CT_CASE_COLON)))
         && before != nullptr
         && !chunk_is_token(before, cmt_type))
      {
         blank_line_set(pc, opt);
      }
   }
}


//! Blank lines before a class whose end prev is.
static void blank_before_class(chunk_t *prev)
{
   chunk_t *kw = chunk_get_prev_type(prev, CT_CLASS, static_cast<int>(prev->level));

   if (kw == nullptr)
   {
      return;
   }
   chunk_t *tmp;

   if (get_chunk_parent_type(kw) == CT_TEMPLATE)
   {
      tmp = chunk_get_prev_nc(chunk_get_prev_type(kw, CT_TEMPLATE, static_cast<int>(kw->level)));
   }
   else
   {
      tmp = back_over_comment_lines(chunk_get_prev_nc(kw));

      if (chunk_is_token(tmp, CT_FRIEND))
      {
         tmp = chunk_get_prev_nc(tmp);
      }
   }
   chunk_t *nl = newline_before_declaration(tmp);

   log_rule_B("nl_before_class");

   if (  nl != nullptr
      && !kw->flags.test(PCF_INCOMPLETE)
      && nl->nl_count < options::nl_before_class())
   {
      blank_line_set(nl, options::nl_before_class);
   }
}


//! Blank lines before the namespace that prev closes and after its closing brace (the newline pc).
static void blank_around_namespace(chunk_t *pc, chunk_t *prev)
{
   chunk_t *kw = chunk_get_prev_type(prev, CT_NAMESPACE, static_cast<int>(prev->level));

   if (kw != nullptr)
   {
      chunk_t *nl = newline_before_declaration(chunk_get_prev_nc(kw));

      log_rule_B("nl_before_namespace");

      if (  nl != nullptr
         && nl->nl_count < options::nl_before_namespace())
      {
         blank_line_set(nl, options::nl_before_namespace);
      }
   }
   log_rule_B("nl_after_namespace");

   if (pc->nl_count < options::nl_after_namespace())
   {
      blank_line_set(pc, options::nl_after_namespace);
   }
}


//! Blank lines after a function body that the closing brace prev ends.
static void blank_after_func_body(chunk_t *pc, chunk_t *prev)
{
   if (prev->flags.test(PCF_ONE_LINER))
   {
      log_rule_B("nl_after_func_body_one_liner");

      if (pc->nl_count < options::nl_after_func_body_one_liner())
      {
         blank_line_set(pc, options::nl_after_func_body_one_liner);
      }
      return;
   }
   log_rule_B("nl_after_func_body_class");

   if (  prev->flags.test(PCF_IN_CLASS)
      && options::nl_after_func_body_class() > 0)
   {
      if (options::nl_after_func_body_class() != pc->nl_count)
      {
         blank_line_set(pc, options::nl_after_func_body_class);
      }
      return;
   }
   log_rule_B("nl_after_func_body");
   chunk_t *before = chunk_get_prev(pc);

   if (  options::nl_after_func_body() > 0
      && !(  before != nullptr
          && before->flags.test(PCF_IN_TRY_BLOCK)))
   {
      if (options::nl_after_func_body() != pc->nl_count)
      {
         blank_line_set(pc, options::nl_after_func_body);
      }
   }
}


/**
 * The prototype rules: a minimum after each prototype of type proto (or
 * one-line method counted as one), and the group minimum after the last one.
 */
static void blank_after_proto(chunk_t *pc, chunk_t *prev, chunk_t *next, c_token_t proto, c_token_t def,
                              Option<unsigned> &each, Option<unsigned> &group)
{
   if (  !(  chunk_is_token(prev, CT_SEMICOLON)
          && get_chunk_parent_type(prev) == proto)
      && !is_func_proto_group(prev, def))
   {
      return;
   }
   log_rule_B(each.name());

   if (pc->nl_count < each())
   {
      pc->nl_count = each();
      MARK_CHANGE();
   }
   log_rule_B(group.name());

   if (  pc->nl_count < group()
      && next != nullptr
      && (  proto != CT_FUNC_CLASS_PROTO
         || !chunk_is_token(next, CT_FUNC_CLASS_PROTO))
      && get_chunk_parent_type(next) != proto
      && !is_func_proto_group(next, def))
   {
      blank_line_set(pc, group);
   }
}


//! Blank lines after a class, struct, enum or union that prev ends, unless it defines a variable or only declares.
static void blank_after_aggregate(chunk_t *pc, chunk_t *prev)
{
   const c_token_t  kw_type = get_chunk_parent_type(prev);
   Option<unsigned> &opt    = (kw_type == CT_CLASS) ? options::nl_after_class : options::nl_after_struct;

   log_rule_B(opt.name());

   if (pc->nl_count >= opt())
   {
      return;
   }
   bool var_def  = false;
   bool fwd_decl = false;

   for (chunk_t *tmp = chunk_get_prev(pc); tmp != nullptr; tmp = chunk_get_prev(tmp))
   {
      if (tmp->level > pc->level)
      {
         continue;
      }

      if (tmp->flags.test(PCF_VAR_DEF))
      {
         var_def = true;
         break;
      }

      if (tmp->type == kw_type)
      {
         fwd_decl = tmp->flags.test(PCF_INCOMPLETE);
         break;
      }
   }
   LOG_FMT(LBLANKD, "%s(%d): var_def = %s, fwd_decl = %s\n",
           __func__, __LINE__, var_def ? "yes" : "no", fwd_decl ? "yes" : "no");

   if (  !var_def
      && !fwd_decl)
   {
      blank_line_set(pc, opt);
   }
}


//! The exact values around the #if and #endif that enclose the whole file.
static void blank_around_whole_file_ifdef(chunk_t *pc, chunk_t *prev, chunk_t *next, c_token_t pp_type, pcf_flag_e wf_flag,
                                          Option<unsigned> &before_opt, Option<unsigned> &after_opt)
{
   log_rule_B(before_opt.name());

   if (  before_opt() > 0
      && before_opt() != pc->nl_count
      && chunk_is_token(next, CT_PREPROC)
      && get_chunk_parent_type(next) == pp_type
      && ifdef_over_whole_file()
      && next->flags.test(wf_flag))
   {
      blank_line_set(pc, before_opt);
   }
   log_rule_B(after_opt.name());

   if (  after_opt() > 0
      && after_opt() != pc->nl_count)
   {
      chunk_t *pp_start = chunk_get_pp_start(prev);

      // the guard test comes first: it is what marks the guard's '#' chunks
      if (  pp_start != nullptr
         && get_chunk_parent_type(pp_start) == pp_type
         && ifdef_over_whole_file()
         && pp_start->flags.test(wf_flag))
      {
         blank_line_set(pc, after_opt);
      }
   }
}


//! The rules of do_blank_lines for one newline, in their order; false when the newline was forced to one line end.
static bool blank_line_rules(chunk_t *pc)
{
   chunk_t *prev = chunk_get_prev_nc(pc);
   chunk_t *next = chunk_get_next(pc);

   log_rule_B("nl_max");
   blank_line_max(pc, options::nl_max);

   if (!can_increase_nl(pc))
   {
      LOG_FMT(LBLANKD, "%s(%d): force to 1 orig_line is %u, orig_col is %u\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col);

      if (pc->nl_count != 1)
      {
         pc->nl_count = 1;
         MARK_CHANGE();
      }
      return(false);
   }
   log_rule_B("nl_before_block_comment");
   blank_before_comment(pc, prev, next, CT_COMMENT_MULTI, options::nl_before_block_comment);
   log_rule_B("nl_before_c_comment");
   blank_before_comment(pc, prev, next, CT_COMMENT, options::nl_before_c_comment);
   log_rule_B("nl_before_cpp_comment");
   blank_before_comment(pc, prev, next, CT_COMMENT_CPP, options::nl_before_cpp_comment);

   if (  (  chunk_is_token(prev, CT_SEMICOLON)
         || chunk_is_token(prev, CT_BRACE_CLOSE))
      && get_chunk_parent_type(prev) == CT_CLASS)
   {
      blank_before_class(prev);
   }

   if (  chunk_is_token(prev, CT_BRACE_CLOSE)
      && get_chunk_parent_type(prev) == CT_NAMESPACE)
   {
      blank_around_namespace(pc, prev);
   }
   log_rule_B("nl_inside_empty_func");

   if (  chunk_is_token(prev, CT_BRACE_OPEN)
      && (  get_chunk_parent_type(prev) == CT_FUNC_DEF
         || get_chunk_parent_type(prev) == CT_FUNC_CLASS_DEF)
      && prev->flags.test(PCF_EMPTY_BODY)
      && chunk_is_token(next, CT_BRACE_CLOSE)
      && pc->nl_count < options::nl_inside_empty_func())
   {
      blank_line_set(pc, options::nl_inside_empty_func);
   }
   log_rule_B("nl_after_access_spec");

   if (  options::nl_after_access_spec() > 0
      && options::nl_after_access_spec() != pc->nl_count
      && chunk_is_token(prev, CT_ACCESS_COLON)
      && (  next == nullptr
         || (  !chunk_is_token(next, CT_BRACE_CLOSE)
            && !chunk_is_token(next, CT_VBRACE_CLOSE))))
   {
      blank_line_set(pc, options::nl_after_access_spec);
   }

   if (chunk_is_token(prev, CT_BRACE_CLOSE))
   {
      const c_token_t parent = get_chunk_parent_type(prev);

      if (  parent == CT_FUNC_DEF
         || parent == CT_FUNC_CLASS_DEF
         || parent == CT_OC_MSG_DECL
         || parent == CT_ASSIGN)
      {
         blank_after_func_body(pc, prev);
      }
   }
   blank_after_proto(pc, prev, next, CT_FUNC_PROTO, CT_FUNC_DEF,
                     options::nl_after_func_proto, options::nl_after_func_proto_group);
   blank_after_proto(pc, prev, next, CT_FUNC_CLASS_PROTO, CT_FUNC_CLASS_DEF,
                     options::nl_after_func_class_proto, options::nl_after_func_class_proto_group);

   if (  chunk_is_token(prev, CT_SEMICOLON)
      || chunk_is_token(prev, CT_BRACE_CLOSE))
   {
      const c_token_t parent = get_chunk_parent_type(prev);

      if (  parent == CT_STRUCT
         || parent == CT_ENUM
         || parent == CT_UNION
         || parent == CT_CLASS)
      {
         blank_after_aggregate(pc, prev);
      }
   }
   log_rule_B("nl_comment_func_def");
   chunk_t *before = chunk_get_prev(pc);

   if (  options::nl_comment_func_def() > 0
      && chunk_is_token(before, CT_COMMENT_MULTI)
      && get_chunk_parent_type(before) == CT_COMMENT_WHOLE
      && next != nullptr
      && (  get_chunk_parent_type(next) == CT_FUNC_DEF
         || get_chunk_parent_type(next) == CT_FUNC_CLASS_DEF)
      && options::nl_comment_func_def() != pc->nl_count)
   {
      blank_line_set(pc, options::nl_comment_func_def);
   }
   log_rule_B("nl_after_try_catch_finally");

   if (  options::nl_after_try_catch_finally() > 0
      && options::nl_after_try_catch_finally() != pc->nl_count
      && prev != nullptr
      && next != nullptr
      && chunk_is_token(prev, CT_BRACE_CLOSE)
      && (  get_chunk_parent_type(prev) == CT_CATCH
         || get_chunk_parent_type(prev) == CT_FINALLY)
      && !chunk_is_token(next, CT_BRACE_CLOSE)
      && !chunk_is_token(next, CT_CATCH)
      && !chunk_is_token(next, CT_FINALLY))
   {
      blank_line_set(pc, options::nl_after_try_catch_finally);
   }
   log_rule_B("nl_between_get_set");

   if (  options::nl_between_get_set() > 0
      && options::nl_between_get_set() != pc->nl_count
      && prev != nullptr
      && next != nullptr
      && get_chunk_parent_type(prev) == CT_GETSET
      && !chunk_is_token(next, CT_BRACE_CLOSE)
      && (  chunk_is_token(prev, CT_BRACE_CLOSE)
         || chunk_is_token(prev, CT_SEMICOLON)))
   {
      blank_line_set(pc, options::nl_between_get_set);
   }
   log_rule_B("nl_around_cs_property");

   if (  options::nl_around_cs_property() > 0
      && options::nl_around_cs_property() != pc->nl_count
      && prev != nullptr
      && next != nullptr)
   {
      if (  chunk_is_token(prev, CT_BRACE_CLOSE)
         && get_chunk_parent_type(prev) == CT_CS_PROPERTY
         && !chunk_is_token(next, CT_BRACE_CLOSE))
      {
         blank_line_set(pc, options::nl_around_cs_property);
      }
      else if (  get_chunk_parent_type(next) == CT_CS_PROPERTY
              && next->flags.test(PCF_STMT_START))
      {
         blank_line_set(pc, options::nl_around_cs_property);
      }
   }
   log_rule_B("nl_before_access_spec");

   if (  options::nl_before_access_spec() > 0
      && options::nl_before_access_spec() != pc->nl_count
      && chunk_is_token(next, CT_ACCESS)
      && (  prev == nullptr
         || (  !chunk_is_token(prev, CT_BRACE_OPEN)
            && !chunk_is_token(prev, CT_VBRACE_OPEN))))
   {
      blank_line_set(pc, options::nl_before_access_spec);
   }
   log_rule_B("nl_inside_namespace");

   if (  options::nl_inside_namespace() > 0
      && options::nl_inside_namespace() != pc->nl_count
      && (  (  chunk_is_token(prev, CT_BRACE_OPEN)
            && get_chunk_parent_type(prev) == CT_NAMESPACE)
         || (  chunk_is_token(next, CT_BRACE_CLOSE)
            && get_chunk_parent_type(next) == CT_NAMESPACE)))
   {
      blank_line_set(pc, options::nl_inside_namespace);
   }
   blank_around_whole_file_ifdef(pc, prev, next, CT_PP_IF, PCF_WF_IF,
                                 options::nl_before_whole_file_ifdef, options::nl_after_whole_file_ifdef);
   blank_around_whole_file_ifdef(pc, prev, next, CT_PP_ENDIF, PCF_WF_ENDIF,
                                 options::nl_before_whole_file_endif, options::nl_after_whole_file_endif);
   return(true);
}


/**
 * Whether any option of blank_line_rules can set a count. Without one the
 * rules only force a newline that may not carry blank lines to one line
 * end, which leaves a newline of one line end inside the file as it is.
 */
static bool blank_line_rule_options_set()
{
   // each of them is 0 when its rule is off
   const unsigned counts[] =
   {
      options::nl_max(),
      options::nl_before_block_comment(),
      options::nl_before_c_comment(),
      options::nl_before_cpp_comment(),
      options::nl_before_class(),
      options::nl_before_namespace(),
      options::nl_after_namespace(),
      options::nl_inside_empty_func(),
      options::nl_after_access_spec(),
      options::nl_after_func_body_one_liner(),
      options::nl_after_func_body_class(),
      options::nl_after_func_body(),
      options::nl_after_func_proto(),
      options::nl_after_func_proto_group(),
      options::nl_after_func_class_proto(),
      options::nl_after_func_class_proto_group(),
      options::nl_after_class(),
      options::nl_after_struct(),
      options::nl_comment_func_def(),
      options::nl_after_try_catch_finally(),
      options::nl_between_get_set(),
      options::nl_around_cs_property(),
      options::nl_before_access_spec(),
      options::nl_inside_namespace(),
      options::nl_before_whole_file_ifdef(),
      options::nl_after_whole_file_ifdef(),
      options::nl_before_whole_file_endif(),
      options::nl_after_whole_file_endif(),
   };

   for (unsigned value : counts)
   {
      if (value > 0)
      {
         return(true);
      }
   }
   // can_increase_nl settles the whole-file guard on its first look under
   // nl_squeeze_ifdef: that look must not be left out
   return(options::nl_squeeze_ifdef());
}


//! The blank-line rules for one newline of the walk of do_blank_lines.
static void blank_lines_at(chunk_t *pc)
{
   if (chunk_is_token(chunk_get_prev_nc(pc), CT_IGNORED))
   {
      return;
   }
   LOG_FMT(LBLANK, "%s(%d): orig_line is %u, orig_col is %u, nl_count is %u\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->nl_count);

   // a newline at an edge of the file is judged as if it had one line
   // end more: the edge itself starts or ends a line
   const bool at_file_edge = (  chunk_get_prev(pc) == nullptr
                             || chunk_get_next(pc) == nullptr);

   if (at_file_edge)
   {
      pc->nl_count++;
   }

   if (  blank_line_rules(pc)
      && at_file_edge
      && pc->nl_count > 1)
   {
      pc->nl_count--;
   }
   LOG_FMT(LBLANK, "%s(%d): orig_line is %u, nl_count is %u\n",
           __func__, __LINE__, pc->orig_line, pc->nl_count);
}


void do_blank_lines()
{
   LOG_FUNC_ENTRY();

   const bool rules_set = blank_line_rule_options_set();

   // Without a rule option only a newline that may not grow can change.
   // Inside the file that is one next to a brace whose blank lines are
   // eaten; without those options only the file's edges are left to look at.
   // (The rules set counts and never add or delete a chunk.)
   if (  !rules_set
      && only_file_edges_refuse_blank_lines())
   {
      chunk_t *head = chunk_get_head();
      chunk_t *tail = chunk_get_tail();

      if (chunk_is_token(head, CT_NEWLINE))
      {
         blank_lines_at(head);
      }

      if (  tail != head
         && chunk_is_token(tail, CT_NEWLINE))
      {
         blank_lines_at(tail);
      }
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (!chunk_is_token(pc, CT_NEWLINE))
      {
         continue;
      }

      if (  !rules_set
         && pc->nl_count == 1
         && chunk_get_prev(pc) != nullptr
         && chunk_get_next(pc) != nullptr)
      {
         continue;                     // no rule can change it
      }
      blank_lines_at(pc);
   }
}


// ------------------------------------------------------------------------
// Blank lines around control statements, functions and variable blocks

//! Makes the newline nl a blank line when it is a real line end (a backslash-newline can carry none).
static void double_newline_if_real(chunk_t *nl)
{
   if (chunk_is_token(nl, CT_NEWLINE))
   {
      double_newline(nl);
   }
}


//! Whether a blank-line option nl_opt acts at the control statement start (inside a #define only with nl_define_macro).
static bool control_blank_rule_applies(const chunk_t *start, iarf_e nl_opt)
{
   log_rule_B("nl_define_macro");

   return(  start != nullptr
         && nl_opt != IARF_IGNORE
         && (  !start->flags.test(PCF_IN_PREPROC)
            || options::nl_define_macro()));
}


//! Makes a blank line after pc, or after the comment that directly follows it.
static void blank_line_after_code(chunk_t *pc)
{
   chunk_t *ref = pc;

   if (chunk_is_comment(chunk_get_next(pc)))
   {
      ref = chunk_get_next(pc);
   }
   double_newline_if_real(newline_add_after(ref));
}


//! The blank line before a control statement (or an Objective-C interface, implementation or end keyword).
static void newlines_if_for_while_switch_pre_blank_lines(chunk_t *start, iarf_e nl_opt)
{
   LOG_FUNC_ENTRY();

   if (!control_blank_rule_applies(start, nl_opt))
   {
      return;
   }

   for (chunk_t *pc = chunk_get_prev(start); pc != nullptr; pc = chunk_get_prev(pc))
   {
      if (chunk_is_newline(pc))
      {
         if (  pc->nl_count <= 1
            && !chunk_is_newline(chunk_get_prev_nvb(pc)))
         {
            continue;                  // a single line end
         }

         // a blank line stands there already
         if (  (nl_opt & IARF_REMOVE)
            && !pc->flags.test(PCF_VAR_DEF)
            && chunk_is_token(pc, CT_NEWLINE))
         {
            const std::size_t want = (nl_opt & IARF_ADD) ? 2 : 1;

            if (pc->nl_count != want)
            {
               LOG_FMT(LBLANKD, "%s(%d): set nl_count to %zu at orig_line %u\n",
                       __func__, __LINE__, want, pc->orig_line);
               pc->nl_count = want;
               MARK_CHANGE();
            }
            chunk_t *prev;

            while (  (prev = chunk_get_prev_nvb(pc)) != nullptr
                  && chunk_is_newline(prev)
                  && chunk_safe_to_del_nl(prev))
            {
               watched_del(prev);
               MARK_CHANGE();
            }
         }
         return;
      }

      if (  chunk_is_opening_brace(pc)
         || pc->level < start->level)
      {
         return;                       // the statement opens its block
      }

      if (chunk_is_comment(pc))
      {
         continue;
      }

      // the code before the statement
      if (nl_opt & IARF_ADD)
      {
         blank_line_after_code(pc);
      }
      return;
   }
}


/**
 * The first closing brace (real or virtual) after start at start's level;
 * null when code of a lower level comes first.
 */
static chunk_t *get_closing_brace(chunk_t *start)
{
   for (chunk_t *pc = chunk_get_next(start); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  chunk_is_closing_brace(pc)
         && pc->level == start->level)
      {
         return(pc);
      }

      if (  !chunk_is_newline(pc)
         && pc->level < start->level)
      {
         return(nullptr);
      }
   }
   return(nullptr);
}


//! The blank line after a whole control statement (an if with all its else parts, a do with its while).
static void newlines_if_for_while_switch_post_blank_lines(chunk_t *start, iarf_e nl_opt)
{
   LOG_FUNC_ENTRY();

   if (!control_blank_rule_applies(start, nl_opt))
   {
      return;
   }
   chunk_t *end = get_closing_brace(start);

   if (end == nullptr)
   {
      return;
   }

   if (chunk_is_token(start, CT_IF))
   {
      chunk_t *next;

      while (  (next = chunk_get_next_ncnnl(end)) != nullptr
            && (  chunk_is_token(next, CT_ELSE)
               || chunk_is_token(next, CT_ELSEIF)))
      {
         end = get_closing_brace(next);

         if (end == nullptr)
         {
            return;
         }
      }
   }
   else if (chunk_is_token(start, CT_DO))
   {
      end = chunk_get_next_type(end, CT_SEMICOLON, static_cast<int>(start->level));

      if (end == nullptr)
      {
         return;
      }
   }
   const bool is_virtual = chunk_is_token(end, CT_VBRACE_CLOSE);
   chunk_t    *before    = chunk_get_prev_nvb(end);

   if (before == nullptr)
   {
      return;
   }
   const bool nl_before_vbrace = (  is_virtual
                                 && chunk_is_newline(before));

   if (nl_opt & IARF_REMOVE)
   {
      if (nl_before_vbrace)
      {
         if (before->nl_count != 1)
         {
            before->nl_count = 1;
            MARK_CHANGE();
         }
         remove_next_newlines(end);
      }
      else
      {
         chunk_t *next = chunk_get_next_nvb(end);

         if (  chunk_is_newline(next)
            && !next->flags.test(PCF_VAR_DEF))
         {
            if (next->nl_count != 1)
            {
               next->nl_count = 1;
               MARK_CHANGE();
            }
            remove_next_newlines(next);
         }
      }
   }

   if (nl_opt & IARF_ADD)
   {
      chunk_t *code = chunk_get_next(end);

      while (  chunk_is_newline(code)
            || chunk_is_token(code, CT_VBRACE_CLOSE))
      {
         code = chunk_get_next(code);
      }

      if (  code == nullptr
         || chunk_is_token(code, CT_BRACE_CLOSE))
      {
         return;                       // the last statement of its block
      }
      chunk_t     *after    = chunk_get_next_nvb(end);
      std::size_t line_ends = nl_before_vbrace ? before->nl_count : 0;

      if (chunk_is_newline(after))
      {
         line_ends += after->nl_count;
      }

      if (line_ends == 0)
      {
         blank_line_after_code(end);
      }
      else if (line_ends == 1)
      {
         if (nl_before_vbrace)
         {
            newline_add_after(end);
         }
         else
         {
            log_rule_B("nl_squeeze_ifdef");
            chunk_t *line_after = chunk_get_next(chunk_get_next_nl(after));

            if (  options::nl_squeeze_ifdef()
               && chunk_is_token(line_after, CT_PREPROC)
               && get_chunk_parent_type(line_after) == CT_PP_ENDIF)
            {
               LOG_FMT(LNEWLINE, "%s(%d): cannot add newline after orig_line %u due to nl_squeeze_ifdef\n",
                       __func__, __LINE__, end->orig_line);
            }
            else
            {
               double_newline_if_real(after);
            }
         }
      }
   }
}


//! Blank lines before and after one control statement, each option named for the rule trace.
static void control_blank_lines(chunk_t *pc, Option<iarf_e> &before, Option<iarf_e> &after)
{
   log_rule_B(before.name());
   newlines_if_for_while_switch_pre_blank_lines(pc, before());
   log_rule_B(after.name());
   newlines_if_for_while_switch_post_blank_lines(pc, after());
}


//! The option of the blank lines before a function of type func_type, or null for another type.
static Option<unsigned> *func_pre_blank_lines_option(c_token_t func_type)
{
   switch (func_type)
   {
   case CT_FUNC_CLASS_DEF:
      return(&options::nl_before_func_class_def);

   case CT_FUNC_CLASS_PROTO:
      return(&options::nl_before_func_class_proto);

   case CT_FUNC_DEF:
      return(&options::nl_before_func_body_def);

   case CT_FUNC_PROTO:
      return(&options::nl_before_func_body_proto);

   default:
      return(nullptr);
   }
}


/**
 * Gives the newline nl the count of func_type's option; answers whether it
 * had at least that count before.
 */
static bool do_it_newlines_func_pre_blank_lines(chunk_t *nl, c_token_t func_type)
{
   LOG_FUNC_ENTRY();

   nl = as_blank_line_newline(nl);

   if (nl == nullptr)
   {
      return(false);
   }
   Option<unsigned> *opt = func_pre_blank_lines_option(func_type);

   if (opt == nullptr)
   {
      LOG_FMT(LERR, "%s(%d):   setting to blank line(s) at line %u not possible\n",
              __func__, __LINE__, nl->orig_line);
      return(false);
   }
   log_rule_B(opt->name());
   const bool enough = (nl->nl_count >= (*opt)());

   if ((*opt)() != nl->nl_count)
   {
      blank_line_set(nl, *opt);
   }
   return(enough);
}


//! The chunk belongs to the head of a declaration (return type, qualifiers, template, extern "C").
static bool is_func_decl_head(chunk_t *pc)
{
   switch (pc->type)
   {
   case CT_DESTRUCTOR:
   case CT_TYPE:
   case CT_TEMPLATE:
   case CT_QUALIFIER:
   case CT_PTR_TYPE:
   case CT_BYREF:
   case CT_DC_MEMBER:
   case CT_EXTERN:
      return(true);

   case CT_STRING:
      return(get_chunk_parent_type(pc) == CT_EXTERN);

   default:
      return(false);
   }
}


/**
 * The blank lines before the function whose name is start: they go above
 * the comments, template and return-type lines that lead it.
 */
static void newlines_func_pre_blank_lines(chunk_t *start, c_token_t start_type)
{
   LOG_FUNC_ENTRY();

   Option<unsigned> *opt = func_pre_blank_lines_option(start_type);

   if (  start == nullptr
      || opt == nullptr)
   {
      return;
   }
   log_rule_B(opt->name());

   if ((*opt)() == 0)
   {
      return;
   }
   std::size_t first_line   = start->orig_line;
   chunk_t     *last_nl      = nullptr;
   chunk_t     *last_comment = nullptr;

   for (chunk_t *pc = chunk_get_prev(start); pc != nullptr; pc = chunk_get_prev(pc))
   {
      if (chunk_is_newline(pc))
      {
         last_nl = pc;

         if (  pc->nl_count > 1
            && do_it_newlines_func_pre_blank_lines(last_nl, start_type))
         {
            return;
         }
         continue;
      }

      if (chunk_is_comment(pc))
      {
         // the distance from the comment's last line to the function's first
         const long end_line = static_cast<long>(pc->orig_line)
                               + (chunk_is_token(pc, CT_COMMENT_MULTI) ? static_cast<long>(pc->nl_count) : 0);
         const bool above    = (  pc->orig_line < first_line
                               && static_cast<long>(first_line) - end_line < 2);
         const bool cpp_run  = (  chunk_is_token(pc, CT_COMMENT_CPP)
                               && chunk_is_token(last_comment, CT_COMMENT_CPP)
                               && pc->orig_line + 1 == last_comment->orig_line);

         if (  above
            || cpp_run)
         {
            last_comment = pc;
         }
         else
         {
            do_it_newlines_func_pre_blank_lines(last_nl, start_type);
         }
         continue;
      }

      if (is_func_decl_head(pc))
      {
         first_line = pc->orig_line;
         continue;
      }

      if (  chunk_is_token(pc, CT_ANGLE_CLOSE)
         && get_chunk_parent_type(pc) == CT_TEMPLATE)
      {
         chunk_t *open = chunk_skip_to_match_rev(pc);

         if (open == nullptr)
         {
            continue;
         }
         first_line = open->orig_line;
         pc         = open;
         continue;
      }
      do_it_newlines_func_pre_blank_lines(last_nl, start_type);
      return;
   }
}


//! Whether a variable definition starts at pc (next being the chunk after it).
static bool is_var_def(chunk_t *pc, chunk_t *next)
{
   if (  chunk_is_token(pc, CT_DECLTYPE)
      && chunk_is_token(next, CT_PAREN_OPEN))
   {
      next = chunk_get_next_ncnnl(chunk_skip_to_match(next));
   }
   else if (!chunk_is_type(pc))
   {
      return(false);
   }
   else if (chunk_is_token(next, CT_DC_MEMBER))
   {
      next = chunk_skip_dc_member(next);
   }
   else if (chunk_is_token(next, CT_ANGLE_OPEN))
   {
      next = chunk_get_next_ncnnl(chunk_skip_to_match(next));
   }
   return(  (  chunk_is_type(next)
            && get_chunk_parent_type(next) != CT_FUNC_DEF)
         || chunk_is_token(next, CT_WORD)
         || chunk_is_token(next, CT_FUNC_CTOR_VAR));
}


//! The walk state of one block of newline_def_blk.
struct def_blk_frame_t
{
   chunk_t *start;
   bool    fn_top;
   bool    line_done;
   bool    first_blk;
   bool    in_blk;
};


//! Where a block that starts at start ends for the walk when it is a braced initialiser, else null.
static chunk_t *def_blk_braced_init_end(chunk_t *start, bool &is_init)
{
   chunk_t *prev = chunk_get_prev_ncnnlni(start);

   is_init = chunk_is_token(prev, CT_ASSIGN);

   if (!is_init)
   {
      return(nullptr);
   }
   return(chunk_get_next_ncnnl(chunk_get_next_type(start, CT_BRACE_CLOSE, static_cast<int>(start->level))));
}


/**
 * The end of the statement before pc for the variable-block rules: the
 * previous semicolon at pc's level, else the opening brace of pc's block.
 * The search stays inside the block.
 */
static chunk_t *def_blk_statement_end_before(chunk_t *pc)
{
   for (chunk_t *tmp = chunk_get_prev(pc); tmp != nullptr; tmp = chunk_get_prev(tmp))
   {
      if (  chunk_is_token(tmp, CT_SEMICOLON)
         && tmp->level == pc->level)
      {
         return(tmp);
      }

      if (tmp->level < pc->level)
      {
         if (  chunk_is_token(tmp, CT_BRACE_OPEN)
            && tmp->level + 1 == pc->level)
         {
            return(tmp);
         }
         return(pc->level > 0
                ? chunk_get_prev_type(tmp, CT_BRACE_OPEN, static_cast<int>(pc->level) - 1)
                : nullptr);
      }
   }
   return(nullptr);
}


/**
 * One chunk of the variable-block walk that is the first code of its line
 * (frame f): the block rules. Answers the chunk the walk continues after,
 * or null to stop the frame's walk with no answer.
 */
static chunk_t *def_blk_line_start(def_blk_frame_t &f, chunk_t *pc, bool &stop)
{
   chunk_t *next = chunk_get_next_ncnnl(pc);

   if (  chunk_is_token(next, CT_PTR_TYPE)
      || chunk_is_token(next, CT_BYREF))
   {
      next = chunk_get_next_ncnnl(next);
   }

   if (next == nullptr)
   {
      stop = true;
      return(nullptr);
   }

   if (is_var_def(pc, next))
   {
      LOG_FMT(LBLANKD, "%s(%d): variable definition at orig_line %u\n", __func__, __LINE__, pc->orig_line);
      log_rule_B("nl_var_def_blk_start");

      // an inner block of definitions gets its lines before it; the block
      // at the top of a body follows its opening brace directly
      if (  !f.in_blk
         && !f.first_blk
         && options::nl_var_def_blk_start() > 0)
      {
         chunk_t *ref = chunk_get_prev(pc);

         while (  chunk_is_newline(ref)
               || chunk_is_token(ref, CT_DC_MEMBER)
               || chunk_is_token(ref, CT_TYPE))
         {
            ref = chunk_get_prev(ref);
         }
         newline_min_after(ref, options::nl_var_def_blk_start(), PCF_VAR_DEF);
      }
      log_rule_B("nl_var_def_blk_in");

      if (  f.in_blk
         && options::nl_var_def_blk_in() > 0)
      {
         chunk_t *nl = chunk_get_prev(pc);

         if (  chunk_is_token(nl, CT_NEWLINE)
            && nl->nl_count > options::nl_var_def_blk_in())
         {
            nl->nl_count = options::nl_var_def_blk_in();
            MARK_CHANGE();
         }
      }
      chunk_t *semi = chunk_get_next_type(pc, CT_SEMICOLON, static_cast<int>(pc->level));

      f.in_blk = true;
      return(semi);
   }

   if (f.in_blk)
   {
      // the block of definitions ended before this line
      chunk_t *prev = def_blk_statement_end_before(pc);

      if (  chunk_is_token(prev, CT_STRING)
         && get_chunk_parent_type(prev) == CT_EXTERN
         && chunk_is_token(chunk_get_prev(prev), CT_EXTERN))
      {
         prev = chunk_get_prev_ncnnlni(chunk_get_prev(prev));
      }
      log_rule_B("nl_var_def_blk_end");

      if (options::nl_var_def_blk_end() > 0)
      {
         newline_min_after(prev, options::nl_var_def_blk_end(), PCF_VAR_DEF);
      }
      log_rule_B("nl_func_var_def_blk");

      if (  f.first_blk
         && f.fn_top
         && options::nl_func_var_def_blk() > 0)
      {
         newline_min_after(prev, options::nl_func_var_def_blk() + 1, PCF_VAR_DEF);
      }
      f.in_blk = false;
   }
   // a later block of definitions is no longer the one at the top
   f.first_blk = false;
   return(pc);
}


chunk_t *newline_def_blk(chunk_t *start, bool fn_top)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return(nullptr);
   }
   // Nested blocks are walked with a stack of frames, not by recursion, so
   // that deeply nested input cannot exhaust the call stack. The brace rules
   // call this for every function body: the stack's storage is kept from
   // one call to the next (nothing inside calls back here).
   static std::vector<def_blk_frame_t> frames;

   frames.clear();
   chunk_t                      *answer = nullptr;
   chunk_t                      *pc     = nullptr;
   bool                         is_init = false;

   answer = def_blk_braced_init_end(start, is_init);

   if (is_init)
   {
      return(answer);
   }
   frames.push_back({ start, fn_top, false, true, false });
   pc = chunk_get_next(start);

   // the frame's walk ends with an answer: the enclosing frame continues at it
   auto finish = [&](chunk_t *res) -> bool
   {
      frames.pop_back();

      if (frames.empty())
      {
         answer = res;
         return(true);
      }
      pc = res;
      return(false);
   };

   for (;;)
   {
      def_blk_frame_t &f = frames.back();

      if (pc == nullptr)
      {
         if (finish(nullptr))
         {
            break;
         }
         continue;
      }

      if (  pc->level < f.start->level
         && pc->level != 0)
      {
         if (finish(pc))
         {
            break;
         }
         continue;
      }

      if (chunk_is_token(chunk_get_next(pc), CT_DC_MEMBER))
      {
         chunk_t *last = chunk_skip_dc_member(pc);

         if (last != nullptr)
         {
            pc = last;
         }
      }

      if (chunk_is_comment(pc))
      {
         pc = chunk_get_next(pc);
         continue;
      }

      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         chunk_t *init_end = def_blk_braced_init_end(pc, is_init);

         if (is_init)
         {
            pc = init_end;
         }
         else
         {
            frames.push_back({ pc, false, false, true, false });
            pc = chunk_get_next(pc);
         }
         continue;
      }

      if (  chunk_is_token(pc, CT_BRACE_CLOSE)
         || (  pc->flags.test(PCF_IN_PREPROC)
            && !f.in_blk))
      {
         if (finish(chunk_get_next(pc)))
         {
            break;
         }
         continue;
      }

      if (chunk_is_token(pc, CT_VBRACE_OPEN))
      {
         chunk_t *vclose = chunk_get_next_type(pc, CT_VBRACE_CLOSE, static_cast<int>(pc->level));

         pc = chunk_get_next(vclose);
         continue;
      }

      if (pc->brace_level < pc->level)
      {
         pc = chunk_get_next(pc);
         continue;
      }

      if (chunk_is_newline(pc))
      {
         f.line_done = false;
         pc          = chunk_get_next(pc);
         continue;
      }

      if (  !f.line_done
         && !chunk_is_token(pc, CT_FUNC_CLASS_DEF)
         && !chunk_is_token(pc, CT_FUNC_CLASS_PROTO)
         && (  pc->level == f.start->level + 1
            || pc->level == 0))
      {
         bool stop = false;

         f.line_done = true;
         pc          = def_blk_line_start(f, pc, stop);

         if (stop)
         {
            if (finish(nullptr))
            {
               break;
            }
            continue;
         }
         pc = chunk_get_next(pc);
         continue;
      }

      if (chunk_is_token(pc, CT_FUNC_CLASS_DEF))
      {
         f.line_done = true;
         log_rule_B("nl_var_def_blk_end");

         if (  f.in_blk
            && options::nl_var_def_blk_end() > 0)
         {
            newline_min_after(chunk_get_prev(chunk_get_prev(pc)), options::nl_var_def_blk_end(), PCF_VAR_DEF);
            pc          = chunk_get_next(pc);
            f.first_blk = false;
            f.in_blk    = false;
         }
      }
      f.line_done = true;
      pc          = chunk_get_next(pc);
   }
   return(answer);
}


// ------------------------------------------------------------------------
// Whole-file blank-line passes

//! Whether any option of newlines_insert_blank_lines asks for something: else its walk would change nothing.
static bool insert_blank_lines_options_set()
{
   return(  iarf_edits(options::nl_before_if())
         || iarf_edits(options::nl_after_if())
         || iarf_edits(options::nl_before_for())
         || iarf_edits(options::nl_after_for())
         || iarf_edits(options::nl_before_while())
         || iarf_edits(options::nl_after_while())
         || iarf_edits(options::nl_before_switch())
         || iarf_edits(options::nl_after_switch())
         || iarf_edits(options::nl_before_synchronized())
         || iarf_edits(options::nl_after_synchronized())
         || iarf_edits(options::nl_before_do())
         || iarf_edits(options::nl_after_do())
         || iarf_edits(options::nl_oc_before_interface())
         || iarf_edits(options::nl_oc_before_end())
         || iarf_edits(options::nl_oc_before_implementation())
         || options::nl_before_func_class_def() > 0
         || options::nl_before_func_class_proto() > 0
         || options::nl_before_func_body_def() > 0
         || options::nl_before_func_body_proto() > 0);
}


void newlines_insert_blank_lines()
{
   LOG_FUNC_ENTRY();

   if (!insert_blank_lines_options_set())
   {
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      switch (pc->type)
      {
      case CT_IF:
         control_blank_lines(pc, options::nl_before_if, options::nl_after_if);
         break;

      case CT_FOR:
         control_blank_lines(pc, options::nl_before_for, options::nl_after_for);
         break;

      case CT_WHILE:
         control_blank_lines(pc, options::nl_before_while, options::nl_after_while);
         break;

      case CT_SWITCH:
         control_blank_lines(pc, options::nl_before_switch, options::nl_after_switch);
         break;

      case CT_SYNCHRONIZED:
         control_blank_lines(pc, options::nl_before_synchronized, options::nl_after_synchronized);
         break;

      case CT_DO:
         control_blank_lines(pc, options::nl_before_do, options::nl_after_do);
         break;

      case CT_OC_INTF:
         log_rule_B("nl_oc_before_interface");
         newlines_if_for_while_switch_pre_blank_lines(pc, options::nl_oc_before_interface());
         break;

      case CT_OC_END:
         log_rule_B("nl_oc_before_end");
         newlines_if_for_while_switch_pre_blank_lines(pc, options::nl_oc_before_end());
         break;

      case CT_OC_IMPL:
         log_rule_B("nl_oc_before_implementation");
         newlines_if_for_while_switch_pre_blank_lines(pc, options::nl_oc_before_implementation());
         break;

      case CT_FUNC_CLASS_DEF:
      case CT_FUNC_DEF:
      case CT_FUNC_CLASS_PROTO:
      case CT_FUNC_PROTO:
         log_rule_B("nl_class_leave_one_liner_groups");

         if (  options::nl_class_leave_one_liner_groups()
            && is_class_one_liner(pc))
         {
            newlines_func_pre_blank_lines(pc, CT_FUNC_PROTO);
         }
         else
         {
            newlines_func_pre_blank_lines(pc, pc->type);
         }
         break;

      default:
         break;
      }
   }
}


void newlines_functions_remove_extra_blank_lines()
{
   LOG_FUNC_ENTRY();

   log_rule_B("nl_max_blank_in_func");
   const unsigned nl_max_blank_in_func = options::nl_max_blank_in_func();

   if (nl_max_blank_in_func == 0)
   {
      LOG_FMT(LBLANK, "%s(%d): nl_max_blank_in_func is zero\n", __func__, __LINE__);
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  !chunk_is_token(pc, CT_BRACE_OPEN)
         || (  get_chunk_parent_type(pc) != CT_FUNC_DEF
            && get_chunk_parent_type(pc) != CT_CPP_LAMBDA))
      {
         continue;
      }
      const std::size_t level = pc->level;

      for (pc = chunk_get_next(pc); pc != nullptr; pc = chunk_get_next(pc))
      {
         if (  chunk_is_token(pc, CT_BRACE_CLOSE)
            && pc->level == level)
         {
            break;
         }

         // only real line ends carry blank lines: the count of any other
         // chunk (a comment counts the lines inside it) is no blank line
         if (  chunk_is_token(pc, CT_NEWLINE)
            && pc->nl_count > nl_max_blank_in_func)
         {
            pc->nl_count = nl_max_blank_in_func;
            MARK_CHANGE();
            remove_next_newlines(pc);
         }
      }

      if (pc == nullptr)
      {
         break;
      }
   }
}


void newlines_squeeze_ifdef()
{
   LOG_FUNC_ENTRY();

   log_rule_B("nl_squeeze_ifdef_top_level");

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (  !chunk_is_token(pc, CT_PREPROC)
         || (  pc->level == 0
            && !options::nl_squeeze_ifdef_top_level()))
      {
         continue;
      }
      chunk_t *ppr = chunk_get_next(pc);

      if (  !chunk_is_token(ppr, CT_PP_IF)
         && !chunk_is_token(ppr, CT_PP_ELSE)
         && !chunk_is_token(ppr, CT_PP_ENDIF))
      {
         continue;
      }
      chunk_t *pnl = chunk_get_next_nl(ppr);

      if (pnl == nullptr)
      {
         continue;
      }

      if (!chunk_is_token(ppr, CT_PP_IF))
      {
         chunk_t *prev_nl = chunk_get_prev_nl(pc);

         if (  chunk_is_token(prev_nl, CT_NEWLINE)
            && prev_nl->nl_count > 1)
         {
            prev_nl->nl_count = 1;
            MARK_CHANGE();
         }
      }

      if (  !chunk_is_token(ppr, CT_PP_ENDIF)
         && chunk_is_token(pnl, CT_NEWLINE)
         && pnl->nl_count > 1)
      {
         pnl->nl_count = 1;
         MARK_CHANGE();
      }
   }
}


static bool is_squeezable_paren_close(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_PAREN_CLOSE)
         || chunk_is_token(pc, CT_SPAREN_CLOSE)
         || chunk_is_token(pc, CT_TPAREN_CLOSE)
         || chunk_is_token(pc, CT_FPAREN_CLOSE));
}


void newlines_squeeze_paren_close()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      const bool at_newline = chunk_is_token(pc, CT_NEWLINE);
      chunk_t    *prev      = at_newline ? chunk_get_prev(pc) : pc;
      chunk_t    *next      = chunk_get_next(pc);

      if (  !is_squeezable_paren_close(prev)
         || !is_squeezable_paren_close(next))
      {
         continue;
      }
      // the run of closers must start its line
      chunk_t *first = prev;

      while (is_squeezable_paren_close(chunk_get_prev(first)))
      {
         first = chunk_get_prev(first);
      }
      chunk_t *before = chunk_get_prev(first);

      if (  before != nullptr
         && !chunk_is_token(before, CT_NEWLINE))
      {
         continue;
      }
      chunk_t *prev_op = chunk_skip_to_match_rev(prev);
      chunk_t *next_op = chunk_skip_to_match_rev(next);

      if (  prev_op == nullptr
         || next_op == nullptr)
      {
         continue;
      }
      // are both openers on one line? (the later closer's opener comes first)
      bool same_line = true;

      for (chunk_t *tmp = next_op; tmp != nullptr && tmp != prev_op; tmp = chunk_get_next(tmp))
      {
         if (chunk_is_token(tmp, CT_NEWLINE))
         {
            same_line = false;
            break;
         }
      }

      if (same_line)
      {
         newline_del_between(prev, next);

         if (at_newline)
         {
            // the newline may be gone: the second closer is looked at next
            pc = chunk_get_prev(next);
         }
      }
      else
      {
         newline_add_between(prev, next);
      }
   }
}


//! Inserts a newline of count line ends before or after ref (the first or last chunk of the file).
static void add_file_edge_newline(chunk_t *ref, std::size_t count, bool before)
{
   chunk_t nl;

   set_chunk_type(&nl, CT_NEWLINE);
   nl.str       = "\n";
   nl.orig_line = ref->orig_line;
   nl.orig_col  = ref->orig_col;
   nl.pp_level  = ref->pp_level;
   nl.nl_count  = count;

   if (before)
   {
      watched_add(&nl, ref, false);
   }
   else
   {
      watched_add(&nl, ref, true);
   }
   MARK_CHANGE();
}


/**
 * One end of the file: edge is its first or last chunk, before tells which
 * end. A missing newline is added with the minimum, REMOVE deletes the
 * newline, FORCE or a count below the minimum sets the minimum. FORCE
 * always leaves at least one line end at the end of the file, and never a
 * newline that stands for no line end at its start.
 */
static void eat_file_edge(chunk_t *edge, bool at_start, iarf_e av, std::size_t min_count)
{
   if (edge == nullptr)
   {
      return;
   }

   if (  !at_start
      && av == IARF_FORCE
      && min_count == 0)
   {
      min_count = 1;
   }

   if (!(  (av & IARF_REMOVE)
        || (  (av & IARF_ADD)
           && min_count > 0)))
   {
      return;
   }

   if (!chunk_is_token(edge, CT_NEWLINE))
   {
      if (  (av & IARF_ADD)
         && min_count > 0)
      {
         add_file_edge_newline(edge, min_count, at_start);
      }
      return;
   }

   if (  av == IARF_REMOVE
      || (  av == IARF_FORCE
         && min_count == 0))
   {
      // only the newline goes: the file's first code chunk always stays
      watched_del(edge);
      MARK_CHANGE();
      return;
   }

   if (  av == IARF_FORCE
      || edge->nl_count < min_count)
   {
      if (  at_start
         || edge->nl_count != min_count)
      {
         edge->nl_count = min_count;
         MARK_CHANGE();
      }
   }
}


void newlines_eat_start_end()
{
   LOG_FUNC_ENTRY();

   if (cpd.frag_offset != 0)
   {
      return;
   }
   log_rule_B("nl_start_of_file");
   log_rule_B("nl_start_of_file_min");
   eat_file_edge(chunk_get_head(), true, options::nl_start_of_file(), options::nl_start_of_file_min());
   log_rule_B("nl_end_of_file");
   log_rule_B("nl_end_of_file_min");
   eat_file_edge(chunk_get_tail(), false, options::nl_end_of_file(), options::nl_end_of_file_min());
}


void newlines_positions(bool class_colons, bool constr_colons)
{
   LOG_FUNC_ENTRY();

   if (options::pos_bool() != TP_IGNORE)
   {
      newlines_chunk_pos(CT_BOOL, options::pos_bool());
   }

   if (options::pos_compare() != TP_IGNORE)
   {
      newlines_chunk_pos(CT_COMPARE, options::pos_compare());
   }

   if (options::pos_conditional() != TP_IGNORE)
   {
      newlines_chunk_pos(CT_COND_COLON, options::pos_conditional());
      newlines_chunk_pos(CT_QUESTION, options::pos_conditional());
   }

   if (  options::pos_comma() != TP_IGNORE
      || options::pos_enum_comma() != TP_IGNORE)
   {
      newlines_chunk_pos(CT_COMMA, options::pos_comma());
   }

   if (options::pos_assign() != TP_IGNORE)
   {
      newlines_chunk_pos(CT_ASSIGN, options::pos_assign());
   }

   if (options::pos_arith() != TP_IGNORE)
   {
      newlines_chunk_pos(CT_ARITH, options::pos_arith());
      newlines_chunk_pos(CT_CARET, options::pos_arith());
   }

   if (options::pos_shift() != TP_IGNORE)
   {
      newlines_chunk_pos(CT_SHIFT, options::pos_shift());
   }
   if (class_colons)
   {
      newlines_class_colon_pos(CT_CLASS_COLON);
   }

   if (constr_colons)
   {
      newlines_class_colon_pos(CT_CONSTR_COLON);
   }
}

/**
 * @file parens.cpp
 * Full parentheses around boolean conditions.
 */
#include "parens.h"

#include "chunk_list.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"

#include <vector>

using namespace quorvel;


constexpr log_sev_t LCURRENT = LPARADD;


namespace
{

/**
 * A new paren chunk of type and text at the input position and nesting of
 * ref. Its input end is set where the paren stands against ref (ref's start
 * for an opener, its end for a closer), so that spacing which keeps the
 * input gaps sees no gap between the paren and its operand and the operand's
 * old gap on the paren's other side.
 */
chunk_t make_paren(c_token_t type, const char *text, const chunk_t *ref)
{
   chunk_t pc;

   pc.type         = type;
   pc.str          = text;
   pc.orig_line    = ref->orig_line;
   pc.orig_col     = ref->orig_col;
   pc.orig_col_end = (type == CT_PAREN_OPEN) ? ref->orig_col : ref->orig_col_end;
   pc.level        = ref->level;
   pc.brace_level  = ref->brace_level;
   pc.pp_level     = ref->pp_level;
   pc.flags        = ref->flags & PCF_CONTEXT_FLAGS;
   return(pc);
}


//! Wraps the chunks strictly between first and last in a new paren pair.
void add_parens_between(chunk_t *first, chunk_t *last)
{
   LOG_FUNC_ENTRY();
   chunk_t *inner_first = chunk_get_next_ncnnl(first);

   if (  inner_first == nullptr
      || inner_first == last)
   {
      return;
   }
   chunk_t *inner_last = chunk_get_prev_ncnnl(last, scope_e::PREPROC);

   if (inner_last == nullptr)
   {
      return;
   }
   LOG_FMT(LPARADD, "%s: line %u between %s [lvl=%u] and %s [lvl=%u]\n",
           __func__, first->orig_line, first->text(), first->level, last->text(), last->level);

   const chunk_t open  = make_paren(CT_PAREN_OPEN, "(", inner_first);
   const chunk_t close = make_paren(CT_PAREN_CLOSE, ")", inner_last);

   chunk_add_before(&open, inner_first);
   chunk_add_after(&close, inner_last);

   for (chunk_t *pc = inner_first; pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      pc->level++;

      if (pc == inner_last)
      {
         break;
      }
   }
}


//! One parenthesised range under examination.
struct paren_range_t
{
   chunk_t *open;
   chunk_t *close;
   chunk_t *ref;            //!< the chunk before the current operand
   bool    compare_seen;    //!< the current operand holds a comparison
};


/**
 * Wraps each comparison that is one operand among several in the range
 * from popen to pclose, and does the same inside every nested paren pair.
 * Nested pairs are kept on an explicit stack, so that no depth of nesting
 * can exhaust the call stack.
 */
void check_bool_parens(chunk_t *popen, chunk_t *pclose)
{
   LOG_FUNC_ENTRY();
   const bool                 add = !language_is_set(LANG_CS);
   std::vector<paren_range_t> ranges;

   ranges.push_back({ popen, pclose, popen, false });
   chunk_t *pc = popen;

   // Ends the innermost range, wrapping its last operand when asked and it
   // holds a comparison; answers where the enclosing range goes on.
   auto end_range = [&ranges, add](bool wrap_last)
   {
      const paren_range_t rng = ranges.back();

      ranges.pop_back();

      if (  wrap_last
         && rng.compare_seen
         && rng.ref != rng.open
         && add)
      {
         add_parens_between(rng.ref, rng.close);
      }
      return(rng.close);
   };

   while (!ranges.empty())
   {
      paren_range_t &rng = ranges.back();

      pc = chunk_get_next_ncnnl(pc);

      if (  pc == nullptr
         || pc == rng.close)
      {
         pc = end_range(true);
         continue;
      }

      if (pc->flags.test(PCF_IN_PREPROC))
      {
         LOG_FMT(LPARADD2, "%s(%d): orig_line %u: a preprocessor line ends the examination\n",
                 __func__, __LINE__, pc->orig_line);
         pc = end_range(false);
         continue;
      }

      switch (pc->type)
      {
      case CT_BOOL:
      case CT_QUESTION:
      case CT_COND_COLON:
      case CT_COLON:   // a conditional colon that marking left unclassified
      case CT_COMMA:
         if (rng.compare_seen)
         {
            rng.compare_seen = false;

            if (add)
            {
               add_parens_between(rng.ref, pc);
            }
         }
         rng.ref = pc;
         break;

      // An init-statement (`if (auto x = f(); x == 1)`) or an assignment
      // binds looser than every operator that can be wrapped: what stands
      // before it is no operand, so nothing is wrapped across it.
      case CT_SEMICOLON:
      case CT_VSEMICOLON:
      case CT_ASSIGN:
         rng.compare_seen = false;
         rng.ref          = pc;
         break;

      case CT_COMPARE:
         rng.compare_seen = true;
         break;

      case CT_BRACE_OPEN:
      case CT_SQUARE_OPEN:
      case CT_ANGLE_OPEN:
      {
         chunk_t *match = chunk_skip_to_match(pc);

         if (match == nullptr)
         {
            // Nothing after an unmatched bracket belongs to this range.
            pc = end_range(true);
            continue;
         }
         pc = match;
         break;
      }

      default:
         if (chunk_is_paren_open(pc))
         {
            // Lambda parameter parens are no bracket pair of the general match.
            chunk_t *match = chunk_is_token(pc, CT_LPAREN_OPEN)
                             ? chunk_get_next_type(pc, CT_LPAREN_CLOSE, static_cast<int>(pc->level))
                             : chunk_skip_to_match(pc);

            if (  match != nullptr
               && match != pc)
            {
               ranges.push_back({ pc, match, pc, false });
            }
         }
         break;
      }
   }
}

} // namespace


void do_parens()
{
   LOG_FUNC_ENTRY();

   log_rule_B("mod_full_paren_if_bool");

   if (!options::mod_full_paren_if_bool())
   {
      return;
   }
   chunk_t *pc = chunk_get_next_ncnnl(chunk_get_head());

   while (pc != nullptr)
   {
      if (  chunk_is_token(pc, CT_SPAREN_OPEN)
         && (  get_chunk_parent_type(pc) == CT_IF
            || get_chunk_parent_type(pc) == CT_ELSEIF
            || get_chunk_parent_type(pc) == CT_SWITCH))
      {
         chunk_t *close = chunk_get_next_type(pc, CT_SPAREN_CLOSE, static_cast<int>(pc->level), scope_e::PREPROC);

         if (close != nullptr)
         {
            check_bool_parens(pc, close);
            pc = close;
         }
      }
      pc = chunk_get_next_ncnnl(pc);
   }
}

/**
 * @file braces.cpp
 * Adding, removing and converting braces; case braces; comments after long
 * closing braces.
 *
 * The brace pass of the tokenizer has put a virtual brace pair around every
 * body without braces, so removing braces turns a real pair virtual and
 * adding turns a virtual pair real; chunks are created and deleted only for
 * case braces and when an else whose braced body is just an if becomes an
 * 'else if'.
 */
#include "braces.h"

#include "calculate_closing_brace_position.h"
#include "chunk_list.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "newlines.h"
#include "options.h"
#include "quorvel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace quorvel;


constexpr log_sev_t LCURRENT = LBRDEL;


static void convert_brace(chunk_t *br);
static void convert_vbrace(chunk_t *vbr);


//! Ends the run: the inner-brace count of a body walk would go below zero.
[[noreturn]] static void brace_count_is_zero(const char *func, int line, const chunk_t *pc)
{
   log_flush(true);
   fprintf(stderr, "%s(%d): br_count is ZERO, cannot be decremented, at line %u, column %u\n",
           func, line, pc->orig_line, pc->orig_col);
   quorvel_fatal_exit(70);
}


/**
 * The names of the macros this file defines whose replacement holds a
 * statement of its own (a ';', a brace or an if): 'if (a) { M(x); } else'
 * cannot lose its braces when M expands to two statements or to an if.
 */
static std::unordered_set<std::string> g_statement_macros;


static void collect_statement_macros()
{
   g_statement_macros.clear();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  !chunk_is_token(pc, CT_MACRO_FUNC)
         && !chunk_is_token(pc, CT_MACRO))
      {
         continue;
      }

      for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr && tmp->flags.test(PCF_IN_PREPROC); tmp = chunk_get_next(tmp))
      {
         if (  chunk_is_semicolon(tmp)
            || chunk_is_token(tmp, CT_BRACE_OPEN)
            || chunk_is_token(tmp, CT_VBRACE_OPEN)
            || chunk_is_token(tmp, CT_IF))
         {
            g_statement_macros.insert(pc->text());
            break;
         }
      }
   }
}


//! The chunk names a macro of this file that expands to statements.
static bool is_statement_macro_use(chunk_t *pc)
{
   return(  !g_statement_macros.empty()
         && !pc->flags.test(PCF_IN_PREPROC)
         && g_statement_macros.count(pc->text()) > 0);
}


//! The chunk ends a statement of a body for the brace-removal tests (the statements that count as one).
static bool is_body_statement_keyword(const chunk_t *pc)
{
   return(  chunk_is_semicolon(pc)
         || chunk_is_token(pc, CT_IF)
         || chunk_is_token(pc, CT_ELSEIF)
         || chunk_is_token(pc, CT_FOR)
         || chunk_is_token(pc, CT_DO)
         || chunk_is_token(pc, CT_WHILE)
         || chunk_is_token(pc, CT_USING_STMT));
}


//! Whether the parenthesised condition before the brace spans more than one line.
static bool paren_multiline_before_brace(chunk_t *brace)
{
   if (  !chunk_is_token(brace, CT_BRACE_OPEN)
      && !chunk_is_token(brace, CT_BRACE_CLOSE))
   {
      return(false);
   }
   const c_token_t parent = get_chunk_parent_type(brace);

   if (  parent != CT_IF
      && parent != CT_ELSEIF
      && parent != CT_FOR
      && parent != CT_USING_STMT
      && parent != CT_WHILE
      && parent != CT_FUNC_CLASS_DEF
      && parent != CT_FUNC_DEF)
   {
      return(false);
   }
   chunk_t *paren_close = chunk_get_prev_type(brace, CT_SPAREN_CLOSE, static_cast<int>(brace->level));
   chunk_t *paren_open  = chunk_skip_to_match_rev(paren_close);

   if (  paren_close == nullptr
      || paren_open == nullptr
      || paren_close == brace
      || paren_open == paren_close)
   {
      return(false);
   }
   std::size_t nl_count = 0;

   if (!newlines_between(paren_open, paren_close, nl_count))
   {
      LOG_FMT(LERR, "%s(%d): newlines_between error\n", __func__, __LINE__);
      return(false);
   }
   return(nl_count > 0);
}


//! The chain rule's addition test for one virtual pair: the body spans more newlines than the limit.
static bool should_add_braces(chunk_t *vbopen)
{
   log_rule_B("mod_full_brace_nl");
   const unsigned limit = options::mod_full_brace_nl();

   if (limit == 0)
   {
      return(false);
   }
   std::size_t nl_count = 0;
   chunk_t     *pc      = chunk_get_next_nc(vbopen, scope_e::PREPROC);

   for ( ; pc != nullptr && pc->level > vbopen->level; pc = chunk_get_next_nc(pc, scope_e::PREPROC))
   {
      if (chunk_is_newline(pc))
      {
         nl_count += pc->nl_count;
      }
   }
   return(  pc != nullptr
         && nl_count > limit
         && vbopen->pp_level == pc->pp_level);
}


//! The chain rule's removal test for one real pair.
static bool can_remove_braces(chunk_t *bopen)
{
   LOG_FUNC_ENTRY();

   if (bopen->flags.test(PCF_IN_PREPROC))
   {
      return(false);
   }

   if (chunk_is_token(chunk_get_next_ncnnl(bopen, scope_e::PREPROC), CT_BRACE_CLOSE))
   {
      return(false);                   // an empty body keeps its braces
   }
   const std::size_t level      = bopen->level + 1;
   std::size_t       stmt_count = 0;
   std::size_t       nl_count   = 0;
   std::size_t       br_count   = 0;
   bool              hit_semi   = false;
   chunk_t           *prev      = nullptr;
   chunk_t           *pc        = chunk_get_next_nc(bopen);

   log_rule_B("mod_full_brace_nl");

   for ( ; pc != nullptr && pc->level >= level; prev = pc, pc = chunk_get_next_nc(pc))
   {
      if (pc->flags.test(PCF_IN_PREPROC))
      {
         return(false);
      }

      if (chunk_is_newline(pc))
      {
         nl_count += pc->nl_count;

         if (  options::mod_full_brace_nl() > 0
            && nl_count > options::mod_full_brace_nl())
         {
            return(false);
         }
         continue;
      }

      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         br_count++;
      }
      else if (chunk_is_token(pc, CT_BRACE_CLOSE))
      {
         if (br_count == 0)
         {
            brace_count_is_zero(__func__, __LINE__, pc);
         }
         br_count--;

         if (pc->level == level)
         {
            stmt_count++;
            hit_semi = true;
         }
      }

      if (pc->level == level)
      {
         if (  stmt_count > 0
            && hit_semi)
         {
            return(false);
         }

         if (  chunk_is_token(pc, CT_ELSE)
            || is_statement_macro_use(pc))
         {
            return(false);
         }

         if (  is_body_statement_keyword(pc)
            || (  chunk_is_token(pc, CT_BRACE_OPEN)
               && chunk_is_token(prev, CT_FPAREN_CLOSE)))
         {
            hit_semi |= chunk_is_semicolon(pc);

            if (++stmt_count > 1)
            {
               return(false);
            }
         }
      }
   }

   if (pc == nullptr)
   {
      return(false);
   }

   // the body ends with an inner if and an else follows
   if (  chunk_is_token(pc, CT_BRACE_CLOSE)
      && get_chunk_parent_type(pc) == CT_IF)
   {
      chunk_t *next  = chunk_get_next_ncnnl(pc, scope_e::PREPROC);
      chunk_t *prev2 = chunk_get_prev_ncnnl(pc);

      if (  chunk_is_token(next, CT_ELSE)
         && chunk_is_closing_brace(prev2)
         && get_chunk_parent_type(prev2) == CT_IF)
      {
         return(false);
      }
   }
   return(  chunk_is_token(pc, CT_BRACE_CLOSE)
         && pc->pp_level == bopen->pp_level);
}


//! All blocks of the if-chain that starts at br_start agree on braces.
static void process_if_chain(chunk_t *br_start)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LBRCH, "%s(%d): if starts on line %u, orig_col is %u\n",
           __func__, __LINE__, br_start->orig_line, br_start->orig_col);

   std::vector<chunk_t *> braces;
   bool                   must_have_braces = false;
   chunk_t                *pc              = br_start;

   braces.reserve(16);

   while (pc != nullptr)
   {
      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         const bool keep = !can_remove_braces(pc);

         LOG_FMT(LBRCH, "%s(%d): braces on line %u: keep is %s\n",
                 __func__, __LINE__, pc->orig_line, keep ? "yes" : "no");
         must_have_braces |= keep;
      }
      else
      {
         const bool add = should_add_braces(pc);

         LOG_FMT(LBRCH, "%s(%d): virtual braces on line %u: add is %s\n",
                 __func__, __LINE__, pc->orig_line, add ? "yes" : "no");
         must_have_braces |= add;
      }
      braces.push_back(pc);
      chunk_t *br_close = chunk_skip_to_match(pc, scope_e::PREPROC);

      if (br_close == nullptr)
      {
         break;
      }
      braces.push_back(br_close);

      pc = chunk_get_next_ncnnl(br_close, scope_e::PREPROC);

      if (!chunk_is_token(pc, CT_ELSE))
      {
         break;
      }
      log_rule_B("mod_full_brace_if_chain_only");

      if (options::mod_full_brace_if_chain_only())
      {
         must_have_braces = true;      // the chain has an else part
      }
      pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

      if (chunk_is_token(pc, CT_ELSEIF))
      {
         while (  pc != nullptr
               && !chunk_is_opening_brace(pc))
         {
            pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC);
         }
      }

      if (!chunk_is_opening_brace(pc))
      {
         break;
      }
   }

   if (must_have_braces)
   {
      LOG_FMT(LBRCH, "%s(%d): the chain keeps or gets braces\n", __func__, __LINE__);

      for (auto it = braces.rbegin(); it != braces.rend(); ++it)
      {
         chunk_flags_set(*it, PCF_KEEP_BRACE);

         if (chunk_is_vbrace(*it))
         {
            convert_vbrace(*it);
         }
      }
      return;
   }
   log_rule_B("mod_full_brace_if_chain");

   if (options::mod_full_brace_if_chain())
   {
      log_rule_B("mod_full_brace_nl_block_rem_mlcond");
      const bool keep_mlcond = options::mod_full_brace_nl_block_rem_mlcond();

      LOG_FMT(LBRCH, "%s(%d): the chain loses its braces\n", __func__, __LINE__);

      for (chunk_t *br : braces)
      {
         if (  (  chunk_is_token(br, CT_BRACE_OPEN)
               || chunk_is_token(br, CT_BRACE_CLOSE))
            && get_chunk_parent_type(br) != CT_BRACED_INIT_LIST
            && (  !keep_mlcond
               || !paren_multiline_before_brace(br)))
         {
            convert_brace(br);
         }
      }
   }
}


//! Starts the chain rule at every if's opening brace.
static void mod_full_brace_if_chain()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  chunk_is_opening_brace(pc)
         && get_chunk_parent_type(pc) == CT_IF)
      {
         process_if_chain(pc);
      }
   }
}


//! Removes the braces of the body that bopen opens when it holds a single statement.
static void examine_brace(chunk_t *bopen)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LBRDEL, "%s(%d): start on orig_line %u, bopen->level is %u\n",
           __func__, __LINE__, bopen->orig_line, bopen->level);

   const std::size_t level      = bopen->level + 1;
   std::size_t       stmt_count = 0;
   std::size_t       nl_count   = 0;
   std::size_t       if_count   = 0;
   bool              hit_semi   = false;
   chunk_t           *pc        = chunk_get_next_nc(bopen);

   log_rule_B("mod_full_brace_nl");

   for ( ; pc != nullptr && pc->level >= level; pc = chunk_get_next(pc))
   {
      if (pc->flags.test(PCF_IN_PREPROC))
      {
         LOG_FMT(LBRDEL, "%s(%d):  PREPROC\n", __func__, __LINE__);
         return;
      }

      if (chunk_is_newline(pc))
      {
         nl_count += pc->nl_count;

         if (  options::mod_full_brace_nl() > 0
            && nl_count > options::mod_full_brace_nl())
         {
            LOG_FMT(LBRDEL, "%s(%d):  too many newlines\n", __func__, __LINE__);
            return;
         }
         continue;
      }

      if (  chunk_is_token(pc, CT_IF)
         || chunk_is_token(pc, CT_ELSEIF))
      {
         if_count++;
      }

      if (pc->level != level)
      {
         continue;
      }

      if (  stmt_count > 0
         && hit_semi)
      {
         LOG_FMT(LBRDEL, "%s(%d):  a second statement\n", __func__, __LINE__);
         return;
      }

      if (chunk_is_token(pc, CT_ELSE))
      {
         LOG_FMT(LBRDEL, "%s(%d):  else\n", __func__, __LINE__);
         return;
      }

      // a definition is no statement of its own in C: 'if (a) int b;' would not compile
      if (pc->flags.test(PCF_VAR_DEF))
      {
         LOG_FMT(LBRDEL, "%s(%d):  variable definition\n", __func__, __LINE__);
         return;
      }

      if (is_statement_macro_use(pc))
      {
         LOG_FMT(LBRDEL, "%s(%d):  macro '%s' expands to statements\n", __func__, __LINE__, pc->text());
         return;
      }

      if (  is_body_statement_keyword(pc)
         || chunk_is_token(pc, CT_SWITCH))
      {
         hit_semi |= chunk_is_semicolon(pc);

         if (++stmt_count > 1)
         {
            LOG_FMT(LBRDEL, "%s(%d):  more than one statement\n", __func__, __LINE__);
            return;
         }
      }
   }

   if (pc == nullptr)
   {
      return;
   }

   if (!chunk_is_token(pc, CT_BRACE_CLOSE))
   {
      return;
   }
   // directive lines between the brace and an else do not keep the else
   // from binding to an inner if
   chunk_t *next = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

   while (chunk_is_token(next, CT_VBRACE_CLOSE))
   {
      next = chunk_get_next_ncnnl(next, scope_e::PREPROC);
   }

   if (  if_count > 0
      && (  chunk_is_token(next, CT_ELSE)
         || chunk_is_token(next, CT_ELSEIF)))
   {
      LOG_FMT(LBRDEL, "%s(%d):  the else would pass to the inner if\n", __func__, __LINE__);
      return;
   }

   if (stmt_count == 0)
   {
      return;                          // an empty body keeps its braces
   }
   chunk_t *tmp = chunk_get_next_ncnnl(bopen);

   if (  get_chunk_parent_type(bopen) == CT_ELSE
      && chunk_is_token(tmp, CT_IF))
   {
      // 'else { if ... }' becomes 'else if ...'
      chunk_t *el = chunk_get_prev_ncnnl(bopen);
      chunk_t *br = bopen;

      LOG_FMT(LBRDEL, "%s(%d):  else and if joined on line %u\n", __func__, __LINE__, el->orig_line);

      // the body is no longer nested in the braces, and the if becomes
      // the 'else if' that reading the result again would find
      for (chunk_t *inner = chunk_get_next(bopen); inner != nullptr && inner != pc; inner = chunk_get_next(inner))
      {
         if (inner->level > 0)
         {
            inner->level--;
         }

         if (inner->brace_level > 0)
         {
            inner->brace_level--;
         }
      }
      set_chunk_type(tmp, CT_ELSEIF);
      chunk_t *sparen = chunk_get_next_ncnnl(tmp);

      if (chunk_is_token(sparen, CT_SPAREN_OPEN))
      {
         chunk_t *sparen_close = chunk_skip_to_match(sparen);
         chunk_t *body         = chunk_get_next_ncnnl(sparen_close);

         set_chunk_parent(sparen, CT_ELSEIF);
         set_chunk_parent(sparen_close, CT_ELSEIF);

         if (  chunk_is_opening_brace(body)
            && get_chunk_parent_type(body) == CT_IF)
         {
            set_chunk_parent(body, CT_ELSEIF);
            set_chunk_parent(chunk_skip_to_match(body), CT_ELSEIF);
         }
      }
      chunk_del(br);
      chunk_del(pc);
      newline_del_between(el, tmp);
      log_rule_B("nl_else_if");

      if (options::nl_else_if() & IARF_ADD)
      {
         newline_add_between(el, tmp);
      }
      return;
   }
   LOG_FMT(LBRDEL, "%s(%d):  braces of line %u removed\n", __func__, __LINE__, bopen->orig_line);
   convert_brace(bopen);
   convert_brace(pc);
}


//! The removal walk: inner and later blocks first.
static void examine_braces()
{
   LOG_FUNC_ENTRY();

   log_rule_B("mod_full_brace_nl_block_rem_mlcond");
   const bool keep_mlcond = options::mod_full_brace_nl_block_rem_mlcond();

   chunk_t *pc = chunk_get_tail();

   while (pc != nullptr)
   {
      chunk_t *prev = chunk_get_prev_type(pc, CT_BRACE_OPEN, -1);

      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         && !pc->flags.test(PCF_IN_PREPROC))
      {
         const c_token_t parent = get_chunk_parent_type(pc);
         bool            examine;

         log_rule_B("mod_full_brace_if");
         log_rule_B("mod_full_brace_do");
         log_rule_B("mod_full_brace_for");
         log_rule_B("mod_full_brace_using");
         log_rule_B("mod_full_brace_while");

         switch (parent)
         {
         case CT_IF:
         case CT_ELSE:
         case CT_ELSEIF:
            examine = (options::mod_full_brace_if() == IARF_REMOVE);
            break;

         case CT_DO:
            examine = (options::mod_full_brace_do() == IARF_REMOVE);
            break;

         case CT_FOR:
            examine = (options::mod_full_brace_for() == IARF_REMOVE);
            break;

         case CT_USING_STMT:
            examine = (options::mod_full_brace_using() == IARF_REMOVE);
            break;

         case CT_WHILE:
            examine = (options::mod_full_brace_while() == IARF_REMOVE);
            break;

         default:
            examine = false;
            break;
         }

         if (  examine
            && !(  keep_mlcond
                && paren_multiline_before_brace(pc)))
         {
            examine_brace(pc);
         }
      }
      pc = prev;
   }
}


//! A real brace becomes virtual; the line it stood on goes with it.
static void convert_brace(chunk_t *br)
{
   LOG_FUNC_ENTRY();

   if (  br == nullptr
      || br->flags.test(PCF_KEEP_BRACE))
   {
      return;
   }
   chunk_t *tmp;

   if (chunk_is_token(br, CT_BRACE_OPEN))
   {
      set_chunk_type(br, CT_VBRACE_OPEN);
      br->str.clear();
      tmp = chunk_get_prev(br);
   }
   else if (chunk_is_token(br, CT_BRACE_CLOSE))
   {
      set_chunk_type(br, CT_VBRACE_CLOSE);
      br->str.clear();
      tmp = chunk_get_next(br);
   }
   else
   {
      return;
   }

   if (!chunk_is_newline(tmp))
   {
      return;
   }

   if (tmp->nl_count < 2)
   {
      if (chunk_is_token(br, CT_VBRACE_OPEN))
      {
         if (chunk_safe_to_del_nl(tmp))
         {
            chunk_del(tmp);
         }
         return;
      }
      chunk_t *br_open = chunk_skip_to_match_rev(br);

      if (br_open == nullptr)
      {
         br_open = chunk_get_prev_type(br, CT_BRACE_OPEN, static_cast<int>(br->level));
      }

      if (  br_open != nullptr
         && br_open->orig_line < tmp->orig_line
         && chunk_safe_to_del_nl(tmp))
      {
         chunk_del(tmp);
      }
      return;
   }

   if (!br->flags.test(PCF_ONE_LINER))
   {
      tmp->nl_count--;
   }
}


/**
 * A brace made real gets input columns as if it had been typed one blank
 * after the code before it and one blank before the code after it on its
 * line, so that the spacing rules that keep the input gap set it apart
 * ("else {", "{ b(); }") instead of gluing it to its neighbours. Where the
 * input had no room for it, its end column lies before its start column.
 */
static void place_real_brace(chunk_t *br)
{
   chunk_t *prev = chunk_get_prev(br);
   chunk_t *next = chunk_get_next(br);

   if (  prev == nullptr
      || chunk_is_newline(prev)
      || prev->orig_line != br->orig_line
      || prev->orig_col_end == 0)
   {
      return;
   }
   br->orig_col = prev->orig_col_end + 1;

   if (  next != nullptr
      && !chunk_is_newline(next)
      && !chunk_is_vbrace(next)
      && next->orig_line == br->orig_line
      && next->orig_col > 1)
   {
      br->orig_col_end = next->orig_col - 1;
   }
   else
   {
      br->orig_col_end = br->orig_col + 1;
   }
}


//! A virtual brace becomes a real one, placed outside a directive and after a trailing comment.
static void convert_vbrace(chunk_t *vbr)
{
   LOG_FUNC_ENTRY();

   if (chunk_is_token(vbr, CT_VBRACE_OPEN))
   {
      set_chunk_type(vbr, CT_BRACE_OPEN);
      vbr->str = "{";

      // a directive right after the brace: the brace goes below it
      if (chunk_is_token(chunk_get_next(vbr), CT_PREPROC))
      {
         chunk_t *ref = chunk_get_next(vbr, scope_e::PREPROC);

         if (ref != nullptr)
         {
            chunk_move_after(vbr, ref);
            newline_add_after(vbr);
         }
      }
      place_real_brace(vbr);
   }
   else if (chunk_is_token(vbr, CT_VBRACE_CLOSE))
   {
      set_chunk_type(vbr, CT_BRACE_CLOSE);
      vbr->str = "}";

      // a trailing comment of the last statement stays on its line
      chunk_t *cmt = chunk_get_next(vbr);

      if (  chunk_is_comment(cmt)
         && chunk_is_newline(chunk_get_next(cmt)))
      {
         // the blank lines after the comment's line stay after the block
         chunk_t           *cmt_nl   = chunk_get_next(cmt);
         const std::size_t nl_count = cmt_nl->nl_count;

         chunk_move_after(vbr, cmt_nl);
         chunk_t *nl = newline_add_after(vbr);

         if (  chunk_is_token(nl, CT_NEWLINE)
            && chunk_is_token(cmt_nl, CT_NEWLINE)
            && nl->nl_count < nl_count)
         {
            nl->nl_count     = nl_count;
            cmt_nl->nl_count = 1;
         }
      }
      place_real_brace(vbr);
   }
}


//! The addition walk: every qualifying virtual pair becomes real.
//! Whether close can end the virtual-brace body that vbo opens: same brace level, parent and directive state.
static bool ends_vbrace_body(chunk_t *vbo, chunk_t *close)
{
   return(  chunk_is_token(close, CT_VBRACE_CLOSE)
         && close->brace_level == vbo->brace_level
         && get_chunk_parent_type(close) == get_chunk_parent_type(vbo)
         && close->flags.test(PCF_IN_PREPROC) == vbo->flags.test(PCF_IN_PREPROC));
}


/**
 * For every virtual opening brace the first virtual closing brace after it
 * that ends its body, found in one walk so that a deep nest of bodies is
 * not rescanned from each opening. A body opened inside a directive ends
 * inside that directive or not at all.
 */
static std::unordered_map<const chunk_t *, chunk_t *> collect_vbrace_closes()
{
   std::unordered_map<const chunk_t *, chunk_t *> table;
   std::vector<std::vector<chunk_t *> >           waiting;       // by brace level
   std::vector<chunk_t *>                         in_directive;  // opened in the current directive

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  !in_directive.empty()
         && !pc->flags.test(PCF_IN_PREPROC))
      {
         // bodies opened inside a directive end with it or not at all
         for (chunk_t *vbo : in_directive)
         {
            std::vector<chunk_t *> &level = waiting[vbo->brace_level];

            level.erase(std::remove(level.begin(), level.end(), vbo), level.end());
         }
         in_directive.clear();
      }

      if (  !chunk_is_token(pc, CT_VBRACE_OPEN)
         && !chunk_is_token(pc, CT_VBRACE_CLOSE))
      {
         continue;
      }

      if (pc->brace_level >= waiting.size())
      {
         waiting.resize(pc->brace_level + 1);
      }
      std::vector<chunk_t *> &level = waiting[pc->brace_level];

      if (chunk_is_token(pc, CT_VBRACE_OPEN))
      {
         level.push_back(pc);

         if (pc->flags.test(PCF_IN_PREPROC))
         {
            in_directive.push_back(pc);
         }
         continue;
      }
      auto ended = std::remove_if(level.begin(), level.end(),
                                  [&](chunk_t *vbo)
      {
         if (!ends_vbrace_body(vbo, pc))
         {
            return(false);
         }
         table.emplace(vbo, pc);
         return(true);
      });

      level.erase(ended, level.end());
   }
   return(table);
}


static void convert_vbrace_to_brace()
{
   LOG_FUNC_ENTRY();

   const auto closes = collect_vbrace_closes();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (!chunk_is_token(pc, CT_VBRACE_OPEN))
      {
         continue;
      }
      const c_token_t parent = get_chunk_parent_type(pc);
      bool            add;

      log_rule_B("mod_full_brace_if");
      log_rule_B("mod_full_brace_if_chain");

      switch (parent)
      {
      case CT_IF:
      case CT_ELSE:
      case CT_ELSEIF:
         add = (  (options::mod_full_brace_if() & IARF_ADD)
               && !options::mod_full_brace_if_chain());
         break;

      case CT_FOR:
         log_rule_B("mod_full_brace_for");
         add = (options::mod_full_brace_for() & IARF_ADD);
         break;

      case CT_DO:
         log_rule_B("mod_full_brace_do");
         add = (options::mod_full_brace_do() & IARF_ADD);
         break;

      case CT_WHILE:
         log_rule_B("mod_full_brace_while");
         add = (options::mod_full_brace_while() & IARF_ADD);
         break;

      case CT_USING_STMT:
         log_rule_B("mod_full_brace_using");
         add = (options::mod_full_brace_using() & IARF_ADD);
         break;

      case CT_FUNC_DEF:
         log_rule_B("mod_full_brace_function");
         add = (options::mod_full_brace_function() & IARF_ADD);
         break;

      default:
         add = false;
         break;
      }

      if (!add)
      {
         continue;
      }
      const auto found = closes.find(pc);
      chunk_t    *vbc  = (found != closes.end()) ? found->second : nullptr;

      if (  vbc != nullptr
         && !ends_vbrace_body(pc, vbc))
      {
         // the close found first was taken by another body: look again
         const bool in_preproc = pc->flags.test(PCF_IN_PREPROC);

         vbc = nullptr;

         for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
         {
            if (  in_preproc
               && !tmp->flags.test(PCF_IN_PREPROC))
            {
               break;
            }

            if (ends_vbrace_body(pc, tmp))
            {
               vbc = tmp;
               break;
            }
         }
      }

      if (vbc != nullptr)
      {
         convert_vbrace(pc);
         convert_vbrace(vbc);
      }
   }
}


// ------------------------------------------------------------------------
// Case braces

//! A case label keyword: 'case' or 'default'.
static bool is_case_label(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_CASE)
         || chunk_is_token(pc, CT_DEFAULT));
}


/**
 * Before a brace that is deleted from the middle of a line: the chunks on
 * either side keep the gap that stood before the brace, not the brace's
 * width as well, where the spacing keeps the input's gaps.
 */
static void keep_gap_over_removed(chunk_t *brace)
{
   chunk_t *prev = chunk_get_prev(brace);
   chunk_t *next = chunk_get_next(brace);

   if (  prev == nullptr
      || next == nullptr
      || chunk_is_newline(prev)
      || chunk_is_newline(next)
      || prev->orig_line != brace->orig_line
      || next->orig_line != brace->orig_line
      || prev->orig_col_end == 0
      || prev->orig_col_end > brace->orig_col
      || brace->orig_col_end > next->orig_col)
   {
      return;
   }
   prev->orig_col_end = next->orig_col - (brace->orig_col - prev->orig_col_end);
}


//! Removes the braces of a case that br_open opens when nothing needs them; answers where the walk goes on.
static chunk_t *mod_case_brace_remove(chunk_t *br_open)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LMCB, "%s(%d): line %u\n", __func__, __LINE__, br_open->orig_line);

   chunk_t *next     = chunk_get_next_ncnnl(br_open, scope_e::PREPROC);
   chunk_t *br_close = chunk_get_next_type(br_open, CT_BRACE_CLOSE, static_cast<int>(br_open->level), scope_e::PREPROC);

   if (br_close == nullptr)
   {
      LOG_FMT(LMCB, "%s(%d):  - no close\n", __func__, __LINE__);
      return(next);
   }
   chunk_t *after = chunk_get_next_ncnnl(br_close, scope_e::PREPROC);

   if (  !chunk_is_token(after, CT_BREAK)
      && !chunk_is_token(after, CT_RETURN)
      && !is_case_label(after)
      && !chunk_is_token(after, CT_GOTO)
      && !chunk_is_token(after, CT_BRACE_CLOSE))
   {
      LOG_FMT(LMCB, "%s(%d):  - after close is not a case end\n", __func__, __LINE__);
      return(next);
   }

   for (chunk_t *pc = br_open; pc != nullptr && pc != br_close; pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC))
   {
      if (  pc->level == br_open->level + 1
         && pc->flags.test(PCF_VAR_DEF))
      {
         LOG_FMT(LMCB, "%s(%d):  - variable defined on line %u\n", __func__, __LINE__, pc->orig_line);
         return(next);
      }

      // the levels go down by one: a brace at level zero is no case brace
      // of a switch, and its levels are left alone
      if (  pc->level == 0
         || pc->brace_level == 0)
      {
         LOG_FMT(LMCB, "%s(%d):  - level zero on line %u\n", __func__, __LINE__, pc->orig_line);
         return(next);
      }
   }

   for (chunk_t *pc = br_open; pc != nullptr && pc != br_close; pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC))
   {
      pc->brace_level--;
      pc->level--;
   }
   chunk_t *prev = chunk_get_prev(br_open, scope_e::PREPROC);

   keep_gap_over_removed(br_open);
   keep_gap_over_removed(br_close);
   chunk_del(br_open);
   chunk_del(br_close);
   return(chunk_get_next(prev, scope_e::PREPROC));
}


//! Puts braces around the statements of the case that cl_colon opens; answers where the walk goes on.
static chunk_t *mod_case_brace_add(chunk_t *cl_colon)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LMCB, "%s(%d): line %u\n", __func__, __LINE__, cl_colon->orig_line);

   chunk_t *next = chunk_get_next_ncnnl(cl_colon, scope_e::PREPROC);

   // the case label of the colon and its switch
   chunk_t *label = nullptr;

   for (chunk_t *pc = chunk_get_prev(cl_colon); pc != nullptr && pc->level >= cl_colon->level; pc = chunk_get_prev(pc))
   {
      if (  pc->level == cl_colon->level
         && is_case_label(pc))
      {
         label = pc;
         break;
      }
   }

   if (  label == nullptr
      || label->parent() == nullptr)
   {
      LOG_FMT(LMCB, "%s(%d):  - no case keyword or switch\n", __func__, __LINE__);
      return(next);
   }
   chunk_t *sw_open  = chunk_get_next_type(label->parent(), CT_BRACE_OPEN, static_cast<int>(label->parent()->level));
   chunk_t *sw_close = chunk_skip_to_match(sw_open);

   if (sw_close == nullptr)
   {
      return(next);
   }
   chunk_t *last = nullptr;
   chunk_t *end  = nullptr;

   for (chunk_t *pc = next; pc != nullptr; pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC))
   {
      if (  (  pc->level == cl_colon->level
            && is_case_label(pc))
         || pc == sw_close)
      {
         end  = pc;
         last = calculate_closing_brace_position(cl_colon, pc);
         break;
      }

      if (pc->level < cl_colon->level)
      {
         break;
      }
   }

   if (last == nullptr)
   {
      LOG_FMT(LMCB, "%s(%d):  - last is nullptr\n", __func__, __LINE__);
      return(next);
   }
   LOG_FMT(LMCB, "%s(%d):  - braces from line %u to line %u\n",
           __func__, __LINE__, cl_colon->orig_line, last->orig_line);

   chunk_t chunk;

   set_chunk_type(&chunk, CT_BRACE_OPEN);
   set_chunk_parent(&chunk, CT_CASE);
   chunk.orig_line   = cl_colon->orig_line;
   chunk.orig_col    = cl_colon->orig_col;
   chunk.level       = cl_colon->level;
   chunk.brace_level = cl_colon->brace_level;
   chunk.pp_level    = cl_colon->pp_level;
   chunk.flags       = end->flags & PCF_CONTEXT_FLAGS;
   chunk.str         = "{";
   chunk_t *br_open = chunk_add_after(&chunk, cl_colon);

   set_chunk_type(&chunk, CT_BRACE_CLOSE);
   chunk.orig_line = last->orig_line;
   chunk.orig_col  = last->orig_col;
   chunk.str       = "}";
   chunk_t *br_close = chunk_add_after(&chunk, last);

   for (chunk_t *pc = chunk_get_next(br_open, scope_e::PREPROC);
        pc != nullptr && pc != br_close;
        pc = chunk_get_next(pc, scope_e::PREPROC))
   {
      pc->level++;
      pc->brace_level++;
   }
   return(br_open);
}


//! Adds or removes the braces of every case as mod_case_brace says.
static void mod_case_brace()
{
   LOG_FUNC_ENTRY();

   log_rule_B("mod_case_brace");
   const iarf_e av = options::mod_case_brace();

   chunk_t *pc = chunk_get_head();

   while (pc != nullptr)
   {
      chunk_t *next = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

      if (next == nullptr)
      {
         return;
      }

      if (  av == IARF_REMOVE
         && chunk_is_token(pc, CT_BRACE_OPEN)
         && get_chunk_parent_type(pc) == CT_CASE)
      {
         pc = mod_case_brace_remove(pc);
      }
      else if (  (av & IARF_ADD)
              && chunk_is_token(pc, CT_CASE_COLON)
              && !chunk_is_token(next, CT_BRACE_OPEN)
              && !chunk_is_token(next, CT_BRACE_CLOSE)
              && !is_case_label(next))
      {
         pc = mod_case_brace_add(pc);
      }
      else
      {
         pc = next;
      }
   }
}


//! A break after the closing brace of a braced case moves inside the braces.
static void move_case_break()
{
   LOG_FUNC_ENTRY();

   chunk_t *prev = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (  chunk_is_token(pc, CT_BREAK)
         && chunk_is_token(prev, CT_BRACE_CLOSE)
         && get_chunk_parent_type(prev) == CT_CASE
         && chunk_is_newline(chunk_get_prev(pc))
         && chunk_is_newline(chunk_get_prev(prev)))
      {
         chunk_swap_lines(prev, pc);
      }
      prev = pc;
   }
}


/**
 * Marks both braces of a pair with nothing but comments and newlines between
 * them PCF_EMPTY_BODY, and every chunk of a pair that closes on the line it
 * opened PCF_ONE_LINER. One walk with a stack of the open pairs: a pair is a
 * one-liner when no newline came between its braces.
 */
static void mark_empty_and_one_liner_bodies()
{
   struct open_t
   {
      chunk_t     *brace;
      std::size_t line;                //!< number of newlines passed when it opened
   };
   std::vector<open_t> open;
   std::size_t         lines = 0;

   // the first chunk of the list is only the starting point
   for (chunk_t *pc = chunk_get_next_ncnnl(chunk_get_head()); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (chunk_is_newline(pc))
      {
         lines++;
         continue;
      }

      if (chunk_is_opening_brace(pc))
      {
         const c_token_t brc_type = static_cast<c_token_t>(pc->type + 1);
         chunk_t         *next    = chunk_get_next_ncnnl(pc);

         if (chunk_is_token(next, brc_type))
         {
            chunk_flags_set(pc, PCF_EMPTY_BODY);
            chunk_flags_set(next, PCF_EMPTY_BODY);
         }
         open.push_back({ pc, lines });
         continue;
      }

      if (  open.empty()
         || !chunk_is_token(pc, static_cast<c_token_t>(open.back().brace->type + 1))
         || pc->level != open.back().brace->level)
      {
         continue;
      }
      const open_t top = open.back();

      open.pop_back();

      if (top.line != lines)
      {
         continue;
      }

      // inner one-liners are flagged already and are stepped over whole
      for (chunk_t *one = top.brace; one != nullptr; one = chunk_get_next(one))
      {
         if (  one != top.brace
            && chunk_is_opening_brace(one)
            && one->flags.test(PCF_ONE_LINER))
         {
            chunk_t *close = chunk_skip_to_match(one);

            if (  close != nullptr
               && close->flags.test(PCF_ONE_LINER))
            {
               one = close;
               continue;
            }
         }
         chunk_flags_set(one, PCF_ONE_LINER);

         if (one == pc)
         {
            break;
         }
      }
   }
}


void do_braces()
{
   LOG_FUNC_ENTRY();

   mark_empty_and_one_liner_bodies();
   log_rule_B("mod_full_brace_if_chain");
   log_rule_B("mod_full_brace_if_chain_only");

   const bool removal = ((  options::mod_full_brace_if()
                          | options::mod_full_brace_do()
                          | options::mod_full_brace_for()
                          | options::mod_full_brace_using()
                          | options::mod_full_brace_while()) & IARF_REMOVE);

   if (  removal
      || options::mod_full_brace_if_chain())
   {
      collect_statement_macros();
   }

   if (  options::mod_full_brace_if_chain()
      || options::mod_full_brace_if_chain_only())
   {
      mod_full_brace_if_chain();
   }
   log_rule_B("mod_full_brace_if");
   log_rule_B("mod_full_brace_do");
   log_rule_B("mod_full_brace_for");
   log_rule_B("mod_full_brace_using");
   log_rule_B("mod_full_brace_while");

   if (removal)
   {
      examine_braces();
   }
   g_statement_macros.clear();
   log_rule_B("mod_full_brace_function");

   if ((  options::mod_full_brace_if()
        | options::mod_full_brace_do()
        | options::mod_full_brace_for()
        | options::mod_full_brace_function()
        | options::mod_full_brace_using()
        | options::mod_full_brace_while()) & IARF_ADD)
   {
      convert_vbrace_to_brace();
   }
   log_rule_B("mod_case_brace");

   if (options::mod_case_brace() != IARF_IGNORE)
   {
      mod_case_brace();
   }
   log_rule_B("mod_move_case_break");

   if (options::mod_move_case_break())
   {
      move_case_break();
   }
}


// ------------------------------------------------------------------------
// Comments after long closing braces

chunk_t *insert_comment_after(chunk_t *ref, c_token_t cmt_type, const qvl_text &cmt_text)
{
   LOG_FUNC_ENTRY();

   if (ref == nullptr)
   {
      return(nullptr);
   }
   chunk_t new_cmt;

   new_cmt.orig_line   = ref->orig_line;
   new_cmt.level       = ref->level;
   new_cmt.brace_level = ref->brace_level;
   new_cmt.pp_level    = ref->pp_level;
   new_cmt.parent_type = ref->parent_type;
   new_cmt.flags       = ref->flags & PCF_CONTEXT_FLAGS;
   new_cmt.type        = cmt_type;

   if (cmt_type == CT_COMMENT_CPP)
   {
      new_cmt.str = "// ";
      new_cmt.str += cmt_text;
   }
   else
   {
      if (chunk_is_token(ref, CT_PP_ELSE))
      {
         new_cmt.str = " ";
      }
      new_cmt.str += "/* ";
      const std::size_t body = new_cmt.str.size();

      new_cmt.str += cmt_text;

      // A "*" followed by "/" in the text (an #if condition can hold one)
      // would end the comment early: a blank keeps the two apart.
      for (std::size_t idx = body + 1; idx < new_cmt.str.size(); idx++)
      {
         if (  new_cmt.str[idx - 1] == '*'
            && new_cmt.str[idx] == '/')
         {
            new_cmt.str.insert(idx, ' ');
         }
      }
      new_cmt.str += " */";
   }
   new_cmt.column = ref->column + ref->len() + 1;
   // Its input position is where a user would have written it: one column
   // after ref in the input. The comment passes that run later compare input
   // columns of neighbouring comments, so a second run over the output then
   // decides as the first one did.
   new_cmt.orig_col     = ref->orig_col_end + 1;
   new_cmt.orig_col_end = new_cmt.orig_col + new_cmt.len();

   return(chunk_add_after(&new_cmt, ref));
}


namespace
{

bool is_member_operator(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_DC_MEMBER)
         || chunk_is_token(pc, CT_MEMBER));
}

} // namespace


void append_tag_name(qvl_text &txt, chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   chunk_t *start = pc;

   // Back to the first part of the qualified name.
   for (chunk_t *sep = chunk_get_prev_ncnnl(start); is_member_operator(sep); sep = chunk_get_prev_ncnnl(start))
   {
      chunk_t *before = chunk_get_prev_ncnnl(sep);

      if (before == nullptr)
      {
         break;
      }
      start = before;

      if (!chunk_is_word(start))
      {
         break;
      }
   }

   if (start == nullptr)
   {
      return;
   }
   txt += start->str;

   for (chunk_t *sep = chunk_get_next_ncnnl(start); is_member_operator(sep); sep = chunk_get_next_ncnnl(start))
   {
      chunk_t *part = chunk_get_next_ncnnl(sep);

      txt += sep->str;

      if (part == nullptr)
      {
         break;
      }
      txt += part->str;
      start = part;
   }
}


namespace
{

//! The option that decides the comment after a body whose brace has parent, or null.
BoundedOption<unsigned, 0, 255> *closebrace_option(c_token_t parent, const char *&name)
{
   switch (parent)
   {
   case CT_FUNC_DEF:
   case CT_OC_MSG_DECL:
      name = "mod_add_long_function_closebrace_comment";
      return(&options::mod_add_long_function_closebrace_comment);

   case CT_SWITCH:
      name = "mod_add_long_switch_closebrace_comment";
      return(&options::mod_add_long_switch_closebrace_comment);

   case CT_NAMESPACE:
      name = "mod_add_long_namespace_closebrace_comment";
      return(&options::mod_add_long_namespace_closebrace_comment);

   case CT_CLASS:
      name = "mod_add_long_class_closebrace_comment";
      return(&options::mod_add_long_class_closebrace_comment);

   default:
      name = nullptr;
      return(nullptr);
   }
}

} // namespace


void add_long_closebrace_comment()
{
   LOG_FUNC_ENTRY();
   chunk_t *fcn_pc = nullptr;
   chunk_t *sw_pc  = nullptr;
   chunk_t *ns_pc  = nullptr;
   chunk_t *cl_pc  = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (  chunk_is_token(pc, CT_FUNC_DEF)
         || chunk_is_token(pc, CT_OC_MSG_DECL))
      {
         fcn_pc = pc;
      }
      else if (chunk_is_token(pc, CT_SWITCH))
      {
         sw_pc = pc;
      }
      else if (chunk_is_token(pc, CT_NAMESPACE))
      {
         ns_pc = pc;
      }
      else if (chunk_is_token(pc, CT_CLASS))
      {
         cl_pc = pc;
      }

      if (  !chunk_is_token(pc, CT_BRACE_OPEN)
         || pc->flags.test(PCF_IN_PREPROC))
      {
         continue;
      }
      const c_token_t                 parent = get_chunk_parent_type(pc);
      const char                      *opt_name;
      BoundedOption<unsigned, 0, 255> *opt = closebrace_option(parent, opt_name);

      // Only the bodies that can get a comment are measured, so that nested
      // blocks are not walked once per enclosing brace.
      if (  opt == nullptr
         || (*opt)() == 0)
      {
         continue;
      }
      std::size_t nl_count = 0;
      chunk_t     *close   = pc;

      while ((close = chunk_get_next(close, scope_e::PREPROC)) != nullptr)
      {
         if (chunk_is_newline(close))
         {
            nl_count += close->nl_count;
         }
         else if (  chunk_is_token(close, CT_BRACE_CLOSE)
                 && close->level == pc->level)
         {
            break;
         }
      }

      if (close == nullptr)
      {
         continue;
      }
      chunk_t *end = close;

      if (chunk_is_token(chunk_get_next(close), CT_SEMICOLON))
      {
         end = chunk_get_next(close);
      }
      chunk_t *after = chunk_get_next(end);

      if (  after != nullptr
         && !chunk_is_newline(after))
      {
         continue;   // code or a comment already stands behind the body
      }
      chunk_t  *tag_pc = nullptr;
      qvl_text xstr;

      switch (parent)
      {
      case CT_FUNC_DEF:
      case CT_OC_MSG_DECL:

         if (fcn_pc != nullptr)
         {
            tag_pc = fcn_pc;
            append_tag_name(xstr, fcn_pc);
         }
         break;

      case CT_SWITCH:

         if (sw_pc != nullptr)
         {
            tag_pc = sw_pc;
            xstr   = sw_pc->str;
         }
         break;

      case CT_NAMESPACE:

         if (ns_pc != nullptr)
         {
            tag_pc = ns_pc;
            xstr   = ns_pc->str;
            chunk_t *name = chunk_get_next_ncnnl(ns_pc);

            if (  name != nullptr
               && !chunk_is_token(name, CT_BRACE_OPEN))
            {
               xstr += " ";
               append_tag_name(xstr, name);
            }
         }
         break;

      case CT_CLASS:

         // In C++ only a class definition closed by its ';' is named.
         if (  cl_pc != nullptr
            && (  !language_is_set(LANG_CPP)
               || end != close))
         {
            tag_pc = cl_pc;
            xstr   = cl_pc->str;
            xstr  += " ";
            append_tag_name(xstr, chunk_get_next_ncnnl(cl_pc));
         }
         break;

      default:
         break;
      }

      if (tag_pc == nullptr)
      {
         continue;
      }
      log_rule3(LBCTRL, __func__, __LINE__, opt_name);

      if (nl_count >= (*opt)())
      {
         LOG_FMT(LBCTRL, "%s(%d): %zu line ends before the '}' of orig_line %u: naming it '%s'\n",
                 __func__, __LINE__, nl_count, close->orig_line, xstr.c_str());
         const c_token_t cmt_type = language_is_set(LANG_CPP | LANG_CS) ? CT_COMMENT_CPP : CT_COMMENT;

         insert_comment_after(end, cmt_type, xstr);
      }
   }
}

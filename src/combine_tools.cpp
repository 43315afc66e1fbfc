/**
 * @file combine_tools.cpp
 * Shared tools of the marking passes.
 */
#include "combine_tools.h"

#include "chunk_list.h"
#include "logger.h"
#include "qvl_tools.h"
#include "quorvel.h"


// Helpers that retag chunks, update their flags and classify stretches of the chunk list by
// walking forward or backward from a given chunk. make_type and set_paren_parent write to the
// chunks they are given, while can_be_full_param mostly reads but may type the first word of what
// it accepts. That function asks enclosing_brace_open whether a lone name sits in a class body,
// and chunk_ends_type is a thin front to chunk_ends_type_from. The stored brace answers are global
// state shared by all callers and count for one generation of the list. get_d_template_types fills
// a stack that chunkstack_match can search by text.
void make_type(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }

   // At most one of these branches applies. In `foo *` the word has to be typed before the star,
   // because the star's branch looks for a type in pc->prev.
   if (chunk_is_token(pc, CT_WORD))
   {
      set_chunk_type(pc, CT_TYPE);
   }
   else if (  (  chunk_is_star(pc)
              || chunk_is_msref(pc)
              || chunk_is_nullable(pc))
           && chunk_is_type(pc->prev))
   {
      set_chunk_type(pc, CT_PTR_TYPE);
   }
   else if (  chunk_is_addr(pc)
           && !chunk_is_token(pc->prev, CT_SQUARE_OPEN))
   {
      set_chunk_type(pc, CT_BYREF);
   }
}


// The match is looked up before anything is written, so an unmatched start keeps its old parent
// type.
chunk_t *set_paren_parent(chunk_t *start, c_token_t parent)
{
   LOG_FUNC_ENTRY();
   chunk_t *end = chunk_skip_to_match(start, scope_e::PREPROC);

   if (end == nullptr)
   {
      return(nullptr);
   }
   LOG_FMT(LFLPAREN, "%s(%d): %u:%u '%s' and %u:%u '%s' get parent %s\n",
           __func__, __LINE__, start->orig_line, start->orig_col, start->text(),
           end->orig_line, end->orig_col, end->text(), get_token_name(parent));
   set_chunk_parent(start, parent);
   set_chunk_parent(end, parent);
   return(chunk_get_next_ncnnl(end, scope_e::PREPROC));
}


// The loop updates the chunks before end and the tail updates end itself, so start == end changes
// that chunk once. With a null end the update runs to the end of the list.
void flag_series(chunk_t *start, chunk_t *end, pcf_flags_t set, pcf_flags_t clear, scope_e nav)
{
   LOG_FUNC_ENTRY();

   while (  start != nullptr
         && start != end)
   {
      // chunk_flags_upd takes clear before set, the reverse of this function's own parameters.
      chunk_flags_upd(start, clear, set);
      start = chunk_get_next(start, nav);

      if (start == nullptr)
      {
         return;                  // end was never met
      }
   }

   if (end != nullptr)
   {
      chunk_flags_upd(end, clear, set);
   }
}


namespace
{

//! The next code chunk of a parameter scan.
chunk_t *param_next(chunk_t *pc)
{
   return(chunk_get_next_ncnnl(pc, scope_e::PREPROC));
}

} // namespace


namespace
{

/**
 * Answers of enclosing_brace_open, a few per brace level sought: asked
 * from 'from' (in a directive or not), the walk back found 'brace' (null:
 * none). A later question on the same level from the same kind of chunk
 * that meets 'from' on its way back would see from there on what that walk
 * saw, so it takes the answer over. An answer holds while the list keeps
 * its order (its generation). Members of one block are asked about one
 * after the other, and a rule may ask about two or three chunks of each
 * member (the name, a parameter), so a few answers are kept per level,
 * each moved forward when it serves: every block is walked about once
 * instead of once per member.
 */
struct brace_answer_t
{
   // Compared for equality with the list's current generation, so a change of the list outdates
   // the entry without any clearing.
   std::size_t generation = 0;
   // The clock value at the entry's last use. The clock is incremented before it is stored, so 0
   // means the entry was not used yet.
   std::size_t last_used  = 0;
   bool        in_pp      = false;
   // Null marks an unfilled entry. The pointer is compared with chunks of the walk and not
   // dereferenced.
   chunk_t     *from      = nullptr;
   chunk_t     *brace     = nullptr;
};

constexpr std::size_t BRACE_ANSWER_LEVELS = 32;
constexpr std::size_t BRACE_ANSWERS       = 4;

brace_answer_t g_brace_answers[BRACE_ANSWER_LEVELS][BRACE_ANSWERS];
std::size_t    g_brace_answer_clock = 0;

} // namespace


// Walks back until it meets the brace, a shallower chunk of pc's kind, or a chunk whose answer is
// stored. The outcome is stored for later calls even when it is null.
chunk_t *enclosing_brace_open(chunk_t *pc)
{
   // Brace level 0 has no enclosing brace, and the unsigned subtraction below would wrap around.
   if (  pc == nullptr
      || pc->brace_level == 0)
   {
      return(nullptr);
   }
   const std::size_t target     = pc->brace_level - 1;
   const bool        in_pp      = pc->flags.test(PCF_IN_PREPROC);
   const std::size_t generation = chunk_list_generation();
   // Row 0 serves brace level 1 and row 31 serves brace level 32. From brace level 33 on answers
   // stays null, and the walk runs without stored answers.
   brace_answer_t    *answers   = (target < BRACE_ANSWER_LEVELS) ? g_brace_answers[target] : nullptr;
   brace_answer_t    *usable[BRACE_ANSWERS];
   std::size_t       usable_cnt = 0;

   // Filtering once before the walk keeps the work per step to a few pointer comparisons. An entry
   // from a directive is of no use to ordinary code, because the two kinds stop at different
   // chunks.
   for (std::size_t idx = 0; answers != nullptr && idx < BRACE_ANSWERS; idx++)
   {
      if (  answers[idx].from != nullptr
         && answers[idx].generation == generation
         && answers[idx].in_pp == in_pp)
      {
         usable[usable_cnt++] = &answers[idx];
      }
   }
   chunk_t        *found = nullptr;
   brace_answer_t *hit   = nullptr;

   for (chunk_t *tmp = chunk_get_prev(pc); tmp != nullptr && hit == nullptr; tmp = chunk_get_prev(tmp))
   {
      if (  tmp->level == target
         && chunk_is_token(tmp, CT_BRACE_OPEN))
      {
         found = tmp;
         break;
      }

      // Every chunk after the brace sought lies deeper than it; a chunk of
      // pc's own kind (directive or not) above that level ends the search.
      if (  tmp->level < target
         && tmp->flags.test(PCF_IN_PREPROC) == in_pp)
      {
         break;
      }

      // This comes after the two tests above because a stored walk began at the chunk before its
      // from. It says nothing about from itself, which may be the very brace sought.
      for (std::size_t idx = 0; idx < usable_cnt; idx++)
      {
         if (tmp == usable[idx]->from)
         {
            hit   = usable[idx];
            found = hit->brace;
            break;
         }
      }
   }

   if (answers != nullptr)
   {
      // An entry that served is moved forward to pc, so a question about the next member has just
      // the chunks between the two to cross.
      brace_answer_t *slot = hit;

      if (slot == nullptr)
      {
         // the answer used least recently, or one no longer valid
         slot = &answers[0];

         // An outdated entry is taken at once; otherwise the smallest last_used wins. With valid
         // entries last used at 7, 4, 9 and 5, the second is replaced.
         for (std::size_t idx = 0; idx < BRACE_ANSWERS; idx++)
         {
            if (answers[idx].generation != generation)
            {
               slot = &answers[idx];
               break;
            }

            if (answers[idx].last_used < slot->last_used)
            {
               slot = &answers[idx];
            }
         }
      }
      slot->generation = generation;
      slot->last_used  = ++g_brace_answer_clock;
      slot->in_pp      = in_pp;
      slot->from       = pc;
      slot->brace      = found;
   }
   return(found);
}


// Counts words and types from left to right and folds a qualified name or a parenthesised part
// into one word. A chunk that fits no branch means no. The early yes for a qualifier, an aggregate
// keyword, a template or an ellipsis leaves the first word's type as it was.
bool can_be_full_param(chunk_t *start, chunk_t *end)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return(false);
   }
   LOG_FMT(LFPARAM, "%s(%d): start %u:%u '%s'\n",
           __func__, __LINE__, start->orig_line, start->orig_col, start->text());

   int     word_count = 0;
   int     type_count = 0;
   chunk_t *first_word = nullptr;
   chunk_t *last_seen  = start;
   chunk_t *pc         = start;

   // last_seen trails one step behind, so the final chunk is still known when the list runs out
   // and pc is null.
   for ( ; pc != nullptr && pc != end; last_seen = pc, pc = param_next(pc))
   {
      LOG_FMT(LFPARAM, "%s(%d): %u:%u '%s' %s, words %d, types %d\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(),
              get_token_name(pc->type), word_count, type_count);

      if (  chunk_is_token(pc, CT_QUALIFIER)
         || chunk_is_token(pc, CT_STRUCT)
         || chunk_is_token(pc, CT_ENUM)
         || chunk_is_token(pc, CT_UNION)
         || chunk_is_token(pc, CT_TYPENAME))
      {
         LOG_FMT(LFPARAM, "%s(%d): yes, qualifier or aggregate keyword\n", __func__, __LINE__);
         return(true);
      }

      if (  chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_TYPE))
      {
         ++word_count;

         if (first_word == nullptr)
         {
            first_word = pc;
         }

         if (chunk_is_token(pc, CT_TYPE))
         {
            ++type_count;
         }
      }
      else if (  chunk_is_token(pc, CT_MEMBER)
              || chunk_is_token(pc, CT_DC_MEMBER))
      {
         // In `a::b c` the count goes 1, 0, 1, 2, so the qualified type and the name make two
         // words.
         if (word_count > 0)
         {
            --word_count;        // a qualified name counts as one word
         }
      }
      else if (  pc != start
              && chunk_is_ptr_operator(pc))
      {
         // accepted, nothing counted
      }
      else if (chunk_is_token(pc, CT_ASSIGN))
      {
         break;                  // a default value follows
      }
      else if (  chunk_is_token(pc, CT_ANGLE_OPEN)
              || chunk_is_token(pc, CT_ELLIPSIS))
      {
         LOG_FMT(LFPARAM, "%s(%d): yes, template or ellipsis\n", __func__, __LINE__);
         return(true);
      }
      else if (  chunk_is_token(pc, CT_PAREN_OPEN)
              && word_count == 0)
      {
         // a parenthesised parameter counts as one type
         chunk_t *close = chunk_skip_to_match(pc, scope_e::PREPROC);
         chunk_t *after = param_next(close);

         // The parentheses must hold the whole parameter: `(foo)` before a comma or a closing
         // parenthesis is accepted, `(foo) bar` is refused.
         if (  close == nullptr
            || after == nullptr
            || (  chunk_is_not_token(after, CT_COMMA)
               && !chunk_is_paren_close(after)))
         {
            LOG_FMT(LFPARAM, "%s(%d): no, parenthesised part\n", __func__, __LINE__);
            return(false);
         }
         // Moving to the closing parenthesis lets the loop resume behind it, so nothing inside is
         // counted.
         pc         = close;
         word_count = 1;
         type_count = 1;
      }
      else if (  chunk_is_token(pc, CT_PAREN_OPEN)
              && (  word_count == 1
                 || word_count == type_count))
      {
         // a function-pointer declarator: (*name) or (*)
         chunk_t *tmp1 = param_next(pc);
         chunk_t *tmp2 = param_next(tmp1);
         // In `(*)` tmp2 is already the closing parenthesis; in `(*name)` it is the name and one
         // more step is needed.
         chunk_t *tmp3 = chunk_is_str(tmp2, ")", 1) ? tmp2 : param_next(tmp2);

         if (  tmp1 == nullptr
            || tmp2 == nullptr
            || tmp3 == nullptr
            || !chunk_is_str(tmp3, ")", 1)
            || !(  chunk_is_str(tmp1, "*", 1)
                || chunk_is_str(tmp1, "^", 1))
            || !(  chunk_is_token(tmp2, CT_WORD)
                || chunk_is_str(tmp2, ")", 1)))
         {
            LOG_FMT(LFPARAM, "%s(%d): no, not a function-pointer declarator\n", __func__, __LINE__);
            return(false);
         }
         chunk_t *after = param_next(tmp3);

         // The parameter list after the declarator is optional; when present it is jumped over as
         // a whole, so its words do not add to the counts.
         if (chunk_is_str(after, "(", 1))
         {
            pc = chunk_skip_to_match(after, scope_e::PREPROC);

            if (pc == nullptr)
            {
               return(false);
            }
         }
         else
         {
            pc = tmp3;
         }
         // For `foo (*cb)(int)` the counts go from one word and no type to one of both. That
         // passes the final test, and foo gets typed there.
         word_count = 1;
         type_count = 1;
      }
      else if (chunk_is_token(pc, CT_TSQUARE))
      {
         // accepted
      }
      else if (  chunk_is_token(pc, CT_SQUARE_OPEN)
              && (  word_count == 1
                 || word_count == 2))
      {
         // The index is skipped, so `int a[n]` stays at two words.
         pc = chunk_skip_to_match(pc, scope_e::PREPROC);   // an array suffix

         if (pc == nullptr)
         {
            return(false);
         }
      }
      else if (  word_count == 1
              && language_is_set(LANG_CPP)
              && chunk_is_str(pc, "&&", 2))
      {
         // an rvalue reference
      }
      else
      {
         LOG_FMT(LFPARAM, "%s(%d): no, '%s' %s\n",
                 __func__, __LINE__, pc->text(), get_token_name(pc->type));
         return(false);
      }
   }
   // When the loop stopped at end or at '=', this is the chunk just before it, such as the star in
   // `foo * = 0`.
   chunk_t *last = (pc != nullptr) ? chunk_get_prev_ncnnlni(pc) : last_seen;

   // This accepts an unnamed pointer parameter: `foo *` has one word and no type, which the count
   // test below would refuse.
   if (chunk_is_ptr_operator(last))
   {
      LOG_FMT(LFPARAM, "%s(%d): yes, ends with a pointer operator\n", __func__, __LINE__);
      return(true);
   }

   // With these counts the final test would say no, so the backward search for the brace is spent
   // just where it can change the result.
   if (  word_count <= 1
      && type_count <= 0
      && start->brace_level > 0)
   {
      chunk_t *brace = enclosing_brace_open(start);

      if (  get_chunk_parent_type(brace) == CT_CLASS
         || get_chunk_parent_type(brace) == CT_STRUCT)
      {
         LOG_FMT(LFPARAM, "%s(%d): yes, a lone name in a class body\n", __func__, __LINE__);
         return(true);
      }
   }
   // `foo bar` passes with two words and a lone CT_TYPE with one of both, while a lone CT_WORD has
   // no type and fails.
   const bool ret = (  word_count > 1
                    || (  word_count == 1
                       && type_count == 1));

   LOG_FMT(LFPARAM, "%s(%d): %s, words %d, types %d\n",
           __func__, __LINE__, ret ? "yes" : "no", word_count, type_count);

   // first_word is null when the counts came from a parenthesised part alone, and then there is
   // nothing to type.
   if (  ret
      && first_word != nullptr)
   {
      set_chunk_type(first_word, CT_TYPE);
      // When first_word is start itself, this looks at a chunk outside the range passed in and may
      // retype it.
      chunk_t *before = chunk_get_prev_ncnnl(first_word);

      if (chunk_is_token(before, CT_STAR))
      {
         set_chunk_type(before, CT_PTR_TYPE);
      }
   }
   return(ret);
}


// Walks back from pc, itself included, for as long as the chunks carry PCF_IN_TEMPLATE. The count
// is signed because a closed inner list is met at its '>' first: it takes one off, and its '<'
// adds it back.
std::size_t get_cpp_template_angle_nest_level(chunk_t *pc)
{
   int nest = 0;

   for ( ; pc != nullptr && pc->flags.test(PCF_IN_TEMPLATE); pc = chunk_get_prev_ncnnlni(pc))
   {
      if (chunk_is_token(pc, CT_ANGLE_OPEN))
      {
         ++nest;
      }
      else if (  chunk_is_token(pc, CT_ANGLE_CLOSE)
              && get_chunk_parent_type(pc) == CT_TEMPLATE)
      {
         --nest;
      }
   }
   // A negative balance becomes 0 instead of wrapping around in the cast.
   return(nest > 0 ? static_cast<std::size_t>(nest) : 0);
}


// Shared by the look back and by the shortcut check in chunk_ends_type_from, so a token type added
// here changes both alike.
bool chunk_ends_type_passes(chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_TYPE)
         || chunk_is_token(pc, CT_PTR_TYPE)
         || chunk_is_token(pc, CT_STAR)
         || chunk_is_token(pc, CT_STRUCT)
         || chunk_is_token(pc, CT_DC_MEMBER)
         || chunk_is_token(pc, CT_PP)
         || chunk_is_token(pc, CT_QUALIFIER)
         || (  language_is_set(LANG_CPP | LANG_OC)
            && (  chunk_is_token(pc, CT_ANGLE_OPEN)
               || chunk_is_token(pc, CT_ANGLE_CLOSE))
            && get_chunk_parent_type(pc) == CT_TEMPLATE)
         || (  language_is_set(LANG_CS)
            && chunk_is_token(pc, CT_MEMBER)));
}


bool chunk_ends_type_from(chunk_t *start, chunk_t *run_first)
{
   LOG_FUNC_ENTRY();

   if (  start == nullptr
      || start->flags.test(PCF_IN_FCN_CTOR))
   {
      return(false);
   }
   // The two flags are overwritten for every chunk passed, so at the stop they describe the
   // leftmost chunk of the run. That is why starting at run_first gives the same verdict.
   std::size_t cnt        = 0;
   bool        last_expr  = false;
   bool        last_lval  = false;
   bool        ret        = true;   // the walk reached the start of the list
   chunk_t     *pc        = start;

   // If start itself would not be passed, the shortcut is off and the look back starts there,
   // which leaves cnt at 0 and gives no.
   if (  run_first != nullptr
      && run_first != start
      && chunk_ends_type_passes(start))
   {
      // the chunks after run_first are passed over: only the count shows them
      cnt = 1;
      pc  = run_first;
   }

   for ( ; pc != nullptr; pc = chunk_get_prev_ncnnlni(pc))
   {
      if (chunk_ends_type_passes(pc))
      {
         ++cnt;
         last_expr = (  pc->flags.test(PCF_EXPR_START)
                     && !pc->flags.test(PCF_IN_FCN_CALL));
         last_lval = pc->flags.test(PCF_LVALUE);
         continue;
      }
      // The chunk that stopped the walk decides. From the star in `; foo *` the walk stops at the
      // semicolon with cnt 2 and says yes; in `= foo *` it stops at the '=' and says no. A comma
      // must lie at start's template depth, so one between template arguments does not pass for
      // one between declarations.
      ret = (  cnt > 0
            && (  (  chunk_is_semicolon(pc)
                  && !pc->flags.test(PCF_IN_FOR))
               || chunk_is_token(pc, CT_TYPEDEF)
               || chunk_is_token(pc, CT_BRACE_OPEN)
               || chunk_is_token(pc, CT_BRACE_CLOSE)
               || chunk_is_token(pc, CT_VBRACE_CLOSE)
               || chunk_is_token(pc, CT_FPAREN_CLOSE)
               || chunk_is_forin(pc)
               || chunk_is_token(pc, CT_MACRO)
               || chunk_is_token(pc, CT_PP_IF)
               || chunk_is_token(pc, CT_PP_ELSE)
               || chunk_is_token(pc, CT_PP_ENDIF)
               || (  chunk_is_token(pc, CT_COMMA)
                  && !pc->flags.test(PCF_IN_FCN_CALL)
                  && get_cpp_template_angle_nest_level(start) == get_cpp_template_angle_nest_level(pc)
                  && last_expr)
               || (  chunk_is_token(pc, CT_SPAREN_OPEN)
                  && last_lval)));
      break;
   }
   LOG_FMT(LFTYPE, "%s(%d): %u:%u '%s' %s, %zu chunks passed\n",
           __func__, __LINE__, start->orig_line, start->orig_col, start->text(),
           ret ? "yes" : "no", cnt);
   return(ret);
}


bool chunk_ends_type(chunk_t *start)
{
   return(chunk_ends_type_from(start, nullptr));
}


// Any difference in level ends the scan, deeper as well as shallower, so a caller that wants to
// continue behind brackets has to step over them itself.
bool go_on(chunk_t *pc, chunk_t *start)
{
   if (  pc == nullptr
      || start == nullptr
      || pc->level != start->level)
   {
      return(false);
   }

   if (pc->flags.test(PCF_IN_FOR))
   {
      return(  !chunk_is_semicolon(pc)
            && !chunk_is_token(pc, CT_COLON));
   }
   return(!chunk_is_semicolon(pc));
}


// A length of 0 gives true without reading str, and bytes that have no upper case form pass.
bool is_ucase_str(const char *str, std::size_t len)
{
   for (std::size_t idx = 0; idx < len; idx++)
   {
      // Plain char may be signed; the cast keeps bytes from 0x80 up from turning negative.
      const int ch = static_cast<unsigned char>(str[idx]);

      if (qvl_toupper(ch) != ch)
      {
         return(false);
      }
   }
   return(true);
}


chunk_t *get_d_template_types(ChunkStack &cs, chunk_t *open_paren)
{
   LOG_FUNC_ENTRY();

   if (open_paren == nullptr)
   {
      return(nullptr);
   }
   bool    maybe_type = true;
   chunk_t *tmp       = chunk_get_next_ncnnl(open_paren);

   while (  tmp != nullptr
         && tmp->level > open_paren->level)
   {
      if (  chunk_is_token(tmp, CT_TYPE)
         || chunk_is_token(tmp, CT_WORD))
      {
         if (maybe_type)
         {
            make_type(tmp);
            cs.Push_Back(tmp);
         }
         // After the first word the rest of the parameter is ignored until a comma: in `(T : Foo,
         // U)` T and U are collected and Foo is not.
         maybe_type = false;
      }
      else if (chunk_is_token(tmp, CT_COMMA))
      {
         maybe_type = true;
      }
      tmp = chunk_get_next_ncnnl(tmp);
   }
   return(tmp);
}


// A linear search that stops at the first equal text; an empty stack gives false.
bool chunkstack_match(ChunkStack &cs, chunk_t *pc)
{
   if (pc == nullptr)
   {
      return(false);
   }

   for (std::size_t idx = 0; idx < cs.Len(); idx++)
   {
      const chunk_t *tmp = cs.GetChunk(idx);

      if (  tmp != nullptr
         && pc->str.equals(tmp->str))
      {
         return(true);
      }
   }
   return(false);
}

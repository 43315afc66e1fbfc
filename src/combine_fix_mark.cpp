/**
 * @file combine_fix_mark.cpp
 * Marking of functions, parameter lists, casts, variable definitions,
 * typedefs, templates, lambdas, constructors and where clauses.
 */
#include "combine_fix_mark.h"

#include "ChunkStack.h"
#include "chunk_list.h"
#include "combine_skip.h"
#include "combine_tools.h"
#include "flag_parens.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"

#include <string>

using namespace quorvel;


// ------------------------------------------------------------------------
// Function types and parameter lists

namespace
{

chunk_t *decl_next(chunk_t *pc)
{
   return(chunk_get_next_ncnnl(pc, scope_e::ALL));
}


chunk_t *decl_prev(chunk_t *pc)
{
   return(chunk_get_prev_ncnnlni(pc, scope_e::ALL));
}

} // namespace


bool mark_function_type(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(false);
   }
   LOG_FMT(LFTYPE, "%s(%d): type %s, text '%s' @ orig_line %zu:, orig_col %zu\n",
           __func__, __LINE__, get_token_name(pc->type), pc->text(), pc->orig_line, pc->orig_col);

   std::size_t star_count = 0;
   std::size_t word_count = 0;
   chunk_t     *ptrcnk    = nullptr;
   chunk_t     *tmp;
   chunk_t     *apo;
   chunk_t     *apc;
   chunk_t     *aft;
   bool        anon = false;
   c_token_t   pt;
   c_token_t   ptp;

   // the name chunk, taken back over a square-bracket suffix as in '(*table[4])'
   chunk_t *varcnk = chunk_get_prev_ssq(decl_prev(pc));

   if (  varcnk != nullptr
      && !chunk_is_word(varcnk))
   {
      if (  language_is_set(LANG_OC)
         && chunk_is_str(varcnk, "^", 1)
         && chunk_is_paren_open(decl_prev(varcnk)))
      {
         // an anonymous Objective-C block type: there is no name to mark
         anon = true;
      }
      else
      {
         LOG_FMT(LFTYPE, "%s(%d): not a word: '%s'\n", __func__, __LINE__, varcnk->text());
         goto nogo_exit;
      }
   }
   apo = decl_next(pc);

   if (apo == nullptr)
   {
      return(false);
   }
   apc = chunk_skip_to_match(apo);

   if (  apc == nullptr
      || !chunk_is_paren_open(apo))
   {
      LOG_FMT(LFTYPE, "%s(%d): not followed by parens\n", __func__, __LINE__);
      goto nogo_exit;
   }
   aft = decl_next(apc);

   if (chunk_is_token(aft, CT_BRACE_OPEN))
   {
      pt = CT_FUNC_DEF;
   }
   else if (  chunk_is_token(aft, CT_SEMICOLON)
           || chunk_is_token(aft, CT_ASSIGN))
   {
      pt = CT_FUNC_PROTO;
   }
   else
   {
      LOG_FMT(LFTYPE, "%s(%d): not followed by '{' or ';'\n", __func__, __LINE__);
      goto nogo_exit;
   }
   ptp = pc->flags.test(PCF_IN_TYPEDEF) ? CT_FUNC_TYPE : CT_FUNC_VAR;

   tmp = pc;

   while ((tmp = decl_prev(tmp)) != nullptr)
   {
      tmp = chunk_get_prev_ssq(tmp);

      if (  chunk_is_star(tmp)
         || chunk_is_token(tmp, CT_PTR_TYPE)
         || chunk_is_token(tmp, CT_CARET))
      {
         star_count++;
         ptrcnk = tmp;
      }
      else if (  chunk_is_word(tmp)
              || chunk_is_token(tmp, CT_WORD)
              || chunk_is_token(tmp, CT_TYPE))
      {
         word_count++;
      }
      else if (chunk_is_token(tmp, CT_DC_MEMBER))
      {
         // a class-qualified pointer: the class name does not count
         word_count = 0;
      }
      else if (chunk_is_str(tmp, "(", 1))
      {
         break;
      }
      else
      {
         LOG_FMT(LFTYPE, "%s(%d): unexpected token '%s'\n", __func__, __LINE__, tmp->text());
         goto nogo_exit;
      }
   }

   if (  star_count > 1
      || word_count > 2
      || (  word_count == 2
         && ptp == CT_FUNC_TYPE)
      || (  star_count == 0
         && word_count == 0))
   {
      LOG_FMT(LFTYPE, "%s(%d): bad counts word: %zu, star: %zu\n",
              __func__, __LINE__, word_count, star_count);
      goto nogo_exit;
   }

   // the chunks before the declarator's '(' must be a type that opens a declaration
   if (  tmp != nullptr
      && decl_prev(tmp) != nullptr
      && !chunk_ends_type(decl_prev(tmp)))
   {
      goto nogo_exit;
   }

   if (ptrcnk != nullptr)
   {
      set_chunk_type(ptrcnk, CT_PTR_TYPE);
   }

   if (!anon)
   {
      if (pc->flags.test(PCF_IN_TYPEDEF))
      {
         set_chunk_type(varcnk, CT_TYPE);
      }
      else
      {
         set_chunk_type(varcnk, CT_FUNC_VAR);
         chunk_flags_set(varcnk, PCF_VAR_DEF | PCF_VAR_1ST);
      }
   }
   set_chunk_type(pc, CT_TPAREN_CLOSE);
   set_chunk_parent(pc, ptp);

   set_chunk_type(apo, CT_FPAREN_OPEN);
   set_chunk_parent(apo, pt);
   set_chunk_type(apc, CT_FPAREN_CLOSE);
   set_chunk_parent(apc, pt);
   fix_fcn_def_params(apo);

   if (chunk_is_semicolon(aft))
   {
      set_chunk_parent(aft, aft->flags.test(PCF_IN_TYPEDEF) ? CT_TYPEDEF : CT_FUNC_VAR);
   }
   else if (chunk_is_token(aft, CT_BRACE_OPEN))
   {
      flag_parens(aft, PCF_NONE, CT_NONE, pt, false);
   }
   // the declarator's opening paren
   tmp = pc;

   while ((tmp = decl_prev(tmp)) != nullptr)
   {
      if (tmp->text()[0] == '(')
      {
         break;
      }
   }

   if (tmp == nullptr)
   {
      return(true);
   }

   if (!pc->flags.test(PCF_IN_TYPEDEF))
   {
      chunk_flags_set(tmp, PCF_VAR_DEF | PCF_VAR_1ST);
   }
   set_chunk_type(tmp, CT_TPAREN_OPEN);
   set_chunk_parent(tmp, ptp);

   // a return-type word that an earlier rule took for a function name
   tmp = decl_prev(tmp);

   if (  chunk_is_token(tmp, CT_FUNCTION)
      || chunk_is_token(tmp, CT_FUNC_CALL)
      || chunk_is_token(tmp, CT_FUNC_CALL_USER)
      || chunk_is_token(tmp, CT_FUNC_DEF)
      || chunk_is_token(tmp, CT_FUNC_PROTO))
   {
      set_chunk_type(tmp, CT_TYPE);
      chunk_flags_clr(tmp, PCF_VAR_DEF | PCF_VAR_1ST);
   }
   mark_function_return_type(varcnk, tmp, ptp);
   return(true);

nogo_exit:
   tmp = decl_next(pc);

   if (chunk_is_paren_open(tmp))
   {
      LOG_FMT(LFTYPE, "%s(%d): setting FUNC_CALL on orig_line %zu, orig_col %zu\n",
              __func__, __LINE__, tmp->orig_line, tmp->orig_col);
      flag_parens(tmp, PCF_NONE, CT_FPAREN_OPEN, CT_FUNC_CALL, false);
   }
   return(false);
}


void fix_fcn_def_params(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   while (  start != nullptr
         && !chunk_is_paren_open(start))
   {
      start = decl_next(start);
   }

   if (start == nullptr)
   {
      return;
   }
   LOG_FMT(LFCNP, "%s(%d): text '%s', type %s, on orig_line %zu, level %zu\n",
           __func__, __LINE__, start->text(), get_token_name(start->type), start->orig_line, start->level);

   ChunkStack        cs;
   const std::size_t level = start->level + 1;
   chunk_t           *pc   = start;

   while (  (pc = decl_next(pc)) != nullptr
         && pc->level >= level)
   {
      if (pc->level > level)
      {
         // the contents of nested parens, brackets and templates
         continue;
      }

      if (  chunk_is_star(pc)
         || chunk_is_msref(pc)
         || chunk_is_nullable(pc))
      {
         set_chunk_type(pc, CT_PTR_TYPE);
         cs.Push_Back(pc);
      }
      else if (  chunk_is_token(pc, CT_AMP)
              || (  language_is_set(LANG_CPP)
                 && chunk_is_str(pc, "&&", 2)))
      {
         set_chunk_type(pc, CT_BYREF);
         cs.Push_Back(pc);
      }
      else if (  chunk_is_token(pc, CT_TYPE_WRAP)
              || chunk_is_token(pc, CT_WORD)
              || chunk_is_token(pc, CT_TYPE))
      {
         cs.Push_Back(pc);
      }
      else if (  chunk_is_token(pc, CT_COMMA)
              || chunk_is_token(pc, CT_ASSIGN))
      {
         mark_variable_stack(cs, LFCNP);

         if (chunk_is_token(pc, CT_ASSIGN))
         {
            // a default value
            set_chunk_parent(pc, CT_FUNC_PROTO);
         }
      }
   }
   mark_variable_stack(cs, LFCNP);
}


// ------------------------------------------------------------------------
// Casts

void fix_casts(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return;
   }
   LOG_FMT(LCASTS, "%s(%d): start->text() is '%s', orig_line %zu, orig_col %zu\n",
           __func__, __LINE__, start->text(), start->orig_line, start->orig_col);

   chunk_t *prev = decl_prev(start);

   if (prev == nullptr)
   {
      return;
   }

   if (  chunk_is_token(prev, CT_PP_DEFINED)
      || chunk_is_token(prev, CT_ANGLE_CLOSE))
   {
      LOG_FMT(LCASTS, "%s(%d): not a cast - after %s\n", __func__, __LINE__, get_token_name(prev->type));
      return;
   }
   const bool generics   = language_is_set(LANG_JAVA) || language_is_set(LANG_OC);
   chunk_t    *last      = nullptr;
   chunk_t    *pc        = start;
   int        word_count = 0;
   std::size_t count     = 0;

   while (  (pc = decl_next(pc)) != nullptr
         && (  chunk_is_type(pc)
            || chunk_is_token(pc, CT_WORD)
            || chunk_is_token(pc, CT_PP)
            || chunk_is_token(pc, CT_STAR)
            || chunk_is_token(pc, CT_QUESTION)
            || chunk_is_token(pc, CT_CARET)
            || chunk_is_token(pc, CT_TSQUARE)
            || chunk_is_token(pc, CT_AMP)
            || (  generics
               && (  chunk_is_token(pc, CT_ANGLE_OPEN)
                  || chunk_is_token(pc, CT_ANGLE_CLOSE)))
            || (  language_is_set(LANG_JAVA)
               && (  chunk_is_token(pc, CT_COMMA)
                  || chunk_is_token(pc, CT_MEMBER)))))
   {
      LOG_FMT(LCASTS, "%s(%d): pc->text() is '%s', type %s\n",
              __func__, __LINE__, pc->text(), get_token_name(pc->type));

      if (  chunk_is_token(pc, CT_WORD)
         || (  chunk_is_token(last, CT_ANGLE_CLOSE)
            && chunk_is_token(pc, CT_DC_MEMBER)))
      {
         word_count++;
      }
      else if (  chunk_is_token(pc, CT_DC_MEMBER)
              || chunk_is_token(pc, CT_MEMBER)
              || chunk_is_token(pc, CT_PP))
      {
         // a qualified name counts as one word
         word_count--;
      }
      last = pc;
      count++;
   }

   if (  pc == nullptr
      || !chunk_is_token(pc, CT_PAREN_CLOSE)
      || chunk_is_token(prev, CT_OC_CLASS))
   {
      LOG_FMT(LCASTS, "%s(%d): not a cast, hit type is %s\n",
              __func__, __LINE__, pc == nullptr ? "NULL" : get_token_name(pc->type));
      return;
   }

   if (word_count > 1)
   {
      LOG_FMT(LCASTS, "%s(%d): too many words: %d\n", __func__, __LINE__, word_count);
      return;
   }
   chunk_t    *paren_close = pc;
   const char *verdict     = nullptr;
   const char *detail      = "";
   bool       doubtful     = false;

   if (  chunk_is_token(last, CT_STAR)
      || chunk_is_token(last, CT_CARET)
      || chunk_is_token(last, CT_PTR_TYPE)
      || chunk_is_token(last, CT_TYPE)
      || (  generics
         && chunk_is_token(last, CT_ANGLE_CLOSE)))
   {
      verdict = "for sure";
   }
   else if (count == 1)
   {
      verdict = "guessed";
      const std::string word = last->text();

      if (  word.size() > 3
         && word.compare(word.size() - 2, 2, "_t") == 0)
      {
         detail = " -- '_t'";
      }
      else if (is_ucase_str(word.c_str(), word.size()))
      {
         detail = " -- upper case";
      }
      else if (  language_is_set(LANG_OC)
              && word == "id")
      {
         detail = " -- Objective-C id";
      }
      else
      {
         detail   = " -- mixed case";
         doubtful = true;
      }
   }
   else
   {
      verdict = "likely";
   }
   chunk_t *after = decl_next(paren_close);

   if (  count == 1
      && verdict[0] == 'g')
   {
      // a guessed cast must fit what follows it
      chunk_t *operand = decl_next(after);

      while (chunk_is_token(operand, CT_PAREN_OPEN))
      {
         operand = decl_next(operand);
      }

      if (operand == nullptr)
      {
         LOG_FMT(LCASTS, "%s(%d): not a cast - nothing after the operand\n", __func__, __LINE__);
         return;
      }
      bool nope;

      if (chunk_is_ptr_operator(after))
      {
         // '(x) * 2' is a product
         nope = (  chunk_is_token(operand, CT_NUMBER)
                || chunk_is_token(operand, CT_NUMBER_FP)
                || chunk_is_token(operand, CT_STRING)
                || doubtful);
      }
      else if (chunk_is_token(after, CT_MINUS))
      {
         nope = (  chunk_is_token(operand, CT_STRING)
                || doubtful);
      }
      else if (chunk_is_token(after, CT_PLUS))
      {
         nope = (  (  !chunk_is_token(operand, CT_NUMBER)
                   && !chunk_is_token(operand, CT_NUMBER_FP))
                || doubtful);
      }
      else
      {
         nope = !(  chunk_is_token(after, CT_NUMBER_FP)
                 || chunk_is_token(after, CT_NUMBER)
                 || chunk_is_token(after, CT_WORD)
                 || chunk_is_token(after, CT_THIS)
                 || chunk_is_token(after, CT_TYPE)
                 || chunk_is_token(after, CT_PAREN_OPEN)
                 || chunk_is_token(after, CT_STRING)
                 || chunk_is_token(after, CT_DECLTYPE)
                 || chunk_is_token(after, CT_SIZEOF)
                 || get_chunk_parent_type(after) == CT_SIZEOF
                 || chunk_is_token(after, CT_FUNC_CALL)
                 || chunk_is_token(after, CT_FUNC_CALL_USER)
                 || chunk_is_token(after, CT_FUNCTION)
                 || chunk_is_token(after, CT_BRACE_OPEN)
                 || (  language_is_set(LANG_OC)
                    && chunk_is_token(after, CT_SQUARE_OPEN)));
      }

      if (nope)
      {
         LOG_FMT(LCASTS, "%s(%d): not a cast - followed by text '%s', type %s\n",
                 __func__, __LINE__, after->text(), get_token_name(after->type));
         return;
      }
   }

   if (after == nullptr)
   {
      LOG_FMT(LCASTS, "%s(%d): not a cast - hit NULL\n", __func__, __LINE__);
      return;
   }

   if (  chunk_is_semicolon(after)
      || chunk_is_token(after, CT_COMMA)
      || chunk_is_token(after, CT_BOOL)
      || chunk_is_paren_close(after))
   {
      LOG_FMT(LCASTS, "%s(%d): not a cast - followed by type %s\n",
              __func__, __LINE__, get_token_name(after->type));
      return;
   }
   set_chunk_parent(start, CT_C_CAST);
   set_chunk_parent(paren_close, CT_C_CAST);

   LOG_FMT(LCASTS, "%s(%d): -- %s c-cast: (", __func__, __LINE__, verdict);

   for (pc = decl_next(start); pc != nullptr && pc != paren_close; pc = decl_next(pc))
   {
      set_chunk_parent(pc, CT_C_CAST);
      make_type(pc);
      LOG_FMT(LCASTS, " %s", pc->text());
   }
   LOG_FMT(LCASTS, " )%s\n", detail);

   chunk_flags_set(after, PCF_EXPR_START);

   if (chunk_is_opening_brace(after))
   {
      // a compound literal such as '(struct pt){ 1, 2 }'
      set_paren_parent(after, CT_C_CAST);
   }
}


void fix_type_cast(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *pc = decl_next(start);

   if (!chunk_is_token(pc, CT_ANGLE_OPEN))
   {
      return;
   }

   while (  (pc = decl_next(pc)) != nullptr
         && pc->level >= start->level)
   {
      if (  pc->level == start->level
         && chunk_is_token(pc, CT_ANGLE_CLOSE))
      {
         pc = decl_next(pc);

         if (chunk_is_str(pc, "(", 1))
         {
            set_paren_parent(pc, CT_TYPE_CAST);
         }
         return;
      }
      make_type(pc);
   }
}


// ------------------------------------------------------------------------
// Variable definitions

chunk_t *fix_variable_definition(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t    *pc = start;
   ChunkStack cs;

   LOG_FMT(LFVD, "%s(%d): start at orig_line %zu, orig_col %zu\n",
           __func__, __LINE__, start == nullptr ? 0 : start->orig_line, start == nullptr ? 0 : start->orig_col);

   // the leading chunks: types, words, qualifiers, '::', '.', pointer operators
   while (  chunk_is_token(pc, CT_TYPE)
         || chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_QUALIFIER)
         || chunk_is_token(pc, CT_TYPENAME)
         || chunk_is_token(pc, CT_DC_MEMBER)
         || chunk_is_token(pc, CT_MEMBER)
         || chunk_is_ptr_operator(pc))
   {
      cs.Push_Back(pc);
      pc = decl_next(pc);

      if (pc == nullptr)
      {
         return(nullptr);
      }
      pc = skip_template_next(pc);

      if (pc == nullptr)
      {
         return(nullptr);
      }
      pc = skip_attribute_next(pc);

      if (pc == nullptr)
      {
         return(nullptr);
      }

      if (language_is_set(LANG_JAVA))
      {
         pc = skip_tsquare_next(pc);

         if (pc == nullptr)
         {
            return(nullptr);
         }
      }
   }
   chunk_t *end = pc;

   if (end == nullptr)
   {
      return(nullptr);
   }

   // function detection has dealt with it
   if (chunk_is_token(end, CT_FUNC_CTOR_VAR))
   {
      return(end);
   }

   // 'Foo{...}'
   if (  cs.Len() == 1
      && chunk_is_token(end, CT_BRACE_OPEN)
      && get_chunk_parent_type(end) == CT_BRACED_INIT_LIST)
   {
      set_chunk_type(cs.GetChunk(0), CT_TYPE);
   }

   if (  cs.Len() < 2
      || chunk_is_token(end, CT_FUNC_DEF)
      || chunk_is_token(end, CT_FUNC_PROTO)
      || chunk_is_token(end, CT_FUNC_CLASS_DEF)
      || chunk_is_token(end, CT_FUNC_CLASS_PROTO)
      || chunk_is_token(end, CT_OPERATOR))
   {
      return(skip_to_next_statement(end));
   }
   // Qualified names: 'a::b::c' and 'a.b.c' with their qualifying words made types
   const int count   = static_cast<int>(cs.Len());
   int       ref_idx = count - 1;

   if (  count >= 3
      && (  chunk_is_token(cs.GetChunk(count - 2), CT_MEMBER)
         || chunk_is_token(cs.GetChunk(count - 2), CT_DC_MEMBER)))
   {
      int idx = count - 2;

      while (idx > 0)
      {
         chunk_t *tmp = cs.GetChunk(idx);

         if (  !chunk_is_token(tmp, CT_DC_MEMBER)
            && !chunk_is_token(tmp, CT_MEMBER))
         {
            break;
         }
         idx--;
         tmp = cs.GetChunk(idx);

         if (  !chunk_is_token(tmp, CT_WORD)
            && !chunk_is_token(tmp, CT_TYPE))
         {
            break;
         }
         make_type(tmp);
         idx--;
      }
      ref_idx = idx + 1;
   }

   if (ref_idx > 0)
   {
      // a definition: everything before the name is its type
      for (int idx = 0; idx < count - 1; idx++)
      {
         chunk_t *tmp = cs.GetChunk(idx);

         make_type(tmp);
         chunk_flags_set(tmp, PCF_VAR_TYPE);
      }
      mark_variable_definition(cs.GetChunk(count - 1));

      if (chunk_is_token(end, CT_COMMA))
      {
         return(decl_next(end));
      }
   }
   return(skip_to_next_statement(end));
}


chunk_t *mark_variable_definition(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return(nullptr);
   }
   chunk_t     *pc       = start;
   pcf_flags_t flags     = PCF_VAR_DEF | PCF_VAR_1ST;
   bool        bit_field = false;

   LOG_FMT(LVARDEF, "%s(%d): orig_line %zu, orig_col %zu, text '%s'\n",
           __func__, __LINE__, start->orig_line, start->orig_col, start->text());

   while (go_on(pc, start))
   {
      if (  chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_FUNC_CTOR_VAR))
      {
         if (!pc->flags.test(PCF_IN_ENUM))
         {
            chunk_flags_set(pc, flags);
         }
         flags &= ~PCF_VAR_1ST;
         LOG_FMT(LVARDEF, "%s(%d): variable '%s' on orig_line %zu\n",
                 __func__, __LINE__, pc->text(), pc->orig_line);
      }
      else if (  !bit_field
              && (  chunk_is_star(pc)
                 || chunk_is_msref(pc)))
      {
         set_chunk_type(pc, CT_PTR_TYPE);
      }
      else if (chunk_is_addr(pc))
      {
         set_chunk_type(pc, CT_BYREF);
      }
      else if (  chunk_is_token(pc, CT_SQUARE_OPEN)
              || chunk_is_token(pc, CT_ASSIGN))
      {
         // nothing inside an array size or an initial value is marked
         pc = skip_expression(pc);
         continue;
      }
      else if (chunk_is_token(pc, CT_COLON))
      {
         bit_field = true;
      }
      pc = decl_next(pc);
   }
   return(pc);
}


void mark_variable_stack(ChunkStack &cs, log_sev_t sev)
{
   LOG_FUNC_ENTRY();

   chunk_t *var_name = cs.Pop_Back();

   if (var_name == nullptr)
   {
      return;
   }

   // 'ns::Type' without a parameter name: the last word is part of the type
   if (chunk_is_token(var_name->prev, CT_DC_MEMBER))
   {
      cs.Push_Back(var_name);
   }
   std::size_t word_count = 0;
   chunk_t     *word_type;

   while ((word_type = cs.Pop_Back()) != nullptr)
   {
      if (  chunk_is_token(word_type, CT_WORD)
         || chunk_is_token(word_type, CT_TYPE))
      {
         LOG_FMT(sev, "%s(%d): parameter on orig_line %zu, orig_col %zu: type '%s'\n",
                 __func__, __LINE__, word_type->orig_line, word_type->orig_col, word_type->text());
         set_chunk_type(word_type, CT_TYPE);
         chunk_flags_set(word_type, PCF_VAR_TYPE);
      }
      word_count++;
   }

   if (!chunk_is_token(var_name, CT_WORD))
   {
      return;
   }

   if (word_count > 0)
   {
      LOG_FMT(sev, "%s(%d): parameter on orig_line %zu, orig_col %zu: name '%s'\n",
              __func__, __LINE__, var_name->orig_line, var_name->orig_col, var_name->text());
      chunk_flags_set(var_name, PCF_VAR_DEF);
   }
   else
   {
      // an unnamed parameter of a user type
      LOG_FMT(sev, "%s(%d): parameter on orig_line %zu, orig_col %zu: type '%s'\n",
              __func__, __LINE__, var_name->orig_line, var_name->orig_col, var_name->text());
      set_chunk_type(var_name, CT_TYPE);
      chunk_flags_set(var_name, PCF_VAR_TYPE);
   }
}


// ------------------------------------------------------------------------
// Typedefs

void fix_typedef(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return;
   }
   LOG_FMT(LTYPEDEF, "%s(%d): typedef @ orig_line %zu, orig_col %zu\n",
           __func__, __LINE__, start->orig_line, start->orig_col);

   chunk_t *the_type = nullptr;
   chunk_t *last_op  = nullptr;

   for (chunk_t *next = chunk_get_next_ncnnl(start, scope_e::PREPROC);
        next != nullptr && next->level >= start->level;
        next = chunk_get_next_ncnnl(next, scope_e::PREPROC))
   {
      chunk_flags_set(next, PCF_IN_TYPEDEF);

      if (start->level != next->level)
      {
         continue;
      }

      if (chunk_is_semicolon(next))
      {
         set_chunk_parent(next, CT_TYPEDEF);
         break;
      }

      if (chunk_is_token(next, CT_ATTRIBUTE))
      {
         break;
      }

      if (  language_is_set(LANG_D)
         && chunk_is_token(next, CT_ASSIGN))
      {
         set_chunk_parent(next, CT_TYPEDEF);
         break;
      }
      make_type(next);

      if (chunk_is_token(next, CT_TYPE))
      {
         the_type = next;
      }
      chunk_flags_clr(next, PCF_VAR_DEF | PCF_VAR_1ST);

      if (next->text()[0] == '(')
      {
         last_op = next;
      }
   }

   // function typedefs
   if (  last_op != nullptr
      && !(  language_is_set(LANG_OC)
          && get_chunk_parent_type(last_op) == CT_ENUM))
   {
      flag_parens(last_op, PCF_NONE, CT_FPAREN_OPEN, CT_TYPEDEF, false);
      fix_fcn_def_params(last_op);

      the_type = chunk_get_prev_ncnnlni(last_op, scope_e::PREPROC);

      if (the_type == nullptr)
      {
         return;
      }
      chunk_t *open_paren = nullptr;

      if (chunk_is_paren_close(the_type))
      {
         // 'typedef int (*name)(...)'
         open_paren = chunk_skip_to_match_rev(the_type);
         mark_function_type(the_type);
         the_type = chunk_get_prev_ncnnlni(the_type, scope_e::PREPROC);

         if (the_type == nullptr)
         {
            return;
         }
      }
      else
      {
         // 'typedef int name(...)'
         set_chunk_type(the_type, CT_FUNC_TYPE);
      }
      set_chunk_parent(the_type, CT_TYPEDEF);

      LOG_FMT(LTYPEDEF, "%s(%d): function typedef '%s' on orig_line %zu\n",
              __func__, __LINE__, the_type->text(), the_type->orig_line);

      log_rule3(LTYPEDEF, __func__, __LINE__, "align_typedef_func");
      chunk_t *anchor = (  options::align_typedef_func() == 1
                        && open_paren != nullptr) ? open_paren : the_type;

      log_rule3(LTYPEDEF, __func__, __LINE__, "align_typedef_func");

      if (options::align_typedef_func() != 0)
      {
         LOG_FMT(LTYPEDEF, "%s(%d): anchor '%s' on orig_line %zu\n",
                 __func__, __LINE__, anchor->text(), anchor->orig_line);
         chunk_flags_set(anchor, PCF_ANCHOR);
      }
      return;
   }
   chunk_t *after = chunk_get_next_ncnnl(start, scope_e::PREPROC);

   if (after == nullptr)
   {
      return;
   }

   if (  chunk_is_token(after, CT_ENUM)
      || chunk_is_token(after, CT_STRUCT)
      || chunk_is_token(after, CT_UNION))
   {
      chunk_t *body = chunk_get_next_ncnnl(after, scope_e::PREPROC);

      if (chunk_is_token(body, CT_TYPE))
      {
         body = chunk_get_next_ncnnl(body, scope_e::PREPROC);
      }

      if (body == nullptr)
      {
         return;
      }

      if (chunk_is_token(body, CT_BRACE_OPEN))
      {
         chunk_t *body_close = chunk_skip_to_match(body, scope_e::PREPROC);

         if (body_close != nullptr)
         {
            set_chunk_parent(body, after->type);
            set_chunk_parent(body_close, after->type);

            if (chunk_is_token(after, CT_ENUM))
            {
               flag_series(after, body_close, PCF_IN_ENUM);
            }
            else if (chunk_is_token(after, CT_STRUCT))
            {
               flag_series(after, body_close, PCF_IN_STRUCT);
            }
         }
      }
   }

   if (the_type != nullptr)
   {
      LOG_FMT(LTYPEDEF, "%s(%d): anchor '%s' on orig_line %zu\n",
              __func__, __LINE__, the_type->text(), the_type->orig_line);
      chunk_flags_set(the_type, PCF_ANCHOR);
   }
}


// ------------------------------------------------------------------------
// Constructors, lambdas, template functions and where clauses

void mark_cpp_constructor(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }
   chunk_t *tmp = decl_prev(pc);

   if (  chunk_is_token(tmp, CT_INV)
      || chunk_is_token(tmp, CT_DESTRUCTOR))
   {
      set_chunk_type(tmp, CT_DESTRUCTOR);
      set_chunk_parent(pc, CT_DESTRUCTOR);
   }
   LOG_FMT(LFTOR, "%s(%d): orig_line %zu, orig_col %zu, text '%s'\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());

   chunk_t *paren_open = skip_template_next(decl_next(pc));

   if (paren_open == nullptr)
   {
      return;
   }

   if (!chunk_is_str(paren_open, "(", 1))
   {
      LOG_FMT(LWARN, "%s:%zu Expected '(', got: [%s]\n",
              cpd.filename.c_str(), paren_open->orig_line, paren_open->text());
      return;
   }
   // the parameter list
   fix_fcn_def_params(paren_open);
   flag_parens(paren_open, PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_FUNC_CLASS_PROTO, false);

   // the parameter list and the member-initialiser list
   bool hit_colon = false;

   tmp = paren_open;

   while (  tmp != nullptr
         && !(  chunk_is_token(tmp, CT_BRACE_OPEN)
             && tmp->level == paren_open->level)
         && !chunk_is_semicolon(tmp))
   {
      chunk_flags_set(tmp, PCF_IN_CONST_ARGS);
      tmp = decl_next(tmp);

      if (  chunk_is_str(tmp, ":", 1)
         && tmp->level == paren_open->level)
      {
         set_chunk_type(tmp, CT_CONSTR_COLON);
         hit_colon = true;
      }

      if (  hit_colon
         && (  chunk_is_paren_open(tmp)
            || chunk_is_opening_brace(tmp))
         && tmp->level == paren_open->level)
      {
         // the member or base being initialised
         chunk_t *var = skip_template_prev(decl_prev(tmp));

         if (  chunk_is_token(var, CT_TYPE)
            || chunk_is_token(var, CT_WORD))
         {
            set_chunk_type(var, CT_FUNC_CTOR_VAR);
            flag_parens(tmp, PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_FUNC_CTOR_VAR, false);
         }
      }
   }

   if (chunk_is_token(tmp, CT_BRACE_OPEN))
   {
      set_paren_parent(paren_open, CT_FUNC_CLASS_DEF);
      set_paren_parent(tmp, CT_FUNC_CLASS_DEF);
      LOG_FMT(LFTOR, "%s(%d): Marked '%s' as FUNC_CLASS_DEF on orig_line %zu, orig_col %zu\n",
              __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   }
   else
   {
      set_chunk_parent(tmp, CT_FUNC_CLASS_PROTO);
      set_chunk_type(pc, CT_FUNC_CLASS_PROTO);
      LOG_FMT(LFTOR, "%s(%d): Marked '%s' as FUNC_CLASS_PROTO on orig_line %zu, orig_col %zu\n",
              __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   }
   // the destructor's '~' and the qualifiers in front
   tmp = decl_prev(pc);

   if (chunk_is_token(tmp, CT_DESTRUCTOR))
   {
      set_chunk_parent(tmp, pc->type);
      tmp = decl_prev(tmp);
   }

   while (chunk_is_token(tmp, CT_QUALIFIER))
   {
      set_chunk_parent(tmp, pc->type);
      tmp = decl_prev(tmp);
   }
}


void mark_cpp_lambda(chunk_t *square_open)
{
   LOG_FUNC_ENTRY();

   if (  chunk_is_token(square_open, CT_SQUARE_OPEN)
      && get_chunk_parent_type(square_open) == CT_CPP_LAMBDA)
   {
      chunk_t *brace_close = chunk_get_next_type(square_open, CT_BRACE_CLOSE, square_open->level);

      if (get_chunk_parent_type(brace_close) == CT_CPP_LAMBDA)
      {
         for (chunk_t *pc = square_open; pc != nullptr && pc != brace_close; pc = decl_next(pc))
         {
            chunk_flags_set(pc, PCF_IN_LAMBDA);
         }
      }
   }
}


void mark_template_func(chunk_t *pc, chunk_t *pc_next)
{
   LOG_FUNC_ENTRY();

   if (  pc == nullptr
      || pc_next == nullptr)
   {
      return;
   }
   // the '>' at the word's level is the match of the '<'
   chunk_t *angle_close = chunk_skip_to_match(pc_next);

   if (!chunk_is_token(angle_close, CT_ANGLE_CLOSE))
   {
      return;
   }
   chunk_t *after = decl_next(angle_close);

   if (after == nullptr)
   {
      return;
   }

   if (chunk_is_str(after, "(", 1))
   {
      LOG_FMT(LTEMPFUNC, "%s(%d): marking '%s' in line %zu as a FUNC_CALL\n",
              __func__, __LINE__, pc->text(), pc->orig_line);

      if (angle_close->flags.test(PCF_IN_FCN_CALL))
      {
         set_chunk_type(pc, CT_FUNC_CALL);
         LOG_FMT(LFCN, "%s(%d): 16) '%s' is %s\n", __func__, __LINE__, pc->text(), get_token_name(pc->type));
         flag_parens(after, PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_FUNC_CALL, false);
      }
      else
      {
         set_chunk_type(pc, CT_FUNC_CALL);
         LOG_FMT(LFCN, "%s(%d): 17) '%s' is %s\n", __func__, __LINE__, pc->text(), get_token_name(pc->type));
         mark_function(pc);
      }
   }
   else if (chunk_is_token(after, CT_WORD))
   {
      // 'vector<int> v'
      set_chunk_type(pc, CT_TYPE);
      chunk_flags_set(pc, PCF_VAR_TYPE);
      chunk_flags_set(after, PCF_VAR_DEF);
   }
}


pcf_flags_t mark_where_chunk(chunk_t *pc, c_token_t parent_type, pcf_flags_t flags)
{
   if (pc == nullptr)
   {
      return(flags);
   }

   if (chunk_is_token(pc, CT_WHERE))
   {
      set_chunk_type(pc, CT_WHERE_SPEC);
      set_chunk_parent(pc, parent_type);
      flags |= PCF_IN_WHERE_SPEC;
      LOG_FMT(LFTOR, "%s(%d): where-spec on line %zu\n", __func__, __LINE__, pc->orig_line);
   }
   else if (flags.test(PCF_IN_WHERE_SPEC))
   {
      if (chunk_is_str(pc, ":", 1))
      {
         set_chunk_type(pc, CT_WHERE_COLON);
         LOG_FMT(LFTOR, "%s(%d): where-spec colon on line %zu\n", __func__, __LINE__, pc->orig_line);
      }
      else if (  chunk_is_token(pc, CT_STRUCT)
              || chunk_is_token(pc, CT_CLASS))
      {
         // the constraint keywords 'struct' and 'class'
         set_chunk_type(pc, CT_WORD);
      }
   }

   if (flags.test(PCF_IN_WHERE_SPEC))
   {
      chunk_flags_set(pc, PCF_IN_WHERE_SPEC);
   }
   return(flags);
}


// ------------------------------------------------------------------------
// Templates and lambdas

chunk_t *skip_template_next(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_ANGLE_OPEN))
   {
      // the '>' at the '<'s level is its match
      chunk_t *angle_close = chunk_skip_to_match(pc, scope_e::ALL);

      return(chunk_get_next_ncnnl(angle_close, scope_e::ALL));
   }
   return(pc);
}


void handle_cpp_template(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   chunk_t *tmp = decl_next(pc);

   if (!chunk_is_token(tmp, CT_ANGLE_OPEN))
   {
      return;
   }
   set_chunk_parent(tmp, CT_TEMPLATE);

   const std::size_t level = tmp->level;

   while ((tmp = chunk_get_next(tmp)) != nullptr)
   {
      if (  chunk_is_token(tmp, CT_CLASS)
         || chunk_is_token(tmp, CT_STRUCT))
      {
         // 'template<class T>'
         set_chunk_type(tmp, CT_TYPE);
      }
      else if (  chunk_is_token(tmp, CT_ANGLE_CLOSE)
              && tmp->level == level)
      {
         set_chunk_parent(tmp, CT_TEMPLATE);
         break;
      }
   }

   if (tmp == nullptr)
   {
      return;
   }
   tmp = decl_next(tmp);

   if (chunk_is_token(tmp, CT_FRIEND))
   {
      set_chunk_parent(tmp, CT_TEMPLATE);
      tmp = decl_next(tmp);
   }

   if (  chunk_is_token(tmp, CT_CLASS)
      || chunk_is_token(tmp, CT_STRUCT))
   {
      set_chunk_parent(tmp, CT_TEMPLATE);

      chunk_t *semicolon = chunk_get_next_type(tmp, CT_SEMICOLON, tmp->level);

      if (semicolon != nullptr)
      {
         set_chunk_parent(semicolon, CT_TEMPLATE);
      }
   }
}


void handle_d_template(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   chunk_t *name = decl_next(pc);
   chunk_t *po   = decl_next(name);

   if (  !chunk_is_token(name, CT_WORD)
      || !chunk_is_token(po, CT_PAREN_OPEN))
   {
      return;
   }
   set_chunk_type(name, CT_TYPE);
   set_chunk_parent(name, CT_TEMPLATE);
   set_chunk_parent(po, CT_TEMPLATE);

   ChunkStack cs;
   chunk_t    *tmp = get_d_template_types(cs, po);

   if (!chunk_is_token(tmp, CT_PAREN_CLOSE))
   {
      return;
   }
   set_chunk_parent(tmp, CT_TEMPLATE);

   tmp = decl_next(tmp);

   if (!chunk_is_token(tmp, CT_BRACE_OPEN))
   {
      return;
   }
   set_chunk_parent(tmp, CT_TEMPLATE);

   const std::size_t level = tmp->level;

   while (  (tmp = decl_next(tmp)) != nullptr
         && tmp->level > level)
   {
      if (  chunk_is_token(tmp, CT_WORD)
         && chunkstack_match(cs, tmp))
      {
         set_chunk_type(tmp, CT_TYPE);
      }
   }

   if (tmp != nullptr)
   {
      set_chunk_parent(tmp, CT_TEMPLATE);
   }
}


void handle_cpp_lambda(chunk_t *sq_o)
{
   LOG_FUNC_ENTRY();

   chunk_t *prev = decl_prev(sq_o);

   // 'a[i]' and 'x[]' are no lambdas
   if (  prev == nullptr
      || !(  chunk_is_token(prev, CT_ASSIGN)
          || chunk_is_token(prev, CT_COMMA)
          || chunk_is_token(prev, CT_PAREN_OPEN)
          || chunk_is_token(prev, CT_FPAREN_OPEN)
          || chunk_is_token(prev, CT_SQUARE_OPEN)
          || chunk_is_token(prev, CT_BRACE_OPEN)
          || chunk_is_token(prev, CT_SEMICOLON)
          || chunk_is_token(prev, CT_RETURN)))
   {
      return;
   }
   chunk_t *sq_c = sq_o;

   if (chunk_is_token(sq_o, CT_SQUARE_OPEN))
   {
      sq_c = chunk_skip_to_match(sq_o);

      if (sq_c == nullptr)
      {
         return;
      }
   }
   else if (!chunk_is_token(sq_o, CT_TSQUARE))
   {
      return;
   }
   chunk_t *pa_o = decl_next(sq_c);

   while (chunk_is_token(pa_o, CT_EXECUTION_CONTEXT))
   {
      pa_o = decl_next(pa_o);
   }

   if (pa_o == nullptr)
   {
      return;
   }
   chunk_t *pa_c = nullptr;
   chunk_t *br_o = pa_o;

   if (chunk_is_token(pa_o, CT_PAREN_OPEN))
   {
      pa_c = chunk_skip_to_match(pa_o);

      if (pa_c == nullptr)
      {
         return;
      }
      br_o = decl_next(pa_c);
   }
   chunk_t *ret = nullptr;

   if (chunk_is_str(br_o, "mutable", 7))
   {
      br_o = decl_next(br_o);
   }

   if (chunk_is_str(br_o, "->", 2))
   {
      ret  = br_o;
      br_o = chunk_get_next_type(ret, CT_BRACE_OPEN, ret->level);
   }

   if (!chunk_is_token(br_o, CT_BRACE_OPEN))
   {
      return;
   }
   chunk_t *br_c = chunk_skip_to_match(br_o);

   if (br_c == nullptr)
   {
      return;
   }

   // '[]' written as one chunk is split into '[' and ']'
   if (chunk_is_token(sq_o, CT_TSQUARE))
   {
      chunk_t           nc       = *sq_o;
      const std::size_t col_end  = sq_o->orig_col_end;

      set_chunk_type(sq_o, CT_SQUARE_OPEN);
      sq_o->str          = "[";
      sq_o->orig_col_end = sq_o->orig_col + 1;

      nc.type         = CT_SQUARE_CLOSE;
      nc.str          = "]";
      nc.orig_col     = col_end - 1;
      nc.column       = col_end - 1;
      nc.orig_col_end = col_end;
      sq_c            = chunk_add_after(&nc, sq_o);
   }
   set_chunk_parent(sq_o, CT_CPP_LAMBDA);
   set_chunk_parent(sq_c, CT_CPP_LAMBDA);

   if (pa_c != nullptr)
   {
      set_chunk_type(pa_o, CT_LPAREN_OPEN);
      set_chunk_parent(pa_o, CT_CPP_LAMBDA);
      chunk_set_parent(pa_o, sq_o);
      chunk_set_parent(br_o, sq_o);

      set_chunk_type(pa_c, CT_LPAREN_CLOSE);
      set_chunk_parent(pa_c, CT_CPP_LAMBDA);
      chunk_set_parent(pa_c, sq_o);
      chunk_set_parent(br_c, sq_o);
   }
   set_chunk_parent(br_o, CT_CPP_LAMBDA);
   set_chunk_parent(br_c, CT_CPP_LAMBDA);

   if (ret != nullptr)
   {
      set_chunk_type(ret, CT_CPP_LAMBDA_RET);

      for (chunk_t *tmp = decl_next(ret); tmp != nullptr && tmp != br_o; tmp = decl_next(tmp))
      {
         make_type(tmp);
      }
   }

   if (pa_c != nullptr)
   {
      fix_fcn_def_params(pa_o);
   }
   // an immediately invoked lambda
   chunk_t *call_open = decl_next(br_c);

   if (chunk_is_token(call_open, CT_PAREN_OPEN))
   {
      chunk_t *call_close = chunk_skip_to_match(call_open);

      if (call_close != nullptr)
      {
         set_chunk_type(call_open, CT_FPAREN_OPEN);
         set_chunk_parent(call_open, CT_FUNC_CALL);
         set_chunk_type(call_close, CT_FPAREN_CLOSE);
         set_chunk_parent(call_close, CT_FUNC_CALL);
      }
   }
   mark_cpp_lambda(sq_o);
}

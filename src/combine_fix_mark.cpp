/**
 * @file combine_fix_mark.cpp
 * Marking rules for functions, parameter lists, casts, variable
 * definitions, typedefs, constructors, lambdas and templates.
 */
#include "combine_fix_mark.h"

#include "combine_skip.h"
#include "combine_tools.h"
#include "flag_parens.h"
#include "logger.h"
#include "quorvel.h"


namespace
{

//! Writes the debug line of a decision that re-types a function name.
void log_decision(const chunk_t *pc, int decision, int line)
{
   LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' (%d) becomes %s\n",
           "mark_function", line, pc->orig_line, pc->orig_col, pc->text(),
           decision, get_token_name(pc->type));
}


//! Whether pc is a brace of either kind that opens or closes a block.
bool is_block_brace(const chunk_t *pc)
{
   return(  chunk_is_opening_brace(pc)
         || chunk_is_closing_brace(pc));
}


/**
 * Walks from pc towards the tail (or the head) over every chunk. Answers
 * whether the walk should end before tmp because tmp lies outside the
 * group or statement that pc belongs to: a chunk of pc's own kind
 * (directive or not) on a lower level, or, from inside a directive, the
 * first chunk outside it. With stmt, also a semicolon or a block brace on
 * pc's level.
 */
bool leaves_statement(const chunk_t *pc, const chunk_t *tmp, bool stmt)
{
   const bool in_pp = pc->flags.test(PCF_IN_PREPROC);

   if (tmp->flags.test(PCF_IN_PREPROC) != in_pp)
   {
      return(in_pp);
   }

   if (tmp->level < pc->level)
   {
      return(true);
   }
   return(  stmt
         && tmp->level == pc->level
         && (  chunk_is_semicolon(tmp)
            || is_block_brace(tmp)));
}


/**
 * The nearest chunk on pc's level towards the tail (forward) or the head
 * for which is_wanted holds; null when the search leaves pc's bracket
 * group (or, with stmt, its statement) first.
 */
template<typename Pred>
chunk_t *find_on_level(chunk_t *pc, bool forward, bool stmt, Pred is_wanted)
{
   for (chunk_t *tmp = forward ? chunk_get_next(pc) : chunk_get_prev(pc);
        tmp != nullptr;
        tmp = forward ? chunk_get_next(tmp) : chunk_get_prev(tmp))
   {
      if (  tmp->level == pc->level
         && is_wanted(tmp))
      {
         return(tmp);
      }

      if (leaves_statement(pc, tmp, stmt))
      {
         return(nullptr);
      }
   }
   return(nullptr);
}


//! The next chunk after pc with the text str on pc's level, within the statement (stmt) or group.
chunk_t *next_str_in_statement(chunk_t *pc, const char *str, std::size_t len, bool stmt)
{
   return(find_on_level(pc, true, stmt,
                        [str, len](chunk_t *tmp) { return(chunk_is_str(tmp, str, len)); }));
}


//! Whether a '=' follows pc on its level before its statement ends.
bool assign_follows_in_statement(chunk_t *pc)
{
   return(find_on_level(pc, true, true,
                        [](chunk_t *tmp) { return(chunk_is_token(tmp, CT_ASSIGN)); }) != nullptr);
}


//! The 'operator' keyword before an operator symbol or name on its level; null when none.
chunk_t *operator_keyword_before(chunk_t *pc)
{
   return(find_on_level(pc, false, false,
                        [](chunk_t *tmp) { return(chunk_is_token(tmp, CT_OPERATOR)); }));
}


/**
 * An operator function: a call when the 'operator' keyword starts an
 * expression or when, in C++, an opening paren or '=' comes first walking
 * back; a definition after 'template'. Unless it became a call, the chunks
 * between where the walk stopped and pc are its return type.
 */
void mark_operator_function(chunk_t *pc)
{
   chunk_t *pc_op = operator_keyword_before(pc);

   if (  pc_op != nullptr
      && pc_op->flags.test(PCF_EXPR_START))
   {
      set_chunk_type(pc, CT_FUNC_CALL);
      log_decision(pc, 4, __LINE__);
   }

   if (!language_is_set(LANG_CPP))
   {
      return;
   }
   chunk_t *tmp = pc;

   while ((tmp = chunk_get_prev_ncnnlni(tmp)) != nullptr)
   {
      if (  chunk_is_token(tmp, CT_BRACE_CLOSE)
         || chunk_is_token(tmp, CT_BRACE_OPEN)
         || chunk_is_token(tmp, CT_SEMICOLON))
      {
         break;
      }

      if (  chunk_is_paren_open(tmp)
         && !pc->flags.test(PCF_IN_PREPROC))
      {
         set_chunk_type(pc, CT_FUNC_CALL);
         log_decision(pc, 5, __LINE__);
         break;
      }

      if (chunk_is_token(tmp, CT_ASSIGN))
      {
         set_chunk_type(pc, CT_FUNC_CALL);
         log_decision(pc, 6, __LINE__);
         break;
      }

      if (chunk_is_token(tmp, CT_TEMPLATE))
      {
         set_chunk_type(pc, CT_FUNC_DEF);
         log_decision(pc, 7, __LINE__);
         break;
      }
   }

   if (  tmp != nullptr
      && chunk_is_not_token(pc, CT_FUNC_CALL))
   {
      // the operator's return type
      while (  (tmp = chunk_get_next_ncnnl(tmp)) != nullptr
            && tmp != pc)
      {
         make_type(tmp);
      }
   }
}


/**
 * A declarator in parens followed by a parameter list, '(*name)(...)' or
 * '(*)(...)': marks a function variable or a function type and answers
 * true; false when the shape does not fit.
 */
bool mark_function_pointer(chunk_t *pc, chunk_t *next, chunk_t *paren_open, chunk_t *paren_close)
{
   chunk_t *second_open = chunk_get_next_ncnnl(paren_close);

   if (!chunk_is_str(second_open, "(", 1))
   {
      return(false);
   }
   // A: the first chunk inside the first parens, past a class qualifier 'C::'
   chunk_t *tmp1 = chunk_get_next_ncnnl(next);

   while (  chunk_is_word(tmp1)
         && chunk_is_token(chunk_get_next_ncnnl(tmp1), CT_DC_MEMBER))
   {
      tmp1 = chunk_get_next_ncnnl(chunk_get_next_ncnnl(tmp1));
   }
   // B: the name, absent in a function type; C: the ')' after it
   chunk_t *tmp2 = chunk_get_next_ncnnl(tmp1);
   chunk_t *tmp3 = nullptr;

   if (chunk_is_str(tmp2, ")", 1))
   {
      tmp3 = tmp2;
      tmp2 = nullptr;
   }
   else
   {
      tmp3 = chunk_get_next_ncnnl(tmp2);
   }
   tmp3 = chunk_get_next_ssq(tmp3);

   if (  !chunk_is_str(tmp3, ")", 1)
      || !(  chunk_is_star(tmp1)
          || chunk_is_msref(tmp1)
          || (  language_is_set(LANG_OC)
             && chunk_is_token(tmp1, CT_CARET)))
      || (  tmp2 != nullptr
         && chunk_is_not_token(tmp2, CT_WORD)))
   {
      LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s': chained function calls?\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      return(false);
   }

   if (tmp2 != nullptr)
   {
      LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' is a function variable\n",
              __func__, __LINE__, tmp2->orig_line, tmp2->orig_col, tmp2->text());
      set_chunk_type(tmp2, CT_FUNC_VAR);
      flag_parens(paren_open, PCF_NONE, CT_PAREN_OPEN, CT_FUNC_VAR, false);
   }
   else
   {
      LOG_FMT(LFCN, "%s(%d): %zu:%zu function type\n",
              __func__, __LINE__, paren_open->orig_line, paren_open->orig_col);
      flag_parens(paren_open, PCF_NONE, CT_PAREN_OPEN, CT_FUNC_TYPE, false);
   }
   set_chunk_type(pc, CT_TYPE);
   chunk_flags_clr(pc, PCF_VAR_1ST_DEF);
   set_chunk_type(tmp1, CT_PTR_TYPE);

   if (tmp2 != nullptr)
   {
      chunk_flags_set(tmp2, PCF_VAR_1ST_DEF);
   }
   flag_parens(second_open, PCF_NONE, CT_FPAREN_OPEN, CT_FUNC_PROTO, false);
   fix_fcn_def_params(second_open);
   return(true);
}


/**
 * Constructors and destructors written outside their class: 'Foo::Foo(...)'
 * and 'Foo::~Foo(...)' go to the constructor rule (answer true). Otherwise
 * prev is left where the steps over '~' and the qualifier put it.
 */
bool mark_outside_constructor(chunk_t *pc, chunk_t * &prev)
{
   if (  chunk_is_not_token(pc, CT_FUNC_CLASS_DEF)
      && chunk_is_not_token(prev, CT_INV)
      && chunk_is_not_token(prev, CT_DC_MEMBER))
   {
      return(false);
   }

   if (chunk_is_token(prev, CT_INV))
   {
      set_chunk_type(prev, CT_DESTRUCTOR);
      set_chunk_type(pc, CT_FUNC_CLASS_DEF);
      set_chunk_parent(pc, CT_DESTRUCTOR);
      prev = chunk_get_prev_ncnnlnp(prev);
   }

   if (chunk_is_token(prev, CT_DC_MEMBER))
   {
      prev = chunk_get_prev_ncnnlnp(prev);
      prev = skip_template_prev(prev);
      prev = skip_attribute_prev(prev);

      if (  chunk_is_token(prev, CT_WORD)
         || chunk_is_token(prev, CT_TYPE))
      {
         if (pc->str.equals(prev->str))
         {
            set_chunk_type(pc, CT_FUNC_CLASS_DEF);
            LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' is a %s written outside its class\n",
                    __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(),
                    get_chunk_parent_type(pc) == CT_DESTRUCTOR ? "destructor" : "constructor");
            mark_cpp_constructor(pc);
            return(true);
         }
         prev = chunk_get_prev_ncnnlnp(prev);
      }
   }
   return(false);
}


/**
 * A call at statement depth may be a definition or prototype: walks back
 * from prev over what can precede a function name and answers whether a
 * type or name stands there (the definition mark); prev ends where the
 * walk stopped.
 */
bool walk_back_for_definition(chunk_t *pc, chunk_t * &prev)
{
   bool isa_def  = false;
   bool hit_star = false;

   while (prev != nullptr)
   {
      // 1: 'fixed' in C# always declares
      if (get_chunk_parent_type(pc) == CT_FIXED)
      {
         isa_def = true;
      }

      // 2: directive chunks are passed over
      if (prev->flags.test(PCF_IN_PREPROC))
      {
         prev = chunk_get_prev_ncnnlnp(prev);
         continue;
      }

      // 3: attributes
      if (  chunk_is_token(prev, CT_FPAREN_CLOSE)
         && get_chunk_parent_type(prev) == CT_ATTRIBUTE)
      {
         prev = skip_attribute_prev(prev);
         continue;
      }

      // 4: a D cast
      if (  chunk_is_token(prev, CT_PAREN_CLOSE)
         && get_chunk_parent_type(prev) == CT_D_CAST)
      {
         isa_def = true;
         break;
      }

      // 5: __declspec(...)
      if (get_chunk_parent_type(prev) == CT_DECLSPEC)
      {
         prev = chunk_get_prev(chunk_skip_to_match_rev(prev));

         if (chunk_is_token(prev, CT_DECLSPEC))
         {
            prev = chunk_get_prev(prev);
         }

         if (prev == nullptr)
         {
            break;
         }
      }

      // 6: a member access
      if (  isa_def
         && chunk_is_token(prev, CT_MEMBER))
      {
         isa_def = false;
      }

      // 7: a qualified name
      if (  chunk_is_token(prev, CT_DC_MEMBER)
         || chunk_is_token(prev, CT_MEMBER))
      {
         while (  chunk_is_token(prev, CT_DC_MEMBER)
               || chunk_is_token(prev, CT_MEMBER))
         {
            prev = chunk_get_prev_ncnnlnp(prev);

            if (  prev == nullptr
               || (  chunk_is_not_token(prev, CT_WORD)
                  && chunk_is_not_token(prev, CT_TYPE)
                  && chunk_is_not_token(prev, CT_THIS)))
            {
               break;
            }
            prev = chunk_get_prev_ncnnlnp(prev);
         }

         if (prev == nullptr)
         {
            break;
         }
      }

      // 8: a type or name before the function name
      if (  chunk_is_token(prev, CT_TYPE)
         || chunk_is_token(prev, CT_WORD))
      {
         if (!hit_star)
         {
            isa_def = true;
            break;
         }

         if (chunk_is_not_token(chunk_get_prev_ncnnlnp(prev), CT_QUESTION))
         {
            isa_def = true;
         }
      }

      // 9
      if (chunk_is_ptr_operator(prev))
      {
         hit_star = true;
      }

      // 10: anything that cannot stand in a return type ends the walk
      if (  chunk_is_not_token(prev, CT_OPERATOR)
         && chunk_is_not_token(prev, CT_TSQUARE)
         && chunk_is_not_token(prev, CT_ANGLE_CLOSE)
         && chunk_is_not_token(prev, CT_QUALIFIER)
         && chunk_is_not_token(prev, CT_TYPE)
         && chunk_is_not_token(prev, CT_WORD)
         && !chunk_is_ptr_operator(prev))
      {
         if (  chunk_is_token(prev, CT_ARITH)
            || chunk_is_token(prev, CT_SHIFT)
            || chunk_is_token(prev, CT_ASSIGN)
            || chunk_is_token(prev, CT_COMMA)
            || (  chunk_is_token(prev, CT_STRING)
               && get_chunk_parent_type(prev) != CT_EXTERN)
            || chunk_is_token(prev, CT_STRING_MULTI)
            || chunk_is_token(prev, CT_NUMBER)
            || chunk_is_token(prev, CT_NUMBER_FP)
            || chunk_is_token(prev, CT_FPAREN_OPEN))
         {
            isa_def = false;
         }
         break;
      }

      // 11: a template argument list
      if (chunk_is_token(prev, CT_ANGLE_CLOSE))
      {
         prev = skip_template_prev(prev);
         continue;
      }
      prev = chunk_get_prev_ncnnlnp(prev);
   }
   return(isa_def);
}


/**
 * After the backward walk: a head split by '#if ... #else' is judged by
 * what stands before the '#if'; then the definition mark is checked
 * against where the walk stopped.
 */
bool settle_definition(chunk_t *pc, chunk_t * &prev, bool isa_def)
{
   // 12: '... ) #else ...': look before the matching '#if'
   if (chunk_is_paren_close(prev))
   {
      chunk_t *pp_else = chunk_get_next_ncnnl(prev);

      if (  chunk_is_token(pp_else, CT_PREPROC)
         && chunk_is_token(chunk_get_next_ncnnl(pp_else), CT_PP_ELSE))
      {
         for (chunk_t *tmp = chunk_get_prev(pp_else); tmp != nullptr; tmp = chunk_get_prev(tmp))
         {
            if (chunk_is_token(tmp, CT_PP_IF))
            {
               chunk_t *hash = chunk_get_prev(tmp);

               if (  chunk_is_token(hash, CT_PREPROC)
                  && hash->pp_level == pp_else->pp_level)
               {
                  prev = chunk_get_prev_ncnnlnp(hash);
                  break;
               }
            }
         }
      }
   }

   // 13
   if (  isa_def
      && (  (  chunk_is_paren_close(prev)
            && get_chunk_parent_type(prev) != CT_D_CAST
            && get_chunk_parent_type(prev) != CT_MACRO_OPEN
            && get_chunk_parent_type(prev) != CT_MACRO_CLOSE)
         || chunk_is_token(prev, CT_ASSIGN)
         || chunk_is_token(prev, CT_RETURN)))
   {
      isa_def = false;
   }

   // 14: a tuple return type '(int, string) F()'
   if (  !isa_def
      && chunk_is_token(prev, CT_PAREN_CLOSE)
      && chunk_get_next_ncnnl(prev) == pc)
   {
      chunk_t *open = chunk_skip_to_match_rev(prev);

      for (chunk_t *tmp = chunk_get_next(open); tmp != nullptr && tmp != prev; tmp = chunk_get_next(tmp))
      {
         if (  chunk_is_token(tmp, CT_COMMA)
            && tmp->level == prev->level + 1)
         {
            isa_def = true;
            break;
         }
      }
   }
   return(isa_def);
}


/**
 * Whether the parens from paren_open to paren_close hold a parameter list:
 * every comma-separated part can be one whole parameter declaration (the
 * last part is left unchecked for an external declaration).
 */
bool holds_parameter_list(chunk_t *paren_open, chunk_t *paren_close, bool is_extern)
{
   chunk_t *seg_start = chunk_get_next_ncnnl(paren_open);

   for (chunk_t *tmp = seg_start; tmp != nullptr && tmp != paren_close; tmp = chunk_get_next_ncnnl(tmp))
   {
      if (  chunk_is_token(tmp, CT_COMMA)
         && tmp->level == paren_open->level + 1)
      {
         if (!can_be_full_param(seg_start, tmp))
         {
            return(false);
         }
         seg_start = chunk_get_next_ncnnl(tmp);
      }
   }

   if (  !is_extern
      && seg_start != nullptr
      && seg_start != paren_close)
   {
      return(can_be_full_param(seg_start, paren_close));
   }
   return(true);
}


/**
 * C++: a prototype-shaped statement that builds a variable. Arguments that
 * are no parameter declarations make one outside 'extern'; inside a block
 * that is no class, struct, namespace or extern body any prototype shape
 * is one.
 */
void mark_constructor_variable(chunk_t *pc, chunk_t *paren_open, chunk_t *paren_close)
{
   // The first chunk of the statement; the end of the statement before
   // bounds the search.
   chunk_t *tmp = pc;

   while (  tmp != nullptr
         && !tmp->flags.test(PCF_STMT_START))
   {
      tmp = chunk_get_prev_ncnnlni(tmp);

      if (  chunk_is_semicolon(tmp)
         || is_block_brace(tmp))
      {
         tmp = nullptr;
      }
   }
   const bool is_extern = chunk_is_str(tmp, "extern", 6);
   const bool is_param  = holds_parameter_list(paren_open, paren_close, is_extern);

   if (  !is_extern
      && !is_param)
   {
      set_chunk_type(pc, CT_FUNC_CTOR_VAR);
      LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' is a variable with constructor arguments\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      return;
   }

   if (pc->brace_level > 0)
   {
      chunk_t *brace  = enclosing_brace_open(pc);
      chunk_t *before = chunk_get_prev_ncnnlni(pc);

      if (  brace != nullptr
         && get_chunk_parent_type(brace) != CT_EXTERN
         && get_chunk_parent_type(brace) != CT_NAMESPACE
         && get_chunk_parent_type(brace) != CT_CLASS
         && get_chunk_parent_type(brace) != CT_STRUCT
         && !chunk_is_str(before, "*", 1)
         && !chunk_is_str(before, "&", 1))
      {
         set_chunk_type(pc, CT_FUNC_CTOR_VAR);
         LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' is a variable with constructor arguments in a body\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      }
   }
}

} // namespace


void mark_function(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }
   chunk_t *prev = chunk_get_prev_ncnnlni(pc);
   chunk_t *next = chunk_get_next_ncnnlnp(pc);

   // 1
   if (next == nullptr)
   {
      return;
   }
   LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' %s, parent %s\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(),
           get_token_name(pc->type), get_token_name(get_chunk_parent_type(pc)));

   // 2: operator functions
   if (get_chunk_parent_type(pc) == CT_OPERATOR)
   {
      mark_operator_function(pc);
   }

   // 3
   if (chunk_is_ptr_operator(next))
   {
      next = chunk_get_next_ncnnlnp(next);

      if (next == nullptr)
      {
         return;
      }
   }

   // 4: an argument of a member initialiser list
   if (pc->flags.test(PCF_IN_CONST_ARGS))
   {
      set_chunk_type(pc, CT_FUNC_CTOR_VAR);
      LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' initialises a member\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      next = skip_template_next(next);

      if (next != nullptr)
      {
         flag_parens(next, PCF_NONE, CT_FPAREN_OPEN, CT_FUNC_CTOR_VAR, true);
      }
      return;
   }

   // 5
   next = skip_template_next(next);

   if (next == nullptr)
   {
      return;
   }
   next = skip_attribute_next(next);

   if (next == nullptr)
   {
      return;
   }

   // 6: the parameter parens, within the statement
   chunk_t *paren_open  = next_str_in_statement(pc, "(", 1, true);
   chunk_t *paren_close = (paren_open != nullptr)
                          ? next_str_in_statement(paren_open, ")", 1, false) : nullptr;

   if (  paren_open == nullptr
      || paren_close == nullptr)
   {
      LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s': No parens found\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      return;
   }

   // 7: function variables and function types
   if (mark_function_pointer(pc, next, paren_open, paren_close))
   {
      return;
   }

   // 8: a provisional verdict for a fresh name
   if (chunk_is_token(pc, CT_FUNCTION))
   {
      if (assign_follows_in_statement(pc))
      {
         set_chunk_type(pc, CT_FUNC_CALL);
         log_decision(pc, 10, __LINE__);
      }
      else
      {
         set_chunk_type(pc, get_chunk_parent_type(pc) == CT_OPERATOR ? CT_FUNC_DEF : CT_FUNC_CALL);
         log_decision(pc, 11, __LINE__);
      }
   }

   // 9: constructors and destructors written outside their class
   if (mark_outside_constructor(pc, prev))
   {
      return;
   }

   // 10: a call, or a definition or prototype after a type
   if (  chunk_is_token(pc, CT_FUNC_CALL)
      && (  pc->level == pc->brace_level
         || pc->level == 1)
      && !pc->flags.test(PCF_IN_ARRAY_ASSIGN))
   {
      bool isa_def = walk_back_for_definition(pc, prev);

      isa_def = settle_definition(pc, prev, isa_def);

      // 15
      if (isa_def)
      {
         set_chunk_type(pc, CT_FUNC_DEF);
         log_decision(pc, 12, __LINE__);

         // The code chunks from where the walk stopped up to the name. The
         // step is a plain one so that it always arrives at pc, also when
         // pc lies in a directive and the walk stopped outside it.
         const bool in_pp = pc->flags.test(PCF_IN_PREPROC);

         for (chunk_t *tmp = (prev != nullptr) ? prev : chunk_get_head();
              tmp != nullptr && tmp != pc;
              tmp = chunk_get_next(tmp))
         {
            if (  !chunk_is_comment(tmp)
               && !chunk_is_newline(tmp)
               && tmp->flags.test(PCF_IN_PREPROC) == in_pp)
            {
               make_type(tmp);
            }
         }
      }
   }

   // 11: anything but a definition is a call
   if (chunk_is_not_token(pc, CT_FUNC_DEF))
   {
      chunk_t *after = flag_parens(next, PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_FUNC_CALL, false);

      if (  chunk_is_token(after, CT_BRACE_OPEN)
         && get_chunk_parent_type(after) != CT_DOUBLE_BRACE)
      {
         set_paren_parent(after, pc->type);
      }
      return;
   }

   // 12: a prototype ends with a semicolon, a definition has a body
   chunk_t *semi = nullptr;
   chunk_t *body = nullptr;

   for (chunk_t *tmp = chunk_get_next_ncnnl(paren_close); tmp != nullptr; tmp = chunk_get_next_ncnnl(tmp))
   {
      if (tmp->level < pc->level)
      {
         set_chunk_type(pc, CT_FUNC_PROTO);
         chunk_flags_clr(pc, PCF_VAR_1ST_DEF);
         break;
      }

      if (tmp->level > pc->level)
      {
         continue;
      }

      if (chunk_is_token(tmp, CT_BRACE_OPEN))
      {
         body = tmp;
         break;
      }

      if (chunk_is_semicolon(tmp))
      {
         set_chunk_type(pc, CT_FUNC_PROTO);
         chunk_flags_clr(pc, PCF_VAR_1ST_DEF);
         semi = tmp;
         break;
      }
   }
   LOG_FMT(LFCN, "%s(%d): %zu:%zu '%s' is %s\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));

   // 13: variables built with constructor arguments
   if (  language_is_set(LANG_CPP)
      && chunk_is_token(pc, CT_FUNC_PROTO)
      && get_chunk_parent_type(pc) != CT_OPERATOR)
   {
      mark_constructor_variable(pc, paren_open, paren_close);
   }

   // 14
   if (semi != nullptr)
   {
      set_chunk_parent(semi, pc->type);
   }

   // 15: the parameter parens
   flag_parens(paren_open,
               chunk_is_token(paren_open->prev, CT_FUNC_CTOR_VAR) ? PCF_IN_FCN_CTOR : PCF_IN_FCN_DEF,
               CT_FPAREN_OPEN, pc->type, false);

   // 16
   if (chunk_is_token(pc, CT_FUNC_CTOR_VAR))
   {
      chunk_flags_set(pc, PCF_VAR_1ST_DEF);
      return;
   }

   // 17: the parameters and the return type
   if (chunk_is_token(next, CT_TSQUARE))
   {
      next = chunk_get_next_ncnnl(next);

      if (next == nullptr)
      {
         return;
      }
   }
   fix_fcn_def_params(next);
   mark_function_return_type(pc, chunk_get_prev_ncnnlni(pc), pc->type);

   // 18: C# constraint clauses after the parameters
   if (  language_is_set(LANG_CS)
      && (  chunk_is_token(pc, CT_FUNC_DEF)
         || chunk_is_token(pc, CT_FUNC_PROTO)))
   {
      bool in_where = false;

      for (chunk_t *tmp = chunk_get_next_ncnnl(paren_close);
           tmp != nullptr
           && chunk_is_not_token(tmp, CT_BRACE_OPEN)
           && chunk_is_not_token(tmp, CT_SEMICOLON);
           tmp = chunk_get_next_ncnnl(tmp))
      {
         pcf_flags_t flags = tmp->flags;

         if (in_where)
         {
            flags |= PCF_IN_WHERE_SPEC;
         }
         mark_where_chunk(tmp, pc->type, flags);
         in_where = tmp->flags.test(PCF_IN_WHERE_SPEC);
      }
   }

   // 19: what stands between the parameters and the body belongs to the definition
   if (chunk_is_token(pc, CT_FUNC_DEF))
   {
      chunk_t *tmp = chunk_get_next_ncnnl(paren_close);

      for ( ; tmp != nullptr && tmp != body; tmp = chunk_get_next_ncnnl(tmp))
      {
         set_chunk_parent(tmp, CT_FUNC_DEF);
         log_decision(pc, 13, __LINE__);

         if (!chunk_is_semicolon(tmp))
         {
            chunk_flags_set(tmp, PCF_OLD_FCN_PARAMS);
         }
      }

      if (tmp != nullptr)
      {
         set_chunk_parent(tmp, CT_FUNC_DEF);
         log_decision(pc, 14, __LINE__);
         set_chunk_parent(chunk_skip_to_match(tmp), CT_FUNC_DEF);
         log_decision(pc, 15, __LINE__);
      }
   }
}


void mark_function_return_type(chunk_t *fname, chunk_t *start, c_token_t parent_type)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return;
   }
   LOG_FMT(LFCNR, "%s(%d): function '%s', return type ends at %zu:%zu '%s'\n",
           __func__, __LINE__, (fname != nullptr) ? fname->text() : "",
           start->orig_line, start->orig_col, start->text());

   // Find the first chunk of the return type.
   chunk_t *first = start;
   chunk_t *pc    = start;

   while (pc != nullptr)
   {
      if (chunk_is_token(pc, CT_ANGLE_CLOSE))
      {
         pc = skip_template_prev(pc);

         if (  pc == nullptr
            || chunk_is_token(pc, CT_TEMPLATE))
         {
            break;
         }
      }

      if (  pc->flags.test(PCF_IN_PREPROC)
         || !(  chunk_is_type(pc)
             || chunk_is_token(pc, CT_OPERATOR)
             || chunk_is_token(pc, CT_WORD)
             || chunk_is_token(pc, CT_ADDR)))
      {
         break;
      }

      if (!chunk_is_ptr_operator(pc))
      {
         first = pc;
      }
      pc = chunk_get_prev_ncnnlni(pc);
   }
   // a tuple return type '(int, string)'
   bool is_tuple = false;

   if (  chunk_is_token(pc, CT_PAREN_CLOSE)
      && !pc->flags.test(PCF_IN_PREPROC))
   {
      chunk_t *open = chunk_skip_to_match_rev(pc);

      if (open != nullptr)
      {
         first    = open;
         is_tuple = true;
      }
   }
   LOG_FMT(LFCNR, "%s(%d): return type starts at %zu:%zu '%s'%s\n",
           __func__, __LINE__, first->orig_line, first->orig_col, first->text(),
           is_tuple ? ", a tuple" : "");

   pc = first;

   while (pc != nullptr)
   {
      if (chunk_is_token(pc, CT_ANGLE_OPEN))
      {
         // template arguments keep their types and parents
         chunk_t *tmp = chunk_get_next(pc);

         while (  tmp != nullptr
               && tmp != start
               && !(  chunk_is_token(tmp, CT_ANGLE_CLOSE)
                   && tmp->level == pc->level))
         {
            tmp = chunk_get_next(tmp);
         }

         if (  tmp == nullptr
            || tmp == start)
         {
            break;
         }
         pc = chunk_get_next_ncnnl(tmp);
         continue;
      }

      if (parent_type != CT_NONE)
      {
         set_chunk_parent(pc, parent_type);
      }

      if (!(  is_tuple
           && chunk_is_token(pc, CT_WORD)
           && chunk_is_token(chunk_get_prev_ncnnlni(pc), CT_TYPE)))
      {
         make_type(pc);
      }

      if (pc == start)
      {
         break;
      }
      pc = chunk_get_next_ncnnl(pc);
   }

   // friends
   if (  parent_type != CT_NONE
      && first->flags.test(PCF_IN_CLASS))
   {
      chunk_t *friend_kw = chunk_get_prev_ncnnlni(first);

      if (chunk_is_token(friend_kw, CT_FRIEND))
      {
         set_chunk_parent(friend_kw, parent_type);
         chunk_t *angle = chunk_get_prev_ncnnlni(friend_kw);

         if (chunk_is_token(angle, CT_ANGLE_CLOSE))
         {
            chunk_t *tmpl = skip_template_prev(angle);

            if (chunk_is_token(tmpl, CT_TEMPLATE))
            {
               set_chunk_parent(tmpl, parent_type);
            }
         }
      }
   }
}

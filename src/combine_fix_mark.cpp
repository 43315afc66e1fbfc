/**
 * @file combine_fix_mark.cpp
 * Marking of functions, parameter lists, casts, variable definitions,
 * typedefs, templates, lambdas, constructors and where clauses.
 */
#include "combine_fix_mark.h"

#include "ChunkStack.h"
#include "chunk_list.h"
#include "combine.h"
#include "combine_skip.h"
#include "combine_tools.h"
#include "flag_parens.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"

#include <string>

using namespace quorvel;


// ------------------------------------------------------------------------
// Function detection

namespace
{

//! Writes the debug line of a decision that re-types a function name.
void log_decision(const chunk_t *pc, int decision, int line)
{
   // The token name is read here, so callers set the new type first and log afterwards. They also
   // pass their own __LINE__, because the macro expanded in this helper would give the same number
   // for every decision.
   LOG_FMT(LFCN, "%s(%d): %u:%u '%s' (%d) becomes %s\n",
           "mark_function", line, pc->orig_line, pc->orig_col, pc->text(),
           decision, get_token_name(pc->type));
}


//! Whether pc is a brace of either kind that opens or closes a block.
bool is_block_brace(const chunk_t *pc)
{
   return(  chunk_is_opening_brace(pc)
         || chunk_is_closing_brace(pc));
}


//! The next chunk after pc with the text str on pc's level, within the statement (stmt) or group.
chunk_t *next_str_in_statement(chunk_t *pc, const char *str, std::size_t len, bool stmt)
{
   // With stmt set, the search ends at the end of the statement, which suits a name looking for
   // its '('. The ')' is looked for with stmt off, bounded by its group instead.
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

   // An 'operator' keyword that starts an expression is being used, not declared. The verdict is
   // provisional in C++: the walk below still runs and can turn the call into a definition when it
   // meets 'template'.
   if (  pc_op != nullptr
      && pc_op->flags.test(PCF_EXPR_START))
   {
      set_chunk_type(pc, CT_FUNC_CALL);
      log_decision(pc, 4, __LINE__);
   }

   // Other languages leave here without the walk, so the return type is not marked in this
   // function. It is left to mark_function_return_type if the name turns out to be a definition or
   // prototype.
   if (!language_is_set(LANG_CPP))
   {
      return;
   }
   chunk_t *tmp = pc;

   while ((tmp = chunk_get_prev_ncnnlni(tmp)) != nullptr)
   {
      // A brace or semicolon belongs to the code before this statement. tmp stays on it as the
      // boundary, and the loop at the end starts with the chunk after it.
      if (  chunk_is_token(tmp, CT_BRACE_CLOSE)
         || chunk_is_token(tmp, CT_BRACE_OPEN)
         || chunk_is_token(tmp, CT_SEMICOLON))
      {
         break;
      }

      // An opening paren met on the way back means the operator stands inside an argument list or
      // a condition. For a name inside a directive this proves nothing, and the walk goes on past
      // the paren.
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

   // tmp is null when the walk ran off the head of the file; nothing is re-typed then. Otherwise,
   // for '; Foo &operator+(...)', tmp is the ';', so 'Foo', '&' and the keyword before pc are
   // handed to make_type.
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
   // The shape is read as '( A B ) (': for 'int (*name)(int)', next is the first '(', A is '*', B
   // is 'name', C is the ')' and second_open is the '(' of the parameters. Nothing is changed
   // until all of these fit.
   chunk_t *second_open = chunk_get_next_ncnnl(paren_close);

   if (!chunk_is_str(second_open, "(", 1))
   {
      return(false);
   }
   // A: the first chunk inside the first parens, past a class qualifier 'C::'
   chunk_t *tmp1 = chunk_get_next_ncnnl(next);

   // For '(A::B::*p)(int)' the loop runs twice, from 'A' to 'B' and from 'B' to '*'. It needs a
   // '::' right after the word, so in '(a)(b)' tmp1 stays on 'a' and is turned down later.
   while (  chunk_is_word(tmp1)
         && chunk_is_token(chunk_get_next_ncnnl(tmp1), CT_DC_MEMBER))
   {
      tmp1 = chunk_get_next_ncnnl(chunk_get_next_ncnnl(tmp1));
   }
   // B: the name, absent in a function type; C: the ')' after it
   chunk_t *tmp2 = chunk_get_next_ncnnl(tmp1);
   chunk_t *tmp3 = nullptr;

   // For '(*)(int)' the chunk after the '*' is already the closing paren. It moves over to the
   // place of C and the name becomes null, which later selects the function type instead of the
   // function variable.
   if (chunk_is_str(tmp2, ")", 1))
   {
      tmp3 = tmp2;
      tmp2 = nullptr;
   }
   else
   {
      tmp3 = chunk_get_next_ncnnl(tmp2);
   }
   // An array suffix may stand between the name and the ')', as in '(*table[4])(int)'. Stepping
   // over '[4]' lets C land on the closing paren.
   tmp3 = chunk_get_next_ssq(tmp3);

   // 'f(a)(b)' ends here: A is 'a', which is no pointer operator, so the two paren groups are left
   // to be judged as calls. A name that is not a plain CT_WORD is refused as well.
   if (  !chunk_is_str(tmp3, ")", 1)
      || !(  chunk_is_star(tmp1)
          || chunk_is_msref(tmp1)
          || (  language_is_set(LANG_OC)
             && chunk_is_token(tmp1, CT_CARET)))
      || (  tmp2 != nullptr
         && chunk_is_not_token(tmp2, CT_WORD)))
   {
      LOG_FMT(LFCN, "%s(%d): %u:%u '%s': chained function calls?\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      return(false);
   }

   if (tmp2 != nullptr)
   {
      LOG_FMT(LFCN, "%s(%d): %u:%u '%s' is a function variable\n",
              __func__, __LINE__, tmp2->orig_line, tmp2->orig_col, tmp2->text());
      set_chunk_type(tmp2, CT_FUNC_VAR);
      flag_parens(paren_open, PCF_NONE, CT_PAREN_OPEN, CT_FUNC_VAR, false);
   }
   else
   {
      LOG_FMT(LFCN, "%s(%d): %u:%u function type\n",
              __func__, __LINE__, paren_open->orig_line, paren_open->orig_col);
      flag_parens(paren_open, PCF_NONE, CT_PAREN_OPEN, CT_FUNC_TYPE, false);
   }
   // pc is the word before the first paren, so in 'int (*cb)(int)' it is the return type and not
   // the declared name. It loses the first-definition flag, which goes to 'cb' below when there is
   // a name.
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
   // Three things let a name in: an earlier CT_FUNC_CLASS_DEF mark, a '~' before it, or a '::'
   // before it. For anything else prev is returned untouched and the walk back starts right before
   // the name.
   if (  chunk_is_not_token(pc, CT_FUNC_CLASS_DEF)
      && chunk_is_not_token(prev, CT_INV)
      && chunk_is_not_token(prev, CT_DC_MEMBER))
   {
      return(false);
   }

   // The destructor case is settled before the qualifier is looked at, because the step over '~'
   // is what brings prev to the '::' of 'Foo::~Foo'. The parent type set on pc also selects the
   // word in the log line below.
   if (chunk_is_token(prev, CT_INV))
   {
      set_chunk_type(prev, CT_DESTRUCTOR);
      set_chunk_type(pc, CT_FUNC_CLASS_DEF);
      set_chunk_parent(pc, CT_DESTRUCTOR);
      prev = chunk_get_prev_ncnnlnp(prev);
   }

   if (chunk_is_token(prev, CT_DC_MEMBER))
   {
      // Template arguments of the class are stepped over, so for 'Foo<T>::Foo(' prev moves from
      // '::' past '<T>' to the first 'Foo', whose text can then be compared with the name.
      prev = chunk_get_prev_ncnnlnp(prev);
      prev = skip_template_prev(prev);
      prev = skip_attribute_prev(prev);

      if (  chunk_is_token(prev, CT_WORD)
         || chunk_is_token(prev, CT_TYPE))
      {
         if (pc->str.equals(prev->str))
         {
            set_chunk_type(pc, CT_FUNC_CLASS_DEF);
            LOG_FMT(LFCN, "%s(%d): %u:%u '%s' is a %s written outside its class\n",
                    __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(),
                    get_chunk_parent_type(pc) == CT_DESTRUCTOR ? "destructor" : "constructor");
            mark_cpp_constructor(pc);
            return(true);
         }
         // The names differ, so this is an ordinary member. For 'int Foo::bar(' prev moves from
         // '::' to 'Foo' and here on to 'int', and the caller's walk back finds the return type at
         // once.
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

   // The rules run in order on the same prev, and a rule that moves prev without 'continue' hands
   // the new chunk to the rules after it. Running off the head of the file ends the loop with the
   // mark as it stands.
   while (prev != nullptr)
   {
      // 1: 'fixed' in C# always declares
      if (get_chunk_parent_type(pc) == CT_FIXED)
      {
         isa_def = true;
      }

      // 2: directive chunks are passed over. The step leaves a directive
      // for the code before it: a step that stayed inside the directive's
      // scope would stop on the newline before the '#' and end the walk
      // there, so 'int' in 'int <newline> #ifdef X ... #endif foo(void);'
      // would never be seen.
      if (prev->flags.test(PCF_IN_PREPROC))
      {
         prev = chunk_get_prev_ncnnlni(prev);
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
         // Rule 13 in settle_definition turns the mark off after most closing parens but spares
         // one whose parent is CT_D_CAST, so the mark set here survives.
         isa_def = true;
         break;
      }

      // 5: __declspec(...)
      if (get_chunk_parent_type(prev) == CT_DECLSPEC)
      {
         // prev is taken from the ')' to its '(' and one chunk further back, where the keyword
         // itself is stepped over too. The rules below then judge what stands before the whole
         // specifier.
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
         // The mark can already be set here because rule 8 goes on walking after a '*'. In 'a->b *
         // foo(x)', where the '*' counts as a pointer operator, 'b' sets the mark and the '->'
         // before it takes it back, so foo stays a call.
         isa_def = false;
      }

      // 7: a qualified name
      if (  chunk_is_token(prev, CT_DC_MEMBER)
         || chunk_is_token(prev, CT_MEMBER))
      {
         // Each round takes one separator and the word before it: from 'A::B::foo(x)' the walk
         // goes over '::', 'B', '::' and 'A'. It stops early on anything that is no word, type or
         // 'this', such as the ')' of 'g()->foo(x)', and leaves prev there for the rules below.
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
         // Without a '*' in between, a type or word directly before the name settles it: in 'int
         // foo(' the walk ends with prev on 'int', where the caller starts marking the return
         // type.
         if (!hit_star)
         {
            isa_def = true;
            break;
         }

         // also when nothing stands before it (the head of the file)
         if (!chunk_is_token(chunk_get_prev_ncnnlnp(prev), CT_QUESTION))
         {
            isa_def = true;
         }
      }

      // 9
      if (chunk_is_ptr_operator(prev))
      {
         // From now on a word found further back no longer ends the walk by itself, see rule 8.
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
         // These chunks show that the name is an operand or argument, so a mark set after a '*' is
         // withdrawn. Other stops, such as a semicolon, a brace or the linkage string of 'extern
         // "C"', leave the mark alone.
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
         // For 'vector<int> foo(' prev jumps from '>' to 'vector', and the next round applies rule
         // 8 to that word. Without the jump the walk would look at the template arguments as if
         // they were the return type.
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
         // The '#if' has to be on the pp_level of the '#else', so that a nested conditional inside
         // the first branch is passed over. prev then stands on the last code before the '#if',
         // where both branches of the split head begin.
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
      // The ')' must touch the name and its parens must hold a comma exactly one level inside
      // them. '(int, string) F()' passes, while '(a) f()' and '((a, b)) f()' do not, the latter
      // because its comma is two levels in.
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


//! Whether pc can start an old-style parameter declaration ('int a;', 'register char *p;').
bool starts_declaration(const chunk_t *pc)
{
   // A declaration that begins with a user type still typed CT_WORD does not count here, so the
   // old-style handling starts only on types and keywords that are already known.
   return(  chunk_is_token(pc, CT_TYPE)
         || chunk_is_token(pc, CT_QUALIFIER)
         || chunk_is_token(pc, CT_STRUCT)
         || chunk_is_token(pc, CT_UNION)
         || chunk_is_token(pc, CT_ENUM));
}


/**
 * Whether the parens from paren_open to paren_close hold a parameter list:
 * every comma-separated part can be one whole parameter declaration (the
 * last part is left unchecked for an external declaration).
 */
bool holds_parameter_list(chunk_t *paren_open, chunk_t *paren_close, bool is_extern)
{
   // In an empty list the first chunk is already the ')'. The loop and the last check are both
   // skipped and the answer is true, so 'Foo f();' keeps the shape of a prototype.
   chunk_t *seg_start = chunk_get_next_ncnnl(paren_open);

   for (chunk_t *tmp = seg_start; tmp != nullptr && tmp != paren_close; tmp = chunk_get_next_ncnnl(tmp))
   {
      // Commas of nested parens or template arguments lie deeper than one level inside paren_open
      // and do not split a part. Each part runs from seg_start up to, but not including, the
      // comma.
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

   // The walk looks for the flag that marks the start of a statement. If it meets a semicolon or a
   // brace first, tmp becomes null, which also ends the loop, and the statement counts as not
   // 'extern'.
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
   // The word is needed before the list is checked, since holds_parameter_list leaves the last
   // part of an external declaration unchecked.
   const bool is_extern = chunk_is_str(tmp, "extern", 6);
   const bool is_param  = holds_parameter_list(paren_open, paren_close, is_extern);

   if (  !is_extern
      && !is_param)
   {
      set_chunk_type(pc, CT_FUNC_CTOR_VAR);
      LOG_FMT(LFCN, "%s(%d): %u:%u '%s' is a variable with constructor arguments\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      return;
   }

   // At file level, with brace_level 0, a prototype shape stays a prototype. Inside a function
   // body 'Foo a(b);' becomes a variable even though 'b' could be the type of an unnamed
   // parameter.
   if (pc->brace_level > 0)
   {
      chunk_t *brace  = enclosing_brace_open(pc);
      chunk_t *before = chunk_get_prev_ncnnlni(pc);

      // A '*' or '&' right before the name, as in 'Foo *make(Bar);', speaks for a function that
      // returns a pointer or reference, so the prototype is kept even inside a body.
      if (  brace != nullptr
         && get_chunk_parent_type(brace) != CT_EXTERN
         && get_chunk_parent_type(brace) != CT_NAMESPACE
         && get_chunk_parent_type(brace) != CT_CLASS
         && get_chunk_parent_type(brace) != CT_STRUCT
         && !chunk_is_str(before, "*", 1)
         && !chunk_is_str(before, "&", 1))
      {
         set_chunk_type(pc, CT_FUNC_CTOR_VAR);
         LOG_FMT(LFCN, "%s(%d): %u:%u '%s' is a variable with constructor arguments in a body\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
      }
   }
}

} // namespace


// Settles what the name pc is and marks its parens, parameters and return type. The stages build
// on each other: prev and next are moved on by the early ones and used by the later ones, and a
// stage that reaches a final verdict returns. A fresh CT_FUNCTION name becomes a call first, and
// only the evidence before it raises it to a definition, which the code after it may turn into a
// prototype or a constructed variable.
void mark_function(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }
   chunk_t *prev = chunk_get_prev_ncnnlni(pc);
   // A name that is the last code chunk of its scope has nothing that could be a parameter list
   // and is left as it is.
   chunk_t *next = chunk_get_next_ncnnlnp(pc);

   // 1
   if (next == nullptr)
   {
      return;
   }
   LOG_FMT(LFCN, "%s(%d): %u:%u '%s' %s, parent %s\n",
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
      LOG_FMT(LFCN, "%s(%d): %u:%u '%s' initialises a member\n",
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
      LOG_FMT(LFCN, "%s(%d): %u:%u '%s': No parens found\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());

      if (paren_open != nullptr)
      {
         // An opener without its ')' in its group or directive: the paren
         // flagging reports it (and changes nothing).
         flag_parens(paren_open, PCF_NONE, CT_NONE, CT_NONE, false);
      }
      return;
   }

   // 7: function variables and function types
   if (mark_function_pointer(pc, next, paren_open, paren_close))
   {
      return;
   }

   // 8: a provisional verdict for a fresh name. Only an operator can turn
   // out a definition, so only for one is the rest of the statement
   // searched for a '='; a call among many arguments is not followed
   // through all of them.
   if (chunk_is_token(pc, CT_FUNCTION))
   {
      if (  get_chunk_parent_type(pc) == CT_OPERATOR
         && assign_follows_in_statement(pc))
      {
         set_chunk_type(pc, CT_FUNC_CALL);
         log_decision(pc, 10, __LINE__);
      }
      else
      {
         // A name that arrives with another type keeps it: mark_template_func, for example, sets
         // CT_FUNC_CALL before calling here, and the backward walk of step 10 then decides as it
         // does for other calls.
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
            // Only chunks on the same side as the name are typed, inside or outside a directive.
            // For 'int', an '#ifdef X' block and then 'foo(void);', make_type gets 'int' and the
            // directive's chunks keep their marks.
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
      // The marking starts at next and yields the chunk after the closing paren. A brace there, as
      // after a macro call 'LOOP(x) { ... }', takes the name's type as its parent; one that
      // check_double_brace_init has joined keeps its own.
      chunk_t *after = flag_parens(next, PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_FUNC_CALL, false);

      if (  chunk_is_token(after, CT_BRACE_OPEN)
         && get_chunk_parent_type(after) != CT_DOUBLE_BRACE)
      {
         set_paren_parent(after, pc->type);
      }
      return;
   }

   // 12: a prototype ends with a semicolon, a definition has a body. In C
   // the parameters of an old-style definition are declared between the
   // ')' and the body: their semicolons do not end the declaration.
   chunk_t    *semi = nullptr;
   chunk_t    *body = nullptr;
   const bool knr   = (  language_is_set(LANG_C)
                      && !language_is_set(LANG_CPP)
                      && starts_declaration(chunk_get_next_ncnnl(paren_close)));

   // The scan looks for the first '{' or closing semicolon on the level of the name. If it drops
   // below that level first, the enclosing scope has ended and the name is a prototype without a
   // semicolon of its own.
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

      if (  knr
         && chunk_is_token(tmp, CT_SEMICOLON))
      {
         // In 'int f(a, b) int a; char b; { ... }' the first ';' is followed by 'char' and the
         // second by the '{' on the name's level, so both are passed and the scan reaches the
         // body. A ';' followed by anything else ends a prototype.
         chunk_t *after = chunk_get_next_ncnnl(tmp);

         if (  starts_declaration(after)
            || (  chunk_is_token(after, CT_BRACE_OPEN)
               && after->level == pc->level))
         {
            continue;
         }
      }

      if (chunk_is_semicolon(tmp))
      {
         set_chunk_type(pc, CT_FUNC_PROTO);
         chunk_flags_clr(pc, PCF_VAR_1ST_DEF);
         semi = tmp;
         break;
      }
   }
   LOG_FMT(LFCN, "%s(%d): %u:%u '%s' is %s\n",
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
      // This waits until the constructor check is done, because that check may have changed the
      // type the semicolon takes over.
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
   // pc->type is final by now and becomes the parent type of the return type, so definitions and
   // prototypes can be told apart from the type chunks alone.
   mark_function_return_type(pc, chunk_get_prev_ncnnlni(pc), pc->type);

   // 18: C# constraint clauses after the parameters
   if (  language_is_set(LANG_CS)
      && (  chunk_is_token(pc, CT_FUNC_DEF)
         || chunk_is_token(pc, CT_FUNC_PROTO)))
   {
      // The state travels on the chunks: mark_where_chunk flags the chunk it was given, and the
      // flag is read back for the next round. In 'void F<T>(T a) where T : class {' the word
      // 'where' switches it on, and 'T', ':' and 'class' inherit it until the '{' ends the loop.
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

         // For the old-style 'int a;' the chunks 'int' and 'a' get both the parent type and the
         // flag, while the ';' gets the parent type alone.
         if (!chunk_is_semicolon(tmp))
         {
            chunk_flags_set(tmp, PCF_OLD_FCN_PARAMS);
         }
      }

      if (tmp != nullptr)
      {
         set_chunk_parent(tmp, CT_FUNC_DEF);
         log_decision(pc, 14, __LINE__);
         // Both braces of the body carry the same parent type. The inner chunks are not touched
         // here.
         set_chunk_parent(chunk_skip_to_match(tmp), CT_FUNC_DEF);
         log_decision(pc, 15, __LINE__);
      }
   }
}


// Marks the return type in two passes: backwards from start, the last chunk before the name, to
// find where the type begins, then forwards to give the chunks their type and parent. fname serves
// the log line only. A parent_type of CT_NONE leaves the parents as they are and skips the friend
// handling. start itself is taken as part of the type even when the backward walk stops on it, so
// it must be the chunk right before the name.
void mark_function_return_type(chunk_t *fname, chunk_t *start, c_token_t parent_type)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return;
   }
   LOG_FMT(LFCNR, "%s(%d): function '%s', return type ends at %u:%u '%s'\n",
           __func__, __LINE__, (fname != nullptr) ? fname->text() : "",
           start->orig_line, start->orig_col, start->text());

   // Find the first chunk of the return type.
   chunk_t *first = start;
   chunk_t *pc    = start;

   while (pc != nullptr)
   {
      if (chunk_is_token(pc, CT_ANGLE_CLOSE))
      {
         // The jump goes from '>' to what stands before the '<'. In 'template<class T> T foo()'
         // the walk takes 'T', jumps over '<class T>' and stops on 'template', so the template
         // head stays out of the return type.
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

      // A pointer operator is walked over but does not move the start: in 'Foo * foo()' the star
      // is passed and first moves to 'Foo'.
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
      // The walk stopped on a ')', so the type may be a tuple. first jumps to the matching '(' and
      // the forward pass covers the whole group; without a match the start found so far is kept.
      chunk_t *open = chunk_skip_to_match_rev(pc);

      if (open != nullptr)
      {
         first    = open;
         is_tuple = true;
      }
   }
   LOG_FMT(LFCNR, "%s(%d): return type starts at %u:%u '%s'%s\n",
           __func__, __LINE__, first->orig_line, first->orig_col, first->text(),
           is_tuple ? ", a tuple" : "");

   pc = first;

   while (pc != nullptr)
   {
      if (chunk_is_token(pc, CT_ANGLE_OPEN))
      {
         // template arguments keep their types and parents
         chunk_t *tmp = chunk_get_next(pc);

         // The arguments are skipped up to the '>' on the level of the '<'. For 'vector<int>
         // foo()' start is that '>' itself, so 'vector' is marked and the pass then ends without
         // touching '<', 'int' or '>'.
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

      // Element names of a tuple must not become types: in '(int id, string name)' the word 'id'
      // follows a CT_TYPE chunk and is left alone, though it still gets the parent type.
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
         // In 'template<class T> friend T foo(T);' inside a class, both 'friend' and 'template'
         // take the parent type of the function. The '>' is used only to find its 'template' and
         // keeps its own parent.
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


// ------------------------------------------------------------------------
// Function types and parameter lists

namespace
{

chunk_t *decl_next(chunk_t *pc)
{
   // The declaration rules from here on step with decl_next and decl_prev, so the scope given here
   // decides how parameter lists, casts, variables, constructors and lambdas are walked.
   // fix_typedef is the exception and passes the PREPROC scope itself.
   return(chunk_get_next_ncnnl(pc, scope_e::ALL));
}


chunk_t *decl_prev(chunk_t *pc)
{
   return(chunk_get_prev_ncnnlni(pc, scope_e::ALL));
}

} // namespace


// pc is the ')' that closes the declarator, as the one after 'name' in 'int (*name)(int);'. The
// function checks what stands on both sides of it and changes marks only once everything fits;
// then it marks name, parens, parameters and return type and answers true. On a misfit it answers
// false, and the exit at the end may mark the parens after pc as a call.
bool mark_function_type(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(false);
   }
   LOG_FMT(LFTYPE, "%s(%d): type %s, text '%s' @ orig_line %u:, orig_col %u\n",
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

   // What follows the parameter list decides: a '{' makes it a definition, a ';' or '=' a
   // declaration. Anything else, such as the operator in '(*fp)(x) + 1', shows an expression.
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
   // fix_typedef sets this flag on the chunks of the typedef before it calls here. That order is
   // what makes the name a type below instead of a variable.
   ptp = pc->flags.test(PCF_IN_TYPEDEF) ? CT_FUNC_TYPE : CT_FUNC_VAR;

   tmp = pc;

   // Counts pointers and words back to the declarator's '('. For '(*name)' the result is one word
   // and one star. For '(Foo::*p)' 'p' counts 1, the '::' sets the count back to 0 and 'Foo' makes
   // it 1 again.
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

   // A variable may have a second word in its parens, as in '(CALLCONV *fp)' with two words and
   // one star; a typedef may have one word at most. Two stars, or parens with neither word nor
   // star, are refused.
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

   // the chunks before the declarator's '(' must be a type that opens a
   // declaration: '(*fp)(x);' with nothing before it is a call
   if (  tmp != nullptr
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

   // The parameter parens get their types and parent here, directly and not through flag_parens,
   // before the list is gone through for types and names.
   set_chunk_type(apo, CT_FPAREN_OPEN);
   set_chunk_parent(apo, pt);
   set_chunk_type(apc, CT_FPAREN_CLOSE);
   set_chunk_parent(apc, pt);
   fix_fcn_def_params(apo);

   // A '=' after the list gets no mark here; only a semicolon or a body is tied to the
   // declaration.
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
      // In 'foo (*cb)(int);' the word 'foo' stands before a paren and may already be marked as a
      // call or function. It must be a type before the return type is walked, and it is no
      // variable, so those flags go too.
      set_chunk_type(tmp, CT_TYPE);
      chunk_flags_clr(tmp, PCF_VAR_DEF | PCF_VAR_1ST);
   }
   mark_function_return_type(varcnk, tmp, ptp);
   return(true);

nogo_exit:
   // The failure path is also taken for real calls such as '(*fp)(x)', whose arguments are marked
   // as a call here. The walk above may have moved tmp, hence the fresh step from pc.
   tmp = decl_next(pc);

   // A declarator that function detection took for a function pointer
   // already ('int (*cb)(int)' as a parameter) keeps its parameter list.
   if (  chunk_is_paren_open(tmp)
      && get_chunk_parent_type(pc) != CT_FUNC_VAR
      && get_chunk_parent_type(pc) != CT_FUNC_TYPE)
   {
      LOG_FMT(LFTYPE, "%s(%d): setting FUNC_CALL on orig_line %u, orig_col %u\n",
              __func__, __LINE__, tmp->orig_line, tmp->orig_col);
      flag_parens(tmp, PCF_NONE, CT_FPAREN_OPEN, CT_FUNC_CALL, false);
   }
   return(false);
}


// Gathers the chunks of one parameter on a stack and lets mark_variable_stack sort them into type
// and name at each comma, at a '=' and at the end of the list. start may lie before the opening
// paren; the first paren found from there on is used. For '(int a, Foo *b = 0)' the comma settles
// 'int a', the '=' settles 'Foo *b', and at the end the stack is empty and nothing happens.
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
   LOG_FMT(LFCNP, "%s(%d): text '%s', type %s, on orig_line %u, level %u\n",
           __func__, __LINE__, start->text(), get_token_name(start->type), start->orig_line, start->level);

   ChunkStack        cs;
   // The contents of the parens lie one level deeper than the paren itself, so the loop ends by
   // itself on the closing paren, whose level is lower again.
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
         // Pointer operators go on the stack as well, since mark_variable_stack counts them as
         // part of the type. In 'Foo *' the star is then the last chunk, which shows that the
         // parameter has no name.
         set_chunk_type(pc, CT_PTR_TYPE);
         cs.Push_Back(pc);
      }
      else if (  chunk_is_token(pc, CT_AMP)
              || (  language_is_set(LANG_CPP)
                 && chunk_is_str(pc, "&&", 2)))
      {
         // In C++ a '&&' in a parameter list is an rvalue reference, not a logical operator, so it
         // is marked like '&'.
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
   // Decides whether the parens at start hold a type and so form a C cast. The contents are
   // scanned first, then graded as sure, guessed or likely, and then the code after the ')' has to
   // fit. No mark is changed before the last test is passed, so a rejected pair is left just as it
   // was found.
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return;
   }
   LOG_FMT(LCASTS, "%s(%d): start->text() is '%s', orig_line %u, orig_col %u\n",
           __func__, __LINE__, start->text(), start->orig_line, start->orig_col);

   chunk_t *prev = decl_prev(start);

   if (prev == nullptr)
   {
      return;
   }

   // 'defined (X)' tests a macro, and parens after a '>' belong to the template before them, so
   // neither can be a cast.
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

   // The loop runs as long as the chunks could be part of a type name and stops on the first one
   // that could not. It has to stop on the ')': in '(a + 1)' it stops on the '+', and the parens
   // are an expression.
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

      // Each word adds one and each separator takes one away, so '(ns::Type)' gives 1 - 1 + 1 = 1.
      // '(foo bar)' gives 2 and is refused below, as two unrelated words name no type.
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
   bool       guessed      = false;
   bool       doubtful     = false;

   // A trailing pointer operator or known type makes the case clear, and the test of the operand
   // is skipped. A single unknown word is a guess that must pass it. What remains, such as
   // '(ns::Foo)' with three chunks ending in a word, is taken as likely and skips the test as
   // well.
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
      guessed = true;
      const std::string word = last->text();

      // The spelling of the lone word sets how much it is believed. 'foo_t', an upper case word
      // and, in Objective-C, 'id' look like types, while any other spelling counts as doubtful and
      // is turned down before '*', '&', '-' and '+'.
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

   if (guessed)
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
         // '(foo_t) +1' passes as a cast of a signed number, while '(foo_t) + x' is read as a sum.
         // The rule for '-' above is looser and lets a name follow.
         nope = (  (  !chunk_is_token(operand, CT_NUMBER)
                   && !chunk_is_token(operand, CT_NUMBER_FP))
                || doubtful);
      }
      else
      {
         // Without an operator in between, the next chunk must be able to begin an operand.
         // Doubtful spelling does not matter here, since '(foo) bar' makes no sense as an
         // expression.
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

   // There is nothing to convert when the parens are followed by the end of a statement, argument
   // or group, or by a logical operator. This also catches the clear cases, for example '(int *)'
   // before a comma.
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

   // The flag goes on the first chunk of the operand, so in '(foo_t) -5' it is the '-' that starts
   // the expression.
   chunk_flags_set(after, PCF_EXPR_START);

   if (chunk_is_opening_brace(after))
   {
      // a compound literal such as '(struct pt){ 1, 2 }'
      set_paren_parent(after, CT_C_CAST);
   }
}


// For 'static_cast<Foo *>(x)' start is the keyword. The chunks between '<' and the '>' on start's
// level become types, including those of nested template arguments, and the paren pair after it
// gets CT_TYPE_CAST as parent. Without a '<' right after start nothing is done.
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
   // Reads one statement from start, marks it if it is a variable definition, and answers where
   // the caller should go on: null at the end of the chunks, the chunk after a comma, or the next
   // statement. The leading chunks are collected on a stack, and the last of them is the candidate
   // for the name.
   LOG_FUNC_ENTRY();

   chunk_t    *pc = start;
   ChunkStack cs;

   LOG_FMT(LFVD, "%s(%d): start at orig_line %u, orig_col %u\n",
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
      // Template arguments and attributes are stepped over without going on the stack, so
      // 'vector<int> v' leaves just 'vector' and 'v' there. In Java the '[]' of 'int[] a' is
      // dropped in the same way below.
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
      // The answer can be start itself here, so a caller that loops must move on by its own step,
      // as mark_struct_union_body does.
      return(end);
   }

   // 'Foo{...}'
   if (  cs.Len() == 1
      && chunk_is_token(end, CT_BRACE_OPEN)
      && get_chunk_parent_type(end) == CT_BRACED_INIT_LIST)
   {
      set_chunk_type(cs.GetChunk(0), CT_TYPE);
   }

   // A definition needs at least a type and a name. 'x = 5;' leaves one chunk on the stack and is
   // skipped, as are functions and operators, which have been marked by now.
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
   // ref_idx is the index where the possibly qualified name begins. 'int A::x' has the stack int,
   // A, ::, x; the walk back types 'A', stops on 'int' and gives 1, so a type stands before the
   // name. 'a::b::c' gives 0, which means that no type stands before it and nothing is defined.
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

   // A later declarator of a declaration marked already ('*y' of
   // 'int x, *y;', reached again through the answer after the comma) keeps
   // its marks: its name is no first name and its star no type.
   if (  ref_idx > 0
      && chunk_is_token(decl_prev(start), CT_COMMA)
      && cs.GetChunk(count - 1)->flags.test(PCF_VAR_DEF))
   {
      return(chunk_is_token(end, CT_COMMA) ? decl_next(end) : skip_to_next_statement(end));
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
      // This call also marks the declarators after a comma, so one pass here covers the whole of
      // 'int x, *y;'.
      mark_variable_definition(cs.GetChunk(count - 1));

      if (chunk_is_token(end, CT_COMMA))
      {
         // For 'int x, *y;' the caller comes back with '*y', whose stack also has two entries. The
         // test for an earlier mark above recognises that 'y' already has its flag and keeps it
         // from being defined a second time.
         return(decl_next(end));
      }
   }
   return(skip_to_next_statement(end));
}


// start is the first declared name. The walk goes on over the following declarators for as long as
// go_on allows and answers the chunk where it stopped. In 'int x, *y = 3, z;' 'x' gets both flags,
// 'y' and 'z' get PCF_VAR_DEF without PCF_VAR_1ST, the '*' becomes a pointer type and the value is
// skipped.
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

   LOG_FMT(LVARDEF, "%s(%d): orig_line %u, orig_col %u, text '%s'\n",
           __func__, __LINE__, start->orig_line, start->orig_col, start->text());

   while (go_on(pc, start))
   {
      if (  chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_FUNC_CTOR_VAR))
      {
         // Enumerators are names but no variables and get no flags. The first-name flag is used up
         // all the same.
         if (!pc->flags.test(PCF_IN_ENUM))
         {
            chunk_flags_set(pc, flags);
         }
         flags &= ~PCF_VAR_1ST;
         LOG_FMT(LVARDEF, "%s(%d): variable '%s' on orig_line %u\n",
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
         // After the colon of a bit field comes its width, where a '*' is a multiplication: in
         // 'int a : 2 * N;' the star keeps its type.
         bit_field = true;
      }
      pc = decl_next(pc);
   }
   return(pc);
}


// Settles one parameter or declaration collected on cs, the last chunk being the candidate for the
// name and everything below it the type. The stack is emptied on the way, so the caller can start
// the next parameter on it at once. An empty stack is no error and does nothing.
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
      // Separators are not pushed by fix_fcn_def_params, so the '::' is only visible through the
      // list. Back on the stack, 'Type' is popped again by the loop and becomes CT_TYPE, and the
      // test for CT_WORD below then ends the function.
      cs.Push_Back(var_name);
   }
   std::size_t word_count = 0;
   chunk_t     *word_type;

   while ((word_type = cs.Pop_Back()) != nullptr)
   {
      if (  chunk_is_token(word_type, CT_WORD)
         || chunk_is_token(word_type, CT_TYPE))
      {
         LOG_FMT(sev, "%s(%d): parameter on orig_line %u, orig_col %u: type '%s'\n",
                 __func__, __LINE__, word_type->orig_line, word_type->orig_col, word_type->text());
         set_chunk_type(word_type, CT_TYPE);
         chunk_flags_set(word_type, PCF_VAR_TYPE);
      }
      // Pointer operators are counted too: 'Foo *b' gives 2. Any count above zero means that
      // something stands before the last word, which makes that word a name.
      word_count++;
   }

   // The last chunk is a known type or a pointer operator, as for 'int' or 'Foo *': the parameter
   // has no name, and its words below have been marked already.
   if (!chunk_is_token(var_name, CT_WORD))
   {
      return;
   }

   if (word_count > 0)
   {
      LOG_FMT(sev, "%s(%d): parameter on orig_line %u, orig_col %u: name '%s'\n",
              __func__, __LINE__, var_name->orig_line, var_name->orig_col, var_name->text());
      chunk_flags_set(var_name, PCF_VAR_DEF);
   }
   else
   {
      // an unnamed parameter of a user type
      LOG_FMT(sev, "%s(%d): parameter on orig_line %u, orig_col %u: type '%s'\n",
              __func__, __LINE__, var_name->orig_line, var_name->orig_col, var_name->text());
      set_chunk_type(var_name, CT_TYPE);
      chunk_flags_set(var_name, PCF_VAR_TYPE);
   }
}


// ------------------------------------------------------------------------
// Typedefs

void fix_typedef(chunk_t *start)
{
   // Walks the typedef once to flag its chunks and to find the last type and the last '(' on its
   // own level. A '(' leads to the handling of function typedefs, otherwise the last type is the
   // new name. The steps use the PREPROC scope throughout.
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return;
   }
   LOG_FMT(LTYPEDEF, "%s(%d): typedef @ orig_line %u, orig_col %u\n",
           __func__, __LINE__, start->orig_line, start->orig_col);

   chunk_t *the_type = nullptr;
   chunk_t *last_op  = nullptr;

   for (chunk_t *next = chunk_get_next_ncnnl(start, scope_e::PREPROC);
        next != nullptr && next->level >= start->level;
        next = chunk_get_next_ncnnl(next, scope_e::PREPROC))
   {
      // The flag goes on nested chunks and on the closing semicolon too, since mark_function_type
      // reads it from the ')' of the declarator and from the semicolon.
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

      // The last one found wins: in 'typedef unsigned int uint;' it is 'uint', the name being
      // defined. Types inside a struct body lie deeper and are not considered.
      if (chunk_is_token(next, CT_TYPE))
      {
         the_type = next;
      }
      chunk_flags_clr(next, PCF_VAR_DEF | PCF_VAR_1ST);

      // 'typedef int (*cb)(int);' has two of them on this level, and keeping the last gives the
      // parameter list and not the declarator.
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

      // The chunk before the parameter list tells the two forms apart: a ')' for 'int
      // (*name)(...)', the name itself for 'int name(...)'. In the first form one more step back
      // reaches the name.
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

      LOG_FMT(LTYPEDEF, "%s(%d): function typedef '%s' on orig_line %u\n",
              __func__, __LINE__, the_type->text(), the_type->orig_line);

      log_rule3(LTYPEDEF, __func__, __LINE__, "align_typedef_func");
      // With the option at 1 the anchor is the declarator's '(' if there is one, so 'typedef int
      // (*cb)(int);' is anchored on '(' and 'typedef int fn(int);' on 'fn'. Other non-zero values
      // take the name, and 0 sets no anchor.
      chunk_t *anchor = (  options::align_typedef_func() == 1
                        && open_paren != nullptr) ? open_paren : the_type;

      log_rule3(LTYPEDEF, __func__, __LINE__, "align_typedef_func");

      if (options::align_typedef_func() != 0)
      {
         LOG_FMT(LTYPEDEF, "%s(%d): anchor '%s' on orig_line %u\n",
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

      // An optional tag, such as 'pt' in 'typedef struct pt { ... } pt_t;', is stepped over to
      // reach the brace. Without a body, as in 'typedef struct pt pt_t;', only the anchor below is
      // set.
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

            // The braces get the keyword as parent in the three cases, but only enum and struct
            // have a flag for their contents; a union body is left without one.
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
      LOG_FMT(LTYPEDEF, "%s(%d): anchor '%s' on orig_line %u\n",
              __func__, __LINE__, the_type->text(), the_type->orig_line);
      chunk_flags_set(the_type, PCF_ANCHOR);
   }
}


// ------------------------------------------------------------------------
// Constructors, lambdas, template functions and where clauses

void mark_cpp_constructor(chunk_t *pc)
{
   // Marks a constructor or destructor whose name is pc: parameters, member initialisers, body or
   // semicolon, and the '~' and qualifiers in front. The kind of declaration is known only after
   // the walk to its end, so the parens are first marked as a prototype and corrected when a body
   // turns up.
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return;
   }
   chunk_t *tmp = decl_prev(pc);

   // mark_outside_constructor may have turned the '~' into CT_DESTRUCTOR already, so both types
   // are accepted here.
   if (  chunk_is_token(tmp, CT_INV)
      || chunk_is_token(tmp, CT_DESTRUCTOR))
   {
      set_chunk_type(tmp, CT_DESTRUCTOR);
      set_chunk_parent(pc, CT_DESTRUCTOR);
   }
   LOG_FMT(LFTOR, "%s(%d): orig_line %u, orig_col %u, text '%s'\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());

   chunk_t *paren_open = skip_template_next(decl_next(pc));

   if (paren_open == nullptr)
   {
      return;
   }

   if (!chunk_is_str(paren_open, "(", 1))
   {
      LOG_FMT(LWARN, "%s:%u Expected '(', got: [%s]\n",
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
      // mark_function reads this flag and treats a name that carries it as the initialisation of a
      // member, without looking for a definition.
      chunk_flags_set(tmp, PCF_IN_CONST_ARGS);
      tmp = decl_next(tmp);

      if (  chunk_is_str(tmp, ":", 1)
         && tmp->level == paren_open->level)
      {
         set_chunk_type(tmp, CT_CONSTR_COLON);
         hit_colon = true;
      }

      // In 'Foo(int a) : x(a), y{1} { }' the word before the '(' and before the first '{' is a
      // member, so 'x' and 'y' are marked. Marking also turns that '{' into CT_FPAREN_OPEN, which
      // keeps the loop from taking it for the body. The real body follows a closing brace or
      // paren, not a word, so it stays CT_BRACE_OPEN and ends the loop.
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

   // Only the prototype branch sets the type of pc. For a definition the caller provides it:
   // mark_outside_constructor sets CT_FUNC_CLASS_DEF before it calls here.
   if (chunk_is_token(tmp, CT_BRACE_OPEN))
   {
      set_paren_parent(paren_open, CT_FUNC_CLASS_DEF);
      set_paren_parent(tmp, CT_FUNC_CLASS_DEF);
      LOG_FMT(LFTOR, "%s(%d): Marked '%s' as FUNC_CLASS_DEF on orig_line %u, orig_col %u\n",
              __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   }
   else
   {
      set_chunk_parent(tmp, CT_FUNC_CLASS_PROTO);
      set_chunk_type(pc, CT_FUNC_CLASS_PROTO);
      LOG_FMT(LFTOR, "%s(%d): Marked '%s' as FUNC_CLASS_PROTO on orig_line %u, orig_col %u\n",
              __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   }
   // the destructor's '~' and the qualifiers in front
   tmp = decl_prev(pc);

   // This comes last because the '~' and the qualifiers take over pc's type, which is settled just
   // above.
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


// Flags the chunks from the '[' up to the '}' of the body, the '}' itself not included. It relies
// on the parent type CT_CPP_LAMBDA being set on both ends, which is why handle_cpp_lambda calls it
// as its last step.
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


// pc is a word and pc_next the '<' after it; the chunk behind the matching '>' decides what the
// word is. A '(' makes it a function, as in 'max<int>(a, b)', and a word makes it the type of a
// variable.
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
      LOG_FMT(LTEMPFUNC, "%s(%d): marking '%s' in line %u as a FUNC_CALL\n",
              __func__, __LINE__, pc->text(), pc->orig_line);

      // Inside the arguments of another call the name can only be called, so it is marked here
      // directly. Elsewhere it could be a declaration as well, and mark_function decides; the type
      // set first sends it past the check for fresh names.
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


// Handles one chunk of a declaration that may have constraint clauses. The state is the
// PCF_IN_WHERE_SPEC bit in flags: 'where' sets it, and the answer carries it to the next chunk if
// the caller passes it on. It is never cleared here, so the caller decides where the clause ends.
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
      LOG_FMT(LFTOR, "%s(%d): where-spec on line %u\n", __func__, __LINE__, pc->orig_line);
   }
   else if (flags.test(PCF_IN_WHERE_SPEC))
   {
      if (chunk_is_str(pc, ":", 1))
      {
         set_chunk_type(pc, CT_WHERE_COLON);
         LOG_FMT(LFTOR, "%s(%d): where-spec colon on line %u\n", __func__, __LINE__, pc->orig_line);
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

void handle_cpp_template(chunk_t *pc)
{
   // pc is the 'template' keyword. Its angle brackets, a 'friend' and a 'class' or 'struct' after
   // them, and the semicolon of that declaration get CT_TEMPLATE as parent. Nothing happens for an
   // explicit 'template' without a '<'.
   LOG_FUNC_ENTRY();

   chunk_t *tmp = decl_next(pc);

   if (!chunk_is_token(tmp, CT_ANGLE_OPEN))
   {
      return;
   }
   set_chunk_parent(tmp, CT_TEMPLATE);

   // The '>' is recognised by its level, so the inner one of 'template<class T, class U =
   // list<T>>' does not end the parameters.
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

      // the declaration's ';', looked for no further than the scope it stands in
      for (chunk_t *semicolon = chunk_get_next(tmp);
           semicolon != nullptr && semicolon->level >= tmp->level;
           semicolon = chunk_get_next(semicolon))
      {
         // Chunks of a class body lie deeper and are passed over, so the semicolon found is the
         // one after the '}' or, for 'template<class T> class Foo;', the one after the name.
         if (  semicolon->level == tmp->level
            && chunk_is_token(semicolon, CT_SEMICOLON))
         {
            set_chunk_parent(semicolon, CT_TEMPLATE);
            break;
         }
      }
   }
}


// For D code of the form 'template Name(T, U) { ... }'. The parameters are collected on a stack by
// get_d_template_types, and words in the body that match one of them become types. Each stage
// needs the previous one, so an unexpected chunk ends the function with the marks set so far.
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

   // The body lies deeper than its '{', so the loop leaves tmp on the first chunk back on that
   // level, the closing brace, which then gets the same parent. It is null if the chunks end
   // before that.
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


namespace
{

/**
 * The '{' on the level of a lambda's return-type arrow; the search ends
 * with the statement (a semicolon on that level, or a chunk on a lower
 * one), so a '->' that opens no lambda body never takes a brace of some
 * later statement.
 */
chunk_t *lambda_body_after_arrow(chunk_t *arrow)
{
   for (chunk_t *pc = decl_next(arrow); pc != nullptr && pc->level >= arrow->level; pc = decl_next(pc))
   {
      if (pc->level == arrow->level)
      {
         if (chunk_is_token(pc, CT_BRACE_OPEN))
         {
            return(pc);
         }

         if (chunk_is_semicolon(pc))
         {
            break;
         }
      }
   }
   return(nullptr);
}

} // namespace


// Recognises a C++ lambda from its '[' or '[]' and marks all its parts. The pieces are first
// located in order, from the capture list over parameters, 'mutable' and return type to the body.
// The first change is made only after the closing brace has been found, so anything that is no
// lambda is left untouched.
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
   // The parameter list is optional. In '[]{ ... }' the chunk after the capture list is already
   // the body, and pa_c stays null, which the marking below uses as the sign that there are no
   // parens.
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
      br_o = lambda_body_after_arrow(ret);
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
      // The copy takes over the line, level and flags of the '[]' chunk. With '[]' in columns 10
      // to 12, '[' keeps 10 and ends at 11, and ']' runs from 11 to 12. The end column is saved
      // beforehand because the '[' overwrites it. sq_c, which was the same chunk as sq_o until
      // now, becomes the newly added one.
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
      // These calls link the chunk to the '[' itself, in contrast to set_chunk_parent, which
      // records a kind of parent. The links are made only for a lambda with a parameter list.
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

      // Everything from the arrow to the body is the return type, as 'std::string' in '[]() ->
      // std::string { ... }'.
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

   // In '[](int a) { ... }(5)' the parens after the body hold call arguments and are marked like
   // those of a function call.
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


// ------------------------------------------------------------------------
// Define expressions, embedded SQL, assignment targets and struct bodies

namespace
{

//! Whether a chunk after prev starts an expression inside a directive body.
bool starts_pp_expression_after(const chunk_t *prev)
{
   // After one of these chunks an operand must follow, so what comes next begins a new expression.
   // prev is read without a null test; the caller guarantees it by remembering a chunk in each
   // step before the body can begin.
   switch (prev->type)
   {
   case CT_PAREN_OPEN:
   case CT_ARITH:
   case CT_SHIFT:
   case CT_CARET:
   case CT_ASSIGN:
   case CT_COMPARE:
   case CT_RETURN:
   case CT_GOTO:
   case CT_CONTINUE:
   case CT_FPAREN_OPEN:
   case CT_SPAREN_OPEN:
   case CT_BRACE_OPEN:
   case CT_SEMICOLON:
   case CT_VSEMICOLON:
   case CT_COMMA:
   case CT_COLON:
   case CT_QUESTION:
      return(true);

   default:
      return(false);
   }
}

} // namespace


// For '#define X (a + b)' the keyword opens the body, 'X' is a CT_MACRO and gets nothing, '(' is
// flagged as the first chunk, 'a' because it follows '(' and 'b' because it follows '+'. The '+'
// and the ')' follow operands and stay unflagged.
void define_expression_marker::step(chunk_t *pc)
{
   if (!m_in_body)
   {
      if (  chunk_is_token(pc, CT_PP_DEFINE)
         || chunk_is_token(pc, CT_PP_IF)
         || chunk_is_token(pc, CT_PP_ELSE))
      {
         m_in_body = true;
         m_first   = true;
      }
   }
   else if (  !pc->flags.test(PCF_IN_PREPROC)
           || chunk_is_token(pc, CT_PREPROC))
   {
      // A '#' ends the body even when another directive follows directly. Its keyword comes in a
      // later step and can open a new body then, so no directive is missed.
      m_in_body = false;
   }
   else if (chunk_is_not_token(pc, CT_MACRO))
   {
      // the name of an object-like macro leaves the mark for its text
      if (  m_first
         || starts_pp_expression_after(m_prev))
      {
         // The first mark does not depend on what stands before it; after that only the preceding
         // chunk counts.
         chunk_flags_set(pc, PCF_EXPR_START);
         m_first = false;
      }
   }
   m_prev = pc;
}


void mark_define_expressions()
{
   LOG_FUNC_ENTRY();
   define_expression_marker marker;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      marker.step(pc);
   }
}


// The chunks up to the ';' take the type of the statement keyword as parent, and plain words
// become SQL words. A CT_SQL_BEGIN statement also raises the level of what follows its ';' up to
// the CT_SQL_END chunk, so the declarations in between lie one level deeper than the SQL around
// them.
void mark_exec_sql(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   chunk_t *semi = nullptr;

   for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      // a statement without its ';' ends where the next one begins
      if (  chunk_is_token(tmp, CT_SQL_EXEC)
         || chunk_is_token(tmp, CT_SQL_BEGIN)
         || chunk_is_token(tmp, CT_SQL_END))
      {
         break;
      }
      set_chunk_parent(tmp, pc->type);

      if (chunk_is_token(tmp, CT_WORD))
      {
         set_chunk_type(tmp, CT_SQL_WORD);
      }

      if (chunk_is_token(tmp, CT_SEMICOLON))
      {
         semi = tmp;
         break;
      }
   }

   // Without its own semicolon it is not known where the declare section starts, so no levels are
   // changed.
   if (  chunk_is_not_token(pc, CT_SQL_BEGIN)
      || semi == nullptr)
   {
      return;
   }

   // the declare section goes one level deeper
   for (chunk_t *tmp = chunk_get_next(semi); tmp != nullptr && chunk_is_not_token(tmp, CT_SQL_END); tmp = chunk_get_next(tmp))
   {
      tmp->level++;
   }
}


// Walks back from pc and flags what is being assigned to: for 'foo.bar = 5;' that is 'bar', '.'
// and 'foo', up to the end of the statement before. pc must not be null, and inside directives
// nothing is marked.
void mark_lvalue(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc->flags.test(PCF_IN_PREPROC))
   {
      return;
   }

   for (chunk_t *prev = chunk_get_prev_ncnnlni(pc); prev != nullptr; prev = chunk_get_prev_ncnnlni(prev))
   {
      // The walk ends where the target cannot reach: at an outer level, a separator, an earlier
      // assignment, an opening bracket, or the head of a namespace or template. In 'a = b = c' the
      // second '=' therefore marks 'b' and stops at the first.
      if (  prev->level < pc->level
         || chunk_is_token(prev, CT_ACCESS_COLON)
         || chunk_is_token(prev, CT_ASSIGN)
         || chunk_is_token(prev, CT_BOOL)
         || chunk_is_token(prev, CT_COMMA)
         || chunk_is_cpp_inheritance_access_specifier(prev)
         || chunk_is_semicolon(prev)
         || chunk_is_str(prev, "(", 1)
         || chunk_is_str(prev, "{", 1)
         || chunk_is_str(prev, "[", 1)
         || prev->flags.test(PCF_IN_PREPROC)
         || prev->parent_type == CT_NAMESPACE
         || prev->parent_type == CT_TEMPLATE)
      {
         break;
      }
      chunk_flags_set(prev, PCF_LVALUE);

      if (  prev->level == pc->level
         && chunk_is_str(prev, "&", 1))
      {
         // 'int &r = x;'
         make_type(prev);
      }
   }
}


// Goes through the members of a struct or union body and hands each one to
// fix_variable_definition, which also says where the next begins. The walk ends at the '}' on
// start's level, at a chunk on a lower level, or when no chunk is left. Nested braces are stepped
// over one chunk at a time, so the members inside them are visited too.
void mark_struct_union_body(chunk_t *start)
{
   LOG_FUNC_ENTRY();
   chunk_t *pc = start;

   while (  pc != nullptr
         && pc->level >= start->level
         && !(  pc->level == start->level
             && chunk_is_token(pc, CT_BRACE_CLOSE)))
   {
      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_BRACE_CLOSE)
         || chunk_is_token(pc, CT_SEMICOLON))
      {
         // the loop tests the chunk after it again: an empty body or a
         // stray ';' is no member
         pc = chunk_get_next_ncnnl(pc);
      }
      else if (chunk_is_token(pc, CT_ALIGN))
      {
         // An alignment specifier stands before the member it belongs to, so only the specifier is
         // skipped and the member is read in the next round.
         pc = skip_align(pc);
      }
      else
      {
         chunk_t *next = fix_variable_definition(pc);

         // a virtual semicolon or a constructor variable is answered as it
         // is: step on, so the walk always moves
         pc = (next == pc) ? chunk_get_next_ncnnl(pc) : next;
      }
   }
}

/**
 * @file combine.cpp
 * The marking passes that give every token its final meaning.
 */
#include "combine.h"

#include "EnumStructUnionParser.h"
#include "chunk_list.h"
#include "combine_fix_mark.h"
#include "combine_skip.h"
#include "combine_tools.h"
#include "flag_braced_init_list.h"
#include "flag_parens.h"
#include "lang_pawn.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "newlines.h"
#include "options.h"
#include "tokenize_cleanup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using namespace quorvel;


namespace
{



//! The code chunk after pc, comments and newlines skipped.
inline chunk_t *after(chunk_t *pc)
{
   return(chunk_get_next_ncnnl(pc, scope_e::ALL));
}


//! The code chunk before pc, comments, newlines and ignored chunks skipped.
inline chunk_t *before(chunk_t *pc)
{
   return(chunk_get_prev_ncnnlni(pc, scope_e::ALL));
}


/**
 * Whether any of the language bits is set for the current file; the rules
 * ask it many times for every chunk, so it is answered here in line.
 */
inline bool lang_is(std::size_t mask)
{
   return((cpd.lang_flags & mask) != 0);
}


inline bool is_lang_c_cpp_oc()
{
   return(lang_is(LANG_C | LANG_CPP | LANG_OC));
}


inline bool not_pawn()
{
   return(lang_is(LANG_ALL_BUT_PAWN));
}


//! What the look back from a star over a statement meets first.
enum class star_mark_e
{
   NONE,        //!< neither: the head of the list
   END,         //!< a ';' or a chunk of a class
   EXPRESSION,  //!< an assignment, a call or 'return'
};


/**
 * What walk 2 has seen of the chunks before the current one, so that two
 * rules that look back over a statement need not walk the whole way each
 * time (a long initialiser list would make that quadratic):
 * - the visit numbers of the last attribute and of the last statement
 *   start: a statement start after the last attribute means that no
 *   attribute lies in the current statement;
 * - what the look back from a star would meet first among a ';', a chunk of
 *   a class, an assignment, a call and 'return'.
 * Both are what the chunks were when their own rules had run.
 */
struct symbol_walk_t
{
   std::size_t visit      = 0;
   std::size_t attribute  = 0;   //!< 0: none met yet
   std::size_t stmt_start = 0;
   star_mark_e star_mark  = star_mark_e::NONE;
   // the run of chunks that the look back for the end of a type passes
   // over and that ends with the last chunk visited (null: none)
   chunk_t     *last_visited   = nullptr;
   chunk_t     *run_first      = nullptr;
   std::size_t run_generation = 0;
};


//! How many chunks the look back from a star takes itself before it trusts what the walk saw.
constexpr int STAR_LOOK_BACK = 64;


symbol_walk_t g_walk;


/**
 * The first ')' at po's level after po; the search ends where the bracket
 * group holding po ends, as the ')' of a balanced '(' always comes first.
 */
chunk_t *next_paren_close_at_level(chunk_t *po)
{
   for (chunk_t *pc = chunk_get_next(po); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (pc->level < po->level)
      {
         return(nullptr);
      }

      if (  pc->level == po->level
         && chunk_is_token(pc, CT_PAREN_CLOSE))
      {
         return(pc);
      }
   }
   return(nullptr);
}


/**
 * What the last look back from a delegate left that a later one in the
 * same statement could still change. Every chunk from the statement start
 * up to a delegate goes through make_type, for each delegate of the
 * statement: a word becomes a type once and for all, an ampersand a
 * reference (or never), and only a star, a handle or a nullable mark can
 * change on a later pass, when the chunk directly before it has become a
 * type in the meantime. So a later delegate looks back to the earlier one
 * and then passes only those chunks again, in the same order, with the
 * same results as a look over the whole statement.
 */
struct delegate_walk_t
{
   chunk_t               *last      = nullptr;   //!< the delegate the look back started at
   std::size_t           generation = 0;         //!< the list's generation then
   std::vector<chunk_t *> pending;               //!< chunks before it that may still change, nearest first
   std::vector<chunk_t *> fresh;                 //!< the list being built for the current delegate
};

delegate_walk_t g_delegate_walk;


//! Whether another pass of make_type could still make pc a pointer type.
bool may_become_ptr_type(chunk_t *pc)
{
   if (  chunk_is_token(pc, CT_PTR_TYPE)
      || !(  chunk_is_star(pc)
          || chunk_is_msref(pc)
          || chunk_is_nullable(pc)))
   {
      return(false);
   }
   // what stands directly before it must be able to turn into a type
   chunk_t *prev = pc->prev;

   return(  chunk_is_token(prev, CT_WORD)
         || (  !chunk_is_type(prev)
            && chunk_is_ptr_operator(prev)));
}


//! The delegate's statement up to pc goes through make_type.
void type_before_delegate(chunk_t *pc)
{
   delegate_walk_t   &walk      = g_delegate_walk;
   const std::size_t generation = chunk_list_generation();
   const bool        known      = (  walk.last != nullptr
                                  && walk.generation == generation);
   bool              reached    = false;

   walk.fresh.clear();

   for (chunk_t *tmp = before(pc);
        tmp != nullptr
        && !chunk_is_semicolon(tmp)
        && chunk_is_not_token(tmp, CT_BRACE_OPEN)
        && chunk_is_not_token(tmp, CT_VBRACE_OPEN);
        tmp = before(tmp))
   {
      if (  known
         && tmp == walk.last)
      {
         reached = true;
         break;
      }
      make_type(tmp);

      if (may_become_ptr_type(tmp))
      {
         walk.fresh.push_back(tmp);
      }
   }

   if (reached)
   {
      // the earlier delegate itself is no type; before it only these can change
      for (chunk_t *tmp : walk.pending)
      {
         make_type(tmp);

         if (may_become_ptr_type(tmp))
         {
            walk.fresh.push_back(tmp);
         }
      }
   }
   walk.pending.swap(walk.fresh);
   walk.last       = pc;
   walk.generation = generation;
}


// 1 to 31: keywords and language constructs.
void check_constructs(chunk_t *prev, chunk_t *pc, chunk_t *next)
{
   // 1: a default argument of a prototype
   if (  chunk_is_token(pc, CT_ASSIGN)
      && pc->parent_type == CT_FUNC_PROTO
      && pc->flags.test_any(PCF_IN_FCN_DEF | PCF_IN_CONST_ARGS))
   {
      set_chunk_type(pc, CT_ASSIGN_DEFAULT_ARG);
   }

   // 2: '= default', '= delete', '= 0' after a parameter list
   if (  chunk_is_token(pc, CT_ASSIGN)
      && (  chunk_is_token(prev, CT_FPAREN_CLOSE)
         || (  (  chunk_is_str(prev, "const", 5)
               || chunk_is_str(prev, "override", 8))
            && chunk_is_token(chunk_get_prev(prev), CT_FPAREN_CLOSE)))
      && (  chunk_is_token(next, CT_DEFAULT)
         || chunk_is_token(next, CT_DELETE)
         || chunk_is_str(next, "0", 1)))
   {
      set_chunk_type(pc, CT_ASSIGN_FUNC_PROTO);
   }

   // 3: Objective-C boxed expressions
   if (chunk_is_token(pc, CT_OC_AT))
   {
      if (  chunk_is_token(next, CT_PAREN_OPEN)
         || chunk_is_token(next, CT_BRACE_OPEN)
         || chunk_is_token(next, CT_SQUARE_OPEN))
      {
         flag_parens(next, PCF_OC_BOXED, next->type, CT_OC_AT, false);
      }
      else
      {
         set_chunk_parent(next, CT_OC_AT);
      }
   }

   // 4: D 'const(...)'
   if (  lang_is(LANG_D)
      && chunk_is_token(pc, CT_QUALIFIER)
      && chunk_is_str(pc, "const", 5)
      && chunk_is_token(next, CT_PAREN_OPEN))
   {
      set_chunk_type(pc, CT_D_CAST);
      set_paren_parent(next, CT_D_CAST);
   }

   // 5: parens after a D cast, a delegate or 'align'
   if (  chunk_is_token(next, CT_PAREN_OPEN)
      && (  chunk_is_token(pc, CT_D_CAST)
         || chunk_is_token(pc, CT_DELEGATE)
         || chunk_is_token(pc, CT_ALIGN)))
   {
      chunk_t *tmp = set_paren_parent(next, pc->type);

      if (chunk_is_token(pc, CT_D_CAST))
      {
         if (chunk_is_token(tmp, CT_STAR))
         {
            set_chunk_type(tmp, CT_DEREF);
         }
         else if (chunk_is_token(tmp, CT_AMP))
         {
            set_chunk_type(tmp, CT_ADDR);
         }
         else if (chunk_is_token(tmp, CT_MINUS))
         {
            set_chunk_type(tmp, CT_NEG);
         }
         else if (chunk_is_token(tmp, CT_PLUS))
         {
            set_chunk_type(tmp, CT_POS);
         }
      }
      else if (chunk_is_token(pc, CT_DELEGATE))
      {
         if (tmp != nullptr)
         {
            set_chunk_parent(tmp, CT_DELEGATE);

            if (tmp->level == tmp->brace_level)
            {
               chunk_flags_set(tmp, PCF_VAR_1ST_DEF);
            }
         }

         type_before_delegate(pc);
      }
      else // CT_ALIGN
      {
         if (chunk_is_token(tmp, CT_BRACE_OPEN))
         {
            set_paren_parent(tmp, CT_ALIGN);
         }
         else if (chunk_is_token(tmp, CT_COLON))
         {
            set_chunk_parent(tmp, CT_ALIGN);
         }
      }
   }

   // 6: D 'invariant'
   if (chunk_is_token(pc, CT_INVARIANT))
   {
      if (chunk_is_token(next, CT_PAREN_OPEN))
      {
         set_chunk_parent(next, CT_INVARIANT);

         for (chunk_t *tmp = chunk_get_next(next); tmp != nullptr; tmp = chunk_get_next(tmp))
         {
            if (chunk_is_token(tmp, CT_PAREN_CLOSE))
            {
               set_chunk_parent(tmp, CT_INVARIANT);
               break;
            }

            // A nested 'invariant(' goes on from here in the same way when
            // its own turn comes; so a file of unclosed ones is not walked
            // to its end once for each.
            if (  chunk_is_token(tmp, CT_INVARIANT)
               && chunk_is_token(chunk_get_next_ncnnl(tmp, scope_e::PREPROC), CT_PAREN_OPEN))
            {
               break;
            }
            make_type(tmp);
         }
      }
      else
      {
         set_chunk_type(pc, CT_QUALIFIER);
      }
   }

   // 7: braces of property accessors
   if (  chunk_is_token(prev, CT_BRACE_OPEN)
      && prev->parent_type != CT_CS_PROPERTY
      && (  chunk_is_token(pc, CT_GETSET)
         || chunk_is_token(pc, CT_GETSET_EMPTY)))
   {
      flag_parens(prev, pcf_flags_t(), CT_NONE, CT_GETSET, false);
   }

   // 8: inline assembly
   if (chunk_is_token(pc, CT_ASM))
   {
      flag_asm(pc);
   }

   // 9: a block literal at an expression start
   if (  is_lang_c_cpp_oc()
      && chunk_is_token(pc, CT_CARET)
      && pc->flags.test_any(PCF_EXPR_START | PCF_IN_PREPROC))
   {
      handle_oc_block_literal(pc);
   }

   // 10: Objective-C
   if (lang_is(LANG_OC))
   {
      if (  pc->flags.test(PCF_STMT_START)
         && (  chunk_is_str(pc, "-", 1)
            || chunk_is_str(pc, "+", 1))
         && chunk_is_str(next, "(", 1))
      {
         handle_oc_message_decl(pc);
      }

      if (  chunk_is_token(pc, CT_SQUARE_OPEN)
         && pc->flags.test_any(PCF_EXPR_START | PCF_IN_PREPROC))
      {
         handle_oc_message_send(pc);
      }

      if (chunk_is_token(pc, CT_OC_PROPERTY))
      {
         handle_oc_property_decl(pc);
      }

      if (chunk_is_token(pc, CT_OC_AVAILABLE))
      {
         handle_oc_available(pc);
      }
   }

   // 11: C#
   if (lang_is(LANG_CS))
   {
      if (  chunk_is_token(pc, CT_SQUARE_OPEN)
         && pc->flags.test(PCF_EXPR_START))
      {
         handle_cs_square_stmt(pc);
      }

      if (  chunk_is_token(next, CT_BRACE_OPEN)
         && next->parent_type == CT_NONE
         && (  chunk_is_token(pc, CT_SQUARE_CLOSE)
            || chunk_is_token(pc, CT_ANGLE_CLOSE)
            || chunk_is_token(pc, CT_WORD)))
      {
         handle_cs_property(next);
      }

      if (  chunk_is_token(pc, CT_SQUARE_CLOSE)
         && chunk_is_token(next, CT_WORD))
      {
         handle_cs_array_type(pc);
      }

      if (  (  chunk_is_token(pc, CT_LAMBDA)
            || chunk_is_token(pc, CT_DELEGATE))
         && chunk_is_token(next, CT_BRACE_OPEN))
      {
         set_paren_parent(next, pc->type);
      }

      if (chunk_is_token(pc, CT_WHEN))
      {
         chunk_t *direct = chunk_get_next(pc);

         // only the exception filter 'when (...)' keeps the keyword
         if (  direct != nullptr
            && chunk_is_not_token(direct, CT_SPAREN_OPEN))
         {
            set_chunk_type(pc, CT_WORD);
         }
      }
   }

   // 12: the body of a Java lambda
   if (  lang_is(LANG_JAVA)
      && chunk_is_token(pc, CT_LAMBDA)
      && chunk_is_token(next, CT_BRACE_OPEN))
   {
      set_paren_parent(next, CT_LAMBDA);
   }

   // 13: 'new' with an initialiser or arguments
   if (chunk_is_token(pc, CT_NEW))
   {
      chunk_t *tsquare = nullptr;
      chunk_t *tmp     = next;

      if (chunk_is_token(next, CT_TSQUARE))
      {
         tsquare = next;
         tmp     = after(next);
      }

      if (  chunk_is_token(tmp, CT_BRACE_OPEN)
         || chunk_is_token(tmp, CT_PAREN_OPEN))
      {
         set_paren_parent(tmp, CT_NEW);

         if (tsquare != nullptr)
         {
            set_chunk_parent(tsquare, CT_NEW);
         }
      }
   }

   // 14: C++ lambdas
   if (  lang_is(LANG_CPP)
      && (  chunk_is_token(pc, CT_SQUARE_OPEN)
         || chunk_is_token(pc, CT_TSQUARE)))
   {
      handle_cpp_lambda(pc);
   }

   // 15: a bracketed value after '='
   if (  !lang_is(LANG_OC)
      && chunk_is_token(pc, CT_ASSIGN)
      && chunk_is_token(next, CT_SQUARE_OPEN))
   {
      set_paren_parent(next, CT_ASSIGN);

      for (chunk_t *tmp = chunk_get_next_nc(next, scope_e::ALL);
           tmp != nullptr && !chunk_is_newline(tmp);
           tmp = chunk_get_next_nc(tmp, scope_e::ALL))
      {
         if (  chunk_is_token(tmp, CT_SQUARE_CLOSE)
            && tmp->level == next->level)
         {
            chunk_flags_set(tmp, PCF_ONE_LINER);
            chunk_flags_set(next, PCF_ONE_LINER);
            break;
         }
      }
   }

   // 16: Java 'assert'
   if (chunk_is_token(pc, CT_ASSERT))
   {
      handle_java_assert(pc);
   }

   // 17: annotation arguments
   if (chunk_is_token(pc, CT_ANNOTATION))
   {
      chunk_t *tmp = after(pc);

      if (chunk_is_paren_open(tmp))
      {
         set_paren_parent(tmp, CT_ANNOTATION);
      }
   }

   // 18: 'sizeof...'
   if (  not_pawn()
      && chunk_is_token(pc, CT_SIZEOF))
   {
      chunk_t *tmp = after(pc);

      if (chunk_is_token(tmp, CT_ELLIPSIS))
      {
         set_chunk_parent(tmp, CT_SIZEOF);
      }
   }

   // 19: 'decltype'
   if (  chunk_is_token(pc, CT_DECLTYPE)
      && pc->parent_type != CT_FUNC_DEF)
   {
      chunk_t *tmp = after(pc);

      if (chunk_is_paren_open(tmp))
      {
         tmp = set_paren_parent(tmp, CT_DECLTYPE);
      }

      if (  chunk_is_opening_brace(tmp)
         && !pc->flags.test(PCF_IN_LAMBDA))
      {
         tmp = set_paren_parent(tmp, CT_BRACED_INIT_LIST);

         if (tmp != nullptr)
         {
            chunk_flags_clr(tmp, PCF_STMT_START | PCF_EXPR_START);
         }
      }
      else if (chunk_is_token(tmp, CT_WORD))
      {
         chunk_flags_set(tmp, PCF_VAR_1ST_DEF);
      }
   }

   // 20: array types of D, C# and Vala
   if (  lang_is(LANG_D | LANG_CS | LANG_VALA)
      && chunk_is_token(pc, CT_TSQUARE))
   {
      if (chunk_is_token(prev, CT_WORD))
      {
         set_chunk_type(prev, CT_TYPE);
      }

      if (chunk_is_token(next, CT_WORD))
      {
         chunk_flags_set(next, PCF_VAR_1ST_DEF);
      }
   }

   // 21: embedded SQL
   if (  chunk_is_token(pc, CT_SQL_EXEC)
      || chunk_is_token(pc, CT_SQL_BEGIN)
      || chunk_is_token(pc, CT_SQL_END))
   {
      mark_exec_sql(pc);
   }

   // 22: prototype wrap macros
   if (chunk_is_token(pc, CT_PROTO_WRAP))
   {
      handle_proto_wrap(pc);
   }

   // 23: 'typedef'
   if (chunk_is_token(pc, CT_TYPEDEF))
   {
      fix_typedef(pc);
   }

   // 24: class, enum, struct and union declarations
   if (  chunk_is_class_enum_struct_union(pc)
      && chunk_is_not_token(prev, CT_TYPEDEF))
   {
      EnumStructUnionParser parser;
      parser.parse(pc);
   }

   // 25: 'extern'
   if (chunk_is_token(pc, CT_EXTERN))
   {
      if (chunk_is_paren_open(next))
      {
         chunk_t *tmp = flag_parens(next, pcf_flags_t(), CT_NONE, CT_EXTERN, true);

         if (chunk_is_token(tmp, CT_BRACE_OPEN))
         {
            set_paren_parent(tmp, CT_EXTERN);
         }
      }
      else
      {
         set_chunk_parent(next, CT_EXTERN);
         chunk_t *tmp = after(next);

         if (chunk_is_token(tmp, CT_BRACE_OPEN))
         {
            set_paren_parent(tmp, CT_EXTERN);
         }
      }
   }

   // 26: 'template'
   if (chunk_is_token(pc, CT_TEMPLATE))
   {
      if (lang_is(LANG_D))
      {
         handle_d_template(pc);
      }
      else
      {
         handle_cpp_template(pc);
      }
   }

   // 27: the use of a template function
   if (  chunk_is_token(pc, CT_WORD)
      && chunk_is_token(next, CT_ANGLE_OPEN)
      && next->parent_type == CT_TEMPLATE)
   {
      mark_template_func(pc, next);
   }

   // 28: the call of an indexed element
   if (  chunk_is_token(pc, CT_SQUARE_CLOSE)
      && chunk_is_token(next, CT_PAREN_OPEN))
   {
      flag_parens(next, pcf_flags_t(), CT_FPAREN_OPEN, CT_NONE, false);
   }

   // 29: cast keywords
   if (chunk_is_token(pc, CT_TYPE_CAST))
   {
      fix_type_cast(pc);
   }

   // 30: the brackets of an array assignment
   if (  pc->parent_type == CT_ASSIGN
      && (  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_SQUARE_OPEN)))
   {
      flag_parens(pc, PCF_IN_ARRAY_ASSIGN, pc->type, CT_NONE, false);
   }

   // 31: D template instances
   if (chunk_is_token(pc, CT_D_TEMPLATE))
   {
      set_paren_parent(next, CT_D_TEMPLATE);
   }
} // check_constructs


// 32 to 42: functions, calls, prototypes, casts and braced initialisers.
void check_functions(chunk_t *prev, chunk_t *pc, chunk_t *next)
{
   // 32: a word or a type before a paren
   if (chunk_is_token(next, CT_PAREN_OPEN))
   {
      chunk_t *tmp = after(next);

      if (  is_lang_c_cpp_oc()
         && chunk_is_token(tmp, CT_CARET))
      {
         handle_oc_block_type(tmp);

         // a call whose argument is a block literal, 'f(^{ ... })'
         if (  (  chunk_is_token(tmp, CT_OC_BLOCK_CARET)
               || chunk_is_token(tmp, CT_CARET))
            && chunk_is_token(pc, CT_WORD))
         {
            set_chunk_type(pc, CT_FUNC_CALL);
         }
      }
      else if (  chunk_is_token(pc, CT_WORD)
              || chunk_is_token(pc, CT_OPERATOR_VAL))
      {
         set_chunk_type(pc, CT_FUNCTION);
      }
      else if (chunk_is_token(pc, CT_FIXED))
      {
         set_chunk_type(pc, CT_FUNCTION);
         set_chunk_parent(pc, CT_FIXED);
      }
      else if (chunk_is_token(pc, CT_TYPE))
      {
         // a reference to an array, 'int (&a)[3]'
         bool    array_ref = false;
         chunk_t *ref_end  = nullptr;

         if (  lang_is(LANG_CPP)
            && chunk_is_token(tmp, CT_AMP))
         {
            ref_end = after(tmp);

            if (chunk_is_token(ref_end, CT_WORD))
            {
               ref_end = after(ref_end);
            }
            array_ref = (  chunk_is_token(ref_end, CT_PAREN_CLOSE)
                        && chunk_is_token(after(ref_end), CT_SQUARE_OPEN));
         }

         if (array_ref)
         {
            set_chunk_type(tmp, CT_BYREF);
         }
         else if (chunk_t *close = next_paren_close_at_level(next))
         {
            if (chunk_is_token(chunk_get_next(close), CT_PAREN_OPEN))
            {
               // a function type or pointer, 'int (*f)(int)'
               set_chunk_type(pc, CT_FUNCTION);
            }
            else if (  pc->parent_type == CT_NONE
                    && !pc->flags.test(PCF_IN_TYPEDEF))
            {
               if (chunk_is_token(tmp, CT_PAREN_CLOSE))
               {
                  // 'int()'
                  set_chunk_type(pc, CT_FUNCTION);
               }
               else
               {
                  // a functional cast, 'int(x)'
                  set_chunk_type(pc, CT_CPP_CAST);
                  set_paren_parent(next, CT_CPP_CAST);
               }
            }
         }
      }
   }

   // 33: function candidates
   if (lang_is(LANG_PAWN))
   {
      // inside a body a function can only be called
      if (  chunk_is_token(pc, CT_FUNCTION)
         && pc->brace_level > 0)
      {
         set_chunk_type(pc, CT_FUNC_CALL);
      }

      if (  chunk_is_token(pc, CT_STATE)
         && chunk_is_token(next, CT_PAREN_OPEN))
      {
         set_paren_parent(next, CT_STATE);
      }
   }
   else if (  (  chunk_is_token(pc, CT_FUNCTION)
              || chunk_is_token(pc, CT_FUNC_DEF))
           && (  pc->parent_type == CT_OC_BLOCK_EXPR
              || !is_oc_block(pc)))
   {
      mark_function(pc);
   }

   // 34: designated initialisers, '{ .x = 1, .y = 2 }'
   if (  chunk_is_token(pc, CT_MEMBER)
      && (  chunk_is_token(prev, CT_COMMA)
         || chunk_is_token(prev, CT_BRACE_OPEN)))
   {
      set_chunk_type(pc, CT_C99_MEMBER);
      set_chunk_parent(next, CT_C99_MEMBER);
   }

   // 35: the parens and the body of a function
   if (  chunk_is_token(pc, CT_FUNC_DEF)
      || chunk_is_token(pc, CT_FUNC_CALL)
      || chunk_is_token(pc, CT_FUNC_CALL_USER)
      || chunk_is_token(pc, CT_FUNC_PROTO))
   {
      chunk_t *tmp = next;

      if (chunk_is_token(tmp, CT_SQUARE_OPEN))
      {
         tmp = set_paren_parent(tmp, pc->type);
      }
      else if (  chunk_is_token(tmp, CT_TSQUARE)
              || tmp->parent_type == CT_OPERATOR)
      {
         tmp = after(tmp);
      }

      if (chunk_is_paren_open(tmp))
      {
         tmp = flag_parens(tmp, pcf_flags_t(), CT_FPAREN_OPEN, pc->type, false);

         if (chunk_is_token(tmp, CT_BRACE_OPEN))
         {
            if (  tmp->parent_type != CT_DOUBLE_BRACE
               && !pc->flags.test(PCF_IN_CONST_ARGS))
            {
               set_paren_parent(tmp, pc->type);
            }
         }
         else if (  chunk_is_semicolon(tmp)
                 && chunk_is_token(pc, CT_FUNC_PROTO))
         {
            set_chunk_parent(tmp, CT_FUNC_PROTO);
         }
      }
   }

   // 36: the parameters of 'catch'
   if (  chunk_is_token(pc, CT_CATCH)
      && chunk_is_token(next, CT_SPAREN_OPEN))
   {
      fix_fcn_def_params(next);
   }

   // 37: exception specifications
   if (  chunk_is_token(pc, CT_THROW)
      && chunk_is_token(prev, CT_FPAREN_CLOSE))
   {
      set_chunk_parent(pc, prev->parent_type);

      if (chunk_is_token(next, CT_PAREN_OPEN))
      {
         set_paren_parent(next, CT_THROW);
      }
   }

   // 38: a brace after a call
   if (  chunk_is_token(pc, CT_BRACE_OPEN)
      && pc->parent_type != CT_DOUBLE_BRACE
      && chunk_is_token(prev, CT_FPAREN_CLOSE)
      && (  prev->parent_type == CT_FUNC_CALL
         || prev->parent_type == CT_FUNC_CALL_USER)
      && !pc->flags.test(PCF_IN_CONST_ARGS))
   {
      set_paren_parent(pc, CT_FUNC_CALL);
   }

   // 39: ') (' pairs
   if (  !pc->flags.test_any(PCF_IN_TYPEDEF | PCF_IN_TEMPLATE)
      && pc->parent_type != CT_CPP_CAST
      && pc->parent_type != CT_C_CAST
      && pc->parent_type != CT_OC_MSG_DECL
      && pc->parent_type != CT_OC_MSG_SPEC
      && !pc->flags.test(PCF_IN_PREPROC)
      && !is_oc_block(pc)
      && chunk_is_str(pc, ")", 1)
      && chunk_is_str(next, "(", 1))
   {
      if (lang_is(LANG_D))
      {
         // the call of a call's result
         flag_parens(next, pcf_flags_t(), CT_FPAREN_OPEN, CT_FUNC_CALL, false);
      }
      else
      {
         mark_function_type(pc);
      }
   }

   // 40: an Objective-C class body
   if (chunk_is_token(pc, CT_OC_CLASS))
   {
      handle_oc_class(pc);
   }

   // 41: cast candidates
   if (  !lang_is(LANG_D)
      && chunk_is_token(pc, CT_PAREN_OPEN)
      && (  pc->parent_type == CT_NONE
         || pc->parent_type == CT_OC_MSG
         || pc->parent_type == CT_OC_BLOCK_EXPR
         || pc->parent_type == CT_CS_SQ_STMT)
      && (  chunk_is_token(next, CT_WORD)
         || chunk_is_token(next, CT_TYPE)
         || chunk_is_token(next, CT_STRUCT)
         || chunk_is_token(next, CT_QUALIFIER)
         || chunk_is_token(next, CT_MEMBER)
         || chunk_is_token(next, CT_DC_MEMBER)
         || chunk_is_token(next, CT_ENUM)
         || chunk_is_token(next, CT_UNION))
      && chunk_is_not_token(prev, CT_DECLTYPE)
      && chunk_is_not_token(prev, CT_SIZEOF)
      && prev->parent_type != CT_SIZEOF
      && prev->parent_type != CT_OPERATOR
      && !pc->flags.test(PCF_IN_TYPEDEF))
   {
      fix_casts(pc);
   }

   // 42: C++ only
   if (lang_is(LANG_CPP))
   {
      // 42.1: pure, defaulted and deleted members
      const bool zero = chunk_is_token(next, CT_NUMBER) && chunk_is_str(next, "0", 1);

      if (  chunk_is_token(pc, CT_ASSIGN)
         && pc->flags.test_any(PCF_IN_STRUCT | PCF_IN_CLASS)
         && chunk_is_token(after(next), CT_SEMICOLON)
         && (  chunk_is_token(next, CT_DEFAULT)
            || chunk_is_token(next, CT_DELETE)
            || zero))
      {
         for (chunk_t *tmp = chunk_get_prev(pc);
              tmp != nullptr
              && tmp->level >= pc->level
              && chunk_is_not_token(tmp, CT_SEMICOLON)
              && chunk_is_not_token(tmp, CT_ACCESS_COLON);
              tmp = chunk_get_prev(tmp))
         {
            if (tmp->level != pc->level)
            {
               continue;
            }

            if (  zero
                  ? (  chunk_is_token(tmp, CT_QUALIFIER)
                    && chunk_is_str(tmp, "virtual", 7))
                  : (  chunk_is_token(tmp, CT_FUNC_CLASS_PROTO)
                    || chunk_is_token(tmp, CT_FUNC_PROTO)))
            {
               set_chunk_parent(pc, tmp->type);
               break;
            }
         }
      }

      // 42.2: braced initialiser lists
      if (detect_cpp_braced_init_list(pc, next))
      {
         flag_cpp_braced_init_list(pc, next);
      }
   }
} // check_functions


//! What a chunk is for the look back from a star.
star_mark_e star_mark_of(const chunk_t *pc)
{
   if (  chunk_is_token(pc, CT_SEMICOLON)
      || pc->parent_type == CT_CLASS)
   {
      return(star_mark_e::END);
   }

   if (  chunk_is_token(pc, CT_ASSIGN)
      || chunk_is_token(pc, CT_FUNC_CALL)
      || chunk_is_token(pc, CT_RETURN))
   {
      return(star_mark_e::EXPRESSION);
   }
   return(star_mark_e::NONE);
}


/**
 * Whether, walking back from pc to the previous ';' or chunk of a class, an
 * assignment, a call or 'return' comes first. The nearest chunks are looked
 * at; further back the walk's record of the visited chunks answers.
 */
bool star_in_expression(chunk_t *pc)
{
   int steps = 0;

   for (chunk_t *tmp = before(pc); tmp != nullptr; tmp = before(tmp))
   {
      const star_mark_e mark = star_mark_of(tmp);

      if (mark != star_mark_e::NONE)
      {
         return(mark == star_mark_e::EXPRESSION);
      }

      if (++steps == STAR_LOOK_BACK)
      {
         return(g_walk.star_mark == star_mark_e::EXPRESSION);
      }
   }
   return(false);
}


/**
 * Whether the word before a star ends a type. Walk 2 knows how far back the
 * run of chunks that the look back passes over reaches, so a statement of
 * many words and stars is not looked through again for each star.
 */
bool ends_type_before_star(chunk_t *prev)
{
   if (  prev == g_walk.last_visited
      && g_walk.run_generation == chunk_list_generation())
   {
      return(chunk_ends_type_from(prev, g_walk.run_first));
   }
   return(chunk_ends_type(prev));
}


// 47: stars, and the carets of C++.
void check_star(chunk_t *prev, chunk_t *pc, chunk_t *next)
{
   // 47.1: 'f(int *)', 'f(char *, int)'
   if (  chunk_is_paren_close(next)
      || chunk_is_token(next, CT_COMMA))
   {
      set_chunk_type(pc, CT_PTR_TYPE);
      return;
   }

   // 47.2: Objective-C 'NSError **err'
   if (  lang_is(LANG_OC)
      && chunk_is_token(next, CT_STAR))
   {
      set_chunk_type(pc, CT_PTR_TYPE);
      set_chunk_parent(pc, prev->parent_type);
      set_chunk_type(next, CT_PTR_TYPE);
      set_chunk_parent(next, pc->parent_type);
      return;
   }

   // 47.3
   if (  chunk_is_token(pc, CT_STAR)
      && (  chunk_is_token(prev, CT_DECLTYPE)
         || chunk_is_token(prev, CT_SIZEOF)
         || chunk_is_token(prev, CT_DELETE)
         || pc->parent_type == CT_SIZEOF))
   {
      set_chunk_type(pc, CT_DEREF);
      return;
   }

   // 47.4: after a type
   if (  (  chunk_is_token(prev, CT_WORD)
         && ends_type_before_star(prev)
         && !prev->flags.test(PCF_IN_FCN_CTOR))
      || chunk_is_token(prev, CT_DC_MEMBER)
      || chunk_is_token(prev, CT_PTR_TYPE))
   {
      set_chunk_type(pc, CT_PTR_TYPE);
      return;
   }

   // 47.5: 'T *[3]'
   if (  chunk_is_token(next, CT_SQUARE_OPEN)
      && !lang_is(LANG_OC))
   {
      set_chunk_type(pc, CT_PTR_TYPE);
      return;
   }

   // 47.6: a caret that got here stays as it is
   if (chunk_is_not_token(pc, CT_STAR))
   {
      return;
   }

   // 47.6.1: a qualified name before the star, 'a::b * c'
   if (  lang_is(LANG_CPP)
      && chunk_is_token(prev, CT_WORD)
      && chunk_is_token(chunk_get_prev(prev), CT_DC_MEMBER))
   {
      if (star_in_expression(pc))
      {
         set_chunk_type(pc, CT_ARITH);
      }
      else
      {
         set_chunk_type(prev, CT_TYPE);
         set_chunk_type(pc, CT_PTR_TYPE);
      }
   }
   chunk_t *direct = chunk_get_next(pc);

   if (chunk_is_token(prev, CT_TYPE))
   {
      // 47.6.2
      set_chunk_type(pc, CT_PTR_TYPE);
   }
   else if (  chunk_is_token(direct, CT_SEMICOLON)
           || (  chunk_is_token(direct, CT_STAR)
              && chunk_is_token(chunk_get_next(direct), CT_SEMICOLON)))
   {
      // 47.6.3: 'T *;', 'T **;'
      set_chunk_type(pc, CT_PTR_TYPE);
   }
   else if (  (  pc->parent_type == CT_FUNC_DEF
              && (  chunk_is_opening_brace(next)
                 || chunk_is_star(direct)))
           || chunk_is_token(next, CT_QUALIFIER))
   {
      // 47.6.4: '* const'
      set_chunk_type(pc, CT_PTR_TYPE);
   }
   else
   {
      // 47.6.5: a star after an operator or an opening bracket
      // dereferences, one after an operand multiplies. This also settles
      // the first star of '2 * **p'.
      const bool deref = prev->flags.test(PCF_PUNCTUATOR)
                         && (  !chunk_is_paren_close(prev)
                            || chunk_is_token(prev, CT_SPAREN_CLOSE)
                            || prev->parent_type == CT_MACRO_FUNC)
                         && chunk_is_not_token(prev, CT_SQUARE_CLOSE)
                         && chunk_is_not_token(prev, CT_DC_MEMBER);
      set_chunk_type(pc, deref ? CT_DEREF : CT_ARITH);
   }

   // 47.6.6: a pointer in a typedef
   if (pc->flags.test(PCF_IN_TYPEDEF))
   {
      for (chunk_t *tmp = before(pc);
           tmp != nullptr
           && chunk_is_not_token(tmp, CT_SEMICOLON)
           && chunk_is_not_token(tmp, CT_BRACE_OPEN);
           tmp = before(tmp))
      {
         if (chunk_is_token(tmp, CT_TYPEDEF))
         {
            set_chunk_type(pc, CT_PTR_TYPE);
            break;
         }
      }
   }
} // check_star


// 48: ampersands.
void check_amp(chunk_t *prev, chunk_t *pc, chunk_t *next)
{
   if (chunk_is_token(prev, CT_DELETE))
   {
      set_chunk_type(pc, CT_ADDR);                          // 48.1
   }
   else if (  chunk_is_token(prev, CT_TYPE)
           || chunk_is_token(prev, CT_QUALIFIER))
   {
      set_chunk_type(pc, CT_BYREF);                         // 48.2
   }
   else if (  chunk_is_token(next, CT_FPAREN_CLOSE)
           || chunk_is_token(next, CT_COMMA))
   {
      set_chunk_type(pc, CT_BYREF);                         // 48.3
   }
   else if (pc->parent_type == CT_USING_ALIAS)
   {
      // 48.4: 'using R = T &;'; a comment or line break before the '&'
      // is passed over, it can be no type
      set_chunk_type(chunk_get_prev_ncnnl(pc, scope_e::ALL), CT_TYPE);
      set_chunk_type(pc, CT_BYREF);
   }
   else if (  pc->flags.test(PCF_IN_FCN_DEF)
           && chunk_is_token(prev, CT_WORD)
           && chunk_is_token(next, CT_WORD))
   {
      set_chunk_type(prev, CT_TYPE);                        // 48.5
   }
   else
   {
      // 48.6
      set_chunk_type(pc, CT_ARITH);

      if (chunk_is_token(prev, CT_WORD))
      {
         chunk_t *tmp = before(prev);

         if (  chunk_is_semicolon(tmp)
            || chunk_is_token(tmp, CT_BRACE_OPEN)
            || chunk_is_token(tmp, CT_QUALIFIER))
         {
            // the word starts a statement: 'T & r = x;'
            set_chunk_type(pc, CT_BYREF);
            set_chunk_type(prev, CT_TYPE);

            if (  chunk_is_not_token(next, CT_OPERATOR)
               && chunk_is_not_token(next, CT_TYPE)
               && chunk_is_not_token(next, CT_DC_MEMBER))
            {
               chunk_flags_set(next, PCF_VAR_1ST);
            }
         }
         else if (chunk_is_token(tmp, CT_DC_MEMBER))
         {
            set_chunk_type(prev, CT_TYPE);

            if (chunk_is_not_token(next, CT_TYPE))
            {
               set_chunk_type(pc, CT_BYREF);
            }
         }
      }
   }
} // check_amp


//! Whether pc ends a 'using' statement; in a directive the directive's end does.
bool ends_using(const chunk_t *pc, bool in_preproc)
{
   if (chunk_is_token(pc, CT_SEMICOLON))
   {
      return(true);
   }
   return(  in_preproc
         && (  !pc->flags.test(PCF_IN_PREPROC)
            || chunk_is_token(pc, CT_PREPROC)));
}


/**
 * Whether the look at a 'using' statement goes on to tmp: a statement in a
 * directive ends with the directive, one outside never outlasts the block
 * it is in (so a missing ';' does not send the look to the end of the file).
 */
bool in_using(const chunk_t *pc, const chunk_t *tmp, bool in_preproc)
{
   return(  tmp != nullptr
         && (  in_preproc
            || tmp->level >= pc->level));
}


// 52: 'using' aliases.
void check_using(chunk_t *pc)
{
   // a 'using' that an earlier one's statement already holds ends where
   // that statement ends: every chunk of it has been looked at
   if (pc->parent_type == CT_USING_ALIAS)
   {
      return;
   }
   const bool in_pp = pc->flags.test(PCF_IN_PREPROC);
   bool       alias = lang_is(LANG_D);

   for (chunk_t *tmp = pc; !alias && in_using(pc, tmp, in_pp); tmp = after(tmp))
   {
      if (chunk_is_token(tmp, CT_ASSIGN))
      {
         alias = true;
      }
      else if (ends_using(tmp, in_pp))
      {
         break;
      }
   }

   if (!alias)
   {
      return;
   }

   for (chunk_t *tmp = pc; in_using(pc, tmp, in_pp); tmp = after(tmp))
   {
      if (tmp->parent_type == CT_NONE)
      {
         set_chunk_parent(tmp, CT_USING_ALIAS);
      }

      if (ends_using(tmp, in_pp))
      {
         break;
      }
   }
}


/**
 * The last look for an assignment before the end of a statement, from a
 * '&&' at `level`: where the ';' at that level (or the end of the block
 * that holds the statement) and the last assignment on the way lie,
 * counted in code chunks after the '&&' (the chunks walk 2 visits one by
 * one). A later '&&' of the same level before that end sees the same end,
 * and an assignment after it only when the last one lies after it; so a
 * statement holding many of them is looked through once.
 */
struct assign_scan_t
{
   bool        valid      = false;
   std::size_t level      = 0;
   std::size_t visit      = 0;       //!< walk 2's visit count at the '&&'
   bool        has_end    = false;   //!< the ';' was found
   bool        has_assign = false;
   std::size_t end        = 0;       //!< code chunks to the end (SIZE_MAX: the list's end)
   std::size_t assign     = 0;       //!< code chunks to the last assignment
};

assign_scan_t g_assign_scan;


// 53: whether an assignment lies between pc and the next ';' at its level.
bool assign_before_semicolon(chunk_t *pc)
{
   assign_scan_t &scan = g_assign_scan;

   if (  scan.valid
      && scan.level == pc->level
      && g_walk.visit > scan.visit
      && g_walk.visit - scan.visit < scan.end)
   {
      return(  scan.has_end
            && scan.has_assign
            && g_walk.visit - scan.visit < scan.assign);
   }
   scan       = assign_scan_t();
   scan.valid = true;
   scan.level = pc->level;
   scan.visit = g_walk.visit;
   std::size_t code = 0;
   chunk_t     *tmp = chunk_get_next(pc);

   for ( ; tmp != nullptr && tmp->level >= pc->level; tmp = chunk_get_next(tmp))
   {
      if (  !chunk_is_comment(tmp)
         && !chunk_is_newline(tmp)
         && chunk_is_not_token(tmp, CT_IGNORED))
      {
         code++;
      }

      if (  chunk_is_token(tmp, CT_SEMICOLON)
         && tmp->level == pc->level)
      {
         scan.has_end = true;
         break;
      }

      if (chunk_is_token(tmp, CT_ASSIGN))
      {
         scan.has_assign = true;
         scan.assign     = code;
      }
   }
   // the ';' is the last chunk counted, a chunk that ends the block is not
   scan.end = (tmp == nullptr) ? SIZE_MAX : (scan.has_end ? code : code + 1);
   return(scan.has_end && scan.has_assign);
}


/**
 * The last look back for an attribute: where it started and what it found.
 * A later look that reaches that chunk would see from there on what the
 * earlier one saw, so a statement holding many words before stars is
 * looked through once.
 */
struct attribute_look_t
{
   const chunk_t *from       = nullptr;
   std::size_t   generation  = 0;
   bool          found       = false;
};

attribute_look_t g_attribute_look;


//! 51: whether an attribute lies between the last statement start and pc.
bool attribute_in_statement(chunk_t *pc)
{
   if (  g_walk.attribute == 0
      || g_walk.attribute < g_walk.stmt_start)
   {
      return(false);
   }
   attribute_look_t  &look      = g_attribute_look;
   const std::size_t generation = chunk_list_generation();
   bool              found      = false;

   for (chunk_t *tmp = pc; tmp != nullptr; tmp = chunk_get_prev(tmp))
   {
      if (  tmp == look.from
         && look.generation == generation)
      {
         found = look.found;
         break;
      }

      if (chunk_is_token(tmp, CT_ATTRIBUTE))
      {
         found = true;
         break;
      }

      if (tmp->flags.test(PCF_STMT_START))
      {
         break;
      }
   }
   look.from       = pc;
   look.generation = generation;
   look.found      = found;
   return(found);
}


// 43 to 54: operators, pointers and references.
void check_operators(chunk_t *prev, chunk_t *pc, chunk_t *next)
{
   // 43: unary operators at an expression start
   if (  pc->flags.test(PCF_EXPR_START)
      || (  prev->flags.test(PCF_EXPR_START)
         && pc->parent_type == CT_OC_AT))
   {
      if (chunk_is_token(pc, CT_STAR))
      {
         set_chunk_type(pc, chunk_is_token(prev, CT_ANGLE_CLOSE) ? CT_PTR_TYPE : CT_DEREF);
      }

      if (  lang_is(LANG_CPP)
         && chunk_is_token(pc, CT_CARET)
         && chunk_is_token(prev, CT_ANGLE_CLOSE))
      {
         set_chunk_type(pc, CT_PTR_TYPE);                   // 'List<int>^'
      }

      if (  lang_is(LANG_CS)
         && chunk_is_token(pc, CT_QUESTION)
         && chunk_is_token(prev, CT_ANGLE_CLOSE))
      {
         set_chunk_type(pc, CT_PTR_TYPE);                   // 'Box<int>?'
      }

      if (chunk_is_token(pc, CT_MINUS))
      {
         set_chunk_type(pc, CT_NEG);
      }
      else if (chunk_is_token(pc, CT_PLUS))
      {
         set_chunk_type(pc, CT_POS);
      }
      else if (chunk_is_token(pc, CT_INCDEC_AFTER))
      {
         set_chunk_type(pc, CT_INCDEC_BEFORE);
      }

      if (chunk_is_token(pc, CT_AMP))
      {
         set_chunk_type(pc, chunk_is_token(prev, CT_ANGLE_CLOSE) ? CT_BYREF : CT_ADDR);
      }

      if (  chunk_is_token(pc, CT_CARET)
         && is_lang_c_cpp_oc())
      {
         handle_oc_block_literal(pc);
      }
   }

   // 44: a function-like macro
   if (chunk_is_token(pc, CT_MACRO_FUNC))
   {
      flag_parens(next, PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_MACRO_FUNC, false);
   }

   // 45: braces defined by macros
   if (  (  chunk_is_token(pc, CT_MACRO_OPEN)
         || chunk_is_token(pc, CT_MACRO_ELSE)
         || chunk_is_token(pc, CT_MACRO_CLOSE))
      && chunk_is_token(next, CT_PAREN_OPEN))
   {
      flag_parens(next, pcf_flags_t(), CT_FPAREN_OPEN, pc->type, false);
   }

   // 46: 'delete []'
   if (  chunk_is_token(pc, CT_DELETE)
      && chunk_is_token(next, CT_TSQUARE))
   {
      set_chunk_parent(next, CT_DELETE);
   }

   // 47
   if (  chunk_is_token(pc, CT_STAR)
      || (  lang_is(LANG_CPP)
         && chunk_is_token(pc, CT_CARET)))
   {
      check_star(prev, pc, next);
   }

   // 48
   if (chunk_is_token(pc, CT_AMP))
   {
      check_amp(prev, pc, next);
   }

   // 49: signs
   if (  chunk_is_token(pc, CT_MINUS)
      || chunk_is_token(pc, CT_PLUS))
   {
      if (  chunk_is_token(prev, CT_POS)
         || chunk_is_token(prev, CT_NEG)
         || chunk_is_token(prev, CT_ARITH)
         || chunk_is_token(prev, CT_SHIFT)
         || chunk_is_token(prev, CT_OC_CLASS))
      {
         set_chunk_type(pc, chunk_is_token(pc, CT_MINUS) ? CT_NEG : CT_POS);
      }
      else
      {
         set_chunk_type(pc, CT_ARITH);
      }
   }

   // 50 and 51: a word directly followed by a star
   chunk_t *star = chunk_get_next(pc);

   if (  chunk_is_token(pc, CT_WORD)
      && chunk_is_token(star, CT_STAR))
   {
      chunk_t *before_pc = chunk_get_prev(pc);
      chunk_t *past_star = chunk_get_next(star);

      // 50.1: 'extern "C" handle *h;'
      if (  chunk_is_token(before_pc, CT_STRING)
         && chunk_is_str(before_pc, "\"C\"", 3)
         && chunk_is_token(chunk_get_prev(before_pc), CT_EXTERN))
      {
         set_chunk_type(pc, CT_TYPE);
         set_chunk_type(star, CT_PTR_TYPE);
      }

      // 50.2
      if (  chunk_is_token(past_star, CT_STAR)
         && pc->flags.test(PCF_IN_CONST_ARGS))
      {
         set_chunk_type(star, CT_PTR_TYPE);
         set_chunk_type(past_star, CT_PTR_TYPE);
      }

      // 50.3: a parameter 'T * name'
      if (  chunk_is_token(past_star, CT_WORD)
         && pc->flags.test(PCF_IN_FCN_DEF)
         && pc->level > 0)
      {
         // the paren must be the one the parameter stands in
         chunk_t *open = chunk_get_prev(pc);

         while (  open != nullptr
               && open->level >= pc->level)
         {
            open = chunk_get_prev(open);
         }

         if (  chunk_is_token(open, CT_FPAREN_OPEN)
            && open->level == pc->level - 1
            && open->parent_type != CT_FUNC_CTOR_VAR)
         {
            set_chunk_type(star, CT_PTR_TYPE);
         }
      }

   }

   // 51: attributes before a pointer declaration
   if (  chunk_is_token(pc, CT_WORD)
      && chunk_is_token(star, CT_STAR)
      && attribute_in_statement(pc))
   {
      set_chunk_type(pc, CT_TYPE);
      set_chunk_type(star, CT_PTR_TYPE);
   }

   // 52
   if (chunk_is_token(pc, CT_USING))
   {
      check_using(pc);
   }

   // 53: '&&' as a reference
   if (  chunk_is_token(pc, CT_BOOL)
      && chunk_is_str(pc, "&&", 2)
      && !pc->flags.test(PCF_IN_PREPROC))
   {
      chunk_t *tmp = chunk_get_prev(pc);

      if (chunk_ends_type(tmp))
      {
         if (  chunk_is_token(tmp, CT_TYPE)
            || assign_before_semicolon(pc))
         {
            set_chunk_type(pc, CT_BYREF);
         }
      }
   }

   // 54: a prefix increment in a directive
   if (  chunk_is_token(pc, CT_INCDEC_AFTER)
      && pc->flags.test(PCF_IN_PREPROC)
      && chunk_is_token(chunk_get_next(pc), CT_WORD))
   {
      set_chunk_type(pc, CT_INCDEC_BEFORE);
   }
} // check_operators

} // namespace


void do_symbol_check(chunk_t *prev, chunk_t *pc, chunk_t *next)
{
   // called for every chunk: the entry is logged only when asked for
   if (log_sev_on(LFCNR))
   {
      LOG_FMT(LFCNR, "%s(%d): prev %s '%s', pc %u:%u %s '%s', next %s '%s'",
              __func__, __LINE__, get_token_name(prev->type), prev->text(),
              pc->orig_line, pc->orig_col, get_token_name(pc->type), pc->text(),
              get_token_name(next->type), next->text());
      log_pcf_flags(LFCNR, pc->flags);
   }

   check_constructs(prev, pc, next);
   check_functions(prev, pc, next);
   check_operators(prev, pc, next);

   // what the attribute test of later chunks needs to know of this one
   g_walk.visit++;

   if (chunk_is_token(pc, CT_ATTRIBUTE))
   {
      g_walk.attribute = g_walk.visit;
   }

   if (pc->flags.test(PCF_STMT_START))
   {
      g_walk.stmt_start = g_walk.visit;
   }
   const star_mark_e mark = star_mark_of(pc);

   if (mark != star_mark_e::NONE)
   {
      g_walk.star_mark = mark;
   }
   const std::size_t generation = chunk_list_generation();

   if (!chunk_ends_type_passes(pc))
   {
      g_walk.run_first = nullptr;
   }
   else if (  g_walk.run_first == nullptr
           || g_walk.run_generation != generation
           || g_walk.last_visited != chunk_get_prev_ncnnlni(pc))
   {
      g_walk.run_first = pc;
   }
   g_walk.last_visited   = pc;
   g_walk.run_generation = generation;
}


void flag_asm(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   chunk_t *tmp = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

   if (chunk_is_not_token(tmp, CT_QUALIFIER))
   {
      return;
   }
   chunk_t *po = chunk_get_next_ncnnl(tmp, scope_e::PREPROC);

   if (!chunk_is_paren_open(po))
   {
      return;
   }
   chunk_t *end = chunk_skip_to_match(po, scope_e::PREPROC);

   if (end == nullptr)
   {
      return;
   }
   set_chunk_parent(po, CT_ASM);
   set_chunk_parent(end, CT_ASM);

   for (tmp = chunk_get_next_ncnnl(po, scope_e::PREPROC);
        tmp != nullptr && tmp != end;
        tmp = chunk_get_next_ncnnl(tmp, scope_e::PREPROC))
   {
      if (chunk_is_token(tmp, CT_COLON))
      {
         set_chunk_type(tmp, CT_ASM_COLON);
      }
      else if (  chunk_is_token(tmp, CT_DC_MEMBER)
              && tmp->len() == 2
              && chunk_is_token(chunk_get_next_ncnnl(tmp, scope_e::PREPROC), CT_STRING)
              && chunk_is_token(chunk_get_prev_ncnnlni(tmp, scope_e::PREPROC), CT_STRING))
      {
         // an empty operand list between two strings: 'code :: inputs'
         chunk_t second = *tmp;
         second.str.pop_front();
         second.orig_col++;
         second.column++;
         second.orig_prev_sp = 0;
         set_chunk_type(&second, CT_ASM_COLON);

         tmp->str.resize(1);
         tmp->orig_col_end = tmp->orig_col + 1;
         set_chunk_type(tmp, CT_ASM_COLON);
         chunk_add_after(&second, tmp);
      }
   }
   tmp = chunk_get_next_ncnnl(end, scope_e::PREPROC);

   if (chunk_is_token(tmp, CT_SEMICOLON))
   {
      set_chunk_parent(tmp, CT_ASM);
   }
} // flag_asm


void check_double_brace_init(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (!chunk_is_paren_close(before(pc)))
   {
      return;
   }
   chunk_t *open2 = chunk_get_next(pc);

   if (chunk_is_not_token(open2, CT_BRACE_OPEN))
   {
      return;
   }
   chunk_t *close2 = chunk_skip_to_match(open2, scope_e::ALL);
   chunk_t *close1 = chunk_get_next(close2);

   if (  close2 == nullptr
      || !chunk_is_token(close1, CT_BRACE_CLOSE))
   {
      return;
   }
   LOG_FMT(LJDBI, "%s(%d): double brace at %u:%u\n", __func__, __LINE__, pc->orig_line, pc->orig_col);
   pc->str          += open2->str;
   pc->orig_col_end  = open2->orig_col_end;
   chunk_del(open2);
   set_chunk_parent(pc, CT_DOUBLE_BRACE);

   close2->str          += close1->str;
   close2->orig_col_end  = close1->orig_col_end;
   chunk_del(close1);
   set_chunk_parent(close2, CT_DOUBLE_BRACE);
}


void fix_symbols()
{
   LOG_FUNC_ENTRY();
   cpd.stage = qvl_stage_e::FIX_SYMBOLS;
   g_assign_scan = assign_scan_t();
   g_delegate_walk.last = nullptr;
   g_attribute_look     = attribute_look_t();
   g_delegate_walk.pending.clear();

   EnumStructUnionParser::forget_macro_names();

   // The marks of mark_define_expressions and walk 1 (wraps, assignment
   // targets, double braces, attribute parens) in one walk. The define
   // marks go only to directive chunks and the walk 1 rules read none of
   // them; the walk 1 rules change only what the define marks do not tell
   // apart (a '(' that becomes an FPAREN_OPEN opens an expression either
   // way) or delete chunks right after pc and a '}' right after another,
   // which leaves the define marks of everything that stays as they were.
   // Walk 1 looks at code chunks only; no rule of it acts on another one.
   const bool               is_cpp  = lang_is(LANG_CPP);
   const bool               is_java = lang_is(LANG_JAVA);
   define_expression_marker defines;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      defines.step(pc);

      if (  chunk_is_comment(pc)
         || chunk_is_newline(pc))
      {
         continue;
      }

      if (  chunk_is_token(pc, CT_FUNC_WRAP)
         || chunk_is_token(pc, CT_TYPE_WRAP))
      {
         handle_wrap(pc);
      }

      if (chunk_is_token(pc, CT_ASSIGN))
      {
         mark_lvalue(pc);
      }

      if (  is_cpp
         && chunk_is_token(pc, CT_BRACE_OPEN))
      {
         chunk_t *prev = before(pc);

         // a braced initialisation such as 'x{1}'
         if (  chunk_is_token(prev, CT_WORD)
            || chunk_is_token(prev, CT_TYPE))
         {
            mark_lvalue(pc);
         }
      }

      if (  is_java
         && chunk_is_token(pc, CT_BRACE_OPEN))
      {
         check_double_brace_init(pc);
      }

      if (chunk_is_token(pc, CT_ATTRIBUTE))
      {
         chunk_t *next = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

         if (chunk_is_token(next, CT_PAREN_OPEN))
         {
            flag_parens(next, pcf_flags_t(), CT_FPAREN_OPEN, CT_ATTRIBUTE, false);
         }
      }
   }

   // walk 2: the rules for every code chunk. A blank chunk stands in for
   // a neighbour that is missing in preprocessor scope; it is put back to
   // blank before every use, so nothing a rule wrote into it is seen later.
   g_walk = symbol_walk_t();
   chunk_t blank_prev;
   chunk_t blank_next;
   chunk_t *pc = chunk_get_head();

   if (  chunk_is_newline(pc)
      || chunk_is_comment(pc))
   {
      pc = after(pc);
   }

   for ( ; pc != nullptr; pc = after(pc))
   {
      if (chunk_is_token(pc, CT_IGNORED))
      {
         continue;
      }
      chunk_t *prev = chunk_get_prev_ncnnlni(pc, scope_e::PREPROC);
      chunk_t *next = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

      if (prev == nullptr)
      {
         blank_prev.type        = CT_NONE;
         blank_prev.parent_type = CT_NONE;
         blank_prev.flags       = pcf_flags_t();
         prev                   = &blank_prev;
      }

      if (next == nullptr)
      {
         blank_next.type        = CT_NONE;
         blank_next.parent_type = CT_NONE;
         blank_next.flags       = pcf_flags_t();
         next                   = &blank_next;
      }
      do_symbol_check(prev, pc, next);
   }

   pawn_add_virtual_semicolons();
   process_returns();

   // walk 3: variable definitions at statement starts, not inside '[ ... ]'
   int square_level = -1;

   pc = chunk_get_head();

   while (pc != nullptr)
   {
      if (  square_level < 0
         && chunk_is_token(pc, CT_SQUARE_OPEN))
      {
         square_level = static_cast<int>(pc->level);
      }
      else if (  square_level >= 0
              && pc->level <= static_cast<std::size_t>(square_level))
      {
         square_level = -1;
      }

      if (  not_pawn()
         && chunk_is_token(pc, CT_EXTERN)
         && chunk_is_token(after(pc), CT_STRING))
      {
         // 'extern "C" size_type x;': the first plain word starts the
         // definition; a type, a brace, an attribute or the statement's end
         // ends the look
         for (chunk_t *tmp = after(after(pc)); tmp != nullptr; tmp = after(tmp))
         {
            if (  chunk_is_token(tmp, CT_TYPE)
               || chunk_is_token(tmp, CT_BRACE_OPEN)
               || chunk_is_token(tmp, CT_ATTRIBUTE)
               || chunk_is_semicolon(tmp))
            {
               break;
            }

            if (chunk_is_token(tmp, CT_WORD))
            {
               chunk_flags_set(tmp, PCF_STMT_START | PCF_EXPR_START);
               break;
            }
         }
      }

      if (  not_pawn()
         && chunk_is_token(pc, CT_ATTRIBUTE))
      {
         chunk_t *tmp = skip_attribute_next(pc);

         if (chunk_is_token(tmp, CT_WORD))
         {
            chunk_flags_set(tmp, PCF_STMT_START | PCF_EXPR_START);
         }
      }

      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         && pc->parent_type == CT_BRACED_INIT_LIST)
      {
         pc = chunk_get_next_type(pc, CT_BRACE_CLOSE, static_cast<int>(pc->level), scope_e::ALL);

         if (pc == nullptr)
         {
            break;
         }
      }

      if (  square_level < 0
         && pc->flags.test(PCF_STMT_START)
         && (  chunk_is_token(pc, CT_QUALIFIER)
            || chunk_is_token(pc, CT_TYPE)
            || chunk_is_token(pc, CT_TYPENAME)
            || chunk_is_token(pc, CT_DC_MEMBER)
            || chunk_is_token(pc, CT_WORD))
         && pc->parent_type != CT_BIT_COLON
         && pc->parent_type != CT_ENUM
         && !pc->flags.test(PCF_IN_CLASS_BASE)
         && !pc->flags.test(PCF_IN_ENUM))
      {
         pc = fix_variable_definition(pc);
      }
      else
      {
         pc = after(pc);
      }
   }
} // fix_symbols


void mark_comments()
{
   LOG_FUNC_ENTRY();
   cpd.stage = qvl_stage_e::MARK_COMMENTS;

   // One walk that looks through virtual braces: whether a newline (or the
   // list start) precedes the current chunk is carried along instead of
   // being searched for.
   bool nl_before = true;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; )
   {
      chunk_t    *next    = chunk_get_next_nvb(pc, scope_e::ALL);
      const bool nl_after = (  next == nullptr
                            || chunk_is_newline(next));

      if (chunk_is_comment(pc))
      {
         c_token_t pos;

         if (nl_before)
         {
            pos = nl_after ? CT_COMMENT_WHOLE : CT_COMMENT_START;
         }
         else
         {
            pos = nl_after ? CT_COMMENT_END : CT_COMMENT_EMBED;
         }
         set_chunk_parent(pc, pos);
      }
      nl_before = chunk_is_newline(pc);
      pc        = next;
   }
}


// ------------------------------------------------------------------------
// Return statements: parens around the value and the newline after the
// keyword.

namespace
{

constexpr log_sev_t LCURRENT = LRETURN;


/**
 * A paren of a return value, to be placed before the chunk at: its level
 * and context flags come from the 'return' ret, its line from at, and its
 * column is the one before at's (never below column 1).
 */
chunk_t make_return_paren(const chunk_t *ret, const chunk_t *at, c_token_t type)
{
   chunk_t paren;

   set_chunk_type(&paren, type);
   set_chunk_parent(&paren, CT_RETURN);
   paren.str         = (type == CT_PAREN_OPEN) ? "(" : ")";
   paren.level       = ret->level;
   paren.brace_level = ret->brace_level;
   paren.pp_level    = ret->pp_level;
   paren.flags       = ret->flags & PCF_CONTEXT_FLAGS;
   paren.orig_line   = at->orig_line;
   paren.orig_col    = (at->orig_col > 1) ? at->orig_col - 1 : 1;
   return(paren);
}


//! Two columns less, for the two parens that went; never below column 1.
void lower_by_two(std::uint32_t &col)
{
   col = (col > 2) ? col - 2 : std::min<std::uint32_t>(col, 1);
}


//! 'return (x);' with the parens to go: they are deleted, x goes up a level.
void remove_return_parens(chunk_t *open, chunk_t *close, chunk_t *after)
{
   for (chunk_t *tmp = chunk_get_next(open); tmp != nullptr && tmp != close; tmp = chunk_get_next(tmp))
   {
      if (tmp->level > 0)
      {
         tmp->level--;
      }
   }
   chunk_del(open);
   chunk_del(close);

   for (chunk_t *tmp = after; tmp != nullptr && !chunk_is_token(tmp, CT_NEWLINE); tmp = chunk_get_next(tmp))
   {
      lower_by_two(tmp->column);
      lower_by_two(tmp->orig_col);
      lower_by_two(tmp->orig_col_end);
   }
}


/**
 * The chunk that ends the value of the 'return' ret whose value starts at
 * first: a semicolon at ret's level or, in a directive, the directive's
 * end. When a lower level comes first (a '}' before any ';') no parens
 * may be added: no_parens is set and that chunk is answered. Null at the
 * end of the list.
 */
chunk_t *return_value_end(chunk_t *ret, chunk_t *first, bool &no_parens)
{
   const bool in_pp = ret->flags.test(PCF_IN_PREPROC);

   no_parens = false;

   for (chunk_t *tmp = first; tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (  in_pp
         && !tmp->flags.test(PCF_IN_PREPROC))
      {
         return(tmp);
      }

      if (tmp->level < ret->level)
      {
         no_parens = true;
         return(tmp);
      }

      if (  chunk_is_semicolon(tmp)
         && tmp->level == ret->level)
      {
         return(tmp);
      }
   }
   return(nullptr);
}


//! Applies the return options to the 'return' pc; answers where the walk goes on.
chunk_t *process_return(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   chunk_t *next = chunk_ppa_get_next_ncnnl(pc);

   if (  next == nullptr
      || chunk_is_semicolon(next)
      || chunk_is_token(next, CT_NEWLINE))
   {
      return(next);
   }
   log_rule_B("nl_return_expr");

   if (  options::nl_return_expr() != IARF_IGNORE
      && !pc->flags.test(PCF_IN_PREPROC))
   {
      newline_iarf(pc, options::nl_return_expr());
   }

   if (chunk_is_token(next, CT_PAREN_OPEN))
   {
      chunk_t *close = chunk_get_next_type(next, CT_PAREN_CLOSE, static_cast<int>(next->level), scope_e::ALL);

      if (close == nullptr)
      {
         return(nullptr);
      }
      chunk_t *after_close = chunk_ppa_get_next_ncnnl(close);

      if (after_close == nullptr)
      {
         return(nullptr);
      }

      if (  chunk_is_token(after_close, CT_NEWLINE)
         || chunk_is_semicolon(after_close))
      {
         // the parens hold the whole value
         log_rule_B("mod_paren_on_return");

         if (options::mod_paren_on_return() == IARF_REMOVE)
         {
            LOG_FMT(LRETURN, "%s(%d): removing parens at %u:%u\n",
                    __func__, __LINE__, next->orig_line, next->orig_col);
            remove_return_parens(next, close, after_close);
         }
         else
         {
            set_chunk_parent(next, CT_RETURN);
            set_chunk_parent(close, CT_RETURN);
         }
         return(after_close);
      }
   }
   log_rule_B("mod_paren_on_return");

   if ((options::mod_paren_on_return() & IARF_ADD) == 0)
   {
      return(next);
   }

   if (  language_is_set(LANG_CPP)
      && chunk_is_token(next, CT_BRACE_OPEN)
      && next->parent_type == CT_BRACED_INIT_LIST)
   {
      return(next);
   }
   bool    no_parens = false;
   chunk_t *end      = return_value_end(pc, next, no_parens);

   if (  end == nullptr
      || no_parens)
   {
      return(end);
   }
   LOG_FMT(LRETURN, "%s(%d): adding parens at %u:%u\n",
           __func__, __LINE__, next->orig_line, next->orig_col);
   chunk_t open_paren = make_return_paren(pc, next, CT_PAREN_OPEN);

   open_paren.orig_line = pc->orig_line;
   chunk_t *open_pc  = chunk_add_before(&open_paren, next);
   chunk_t close_paren = make_return_paren(pc, end, CT_PAREN_CLOSE);
   chunk_t *close_pc = chunk_add_before(&close_paren, end);

   for (chunk_t *tmp = chunk_get_next(open_pc); tmp != nullptr && tmp != close_pc; tmp = chunk_get_next(tmp))
   {
      tmp->level++;
   }
   return(end);
} // process_return

} // namespace


void process_returns()
{
   LOG_FUNC_ENTRY();
   chunk_t *pc = chunk_get_head();

   while (pc != nullptr)
   {
      if (chunk_is_not_token(pc, CT_RETURN))
      {
         pc = chunk_get_next_type(pc, CT_RETURN, -1, scope_e::ALL);
         continue;
      }
      pc = process_return(pc);
   }
}


// ------------------------------------------------------------------------
// Objective-C: classes, methods, messages, blocks and '@available'.

namespace
{

/**
 * The '>' that closes the '<' lt of a protocol list, looked for at lt's
 * level and only as far as the bracket group that holds lt reaches, or
 * null. When found, both angles and everything between get the parent
 * CT_OC_PROTO_LIST and the chunks between go one level deeper.
 */
chunk_t *mark_oc_proto_list(chunk_t *lt)
{
   chunk_t *gt = nullptr;

   for (chunk_t *tmp = chunk_get_next(lt); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (tmp->level < lt->level)
      {
         break;
      }

      if (  tmp->level == lt->level
         && chunk_is_str(tmp, ">", 1))
      {
         gt = tmp;
         break;
      }
   }

   if (gt == nullptr)
   {
      return(nullptr);
   }
   set_chunk_type(lt, CT_ANGLE_OPEN);
   set_chunk_parent(lt, CT_OC_PROTO_LIST);
   set_chunk_type(gt, CT_ANGLE_CLOSE);
   set_chunk_parent(gt, CT_OC_PROTO_LIST);

   for (chunk_t *tmp = chunk_get_next(lt); tmp != gt; tmp = chunk_get_next(tmp))
   {
      tmp->level++;
      set_chunk_parent(tmp, CT_OC_PROTO_LIST);
   }
   return(gt);
}


/**
 * A parenthesised type of a method header at paren_open: the parens get
 * ptype and flags, the chunks between flags and become types. Answers the
 * chunk after the ')', or paren_open itself (did_it false) when there are
 * no such parens.
 */
chunk_t *handle_oc_md_type(chunk_t *paren_open, c_token_t ptype, pcf_flags_t flags, bool &did_it)
{
   chunk_t *paren_close = chunk_is_paren_open(paren_open) ? chunk_skip_to_match(paren_open, scope_e::ALL) : nullptr;

   if (paren_close == nullptr)
   {
      did_it = false;
      return(paren_open);
   }
   did_it = true;
   set_chunk_parent(paren_open, ptype);
   chunk_flags_set(paren_open, flags);
   set_chunk_parent(paren_close, ptype);
   chunk_flags_set(paren_close, flags);

   for (chunk_t *tmp = after(paren_open); tmp != nullptr && tmp != paren_close; tmp = after(tmp))
   {
      chunk_flags_set(tmp, flags);
      make_type(tmp);
   }
   return(after(paren_close));
}


//! The first chunk after open that is not deeper than open, when it is close_type.
chunk_t *close_at_level(chunk_t *open, c_token_t close_type)
{
   chunk_t *tmp = chunk_get_next(open);

   while (  tmp != nullptr
         && tmp->level > open->level)
   {
      tmp = chunk_get_next(tmp);
   }
   return(chunk_is_token(tmp, close_type) ? tmp : nullptr);
}

} // namespace


bool is_oc_block(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return(false);
   }
   return(  pc->parent_type == CT_OC_BLOCK_TYPE
         || pc->parent_type == CT_OC_BLOCK_EXPR
         || pc->parent_type == CT_OC_BLOCK_ARG
         || pc->parent_type == CT_OC_BLOCK
         || chunk_is_token(pc, CT_OC_BLOCK_CARET)
         || chunk_is_token(chunk_get_next(pc), CT_OC_BLOCK_CARET)
         || chunk_is_token(chunk_get_prev(pc), CT_OC_BLOCK_CARET));
}


void handle_oc_class(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (  pc->parent_type == CT_OC_PROTOCOL
      && chunk_is_semicolon(after(pc)))
   {
      // a forward declaration '@protocol P;'
      set_chunk_parent(after(pc), CT_OC_PROTOCOL);
      return;
   }
   enum class angle_e
   {
      NONE,
      OPEN,
      CLOSE,
   };
   angle_e angle        = angle_e::NONE;
   int     generic_nest = 0;
   bool    passed_name  = false;
   bool    hit_scope    = false;

   // a generic list closes at the last of its '>'; an unbalanced '>' keeps
   // the count at zero
   auto close_generic = [&]()
   {
      if (generic_nest > 0)
      {
         generic_nest--;
      }

      if (generic_nest == 0)
      {
         angle = angle_e::CLOSE;
      }
   };

   for (chunk_t *tmp = chunk_get_next_nnl(pc, scope_e::ALL);
        tmp != nullptr && chunk_is_not_token(tmp, CT_OC_END);
        tmp = chunk_get_next_nnl(tmp, scope_e::ALL))
   {
      if (chunk_is_token(tmp, CT_PAREN_OPEN))
      {
         // a category or class extension, '@interface Foo (Cat)'
         passed_name = true;
      }

      if (chunk_is_str(tmp, "<", 1))
      {
         set_chunk_type(tmp, CT_ANGLE_OPEN);

         if (passed_name)
         {
            set_chunk_parent(tmp, CT_OC_PROTO_LIST);
         }
         else
         {
            set_chunk_parent(tmp, CT_OC_GENERIC_SPEC);
            generic_nest++;
         }
         angle = angle_e::OPEN;
      }

      if (chunk_is_str(tmp, ">", 1))
      {
         set_chunk_type(tmp, CT_ANGLE_CLOSE);

         if (passed_name)
         {
            set_chunk_parent(tmp, CT_OC_PROTO_LIST);
            angle = angle_e::CLOSE;
         }
         else
         {
            set_chunk_parent(tmp, CT_OC_GENERIC_SPEC);
            close_generic();
         }
      }

      if (chunk_is_str(tmp, ">>", 2))
      {
         // the walk meets the split-off '>' next
         set_chunk_type(tmp, CT_ANGLE_CLOSE);
         set_chunk_parent(tmp, CT_OC_GENERIC_SPEC);
         split_off_angle_close(tmp);
         close_generic();
      }

      if (  chunk_is_token(tmp, CT_BRACE_OPEN)
         && tmp->parent_type != CT_ASSIGN)
      {
         // the instance variables, or a method body
         angle = angle_e::CLOSE;
         set_chunk_parent(tmp, CT_OC_CLASS);
         tmp = chunk_get_next_type(tmp, CT_BRACE_CLOSE, static_cast<int>(tmp->level), scope_e::ALL);

         if (tmp == nullptr)
         {
            break;
         }

         if (tmp->parent_type != CT_ASSIGN)
         {
            set_chunk_parent(tmp, CT_OC_CLASS);
         }
      }
      else if (chunk_is_token(tmp, CT_COLON))
      {
         if (angle != angle_e::OPEN)
         {
            passed_name = true;
         }

         if (hit_scope)
         {
            set_chunk_type(tmp, CT_OC_COLON);
         }
         else
         {
            set_chunk_type(tmp, CT_CLASS_COLON);
            set_chunk_parent(tmp, CT_OC_CLASS);
         }
      }
      else if (  chunk_is_str(tmp, "-", 1)
              || chunk_is_str(tmp, "+", 1))
      {
         angle = angle_e::CLOSE;

         if (chunk_is_newline(chunk_get_prev(tmp)))
         {
            set_chunk_type(tmp, CT_OC_SCOPE);
            chunk_flags_set(tmp, PCF_STMT_START);
            hit_scope = true;
         }
      }

      if (angle == angle_e::OPEN)
      {
         set_chunk_parent(tmp, passed_name ? CT_OC_PROTO_LIST : CT_OC_GENERIC_SPEC);
      }
   }
} // handle_oc_class


void handle_oc_block_literal(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (  pc == nullptr
      || before(pc) == nullptr
      || after(pc) == nullptr)
   {
      return;
   }
   chunk_t *apo = nullptr;   // the last '(' at the caret's level
   chunk_t *bbo = nullptr;   // the '{' of the body

   for (chunk_t *tmp = after(pc); tmp != nullptr; tmp = after(tmp))
   {
      if (chunk_is_str(tmp, "<", 1))
      {
         tmp = mark_oc_proto_list(tmp);

         if (tmp == nullptr)
         {
            break;
         }
         continue;
      }

      if (  tmp->level < pc->level
         || chunk_is_token(tmp, CT_SEMICOLON))
      {
         break;
      }

      if (tmp->level == pc->level)
      {
         if (chunk_is_paren_open(tmp))
         {
            apo = tmp;
         }

         if (chunk_is_token(tmp, CT_BRACE_OPEN))
         {
            bbo = tmp;
            break;
         }
      }
   }
   chunk_t *bbc = chunk_skip_to_match(bbo, scope_e::ALL);

   if (bbc == nullptr)
   {
      LOG_FMT(LOCBLK, "%s(%d): no block body after the caret at %u:%u\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col);
      return;
   }
   set_chunk_type(pc, CT_OC_BLOCK_CARET);
   set_chunk_parent(pc, CT_OC_BLOCK_EXPR);

   chunk_t *lte;

   if (apo != nullptr)
   {
      if (chunk_is_paren_close(chunk_skip_to_match(apo, scope_e::ALL)))
      {
         flag_parens(apo, PCF_OC_ATYPE, CT_FPAREN_OPEN, CT_OC_BLOCK_EXPR, true);
         fix_fcn_def_params(apo);
      }
      lte = before(apo);
   }
   else
   {
      lte = before(bbo);
   }

   // the return type, '^int (int a) { ... }'
   for (chunk_t *tmp = lte; tmp != nullptr && tmp != pc; tmp = before(tmp))
   {
      make_type(tmp);
      chunk_flags_set(tmp, PCF_OC_RTYPE);
      set_chunk_parent(tmp, CT_OC_BLOCK_EXPR);
   }
   set_chunk_parent(bbo, CT_OC_BLOCK_EXPR);
   set_chunk_parent(bbc, CT_OC_BLOCK_EXPR);
} // handle_oc_block_literal


void handle_oc_block_type(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (  pc == nullptr
      || pc->flags.test(PCF_IN_TYPEDEF))
   {
      return;
   }
   chunk_t *tpo = before(pc);

   if (!chunk_is_paren_open(tpo))
   {
      return;
   }
   chunk_t *tpc = chunk_skip_to_match(tpo, scope_e::ALL);

   if (tpc == nullptr)
   {
      return;
   }
   chunk_t *nam = before(tpc);
   chunk_t *apo = after(tpc);
   chunk_t *apc = chunk_skip_to_match(apo, scope_e::ALL);

   if (  chunk_is_closing_brace(nam)
      || !chunk_is_paren_open(apo))
   {
      // a block literal in parens, '(^{ ... })'
      handle_oc_block_literal(pc);
      return;
   }

   if (!chunk_is_paren_close(apc))
   {
      return;
   }
   c_token_t kind;

   if (chunk_is_str(nam, "^", 1))
   {
      // no name, '(^)(int)'
      set_chunk_type(nam, CT_PTR_TYPE);
      kind = CT_FUNC_TYPE;
   }
   else if (  chunk_is_token(after(apc), CT_ASSIGN)
           || chunk_is_token(after(apc), CT_SEMICOLON))
   {
      set_chunk_type(nam, CT_FUNC_VAR);
      kind = CT_FUNC_VAR;
   }
   else
   {
      set_chunk_type(nam, CT_FUNC_TYPE);
      kind = CT_FUNC_TYPE;
   }
   set_chunk_type(pc, CT_PTR_TYPE);
   set_chunk_parent(pc, kind);
   set_chunk_type(tpo, CT_TPAREN_OPEN);
   set_chunk_parent(tpo, kind);
   set_chunk_type(tpc, CT_TPAREN_CLOSE);
   set_chunk_parent(tpc, kind);
   set_chunk_type(apo, CT_FPAREN_OPEN);
   set_chunk_parent(apo, CT_FUNC_PROTO);
   set_chunk_type(apc, CT_FPAREN_CLOSE);
   set_chunk_parent(apc, CT_FUNC_PROTO);
   fix_fcn_def_params(apo);
   mark_function_return_type(nam, before(tpo), kind);
} // handle_oc_block_type


void handle_oc_message_decl(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   c_token_t kind = CT_NONE;

   for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (tmp->level < pc->level)
      {
         return;
      }

      if (chunk_is_token(tmp, CT_SEMICOLON))
      {
         kind = CT_OC_MSG_SPEC;
         break;
      }

      if (chunk_is_token(tmp, CT_BRACE_OPEN))
      {
         kind = CT_OC_MSG_DECL;
         break;
      }
   }

   if (kind == CT_NONE)
   {
      return;
   }
   set_chunk_type(pc, CT_OC_SCOPE);
   set_chunk_parent(pc, kind);

   bool    did_it;
   chunk_t *tmp = handle_oc_md_type(after(pc), kind, PCF_OC_RTYPE, did_it);

   if (  !did_it
      || !chunk_is_token(tmp, CT_WORD))
   {
      return;
   }
   // the method name
   set_chunk_type(tmp, kind);
   set_chunk_parent(tmp, kind);
   pc = after(tmp);

   if (  chunk_is_token(pc, CT_COLON)
      || chunk_is_token(pc, CT_OC_COLON))
   {
      // the selector parts and their arguments
      pc = tmp;

      while (pc != nullptr)
      {
         if (  chunk_is_token(pc, CT_WORD)
            || chunk_is_token(pc, kind))
         {
            set_chunk_parent(pc, kind);
            pc = after(pc);
         }

         if (!chunk_is_str(pc, ":", 1))
         {
            break;
         }
         set_chunk_type(pc, CT_OC_COLON);
         set_chunk_parent(pc, kind);
         pc = after(pc);

         chunk_t *arg_start = pc;

         tmp = handle_oc_md_type(pc, kind, PCF_OC_ATYPE, did_it);

         if (!did_it)
         {
            if (arg_start != nullptr)
            {
               LOG_FMT(LWARN, "%s(%d): orig_line is %u, orig_col is %u expected type\n",
                       __func__, __LINE__, arg_start->orig_line, arg_start->orig_col);
            }
            break;
         }
         // the argument name
         tmp = skip_attribute_next(tmp);

         if (tmp == nullptr)
         {
            break;
         }
         chunk_flags_set(tmp, PCF_VAR_DEF);
         pc = after(tmp);
      }
   }

   if (chunk_is_token(pc, CT_BRACE_OPEN))
   {
      set_paren_parent(pc, kind);
   }
   else if (chunk_is_token(pc, CT_SEMICOLON))
   {
      set_chunk_parent(pc, kind);
   }
} // handle_oc_message_decl


void handle_oc_message_send(chunk_t *os)
{
   LOG_FUNC_ENTRY();
   chunk_t *cs = close_at_level(os, CT_SQUARE_CLOSE);

   if (cs == nullptr)
   {
      return;
   }
   chunk_t *tmp = after(cs);

   if (chunk_is_semicolon(tmp))
   {
      set_chunk_parent(tmp, CT_OC_MSG);
   }
   // the receiver
   tmp = after(os);

   if (  chunk_is_token(tmp, CT_SQUARE_OPEN)
      || chunk_is_token(tmp, CT_PAREN_OPEN)
      || chunk_is_token(tmp, CT_OC_AT))
   {
      // a nested message, a parenthesised expression or a boxed literal
      if (chunk_is_token(tmp, CT_OC_AT))
      {
         chunk_t *boxed = after(tmp);

         if (boxed != nullptr)
         {
            if (  chunk_is_not_token(boxed, CT_PAREN_OPEN)
               && chunk_is_not_token(boxed, CT_BRACE_OPEN)
               && chunk_is_not_token(boxed, CT_SQUARE_OPEN))
            {
               LOG_FMT(LOCMSG, "%s(%d): unexpected receiver at %u:%u\n",
                       __func__, __LINE__, boxed->orig_line, boxed->orig_col);
               return;
            }
            tmp = boxed;
         }
      }
      tmp = chunk_skip_to_match(tmp, scope_e::ALL);
   }
   else if (  chunk_is_token(tmp, CT_WORD)
           || chunk_is_token(tmp, CT_TYPE)
           || chunk_is_token(tmp, CT_THIS)
           || chunk_is_token(tmp, CT_STAR)
           || chunk_is_token(tmp, CT_STRING))
   {
      if (chunk_is_star(tmp))
      {
         set_chunk_type(tmp, CT_PTR_TYPE);
         tmp = after(tmp);
      }
      chunk_t *paren = after(tmp);

      if (chunk_is_paren_open(paren))
      {
         // a call's result, '[foo() bar]'
         set_chunk_type(tmp, CT_FUNC_CALL);
         chunk_t *past = set_paren_parent(paren, CT_FUNC_CALL);
         tmp = (past != nullptr) ? before(past) : chunk_skip_to_match(paren, scope_e::ALL);
      }
      else if (tmp != nullptr)
      {
         set_chunk_type(tmp, CT_OC_MSG_CLASS);
      }
   }
   else
   {
      LOG_FMT(LOCMSG, "%s(%d): no receiver at %u:%u\n",
              __func__, __LINE__, os->orig_line, os->orig_col);
      return;
   }

   if (tmp == nullptr)
   {
      return;
   }
   set_chunk_parent(os, CT_OC_MSG);
   chunk_flags_set(os, PCF_IN_OC_MSG);
   set_chunk_parent(cs, CT_OC_MSG);
   chunk_flags_set(cs, PCF_IN_OC_MSG);

   tmp = after(tmp);

   chunk_t *gt = chunk_is_str(tmp, "<", 1) ? mark_oc_proto_list(tmp) : nullptr;

   if (gt != nullptr)
   {
      tmp = after(gt);
   }
   else
   {
      // the receiver goes on: 'self.view', 'self.items[0]'
      while (  chunk_is_token(tmp, CT_MEMBER)
            && (  chunk_is_token(after(tmp), CT_WORD)
               || chunk_is_token(after(tmp), CT_TYPE)))
      {
         tmp = after(after(tmp));
      }

      while (chunk_is_token(tmp, CT_SQUARE_OPEN))
      {
         chunk_t *sq_close = close_at_level(tmp, CT_SQUARE_CLOSE);

         if (  sq_close == nullptr
            || sq_close == cs)
         {
            break;
         }
         tmp = after(sq_close);
      }
   }

   if (chunk_is_paren_open(tmp))
   {
      tmp = after(chunk_skip_to_match(tmp, scope_e::ALL));
   }

   if (  chunk_is_token(tmp, CT_WORD)
      || chunk_is_token(tmp, CT_TYPE))
   {
      set_chunk_type(tmp, CT_OC_MSG_FUNC);
   }

   for (tmp = chunk_get_next(os); tmp != nullptr && tmp != cs; tmp = chunk_get_next(tmp))
   {
      chunk_flags_set(tmp, PCF_IN_OC_MSG);

      if (  chunk_is_token(tmp, CT_COLON)
         && tmp->level == cs->level + 1)
      {
         set_chunk_type(tmp, CT_OC_COLON);
         chunk_t *word = chunk_get_prev(tmp);

         if (  (  chunk_is_token(word, CT_WORD)
               || chunk_is_token(word, CT_TYPE))
            && chunk_get_prev(word) != nullptr
            && chunk_is_not_token(chunk_get_prev(word), CT_OC_COLON)
            && chunk_is_not_token(chunk_get_prev(word), CT_ARITH)
            && chunk_is_not_token(chunk_get_prev(word), CT_SHIFT)
            && chunk_is_not_token(chunk_get_prev(word), CT_CARET))
         {
            set_chunk_type(word, CT_OC_MSG_NAME);
            set_chunk_parent(tmp, CT_OC_MSG_NAME);
         }
      }
   }
} // handle_oc_message_send


void handle_oc_available(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   // '@available(iOS 10, *)' up to its ')', over line breaks, which stay
   // line breaks; without a ')' before the statement's end only the rest of
   // the line is taken, so nothing beyond is retyped
   const bool in_pp = pc->flags.test(PCF_IN_PREPROC);
   bool       whole = false;

   for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (  tmp->flags.test(PCF_IN_PREPROC) != in_pp
         || chunk_is_semicolon(tmp)
         || chunk_is_token(tmp, CT_BRACE_OPEN)
         || chunk_is_token(tmp, CT_BRACE_CLOSE))
      {
         break;
      }

      if (chunk_is_token(tmp, CT_PAREN_CLOSE))
      {
         whole = true;
         break;
      }
   }

   for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (chunk_is_newline(tmp))
      {
         if (!whole)
         {
            break;
         }
         continue;
      }
      const bool was_close = chunk_is_token(tmp, CT_PAREN_CLOSE);

      set_chunk_type(tmp, CT_OC_AVAILABLE_VALUE);

      if (was_close)
      {
         break;
      }
   }
}


namespace
{

//! The groups of property attributes, in the order of their weight options.
enum class oc_prop_group_e : std::size_t
{
   CLASS,
   THREAD_SAFE,
   READ_WRITE,
   REFERENCE,
   GETTER,
   SETTER,
   NULLABILITY,
   OTHER,
   COUNT,
};


//! The group of the attribute word pc.
oc_prop_group_e oc_prop_group_of(const chunk_t *pc)
{
   struct name_group_t
   {
      const char      *name;
      oc_prop_group_e group;
   };
   static const name_group_t table[] =
   {
      { "atomic",            oc_prop_group_e::THREAD_SAFE },
      { "nonatomic",         oc_prop_group_e::THREAD_SAFE },
      { "readonly",          oc_prop_group_e::READ_WRITE  },
      { "readwrite",         oc_prop_group_e::READ_WRITE  },
      { "assign",            oc_prop_group_e::REFERENCE   },
      { "retain",            oc_prop_group_e::REFERENCE   },
      { "copy",              oc_prop_group_e::REFERENCE   },
      { "strong",            oc_prop_group_e::REFERENCE   },
      { "weak",              oc_prop_group_e::REFERENCE   },
      { "unsafe_unretained", oc_prop_group_e::REFERENCE   },
      { "getter",            oc_prop_group_e::GETTER      },
      { "setter",            oc_prop_group_e::SETTER      },
      { "nullable",          oc_prop_group_e::NULLABILITY },
      { "nonnull",           oc_prop_group_e::NULLABILITY },
      { "null_resettable",   oc_prop_group_e::NULLABILITY },
      { "null_unspecified",  oc_prop_group_e::NULLABILITY },
      { "class",             oc_prop_group_e::CLASS       },
   };

   // A plain word is grouped by its text as well: an attribute that follows
   // a line break or a comment inside the list is not typed as one, and must
   // not fall behind every weighted group only because of that.
   for (const name_group_t &ng : table)
   {
      if (chunk_is_str(pc, ng.name, std::strlen(ng.name)))
      {
         return(ng.group);
      }
   }
   return(oc_prop_group_e::OTHER);
}


//! Whether pc may stand between the attributes of a list that is sorted.
bool is_oc_prop_filler(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_COMMA)
         || chunk_is_newline(pc)
         || chunk_is_comment(pc));
}


/**
 * Sorts the attributes of '@property (...)' opened by po by the weights of
 * their groups. The list is left as it is unless its ')' comes before the
 * statement's end and it holds nothing but attributes, commas, newlines and
 * comments, so that no code is ever moved out of or into it. The comments
 * stay behind the sorted attributes, a '//' one with its line end.
 */
void sort_oc_property_attributes(chunk_t *po)
{
   using attribute_t = std::vector<chunk_t *>;

   const std::size_t        group_count = static_cast<std::size_t>(oc_prop_group_e::COUNT);
   std::vector<attribute_t> groups[group_count];
   chunk_t                  *pc = chunk_get_next(po);

   const bool in_pp = po->flags.test(PCF_IN_PREPROC);

   for ( ; pc != nullptr && chunk_is_not_token(pc, CT_PAREN_CLOSE); pc = chunk_get_next(pc))
   {
      if (  pc->flags.test(PCF_IN_PREPROC) != in_pp
         || chunk_is_semicolon(pc)
         || chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_BRACE_CLOSE)
         || chunk_is_paren_open(pc))
      {
         LOG_FMT(LOCMSG, "%s(%d): attribute list at %u:%u left unsorted\n",
                 __func__, __LINE__, po->orig_line, po->orig_col);
         return;
      }

      if (  !chunk_is_token(pc, CT_OC_PROPERTY_ATTR)
         && !chunk_is_word(pc))
      {
         if (!is_oc_prop_filler(pc))
         {
            return;
         }
         continue;
      }
      const oc_prop_group_e group = oc_prop_group_of(pc);
      attribute_t           attr  = { pc };

      if (  group == oc_prop_group_e::GETTER
         || group == oc_prop_group_e::SETTER)
      {
         // 'getter = isOn' moves as one
         while (  chunk_get_next(pc) != nullptr
               && chunk_is_not_token(chunk_get_next(pc), CT_COMMA)
               && chunk_is_not_token(chunk_get_next(pc), CT_PAREN_CLOSE))
         {
            pc = chunk_get_next(pc);

            if (  chunk_is_semicolon(pc)
               || chunk_is_opening_brace(pc)
               || chunk_is_closing_brace(pc))
            {
               return;
            }
            attr.push_back(pc);
         }
      }
      groups[static_cast<std::size_t>(group)].push_back(attr);
   }

   if (pc == nullptr)
   {
      return;
   }
   chunk_t *pclose = pc;

   // heavier groups first; of equal weights the later group first
   auto weight = [](const Option<int> &opt)
   {
      log_rule3(LCURRENT, __func__, __LINE__, opt.name());
      return(opt());
   };
   const int weights[group_count] =
   {
      weight(options::mod_sort_oc_property_class_weight),
      weight(options::mod_sort_oc_property_thread_safe_weight),
      weight(options::mod_sort_oc_property_readwrite_weight),
      weight(options::mod_sort_oc_property_reference_weight),
      weight(options::mod_sort_oc_property_getter_weight),
      weight(options::mod_sort_oc_property_setter_weight),
      weight(options::mod_sort_oc_property_nullability_weight),
      std::numeric_limits<int>::min(),
   };
   std::size_t order[group_count];

   for (std::size_t idx = 0; idx < group_count; idx++)
   {
      order[idx] = group_count - 1 - idx;
   }
   std::stable_sort(order, order + group_count,
                    [&weights](std::size_t a, std::size_t b)
   {
      return(weights[a] > weights[b]);
   });

   chunk_t *ins    = po;
   bool    placed  = false;

   for (std::size_t gi : order)
   {
      for (const attribute_t &attr : groups[gi])
      {
         for (chunk_t *part : attr)
         {
            part->orig_prev_sp = 0;
            chunk_move_after(part, ins);
            ins = part;
         }
         chunk_t comma;

         set_chunk_type(&comma, CT_COMMA);
         set_chunk_parent(&comma, ins->parent_type);
         comma.str         = ",";
         comma.level       = ins->level;
         comma.brace_level = ins->brace_level;
         comma.pp_level    = ins->pp_level;
         comma.orig_line   = ins->orig_line;
         comma.orig_col    = ins->orig_col;
         comma.column      = ins->orig_col_end + 1;
         comma.flags       = ins->flags & PCF_CONTEXT_FLAGS;
         ins               = chunk_add_after(&comma, ins);
         placed            = true;
      }
   }

   if (!placed)
   {
      return;
   }
   // the trailing comma, the old commas and the line breaks go; comments
   // stay, moved behind the last attribute, a '//' one with the line end
   // that closes it
   std::vector<chunk_t *> rest;

   for (chunk_t *tmp = ins; tmp != nullptr && tmp != pclose; tmp = chunk_get_next(tmp))
   {
      rest.push_back(tmp);
   }
   chunk_t *anchor  = chunk_get_prev(ins);
   bool    keep_nl  = false;

   for (chunk_t *tmp : rest)
   {
      if (  chunk_is_comment(tmp)
         || (  keep_nl
            && chunk_is_newline(tmp)))
      {
         keep_nl = chunk_is_token(tmp, CT_COMMENT_CPP);
         chunk_move_after(tmp, anchor);
         anchor = tmp;
      }
      else
      {
         chunk_del(tmp);
      }
   }
} // sort_oc_property_attributes

} // namespace


void handle_oc_property_decl(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   log_rule_B("mod_sort_oc_properties");

   if (  options::mod_sort_oc_properties()
      && chunk_is_token(chunk_get_next(pc), CT_PAREN_OPEN))
   {
      sort_oc_property_attributes(chunk_get_next(pc));
   }
   chunk_t *tmp = after(pc);

   if (chunk_is_paren_open(tmp))
   {
      tmp = after(chunk_skip_to_match(tmp, scope_e::ALL));
   }

   if (tmp != nullptr)
   {
      fix_variable_definition(tmp);
   }
}


// ------------------------------------------------------------------------
// C#, Java and the wrap macros of the configuration.

void handle_cs_square_stmt(chunk_t *os)
{
   LOG_FUNC_ENTRY();
   chunk_t *cs = close_at_level(os, CT_SQUARE_CLOSE);

   if (cs == nullptr)
   {
      return;
   }
   set_chunk_parent(os, CT_CS_SQ_STMT);
   set_chunk_parent(cs, CT_CS_SQ_STMT);

   for (chunk_t *tmp = chunk_get_next(os); tmp != nullptr && tmp != cs; tmp = chunk_get_next(tmp))
   {
      set_chunk_parent(tmp, CT_CS_SQ_STMT);

      if (chunk_is_token(tmp, CT_COLON))
      {
         set_chunk_type(tmp, CT_CS_SQ_COLON);
      }
   }
   chunk_t *tmp = after(cs);

   if (tmp != nullptr)
   {
      chunk_flags_set(tmp, PCF_STMT_START | PCF_EXPR_START);
   }
}


void handle_cs_property(chunk_t *bro)
{
   LOG_FUNC_ENTRY();
   set_paren_parent(bro, CT_CS_PROPERTY);

   bool did_prop = false;

   // back over the declaration; it cannot reach out of the block holding it
   for (chunk_t *pc = chunk_get_prev_ncnnlni(bro); pc != nullptr && pc->level >= bro->level; pc = chunk_get_prev_ncnnlni(pc))
   {
      if (pc->level != bro->level)
      {
         continue;
      }

      if (chunk_is_token(pc, CT_NEW))
      {
         break;
      }

      if (  !did_prop
         && (  chunk_is_token(pc, CT_WORD)
            || chunk_is_token(pc, CT_THIS)))
      {
         did_prop = true;
         set_chunk_type(pc, CT_CS_PROPERTY);
      }
      else
      {
         set_chunk_parent(pc, CT_CS_PROPERTY);
         make_type(pc);
      }

      if (pc->flags.test(PCF_STMT_START))
      {
         break;
      }
   }
}


void handle_cs_array_type(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   chunk_t *prev = chunk_get_prev(pc);

   while (chunk_is_token(prev, CT_COMMA))
   {
      prev = chunk_get_prev(prev);
   }

   if (!chunk_is_token(prev, CT_SQUARE_OPEN))
   {
      return;
   }

   for (chunk_t *tmp = pc; tmp != nullptr; tmp = chunk_get_prev(tmp))
   {
      set_chunk_parent(tmp, CT_TYPE);

      if (tmp == prev)
      {
         break;
      }
   }
}


void handle_wrap(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   chunk_t *opp  = chunk_get_next(pc);
   chunk_t *name = chunk_get_next(opp);
   chunk_t *clp  = chunk_get_next(name);

   if (  !chunk_is_token(opp, CT_PAREN_OPEN)
      || (  !chunk_is_token(name, CT_WORD)
         && !chunk_is_token(name, CT_TYPE))
      || !chunk_is_token(clp, CT_PAREN_CLOSE))
   {
      return;
   }
   const bool is_func = chunk_is_token(pc, CT_FUNC_WRAP);
   iarf_e     outer;
   iarf_e     inner;

   if (is_func)
   {
      log_rule_B("sp_func_call_paren");
      outer = options::sp_func_call_paren();
      log_rule_B("sp_inside_fparen");
      inner = options::sp_inside_fparen();
   }
   else
   {
      log_rule_B("sp_cpp_cast_paren");
      outer = options::sp_cpp_cast_paren();
      log_rule_B("sp_inside_paren_cast");
      inner = options::sp_inside_paren_cast();
   }
   const char *outer_gap = ((outer & IARF_ADD) != 0) ? " " : "";
   const char *inner_gap = ((inner & IARF_ADD) != 0) ? " " : "";

   pc->str.append(outer_gap);
   pc->str.append("(");
   pc->str.append(inner_gap);
   pc->str.append(name->str);
   pc->str.append(inner_gap);
   pc->str.append(")");
   set_chunk_type(pc, is_func ? CT_FUNCTION : CT_TYPE);
   pc->orig_col_end = pc->orig_col + pc->len();

   chunk_del(opp);
   chunk_del(name);
   chunk_del(clp);
}


void handle_proto_wrap(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   chunk_t *opp  = after(pc);
   chunk_t *name = after(opp);
   chunk_t *tmp  = after(after(name));
   chunk_t *clp  = chunk_skip_to_match(opp, scope_e::ALL);
   chunk_t *cma  = after(clp);

   if (  opp == nullptr
      || name == nullptr
      || tmp == nullptr
      || clp == nullptr
      || cma == nullptr
      || (  !chunk_is_token(name, CT_WORD)
         && !chunk_is_token(name, CT_TYPE))
      || !chunk_is_token(opp, CT_PAREN_OPEN))
   {
      return;
   }

   if (chunk_is_token(cma, CT_SEMICOLON))
   {
      set_chunk_type(pc, CT_FUNC_PROTO);
   }
   else if (chunk_is_token(cma, CT_BRACE_OPEN))
   {
      set_chunk_type(pc, CT_FUNC_DEF);
   }
   else
   {
      return;
   }
   set_chunk_parent(opp, pc->type);
   set_chunk_parent(clp, pc->type);
   set_chunk_parent(tmp, CT_PROTO_WRAP);

   if (chunk_is_token(tmp, CT_PAREN_OPEN))
   {
      fix_fcn_def_params(tmp);
   }
   else
   {
      fix_fcn_def_params(opp);
      set_chunk_type(name, CT_WORD);
   }
   chunk_t *tmp_close = chunk_skip_to_match(tmp, scope_e::ALL);

   set_chunk_parent((tmp_close != nullptr) ? tmp_close : tmp, CT_PROTO_WRAP);

   // the return type
   for (chunk_t *ret = before(pc);
        chunk_is_type(ret)
        || chunk_is_token(ret, CT_OPERATOR)
        || chunk_is_token(ret, CT_WORD)
        || chunk_is_token(ret, CT_ADDR);
        ret = before(ret))
   {
      set_chunk_parent(ret, pc->type);
      make_type(ret);
   }
} // handle_proto_wrap


void handle_java_assert(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   bool did_colon = false;

   for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr && tmp->level >= pc->level; tmp = chunk_get_next(tmp))
   {
      if (tmp->level != pc->level)
      {
         continue;
      }

      if (  !did_colon
         && chunk_is_token(tmp, CT_COLON))
      {
         did_colon = true;
         set_chunk_parent(tmp, CT_ASSERT);
      }

      if (chunk_is_token(tmp, CT_SEMICOLON))
      {
         set_chunk_parent(tmp, CT_ASSERT);
         break;
      }
   }
}

/**
 * @file semicolons.cpp
 * Removal of semicolons that serve nothing.
 */
#include "semicolons.h"

#include "chunk_list.h"
#include "language_tools.h"
#include "logger.h"
#include "quorvel.h"


namespace
{

void remove_semicolon(chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LDELSEMI, "%s(%d): Removed semicolon: orig_line is %u, orig_col is %u",
           __func__, __LINE__, pc->orig_line, pc->orig_col);
   log_func_stack_inline(LDELSEMI);
   chunk_del(pc);
}


/**
 * Whether a chunk ends what stands before a statement: a block that follows
 * it is a block statement of its own.
 */
bool ends_a_statement(const chunk_t *before, const chunk_t *open)
{
   switch (before->type)
   {
   case CT_SEMICOLON:
   case CT_VSEMICOLON:
   case CT_BRACE_OPEN:
   case CT_BRACE_CLOSE:
   case CT_VBRACE_OPEN:
   case CT_VBRACE_CLOSE:
   case CT_CASE_COLON:
   case CT_LABEL_COLON:
   case CT_ELSE:
      return(true);

   default:
      // a directive line before a block outside directives
      return(  before->flags.test(PCF_IN_PREPROC)
            && !open->flags.test(PCF_IN_PREPROC));
   }
}


/**
 * Whether a semicolon after the close of a brace of unknown kind ends
 * nothing. A brace pair after `return`, a word, a type, `]`, `>`, `[]` or a
 * paren close is an initialiser, a lambda body or the like, whose semicolon
 * ends a statement. Beyond that, only a plain block statement (`{ ... };`,
 * the block following the end of a statement) loses it: a body that marking
 * could not place, such as that of a lambda with a specifier
 * (`[]() noexcept { };`), keeps what ends its declaration.
 */
bool check_unknown_brace_close(chunk_t *close)
{
   LOG_FUNC_ENTRY();
   chunk_t *open = chunk_get_prev_type(close, CT_BRACE_OPEN, static_cast<int>(close->level));

   if (open == nullptr)
   {
      return(false);
   }
   chunk_t *before = chunk_get_prev_ncnnl(open);

   return(  before != nullptr
         && !chunk_is_token(before, CT_RETURN)
         && !chunk_is_token(before, CT_WORD)
         && !chunk_is_token(before, CT_TYPE)
         && !chunk_is_token(before, CT_SQUARE_CLOSE)
         && !chunk_is_token(before, CT_ANGLE_CLOSE)
         && !chunk_is_token(before, CT_TSQUARE)
         && !chunk_is_paren_close(before)
         && ends_a_statement(before, open));
}


/**
 * ECMAScript: whether close ends the body of a function or arrow function
 * used as a value (`var f = function() { };`, `x = () => { };`). There the
 * semicolon ends the statement, and without it the next line could be read
 * as a call of the function.
 */
bool ends_ecma_function_expression(chunk_t *close)
{
   chunk_t *open   = chunk_skip_to_match_rev(close);
   chunk_t *before = chunk_get_prev_ncnnl(open);

   if (open == nullptr || before == nullptr)
   {
      return(false);
   }

   // An arrow, read as one "=>" or as "=" written against ">".
   chunk_t *eq = chunk_get_prev(before);

   if (  chunk_is_str(before, "=>", 2)
      || (  chunk_is_str(before, ">", 1)
         && chunk_is_str(eq, "=", 1)
         && eq->orig_line == before->orig_line
         && eq->orig_col_end == before->orig_col))
   {
      return(true);
   }

   if (!chunk_is_paren_close(before))
   {
      return(false);
   }
   chunk_t *kw = chunk_get_prev_ncnnl(chunk_skip_to_match_rev(before));

   if (  chunk_is_word(kw)
      && !chunk_is_str(kw, "function", 8))
   {
      kw = chunk_get_prev_ncnnl(kw);   // the name of a named function
   }

   if (!chunk_is_str(kw, "function", 8))
   {
      return(false);
   }
   chunk_t *start = chunk_get_prev_ncnnl(kw);

   // Only a function that opens a statement is a declaration.
   return(  start != nullptr
         && !chunk_is_semicolon(start)
         && !chunk_is_token(start, CT_BRACE_OPEN)
         && !chunk_is_token(start, CT_BRACE_CLOSE)
         && !chunk_is_token(start, CT_VBRACE_OPEN)
         && !chunk_is_token(start, CT_VBRACE_CLOSE));
}


//! Whether the semicolon pc, after prev, ends nothing.
bool is_extra_semicolon(chunk_t *pc, chunk_t *prev)
{
   if (get_chunk_parent_type(pc) == CT_TYPEDEF)
   {
      return(false);
   }

   if (  chunk_is_token(prev, CT_BRACE_CLOSE)
      && language_is_set(LANG_ECMA)
      && ends_ecma_function_expression(prev))
   {
      return(false);
   }
   const c_token_t prev_parent = get_chunk_parent_type(prev);

   if (chunk_is_token(prev, CT_BRACE_CLOSE))
   {
      switch (prev_parent)
      {
      case CT_IF:
      case CT_ELSEIF:
      case CT_ELSE:
      case CT_SWITCH:
      case CT_WHILE:
      case CT_USING_STMT:
      case CT_FOR:
      case CT_FUNC_DEF:
      case CT_OC_MSG_DECL:
      case CT_FUNC_CLASS_DEF:
      case CT_NAMESPACE:
         return(true);

      case CT_NONE:
         return(check_unknown_brace_close(prev));

      default:
         break;
      }
   }

   if (chunk_is_token(prev, CT_SEMICOLON))
   {
      return(prev_parent != CT_FOR);
   }

   // Only after the body's closing brace: the value of a D manifest
   // constant (`enum E = 1;`) carries the enum parent as well, and its
   // semicolon ends the declaration.
   if (  language_is_set(LANG_D)
      && chunk_is_token(prev, CT_BRACE_CLOSE)
      && (  prev_parent == CT_ENUM
         || prev_parent == CT_UNION
         || prev_parent == CT_STRUCT))
   {
      return(true);
   }

   if (  language_is_set(LANG_JAVA)
      && chunk_is_token(prev, CT_BRACE_CLOSE)
      && prev_parent == CT_SYNCHRONIZED)
   {
      return(true);
   }
   return(chunk_is_token(prev, CT_BRACE_OPEN));
}

} // namespace


void remove_extra_semicolons()
{
   LOG_FUNC_ENTRY();

   // The first chunk has nothing before it, so it is never an extra one.
   chunk_t *pc = chunk_get_head();

   while (pc != nullptr)
   {
      chunk_t *next = chunk_get_next_ncnnl(pc);
      chunk_t *prev;

      if (  chunk_is_token(pc, CT_SEMICOLON)
         && !pc->flags.test(PCF_IN_PREPROC)
         && (prev = chunk_get_prev_ncnnl(pc)) != nullptr)
      {
         LOG_FMT(LSCANSEMI, "%s(%d): Semicolon on orig_line %u, orig_col %u: prev is '%s' %s, parent is %s\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, prev->text(),
                 get_token_name(prev->type), get_token_name(get_chunk_parent_type(prev)));

         if (is_extra_semicolon(pc, prev))
         {
            remove_semicolon(pc);
         }
      }
      pc = next;
   }
}

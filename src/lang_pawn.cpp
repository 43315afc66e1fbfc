/**
 * @file lang_pawn.cpp
 * Pawn lets statements end at a line end and function bodies go without
 * braces; zero-width virtual semicolons and braces make such code look
 * like the other languages to the later passes.
 */
#include "lang_pawn.h"

#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"

#include <cstring>


namespace
{

// Rewrites a Pawn chunk list so that line ends and brace-less function bodies carry explicit,
// possibly empty, markers. A prescan walks the top-level lines, sorts each into variable,
// prototype, definition or enum, and gets back the chunk from which to go on. Definitions without
// braces are wrapped in virtual braces and their chunks moved one level deeper, and the semicolon
// pass relies on those levels and closing braces. The decision whether a line goes on is shared by
// the prescan, the brace-pass hook and the semicolon pass, and all three insert through the same
// function. The scrub works on semicolons already inserted, so it has to come last.
constexpr log_sev_t LCURRENT = LPVSEMI;

using namespace quorvel;


/**
 * pc is one of Pawn's binary operators, told by its text: a line that ends
 * in one goes on, whatever type a pass has given it so far ('*' and '&' are
 * CT_STAR and CT_AMP until marking retypes them, '<' and '>' may be taken
 * for angle brackets).
 */
bool is_binary_operator(const chunk_t *pc)
{
   static const char *const ops[] =
   {
      "*", "/", "%", "+", "-", "&", "|", "^", "<", ">", "=", "?", ":", ",",
      "<<", ">>", "&&", "||", "==", "!=", "<=", ">=",
      "*=", "/=", "%=", "+=", "-=", "&=", "|=", "^=",
      ">>>", "<<=", ">>=", ">>>=",
   };
   const std::size_t len = pc->len();

   // The longest entry, ">>>=", has four characters, so longer texts skip the search. A longer
   // operator added to the table needs this limit raised too.
   if (  len == 0
      || len > 4)
   {
      return(false);
   }

   for (const char *op : ops)
   {
      if (chunk_is_str(pc, op, std::strlen(op)))
      {
         return(true);
      }
   }
   return(false);
}


//! Whether the statement goes on after pc (at statement level stmt_level).
bool pawn_continued(chunk_t *pc, std::size_t stmt_level)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(false);
   }

   // Deeper than the statement means inside an open bracket: in "foo(a" at statement level 0, the
   // "a" has level 1, so a line end after it ends nothing.
   if (pc->level > stmt_level)
   {
      return(true);
   }

   switch (pc->type)
   {
   case CT_ARITH:
   case CT_SHIFT:
   case CT_CARET:
   case CT_QUESTION:
   case CT_BOOL:
   case CT_ASSIGN:
   case CT_COMMA:
   case CT_COMPARE:
   case CT_IF:
   case CT_ELSE:
   case CT_DO:
   case CT_SWITCH:
   case CT_WHILE:
   case CT_BRACE_OPEN:
   case CT_VBRACE_OPEN:
   case CT_FPAREN_OPEN:
      return(true);

   default:
      break;
   }

   // The type alone does not tell a statement's ")" from a call's, but the parent does: after the
   // ")" of an "if" the body is still to come. The "}" of a function definition also stops here,
   // so it gets no semicolon.
   switch (pc->parent_type)
   {
   case CT_IF:
   case CT_ELSE:
   case CT_ELSEIF:
   case CT_DO:
   case CT_FOR:
   case CT_SWITCH:
   case CT_WHILE:
   case CT_FUNC_DEF:
   case CT_ENUM:
      return(true);

   default:
      break;
   }

   if (pc->flags.test_any(PCF_IN_ENUM | PCF_IN_STRUCT))
   {
      return(true);
   }
   // ':', '+' and '-' among them
   return(is_binary_operator(pc));
}


// Walks from start to the line end that closes the declaration and returns that newline, so the
// prescan sees a new line beginning next. For "new a = 1 +", then "2", the first newline finds "+"
// and goes on; the second finds "2", which gets the semicolon. Returns nullptr, adding nothing,
// when the list runs out first.
chunk_t *pawn_process_variable(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   chunk_t *prev = nullptr;

   for (chunk_t *pc = chunk_get_next_nc(start); pc != nullptr; pc = chunk_get_next_nc(pc))
   {
      if (  chunk_is_token(pc, CT_NEWLINE)
         && prev != nullptr
         && !pawn_continued(prev, start->level))
      {
         if (!chunk_is_semicolon(prev))
         {
            pawn_add_vsemi_after(prev);
         }
         return(pc);
      }

      // a line end is no statement end of its own: after a line that goes on
      // ('+' at its end) and a comment line, the code before both decides
      if (!chunk_is_newline(pc))
      {
         prev = pc;
      }
   }
   return(nullptr);
}


// Marks pc as a function definition and returns the last chunk of its body, real or virtual brace,
// so that the prescan skips the body. Returns nullptr when nothing follows the parameters or the
// closing brace is not found, and the chunk after the header when that belongs to a directive.
chunk_t *pawn_process_func_def(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   set_chunk_type(pc, CT_FUNC_DEF);
   LOG_FMT(LPFUNC, "%s: %u:%u %s\n", __func__, pc->orig_line, pc->orig_col, pc->text());

   chunk_t *last = chunk_get_next_str(pc, ")", 1, 0);

   if (last != nullptr)
   {
      last = chunk_get_next_ncnnl(last);
   }

   if (last != nullptr)
   {
      LOG_FMT(LPFUNC, "%s: %u] last is '%s' [%s]\n",
              __func__, last->orig_line, last->text(), get_token_name(last->type));
   }

   // a state specifier between the parameters and the body
   if (chunk_is_str(last, "<", 1))
   {
      LOG_FMT(LPFUNC, "%s: %u] '%s' has state angle open %s\n",
              __func__, pc->orig_line, pc->text(), get_token_name(last->type));
      set_chunk_type(last, CT_ANGLE_OPEN);
      set_chunk_parent(last, CT_FUNC_DEF);

      while (  (last = chunk_get_next(last)) != nullptr
            && !chunk_is_str(last, ">", 1))
      {
         // find the closing angle
      }

      if (last != nullptr)
      {
         LOG_FMT(LPFUNC, "%s: %u] '%s' has state angle close %s\n",
                 __func__, pc->orig_line, pc->text(), get_token_name(last->type));
         set_chunk_type(last, CT_ANGLE_CLOSE);
         set_chunk_parent(last, CT_FUNC_DEF);
      }
      last = chunk_get_next_ncnnl(last);
   }

   if (last == nullptr)
   {
      return(nullptr);
   }

   if (chunk_is_token(last, CT_BRACE_OPEN))
   {
      set_chunk_parent(last, CT_FUNC_DEF);
      last = chunk_get_next_type(last, CT_BRACE_CLOSE, static_cast<int>(last->level));

      if (last != nullptr)
      {
         set_chunk_parent(last, CT_FUNC_DEF);
      }
      return(last);
   }
   LOG_FMT(LPFUNC, "%s: %u] '%s' fdef: expected brace open: %s\n",
           __func__, pc->orig_line, pc->text(), get_token_name(last->type));

   if (last->flags.test(PCF_IN_PREPROC))
   {
      return(last);
   }
   // a brace-less body: wrap it in virtual braces
   chunk_t chunk = *last;

   // The copy keeps the position and level of the first body chunk; without text the brace takes
   // no width.
   chunk.str.clear();
   set_chunk_type(&chunk, CT_VBRACE_OPEN);
   set_chunk_parent(&chunk, CT_FUNC_DEF);

   chunk_t *prev = chunk_add_before(&chunk, last);

   last = prev;

   for (chunk_t *tmp = chunk_get_next_ncnnl(prev); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      LOG_FMT(LPFUNC, "%s:%u] check %s, level %u\n",
              __func__, tmp->orig_line, get_token_name(tmp->type), tmp->level);

      // The level is read before it is raised, so only a newline outside all brackets of the body
      // can end it. In "f(x)", "return x", "g()" on three lines, the newline before "g" stops the
      // loop and "x" stays the last body chunk.
      if (  chunk_is_token(tmp, CT_NEWLINE)
         && tmp->level == 0)
      {
         // Looks past blank lines and comments, since an "else" or the "while" of a "do" still
         // belongs to the statement above. With no code left, the loop runs on to the end of the
         // list.
         chunk_t *tmp1 = chunk_get_next_ncnnl(tmp);

         if (  tmp1 != nullptr
            && !chunk_is_token(tmp1, CT_ELSE)
            && !chunk_is_token(tmp1, CT_WHILE_OF_DO))
         {
            break;
         }
      }
      // Both levels rise together, keeping their difference. The semicolon pass compares level
      // with brace_level, so raising only one would make plain body code look bracketed, or the
      // reverse.
      tmp->level++;
      tmp->brace_level++;
      last = tmp;
   }
   LOG_FMT(LPFUNC, "%s:%u] ended on %s, level %u\n",
           __func__, last->orig_line, get_token_name(last->type), last->level);

   chunk             = *last;
   chunk.str.clear();
   chunk.column     += last->len();
   set_chunk_type(&chunk, CT_VBRACE_CLOSE);
   set_chunk_parent(&chunk, CT_FUNC_DEF);
   // last was raised in the loop, so the copied levels have to be set back to the top level.
   chunk.level       = 0;
   chunk.brace_level = 0;
   return(chunk_add_after(&chunk, last));
}


// Separates prototypes from definitions. A line that begins with the name is a prototype only if a
// semicolon directly follows its ")"; otherwise "forward" or "native" at the start decides.
// Everything else is handled as a definition.
chunk_t *pawn_mark_function0(chunk_t *start, chunk_t *fcn)
{
   LOG_FUNC_ENTRY();

   if (start == fcn)
   {
      // the line begins with the name
      chunk_t *last = chunk_get_next_type(fcn, CT_PAREN_CLOSE, static_cast<int>(fcn->level));

      last = chunk_get_next(last);

      if (chunk_is_token(last, CT_SEMICOLON))
      {
         LOG_FMT(LPFUNC, "%s: %u] '%s' proto due to semicolon\n",
                 __func__, fcn->orig_line, fcn->text());
         set_chunk_type(fcn, CT_FUNC_PROTO);
         return(last);
      }
   }
   else if (  chunk_is_token(start, CT_FORWARD)
           || chunk_is_token(start, CT_NATIVE))
   {
      LOG_FMT(LPFUNC, "%s: %u] '%s' [%s] proto due to %s\n",
              __func__, fcn->orig_line, fcn->text(), get_token_name(fcn->type),
              get_token_name(start->type));
      set_chunk_type(fcn, CT_FUNC_PROTO);
      return(chunk_get_next_nc(fcn));
   }
   return(pawn_process_func_def(fcn));
}


chunk_t *pawn_process_line(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   if (  chunk_is_token(start, CT_NEW)
      || chunk_is_str(start, "const", 5))
   {
      return(pawn_process_variable(start));
   }
   chunk_t *fcn = chunk_is_token(start, CT_WORD) ? start : nullptr;
   chunk_t *pc  = start;

   while (  (pc = chunk_get_next_nc(pc)) != nullptr
         && !chunk_is_str(pc, "(", 1)
         && !chunk_is_token(pc, CT_ASSIGN)
         && !chunk_is_token(pc, CT_NEWLINE))
   {
      // Later matches replace earlier ones, so the last candidate before "(" becomes the function
      // name: in "stock foo(x)" that is "foo". The level test keeps out words inside brackets.
      if (  pc->level == 0
         && (  chunk_is_token(pc, CT_FUNCTION)
            || chunk_is_token(pc, CT_WORD)
            || chunk_is_token(pc, CT_OPERATOR_VAL)))
      {
         fcn = pc;
      }
   }

   if (chunk_is_token(pc, CT_ASSIGN))
   {
      return(pawn_process_variable(pc));
   }

   if (fcn != nullptr)
   {
      return(pawn_mark_function0(start, fcn));
   }

   // Reached only when no name was found; jumping to the closing brace keeps the enum's entries
   // from being read as top-level lines.
   if (chunk_is_token(start, CT_ENUM))
   {
      return(chunk_get_next_type(start, CT_BRACE_CLOSE, static_cast<int>(start->level)));
   }
   return(start);
}

} // namespace


chunk_t *pawn_add_vsemi_after(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (chunk_is_semicolon(pc))
   {
      return(pc);
   }
   chunk_t *next = chunk_get_next_nc(pc);

   // Comments are skipped but newlines are not, so only a semicolon on the same line counts. In
   // that case pc is returned, not the semicolon.
   if (chunk_is_semicolon(next))
   {
      return(pc);
   }
   chunk_t chunk = *pc;

   set_chunk_type(&chunk, CT_VSEMICOLON);
   set_chunk_parent(&chunk, CT_NONE);
   // The type is CT_VSEMICOLON either way; the option only decides whether the semicolon shows in
   // the output.
   chunk.str     = options::mod_pawn_semicolon() ? ";" : "";
   chunk.column += pc->len();

   LOG_FMT(LPVSEMI, "%s: Added VSEMI on line %u, prev='%s' [%s]\n",
           __func__, pc->orig_line, pc->text(), get_token_name(pc->type));

   return(chunk_add_after(&chunk, pc));
}


// Returns the inserted semicolon, or pc when none is needed. Body code sits one level below its
// virtual brace, hence the + 1 in the statement level; without such a brace, level 1 is assumed.
chunk_t *pawn_check_vsemicolon(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   // the nearest virtual brace before pc, at any level
   chunk_t *vbrace = chunk_get_prev_type(pc, CT_VBRACE_OPEN, ANY_LEVEL);
   chunk_t *prev   = chunk_get_prev_ncnnl(pc);

   // a statement that already ends in a semicolon needs no virtual one; handing
   // back that earlier chunk would make the brace pass walk the line again
   if (  prev == nullptr
      || prev == vbrace
      || chunk_is_semicolon(prev)
      || prev->flags.test(PCF_IN_PREPROC)
      || pawn_continued(prev, (vbrace != nullptr ? vbrace->level : 0) + 1))
   {
      if (prev != nullptr)
      {
         LOG_FMT(LPVSEMI, "%s:  no  VSEMI on line %u, prev='%s' [%s]\n",
                 __func__, prev->orig_line, prev->text(), get_token_name(prev->type));
      }
      return(pc);
   }
   return(pawn_add_vsemi_after(prev));
}


void pawn_prescan()
{
   LOG_FUNC_ENTRY();

   bool    at_start_of_line = true;
   chunk_t *pc              = chunk_get_head();

   while (pc != nullptr)
   {
      // A directive's first chunk clears at_start_of_line below, so the rest of that directive is
      // passed over until the next newline.
      if (  at_start_of_line
         && !chunk_is_token(pc, CT_PREPROC)
         && !chunk_is_newline(pc)
         && pc->level == 0)
      {
         pc = pawn_process_line(pc);
      }

      if (pc != nullptr)
      {
         at_start_of_line = chunk_is_token(pc, CT_NEWLINE);
      }
      pc = chunk_get_next_nc(pc);
   }
}


void pawn_add_virtual_semicolons()
{
   LOG_FUNC_ENTRY();

   if (!language_is_set(LANG_PAWN))
   {
      return;
   }
   chunk_t *prev = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      // A real closing brace is stored here before the test below, so at "}" the brace itself is
      // judged. At a newline or virtual closing brace it is the code before; for a brace-less
      // "return x" the semicolon therefore lands between "x" and the virtual brace.
      if (  !chunk_is_comment(pc)
         && !chunk_is_newline(pc)
         && !chunk_is_vbrace(pc))
      {
         prev = pc;
      }

      if (  prev == nullptr
         || (  !chunk_is_token(pc, CT_NEWLINE)
            && !chunk_is_token(pc, CT_BRACE_CLOSE)
            && !chunk_is_token(pc, CT_VBRACE_CLOSE)))
      {
         continue;
      }

      if (  !prev->flags.test_any(PCF_IN_PREPROC | PCF_IN_ENUM | PCF_IN_STRUCT)
         && !chunk_is_semicolon(prev)
         && !pawn_continued(prev, prev->brace_level))
      {
         pawn_add_vsemi_after(prev);
         // Forgetting the statement keeps following blank lines from handling it again.
         prev = nullptr;
      }
   }
}


void pawn_scrub_vsemi()
{
   LOG_FUNC_ENTRY();

   log_rule_B("mod_pawn_semicolon");

   // With the option off the virtual semicolons were created without text, so there is nothing to
   // empty.
   if (!options::mod_pawn_semicolon())
   {
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (!chunk_is_token(pc, CT_VSEMICOLON))
      {
         continue;
      }
      chunk_t *prev = chunk_get_prev_ncnnl(pc);

      if (chunk_is_token(prev, CT_BRACE_CLOSE))
      {
         switch (prev->parent_type)
         {
         case CT_IF:
         case CT_ELSE:
         case CT_SWITCH:
         case CT_CASE:
         case CT_WHILE_OF_DO:
            // Only the text goes; the chunk stays in the list as a statement end. After a brace
            // with a parent type not listed here, the semicolon remains visible.
            pc->str.clear();
            break;

         default:
            break;
         }
      }
   }
}

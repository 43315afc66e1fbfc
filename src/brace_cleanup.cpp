/**
 * @file brace_cleanup.cpp
 * The brace pass: walks the chunk list once, keeps a stack of open brackets
 * and complex statements, sets the levels of every chunk, types statement
 * and function parens, marks statement starts and wraps brace-less bodies
 * of complex statements in virtual braces.
 */
#include "brace_cleanup.h"

#include "chunk_list.h"
#include "frame_list.h"
#include "keywords.h"
#include "lang_pawn.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "ParseFrame.h"
#include "quorvel.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>


namespace
{

// Walks the chunk list from head to tail and gives the visited chunks their levels from a
// ParseFrame, a stack of open brackets and unfinished statements. The walk sends code chunks to
// parse_cleanup, which lets the statement at the top react first, then handles closers, openers,
// new statement keywords and the statement and expression counters, in that order. When a part of
// a statement ends, complex_close_step moves it to its next stage or pops it, and close_statement
// repeats this for the enclosing statements. Virtual braces go into the same list that is being
// walked, so whether one lands before or behind the current chunk decides who closes its level.
// BraceState::consumed makes that choice and is cleared before each chunk that is parsed.
constexpr log_sev_t LCURRENT = LBCSPOP;

using namespace quorvel;


//! The pass's state besides the frame.
struct BraceState
{
   // Frames set aside while directives are walked: preproc_start pushes the live frame here before
   // a #define body gets an empty one, and the walk pops it when the directive ends.
   std::vector<ParseFrame> frames;
   // Type of the chunk behind the '#' of the current directive, CT_NONE outside directives. Only
   // with CT_NONE or CT_PP_DEFINE do chunks reach parse_cleanup, so the rest of an #include line
   // gets levels but does not touch the stack.
   c_token_t               preproc_type = CT_NONE;
   // Copied into the chunks as they are visited, except for a CT_PREPROC chunk, which takes the
   // result of preproc_start.
   std::int32_t            pp_level     = 0;
   //! The chunk being parsed has been used up as a statement end or a closer.
   bool                    consumed = false;
};


//! What one step of closing a statement part leaves to do.
enum class close_step_e
{
   // The statement stays on the stack, in a new stage or, after a reported error, in the old one.
   ANSWER_FALSE,
   // The statement stays on the stack as well, but the next chunk is the 'when' of a catch.
   ANSWER_TRUE,
   CLOSE_AGAIN,   //!< the statement was popped: the enclosing one reacts next
};


// Callers rely on this not returning: after an unexpected closer the stack no longer matches the
// text and the pass could not go on with it.
[[noreturn]] void brace_fatal(int status)
{
   quorvel_fatal_exit(status);
}


// Logs the stack from the outside to the top, adding the stage number to entries that wait for
// something.
void print_stack(log_sev_t sev, const char *str, const ParseFrame &frm)
{
   if (!log_sev_on(sev))
   {
      return;
   }
   LOG_FUNC_ENTRY();

   log_fmt(sev, "%s(%d): str is '%s'", __func__, __LINE__, str);

   // Entry 0 is left out, in step with parse_cleanup, which logs size() - 1 as the top's position.
   for (std::size_t idx = 1; idx < frm.size(); ++idx)
   {
      const paren_stack_entry_t &e = frm.at(idx);

      if (e.stage != brace_stage_e::NONE)
      {
         log_fmt(sev, " [%s - %u]", get_token_name(e.type), static_cast<unsigned int>(e.stage));
      }
      else
      {
         log_fmt(sev, " [%s]", get_token_name(e.type));
      }
   }
   log_fmt(sev, "\n");
}


// CT_FPAREN_CLOSE and CT_SPAREN_CLOSE are not listed because a ')' is still CT_PAREN_CLOSE when
// parse_cleanup asks; it takes its final type from its opener just afterwards.
bool is_closing_bracket(const chunk_t *pc)
{
   switch (pc->type)
   {
   case CT_PAREN_CLOSE:
   case CT_BRACE_CLOSE:
   case CT_VBRACE_CLOSE:
   case CT_ANGLE_CLOSE:
   case CT_MACRO_CLOSE:
   case CT_SQUARE_CLOSE:
      return(true);

   default:
      return(false);
   }
}


// The function and statement parens are listed here because parse_cleanup retypes a '(' before it
// asks. CT_VBRACE_OPEN is not: it is inserted before the current chunk, so the walk does not visit
// it, and check_complex_statements pushes it itself.
bool is_opening_bracket(const chunk_t *pc)
{
   switch (pc->type)
   {
   case CT_BRACE_OPEN:
   case CT_PAREN_OPEN:
   case CT_FPAREN_OPEN:
   case CT_SPAREN_OPEN:
   case CT_ANGLE_OPEN:
   case CT_MACRO_OPEN:
   case CT_SQUARE_OPEN:
      return(true);

   default:
      return(false);
   }
}


/**
 * Creates a virtual brace. A closing one goes right after pc; an opening
 * one goes before pc, in front of the comments and newlines that precede
 * it (they move inside the new brace) and behind a directive that stands
 * between the statement head and its body. Null when no place is found.
 */
chunk_t *insert_vbrace(chunk_t *pc, bool after, const ParseFrame &frm)
{
   LOG_FUNC_ENTRY();

   chunk_t chunk;

   // For an opening brace the top is the statement that owns the body. For a closing one it is the
   // virtual opener, so the parent set here is temporary: close_statement or parse_cleanup
   // replaces it with the parent stored in that entry.
   set_chunk_parent(&chunk, frm.top().type);
   chunk.orig_line   = pc->orig_line;
   // The frame's level is taken as it stands, so callers must insert an opener before they raise
   // the level and must lower it before inserting a closer that the walk will not visit.
   chunk.level       = frm.level;
   chunk.pp_level    = pc->pp_level;
   chunk.brace_level = frm.brace_level;
   chunk.flags       = pc->flags & PCF_CONTEXT_FLAGS;
   chunk.str         = "";

   if (after)
   {
      chunk.orig_col = pc->orig_col;
      set_chunk_type(&chunk, CT_VBRACE_CLOSE);
      return(chunk_add_after(&chunk, pc));
   }
   chunk_t *ref = chunk_get_prev(pc);

   // Nothing precedes pc, so there is no statement head to put the brace behind.
   if (ref == nullptr)
   {
      return(nullptr);
   }

   // The flags were copied from pc, but the brace will stand next to ref or an earlier chunk, so
   // it must not claim to be in a directive when ref is outside one.
   if (!ref->flags.test(PCF_IN_PREPROC))
   {
      chunk.flags &= ~pcf_flags_t(PCF_IN_PREPROC);
   }

   while (  chunk_is_newline(ref)
         || chunk_is_comment(ref))
   {
      // These chunks were already visited and carry the outer level. With 'if (a)', a comment, a
      // newline and 'b();' in a function body at level 1, comment and newline go from 1 to 2, the
      // level b gets, and the brace lands right behind the ')'.
      ref->level++;
      ref->brace_level++;
      ref = chunk_get_prev(ref);

      if (ref == nullptr)
      {
         return(nullptr);
      }
   }

   if (  !pc->flags.test(PCF_IN_PREPROC)
      && ref->flags.test(PCF_IN_PREPROC))
   {
      // a directive stands between the statement head and its body
      if (chunk_is_token(ref, CT_PREPROC_BODY))
      {
         // For a directive that ends in a CT_PREPROC_BODY the search runs back over the whole
         // directive, so the brace lands in front of it, behind the nearest earlier chunk outside
         // directives.
         while (  ref != nullptr
               && ref->flags.test(PCF_IN_PREPROC))
         {
            ref = chunk_get_prev(ref);
         }
      }
      else
      {
         // For other directives the brace goes behind the chunk that follows the directive,
         // usually its line end; directly behind ref it would stand on the directive's own line.
         ref = chunk_get_next(ref);

         if (chunk_is_token(ref, CT_COMMENT))
         {
            ref = chunk_get_next_nc(ref);
         }
      }
   }

   if (ref == nullptr)
   {
      return(nullptr);
   }
   // The brace has no text of its own, so it borrows the position of its neighbour. Its column
   // lies one past the end of ref: column 9 and length 1 give 9 + 1 + 1 = 11.
   chunk.orig_line = ref->orig_line;
   chunk.orig_col  = ref->orig_col;
   chunk.column    = ref->column + ref->len() + 1;
   chunk.pp_level  = ref->pp_level;
   set_chunk_type(&chunk, CT_VBRACE_OPEN);

   return(chunk_add_after(&chunk, ref));
}


// Declared ahead because handle_complex_close calls it. The reverse call does not exist:
// close_statement uses complex_close_step directly, which keeps the two from recursing into each
// other.
bool close_statement(ParseFrame &frm, chunk_t *pc, BraceState &state);


/**
 * One step of handle_complex_close: reacts to the end of a part of the
 * statement at the top. CLOSE_AGAIN means the statement was popped and
 * close_statement must let the enclosing level react.
 */
close_step_e complex_close_step(ParseFrame &frm, chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   // This refers to an entry on the stack, so the branches below must finish reading and writing
   // it before they call frm.pop.
   paren_stack_entry_t &top = frm.top();

   switch (top.stage)
   {
   // The ')' of the condition has closed. The statement now waits for its body, unless a 'when'
   // follows directly; a newline in between counts as the next chunk here.
   case brace_stage_e::PAREN1:
   {
      chunk_t *next = chunk_get_next(pc);

      if (chunk_is_token(next, CT_WHEN))
      {
         // The entry carries the type of the ')' only for a moment: check_complex_statements
         // changes it to CT_WHEN when the 'when' arrives.
         frm.change_top_type(pc->type);
         top.stage = brace_stage_e::CATCH_WHEN;
         return(close_step_e::ANSWER_TRUE);
      }
      top.stage = brace_stage_e::BRACE2;
      return(close_step_e::ANSWER_FALSE);
   }

   case brace_stage_e::BRACE2:
   {
      // An if whose body has ended may go on with an else, so the stage changes first and the
      // entry stays when an else follows. Otherwise it is popped at once instead of at the next
      // chunk, because the same chunk may also end the statements around it: in 'while (a) if (b)
      // c();' the one semicolon finishes both.
      if (  top.type == CT_IF
         || top.type == CT_ELSEIF)
      {
         top.stage = brace_stage_e::ELSE;

         chunk_t *next = chunk_get_next_ncnnl(pc);

         if (chunk_is_token(next, CT_ELSE))
         {
            return(close_step_e::ANSWER_FALSE);
         }
         LOG_FMT(LBCSPOP, "%s(%d): no CT_ELSE, pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
         frm.pop(__func__, __LINE__);
         print_stack(LBCSPOP, "-IF-HCS ", frm);
         return(close_step_e::CLOSE_AGAIN);
      }

      if (  top.type == CT_TRY
         || top.type == CT_CATCH)
      {
         top.stage = brace_stage_e::CATCH;

         chunk_t *next = chunk_get_next_ncnnl(pc);

         // A try or catch also stays on the stack when no code follows at all, since there is then
         // no chunk that could end it.
         if (  next == nullptr
            || chunk_is_token(next, CT_CATCH)
            || chunk_is_token(next, CT_FINALLY))
         {
            return(close_step_e::ANSWER_FALSE);
         }
         LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
         frm.pop(__func__, __LINE__);
         print_stack(LBCSPOP, "-TRY-HCS ", frm);
         return(close_step_e::CLOSE_AGAIN);
      }
      LOG_FMT(LNOTE, "%s(%d): close_statement on %s brace_stage_e::BRACE2\n",
              __func__, __LINE__, get_token_name(top.type));
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
      // Statements without a continuation, such as for, switch, else or finally, are finished with
      // their body. The unnamed entry that parse_cleanup pushes behind a braced block in a virtual
      // brace is also removed here, and CLOSE_AGAIN then reaches that virtual brace.
      frm.pop(__func__, __LINE__);
      print_stack(LBCSPOP, "-HCC B2 ", frm);
      return(close_step_e::CLOSE_AGAIN);
   }

   // The body of a do is not the end of the statement: the entry stays and
   // check_complex_statements demands a 'while' next.
   case brace_stage_e::BRACE_DO:
      top.stage = brace_stage_e::WHILE;
      return(close_step_e::ANSWER_FALSE);

   // Only the condition has closed. The entry stays for one more step, so that parse_cleanup can
   // tie the semicolon to the do-while.
   case brace_stage_e::WOD_PAREN:
      LOG_FMT(LNOTE, "%s(%d): close_statement on %s brace_stage_e::WOD_PAREN\n",
              __func__, __LINE__, get_token_name(top.type));
      top.stage = brace_stage_e::WOD_SEMI;
      print_stack(LBCSPOP, "-HCC WoDP ", frm);
      return(close_step_e::ANSWER_FALSE);

   case brace_stage_e::WOD_SEMI:
      LOG_FMT(LNOTE, "%s(%d): close_statement on %s brace_stage_e::WOD_SEMI\n",
              __func__, __LINE__, get_token_name(top.type));
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
      frm.pop(__func__, __LINE__);
      print_stack(LBCSPOP, "-HCC WoDS ", frm);
      return(close_step_e::CLOSE_AGAIN);

   // Stages such as ELSE, CATCH or WHILE wait for a keyword and cannot be ended by a closing part.
   // The error is counted, the stack is left as it is and the pass goes on.
   default:
      LOG_FMT(LWARN, "%s(%d): %s:%u Error: TOS.type='%s' TOS.stage=%u\n",
              __func__, __LINE__, cpd.filename.c_str(), pc->orig_line,
              get_token_name(top.type), static_cast<unsigned int>(top.stage));
      cpd.error_count++;
      return(close_step_e::ANSWER_FALSE);
   }
}


/**
 * Called when a part of the statement at the top has ended at pc; true
 * when the statement now waits for a 'when'.
 */
bool handle_complex_close(ParseFrame &frm, chunk_t *pc, BraceState &state)
{
   LOG_FUNC_ENTRY();

   const close_step_e step = complex_close_step(frm, pc);

   if (step == close_step_e::CLOSE_AGAIN)
   {
      // The popped statement was the content of whatever encloses it, so the enclosing entries
      // must see the same pc as the end of their own content.
      return(close_statement(frm, pc, state));
   }
   return(step == close_step_e::ANSWER_TRUE);
}


/**
 * Ends a statement at pc: closes the virtual brace around it and lets the
 * enclosing statements react. True when a virtual brace was closed before
 * pc, so that pc is not parsed further.
 *
 * One chunk may end any number of nested brace-less statements; they are
 * closed in a loop, not by recursion, so deep nesting cannot exhaust the
 * stack.
 */
bool close_statement(ParseFrame &frm, chunk_t *pc, BraceState &state)
{
   LOG_FUNC_ENTRY();

   // The exception is caught in brace_cleanup, which prints its message and ends the program.
   if (pc == nullptr)
   {
      throw std::invalid_argument(std::string(__func__) + ":" + std::to_string(__LINE__)
                                  + "args cannot be nullptr");
   }
   // once a virtual brace closed before pc, the answer is true whatever follows
   bool closed_before = false;

   // Each further round follows a pop, so the loop ends at the latest when the stack has no
   // waiting entry left. For 'while (a) if (b) c();' the semicolon puts one closer behind itself;
   // when the walk reaches it, the if is popped, and the next round here puts the while's closer
   // behind the first.
   while (true)
   {
      LOG_FMT(LTOK, "%s(%d): orig_line is %u, type is %s, '%s' type is %s, stage is %u\n",
              __func__, __LINE__, pc->orig_line, get_token_name(pc->type), pc->text(),
              get_token_name(frm.top().type), static_cast<unsigned int>(frm.top().stage));

      // A used-up chunk ends the statement, so zeroed counters make the next code chunk the start
      // of a new one.
      if (state.consumed)
      {
         frm.stmt_count = 0;
         frm.expr_count = 0;
         LOG_FMT(LSTMT, "%s(%d): orig_line is %u> reset2 stmt on '%s'\n",
                 __func__, __LINE__, pc->orig_line, pc->text());
      }

      if (frm.top().type == CT_VBRACE_OPEN)
      {
         // With the chunk used up, the closer goes behind it and the entry stays on the stack. Its
         // stage is NONE, so the function returns below, and the pop happens when the walk visits
         // the new closer.
         if (state.consumed)
         {
            // the walk reaches the new brace next and closes the level there
            insert_vbrace(pc, true, frm);
         }
         else
         {
            // the statement ended at something that belongs outside it
            chunk_t *prev = chunk_get_prev_ncnnl(pc);

            // Without earlier code the closer is placed behind pc itself.
            if (prev == nullptr)
            {
               prev = pc;
            }
            // Lowered before the insertion because insert_vbrace copies the frame's levels: the
            // closer must get the level of its opener, which was inserted before the levels were
            // raised.
            frm.level--;
            frm.brace_level--;
            chunk_t *vbc = insert_vbrace(prev, true, frm);
            // The parent has to be read before the pop below removes the entry that holds it.
            set_chunk_parent(vbc, frm.top().parent);

            LOG_FMT(LBCSPOP, "%s(%d): frm.brace_level decreased to %zu\n",
                    __func__, __LINE__, frm.brace_level);
            frm.pop(__func__, __LINE__);
            // The walk gave pc the level of the body before parsing it. As pc turned out to lie
            // outside, it needs the outer levels that now apply.
            pc->level       = frm.level;
            pc->brace_level = frm.brace_level;
            print_stack(LBCSPOP, "-CS VB  ", frm);
            closed_before = true;
            // Goes on with the entry below, which is the statement whose body has just ended.
            continue;
         }
      }

      // A plain bracket or the bottom of the stack waits for no statement part, so nothing further
      // out reacts to pc.
      if (frm.top().stage == brace_stage_e::NONE)
      {
         return(closed_before);
      }
      const close_step_e step = complex_close_step(frm, pc);

      if (step != close_step_e::CLOSE_AGAIN)
      {
         return(  closed_before
               || step == close_step_e::ANSWER_TRUE);
      }
   }
}


/**
 * True only when a directive stands between a 'while' and the do body
 * before it (an ordinary do-while is caught by the WHILE stage).
 */
bool maybe_while_of_do(chunk_t *pc)
{
   // This case arises when directives lie between the body and the 'while', such as an '#endif'
   // line behind '} '. It looks backwards because the chunks before pc are finished and the body's
   // closer already has its parent type.
   LOG_FUNC_ENTRY();

   chunk_t *prev = chunk_get_prev_ncnnl(pc);

   // If code other than a directive comes right before the 'while', this is an ordinary loop or
   // one that the WHILE stage handles.
   if (  prev == nullptr
      || !prev->flags.test(PCF_IN_PREPROC))
   {
      return(false);
   }

   // back over the directives (and the line ends between them) to the code before them
   while (  prev != nullptr
         && prev->flags.test(PCF_IN_PREPROC))
   {
      prev = chunk_get_prev_ncnnl(prev);
   }
   return(  (  chunk_is_token(prev, CT_VBRACE_CLOSE)
            || chunk_is_token(prev, CT_BRACE_CLOSE))
         && get_chunk_parent_type(prev) == CT_DO);
}


//! Pushes a statement keyword with its first stage.
void push_statement(ParseFrame &frm, chunk_t *pc)
{
   // Runs after the bracket handling of pc, so the new entry is on top when the next chunk comes
   // and that chunk is the first to meet its stage. Chunks of other classes push nothing.
   switch (get_token_pattern_class(pc->type))
   {
   case TPC_BODY:
      // No parens are expected, so the entry waits for the body at once. A 'do' has its own stage
      // because a 'while' must follow its body.
      frm.push(pc, __func__, __LINE__,
               pc->type == CT_DO ? brace_stage_e::BRACE_DO : brace_stage_e::BRACE2);
      break;

   case TPC_PAREN_BODY:
      if (  chunk_is_token(pc, CT_WHILE)
         && maybe_while_of_do(pc))
      {
         // Retyped before the push, since the entry takes its type from the chunk. The body lies
         // behind it, so only the parens and the semicolon are still awaited.
         set_chunk_type(pc, CT_WHILE_OF_DO);
         frm.push(pc, __func__, __LINE__, brace_stage_e::WOD_PAREN);
      }
      else
      {
         frm.push(pc, __func__, __LINE__, brace_stage_e::PAREN1);
      }
      break;

   case TPC_OPT_PAREN_BODY:
      // Whether parens follow is not known yet; check_complex_statements decides it with the next
      // chunk.
      frm.push(pc, __func__, __LINE__, brace_stage_e::OP_PAREN1);
      break;

   case TPC_ELSE:
      // An else that continues an if on the stack does not get here, because
      // check_complex_statements uses it up and parse_cleanup returns. This pushes an else for
      // which no entry was waiting.
      frm.push(pc, __func__, __LINE__, brace_stage_e::ELSEIF);
      break;

   default:
      break;
   }
}


/**
 * Advances the statement at the top by pc; true when pc is used up.
 */
bool check_complex_statements(ParseFrame &frm, chunk_t *pc, BraceState &state)
{
   LOG_FUNC_ENTRY();

   LOG_FMT(LBCSPOP, "%s(%d): atest is %s\n",
           __func__, __LINE__, get_brace_stage_name(frm.top().stage));

   // optional parens: a catch with or without its exception
   if (frm.top().stage == brace_stage_e::OP_PAREN1)
   {
      // There is no return after the choice: a pc that is not a '(' already belongs to the body
      // and must still pass the body check below.
      frm.top().stage = chunk_is_token(pc, CT_PAREN_OPEN)
                        ? brace_stage_e::PAREN1 : brace_stage_e::BRACE2;
      LOG_FMT(LBCSPOP, "%s(%d): frm.top().stage is now %s\n",
              __func__, __LINE__, get_brace_stage_name(frm.top().stage));
   }

   // A loop, because popping one if can leave the enclosing one on top, waiting for an else as
   // well.
   while (frm.top().stage == brace_stage_e::ELSE)
   {
      if (chunk_is_token(pc, CT_ELSE))
      {
         // The entry is changed instead of pushed anew, so a whole if-else chain takes one place
         // on the stack however long it is.
         frm.change_top_type(CT_ELSE);
         frm.top().stage = brace_stage_e::ELSEIF;
         print_stack(LBCSSWAP, "=Swap   ", frm);
         return(true);
      }
      // the if is complete
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
      frm.pop(__func__, __LINE__);
      print_stack(LBCSPOP, "-IF-CCS ", frm);

      // The finished if may itself be the body of another statement, which gets the chance to
      // close before pc is looked at again.
      if (close_statement(frm, pc, state))
      {
         return(true);
      }
   }

   if (frm.top().stage == brace_stage_e::ELSEIF)
   {
      log_rule_B("indent_else_if");

      if (  chunk_is_token(pc, CT_IF)
         && (  !options::indent_else_if()
            || !chunk_is_newline(chunk_get_prev_nc(pc))))
      {
         // 'else if' forms one statement
         set_chunk_type(pc, CT_ELSEIF);
         frm.change_top_type(CT_ELSEIF);
         frm.top().stage = brace_stage_e::PAREN1;
         return(true);
      }
      // an else body; an 'if' on the next line becomes its first statement
      frm.top().stage = brace_stage_e::BRACE2;
   }

   // Works like the ELSE loop: a catch or finally takes over the entry of the try, and any other
   // chunk ends the statement and lets the enclosing one react.
   while (frm.top().stage == brace_stage_e::CATCH)
   {
      if (  chunk_is_token(pc, CT_CATCH)
         || chunk_is_token(pc, CT_FINALLY))
      {
         frm.change_top_type(pc->type);

         if (chunk_is_token(pc, CT_FINALLY))
         {
            // A finally has no parens and waits for its body directly.
            frm.top().stage = brace_stage_e::BRACE2;
         }
         else if (language_is_set(LANG_CS))
         {
            // A C# catch may come with an exception in parens, with a 'when' filter or with its
            // body alone, so the choice is left to the CATCH_WHEN stage. In other languages the
            // '(' is required.
            frm.top().stage = brace_stage_e::CATCH_WHEN;
         }
         else
         {
            frm.top().stage = brace_stage_e::PAREN1;
         }
         print_stack(LBCSSWAP, "=Swap   ", frm);
         return(true);
      }
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
      frm.pop(__func__, __LINE__);
      print_stack(LBCSPOP, "-TRY-CCS ", frm);

      if (close_statement(frm, pc, state))
      {
         return(true);
      }
   }

   if (frm.top().stage == brace_stage_e::CATCH_WHEN)
   {
      // False is returned although the stage was advanced: parse_cleanup must still push the '('
      // as a bracket, so that its ')' can end the PAREN1 stage.
      if (chunk_is_token(pc, CT_PAREN_OPEN))
      {
         set_chunk_type(pc, CT_SPAREN_OPEN);
         frm.change_top_type(CT_SPAREN_OPEN);
         frm.top().stage = brace_stage_e::PAREN1;
         return(false);
      }

      if (chunk_is_token(pc, CT_WHEN))
      {
         // parse_cleanup later recognises the filter's '(' by this type together with PAREN1, the
         // stage that OP_PAREN1 turns into when a '(' follows.
         frm.change_top_type(CT_WHEN);
         frm.top().stage = brace_stage_e::OP_PAREN1;
         return(true);
      }

      // A catch without parens goes straight to its body. The brace is not used up, because
      // parse_cleanup still has to push it and raise the levels.
      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         frm.top().stage = brace_stage_e::BRACE2;
         return(false);
      }
   }

   if (frm.top().stage == brace_stage_e::WHILE)
   {
      if (chunk_is_token(pc, CT_WHILE))
      {
         set_chunk_type(pc, CT_WHILE_OF_DO);
         frm.change_top_type(CT_WHILE_OF_DO);
         frm.top().stage = brace_stage_e::WOD_PAREN;
         return(true);
      }
      // The do is dropped from the stack and the error counted; parsing goes on with pc under the
      // enclosing entry.
      LOG_FMT(LWARN, "%s(%d): %s, orig_line is %u, Error: Expected 'while', got '%s'\n",
              __func__, __LINE__, cpd.filename.c_str(), pc->orig_line, pc->text());
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
      frm.pop(__func__, __LINE__);
      print_stack(LBCSPOP, "-Error  ", frm);
      cpd.error_count++;
   }

   // a body that is not in braces gets virtual ones
   if (  !chunk_is_token(pc, CT_BRACE_OPEN)
      && !pc->flags.test(PCF_IN_PREPROC)
      && (  frm.top().stage == brace_stage_e::BRACE2
         || frm.top().stage == brace_stage_e::BRACE_DO))
   {
      log_rule_B("indent_using_block");

      // A C# using statement that is itself the body of another statement gets no virtual brace
      // unless indent_using_block is set, so stacked usings stay on one level.
      if (  !language_is_set(LANG_CS)
         || !chunk_is_token(pc, CT_USING_STMT)
         || options::indent_using_block())
      {
         // Read before the push below, which makes the virtual brace the top entry.
         const c_token_t parent = frm.top().type;
         chunk_t         *vbrace = insert_vbrace(pc, false, frm);

         set_chunk_parent(vbrace, parent);

         // Raised only after the insertion, so the virtual brace keeps the outer level and the
         // body lies one deeper, as with a real brace.
         frm.level++;
         frm.brace_level++;
         LOG_FMT(LBCSPOP, "%s(%d): frm.brace_level increased to %zu\n",
                 __func__, __LINE__, frm.brace_level);
         log_pcf_flags(LBCSPOP, pc->flags);

         // The statement keeps its entry and its stage; the brace lies on top of it. When the
         // brace is closed, the statement is on top again and advances.
         frm.push(vbrace, __func__, __LINE__, brace_stage_e::NONE);
         frm.top().parent = parent;

         // pc got the outer levels from the walk before the brace existed and is now the first
         // chunk inside it.
         pc->level       = frm.level;
         pc->brace_level = frm.brace_level;

         frm.stmt_count = 0;
         frm.expr_count = 0;
         LOG_FMT(LTOK, "%s(%d): frm.stmt_count is %zu, frm.expr_count is %zu\n",
                 __func__, __LINE__, frm.stmt_count, frm.expr_count);
         // The marking at the top of parse_cleanup has already run for pc, and the counters were
         // not zero behind a ')', so the body's first chunk has to be marked here.
         chunk_flags_set(pc, PCF_STMT_START | PCF_EXPR_START);
         // One, not zero, because pc itself counts: with zero the chunk after it would be marked
         // as a start too.
         frm.stmt_count = 1;
         frm.expr_count = 1;
         LOG_FMT(LSTMT, "%s(%d): orig_line is %u, 2.marked '%s' as stmt start\n",
                 __func__, __LINE__, pc->orig_line, pc->text());
      }
   }

   // an 'if constexpr' keeps its parenthesis after the keyword
   const bool if_constexpr = (  frm.top().stage == brace_stage_e::PAREN1
                             && (  frm.top().type == CT_IF
                                || frm.top().type == CT_ELSEIF)
                             && chunk_is_token(pc, CT_CONSTEXPR));

   // In 'if constexpr (x)' the stage stays PAREN1 over the 'constexpr' and the '(' is expected one
   // chunk later.
   if (  !if_constexpr
      && !chunk_is_token(pc, CT_PAREN_OPEN)
      && (  frm.top().stage == brace_stage_e::PAREN1
         || frm.top().stage == brace_stage_e::WOD_PAREN))
   {
      LOG_FMT(LWARN, "%s(%d): %s, orig_line is %u, Error: Expected '(', got '%s' for '%s'\n",
              __func__, __LINE__, cpd.filename.c_str(), pc->orig_line, pc->text(),
              get_token_name(frm.top().type));
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
      // Without its parens the statement cannot be followed any further. It is removed and the
      // error counted, and pc is parsed as ordinary code.
      frm.pop(__func__, __LINE__);
      print_stack(LBCSPOP, "-Error  ", frm);
      cpd.error_count++;
   }
   // False also when a virtual brace was opened: pc may itself be a bracket or a statement keyword
   // that parse_cleanup still has to push.
   return(false);
}


/**
 * The closing brace of a namespace body, found by counting braces: the
 * levels of the chunks after the namespace are not known yet.
 */
chunk_t *find_namespace_close(chunk_t *brace_open)
{
   // A namespace inside a directive is matched against braces of that directive, one outside
   // against braces outside directives.
   const scope_e scope = brace_open->flags.test(PCF_IN_PREPROC) ? scope_e::PREPROC : scope_e::ALL;
   std::size_t   depth = 0;

   for (chunk_t *pc = brace_open; pc != nullptr; pc = chunk_get_next(pc, scope))
   {
      // braces of other directives do not count for code outside them
      if (  scope == scope_e::ALL
         && pc->flags.test(PCF_IN_PREPROC))
      {
         continue;
      }

      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         // The opening brace counts itself, so '{ { } }' runs 1, 2, 1, 0 and ends at the outer
         // closer. The depth is at least 1 before any decrement, so the unsigned counter does not
         // wrap. With a missing closer the loop runs out and the result is null.
         ++depth;
      }
      else if (chunk_is_token(pc, CT_BRACE_CLOSE))
      {
         if (--depth == 0)
         {
            return(pc);
         }
      }
   }
   return(nullptr);
}


// Runs when the walk reaches the keyword, ahead of the body: parse_cleanup later relies on the
// CT_NAMESPACE parent of the '{' to decide whether the brace level rises.
void mark_namespace(chunk_t *pns)
{
   LOG_FUNC_ENTRY();

   chunk_t *pc = chunk_get_prev_ncnnl(pns);
   bool    is_using = false;

   if (chunk_is_token(pc, CT_USING))
   {
      is_using = true;
      set_chunk_parent(pns, CT_USING);
   }
   pc = chunk_get_next_ncnnl(pns);

   while (pc != nullptr)
   {
      // The chunks from the name up to the '{' or ';' all get this parent. In 'namespace a = b;'
      // the semicolon keeps it, while in a using directive the semicolon is changed to CT_USING
      // below.
      set_chunk_parent(pc, CT_NAMESPACE);

      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         chunk_t *br_close = find_namespace_close(pc);

         log_rule_B("indent_namespace_limit");

         // A limit of 0 turns the long-block marking off.
         if (  options::indent_namespace_limit() != 0
            && br_close != nullptr)
         {
            // braces on one line have no line between them
            const std::size_t number_of_lines = (br_close->orig_line > pc->orig_line)
                                                ? br_close->orig_line - pc->orig_line - 1 : 0;

            LOG_FMT(LTOK, "%s(%d): br_close->orig_line is %u, pc->orig_line is %u\n",
                    __func__, __LINE__, br_close->orig_line, pc->orig_line);
            LOG_FMT(LTOK, "%s(%d): numberOfLines is %zu, indent_namespace_limit() is %d\n",
                    __func__, __LINE__, number_of_lines,
                    static_cast<int>(options::indent_namespace_limit()));

            if (number_of_lines > options::indent_namespace_limit())
            {
               LOG_FMT(LTOK, "%s(%d): PCF_LONG_BLOCK is set\n", __func__, __LINE__);
               chunk_flags_set(pc, PCF_LONG_BLOCK);
               chunk_flags_set(br_close, PCF_LONG_BLOCK);
            }
         }

         // Without a closer the end of the body is unknown, so no chunk is flagged as inside the
         // namespace. The error is counted and the walk goes on.
         if (br_close == nullptr)
         {
            LOG_FMT(LERR, "%s(%d): no match for '%s' at [%u:%u]",
                    __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
            log_func_stack_inline(LERR);
            cpd.error_count++;
         }
         else
         {
            const scope_e scope = pc->flags.test(PCF_IN_PREPROC) ? scope_e::PREPROC : scope_e::ALL;

            // Starts behind the '{' and includes the closer. It uses the same scope as
            // find_namespace_close, so br_close is reached.
            for (chunk_t *tmp = chunk_get_next(pc, scope); tmp != nullptr; tmp = chunk_get_next(tmp, scope))
            {
               chunk_flags_set(tmp, PCF_IN_NAMESPACE);

               if (tmp == br_close)
               {
                  break;
               }
            }
            set_chunk_parent(pc, CT_NAMESPACE);
            set_chunk_parent(br_close, CT_NAMESPACE);
         }
         return;
      }

      if (chunk_is_token(pc, CT_SEMICOLON))
      {
         if (is_using)
         {
            set_chunk_parent(pc, CT_USING);
         }
         return;
      }
      pc = chunk_get_next_ncnnl(pc);
   }
}


std::int32_t preproc_start(BraceState &state, ParseFrame &frm, chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   // Taken before anything changes: a '#' with nothing behind it and the '#' of a #define get the
   // current level.
   const std::int32_t result = state.pp_level;
   chunk_t            *next  = chunk_get_next_ncnnl(pc);

   if (next == nullptr)
   {
      return(result);
   }
   state.preproc_type = next->type;

   if (state.preproc_type != CT_PP_DEFINE)
   {
      // The frame and the saved frames are left to fl_check for all other directives, and its
      // result becomes the pp_level of the '#'.
      return(fl_check(state.frames, frm, state.pp_level, pc));
   }
   // a #define body is parsed one level deep in a frame of its own
   fl_push(state.frames, frm);
   // Cleared only after fl_push has kept the surrounding frame. The walk reads the level after
   // this call, so even the '#' of a #define gets level 1, however deep the code around it is.
   frm.clear();
   frm.level       = 1;
   frm.brace_level = 1;
   // The entry has no chunk. Its type tells parse_cleanup that a closer without an opener in a
   // macro body is to be tolerated.
   frm.push(nullptr);
   frm.change_top_type(CT_PP_DEFINE);

   return(result);
}


/**
 * Whether the brace at the top is the body of a namespace directly inside
 * another namespace body that, by the options, shares its brace level.
 */
bool is_single_namespace_body(const ParseFrame &frm)
{
   // Three entries are needed: the bottom, the outer namespace and the inner one. Entries pushed
   // without a chunk have a null pc and are ruled out before their parent type is asked for.
   if (  frm.size() < 3
      || frm.top().pc == nullptr
      || frm.prev().pc == nullptr
      || get_chunk_parent_type(frm.top().pc) != CT_NAMESPACE
      || get_chunk_parent_type(frm.prev().pc) != CT_NAMESPACE)
   {
      return(false);
   }
   // This must agree with the single_ns test where parse_cleanup opens the brace, or brace_level
   // would drift. With both options on, 'namespace a { namespace b {' reaches brace level 1 and
   // stays there; the closer of b leaves it at 1 and that of a brings it to 0.
   return(  options::indent_namespace()
         && options::indent_namespace_single_indent());
}


// Expects pc to carry the frame's current levels already; they are corrected here when pc closes a
// bracket or when a virtual brace is opened or closed before it.
void parse_cleanup(BraceState &state, ParseFrame &frm, chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (log_sev_on(LTOK))
   {
      log_fmt(LTOK, "%s(%d): orig_line is %u, orig_col is %u, type is %s, tos is %zu, TOS.type is %s, TOS.stage is %s, ",
              __func__, __LINE__, pc->orig_line, pc->orig_col, get_token_name(pc->type),
              frm.size() - 1, get_token_name(frm.top().type), get_brace_stage_name(frm.top().stage));
      log_pcf_flags(LTOK, pc->flags);
      log_fmt(LTOK, "%s(%d): orig_line is %u, type is %s, text() is '%s'\n",
              __func__, __LINE__, pc->orig_line, get_token_name(pc->type), pc->text());
      log_fmt(LTOK, "%s(%d): frm.stmt_count is %zu, frm.expr_count is %zu\n",
              __func__, __LINE__, frm.stmt_count, frm.expr_count);
   }

   // statement and expression starts
   if (  (  frm.stmt_count == 0
         || frm.expr_count == 0)
      && !chunk_is_semicolon(pc)
      && !chunk_is_token(pc, CT_BRACE_CLOSE)
      && !chunk_is_token(pc, CT_VBRACE_CLOSE)
      && !chunk_is_str(pc, ")", 1)
      && !chunk_is_str(pc, "]", 1))
   {
      // In 'a = b;' a starts both the statement and its first expression; the '=' resets
      // expr_count alone, so b starts an expression only.
      chunk_flags_set(pc, PCF_EXPR_START | ((frm.stmt_count == 0) ? PCF_STMT_START : PCF_NONE));
      LOG_FMT(LSTMT, "%s(%d): orig_line is %u, 1.marked '%s' as %s, start stmt_count is %zu, expr_count is %zu\n",
              __func__, __LINE__, pc->orig_line, pc->text(),
              pc->flags.test(PCF_STMT_START) ? "stmt" : "expr", frm.stmt_count, frm.expr_count);
   }
   frm.stmt_count++;
   frm.expr_count++;
   LOG_FMT(LTOK, "%s(%d): frm.stmt_count is %zu, frm.expr_count is %zu\n",
           __func__, __LINE__, frm.stmt_count, frm.expr_count);

   // The '(' itself is not flagged, as open_sparens rises later in its own visit. The matching ')'
   // is flagged here and loses the flag again when it is closed below.
   if (frm.open_sparens > 0)
   {
      chunk_flags_set(pc, PCF_IN_SPAREN);

      // inside a for header
      if (frm.for_below_top())
      {
         chunk_flags_set(pc, PCF_IN_FOR);
      }

      // The entry right below the top must be the for itself, so a semicolon deeper inside the
      // header, such as one in a lambda body, does not get this parent.
      if (  chunk_is_token(pc, CT_SEMICOLON)
         && frm.size() > 2
         && frm.prev().type == CT_FOR)
      {
         set_chunk_parent(pc, CT_FOR);
      }
   }

   // statement stages
   if (  frm.top().stage != brace_stage_e::NONE
      && !chunk_is_token(pc, CT_AUTORELEASEPOOL)
      && check_complex_statements(frm, pc, state))
   {
      return;
   }

   // the end of a virtually braced statement
   if (frm.top().type == CT_VBRACE_OPEN)
   {
      if (chunk_is_semicolon(pc))
      {
         // Set before the call so that the virtual closer goes behind the semicolon, which belongs
         // to the statement.
         state.consumed = true;
         close_statement(frm, pc, state);
      }
      else if (  language_is_set(LANG_PAWN | LANG_D)
              && chunk_is_token(pc, CT_BRACE_CLOSE))
      {
         // In Pawn and D the last statement of a block may lack its semicolon. consumed is still
         // false, so the virtual brace is closed in front of the '}', which then meets its own '{'
         // on the stack.
         close_statement(frm, pc, state);
      }
   }

   // closing brackets
   if (is_closing_bracket(pc))
   {
      if (  chunk_is_token(pc, CT_PAREN_CLOSE)
         && (  frm.top().type == CT_FPAREN_OPEN
            || frm.top().type == CT_SPAREN_OPEN))
      {
         // Relies on the token enumeration, where each closer's value is its opener's plus one.
         // The match test below uses the same rule.
         set_chunk_type(pc, static_cast<c_token_t>(frm.top().type + 1));

         if (chunk_is_token(pc, CT_SPAREN_CLOSE))
         {
            frm.open_sparens--;
            chunk_flags_clr(pc, PCF_IN_SPAREN);
         }
      }

      if (pc->type != frm.top().type + 1)
      {
         LOG_FMT(LWARN, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));

         if (frm.top().type != CT_EOF)
         {
            LOG_FMT(LWARN, "%s(%d): (frm.top().type + 1) is %s\n",
                    __func__, __LINE__, get_token_name(static_cast<c_token_t>(frm.top().type + 1)));
         }

         // A stray closer is ignored, with the levels unchanged, inside a directive, at the bottom
         // of the stack or in a macro body, where the opener may stand elsewhere. In ordinary code
         // it ends the program.
         if (  !pc->flags.test(PCF_IN_PREPROC)
            && frm.top().type != CT_EOF
            && frm.top().type != CT_PP_DEFINE)
         {
            LOG_FMT(LWARN, "%s(%d): File: %s, orig_line is %u, orig_col is %u, Error: Unexpected '%s' for '%s', which was on line %zu\n",
                    __func__, __LINE__, cpd.filename.c_str(), pc->orig_line, pc->orig_col,
                    pc->text(), get_token_name(frm.top().type), frm.top().open_line);
            print_stack(LBCSPOP, "=Error  ", frm);
            cpd.error_count++;
            brace_fatal(EXIT_FAILURE);
         }
      }
      else
      {
         state.consumed = true;
         set_chunk_parent(pc, frm.top().parent);
         frm.level--;

         // Parens, square and angle brackets count for level only: in '{ f(x); }' at the outermost
         // level, x has level 2 but brace level 1.
         if (  chunk_is_token(pc, CT_BRACE_CLOSE)
            || chunk_is_token(pc, CT_VBRACE_CLOSE)
            || chunk_is_token(pc, CT_MACRO_CLOSE))
         {
            // Asked before the pop, since it needs the closing brace's own entry on top and the
            // outer one below it.
            if (!is_single_namespace_body(frm))
            {
               frm.brace_level--;
            }
            LOG_FMT(LBCSPOP, "%s(%d): frm.brace_level decreased to %zu",
                    __func__, __LINE__, frm.brace_level);
            log_pcf_flags(LBCSPOP, pc->flags);
         }
         // The walk had given the closer the inner level; now it gets the same levels as its
         // opener.
         pc->level       = frm.level;
         pc->brace_level = frm.brace_level;
         LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type));
         frm.pop(__func__, __LINE__);
         print_stack(LBCSPOP, "-Close  ", frm);

         // a braced block that is the direct content of a virtual brace ends
         // it, unless it is an initializer that the statement goes on after
         if (  frm.top().stage == brace_stage_e::NONE
            && (  chunk_is_token(pc, CT_VBRACE_CLOSE)
               || chunk_is_token(pc, CT_BRACE_CLOSE))
            && chunk_is_token(frm.top().pc, CT_VBRACE_OPEN))
         {
            chunk_t *after = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

            // In 'if (a) x = {1, 2};' the '}' is only part of the statement, which runs on to the
            // semicolon. A block behind a macro name, as in 'if (a) MACRO { f(); }', ends it.
            const bool initializer = (  pc->parent_type == CT_ASSIGN
                                     || pc->parent_type == CT_RETURN
                                     || pc->parent_type == CT_BRACED_INIT_LIST
                                     || chunk_is_token(after, CT_SEMICOLON)
                                     || chunk_is_token(after, CT_COMMA));

            if (!initializer)
            {
               // The unnamed entry plays a statement whose body has just closed:
               // handle_complex_close pops it and goes on to the virtual brace, which gets its
               // closer behind pc.
               frm.push(nullptr);
               frm.top().stage = brace_stage_e::BRACE2;
            }
         }

         // Advances the statement that owned the bracket: the ')' of 'if (a)' takes it from PAREN1
         // to BRACE2, and the '}' of its body takes it on to ELSE or off the stack.
         if (frm.top().stage != brace_stage_e::NONE)
         {
            handle_complex_close(frm, pc, state);
         }
      }
   }

   // the semicolon after the condition of a do-while
   if (frm.top().stage == brace_stage_e::WOD_SEMI)
   {
      // The ')' that has just led to this stage is already used up and must not be taken for the
      // missing semicolon; the check waits for the next chunk.
      if (!state.consumed)
      {
         if (chunk_is_semicolon(pc))
         {
            state.consumed = true;
            set_chunk_parent(pc, CT_WHILE_OF_DO);
         }
         else
         {
            LOG_FMT(LWARN, "%s: %s(%d): %u: Error: Expected a semicolon for WHILE_OF_DO, but got '%s'\n",
                    cpd.filename.c_str(), __func__, __LINE__, pc->orig_line, get_token_name(pc->type));
            cpd.error_count++;
         }
         // The do-while is popped whether the semicolon came or not, so one missing semicolon is
         // reported once.
         handle_complex_close(frm, pc, state);
      }
      else if (language_is_set(LANG_PAWN))
      {
         chunk_t *next = chunk_get_next_ncnnl(pc);

         if (  next != nullptr
            && !chunk_is_semicolon(next))
         {
            // Pawn allows the semicolon to be left out. The virtual one is the next chunk the walk
            // visits, and it ends the statement in the normal way.
            pawn_add_vsemi_after(pc);
         }
      }
   }

   // the parent type of an opener
   c_token_t parent = pc->parent_type;

   if (  chunk_is_token(pc, CT_PAREN_OPEN)
      || chunk_is_token(pc, CT_FPAREN_OPEN)
      || chunk_is_token(pc, CT_SPAREN_OPEN)
      || chunk_is_token(pc, CT_BRACE_OPEN))
   {
      chunk_t *prev = chunk_get_prev_ncnnl(pc);

      if (prev != nullptr)
      {
         if (  chunk_is_token(pc, CT_PAREN_OPEN)
            || chunk_is_token(pc, CT_FPAREN_OPEN)
            || chunk_is_token(pc, CT_SPAREN_OPEN))
         {
            switch (prev->type)
            {
            case CT_IF:
            // In 'if constexpr (' the chunk before the paren is the 'constexpr'; the parent still
            // comes out as the if, because it is read from the stack.
            case CT_CONSTEXPR:
            case CT_ELSEIF:
            case CT_WHILE:
            case CT_DO:
            case CT_FOR:
            case CT_SWITCH:
            case CT_CATCH:
            case CT_SYNCHRONIZED:
            case CT_D_VERSION:
            case CT_D_VERSION_IF:
            case CT_D_SCOPE:
            case CT_D_SCOPE_IF:
               set_chunk_type(pc, CT_SPAREN_OPEN);
               parent = frm.top().type;
               // Raised for exactly the parens that become CT_SPAREN_OPEN here, and lowered when a
               // ')' is retyped to CT_SPAREN_CLOSE.
               frm.open_sparens++;
               break;

            case CT_WHEN:
               // the exception filter of a C# catch is a statement paren,
               // as the catch's own is; a word 'when' elsewhere is none
               if (  frm.top().type == CT_WHEN
                  && frm.top().stage == brace_stage_e::PAREN1)
               {
                  set_chunk_type(pc, CT_SPAREN_OPEN);
                  parent = CT_WHEN;
                  frm.open_sparens++;
               }
               break;

            case CT_FUNCTION:
               set_chunk_type(pc, CT_FPAREN_OPEN);
               parent = CT_FUNCTION;
               break;

            case CT_ENUM:
               if (language_is_set(LANG_OC))
               {
                  set_chunk_type(pc, CT_FPAREN_OPEN);
                  parent = CT_ENUM;
               }
               break;

            case CT_DECLSPEC:
               parent = CT_DECLSPEC;
               break;

            default:
               break;
            }
         }
         else // CT_BRACE_OPEN
         {
            // Tested first, so the body of a waiting statement gets that statement as its parent
            // whatever chunk stands before the brace.
            if (frm.top().stage != brace_stage_e::NONE)
            {
               // the body of a complex statement
               parent = frm.top().type;
            }
            else if (  chunk_is_token(prev, CT_ASSIGN)
                    && prev->str[0] == '=')
            {
               parent = CT_ASSIGN;
            }
            else if (  chunk_is_token(prev, CT_RETURN)
                    && language_is_set(LANG_CPP))
            {
               parent = CT_RETURN;
            }
            else if (chunk_is_token(prev, CT_FPAREN_CLOSE))
            {
               if (  language_is_set(LANG_OC)
                  && get_chunk_parent_type(prev) == CT_ENUM)
               {
                  parent = CT_ENUM;
               }
               else
               {
                  parent = CT_FUNCTION;
               }
            }
         }
      }
   }

   // opening brackets
   if (is_opening_bracket(pc))
   {
      // The opener already has its own level from the walk, so this affects only what comes behind
      // it.
      frm.level++;

      bool single_ns = false;

      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_MACRO_OPEN))
      {
         // a namespace body directly inside another one keeps the brace level
         if (  get_chunk_parent_type(pc) == CT_NAMESPACE
            && frm.top().pc != nullptr
            && get_chunk_parent_type(frm.top().pc) == CT_NAMESPACE)
         {
            LOG_FMT(LBCSPOP, "%s(%d): parent_type is NAMESPACE\n", __func__, __LINE__);
            LOG_FMT(LBCSPOP, "%s(%d): tmp->parent_type is NAMESPACE\n", __func__, __LINE__);
            log_rule_B("indent_namespace");
            log_rule_B("indent_namespace_single_indent");

            if (  options::indent_namespace()
               && options::indent_namespace_single_indent())
            {
               LOG_FMT(LBCSPOP, "%s(%d): Options are SINGLE\n", __func__, __LINE__);
               single_ns = true;
            }
         }

         if (!single_ns)
         {
            frm.brace_level++;
         }
      }
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, orig_col is %u, text() is '%s', type is %s, parent_type is %s\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(),
              get_token_name(pc->type), get_token_name(pc->parent_type));

      if (  !single_ns
         && (  chunk_is_token(pc, CT_BRACE_OPEN)
            || chunk_is_token(pc, CT_MACRO_OPEN)))
      {
         LOG_FMT(LBCSPOP, "%s(%d): frm.brace_level increased to %zu\n",
                 __func__, __LINE__, frm.brace_level);
      }
      frm.push(pc, __func__, __LINE__, brace_stage_e::NONE);
      // Kept in the entry so that the closer can be given the same parent later.
      frm.top().parent = parent;
      set_chunk_parent(pc, parent);
   }
   LOG_FMT(LBCSPOP, "%s(%d):\n", __func__, __LINE__);

   // links to the switch
   if (  (  chunk_is_token(pc, CT_BRACE_OPEN)
         && get_chunk_parent_type(pc) == CT_SWITCH)
      || chunk_is_token(pc, CT_CASE)
      || chunk_is_token(pc, CT_DEFAULT)
      || chunk_is_token(pc, CT_BREAK))
   {
      LOG_FMT(LBCSPOP, "%s(%d): pc->orig_line is %u, pc->orig_col is %u\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col);
      LOG_FMT(LBCSPOP, "%s(%d): idx is %zu\n", __func__, __LINE__, frm.size());

      if (  chunk_is_token(pc, CT_CASE)
         || chunk_is_token(pc, CT_DEFAULT))
      {
         set_chunk_parent(pc, CT_SWITCH);
      }

      // for the switch body the entry below its brace is the switch itself
      if (  frm.size() > 1
         && frm.prev().pc != nullptr)
      {
         // At a case label the top is the brace of the switch and the entry below it is the
         // switch. A break in a nested block is linked to what owns that block instead, for
         // example the if in 'if (x) break;'.
         chunk_set_parent(pc, frm.prev().pc);
      }
   }

   // the first stage of a statement keyword
   push_statement(frm, pc);

   // statement resets
   if (  chunk_is_token(pc, CT_SQUARE_OPEN)
      || (  chunk_is_token(pc, CT_BRACE_OPEN)
         && get_chunk_parent_type(pc) != CT_ASSIGN)
      || chunk_is_token(pc, CT_BRACE_CLOSE)
      || chunk_is_token(pc, CT_VBRACE_CLOSE)
      || (  chunk_is_token(pc, CT_SPAREN_OPEN)
         && get_chunk_parent_type(pc) == CT_FOR)
      || chunk_is_token(pc, CT_COLON)
      || chunk_is_token(pc, CT_OC_END)
      || (  chunk_is_semicolon(pc)
         && frm.top().type != CT_PAREN_OPEN
         && frm.top().type != CT_FPAREN_OPEN
         && frm.top().type != CT_SPAREN_OPEN)
      || chunk_is_token(pc, CT_MACRO))
   {
      LOG_FMT(LSTMT, "%s(%d): orig_line is %u, reset1 stmt on '%s'\n",
              __func__, __LINE__, pc->orig_line, pc->text());
      // The '(' of a for resets too, so the first part of its header counts as a statement.
      // Semicolons inside parens do not reset the statement, so the later parts start expressions
      // only, through the switch below.
      frm.stmt_count = 0;
      frm.expr_count = 0;
      LOG_FMT(LTOK, "%s(%d): frm.stmt_count is %zu, frm.expr_count is %zu\n",
              __func__, __LINE__, frm.stmt_count, frm.expr_count);
   }

   // expression resets
   LOG_FMT(LSTMT, "%s(%d): Mark expression starts: orig_line is %u, orig_col is %u, text() is '%s'\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());

   bool reset_expr = false;

   // An expression starts anew behind operators, openers and separators. A closing ')' or ']' is
   // not in the list, since what follows it continues the expression.
   switch (pc->type)
   {
   case CT_ARITH:
   case CT_SHIFT:
   case CT_ASSIGN:
   case CT_CASE:
   case CT_COMPARE:
   case CT_BOOL:
   case CT_MINUS:
   case CT_PLUS:
   case CT_CARET:
   case CT_ANGLE_OPEN:
   case CT_ANGLE_CLOSE:
   case CT_RETURN:
   case CT_THROW:
   case CT_GOTO:
   case CT_CONTINUE:
   case CT_PAREN_OPEN:
   case CT_FPAREN_OPEN:
   case CT_SPAREN_OPEN:
   case CT_BRACE_OPEN:
   case CT_SEMICOLON:
   case CT_VSEMICOLON:
   case CT_COMMA:
   case CT_NOT:
   case CT_INV:
   case CT_COLON:
   case CT_QUESTION:
      reset_expr = true;
      break;

   case CT_STAR:
   {
      // A run of stars counts as one: in 'a = **p' the first star is marked as a start, the second
      // is not, and p is marked because only the last star resets the counter.
      chunk_t *next = chunk_get_next_ncnnl(pc);
      reset_expr = (  next != nullptr
                   && !chunk_is_token(next, CT_STAR));
      break;
   }

   default:
      break;
   }

   if (reset_expr)
   {
      frm.expr_count = 0;
      LOG_FMT(LSTMT, "%s(%d): orig_line is %u, orig_col is %u, reset expr on '%s'\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
   }
}


void brace_cleanup_walk()
{
   BraceState state;
   ParseFrame frm;
   chunk_t    *pc = chunk_get_head();

   while (pc != nullptr)
   {
      LOG_FMT(LTOK, "%s(%d): orig_line is %u, orig_col is %u, text() is '%s'\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());

      // the directive has ended
      if (  state.preproc_type != CT_NONE
         && !pc->flags.test(PCF_IN_PREPROC))
      {
         // Only a #define put the outer frame aside. It has to come back before pc, the first
         // chunk outside the directive, gets its levels below.
         if (state.preproc_type == CT_PP_DEFINE)
         {
            fl_pop(state.frames, frm);
         }
         state.preproc_type = CT_NONE;
      }
      const std::int32_t pp = chunk_is_token(pc, CT_PREPROC)
                              ? preproc_start(state, frm, pc) : state.pp_level;
      LOG_FMT(LTOK, "%s(%d): pp_level is %zu\n", __func__, __LINE__, static_cast<std::size_t>(pp));

      if (  language_is_set(LANG_PAWN)
         && frm.top().type == CT_VBRACE_OPEN
         && chunk_is_token(pc, CT_NEWLINE))
      {
         // In Pawn a line end may finish a statement without a semicolon. The walk goes on with
         // the chunk this call returns, and a null result ends the pass.
         pc = pawn_check_vsemicolon(pc);

         if (pc == nullptr)
         {
            return;
         }
      }

      if (chunk_is_token(pc, CT_NAMESPACE))
      {
         mark_namespace(pc);
      }
      // Comments, newlines and the contents of most directives keep these values, as they are not
      // parsed; insert_vbrace may still move comments and newlines one level deeper.
      pc->level       = frm.level;
      pc->brace_level = frm.brace_level;
      pc->pp_level    = static_cast<std::size_t>(pp);

      if (  !chunk_is_comment(pc)
         && !chunk_is_newline(pc)
         && !chunk_is_token(pc, CT_ATTRIBUTE)
         && !chunk_is_token(pc, CT_IGNORED)
         && (  state.preproc_type == CT_NONE
            || state.preproc_type == CT_PP_DEFINE))
      {
         state.consumed = false;
         parse_cleanup(state, frm, pc);

         // the text lies outside the chunk's first cache line: read it only for the log
         if (log_sev_on(LBCSAFTER))
         {
            print_stack(LBCSAFTER, chunk_is_token(pc, CT_VBRACE_CLOSE) ? "Virt-}\n" : pc->text(), frm);
         }
      }
      // Read only now, so that a virtual closer or semicolon inserted behind pc during parsing is
      // the next chunk visited.
      pc = chunk_get_next(pc);
   }
}

} // namespace


void brace_cleanup()
{
   LOG_FUNC_ENTRY();

   cpd.stage = qvl_stage_e::BRACE_CLEANUP;

   // Covers the exceptions thrown on broken preconditions, such as the null check in
   // close_statement. The chunk list is half processed by then, so the program ends instead of
   // handing it to a later pass.
   try
   {
      brace_cleanup_walk();
   }
   catch (const std::exception &ex)
   {
      // an internal inconsistency: stop with its message instead of aborting
      log_flush(true);
      fprintf(stderr, "%s\n", ex.what());
      brace_fatal(70);
   }
}

/**
 * @file tokenize_cleanup.cpp
 * Re-types tokens whose meaning the tokenizer cannot know from their text
 * alone, and tells template angle brackets apart from comparisons.
 */
#include "tokenize_cleanup.h"

#include "chunk_list.h"
#include "combine_skip.h"
#include "combine_tools.h"
#include "flag_braced_init_list.h"
#include "flag_decltype.h"
#include "keywords.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "punctuators.h"
#include "quorvel.h"
#include "space.h"
#include "tokenize.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>


namespace
{

// Re-types the chunks of the global list in place, from their neighbours and the set languages.
// tokenize_cleanup first joins split pairs in a walk of its own, then moves a prev, pc, next
// window over the code chunks and applies numbered rules in order, so a type set by one rule is
// seen by the later ones. A '<' goes to check_template, which scans ahead for its '>' and marks
// both as template or makes the '<' a comparison; two caches, emptied when the pass starts, spare
// repeated scans. tokenize_trailing_return_types is a separate walk that needs function
// parentheses to be typed already.
constexpr log_sev_t LCURRENT = LTEMPL;

using namespace quorvel;


/**
 * The result of the last backward scan for a condition context, so that a
 * run of '<' in one statement does not scan the same chunks again and again.
 * Reaching the '<' of the last scan with no semicolon seen on the way means
 * the rest of the scan would repeat the last one: its answer holds.
 */
struct condition_cache_t
{
   // Compared by address only. Null until the first scan has ended, and a null never equals the pc
   // of the backward loop, so an empty cache gives no hit.
   const chunk_t *start        = nullptr;
   bool          in_condition = false;
};

// Holds chunk addresses, so it must not outlive the chunk list: tokenize_cleanup puts a fresh
// value here before its first '<'.
condition_cache_t g_condition_cache;


/**
 * The '<' that the last failed forward scan left open: it met no '>' for
 * any of them before it stopped, so a scan from one of them (with the same
 * condition context) stops at the same place without a match. Remembering
 * them keeps a long run of comparisons from being scanned once per '<'.
 */
struct open_angle_cache_t
{
   // Used as keys and not dereferenced. A '<' from position 2 of the scan's stack upwards lands
   // here; the '<' the scan began with does not need to, since check_template retypes it at once.
   std::unordered_set<const chunk_t *> angles;
   bool                                in_condition = false;

   // The condition context must match because it changes where a scan stops: inside a condition a
   // CT_BOOL or CT_COMPARE ends it, outside it runs on past them and may still find a '>'.
   bool holds(const chunk_t *pc, bool cond) const
   {
      return(  cond == in_condition
            && angles.count(pc) != 0);
   }
};

// Describes one scan, the latest that failed: the next failure clears the set and fills it anew,
// while a scan that finds its '>' leaves it as it was.
open_angle_cache_t g_open_angles;


// Ends the program before an unsigned counter is decremented at zero, where it would wrap to a
// huge value. Callers pass their own __func__ and __LINE__, so the message names the place of the
// check, and being noreturn it lets them decrement right after the test.
[[noreturn]] void template_fatal(const char *func, int line, const char *what, const chunk_t *pc)
{
   fprintf(stderr, "%s(%d): %s is ZERO, cannot be decremented, at line %u, column %u\n",
           func, line, what, pc->orig_line, pc->orig_col);
   quorvel_fatal_exit(70);
}


// Walks back from a '<' and answers whether it stands in a condition. An if, return or while
// counts as long as no semicolon was passed; a for counts after exactly one. In 'for (i = 0; i <
// n; ++i)' the walk passes one ';', then meets 'for' and gives true; from the third part it would
// stop at the second ';' and give false.
bool in_condition_context(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   bool semicolon_seen = false;
   bool in_condition   = false;

   for (chunk_t *pc = chunk_get_prev_ncnnl(start, scope_e::PREPROC);
        pc != nullptr;
        pc = chunk_get_prev_ncnnl(pc, scope_e::PREPROC))
   {
      // With a semicolon already passed the cached answer does not apply: it was found with the
      // if, return and while tests active, and these are now off while the test for 'for' is on.
      if (  pc == g_condition_cache.start
         && !semicolon_seen)
      {
         in_condition = g_condition_cache.in_condition;
         break;
      }

      if (chunk_is_token(pc, CT_SEMICOLON))
      {
         // A second semicolon lies beyond the middle part of a for header, so nothing further back
         // can make this a condition.
         if (semicolon_seen)
         {
            break;
         }
         semicolon_seen = true;
         continue;
      }

      // A ']' ends the walk with false, even within an if: in 'if (a[i] && b < c)' the walk from
      // '<' meets ']' before it gets to 'if'.
      if (chunk_is_token(pc, CT_SQUARE_CLOSE))
      {
         break;
      }

      if (chunk_is_token(pc, CT_DECLTYPE))
      {
         flag_cpp_decltype(pc);
         continue;
      }

      // An opening brace normally means that the '<' is the start of a block's content, so the
      // walk ends. The exception is a braced init list inside decltype, which is flagged and
      // walked through.
      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         if (  pc->flags.test(PCF_IN_DECLTYPE)
            && detect_cpp_braced_init_list(pc->prev, pc))
         {
            flag_cpp_braced_init_list(pc->prev, pc);
            continue;
         }
         break;
      }

      // A closing brace ends an earlier block or statement, unless it belongs to a braced init
      // list or lies in a decltype; those are part of the same expression and the walk goes on
      // through them.
      if (chunk_is_token(pc, CT_BRACE_CLOSE))
      {
         if (  pc->parent_type != CT_BRACED_INIT_LIST
            && !pc->flags.test(PCF_IN_DECLTYPE))
         {
            break;
         }
         continue;
      }

      if (  !semicolon_seen
         && (  chunk_is_token(pc, CT_IF)
            || chunk_is_token(pc, CT_RETURN)
            || chunk_is_token(pc, CT_WHILE)
            || chunk_is_token(pc, CT_WHILE_OF_DO)))
      {
         in_condition = true;
         break;
      }

      if (  semicolon_seen
         && chunk_is_token(pc, CT_FOR))
      {
         in_condition = true;
         break;
      }
   }
   // Stored even when the answer came from the cache, so the remembered start moves forward with
   // the walk and the next '<' of the statement has just the chunks between the two to look at.
   g_condition_cache.start        = start;
   g_condition_cache.in_condition = in_condition;
   return(in_condition);
}


// Must be called before the split, since it logs the whole text of pc, such as '>>'; afterwards pc
// would hold a single '>'.
void log_split(const chunk_t *pc, bool split)
{
   if (split)
   {
      LOG_FMT(LTEMPL, "%s(%d): {split '%s' at orig_line %u, orig_col %u}\n",
              __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   }
   else
   {
      LOG_FMT(LTEMPL, "%s(%d): do not split '%s' at orig_line %u, orig_col %u\n",
              __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   }
}


//! The walk after the 'template' keyword: up to the '>' that closes its '<'.
chunk_t *scan_template_keyword_list(chunk_t *start)
{
   // Starts at 1 for the '<' at start, which the loop does not visit. For
   // 'template<template<class> class B>' the level goes 1, 2, 1, 0, and the chunk that brings it
   // to 0 is the result.
   std::size_t level       = 1;
   // Angles count only while this is 0, so the '>' in 'template<bool B = (a > b)>' does not close
   // the list. A ')' without a '(' is ignored instead of wrapping the counter.
   std::size_t paren_count = 0;
   chunk_t     *pc;

   for (pc = chunk_get_next_ncnnl(start, scope_e::PREPROC);
        pc != nullptr;
        pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC))
   {
      LOG_FMT(LTEMPL, "%s(%d): type is %s, level is %zu\n",
              __func__, __LINE__, get_token_name(pc->type), level);

      if (  pc->str[0] == '>'
         && pc->len() > 1)
      {
         // '>=' stays whole, whereas '>>' and '>>=' are cut after their first character. The test
         // does not look at paren_count, so a shift in parentheses is cut as well;
         // handle_double_angle_close can join two such adjacent halves again.
         if (pc->str[1] == '=')
         {
            log_split(pc, false);
         }
         else
         {
            log_split(pc, true);
            // After the split pc is a lone '>' and is counted in this same turn; the rest is a
            // chunk of its own that the next turn meets. '>>>' is thus taken apart in two turns.
            split_off_angle_close(pc);
         }
      }

      if (chunk_is_token(pc, CT_DECLTYPE))
      {
         flag_cpp_decltype(pc);
      }
      else if (chunk_is_token(pc, CT_PAREN_OPEN))
      {
         ++paren_count;
      }
      else if (chunk_is_token(pc, CT_PAREN_CLOSE))
      {
         if (paren_count > 0)
         {
            --paren_count;
         }
      }

      if (paren_count == 0)
      {
         if (chunk_is_str(pc, "<", 1))
         {
            ++level;
         }
         else if (chunk_is_str(pc, ">", 1))
         {
            // The loop leaves as soon as level gets to 0, so it is at least 1 here; the check
            // guards the unsigned decrement should that ever change.
            if (level == 0)
            {
               template_fatal(__func__, __LINE__, "level", pc);
            }
            --level;

            if (level == 0)
            {
               break;
            }
         }
      }
   }
   // Null when the walk ran out of chunks before the level got to 0; check_template then treats
   // the '<' as a comparison.
   return(pc);
}


//! The forward scan after an ordinary '<': up to its '>' or a chunk that ends the search.
chunk_t *scan_template_args(chunk_t *start, bool in_type_cast, bool in_condition)
{
   // entry 0 is never used, entry 1 is the opening angle
   constexpr std::size_t MAX_TOKENS = 1024;
   // A stack of the '<' and '(' still open, with openers holding the chunk for each entry at the
   // same index. num_tokens is the index of the top and is at least 1 at the start of each turn,
   // because a path that brings it to 0 returns.
   c_token_t             tokens[MAX_TOKENS];
   const chunk_t         *openers[MAX_TOKENS];
   std::size_t           num_tokens = 1;

   tokens[1]  = CT_ANGLE_OPEN;
   openers[1] = start;

   // the '<' still open when the scan stops without a match
   auto remember_open = [&]()
   {
      // Position 1 is left out because it is the '<' being judged. In 'a < b < c;' the first scan
      // stops at ';' with the second '<' at position 2, so when the main walk arrives there it
      // becomes a comparison without another scan.
      g_open_angles.angles.clear();
      g_open_angles.in_condition = in_condition;

      for (std::size_t idx = 2; idx <= num_tokens; ++idx)
      {
         if (tokens[idx] == CT_ANGLE_OPEN)
         {
            g_open_angles.angles.insert(openers[idx]);
         }
      }
   };
   auto stop = [&](chunk_t *end)
   {
      // Failing exits go through here so that the cache matches the scan that just ended. The exit
      // with a matching '>' returns directly and leaves the cache alone.
      remember_open();
      return(end);
   };

   chunk_t *pc = chunk_get_next_ncnnl(start, scope_e::PREPROC);

   while (pc != nullptr)
   {
      LOG_FMT(LTEMPL, "%s(%d): pc->orig_line is %u, pc->orig_col is %u, type is %s, num_tokens is %zu\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, get_token_name(pc->type), num_tokens);
      log_rule_B("tok_split_gte");

      // Goes from '{' straight to the chunk after its '}', so angles and semicolons within the
      // braces have no influence on the stack. That next chunk is then handled in the same turn,
      // and it may itself be a '{', which has its own branch below.
      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         // a braced group is passed over
         chunk_t *close = chunk_skip_to_match(pc, scope_e::PREPROC);

         // Without a matching '}' there is no place to go on from, so the search counts as failed.
         if (close == nullptr)
         {
            return(stop(pc));
         }
         pc = chunk_get_next(close, scope_e::PREPROC);

         if (pc == nullptr)
         {
            return(stop(nullptr));
         }
         LOG_FMT(LTEMPL, "%s(%d): A->orig_line is %u, A->orig_col is %u, type is %s\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, get_token_name(pc->type));
      }

      if (  tokens[num_tokens] == CT_ANGLE_OPEN
         && pc->str[0] == '>'
         && pc->len() > 1)
      {
         // With tok_split_gte off, '>>' is split only when something else needs the second half.
         // In 'vector<vector<int>> v' the stack holds two entries, so it is split; in 'a < b >> c'
         // it holds one, so the shift stays. In 'static_cast<vector<int>>(x)' the scan starts at
         // the inner '<' and holds one entry too, but in_type_cast shows that the cast still waits
         // for its '>'. With the option on, '>=' and '>>=' are split as well.
         if (  options::tok_split_gte()
            || (  (  chunk_is_str(pc, ">>", 2)
                  || chunk_is_str(pc, ">>>", 3))
               && (  num_tokens > 1
                  || in_type_cast)))
         {
            log_split(pc, true);
            split_off_angle_close(pc);
         }
      }

      if (chunk_is_str(pc, "<", 1))
      {
         // Within parentheses a '<' after something that cannot name a template, as in 'Foo<(1 <
         // 2)>', is a comparison. It is typed right here and not pushed; as an open entry it would
         // make the ')' look unmatched and fail the outer list.
         if (  tokens[num_tokens] == CT_PAREN_OPEN
            && invalid_open_angle_template(pc->prev))
         {
            set_chunk_type(pc, CT_COMPARE);
         }
         else
         {
            // Checked before the increment, so the highest index written is 1023, the last one of
            // both arrays.
            if (num_tokens >= MAX_TOKENS - 1)
            {
               // too deep to be a template argument list
               return(stop(pc));
            }
            tokens[++num_tokens]  = CT_ANGLE_OPEN;
            openers[num_tokens] = pc;
         }
      }
      else if (chunk_is_str(pc, ">", 1))
      {
         // Inside parentheses a '>' closes nothing on the stack. It becomes a comparison, or a
         // shift again if it is half of a split pair. The returned chunk can be ignored, because
         // pc itself survives and the step at the end of the loop starts from it.
         if (tokens[num_tokens] == CT_PAREN_OPEN)
         {
            handle_double_angle_close(pc);
         }
         else
         {
            if (num_tokens == 0)
            {
               template_fatal(__func__, __LINE__, "num_tokens", pc);
            }

            // In 'map<int, vector<int>>' the first half of the split '>>' takes the count from 2
            // to 1 and the second from 1 to 0, which is the '>' belonging to start.
            if (--num_tokens == 0)
            {
               // the matching '>'
               return(pc);
            }
         }
      }
      else if (  in_condition
              && (  chunk_is_token(pc, CT_BOOL)
                 || chunk_is_token(pc, CT_COMPARE)))
      {
         // In 'if (a < b && c > d)' the scan stops at '&&'. Without this the '>' further on would
         // be taken for the end of an argument list starting at 'a <'.
         return(stop(pc));
      }
      else if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         // a brace directly after a passed-over brace pair
         if (  !pc->flags.test(PCF_IN_DECLTYPE)
            || !detect_cpp_braced_init_list(pc->prev, pc))
         {
            return(stop(pc));
         }
         chunk_t *close = chunk_skip_to_match(pc);

         // This group is walked into, not skipped, so its '}' will be met later; the parent set
         // here keeps the branch for closing braces from stopping the scan there.
         set_chunk_parent(pc, CT_BRACED_INIT_LIST);
         set_chunk_parent(close, CT_BRACED_INIT_LIST);
      }
      else if (  (  chunk_is_token(pc, CT_BRACE_CLOSE)
                 && pc->parent_type != CT_BRACED_INIT_LIST
                 && !pc->flags.test(PCF_IN_DECLTYPE))
              || chunk_is_token(pc, CT_SEMICOLON))
      {
         // A semicolon, or the '}' of an enclosing block, cannot be part of an argument list, so
         // the '<' has no partner beyond this point.
         return(stop(pc));
      }
      else if (chunk_is_token(pc, CT_PAREN_OPEN))
      {
         if (num_tokens >= MAX_TOKENS - 1)
         {
            return(stop(pc));
         }
         tokens[++num_tokens]  = CT_PAREN_OPEN;
         openers[num_tokens] = pc;
      }
      else if (  language_is_set(LANG_CPP)
              && chunk_is_token(pc, CT_QUESTION))
      {
         // In C++ a '?' is the conditional operator, as in 'a < b ? c : d'. The other languages
         // must pass it, since their argument lists may hold one: 'List<int?>' in C# or 'List<?
         // extends T>' in Java.
         return(stop(pc));
      }
      else if (chunk_is_token(pc, CT_PAREN_CLOSE))
      {
         if (num_tokens == 0)
         {
            template_fatal(__func__, __LINE__, "num_tokens", pc);
         }
         const c_token_t popped = tokens[num_tokens--];

         // In 'if (a < b)' the ')' pops the '<' at start: the parenthesis around the expression
         // closes before any '>', so this is no list. An inner '<' popped here is already off the
         // stack and is not remembered, so it gets a scan of its own later.
         if (popped != CT_PAREN_OPEN)
         {
            return(stop(pc));
         }
      }
      pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC);
   }
   return(stop(nullptr));
}


//! One template argument from start (a '<' or ',') up to end (excluded).
void check_template_arg(chunk_t *start, chunk_t *end)
{
   LOG_FMT(LTEMPL, "%s(%d): Template argument detected\n", __func__, __LINE__);
   LOG_FMT(LTEMPL, "%s(%d):     from orig_line %u, orig_col %u\n",
           __func__, __LINE__, start->orig_line, start->orig_col);
   LOG_FMT(LTEMPL, "%s(%d):     to   orig_line %u, orig_col %u\n",
           __func__, __LINE__, end->orig_line, end->orig_col);

   // an expression such as 'N + 1' is no type
   bool expression_is_numeric = false;

   // Begins at the '<' or ',' in front of the argument, so that separator is flagged along with
   // the argument's chunks, while end is left to the caller.
   for (chunk_t *pc = start; pc != nullptr && pc != end; pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC))
   {
      // Set before the tests, so the chunk that proves the argument numeric is flagged too; the
      // loop then breaks and leaves the chunks after it as they are.
      chunk_flags_set(pc, PCF_IN_TEMPLATE);

      if (  chunk_is_token(pc, CT_DECLTYPE)
         || chunk_is_token(pc, CT_SIZEOF))
      {
         expression_is_numeric = true;
         break;
      }

      // For 'array<int, 4>' the second argument runs from ',' and its 4 is followed by '>', so it
      // counts as an expression and is not made a type. A number or operator directly before '('
      // does not decide the matter.
      if (  (  chunk_is_token(pc, CT_NUMBER)
            || chunk_is_token(pc, CT_ARITH)
            || chunk_is_token(pc, CT_SHIFT))
         && !chunk_is_token(chunk_get_next_ncnnl(pc, scope_e::PREPROC), CT_PAREN_OPEN))
      {
         expression_is_numeric = true;
         break;
      }
   }
   LOG_FMT(LTEMPL, "%s(%d): expressionIsNumeric is %s\n",
           __func__, __LINE__, expression_is_numeric ? "TRUE" : "FALSE");

   if (expression_is_numeric)
   {
      return;
   }

   for (chunk_t *pc = start; pc != nullptr && pc != end; pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC))
   {
      chunk_flags_set(pc, PCF_IN_TEMPLATE);

      // In 'function<void(int)>' the 'void' stands before '(' and keeps its type, while 'int' is
      // handed to make_type.
      if (!chunk_is_token(chunk_get_next_ncnnl(pc, scope_e::PREPROC), CT_PAREN_OPEN))
      {
         make_type(pc);
      }
   }
}


// Cuts the list between start and end at its outer commas. The stack holds the '(' and '<' still
// open, and a comma counts when it is empty: in 'map<pair<int, int>, X>' the first comma lies
// inside the pair and is passed over, the second separates two arguments. Nested lists are judged
// again when the main walk gets to their own '<'.
void check_template_args(chunk_t *start, chunk_t *end)
{
   std::vector<c_token_t> tokens;
   chunk_t                *arg_start = start;

   for (chunk_t *pc = chunk_get_next_ncnnl(start, scope_e::PREPROC);
        pc != nullptr && pc != end;
        pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC))
   {
      if (  chunk_is_token(pc, CT_PAREN_OPEN)
         || chunk_is_token(pc, CT_ANGLE_OPEN))
      {
         tokens.push_back(pc->type);
      }
      else if (  !tokens.empty()
              && (  (  chunk_is_token(pc, CT_PAREN_CLOSE)
                    && tokens.back() == CT_PAREN_OPEN)
                 || (  chunk_is_token(pc, CT_ANGLE_CLOSE)
                    && tokens.back() == CT_ANGLE_OPEN)))
      {
         // A closer that does not fit the top of the stack is ignored, so a '>' comparison within
         // parentheses does not pop the '('.
         tokens.pop_back();
      }
      else if (  tokens.empty()
              && chunk_is_token(pc, CT_COMMA))
      {
         check_template_arg(arg_start, pc);
         // The comma becomes the start of the next argument, which is how it gets its template
         // flag too.
         arg_start = pc;
      }
   }
   // The last argument has no comma after it and ends at the closing angle. For '<>' this is the
   // one call made, and it covers just the '<'.
   check_template_arg(arg_start, end);
}


/**
 * The operator name after 'operator' (pc): '()', '>>', a punctuator, or the
 * type of a conversion operator, each joined into one CT_OPERATOR_VAL chunk.
 */
void cleanup_operator_name(chunk_t *pc, chunk_t *next)
{
   chunk_t *tmp = next->next;

   if (  chunk_is_token(next, CT_PAREN_OPEN)
      && chunk_is_token(tmp, CT_PAREN_CLOSE))
   {
      next->str = "()";
      set_chunk_type(next, CT_OPERATOR_VAL);
      // The joined chunk reaches over one more column, that of the ')'.
      next->orig_col_end++;
      chunk_del(tmp);
   }
   else if (  chunk_is_token(next, CT_ANGLE_CLOSE)
           && chunk_is_token(tmp, CT_ANGLE_CLOSE)
           && tmp->orig_col == next->orig_col_end)
   {
      next->str.append('>');
      next->orig_col_end++;
      set_chunk_type(next, CT_OPERATOR_VAL);
      chunk_del(tmp);
   }
   else if (next->flags.test(PCF_PUNCTUATOR))
   {
      set_chunk_type(next, CT_OPERATOR_VAL);
   }
   else
   {
      // a conversion operator such as 'operator const char *'
      set_chunk_type(next, CT_TYPE);
      // the spacing rules see each pair as it stood before the merge
      chunk_t last = *next;

      // Folds the words, qualifiers and pointer signs after the first chunk into next, so 'const',
      // 'char', '*' become one text. It stops at the first chunk of another kind, normally the '('
      // of the parameters.
      while (  (tmp = next->next) != nullptr
            && (  chunk_is_token(tmp, CT_WORD)
               || chunk_is_token(tmp, CT_TYPE)
               || chunk_is_token(tmp, CT_QUALIFIER)
               || chunk_is_token(tmp, CT_STAR)
               || chunk_is_token(tmp, CT_CARET)
               || chunk_is_token(tmp, CT_AMP)
               || chunk_is_token(tmp, CT_TSQUARE)))
      {
         make_type(tmp);

         for (std::size_t n = space_needed(&last, tmp); n > 0; --n)
         {
            next->str.append(' ');
         }
         next->str.append(tmp->str);
         // Copied before tmp is deleted, because the next turn still needs it as the left side of
         // its spacing question.
         last = *tmp;
         chunk_del(tmp);
      }
      set_chunk_type(next, CT_OPERATOR_VAL);
      // Computed from the merged text, whose blanks come from space_needed, so the end can differ
      // from the source column when the input had other spacing.
      next->orig_col_end = next->orig_col + next->len();
   }
   // The parent, like the type CT_OPERATOR_VAL, is accepted by invalid_open_angle_template, so a
   // '<' after an operator name may still open a template list.
   set_chunk_parent(next, CT_OPERATOR);
   LOG_FMT(LOPERATOR, "%s(%d): %u:%u operator '%s'\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, next->text());
}


/**
 * Embedded SQL ('EXEC SQL ...' or a '$' word at the start of a line).
 * Returns the chunk the pass goes on with as next.
 */
chunk_t *cleanup_embedded_sql(chunk_t *pc, chunk_t *next)
{
   if (pc->str[0] == '$')
   {
      set_chunk_type(pc, CT_SQL_EXEC);

      if (pc->len() > 1)
      {
         // split '$foo' into '$' and 'foo'
         chunk_t nc = *pc;

         // Must be done before pc is cut to one character, as the word is taken from pc's text.
         // For '$foo' at column 1, pc keeps '$' at column 1 and the new chunk holds 'foo' from
         // column 2.
         nc.str.set(pc->str, 1, pc->len() - 1);
         set_chunk_type(&nc, CT_SQL_WORD);
         nc.orig_col++;
         nc.column++;

         pc->str.resize(1);
         pc->orig_col_end = pc->orig_col + 1;

         chunk_add_after(&nc, pc);
         // The caller's next was the chunk after the whole '$foo'; the main walk has to go on with
         // the new 'foo' instead.
         next = pc->next;
      }
   }
   // For 'EXEC SQL BEGIN' next is 'SQL' and this is 'BEGIN', the word that decides the type of pc.
   chunk_t *tmp = next->next;

   if (chunk_is_str_case(tmp, "BEGIN", 5))
   {
      set_chunk_type(pc, CT_SQL_BEGIN);
   }
   else if (chunk_is_str_case(tmp, "END", 3))
   {
      set_chunk_type(pc, CT_SQL_END);
   }
   else
   {
      set_chunk_type(pc, CT_SQL_EXEC);
   }

   // the words up to the semicolon
   while (  tmp != nullptr
         && !chunk_is_token(tmp, CT_SEMICOLON))
   {
      // Numbers and punctuation keep their types; names and '$' variables become SQL words.
      // Without a semicolon the loop goes on to the end of the list.
      if (  tmp->len() > 0
         && (  qvl_isalpha(tmp->str[0])
            || tmp->str[0] == '$'))
      {
         set_chunk_type(tmp, CT_SQL_WORD);
      }
      tmp = chunk_get_next_ncnnl(tmp);
   }
   return(next);
}


// Marks the method names given to getter and setter. In '(getter=isOn, setter=setOn:)' it types
// 'isOn', then 'setOn' and its ':', and passes over the '='. The words 'getter' and 'setter' stay
// CT_WORD for the attribute step. The inner loop stops on the ',' or ')' without taking it, so the
// outer loop can test it.
void mark_selectors_in_property_with_open_paren(chunk_t *open_paren)
{
   LOG_FUNC_ENTRY();

   chunk_t *tmp = open_paren;

   while (  tmp != nullptr
         && !chunk_is_token(tmp, CT_PAREN_CLOSE))
   {
      if (  chunk_is_token(tmp, CT_WORD)
         && (  chunk_is_str(tmp, "setter", 6)
            || chunk_is_str(tmp, "getter", 6)))
      {
         tmp = tmp->next;

         while (  tmp != nullptr
               && !chunk_is_token(tmp, CT_COMMA)
               && !chunk_is_token(tmp, CT_PAREN_CLOSE))
         {
            if (  chunk_is_token(tmp, CT_WORD)
               || chunk_is_str(tmp, ":", 1))
            {
               set_chunk_type(tmp, CT_OC_SEL_NAME);
            }
            tmp = tmp->next;
         }
      }
      else
      {
         tmp = tmp->next;
      }
   }
}


// An attribute is the word or type standing as the direct neighbour after '(' or ','. The values
// after '=' are not touched, since what precedes them is neither.
void mark_attributes_in_property_with_open_paren(chunk_t *open_paren)
{
   LOG_FUNC_ENTRY();

   chunk_t *tmp = open_paren;

   while (  tmp != nullptr
         && !chunk_is_token(tmp, CT_PAREN_CLOSE))
   {
      if (  (  chunk_is_token(tmp, CT_COMMA)
            || chunk_is_token(tmp, CT_PAREN_OPEN))
         && (  chunk_is_token(tmp->next, CT_WORD)
            || chunk_is_token(tmp->next, CT_TYPE)))
      {
         set_chunk_type(tmp->next, CT_OC_PROPERTY_ATTR);
      }
      tmp = tmp->next;
   }
}


/**
 * Passes 1 and 2 in one walk: '[' ']' become one '[]', a macro that ends
 * with a semicolon is noted, and ':' '=' become one ':=' (a compound
 * assignment such as '-=' after a ':' stays apart). Neither merge can make
 * or undo a pair of the other kind (a merged '[' is followed by no ':' and
 * a merged ':' by no ']'), so each chunk may take both looks in turn.
 * Every ':' is a code chunk, so walking the code chunks meets all of them.
 */
void cleanup_squares_semicolons_and_sql_assign()
{
   // The step is done at the end of the body and not in the loop header, because both merges
   // delete next and must first replace it by the chunk that follows.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; )
   {
      chunk_t *next = chunk_get_next_ncnnl(pc);

      if (  chunk_is_token(pc, CT_SQUARE_OPEN)
         && chunk_is_token(next, CT_SQUARE_CLOSE))
      {
         pc->str          = "[]";
         pc->orig_col_end = next->orig_col_end;
         set_chunk_type(pc, CT_TSQUARE);
         // Fetched before the deletion, since next can no longer be asked for its neighbour
         // afterwards.
         chunk_t *after = chunk_get_next_ncnnl(next);

         chunk_del(next);
         next = after;
      }
      else if (  chunk_is_token(pc, CT_SEMICOLON)
              && pc->flags.test(PCF_IN_PREPROC)
              && chunk_get_next_ncnnl(pc, scope_e::PREPROC) == nullptr)
      {
         // Being the last code chunk of its directive is what makes the semicolon the macro's end.
         // This is a note in the log; the chunk is not changed.
         LOG_FMT(LNOTE, "%s(%d): %s:%u Detected a macro that ends with a semicolon. Possible failures if used.\n",
                 __func__, __LINE__, cpd.filename.c_str(), pc->orig_line);
      }
      else if (  chunk_is_token(pc, CT_COLON)
              && chunk_is_token(next, CT_ASSIGN)
              && chunk_is_str(next, "=", 1))
      {
         pc->str          = ":=";
         pc->orig_col_end = next->orig_col_end;
         set_chunk_type(pc, CT_SQL_ASSIGN);
         chunk_t *after = chunk_get_next_ncnnl(next);

         chunk_del(next);
         next = after;
      }
      pc = next;
   }
}

} // namespace


// Tells whether a '<' after prev cannot open a template list. A name, type, qualifier, comma or
// operator name leaves the question open and gives false; anything else, such as the number in '1
// < 2' or a ')', gives true. With no chunk before it the answer is false.
bool invalid_open_angle_template(chunk_t *prev)
{
   if (prev == nullptr)
   {
      return(false);
   }
   return(  !chunk_is_token(prev, CT_WORD)
         && !chunk_is_token(prev, CT_TYPE)
         && !chunk_is_token(prev, CT_COMMA)
         && !chunk_is_token(prev, CT_QUALIFIER)
         && !chunk_is_token(prev, CT_OPERATOR_VAL)
         && prev->parent_type != CT_OPERATOR);
}


// Cuts the first '>' off a longer punctuator and gives the rest the type it has on its own: '>>='
// becomes '>' and '>='. If the rest is no punctuator in the active languages, pc stays whole, so
// callers cannot count on a split. pc must be longer than one character.
void split_off_angle_close(chunk_t *pc)
{
   const chunk_tag_t *ct = find_punctuator(pc->text() + 1, cpd.lang_flags);

   if (ct == nullptr)
   {
      return;
   }
   // A full copy, taken while pc still has its old end column. For '>>' in columns 10 and 11, pc
   // then ends at 11 and the copy runs from 11 to 12; this exact contact is what
   // handle_double_angle_close checks when it joins them again.
   chunk_t nc = *pc;

   nc.str.set(pc->str, 1, pc->len() - 1);
   set_chunk_type(&nc, ct->type);
   nc.orig_col++;
   nc.column++;

   pc->str.resize(1);
   pc->orig_col_end = pc->orig_col + 1;
   set_chunk_type(pc, CT_ANGLE_CLOSE);

   chunk_add_after(&nc, pc);
}


// Decides what a '>' is that closes neither template nor cast, and returns the chunk to go on
// with. The walk must use that result, because the chunk it held as next may have been deleted.
// Null means that nothing follows; when pc was already the last chunk its type is left as it is.
chunk_t *handle_double_angle_close(chunk_t *pc)
{
   chunk_t *next = chunk_get_next(pc);

   if (next == nullptr)
   {
      return(nullptr);
   }

   // The parent tests keep a '>' that was already given to a template or cast out of a join, and
   // the column test keeps '> >' written with a blank as two chunks.
   if (  chunk_is_token(pc, CT_ANGLE_CLOSE)
      && chunk_is_token(next, CT_ANGLE_CLOSE)
      && pc->parent_type == CT_NONE
      && next->parent_type == CT_NONE
      && next->orig_col == pc->orig_col_end)
   {
      // two '>' left over from a split form a shift again
      pc->str.append('>');
      set_chunk_type(pc, CT_SHIFT);
      pc->orig_col_end = next->orig_col_end;

      chunk_t *tmp = chunk_get_next_ncnnl(next);
      chunk_del(next);
      return(tmp);
   }
   set_chunk_type(pc, CT_COMPARE);
   return(next);
}


// Settles the type of the '<' at start. On success start and its '>' get the parent CT_TEMPLATE
// and the arguments are typed; otherwise start becomes CT_COMPARE. If no code chunk stands before
// it within the same preprocessor scope, it is left unchanged.
void check_template(chunk_t *start, bool in_type_cast)
{
   LOG_FMT(LTEMPL, "%s(%d): orig_line %u, orig_col %u:\n",
           __func__, __LINE__, start->orig_line, start->orig_col);

   chunk_t *prev = chunk_get_prev_ncnnl(start, scope_e::PREPROC);

   if (prev == nullptr)
   {
      return;
   }
   chunk_t *end;

   // After the keyword 'template' the '<' surely opens a list, so the simple level count is enough
   // and neither the condition context nor the caches play a part.
   if (chunk_is_token(prev, CT_TEMPLATE))
   {
      LOG_FMT(LTEMPL, "%s(%d): CT_TEMPLATE:\n", __func__, __LINE__);
      end = scan_template_keyword_list(start);
   }
   else
   {
      if (invalid_open_angle_template(prev))
      {
         LOG_FMT(LTEMPL, "%s(%d): - after type %s + ( - Not a template\n",
                 __func__, __LINE__, get_token_name(prev->type));
         set_chunk_type(start, CT_COMPARE);
         return;
      }
      LOG_FMT(LTEMPL, "%s(%d): - prev->type is %s -\n",
              __func__, __LINE__, get_token_name(prev->type));

      // Needed before the cache lookup: the set of open angles is valid for the condition context
      // it was recorded in.
      const bool in_condition = in_condition_context(start);

      if (g_open_angles.holds(start, in_condition))
      {
         // an earlier scan passed this '<' and found no '>' for it
         LOG_FMT(LTEMPL, "%s(%d): - Not a template: left open by the last scan\n", __func__, __LINE__);
         set_chunk_type(start, CT_COMPARE);
         return;
      }
      end = scan_template_args(start, in_type_cast, in_condition);
   }

   // The scans also return the chunk that stopped them, so end can be a ';' or ')' and its type
   // has to be tested. A number right after the '>' speaks against a template: 'a < b > 3' stays a
   // comparison.
   if (  chunk_is_token(end, CT_ANGLE_CLOSE)
      && !chunk_is_token(chunk_get_next_ncnnl(end, scope_e::PREPROC), CT_NUMBER))
   {
      LOG_FMT(LTEMPL, "%s(%d): Template detected\n", __func__, __LINE__);
      LOG_FMT(LTEMPL, "%s(%d):     from orig_line %u, orig_col %u\n",
              __func__, __LINE__, start->orig_line, start->orig_col);
      LOG_FMT(LTEMPL, "%s(%d):     to   orig_line %u, orig_col %u\n",
              __func__, __LINE__, end->orig_line, end->orig_col);
      set_chunk_parent(start, CT_TEMPLATE);
      check_template_args(start, end);
      // This parent is what makes rule 13 pass over the '>' when the main walk gets to it; without
      // it the '>' would be taken for the end of a cast or for a comparison.
      set_chunk_parent(end, CT_TEMPLATE);
      chunk_flags_set(end, PCF_IN_TEMPLATE);
      return;
   }
   LOG_FMT(LTEMPL, "%s(%d): - Not a template: end = %s\n",
           __func__, __LINE__, (end != nullptr) ? get_token_name(end->type) : "<null>");
   set_chunk_type(start, CT_COMPARE);
}


// Handles the parenthesised form, such as '@property (nonatomic) int x;'. Both parentheses and the
// semicolon get the parent CT_OC_PROPERTY, and the chunk after ')' is flagged as the start of a
// statement. The searches use pc's level, so deeper parentheses do not match.
void cleanup_objc_property(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   chunk_t *open_paren = chunk_get_next_type(pc, CT_PAREN_OPEN, static_cast<int>(pc->level));

   if (open_paren == nullptr)
   {
      LOG_FMT(LTEMPL, "%s(%d): Property is not followed by openning paren\n", __func__, __LINE__);
      return;
   }
   set_chunk_parent(open_paren, CT_OC_PROPERTY);

   chunk_t *tmp = chunk_get_next_type(pc, CT_PAREN_CLOSE, static_cast<int>(pc->level));

   if (tmp != nullptr)
   {
      set_chunk_parent(tmp, CT_OC_PROPERTY);
      tmp = chunk_get_next_ncnnl(tmp);

      if (tmp != nullptr)
      {
         chunk_flags_set(tmp, PCF_STMT_START | PCF_EXPR_START);

         tmp = chunk_get_next_type(tmp, CT_SEMICOLON, static_cast<int>(pc->level));

         if (tmp != nullptr)
         {
            set_chunk_parent(tmp, CT_OC_PROPERTY);
         }
      }
   }
   // Has to run before the attribute step, which turns a 'getter' after '(' or ',' into
   // CT_OC_PROPERTY_ATTR; the selector step looks for it as CT_WORD and would then miss it.
   mark_selectors_in_property_with_open_paren(open_paren);
   mark_attributes_in_property_with_open_paren(open_paren);
}


void tokenize_cleanup()
{
   LOG_FUNC_ENTRY();

   cpd.stage         = qvl_stage_e::TOKENIZE_CLEANUP;
   // Both caches hold addresses of an earlier list's chunks, and a new chunk could get the same
   // address and be given a stale answer.
   g_condition_cache = condition_cache_t();
   g_open_angles     = open_angle_cache_t();
   braced_init_list_scan_reset();

   // Goes first so that the rules below meet '[]' as one CT_TSQUARE, the form in which a
   // conversion operator's name takes it in.
   cleanup_squares_semicolons_and_sql_assign();

   // The rules may change pc, retype next for the coming turn, or replace next, but next has to be
   // non-null when the following rule reads it. The loop needs both pc and next, so the last code
   // chunk is seen as next and does not become pc.
   chunk_t    *prev         = nullptr;
   chunk_t    *pc           = chunk_get_head();
   chunk_t    *next         = chunk_get_next_ncnnl(pc);
   // True from the '<' of a cast until the first '>' without a template parent. check_template
   // gets it so that a '>>' may be split for the cast's sake.
   bool       in_type_cast = false;
   // rule 24 reads the text of every line start: only when some text may fit
   const bool sql_possible = tokenized_sql_start_candidates();

   while (  pc != nullptr
         && next != nullptr)
   {
      // 1, 2: members
      if (  chunk_is_token(pc, CT_DOT)
         && !language_is_set(LANG_PAWN))
      {
         set_chunk_type(pc, CT_MEMBER);
      }

      if (  chunk_is_token(pc, CT_NULLCOND)
         && language_is_set(LANG_CS))
      {
         set_chunk_type(pc, CT_MEMBER);
      }

      // 3, 4: D version and scope
      if (chunk_is_token(pc, CT_D_VERSION))
      {
         // 'version (X)' is a condition and 'version = X' an assignment. Anything else is logged
         // and counted as an error, but is then treated as a plain word so the pass can continue.
         if (chunk_is_token(next, CT_PAREN_OPEN))
         {
            set_chunk_type(pc, CT_D_VERSION_IF);
         }
         else
         {
            if (!chunk_is_token(next, CT_ASSIGN))
            {
               LOG_FMT(LERR, "%s(%d): %s:%u: version: Unexpected token %s\n",
                       __func__, __LINE__, cpd.filename.c_str(), pc->orig_line, get_token_name(next->type));
               cpd.error_count++;
            }
            set_chunk_type(pc, CT_WORD);
         }
      }

      if (chunk_is_token(pc, CT_D_SCOPE))
      {
         set_chunk_type(pc, chunk_is_token(next, CT_PAREN_OPEN) ? CT_D_SCOPE_IF : CT_TYPE);
      }

      // 5: 'base' as a name
      if (  chunk_is_token(pc, CT_BASE)
         && (  chunk_is_token(next, CT_PAREN_OPEN)
            || chunk_is_token(next, CT_DOT)))
      {
         set_chunk_type(pc, CT_WORD);
      }

      // 6: enum class
      if (  chunk_is_token(pc, CT_ENUM)
         && (  chunk_is_token(next, CT_STRUCT)
            || chunk_is_token(next, CT_CLASS)))
      {
         // Takes effect in the next turn: for 'enum class Color' the 'class' is then pc with type
         // CT_ENUM_CLASS, and rule 7 makes 'Color' a type.
         set_chunk_type(next, CT_ENUM_CLASS);
      }

      // 7: the name after struct, class, enum and union is a type
      {
         // In C++ attributes may stand between the keyword and the name, as in 'struct
         // [[nodiscard]] Foo', so the name is looked for behind them.
         chunk_t *t = language_is_set(LANG_CPP) ? skip_attribute_next(next) : next;

         if (chunk_is_token(t, CT_WORD))
         {
            if (  chunk_is_token(pc, CT_ENUM)
               || chunk_is_token(pc, CT_ENUM_CLASS)
               || chunk_is_token(pc, CT_UNION)
               || chunk_is_token(pc, CT_STRUCT)
               || chunk_is_token(pc, CT_CLASS))
            {
               set_chunk_type(t, CT_TYPE);
            }

            // Two words in a row read as a type and a name: in 'Foo bar' the 'Foo' becomes a type.
            if (chunk_is_token(pc, CT_WORD))
            {
               set_chunk_type(pc, CT_TYPE);
            }
         }
      }

      // 8: extern without a linkage string or block
      if (  chunk_is_token(pc, CT_EXTERN)
         && !chunk_is_token(next, CT_STRING)
         && !chunk_is_token(next, CT_PAREN_OPEN))
      {
         chunk_t *tmp = chunk_get_next_ncnnl(next);

         if (!chunk_is_token(tmp, CT_BRACE_OPEN))
         {
            set_chunk_type(pc, CT_QUALIFIER);
         }
      }

      // 9: pointer types
      if (  (  chunk_is_token(next, CT_STAR)
            || (  language_is_set(LANG_CPP)
               && chunk_is_token(next, CT_CARET))
            || (  language_is_set(LANG_CS)
               && chunk_is_token(next, CT_QUESTION)
               && !chunk_is_str(pc, "null", 4)))
         && (  chunk_is_token(pc, CT_TYPE)
            || chunk_is_token(pc, CT_QUALIFIER)
            || chunk_is_token(pc, CT_PTR_TYPE)))
      {
         // CT_PTR_TYPE is accepted on the left as well, so the type travels along a row of stars:
         // in 'int **p' the first '*' is typed after 'int' and the second after the first. In C#
         // the '?' of 'int?' is handled the same way.
         set_chunk_type(next, CT_PTR_TYPE);
      }

      // 10: the angle of a cast
      if (  chunk_is_token(pc, CT_TYPE_CAST)
         && chunk_is_token(next, CT_ANGLE_OPEN))
      {
         // The parent keeps rule 12 from judging this '<' when it becomes pc; that it opens a cast
         // is already known.
         set_chunk_parent(next, CT_TYPE_CAST);
         in_type_cast = true;
      }

      // 11
      if (chunk_is_token(pc, CT_DECLTYPE))
      {
         flag_cpp_decltype(pc);
      }

      // 12: template or comparison
      if (  chunk_is_token(pc, CT_ANGLE_OPEN)
         && pc->parent_type != CT_TYPE_CAST)
      {
         if (language_is_set(LANG_CPP | LANG_CS | LANG_JAVA | LANG_OC | LANG_VALA))
         {
            check_template(pc, in_type_cast);
         }
         else
         {
            set_chunk_type(pc, CT_COMPARE);
         }
      }

      // 13: a '>' that closes no template
      if (  chunk_is_token(pc, CT_ANGLE_CLOSE)
         && pc->parent_type != CT_TEMPLATE)
      {
         if (in_type_cast)
         {
            // Inner template lists had their '>' marked by check_template, so the first unmarked
            // one belongs to the cast. In 'static_cast<vector<int>>(x)' that is the second half of
            // the split '>>'.
            in_type_cast = false;
            set_chunk_parent(pc, CT_TYPE_CAST);
         }
         else
         {
            // next must be taken from the result, because a join deletes the old one. Null means
            // that the list is at its end and the rules below would have no next to read.
            next = handle_double_angle_close(pc);

            if (next == nullptr)
            {
               break;
            }
         }
      }

      if (language_is_set(LANG_D))
      {
         // 14: concatenation
         if (  chunk_is_token(pc, CT_INV)
            && (  chunk_is_token(prev, CT_STRING)
               || chunk_is_token(prev, CT_WORD)
               || chunk_is_token(next, CT_STRING)))
         {
            set_chunk_type(pc, CT_CONCAT);
         }

         // 15: template instance
         if (  chunk_is_token(pc, CT_NOT)
            && chunk_is_token(prev, CT_WORD)
            && (  chunk_is_token(next, CT_PAREN_OPEN)
               || chunk_is_token(next, CT_WORD)
               || chunk_is_token(next, CT_TYPE)
               || chunk_is_token(next, CT_NUMBER)
               || chunk_is_token(next, CT_NUMBER_FP)
               || chunk_is_token(next, CT_STRING)
               || chunk_is_token(next, CT_STRING_MULTI)))
         {
            set_chunk_type(pc, CT_D_TEMPLATE);
         }

         // 16
         if (  chunk_is_token(pc, CT_UNITTEST)
            && chunk_is_token(prev, CT_PAREN_OPEN))
         {
            set_chunk_type(pc, CT_WORD);
         }

         // 17: 'static if' is one keyword
         if (  chunk_is_token(pc, CT_IF)
            && chunk_is_str(prev, "static", 6))
         {
            // pc takes over the text and start position of 'static', and prev is deleted once both
            // have been read. prev then steps back to the chunk before, as later rules in this
            // turn still test it.
            qvl_text joined = prev->str;

            joined.append(' ');
            joined.append(pc->str);
            pc->str       = joined;
            pc->orig_line = prev->orig_line;
            pc->orig_col  = prev->orig_col;

            chunk_t *before = chunk_get_prev_ncnnl(prev);
            chunk_del(prev);
            prev = before;
         }
      }

      if (language_is_set(LANG_CPP))
      {
         // 18: a qualified name starts with a type
         if (  chunk_is_token(pc, CT_WORD)
            && chunk_is_token(next, CT_DC_MEMBER)
            && !chunk_is_token(pc->prev, CT_COLON))
         {
            set_chunk_type(pc, CT_TYPE);
         }

         // 19: if constexpr
         if (  chunk_is_token(prev, CT_IF)
            && chunk_is_token(pc, CT_QUALIFIER)
            && chunk_is_str(pc, "constexpr", 9))
         {
            set_chunk_type(pc, CT_CONSTEXPR);
         }
      }

      // 20: get/set
      if (  chunk_is_token(pc, CT_GETSET)
         && !chunk_is_token(next, CT_BRACE_OPEN))
      {
         // Covers bodiless accessors: in '{ get; set; }' the 'get' follows '{' and 'set' follows
         // ';', and both end with ';'. Used anywhere else without a '{' the word is an ordinary
         // name.
         if (  chunk_is_token(next, CT_SEMICOLON)
            && (  chunk_is_token(prev, CT_BRACE_CLOSE)
               || chunk_is_token(prev, CT_BRACE_OPEN)
               || chunk_is_token(prev, CT_SEMICOLON)))
         {
            set_chunk_type(pc, CT_GETSET_EMPTY);
            set_chunk_parent(next, CT_GETSET);
         }
         else
         {
            set_chunk_type(pc, CT_WORD);
         }
      }

      // 21: 'class' not followed by a name
      if (  chunk_is_token(pc, CT_CLASS)
         && next->len() > 0
         && !CharTable::IsKw1(static_cast<std::size_t>(next->str[0])))
      {
         // Something that cannot start a name follows, so this 'class' heads no declaration.
         // Unless '::' or an attribute comes next, it is just a word.
         if (  !chunk_is_token(next, CT_DC_MEMBER)
            && !chunk_is_token(next, CT_ATTRIBUTE))
         {
            set_chunk_type(pc, CT_WORD);
         }
         else if (  chunk_is_token(prev, CT_DC_MEMBER)
                 || chunk_is_token(prev, CT_TYPE))
         {
            set_chunk_type(pc, CT_TYPE);
         }
         else if (chunk_is_token(next, CT_DC_MEMBER))
         {
            // 'class::~' or the same text repeated after '::' has the shape of a destructor or
            // constructor name, so the word serves as a type.
            chunk_t *after = chunk_get_next_nblank(next);

            if (  chunk_is_token(after, CT_INV)
               || (  chunk_is_token(after, CT_CLASS)
                  && after->str.equals(pc->str)))
            {
               set_chunk_type(pc, CT_TYPE);
            }
         }
      }

      // 22: operator names
      if (chunk_is_token(pc, CT_OPERATOR))
      {
         cleanup_operator_name(pc, next);
      }

      // 23: access specifiers
      if (chunk_is_token(pc, CT_ACCESS))
      {
         if (  (  chunk_is_str(next, "slots", 5)
               || chunk_is_str(next, "Q_SLOTS", 7))
            && chunk_is_token(next->next, CT_COLON))
         {
            // Moves on to the ':' of 'public slots:'. As the walk continues from next, 'slots' is
            // stepped over and does not become pc.
            next = next->next;
         }

         if (chunk_is_token(next, CT_COLON))
         {
            set_chunk_type(next, CT_ACCESS_COLON);
            chunk_t *tmp = chunk_get_next_ncnnl(next);

            if (tmp != nullptr)
            {
               chunk_flags_set(tmp, PCF_STMT_START | PCF_EXPR_START);
            }
         }
         else
         {
            // Without a colon this is no section label: 'public' before a member, as in Java or
            // C#, is a qualifier, and 'signals' is a plain name.
            set_chunk_type(pc, (  chunk_is_str(pc, "signals", 7)
                               || chunk_is_str(pc, "Q_SIGNALS", 9)) ? CT_WORD : CT_QUALIFIER);
         }
      }

      // 24: embedded SQL at the start of a line (the file's first line
      // included); a '$' word is SQL only in C and C++, elsewhere '$' is an
      // ordinary identifier character
      if (  sql_possible
         && (  pc->prev == nullptr
            || chunk_is_newline(pc->prev))
         && (  (  chunk_is_str_case(pc, "EXEC", 4)
               && chunk_is_str_case(next, "SQL", 3))
            || (  pc->len() > 0
               && pc->str[0] == '$'
               && !chunk_is_token(pc, CT_SQL_WORD)
               && language_is_set(LANG_C | LANG_CPP))))
      {
         // A '$' word that an earlier statement already typed CT_SQL_WORD does not come here, so a
         // variable at the start of a continuation line does not begin a new statement.
         next = cleanup_embedded_sql(pc, next);
      }

      // 25: 'for each'
      if (  chunk_is_token(pc, CT_FOR)
         && chunk_is_str(next, "each", 4)
         && next == pc->next)
      {
         // Joined only if 'each' is the direct neighbour; a comment or line break in between would
         // otherwise be left behind the merged keyword.
         pc->str.append(' ');
         pc->str.append(next->str);
         pc->orig_col_end = next->orig_col_end;
         chunk_del(next);
         next = chunk_get_next_ncnnl(pc);

         if (chunk_is_token(next, CT_PAREN_OPEN))
         {
            // Looks for the 'in' up to the first ')' and types the first one found, so that it is
            // not taken for a name.
            for (chunk_t *tmp = chunk_get_next_ncnnl(next);
                 tmp != nullptr && !chunk_is_token(tmp, CT_PAREN_CLOSE);
                 tmp = chunk_get_next_ncnnl(tmp))
            {
               if (chunk_is_str(tmp, "in", 2))
               {
                  set_chunk_type(tmp, CT_IN);
                  break;
               }
            }
         }

         if (next == nullptr)
         {
            break;
         }
      }

      if (language_is_set(LANG_OC))
      {
         // 26-28: keywords used as names
         if (  (  chunk_is_token(pc, CT_IF)
               || chunk_is_token(pc, CT_FOR)
               || chunk_is_token(pc, CT_WHILE))
            && !chunk_is_token(next, CT_PAREN_OPEN))
         {
            // Objective-C allows keywords as parts of method names; without a '(' after it the
            // word cannot head a statement.
            set_chunk_type(pc, CT_WORD);
         }

         if (  chunk_is_token(pc, CT_DO)
            && (  chunk_is_token(prev, CT_MINUS)
               || chunk_is_token(next, CT_SQUARE_CLOSE)))
         {
            set_chunk_type(pc, CT_WORD);
         }

         if (  chunk_is_token(pc, CT_THIS)
            && chunk_is_str(pc, "self", 4)
            && (  chunk_is_token(next, CT_COMMA)
               || chunk_is_token(next, CT_PAREN_CLOSE)))
         {
            set_chunk_type(pc, CT_WORD);
         }
      }

      // 29: 'class' as a member name
      if (  chunk_is_token(pc, CT_CLASS)
         && (  chunk_is_token(prev, CT_DOT)
            || chunk_is_token(prev, CT_MEMBER)
            || chunk_is_token(next, CT_DOT)
            || chunk_is_token(next, CT_MEMBER)))
      {
         set_chunk_type(pc, CT_WORD);
      }

      // 30: Objective-C @implementation, @interface, @protocol
      if (  chunk_is_token(pc, CT_OC_IMPL)
         || chunk_is_token(pc, CT_OC_INTF)
         || chunk_is_token(pc, CT_OC_PROTOCOL))
      {
         if (!chunk_is_token(next, CT_PAREN_OPEN))
         {
            set_chunk_type(next, CT_OC_CLASS);
         }
         // The name carries the directive's type on to the next turn: for '@interface Foo (Bar)'
         // rule 32 then has 'Foo' as pc and passes this parent to the parentheses.
         set_chunk_parent(next, pc->type);

         chunk_t *tmp = chunk_get_next_ncnnl(next);

         if (tmp != nullptr)
         {
            chunk_flags_set(tmp, PCF_STMT_START | PCF_EXPR_START);
         }
         tmp = chunk_get_next_type(pc, CT_OC_END, static_cast<int>(pc->level));

         if (tmp != nullptr)
         {
            set_chunk_parent(tmp, pc->type);
         }
      }

      // 31: statement keywords inside @interface are names
      if (chunk_is_token(pc, CT_OC_INTF))
      {
         // Runs ahead of the main walk, so by the time pc gets into the interface, a method called
         // 'if' or 'for' is a word and the statement rules leave it alone. It stops at '@end'.
         for (chunk_t *tmp = chunk_get_next_ncnnl(pc, scope_e::PREPROC);
              tmp != nullptr && !chunk_is_token(tmp, CT_OC_END);
              tmp = chunk_get_next_ncnnl(tmp, scope_e::PREPROC))
         {
            if (get_token_pattern_class(tmp->type) != TPC_NONE)
            {
               LOG_FMT(LOBJCWORD, "%s(%d): @interface %u:%u change '%s' (%s) to CT_WORD\n",
                       __func__, __LINE__, pc->orig_line, pc->orig_col, tmp->text(),
                       get_token_name(tmp->type));
               set_chunk_type(tmp, CT_WORD);
            }
         }
      }

      // 32: category parens
      if (  chunk_is_token(next, CT_PAREN_OPEN)
         && (  pc->parent_type == CT_OC_IMPL
            || pc->parent_type == CT_OC_INTF
            || chunk_is_token(pc, CT_OC_CLASS)))
      {
         set_chunk_parent(next, pc->parent_type);

         // as for a selector, a line break or comment after the '(' is no category name
         chunk_t *tmp = chunk_get_next_ncnnl(next);

         if (  tmp != nullptr
            && tmp->next != nullptr)
         {
            // '()' is an extension without a name, so its ')' gets the parent but must not be
            // turned into a category name.
            if (chunk_is_token(tmp, CT_PAREN_CLOSE))
            {
               set_chunk_parent(tmp, pc->parent_type);
            }
            else
            {
               set_chunk_type(tmp, CT_OC_CATEGORY);
               set_chunk_parent(tmp, pc->parent_type);
            }
         }
         tmp = chunk_get_next_type(pc, CT_PAREN_CLOSE, static_cast<int>(pc->level));

         if (tmp != nullptr)
         {
            set_chunk_parent(tmp, pc->parent_type);
         }
      }

      // 33: @property
      if (chunk_is_token(pc, CT_OC_PROPERTY))
      {
         if (chunk_is_token(next, CT_PAREN_OPEN))
         {
            cleanup_objc_property(pc);
         }
         else
         {
            chunk_flags_set(next, PCF_STMT_START | PCF_EXPR_START);
         }
      }

      // 34: @selector
      if (  chunk_is_token(pc, CT_OC_SEL)
         && chunk_is_token(next, CT_PAREN_OPEN))
      {
         set_chunk_parent(next, CT_OC_SEL);

         // a line break or comment right after the '(' is no name: retyping
         // a newline would join the lines
         chunk_t *tmp = chunk_get_next_ncnnl(next);

         if (chunk_is_token(tmp, CT_PAREN_CLOSE))
         {
            // '@selector()' names nothing; taking its ')' for a name would
            // retype everything up to the next ')' of the file
            set_chunk_parent(tmp, CT_OC_SEL);
         }
         else if (tmp != nullptr)
         {
            set_chunk_type(tmp, CT_OC_SEL_NAME);
            set_chunk_parent(tmp, CT_OC_SEL);

            // The loop types all code chunks before the ')', colons included, so
            // '@selector(foo:bar:)' becomes one run of CT_OC_SEL_NAME.
            while ((tmp = chunk_get_next_ncnnl(tmp)) != nullptr)
            {
               if (chunk_is_token(tmp, CT_PAREN_CLOSE))
               {
                  set_chunk_parent(tmp, CT_OC_SEL);
                  break;
               }
               set_chunk_type(tmp, CT_OC_SEL_NAME);
               set_chunk_parent(tmp, CT_OC_SEL);
            }
         }
      }

      // 35: the directive kind on its '#'
      if (chunk_is_token(pc, CT_PREPROC))
      {
         set_chunk_parent(pc, next->type);
      }

      // 36: #pragma region
      if (  chunk_is_token(pc, CT_PP_PRAGMA)
         && chunk_is_token(next, CT_PREPROC_BODY)
         && (  next->str.startswith("region")
            || next->str.startswith("endregion")))
      {
         set_chunk_type(pc, (next->str[0] == 'r') ? CT_PP_REGION : CT_PP_ENDREGION);
         // The '#' got CT_PP_PRAGMA as parent from rule 35 one turn earlier; it is replaced here
         // by the region type just found.
         set_chunk_parent(prev, pc->type);
      }

      // 37: C# default(T)
      if (  language_is_set(LANG_CS)
         && chunk_is_token(pc, CT_DEFAULT)
         && chunk_is_token(next, CT_PAREN_OPEN))
      {
         // 'default(T)' is an operator on a type and not a switch label, so it shares the type
         // used for sizeof.
         set_chunk_type(pc, CT_SIZEOF);
      }

      // 38
      if (  chunk_is_token(pc, CT_UNSAFE)
         && !chunk_is_token(next, CT_BRACE_OPEN))
      {
         set_chunk_type(pc, CT_QUALIFIER);
      }

      // 39: using statement, Java try-with-resources
      if (  (  chunk_is_token(pc, CT_USING)
            || (  chunk_is_token(pc, CT_TRY)
               && language_is_set(LANG_JAVA)))
         && chunk_is_token(next, CT_PAREN_OPEN))
      {
         // With a '(' the keyword heads a statement that manages a resource; without it a 'using'
         // stays a directive or alias and a Java 'try' a plain try block.
         set_chunk_type(pc, CT_USING_STMT);
      }

      // 40: rvalue reference after a type
      if (  language_is_set(LANG_CPP)
         && chunk_is_token(pc, CT_BOOL)
         && chunk_is_str(pc, "&&", 2)
         && chunk_is_token(prev, CT_TYPE)
         && !pc->flags.test(PCF_IN_TEMPLATE))
      {
         // After a type '&&' declares an rvalue reference, as in 'int &&x'. Chunks flagged as
         // template arguments are left out.
         set_chunk_type(pc, CT_BYREF);
      }

      // 41
      if (  chunk_is_token(pc, CT_TRY)
         && chunk_is_str(pc, "try", 3)
         && chunk_is_token(next, CT_COLON))
      {
         set_chunk_type(pc, CT_QUALIFIER);
      }

      // 42
      if (  language_is_set(LANG_JAVA)
         && chunk_is_token(pc, CT_SYNCHRONIZED)
         && !chunk_is_token(next, CT_PAREN_OPEN))
      {
         set_chunk_type(pc, CT_QUALIFIER);
      }

      // 43
      if (  chunk_is_token(pc, CT_FOR)
         && chunk_is_token(pc->prev, CT_DC_MEMBER))
      {
         set_chunk_type(pc, CT_FUNC_CALL);
      }

      // next is computed from the new pc, which takes in any deletions and insertions the rules
      // made behind it.
      prev = pc;
      pc   = next;
      next = chunk_get_next_ncnnl(pc);
   }
}


// Goes back from each '->' over const, noexcept or throw to the ')' before them, and makes it a
// trailing return arrow if that closes a function's parameters. In 'auto f() const noexcept ->
// int' it passes 'noexcept' and 'const' and lands on the ')'; in 'p->x' it lands on 'p' and the
// arrow stays a member access.
void tokenize_trailing_return_types()
{
   LOG_FUNC_ENTRY();

   if (!tokenized_arrow_members())
   {
      // no '->' member in the file: nothing to walk for
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      LOG_FMT(LNOTE, "%s(%d): orig_line is %u, orig_col is %u, text() is '%s'\n",
              __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());

      if (  !chunk_is_token(pc, CT_MEMBER)
         || !chunk_is_str(pc, "->", 2))
      {
         continue;
      }
      chunk_t *q = chunk_get_prev_ncnnl(pc);

      if (chunk_is_token(q, CT_QUALIFIER))
      {
         q = chunk_get_prev_ncnnl(q);
      }
      bool covered = true;

      if (chunk_is_token(q, CT_NOEXCEPT))
      {
         q = chunk_get_prev(q);

         if (chunk_is_token(q, CT_QUALIFIER))
         {
            q = chunk_get_prev(q);
         }
      }
      else if (chunk_is_token(q, CT_PAREN_CLOSE))
      {
         // A plain ')' may end 'noexcept(...)' or 'throw(...)', so the walk jumps to its '(' and
         // looks at the word before it.
         chunk_t *open = chunk_get_prev_type(q, CT_PAREN_OPEN, static_cast<int>(q->level));

         q = chunk_get_prev_ncnnl(open);

         if (  chunk_is_token(q, CT_NOEXCEPT)
            || chunk_is_token(q, CT_THROW))
         {
            q = chunk_get_prev(q);

            if (chunk_is_token(q, CT_QUALIFIER))
            {
               q = chunk_get_prev(q);
            }
         }
         else
         {
            covered = false;
         }
      }
      else
      {
         // covered matters for the log alone. 'auto f() -> int' comes this way, since its ')' is a
         // CT_FPAREN_CLOSE, and is still recognised by the test below.
         covered = false;
      }

      if (!covered)
      {
         LOG_FMT(LNOTE, "%s(%d): NOT COVERED\n", __func__, __LINE__);
      }

      if (  chunk_is_token(q, CT_FPAREN_CLOSE)
         && (  q->parent_type == CT_FUNC_PROTO
            || q->parent_type == CT_FUNC_DEF))
      {
         LOG_FMT(LNOTE, "%s(%d): set trailing return type for text() is '%s'\n",
                 __func__, __LINE__, pc->text());
         set_chunk_type(pc, CT_TRAILING_RET);
      }
   }
}

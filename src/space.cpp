/**
 * @file space.cpp
 * Spacing between adjacent chunks: the ordered space rules, the spacing
 * pass that turns their answers into columns, and the two primitives that
 * answer spacing questions for the column movers.
 */
#include "space.h"

#include "add_space_table.h"
#include "chunk_list.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "options_for_QT.h"
#include "punctuators.h"
#include "quorvel.h"

#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>


using namespace quorvel;

#ifndef QUORVEL_ISSUE_ADDRESS
// Decides how wide the gap between two neighbouring chunks is and turns the answers into output
// columns. A pair runs down one ordered chain of conditions, split over do_space,
// do_space_brackets and do_space_operators; the first match returns add, remove, force or ignore,
// and a pair table and a fixed default catch the rest. space_text walks the chunk list once and
// writes the columns of the right-hand chunks, while space_col_align and space_needed answer for a
// single pair. Between space_memo_open and space_memo_close answers are kept on the left chunk
// under a stamp that goes stale when the list or the marking changes. The memo, the interface
// positions and the directive list are file-level state, so space_forget_file has to run before
// the chunks of another file are handled.
#define QUORVEL_ISSUE_ADDRESS    ""
#endif


namespace
{

//! An option rule: traced, recorded on the left chunk, answered with the option's value.
#define SPACE_OPTION(opt)                   \
   do                                       \
   {                                        \
      log_rule(#opt);                       \
      return(options::opt());               \
   } while (0)

//! A rule with a fixed answer: traced only.
#define SPACE_FIXED(val)                                          \
   do                                                             \
   {                                                              \
      log_rule2(__func__, __LINE__, #val, first, second);         \
      return(IARF_ ## val);                                       \
   } while (0)


/**
 * The function-entry of the space rules and their column primitive, asked
 * for every pair many times: the entry is only ever printed by their own
 * log lines (severity SPACE), so it is pushed only while those are on.
 */
#define SPACE_FUNC_ENTRY()                                                            \
   static const char *const   space_fe_name = get_unqualified_func_name(__func__);  \
   std::optional<log_func>    space_fe_guard;                                       \
   if (log_sev_on(LSPACE))                                                          \
   {                                                                                \
      space_fe_guard.emplace(space_fe_name, __LINE__);                              \
   }


//! The type is one of the listed ones.
inline bool type_in(c_token_t type, std::initializer_list<c_token_t> types)
{
   // A linear scan that stops at the first hit; an empty list gives false. The callers' lists are
   // short, so no set or table is built for them.
   for (const c_token_t t : types)
   {
      if (t == type)
      {
         return(true);
      }
   }
   return(false);
}


//! The first character of the chunk's text may start an identifier.
inline bool starts_word(const chunk_t *pc)
{
   // The length is tested first because an empty chunk, such as a virtual brace, has no str[0] to
   // read. Only the text counts: a keyword, a type name or a function name passes just as a
   // CT_WORD does.
   return(  pc->len() != 0
         && CharTable::IsKw1(static_cast<std::size_t>(pc->str[0])));
}


//! The chunk's text is exactly the one character ch.
inline bool text_is(const chunk_t *pc, char ch)
{
   // A longer text such as "()" fails on the length, and an empty chunk never reaches the index.
   // The chunk's type plays no part, so paren kinds of different types compare equal here.
   return(  pc->len() == 1
         && pc->str[0] == ch);
}


//! The option does not say ignore.
inline bool is_set(iarf_e value)
{
   // The rules use this to let a narrow option step aside: on ignore the condition fails and the
   // pair runs on to a wider rule. With sp_cond_question_before on ignore, for example, rule 19
   // passes "a ?" on to rule 21, which answers with sp_cond_question.
   return(value != IARF_IGNORE);
}


//! The value with the add bit added.
inline iarf_e with_add(iarf_e value)
{
   // The other bits stay as they are. Callers use this for pairs that must not touch: whatever the
   // option says, the result carries the add bit.
   return(static_cast<iarf_e>(value | IARF_ADD));
}


//! second is a function paren directly followed by its closer.
inline bool empty_parens_after(chunk_t *second)
{
   // The type is tested first, so the look-ahead runs only behind a function paren. A plain
   // CT_PAREN_OPEN does not count, even when its closer follows.
   return(  second->type == CT_FPAREN_OPEN
         && chunk_is_token(chunk_get_next_ncnnl(second), CT_FPAREN_CLOSE));
}


/**
 * Per file: for each nesting level, the input position of the first
 * Objective-C @interface or @implementation at that level. Built by one walk
 * the first time a rule needs it, forgotten at the end of the file, so the
 * question "is there an earlier one at this chunk's level" never walks the
 * list per pair.
 */
struct oc_intf_memo_t
{
   // A flag of its own, because a file without any interface leaves the vector empty; testing the
   // vector instead would walk the whole list again for each question.
   bool                                          built = false;
   // The index is the nesting level. The vector is only as long as the deepest level that holds
   // such a chunk needs, so an index past its end also means none.
   std::vector<std::pair<std::size_t, std::size_t> > first_at_level; // (line, col), (0, 0) = none
};

// Lives as long as the program, so it must be reset between files by space_forget_file; otherwise
// the positions of one file would answer questions about the next.
oc_intf_memo_t g_oc_intf_memo;


//! No Objective-C interface or implementation stands before pc at pc's level.
bool no_earlier_oc_intf_or_impl(const chunk_t *pc)
{
   if (!g_oc_intf_memo.built)
   {
      g_oc_intf_memo.built = true;
      g_oc_intf_memo.first_at_level.clear();

      for (chunk_t *tmp = chunk_get_head(); tmp != nullptr; tmp = tmp->next)
      {
         if (  tmp->type != CT_OC_INTF
            && tmp->type != CT_OC_IMPL)
         {
            continue;
         }

         // Growing keeps the slots already filled and marks the levels in between as empty: with
         // size 1 and an interface at level 3 the vector becomes 4 long, with levels 1 and 2 at
         // (0, 0).
         if (g_oc_intf_memo.first_at_level.size() <= tmp->level)
         {
            g_oc_intf_memo.first_at_level.resize(tmp->level + 1, { 0, 0 });
         }
         auto &slot = g_oc_intf_memo.first_at_level[tmp->level];

         if (slot.first == 0)
         {
            slot = { tmp->orig_line, tmp->orig_col };
         }
      }
   }

   // No interface stands this deep, so there cannot be an earlier one.
   if (pc->level >= g_oc_intf_memo.first_at_level.size())
   {
      return(true);
   }
   // The position is compared by line, then by column, and strictly. With (12, 2) stored, a chunk
   // at (12, 20) has an earlier interface and gives false; one at (5, 9) gives true.
   const auto &slot = g_oc_intf_memo.first_at_level[pc->level];

   if (slot.first == 0)
   {
      return(true);
   }
   // Earlier in the input means earlier in the list.
   return(!(  slot.first < pc->orig_line
           || (  slot.first == pc->orig_line
              && slot.second < pc->orig_col)));
}


//! The left chunk calls something with the paren that follows.
inline bool is_call_like(const chunk_t *first, const chunk_t *second)
{
   // For the four listed types the answer holds whatever follows. The right chunk matters only for
   // a closing brace of a braced initialiser list, as in "T{}(x)", where the brace stands in for a
   // function name.
   return(  type_in(first->type, { CT_FUNC_CALL, CT_FUNC_CTOR_VAR, CT_CNG_HASINC, CT_CNG_HASINCN })
         || (  first->type == CT_BRACE_CLOSE
            && first->parent_type == CT_BRACED_INIT_LIST
            && second->type == CT_FPAREN_OPEN));
}


//! "((" or "))".
inline bool doubled_paren(const chunk_t *first, const chunk_t *second)
{
   // The texts are compared, not the types, so parens of two different kinds count as doubled too,
   // while "()" and ")(" do not.
   return(  (  text_is(first, '(')
            && text_is(second, '('))
         || (  text_is(first, ')')
            && text_is(second, ')')));
}


//! What the default pair tables say about a pair of types.
enum class pair_default_e : unsigned char
{
   // Neither table lists the pair; the chain then goes on to rules 313 to 315.
   NONE,
   REMOVE,
   ADD,
};


/**
 * The answer of the two pair tables for (first, second), from a matrix of
 * every type pair built once from the tables, so a pair costs one look-up.
 */
pair_default_e default_pair_answer(c_token_t first, c_token_t second)
{
   // The lambda runs once, at the first call, and the matrix stays for the rest of the program. A
   // pair sits at first * CT_TOKEN_COUNT + second: if there were 10 types, the pair (3, 7) would
   // be entry 37.
   static const std::vector<pair_default_e> matrix = []()
   {
      std::vector<pair_default_e> res(CT_TOKEN_COUNT * CT_TOKEN_COUNT, pair_default_e::NONE);

      for (std::size_t idx = 0; idx < add_space_table_size; ++idx)
      {
         // Rows of this table are taken literally. CT_UNKNOWN is no wildcard here, unlike in the
         // no-space table below.
         const token_pair_t &row = add_space_table[idx];
         res[static_cast<std::size_t>(row.first) * CT_TOKEN_COUNT + static_cast<std::size_t>(row.second)] = pair_default_e::ADD;
      }

      // Applied last: a pair listed in both tables gets no blank.
      for (std::size_t idx = 0; idx < no_space_table_size; ++idx)
      {
         // CT_UNKNOWN matches any type on its side: a row (X, CT_UNKNOWN) fills all of X's row in
         // the matrix, and (CT_UNKNOWN, X) fills all of X's column.
         const token_pair_t &row = no_space_table[idx];

         for (std::size_t a = 0; a < CT_TOKEN_COUNT; ++a)
         {
            // Skips the matrix rows this table row does not speak about, so the inner loop runs
            // once for a named first type and for each type when it is CT_UNKNOWN.
            if (  row.first != CT_UNKNOWN
               && static_cast<std::size_t>(row.first) != a)
            {
               continue;
            }

            for (std::size_t b = 0; b < CT_TOKEN_COUNT; ++b)
            {
               if (  row.second == CT_UNKNOWN
                  || static_cast<std::size_t>(row.second) == b)
               {
                  res[a * CT_TOKEN_COUNT + b] = pair_default_e::REMOVE;
               }
            }
         }
      }
      return(res);
   }();

   const std::size_t a = static_cast<std::size_t>(first);
   const std::size_t b = static_cast<std::size_t>(second);

   // A type outside the matrix counts as not listed and ends at the default answer, where indexing
   // with it would read past the end of the vector.
   if (  a >= CT_TOKEN_COUNT
      || b >= CT_TOKEN_COUNT)
   {
      return(pair_default_e::NONE);
   }
   return(matrix[a * CT_TOKEN_COUNT + b]);
}


// The three parts form one chain: do_space ends by calling do_space_brackets, which ends by
// calling do_space_operators. A rule may rely on all lower-numbered ones having failed, so moving
// a rule between the parts changes which option wins.
iarf_e do_space_brackets(chunk_t *first, chunk_t *second, int &min_sp);
iarf_e do_space_operators(chunk_t *first, chunk_t *second, int &min_sp);


/**
 * The space rules: the first rule whose condition holds answers. The rule
 * numbers are labels that keep the order visible; the order decides which
 * option wins for a pair that several rules cover.
 */
iarf_e do_space(chunk_t *first, chunk_t *second, int &min_sp)
{
   SPACE_FUNC_ENTRY();

   // One blank is the normal width. Only rules 36 and 230 set another count, and callers that use
   // min_sp raise anything below 1 to 1.
   min_sp = 1;

   // The same four names serve in all three parts: f and s stand for the first and second chunk, t
   // and p for its type and parent type.
   const c_token_t ft = first->type;
   const c_token_t st = second->type;
   const c_token_t fp = first->parent_type;
   const c_token_t sp = second->parent_type;

   // 1
   if (  ft == CT_IGNORED
      || st == CT_IGNORED)
   {
      SPACE_FIXED(REMOVE);
   }

   // 2
   if (  ft == CT_PP_IGNORE
      && st == CT_PP_IGNORE)
   {
      // Both sides must carry the type. Ignore leaves the input gap as it was, where rule 1 closes
      // it.
      log_rule2(__func__, __LINE__, "PP_IGNORE", first, second);
      return(IARF_IGNORE);
   }

   // 3: token pasting
   if (  ft == CT_PP
      || st == CT_PP)
   {
      // Stands ahead of the rules for the operands' own types, so both gaps around the operator
      // follow this one option.
      SPACE_OPTION(sp_pp_concat);
   }

   // 4
   if (ft == CT_POUND)
   {
      SPACE_OPTION(sp_pp_stringify);
   }

   // 5
   if (  st == CT_POUND
      && second->flags.test(PCF_IN_PREPROC)
      && fp != CT_MACRO_FUNC)
   {
      // Behind the closing paren of a macro's parameter list, as in "#define F(x) #x", this rule
      // steps back and rule 28 decides.
      SPACE_OPTION(sp_before_pp_stringify);
   }

   // 6: an inserted run of blanks is the whole gap
   if (  ft == CT_SPACE
      || st == CT_SPACE)
   {
      // The CT_SPACE chunk has a width of its own, so an added blank would come on top. For "(",
      // one inserted blank and "(" starting in column 1 the columns are 1, 2 and 3.
      SPACE_FIXED(REMOVE);
   }

   // 7
   if (ft == CT_DECLSPEC)
   {
      SPACE_FIXED(REMOVE);
   }

   // 8
   if (  st == CT_NEWLINE
      || st == CT_VBRACE_OPEN)
   {
      // A blank before a line break would only trail. A virtual brace takes no room, so for "if
      // (a) b" the gap before it is 0 and rule 9 puts the one blank behind it; a blank on both
      // sides would make two.
      SPACE_FIXED(REMOVE);
   }

   // 9
   if (  ft == CT_VBRACE_OPEN
      && st != CT_NL_CONT
      && st != CT_SEMICOLON)
   {
      // The two exceptions are answered further down: a line continuation by rule 13 and a
      // semicolon, the empty body of "while (x);", by rule 31.
      SPACE_FIXED(FORCE);
   }

   // 10
   if (  ft == CT_VBRACE_CLOSE
      && st != CT_NL_CONT)
   {
      SPACE_FIXED(REMOVE);
   }

   // 11
   if (st == CT_VSEMICOLON)
   {
      SPACE_FIXED(REMOVE);
   }

   // 12
   if (ft == CT_MACRO_FUNC)
   {
      // The preprocessor takes a macro as function-like only if "(" follows the name directly. A
      // blank here would turn the parameter list into the start of the body.
      SPACE_FIXED(REMOVE);
   }

   // 13
   if (st == CT_NL_CONT)
   {
      SPACE_OPTION(sp_before_nl_cont);
   }

   // 14
   if (  ft == CT_D_ARRAY_COLON
      || st == CT_D_ARRAY_COLON)
   {
      SPACE_OPTION(sp_d_array_colon);
   }

   // 15: "case" keeps a blank before its label
   if (  ft == CT_CASE
      && (  starts_word(second)
         || st == CT_NUMBER))
   {
      // Without the add bit a remove setting would turn "case FOO" into "caseFOO". Labels that
      // start with neither a word character nor a number, such as "(x)", cannot fuse and run on to
      // later rules.
      log_rule("sp_case_label");
      return(with_add(options::sp_case_label()));
   }

   // 16
   if (ft == CT_FOR_COLON)
   {
      SPACE_OPTION(sp_after_for_colon);
   }

   // 17
   if (st == CT_FOR_COLON)
   {
      SPACE_OPTION(sp_before_for_colon);
   }

   // 18
   if (  ft == CT_QUESTION
      && st == CT_COND_COLON
      && is_set(options::sp_cond_ternary_short()))
   {
      // Covers "a ?: b". It has to stand before rules 19 to 24, which would otherwise treat the
      // pair as an ordinary question mark or colon.
      SPACE_OPTION(sp_cond_ternary_short);
   }

   // 19
   if (  st == CT_QUESTION
      && is_set(options::sp_cond_question_before()))
   {
      SPACE_OPTION(sp_cond_question_before);
   }

   // 20
   if (  ft == CT_QUESTION
      && is_set(options::sp_cond_question_after()))
   {
      SPACE_OPTION(sp_cond_question_after);
   }

   // 21
   if (  ft == CT_QUESTION
      || st == CT_QUESTION)
   {
      SPACE_OPTION(sp_cond_question);
   }

   // 22
   if (  st == CT_COND_COLON
      && is_set(options::sp_cond_colon_before()))
   {
      SPACE_OPTION(sp_cond_colon_before);
   }

   // 23
   if (  ft == CT_COND_COLON
      && is_set(options::sp_cond_colon_after()))
   {
      SPACE_OPTION(sp_cond_colon_after);
   }

   // 24
   if (  ft == CT_COND_COLON
      || st == CT_COND_COLON)
   {
      SPACE_OPTION(sp_cond_colon);
   }

   // 25
   if (  ft == CT_RANGE
      || st == CT_RANGE)
   {
      SPACE_OPTION(sp_range);
   }

   // 26
   if (  ft == CT_COLON
      && fp == CT_SQL_EXEC)
   {
      SPACE_FIXED(REMOVE);
   }

   // 27: a macro name never touches its body
   if (ft == CT_MACRO)
   {
      log_rule("sp_macro");
      const iarf_e arg = options::sp_macro();
      // An ignore setting is handed on untouched, so the input gap decides. Each other setting
      // gets the add bit, since "#define A b" with the gap closed would define "Ab" instead.
      return(is_set(arg) ? with_add(arg) : arg);
   }

   // 28
   if (  ft == CT_FPAREN_CLOSE
      && fp == CT_MACRO_FUNC)
   {
      log_rule("sp_macro_func");
      const iarf_e arg = options::sp_macro_func();
      return(is_set(arg) ? with_add(arg) : arg);
   }

   // 29
   if (  ft == CT_PREPROC
      && options::pp_space() == IARF_IGNORE)
   {
      log_rule("pp_space");
      // Ignore keeps whatever gap the input had after the "#". For each other value of pp_space
      // rule 30 closes the gap, so the value of the option never reaches the caller from here.
      SPACE_FIXED(IGNORE);
   }

   // 30
   if (ft == CT_PREPROC)
   {
      SPACE_FIXED(REMOVE);
   }

   // 31
   if (  st == CT_SEMICOLON
      && ft == CT_VBRACE_OPEN)
   {
      SPACE_OPTION(sp_before_semi);
   }

   // 32: an empty part of a for header
   if (  st == CT_SEMICOLON
      && sp == CT_FOR
      && (  ft == CT_SPAREN_OPEN
         || ft == CT_SEMICOLON))
   {
      // Both the "(;" and the ";;" of "for (;;)" land here. There is no test for ignore, so on
      // ignore the input gap is kept and rules 33 and 34 are not asked.
      SPACE_OPTION(sp_before_semi_for_empty);
   }

   // 33
   if (  st == CT_SEMICOLON
      && sp == CT_FOR
      && is_set(options::sp_before_semi_for()))
   {
      SPACE_OPTION(sp_before_semi_for);
   }

   // 34
   if (st == CT_SEMICOLON)
   {
      SPACE_OPTION(sp_before_semi);
   }

   // 35: a comment after #else or #endif
   if (  (  st == CT_COMMENT
         || st == CT_COMMENT_CPP)
      && (  ft == CT_PP_ELSE
         || ft == CT_PP_ENDIF)
      && is_set(options::sp_endif_cmt()))
   {
      // The one rule that changes a chunk's type while answering. It is the reason why
      // memo_do_space compares the generations again after the rules have run.
      set_chunk_type_real(second, CT_COMMENT_ENDIF, __func__, __LINE__);
      SPACE_OPTION(sp_endif_cmt);
   }

   // 36
   if (  is_set(options::sp_before_tr_emb_cmt())
      && (  sp == CT_COMMENT_END
         || sp == CT_COMMENT_EMBED))
   {
      log_rule("sp_num_before_tr_emb_cmt");
      // Along with rule 230 this is the way a configured count above 1 reaches the callers: with
      // the option at 3 and an add or force answer, space_needed returns 3.
      min_sp = static_cast<int>(options::sp_num_before_tr_emb_cmt());
      return(options::sp_before_tr_emb_cmt());
   }

   // 37..39: a trailing comment keeps its input gap, narrowed to none, one or more
   if (  sp == CT_COMMENT_END
      && second->orig_prev_sp == 0)
   {
      log_rule2(__func__, __LINE__, "orig_prev_sp-REMOVE", first, second);
      return(IARF_REMOVE);
   }

   if (  sp == CT_COMMENT_END
      && second->orig_prev_sp == 1)
   {
      log_rule2(__func__, __LINE__, "orig_prev_sp-FORCE", first, second);
      return(IARF_FORCE);
   }

   if (sp == CT_COMMENT_END)
   {
      log_rule2(__func__, __LINE__, "orig_prev_sp-ADD", first, second);
      // Add keeps a wider input gap where force would cut it: for a comment 4 blanks away in the
      // input space_text adds 4, while the force answer of the case above gives 1.
      return(IARF_ADD);
   }

   // 40
   if (  ft == CT_SEMICOLON
      && fp == CT_FOR
      && is_set(options::sp_after_semi_for_empty())
      && st == CT_SPAREN_CLOSE)
   {
      SPACE_OPTION(sp_after_semi_for_empty);
   }

   // 41
   if (  ft == CT_SEMICOLON
      && fp == CT_FOR
      && is_set(options::sp_after_semi_for())
      && st != CT_SPAREN_CLOSE)
   {
      SPACE_OPTION(sp_after_semi_for);
   }

   // 42
   if (  ft == CT_SEMICOLON
      && fp != CT_FOR
      && !chunk_is_comment(second)
      && st != CT_BRACE_CLOSE)
   {
      // Semicolons of a for header are left out, so when rules 40 and 41 step aside such a pair
      // runs on to the later rules instead of taking sp_after_semi. Pairs with a comment or a
      // closing brace on the right go on as well.
      SPACE_OPTION(sp_after_semi);
   }

   // 43: two sign or arithmetic operators in a row
   if (  type_in(ft, { CT_NEG, CT_POS, CT_ARITH, CT_SHIFT })
      && type_in(st, { CT_NEG, CT_POS, CT_ARITH, CT_SHIFT }))
   {
      // Without a blank "a - -b" would become "a--b", which reads as a decrement. The answer is
      // therefore fixed and no option can close the gap.
      SPACE_FIXED(ADD);
   }

   // 44
   if (  ft == CT_RETURN
      && st == CT_PAREN_OPEN
      && sp == CT_RETURN)
   {
      SPACE_OPTION(sp_return_paren);
   }

   // 45
   if (  ft == CT_RETURN
      && st == CT_BRACE_OPEN
      && sp == CT_BRACED_INIT_LIST)
   {
      SPACE_OPTION(sp_return_brace);
   }

   // 46
   if (ft == CT_RETURN)
   {
      // Keeps "return x" from becoming "returnx". "return;" does not get here, because rule 34 has
      // already answered for the semicolon.
      SPACE_FIXED(FORCE);
   }

   // 47
   if (  ft == CT_SIZEOF
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_sizeof_paren);
   }

   // 48
   if (  ft == CT_SIZEOF
      && st == CT_ELLIPSIS)
   {
      SPACE_OPTION(sp_sizeof_ellipsis);
   }

   // 49
   if (ft == CT_SIZEOF)
   {
      SPACE_FIXED(FORCE);
   }

   // 50
   if (  ft == CT_DECLTYPE
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_decltype_paren);
   }

   // 51
   if (ft == CT_DECLTYPE)
   {
      SPACE_FIXED(FORCE);
   }

   // 52
   if (ft == CT_DC_MEMBER)
   {
      SPACE_OPTION(sp_after_dc);
   }

   // 53
   if (  ft == CT_PAREN_CLOSE
      && st == CT_DC_MEMBER
      && chunk_is_token(second->next, CT_FUNC_CALL))
   {
      // A closing paren followed by "::" and directly by a call, as in "(T)::f()", is taken as a
      // cast of the call's result, so the cast option decides and not the one for "::".
      SPACE_OPTION(sp_after_cast);
   }

   // 54: a keyword or operator before "::"
   if (  st == CT_DC_MEMBER
      && type_in(ft, { CT_CASE, CT_TYPEDEF, CT_STRUCT, CT_SIZEOF, CT_DECLTYPE, CT_RETURN,
                       CT_UNION, CT_TYPENAME, CT_SASSIGN, CT_SCOMPARE, CT_SBOOL, CT_ARITH,
                       CT_SARITH, CT_SHIFT, CT_CLASS, CT_DELETE, CT_FRIEND, CT_NAMESPACE,
                       CT_NEW, CT_OPERATOR, CT_ACCESS, CT_THROW, CT_USING, CT_QUALIFIER }))
   {
      // Behind these the "::" starts a globally qualified name, as in "new ::T", and does not
      // continue the word before it. The rule has to precede rule 55, whose starts_word test would
      // also accept keywords.
      SPACE_FIXED(FORCE);
   }

   // 55
   if (  st == CT_DC_MEMBER
      && (  ft == CT_WORD
         || ft == CT_TYPE
         || ft == CT_PAREN_CLOSE
         || starts_word(first))
      && std::strcmp(first->text(), "void") != 0)
   {
      // In "void ::f()" the word before "::" is a return type and no scope name, so "void" is kept
      // out here and left to the later rules.
      SPACE_OPTION(sp_before_dc);
   }

   // 56: the commas of a multi-dimensional array type
   if (  ft == CT_COMMA
      && fp == CT_TYPE
      && st == CT_COMMA)
   {
      SPACE_OPTION(sp_between_mdatype_commas);
   }

   // 57
   if (  ft == CT_COMMA
      && fp == CT_TYPE)
   {
      SPACE_OPTION(sp_after_mdatype_commas);
   }

   // 58
   if (  ft == CT_COMMA
      && st == CT_ANGLE_CLOSE)
   {
      // Keeps the input gap in an open generic such as "Dictionary<,>", where rule 59 would apply
      // the option for an ordinary comma.
      SPACE_FIXED(IGNORE);
   }

   // 59
   if (ft == CT_COMMA)
   {
      SPACE_OPTION(sp_after_comma);
   }

   // The end of a SIGNAL/SLOT argument list at the macro's own level.
   if (  QT_SIGNAL_SLOT_found
      && ft == CT_FPAREN_CLOSE
      && (  st == CT_FPAREN_CLOSE
         || st == CT_COMMA)
      && second->level == QT_SIGNAL_SLOT_level)
   {
      // This is a message to space_text and no rule: the chain goes on, so the pair itself is
      // still answered with the overriding options, and space_text puts the configured ones back
      // afterwards. A kept answer would skip this line, which is one reason why memo_usable says
      // no while a macro is being spaced.
      restoreValues = true;
   }

   // 60
   if (  st == CT_COMMA
      && ft == CT_SQUARE_OPEN
      && fp == CT_TYPE)
   {
      SPACE_OPTION(sp_before_mdatype_commas);
   }

   // 61
   if (  st == CT_COMMA
      && is_set(options::sp_paren_comma())
      && (  ft == CT_PAREN_OPEN
         || ft == CT_FPAREN_OPEN))
   {
      SPACE_OPTION(sp_paren_comma);
   }

   // 62
   if (st == CT_COMMA)
   {
      SPACE_OPTION(sp_before_comma);
   }

   // 63
   if (st == CT_ELLIPSIS)
   {
      // For "T *..." or "T &..." the chunk before the star or ampersand is looked at as well. It
      // is a single step back, so with "T **..." the search meets another star, and the pair runs
      // on to rules 64 and 65.
      chunk_t *type_chunk = first;

      if (  ft == CT_PTR_TYPE
         || ft == CT_BYREF)
      {
         type_chunk = chunk_get_prev_ncnnl(first);
      }

      if (  chunk_is_token(type_chunk, CT_TYPE)
         || chunk_is_token(type_chunk, CT_QUALIFIER))
      {
         SPACE_OPTION(sp_type_ellipsis);
      }
   }

   // 64
   if (  st == CT_ELLIPSIS
      && !first->flags.test(PCF_PUNCTUATOR)
      && is_set(options::sp_before_ellipsis()))
   {
      SPACE_OPTION(sp_before_ellipsis);
   }

   // 65
   if (  st == CT_ELLIPSIS
      && (  ft == CT_FPAREN_CLOSE
         || ft == CT_PAREN_CLOSE))
   {
      SPACE_OPTION(sp_paren_ellipsis);
   }

   // 66
   if (  st == CT_ELLIPSIS
      && ft == CT_TAG_COLON)
   {
      SPACE_FIXED(FORCE);
   }

   // 67
   if (  ft == CT_ELLIPSIS
      && starts_word(second))
   {
      // Keeps "Args... args" at one blank whatever the input had; rule 64 before it deals with the
      // gap on the other side of the dots.
      SPACE_FIXED(FORCE);
   }

   // 68
   if (  ft == CT_ELLIPSIS
      && st == CT_PAREN_OPEN
      && chunk_is_token(first->prev, CT_SIZEOF))
   {
      SPACE_OPTION(sp_sizeof_ellipsis_paren);
   }

   // 69
   if (ft == CT_TAG_COLON)
   {
      SPACE_OPTION(sp_after_tag);
   }

   // 70
   if (st == CT_TAG_COLON)
   {
      SPACE_FIXED(REMOVE);
   }

   // 71: the "~" of a destructor name
   if (ft == CT_DESTRUCTOR)
   {
      SPACE_FIXED(REMOVE);
   }

   // 72
   if (  language_is_set(LANG_OC)
      && ft == CT_CATCH
      && st == CT_SPAREN_OPEN
      && is_set(options::sp_oc_catch_paren()))
   {
      // With this option on ignore an Objective-C catch falls to rule 75, and if that option is
      // ignored too, to rule 79, the common rule for statement parens.
      SPACE_OPTION(sp_oc_catch_paren);
   }

   // 73
   if (  language_is_set(LANG_OC)
      && type_in(ft, { CT_PAREN_CLOSE, CT_OC_CLASS, CT_WORD })
      && st == CT_ANGLE_OPEN
      && (  sp == CT_OC_PROTO_LIST
         || sp == CT_OC_GENERIC_SPEC)
      && is_set(options::sp_before_oc_proto_list()))
   {
      SPACE_OPTION(sp_before_oc_proto_list);
   }

   // 74
   if (  language_is_set(LANG_OC)
      && ft == CT_OC_CLASS
      && st == CT_PAREN_OPEN
      && is_set(options::sp_oc_classname_paren()))
   {
      SPACE_OPTION(sp_oc_classname_paren);
   }

   // 75
   if (  ft == CT_CATCH
      && st == CT_SPAREN_OPEN
      && is_set(options::sp_catch_paren()))
   {
      SPACE_OPTION(sp_catch_paren);
   }

   // 76
   if (  ft == CT_D_VERSION_IF
      && st == CT_SPAREN_OPEN
      && is_set(options::sp_version_paren()))
   {
      SPACE_OPTION(sp_version_paren);
   }

   // 77
   if (  ft == CT_D_SCOPE_IF
      && st == CT_SPAREN_OPEN
      && is_set(options::sp_scope_paren()))
   {
      SPACE_OPTION(sp_scope_paren);
   }

   // 78
   if (  language_is_set(LANG_OC)
      && ft == CT_SYNCHRONIZED
      && st == CT_SPAREN_OPEN)
   {
      SPACE_OPTION(sp_after_oc_synchronized);
   }

   // 79
   if (st == CT_SPAREN_OPEN)
   {
      SPACE_OPTION(sp_before_sparen);
   }

   // 80
   if (  ft == CT_LAMBDA
      || st == CT_LAMBDA)
   {
      // Traced under a text of its own, which shows in the log that the assignment option was
      // applied to a lambda arrow and not to an "=".
      log_rule("sp_assign (lambda)");
      return(options::sp_assign());
   }

   // 81: a capture list holding only a default capture by value
   if (  is_set(options::sp_cpp_lambda_assign())
      && (  (  ft == CT_SQUARE_OPEN
            && fp == CT_CPP_LAMBDA
            && st == CT_ASSIGN)
         || (  ft == CT_ASSIGN
            && st == CT_SQUARE_CLOSE
            && sp == CT_CPP_LAMBDA)))
   {
      // Has to come before rules 93 and 101. They would treat the "=" of "[=]" as an assignment,
      // and an sp_assign set to add would give "[ = ]".
      SPACE_OPTION(sp_cpp_lambda_assign);
   }

   // 82
   if (  ft == CT_SQUARE_CLOSE
      && fp == CT_CPP_LAMBDA
      && st == CT_LPAREN_OPEN)
   {
      SPACE_OPTION(sp_cpp_lambda_square_paren);
   }

   // 83
   if (  ft == CT_SQUARE_CLOSE
      && fp == CT_CPP_LAMBDA
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_cpp_lambda_square_brace);
   }

   // 84
   if (ft == CT_LPAREN_OPEN)
   {
      SPACE_OPTION(sp_cpp_lambda_argument_list);
   }

   // 85
   if (  ft == CT_LPAREN_CLOSE
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_cpp_lambda_paren_brace);
   }

   // 86
   if (st == CT_LPAREN_CLOSE)
   {
      SPACE_OPTION(sp_cpp_lambda_argument_list);
   }

   // 87: a lambda called where it is defined
   if (  ft == CT_BRACE_CLOSE
      && fp == CT_CPP_LAMBDA
      && st == CT_FPAREN_OPEN)
   {
      SPACE_OPTION(sp_cpp_lambda_fparen);
   }

   // 88
   if (  ft == CT_ENUM
      && st == CT_FPAREN_OPEN
      && is_set(options::sp_enum_paren()))
   {
      SPACE_OPTION(sp_enum_paren);
   }

   // 89
   if (  st == CT_ASSIGN
      && second->flags.test(PCF_IN_ENUM)
      && is_set(options::sp_enum_before_assign()))
   {
      // The assignment rules run from narrow to wide: enum values, default arguments of
      // prototypes, the option for one side, then sp_assign. For "enum { A = 1 }" with this option
      // on ignore, rule 90 answers with sp_enum_assign, and sp_assign is not reached even if that
      // one is on ignore as well.
      SPACE_OPTION(sp_enum_before_assign);
   }

   // 90
   if (  st == CT_ASSIGN
      && second->flags.test(PCF_IN_ENUM))
   {
      SPACE_OPTION(sp_enum_assign);
   }

   // 91
   if (  st == CT_ASSIGN
      && is_set(options::sp_assign_default())
      && sp == CT_FUNC_PROTO)
   {
      SPACE_OPTION(sp_assign_default);
   }

   // 92
   if (  st == CT_ASSIGN
      && is_set(options::sp_before_assign()))
   {
      SPACE_OPTION(sp_before_assign);
   }

   // 93
   if (st == CT_ASSIGN)
   {
      SPACE_OPTION(sp_assign);
   }

   // 94
   if (  st == CT_ASSIGN_DEFAULT_ARG
      && is_set(options::sp_assign_default())
      && sp == CT_FUNC_PROTO)
   {
      // CT_ASSIGN_DEFAULT_ARG goes through the same steps as CT_ASSIGN, only without the enum
      // ones. Its right-hand gap is handled by rules 103 to 105.
      SPACE_OPTION(sp_assign_default);
   }

   // 95
   if (  st == CT_ASSIGN_DEFAULT_ARG
      && is_set(options::sp_before_assign()))
   {
      SPACE_OPTION(sp_before_assign);
   }

   // 96
   if (st == CT_ASSIGN_DEFAULT_ARG)
   {
      SPACE_OPTION(sp_assign);
   }

   // 97
   if (  ft == CT_ASSIGN
      && first->flags.test(PCF_IN_ENUM)
      && is_set(options::sp_enum_after_assign()))
   {
      SPACE_OPTION(sp_enum_after_assign);
   }

   // 98
   if (  ft == CT_ASSIGN
      && first->flags.test(PCF_IN_ENUM))
   {
      SPACE_OPTION(sp_enum_assign);
   }

   // 99
   if (  ft == CT_ASSIGN
      && is_set(options::sp_assign_default())
      && fp == CT_FUNC_PROTO)
   {
      SPACE_OPTION(sp_assign_default);
   }

   // 100
   if (  ft == CT_ASSIGN
      && is_set(options::sp_after_assign()))
   {
      SPACE_OPTION(sp_after_assign);
   }

   // 101
   if (ft == CT_ASSIGN)
   {
      SPACE_OPTION(sp_assign);
   }

   // None of the rules up to 101 matched. min_sp is still 1 here, since the one rule above that
   // changes it also returns.
   return(do_space_brackets(first, second, min_sp));
}


/**
 * Rules 102 to 204: trailing return types, default arguments, enum colons,
 * Objective-C carets and receivers, square and angle brackets, references,
 * statement parens, calls, definitions, prototypes, casts, braces and the
 * insides of function parens.
 */
iarf_e do_space_brackets(chunk_t *first, chunk_t *second, int &min_sp)
{
   const c_token_t ft = first->type;
   const c_token_t st = second->type;
   const c_token_t fp = first->parent_type;
   const c_token_t sp = second->parent_type;

   // 102: the "->" of a trailing return type
   if (  type_in(ft, { CT_TRAILING_RET, CT_CPP_LAMBDA_RET })
      || type_in(st, { CT_TRAILING_RET, CT_CPP_LAMBDA_RET }))
   {
      SPACE_OPTION(sp_trailing_return);
   }

   // 103
   if (  ft == CT_ASSIGN_DEFAULT_ARG
      && is_set(options::sp_assign_default())
      && fp == CT_FUNC_PROTO)
   {
      SPACE_OPTION(sp_assign_default);
   }

   // 104
   if (  ft == CT_ASSIGN_DEFAULT_ARG
      && is_set(options::sp_after_assign()))
   {
      SPACE_OPTION(sp_after_assign);
   }

   // 105
   if (ft == CT_ASSIGN_DEFAULT_ARG)
   {
      SPACE_OPTION(sp_assign);
   }

   // 106: the colon before an enum's base type
   if (  ft == CT_BIT_COLON
      && (  first->flags.test(PCF_IN_ENUM)
         || fp == CT_ENUM))
   {
      SPACE_OPTION(sp_enum_colon);
   }

   // 107
   if (  st == CT_BIT_COLON
      && (  second->flags.test(PCF_IN_ENUM)
         || sp == CT_ENUM))
   {
      SPACE_OPTION(sp_enum_colon);
   }

   // 108
   if (  ft == CT_OC_AVAILABLE_VALUE
      || st == CT_OC_AVAILABLE_VALUE)
   {
      SPACE_FIXED(IGNORE);
   }

   // 109
   if (st == CT_OC_BLOCK_CARET)
   {
      SPACE_OPTION(sp_before_oc_block_caret);
   }

   // 110
   if (ft == CT_OC_BLOCK_CARET)
   {
      SPACE_OPTION(sp_after_oc_block_caret);
   }

   // 111: a receiver word must stay apart from the message name
   if (  st == CT_OC_MSG_FUNC
      && options::sp_after_oc_msg_receiver() == IARF_REMOVE
      && !type_in(ft, { CT_SQUARE_CLOSE, CT_FPAREN_CLOSE, CT_PAREN_CLOSE }))
   {
      // With the gap removed, "[self run]" would become "[selfrun]". After a closing bracket or
      // paren, as in "[[A alloc] init]", nothing can fuse, so those pairs go to rule 112 and
      // follow the option.
      SPACE_FIXED(FORCE);
   }

   // 112
   if (st == CT_OC_MSG_FUNC)
   {
      SPACE_OPTION(sp_after_oc_msg_receiver);
   }

   // 113: a structured binding
   if (  language_is_set(LANG_CPP)
      && type_in(ft, { CT_BYREF, CT_QUALIFIER, CT_TYPE })
      && st == CT_SQUARE_OPEN
      && sp != CT_OC_MSG
      && sp != CT_CS_SQ_STMT)
   {
      // There is no test for ignore, so in C++ a "[" behind one of these left chunks is settled
      // here and does not reach rules 114 to 117.
      SPACE_OPTION(sp_cpp_before_struct_binding);
   }

   // Worked out once for rules 114 to 117. The brackets of messages, of C# attribute statements
   // and of lambda captures are no subscripts, so they pass all four rules by.
   const bool plain_square_open = (  st == CT_SQUARE_OPEN
                                  && !type_in(sp, { CT_OC_MSG, CT_CS_SQ_STMT, CT_CPP_LAMBDA }));

   // 114
   if (  plain_square_open
      && second->flags.test(PCF_IN_SPAREN)
      && ft == CT_IN)
   {
      SPACE_FIXED(FORCE);
   }

   // 115
   if (  plain_square_open
      && ft == CT_ASM_COLON)
   {
      SPACE_OPTION(sp_before_square_asm_block);
   }

   // 116
   if (  plain_square_open
      && first->flags.test(PCF_VAR_DEF))
   {
      // The flag on the name separates "int a[5]" from a use such as "a[5] = 1", which ends at
      // rule 117.
      SPACE_OPTION(sp_before_vardef_square);
   }

   // 117
   if (plain_square_open)
   {
      SPACE_OPTION(sp_before_square);
   }

   // 118: an empty "[]"
   if (st == CT_TSQUARE)
   {
      SPACE_OPTION(sp_before_squares);
   }

   // 119
   if (  is_set(options::sp_angle_shift())
      && ft == CT_ANGLE_CLOSE
      && st == CT_ANGLE_CLOSE)
   {
      // Must stand before rule 121, which would claim the second ">" as the inside of an angle
      // pair. A remove answer can still be overridden later: where the language would read ">>" as
      // one operator, would_fuse asks for a blank through the force-space flag.
      SPACE_OPTION(sp_angle_shift);
   }

   // 120
   if (  ft == CT_ANGLE_OPEN
      && st == CT_ANGLE_CLOSE)
   {
      SPACE_OPTION(sp_inside_angle_empty);
   }

   // 121: removing the blank in "< ::" would form the "<:" digraph
   if (  ft == CT_ANGLE_OPEN
      || st == CT_ANGLE_CLOSE)
   {
      log_rule("sp_inside_angle");
      const iarf_e arg = options::sp_inside_angle();

      // Only a remove setting would close the gap, so add and force pass through unchanged.
      // Answering ignore here leaves "< ::A>" with the blank it had in the input.
      if (  arg == IARF_REMOVE
         && !options::enable_digraphs()
         && ft == CT_ANGLE_OPEN
         && st == CT_DC_MEMBER)
      {
         return(IARF_IGNORE);
      }
      return(arg);
   }

   // 122
   if (  st == CT_ANGLE_OPEN
      && ft == CT_TEMPLATE
      && is_set(options::sp_template_angle()))
   {
      SPACE_OPTION(sp_template_angle);
   }

   // 123
   if (  st == CT_ANGLE_OPEN
      && ft != CT_QUALIFIER)
   {
      SPACE_OPTION(sp_before_angle);
   }

   // 124
   if (  ft == CT_ANGLE_CLOSE
      && (  st == CT_WORD
         || starts_word(second))
      && is_set(options::sp_angle_word()))
   {
      SPACE_OPTION(sp_angle_word);
   }

   // 125
   if (  ft == CT_ANGLE_CLOSE
      && (  st == CT_FPAREN_OPEN
         || st == CT_PAREN_OPEN)
      && chunk_is_token(chunk_get_next_ncnnl(second), CT_FPAREN_CLOSE))
   {
      SPACE_OPTION(sp_angle_paren_empty);
   }

   // 126
   if (  ft == CT_ANGLE_CLOSE
      && (  st == CT_FPAREN_OPEN
         || st == CT_PAREN_OPEN))
   {
      SPACE_OPTION(sp_angle_paren);
   }

   // 127
   if (  ft == CT_ANGLE_CLOSE
      && st == CT_DC_MEMBER)
   {
      SPACE_OPTION(sp_before_dc);
   }

   // 128
   if (  ft == CT_ANGLE_CLOSE
      && st == CT_CLASS_COLON
      && is_set(options::sp_angle_colon()))
   {
      SPACE_OPTION(sp_angle_colon);
   }

   // 129
   if (  ft == CT_ANGLE_CLOSE
      && st == CT_FPAREN_CLOSE
      && is_set(options::sp_inside_fparen())
      && !options::use_sp_after_angle_always())
   {
      // For "f(vector<int>)" the option of the closing paren wins over sp_after_angle. With
      // use_sp_after_angle_always set, or with this option on ignore, rule 130 takes the pair.
      SPACE_OPTION(sp_inside_fparen);
   }

   // 130
   if (  ft == CT_ANGLE_CLOSE
      && !type_in(st, { CT_BYREF, CT_PTR_TYPE, CT_BRACE_OPEN, CT_PAREN_CLOSE }))
   {
      // The left-out types have rules further down: 133 to 135 for "&", 249 to 252 for "*" and 215
      // to 218 for a plain closing paren. Answering here would make those options useless behind a
      // template.
      SPACE_OPTION(sp_after_angle);
   }

   // 131
   if (  ft == CT_BYREF
      && is_set(options::sp_after_byref_func())
      && (  fp == CT_FUNC_DEF
         || fp == CT_FUNC_PROTO))
   {
      SPACE_OPTION(sp_after_byref_func);
   }

   // 132
   if (  ft == CT_BYREF
      && (  st == CT_PAREN_OPEN
         || (  starts_word(second)
            && (  is_set(options::sp_after_byref())
               || (  st != CT_FUNC_PROTO
                  && st != CT_FUNC_DEF)))))
   {
      // A word that is no function name is answered here even if the option is ignore. In "int
      // &f()" with the option on ignore the pair goes on instead and ends at rule 255, where
      // sp_type_func decides.
      SPACE_OPTION(sp_after_byref);
   }

   // 133
   if (  st == CT_BYREF
      && ft != CT_PAREN_OPEN
      && is_set(options::sp_before_byref_func())
      && second->next != nullptr
      && (  second->next->parent_type == CT_FUNC_DEF
         || second->next->parent_type == CT_FUNC_PROTO))
   {
      // The chunk right behind the "&" tells whether it belongs to a function's result. It is
      // reached through the bare next pointer, so the end of the list has to be ruled out first.
      SPACE_OPTION(sp_before_byref_func);
   }

   // 134
   if (  st == CT_BYREF
      && ft != CT_PAREN_OPEN
      && is_set(options::sp_before_unnamed_byref()))
   {
      // In "void f(int &);" the chunk behind the "&" is a paren and no word, so the reference has
      // no name. If a word follows, or nothing at all, rule 135 decides.
      chunk_t *next = chunk_get_next_nc(second);

      if (  next != nullptr
         && next->type != CT_WORD)
      {
         SPACE_OPTION(sp_before_unnamed_byref);
      }
   }

   // 135
   if (  st == CT_BYREF
      && ft != CT_PAREN_OPEN)
   {
      // The "(&" of "void (&f)()" is kept out of rules 133 to 135 because it is the inside of a
      // paren; rules 211 to 214 answer for it.
      SPACE_OPTION(sp_before_byref);
   }

   // 136
   if (  ft == CT_SPAREN_CLOSE
      && st == CT_BRACE_OPEN
      && sp == CT_CATCH
      && language_is_set(LANG_OC)
      && is_set(options::sp_oc_catch_brace()))
   {
      // For "catch (x) {" up to four options are tried from narrow to wide, in rules 136 to 139,
      // and each passes the pair on when it is ignored. Rule 139 also covers bodies without a
      // brace, but no comments.
      SPACE_OPTION(sp_oc_catch_brace);
   }

   // 137
   if (  ft == CT_SPAREN_CLOSE
      && st == CT_BRACE_OPEN
      && sp == CT_CATCH
      && is_set(options::sp_catch_brace()))
   {
      SPACE_OPTION(sp_catch_brace);
   }

   // 138
   if (  ft == CT_SPAREN_CLOSE
      && st == CT_BRACE_OPEN
      && is_set(options::sp_sparen_brace()))
   {
      SPACE_OPTION(sp_sparen_brace);
   }

   // 139
   if (  ft == CT_SPAREN_CLOSE
      && !chunk_is_comment(second)
      && is_set(options::sp_after_sparen()))
   {
      SPACE_OPTION(sp_after_sparen);
   }

   // 140
   if (  st == CT_FPAREN_OPEN
      && fp == CT_OPERATOR
      && is_set(options::sp_after_operator_sym())
      && is_set(options::sp_after_operator_sym_empty())
      && empty_parens_after(second))
   {
      // Both options have to be set for the empty form. With sp_after_operator_sym on ignore
      // neither this rule nor the next one applies, whatever the option for empty parens says.
      SPACE_OPTION(sp_after_operator_sym_empty);
   }

   // 141
   if (  st == CT_FPAREN_OPEN
      && fp == CT_OPERATOR
      && is_set(options::sp_after_operator_sym()))
   {
      SPACE_OPTION(sp_after_operator_sym);
   }

   // 142
   if (  language_is_set(LANG_VALA)
      && ft == CT_FUNC_CALL
      && text_is(first, '_')
      && st == CT_FPAREN_OPEN
      && is_set(options::sp_vala_after_translation()))
   {
      SPACE_OPTION(sp_vala_after_translation);
   }

   // 143
   if (  type_in(ft, { CT_MACRO_OPEN, CT_MACRO_CLOSE, CT_MACRO_ELSE })
      && st == CT_FPAREN_OPEN)
   {
      SPACE_OPTION(sp_func_call_paren);
   }

   // 144
   if (type_in(ft, { CT_MACRO_OPEN, CT_MACRO_CLOSE, CT_MACRO_ELSE }))
   {
      SPACE_FIXED(IGNORE);
   }

   // Shared by the next two rules. With sp_func_call_paren_empty on ignore, "f()" is answered by
   // rule 146 just like "f(x)". The same pairing of an empty and a general option follows for
   // definitions (149, 150), prototypes (157, 158) and class functions (160, 161).
   const bool call_like = is_call_like(first, second);

   // 145
   if (  call_like
      && is_set(options::sp_func_call_paren_empty())
      && empty_parens_after(second))
   {
      SPACE_OPTION(sp_func_call_paren_empty);
   }

   // 146
   if (call_like)
   {
      SPACE_OPTION(sp_func_call_paren);
   }

   // 147
   if (ft == CT_FUNC_CALL_USER)
   {
      SPACE_OPTION(sp_func_call_user_paren);
   }

   // 148
   if (  ft == CT_ATTRIBUTE
      && chunk_is_paren_open(second))
   {
      SPACE_OPTION(sp_attribute_paren);
   }

   // 149
   if (  ft == CT_FUNC_DEF
      && is_set(options::sp_func_def_paren_empty())
      && empty_parens_after(second))
   {
      SPACE_OPTION(sp_func_def_paren_empty);
   }

   // 150
   if (ft == CT_FUNC_DEF)
   {
      SPACE_OPTION(sp_func_def_paren);
   }

   // 151
   if (  ft == CT_CPP_CAST
      || ft == CT_TYPE_WRAP)
   {
      SPACE_OPTION(sp_cpp_cast_paren);
   }

   // 152
   if (  ft == CT_SPAREN_CLOSE
      && st == CT_WHEN)
   {
      SPACE_FIXED(FORCE);
   }

   // 153
   if (  ft == CT_PAREN_CLOSE
      && (  fp == CT_C_CAST
         || fp == CT_D_CAST)
      && (  st == CT_PAREN_OPEN
         || st == CT_FPAREN_OPEN))
   {
      // "(T)(x)" is a cast and follows the cast option. A closing paren with any other parent, as
      // in "(*fp)(x)", has its gap closed by rule 154, so neither form reaches the general rule
      // 156.
      SPACE_OPTION(sp_after_cast);
   }

   // 154
   if (  ft == CT_PAREN_CLOSE
      && (  st == CT_PAREN_OPEN
         || st == CT_FPAREN_OPEN))
   {
      SPACE_FIXED(REMOVE);
   }

   // 155
   if (ft == CT_TPAREN_CLOSE)
   {
      SPACE_OPTION(sp_after_tparen_close);
   }

   // 156
   if (  (  text_is(first, ')')
         && text_is(second, '('))
      || (  chunk_is_paren_close(first)
         && chunk_is_paren_open(second)))
   {
      // What is left for this rule are closing parens of the other kinds, for instance the two
      // argument lists of "f(a)(b)". Either the texts or the paren types may establish the match.
      SPACE_OPTION(sp_cparen_oparen);
   }

   // Holds through the type of the name or through the parent of the paren, so a prototype whose
   // name carries some other type is recognised as well.
   const bool proto_paren = (  ft == CT_FUNC_PROTO
                            || (  st == CT_FPAREN_OPEN
                               && sp == CT_FUNC_PROTO));

   // 157
   if (  proto_paren
      && is_set(options::sp_func_proto_paren_empty())
      && empty_parens_after(second))
   {
      SPACE_OPTION(sp_func_proto_paren_empty);
   }

   // 158
   if (proto_paren)
   {
      SPACE_OPTION(sp_func_proto_paren);
   }

   // 159
   if (  ft == CT_FUNC_TYPE
      && st == CT_FPAREN_OPEN)
   {
      SPACE_OPTION(sp_func_type_paren);
   }

   // 160
   if (  (  ft == CT_FUNC_CLASS_DEF
         || ft == CT_FUNC_CLASS_PROTO)
      && is_set(options::sp_func_class_paren_empty())
      && empty_parens_after(second))
   {
      SPACE_OPTION(sp_func_class_paren_empty);
   }

   // 161
   if (  ft == CT_FUNC_CLASS_DEF
      || ft == CT_FUNC_CLASS_PROTO)
   {
      SPACE_OPTION(sp_func_class_paren);
   }

   // 162
   if (  ft == CT_CLASS
      && !first->flags.test(PCF_IN_OC_MSG))
   {
      // Inside a message, as in "[[x class] y]", the word is a method name and may be followed by
      // "]", so the fixed blank applies only outside of messages.
      SPACE_FIXED(FORCE);
   }

   // 163
   if (  ft == CT_BRACE_OPEN
      && st == CT_BRACE_CLOSE)
   {
      // Has to precede rules 166 to 173: they look at the closing brace alone and would apply
      // their inner-blank options to "{}".
      SPACE_OPTION(sp_inside_braces_empty);
   }

   // 164
   if (  (  ft == CT_TYPE
         || ft == CT_ANGLE_CLOSE)
      && st == CT_BRACE_OPEN
      && sp == CT_BRACED_INIT_LIST
      && (  is_set(options::sp_type_brace_init_lst())
         || fp != CT_DECLTYPE))
   {
      // On ignore the input gap is kept and the search ends, except when the left chunk belongs to
      // a decltype; then the pair runs on.
      SPACE_OPTION(sp_type_brace_init_lst);
   }

   // 165
   if (  type_in(ft, { CT_WORD, CT_SQUARE_CLOSE, CT_TSQUARE })
      && st == CT_BRACE_OPEN
      && sp == CT_BRACED_INIT_LIST
      && (  is_set(options::sp_word_brace_init_lst())
         || fp != CT_DECLTYPE))
   {
      SPACE_OPTION(sp_word_brace_init_lst);
   }

   // 166
   if (  st == CT_BRACE_CLOSE
      && sp == CT_ENUM)
   {
      SPACE_OPTION(sp_inside_braces_enum);
   }

   // 167: the closing brace of an initialiser keeps its input spacing
   if (  st == CT_BRACE_CLOSE
      && (  sp == CT_STRUCT
         || sp == CT_UNION))
   {
      // The walk back at the brace's own level finds its opening partner. If an "=" stands before
      // that one, as in "struct S s = { 1, 2 };", the braces hold values and no members, and the
      // input gap stays. Rule 262 makes the same test for the opening side.
      chunk_t *open = chunk_get_prev_type(second, CT_BRACE_OPEN, static_cast<int>(second->level));

      if (chunk_is_token(chunk_get_prev_ncnnl(open), CT_ASSIGN))
      {
         SPACE_FIXED(IGNORE);
      }
   }

   // 168
   if (  st == CT_BRACE_CLOSE
      && (  sp == CT_STRUCT
         || sp == CT_UNION))
   {
      SPACE_OPTION(sp_inside_braces_struct);
   }

   // 169
   if (  st == CT_BRACE_CLOSE
      && sp == CT_OC_AT
      && is_set(options::sp_inside_braces_oc_dict()))
   {
      SPACE_OPTION(sp_inside_braces_oc_dict);
   }

   // 170
   if (  st == CT_BRACE_CLOSE
      && sp == CT_BRACED_INIT_LIST
      && is_set(options::sp_brace_brace())
      && ft == CT_BRACE_CLOSE
      && fp == CT_BRACED_INIT_LIST)
   {
      // First of the steps for the closing brace of an initialiser list: doubled braces, the
      // option for the closing side, the one for both sides, then sp_inside_braces. Rules 265 to
      // 268 mirror them for the opening brace, so both ends come out alike only if the two groups
      // stay in step.
      SPACE_OPTION(sp_brace_brace);
   }

   // 171
   if (  st == CT_BRACE_CLOSE
      && sp == CT_BRACED_INIT_LIST
      && is_set(options::sp_before_type_brace_init_lst_close()))
   {
      SPACE_OPTION(sp_before_type_brace_init_lst_close);
   }

   // 172
   if (  st == CT_BRACE_CLOSE
      && sp == CT_BRACED_INIT_LIST
      && is_set(options::sp_inside_type_brace_init_lst()))
   {
      SPACE_OPTION(sp_inside_type_brace_init_lst);
   }

   // 173
   if (st == CT_BRACE_CLOSE)
   {
      SPACE_OPTION(sp_inside_braces);
   }

   // 174
   if (ft == CT_D_CAST)
   {
      SPACE_FIXED(REMOVE);
   }

   // 175
   if (  ft == CT_PP_DEFINED
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_defined_paren);
   }

   // 176
   if (  ft == CT_THROW
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_throw_paren);
   }

   // 177
   if (ft == CT_THROW)
   {
      SPACE_OPTION(sp_after_throw);
   }

   // 178
   if (  ft == CT_THIS
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_this_paren);
   }

   // 179
   if (  ft == CT_STATE
      && st == CT_PAREN_OPEN)
   {
      SPACE_FIXED(ADD);
   }

   // 180
   if (  ft == CT_DELEGATE
      && st == CT_PAREN_OPEN)
   {
      SPACE_FIXED(REMOVE);
   }

   // 181
   if (  ft == CT_MEMBER
      || st == CT_MEMBER)
   {
      SPACE_OPTION(sp_member);
   }

   // 182
   if (ft == CT_C99_MEMBER)
   {
      SPACE_FIXED(REMOVE);
   }

   // 183
   if (  ft == CT_SUPER
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_super_paren);
   }

   // 184
   if (  ft == CT_FPAREN_CLOSE
      && st == CT_BRACE_OPEN
      && sp == CT_DOUBLE_BRACE)
   {
      SPACE_OPTION(sp_fparen_dbrace);
   }

   // 185: "new T(...) {" initialises the new object with a brace list
   if (  ft == CT_FPAREN_CLOSE
      && fp == CT_FUNC_CALL
      && st == CT_BRACE_OPEN)
   {
      // Walks back to the called name at the paren's level and looks at what stands before it.
      // "new T(1) {" finds the new and takes the initialiser option; "foo(1) {" finds something
      // else and falls to rule 186.
      chunk_t *name = chunk_get_prev_type(first, CT_FUNC_CALL, static_cast<int>(first->level));

      if (chunk_is_token(chunk_get_prev_ncnnl(name), CT_NEW))
      {
         SPACE_OPTION(sp_fparen_brace_initializer);
      }
   }

   // 186
   if (  ft == CT_FPAREN_CLOSE
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_fparen_brace);
   }

   // 187
   if (  ft == CT_D_TEMPLATE
      || st == CT_D_TEMPLATE)
   {
      SPACE_FIXED(REMOVE);
   }

   // 188
   if (  ft == CT_ELSE
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_else_brace);
   }

   // 189
   if (  ft == CT_ELSE
      && st == CT_ELSEIF)
   {
      SPACE_FIXED(FORCE);
   }

   // 190
   if (  ft == CT_FINALLY
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_finally_brace);
   }

   // 191
   if (  ft == CT_TRY
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_try_brace);
   }

   // 192
   if (  ft == CT_GETSET
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_getset_brace);
   }

   // 193
   if (  ft == CT_WORD
      && fp == CT_NAMESPACE
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_word_brace_ns);
   }

   // 194
   if (  st == CT_PAREN_OPEN
      && sp == CT_INVARIANT)
   {
      SPACE_OPTION(sp_invariant_paren);
   }

   // 195
   if (  ft == CT_PAREN_CLOSE
      && fp == CT_INVARIANT)
   {
      SPACE_OPTION(sp_after_invariant_paren);
   }

   // 196
   if (  ft == CT_PAREN_CLOSE
      && fp != CT_DECLTYPE
      && st == CT_BRACE_OPEN)
   {
      // The paren of a decltype is left out so that "decltype(x) {" can reach rule 271 and follow
      // sp_after_decltype.
      SPACE_OPTION(sp_paren_brace);
   }

   // 197
   if (  ft == CT_PAREN_CLOSE
      && fp == CT_DELEGATE)
   {
      SPACE_FIXED(ADD);
   }

   // 198
   if (  ft == CT_PAREN_CLOSE
      && fp == CT_STATE)
   {
      SPACE_FIXED(ADD);
   }

   // 199
   if (  ft == CT_PAREN_CLOSE
      && fp == CT_NEW)
   {
      SPACE_OPTION(sp_after_newop_paren);
   }

   // 200
   if (  doubled_paren(first, second)
      && sp == CT_FUNC_CALL_USER)
   {
      SPACE_OPTION(sp_func_call_user_paren_paren);
   }

   // 201
   if (doubled_paren(first, second))
   {
      // Has to come before rules 204, 214 and 218. They would see "((" and "))" as the inside of a
      // paren and apply the inner option instead of this one.
      SPACE_OPTION(sp_paren_paren);
   }

   // 202
   if (  (  ft == CT_FPAREN_OPEN
         || st == CT_FPAREN_CLOSE)
      && (  fp == CT_FUNC_CALL_USER
         || (  sp == CT_FUNC_CALL_USER
            && (  ft == CT_WORD
               || ft == CT_SQUARE_CLOSE))))
   {
      // The opening side is recognised by the parent of "(" alone. On the closing side the left
      // chunk has to be a word or a "]", as in "f(a)" or "f(a[i])"; other arguments go on to rule
      // 204.
      SPACE_OPTION(sp_func_call_user_inside_fparen);
   }

   // 203
   if (  ft == CT_FPAREN_OPEN
      && st == CT_FPAREN_CLOSE)
   {
      // Takes the empty "()" out before rule 204, which matches either side of a function paren
      // and would treat it like one with arguments.
      SPACE_OPTION(sp_inside_fparens);
   }

   // 204
   if (  ft == CT_FPAREN_OPEN
      || st == CT_FPAREN_CLOSE)
   {
      SPACE_OPTION(sp_inside_fparen);
   }

   return(do_space_operators(first, second, min_sp));
}


//! The seven-line report of a pair that no rule and no table covers.
void report_unknown_pair(const chunk_t *first, const chunk_t *second)
{
   // Only the report depends on the log severity. The caller answers add in either case, so
   // switching the log on does not change the spacing.
   if (!log_sev_on(LSPACE))
   {
      return;
   }
   LOG_FMT(LSPACE, "\n\n%s(%d): WARNING: unrecognize do_space:\n", __func__, __LINE__);
   LOG_FMT(LSPACE, "   first->orig_line  is %u, first->orig_col  is %u, first->text()  '%s', first->type is  %s\n",
           first->orig_line, first->orig_col, first->text(), get_token_name(first->type));
   LOG_FMT(LSPACE, "   second->orig_line is %u, second->orig_col is %u, second->text() '%s', second->type is %s\n",
           second->orig_line, second->orig_col, second->text(), get_token_name(second->type));
   LOG_FMT(LSPACE, "   Please make a call at %s\n", QUORVEL_ISSUE_ADDRESS);
   LOG_FMT(LSPACE, "   or merge the line:\n");
   LOG_FMT(LSPACE, "   {%s,    %s},\n", get_token_name(first->type), get_token_name(second->type));
   LOG_FMT(LSPACE, "   in the file <Path_to_quorvel>/src/add_space_table\n");
}


/**
 * Rules 205 to 315: template, selector, plain, square and statement paren
 * insides, class, constructor and case colons, member and arithmetic
 * operators, booleans, comparisons, pointer stars, braces, types, unary
 * operators, Objective-C colons, comments, new and delete, do-while, then
 * the two pair tables and the last defaults.
 */
iarf_e do_space_operators(chunk_t *first, chunk_t *second, int &min_sp)
{
   const c_token_t ft = first->type;
   const c_token_t st = second->type;
   const c_token_t fp = first->parent_type;
   const c_token_t sp = second->parent_type;

   // 205
   if (  ft == CT_TPAREN_OPEN
      || st == CT_TPAREN_CLOSE)
   {
      SPACE_OPTION(sp_inside_tparen);
   }

   // 206
   if (  ft == CT_PAREN_CLOSE
      && first->flags.test(PCF_OC_RTYPE)
      && (  fp == CT_OC_MSG_DECL
         || fp == CT_OC_MSG_SPEC))
   {
      // The flag marks the return type. In "- (int)foo:(int)bar" the first ")" carries it and ends
      // here, while the ")" of the argument type goes to rule 207.
      SPACE_OPTION(sp_after_oc_return_type);
   }

   // 207
   if (  ft == CT_PAREN_CLOSE
      && (  fp == CT_OC_MSG_SPEC
         || fp == CT_OC_MSG_DECL))
   {
      SPACE_OPTION(sp_after_oc_type);
   }

   // 208
   if (  ft == CT_PAREN_CLOSE
      && fp == CT_OC_SEL
      && st != CT_SQUARE_CLOSE)
   {
      SPACE_OPTION(sp_after_oc_at_sel_parens);
   }

   // 209
   if (  is_set(options::sp_inside_oc_at_sel_parens())
      && (  (  ft == CT_PAREN_OPEN
            && (  fp == CT_OC_SEL
               || fp == CT_OC_PROTOCOL))
         || (  st == CT_PAREN_CLOSE
            && (  sp == CT_OC_SEL
               || sp == CT_OC_PROTOCOL))))
   {
      SPACE_OPTION(sp_inside_oc_at_sel_parens);
   }

   // 210
   if (  st == CT_PAREN_OPEN
      && (  ft == CT_OC_SEL
         || ft == CT_OC_PROTOCOL))
   {
      SPACE_OPTION(sp_after_oc_at_sel);
   }

   // 211
   if (  ft == CT_PAREN_OPEN
      && type_in(fp, { CT_C_CAST, CT_CPP_CAST, CT_D_CAST }))
   {
      SPACE_OPTION(sp_inside_paren_cast);
   }

   // 212
   if (  ft == CT_PAREN_OPEN
      && fp == CT_NEW
      && is_set(options::sp_inside_newop_paren_open()))
   {
      // Placement arguments, as in "new (buf) T", are tried with the option for this side, then
      // with the shared one of rule 213, and only then with sp_inside_paren. Rules 216 to 218 do
      // the same for the closing side.
      SPACE_OPTION(sp_inside_newop_paren_open);
   }

   // 213
   if (  ft == CT_PAREN_OPEN
      && fp == CT_NEW
      && is_set(options::sp_inside_newop_paren()))
   {
      SPACE_OPTION(sp_inside_newop_paren);
   }

   // 214
   if (ft == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_inside_paren);
   }

   // 215
   if (  st == CT_PAREN_CLOSE
      && type_in(sp, { CT_C_CAST, CT_CPP_CAST, CT_D_CAST }))
   {
      SPACE_OPTION(sp_inside_paren_cast);
   }

   // 216
   if (  st == CT_PAREN_CLOSE
      && sp == CT_NEW
      && is_set(options::sp_inside_newop_paren_close()))
   {
      SPACE_OPTION(sp_inside_newop_paren_close);
   }

   // 217
   if (  st == CT_PAREN_CLOSE
      && sp == CT_NEW
      && is_set(options::sp_inside_newop_paren()))
   {
      SPACE_OPTION(sp_inside_newop_paren);
   }

   // 218
   if (st == CT_PAREN_CLOSE)
   {
      SPACE_OPTION(sp_inside_paren);
   }

   // 219
   if (  ft == CT_SQUARE_OPEN
      && st == CT_SQUARE_CLOSE)
   {
      SPACE_OPTION(sp_inside_square_empty);
   }

   // 220: an Objective-C array literal
   if (  language_is_set(LANG_OC)
      && (  (  ft == CT_SQUARE_OPEN
            && fp == CT_OC_AT)
         || (  st == CT_SQUARE_CLOSE
            && sp == CT_OC_AT))
      && is_set(options::sp_inside_square_oc_array()))
   {
      SPACE_OPTION(sp_inside_square_oc_array);
   }

   // 221
   if (  ft == CT_SQUARE_OPEN
      || st == CT_SQUARE_CLOSE)
   {
      SPACE_OPTION(sp_inside_square);
   }

   // 222
   if (  ft == CT_SQUARE_CLOSE
      && st == CT_FPAREN_OPEN)
   {
      SPACE_OPTION(sp_square_fparen);
   }

   // 223
   if (  st == CT_SPAREN_CLOSE
      && is_set(options::sp_inside_sparen_close()))
   {
      // An empty statement paren matches this rule and rule 224; with both options set the one for
      // the closing side wins because it is asked first.
      SPACE_OPTION(sp_inside_sparen_close);
   }

   // 224
   if (  ft == CT_SPAREN_OPEN
      && is_set(options::sp_inside_sparen_open()))
   {
      SPACE_OPTION(sp_inside_sparen_open);
   }

   // 225
   if (  ft == CT_SPAREN_OPEN
      || st == CT_SPAREN_CLOSE)
   {
      SPACE_OPTION(sp_inside_sparen);
   }

   // 226
   if (  ft == CT_CLASS_COLON
      && fp == CT_OC_CLASS
      && is_set(options::sp_after_oc_colon())
      && no_earlier_oc_intf_or_impl(first))
   {
      // The look for an earlier interface comes last in the condition, so the list walk behind it
      // starts only once a pair has passed the cheap tests. If it fails, rule 227 treats the colon
      // like that of an ordinary class.
      SPACE_OPTION(sp_after_oc_colon);
   }

   // 227
   if (  ft == CT_CLASS_COLON
      && is_set(options::sp_after_class_colon()))
   {
      SPACE_OPTION(sp_after_class_colon);
   }

   // 228
   if (  st == CT_CLASS_COLON
      && sp == CT_OC_CLASS
      && is_set(options::sp_before_oc_colon())
      && no_earlier_oc_intf_or_impl(second))
   {
      SPACE_OPTION(sp_before_oc_colon);
   }

   // 229
   if (  st == CT_CLASS_COLON
      && is_set(options::sp_before_class_colon()))
   {
      SPACE_OPTION(sp_before_class_colon);
   }

   // 230: the blanks after the colon line the first initialiser up with the next ones
   if (  is_set(options::sp_after_constr_colon())
      && ft == CT_CONSTR_COLON)
   {
      // The colon takes one of the configured columns itself. A setting of 4 leaves 3 blanks, so
      // the initialiser starts 4 columns after the colon; a setting of 0 gives -1, which the
      // callers raise to 1.
      min_sp = static_cast<int>(options::indent_ctor_init_leading()) - 1;
      SPACE_OPTION(sp_after_constr_colon);
   }

   // 231
   if (  is_set(options::sp_before_constr_colon())
      && st == CT_CONSTR_COLON)
   {
      SPACE_OPTION(sp_before_constr_colon);
   }

   // 232
   if (  is_set(options::sp_before_case_colon())
      && st == CT_CASE_COLON)
   {
      SPACE_OPTION(sp_before_case_colon);
   }

   // 233
   if (ft == CT_DOT)
   {
      SPACE_FIXED(REMOVE);
   }

   // 234
   if (st == CT_DOT)
   {
      SPACE_FIXED(ADD);
   }

   // 235
   if (  ft == CT_NULLCOND
      || st == CT_NULLCOND)
   {
      SPACE_OPTION(sp_member);
   }

   // Worked out once for rules 236 and 237. Two CT_ARITH or CT_SHIFT operators in a row were
   // already answered by rule 43.
   const bool first_arith  = type_in(ft, { CT_ARITH, CT_SHIFT, CT_CARET });
   const bool second_arith = type_in(st, { CT_ARITH, CT_SHIFT, CT_CARET });

   // 236
   if (  (  first_arith
         || second_arith)
      && is_set(options::sp_arith_additive()))
   {
      // In "a + b" the operator is the right chunk of the first pair and the left chunk of the
      // second; both gaps must follow the same option. "*" or "<<" fail the character test and go
      // on to rule 237.
      const chunk_t *op = first_arith ? first : second;

      if (  op->len() > 0
         && (  op->str[0] == '+'
            || op->str[0] == '-'))
      {
         SPACE_OPTION(sp_arith_additive);
      }
   }

   // 237
   if (  first_arith
      || second_arith)
   {
      SPACE_OPTION(sp_arith);
   }

   // 238: a boolean operator at a line break keeps a blank when it is positioned
   if (  ft == CT_BOOL
      || st == CT_BOOL)
   {
      log_rule("sp_bool");
      const iarf_e arg = options::sp_bool();

      // The two chunks come from different input lines, so an ignore setting has no meaningful
      // input gap to fall back on. The add bit supplies a blank for the case that both end up on
      // one line. Only an explicit remove is left alone.
      if (  options::pos_bool() != TP_IGNORE
         && first->orig_line != second->orig_line
         && arg != IARF_REMOVE)
      {
         return(with_add(arg));
      }
      return(arg);
   }

   // 239
   if (  ft == CT_COMPARE
      || st == CT_COMPARE)
   {
      SPACE_OPTION(sp_compare);
   }

   // 240
   if (  ft == CT_PAREN_OPEN
      && st == CT_PTR_TYPE)
   {
      SPACE_FIXED(REMOVE);
   }

   // 241
   if (  ft == CT_PTR_TYPE
      && is_set(options::sp_ptr_star_paren())
      && (  st == CT_FPAREN_OPEN
         || st == CT_TPAREN_OPEN))
   {
      SPACE_OPTION(sp_ptr_star_paren);
   }

   // 242
   if (  ft == CT_PTR_TYPE
      && st == CT_PTR_TYPE
      && is_set(options::sp_between_ptr_star()))
   {
      SPACE_OPTION(sp_between_ptr_star);
   }

   // 243
   if (  ft == CT_PTR_TYPE
      && is_set(options::sp_after_ptr_star_func())
      && type_in(fp, { CT_FUNC_DEF, CT_FUNC_PROTO, CT_FUNC_VAR }))
   {
      // In "int *f()" the star belongs to the function's result and follows this option; with it
      // on ignore the star rules below treat it like that of a variable.
      SPACE_OPTION(sp_after_ptr_star_func);
   }

   // 244
   if (  ft == CT_PTR_TYPE
      && starts_word(second)
      && chunk_is_token(first->prev, CT_IN))
   {
      // A star directly behind "in" is a dereference, although its type says pointer. For the same
      // reason rules 249 to 252 leave out pairs that start with CT_IN.
      SPACE_OPTION(sp_deref);
   }

   // 245
   if (  ft == CT_PTR_TYPE
      && starts_word(second)
      && (  fp == CT_FUNC_VAR
         || fp == CT_FUNC_TYPE)
      && is_set(options::sp_after_ptr_block_caret()))
   {
      SPACE_OPTION(sp_after_ptr_block_caret);
   }

   // 246
   if (  ft == CT_PTR_TYPE
      && st == CT_QUALIFIER
      && starts_word(second)
      && is_set(options::sp_after_ptr_star_qualifier()))
   {
      SPACE_OPTION(sp_after_ptr_star_qualifier);
   }

   // 247
   if (  ft == CT_PTR_TYPE
      && starts_word(second)
      && is_set(options::sp_after_ptr_star()))
   {
      SPACE_OPTION(sp_after_ptr_star);
   }

   // 248
   if (  ft == CT_PTR_TYPE
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_after_ptr_star);
   }

   // 249: a C# nullable mark sticks to its type
   if (  st == CT_PTR_TYPE
      && ft != CT_IN
      && chunk_is_nullable(second))
   {
      SPACE_FIXED(REMOVE);
   }

   // 250
   if (  st == CT_PTR_TYPE
      && ft != CT_IN
      && is_set(options::sp_before_ptr_star_func()))
   {
      // Steps over the whole run of stars, so in "int **f()" the gap before the first star is
      // judged by the function name behind the last one. The walk uses bare next pointers, so a
      // comment or line break ends the run.
      chunk_t *next = second;

      while (chunk_is_token(next, CT_PTR_TYPE))
      {
         next = next->next;
      }

      if (  chunk_is_token(next, CT_FUNC_DEF)
         || chunk_is_token(next, CT_FUNC_PROTO))
      {
         SPACE_OPTION(sp_before_ptr_star_func);
      }
   }

   // 251
   if (  st == CT_PTR_TYPE
      && ft != CT_IN
      && is_set(options::sp_before_unnamed_ptr_star()))
   {
      // In "void f(char **);" a paren follows the stars, so the pointer has no name and gets its
      // own option. A word behind them, or the end of the list, leaves the pair to rule 252.
      chunk_t *next = chunk_get_next_nc(second);

      while (chunk_is_token(next, CT_PTR_TYPE))
      {
         next = chunk_get_next_nc(next);
      }

      if (  next != nullptr
         && next->type != CT_WORD)
      {
         SPACE_OPTION(sp_before_unnamed_ptr_star);
      }
   }

   // 252
   if (  st == CT_PTR_TYPE
      && ft != CT_IN
      && is_set(options::sp_before_ptr_star()))
   {
      SPACE_OPTION(sp_before_ptr_star);
   }

   // 253
   if (ft == CT_OPERATOR)
   {
      SPACE_OPTION(sp_after_operator);
   }

   // 254: a type before a function name never touches it
   if (  (  st == CT_FUNC_PROTO
         || st == CT_FUNC_DEF)
      && ft != CT_PTR_TYPE
      && ft != CT_BYREF)
   {
      // With the gap closed "int f()" would become "intf()", so the add bit is set whatever the
      // option says. Behind a star or an ampersand nothing can fuse, and rule 255 applies the
      // option as it is.
      log_rule("sp_type_func | ADD");
      return(with_add(options::sp_type_func()));
   }

   // 255
   if (  st == CT_FUNC_PROTO
      || st == CT_FUNC_DEF)
   {
      SPACE_OPTION(sp_type_func);
   }

   // 256
   if (  ft == CT_PAREN_CLOSE
      && (  fp == CT_C_CAST
         || fp == CT_D_CAST))
   {
      // What is left are casts of something other than a paren, as in "(T)x", since rule 153 took
      // "(T)(x)". It has to precede rule 272, which would claim a closing paren before a word for
      // sp_after_type.
      SPACE_OPTION(sp_after_cast);
   }

   // 257
   if (  ft == CT_BRACE_CLOSE
      && st == CT_ELSE)
   {
      SPACE_OPTION(sp_brace_else);
   }

   // 258
   if (  ft == CT_BRACE_CLOSE
      && language_is_set(LANG_OC)
      && st == CT_CATCH
      && is_set(options::sp_oc_brace_catch()))
   {
      SPACE_OPTION(sp_oc_brace_catch);
   }

   // 259
   if (  ft == CT_BRACE_CLOSE
      && st == CT_CATCH)
   {
      SPACE_OPTION(sp_brace_catch);
   }

   // 260
   if (  ft == CT_BRACE_CLOSE
      && st == CT_FINALLY)
   {
      SPACE_OPTION(sp_brace_finally);
   }

   // 261
   if (  ft == CT_BRACE_OPEN
      && fp == CT_ENUM)
   {
      SPACE_OPTION(sp_inside_braces_enum);
   }

   // 262: the opening brace of an initialiser keeps its input spacing
   if (  ft == CT_BRACE_OPEN
      && (  fp == CT_STRUCT
         || fp == CT_UNION)
      && chunk_is_token(chunk_get_prev_ncnnl(first), CT_ASSIGN))
   {
      // Counterpart of rule 167: the brace of "struct S s = { 1 }" opens a list of values, so the
      // struct option of the next rule must not reach it.
      SPACE_FIXED(IGNORE);
   }

   // 263
   if (  ft == CT_BRACE_OPEN
      && (  fp == CT_STRUCT
         || fp == CT_UNION))
   {
      SPACE_OPTION(sp_inside_braces_struct);
   }

   // 264
   if (  ft == CT_BRACE_OPEN
      && fp == CT_OC_AT
      && is_set(options::sp_inside_braces_oc_dict()))
   {
      SPACE_OPTION(sp_inside_braces_oc_dict);
   }

   // 265
   if (  ft == CT_BRACE_OPEN
      && fp == CT_BRACED_INIT_LIST
      && is_set(options::sp_brace_brace())
      && st == CT_BRACE_OPEN
      && sp == CT_BRACED_INIT_LIST)
   {
      SPACE_OPTION(sp_brace_brace);
   }

   // 266
   if (  ft == CT_BRACE_OPEN
      && fp == CT_BRACED_INIT_LIST
      && is_set(options::sp_after_type_brace_init_lst_open()))
   {
      SPACE_OPTION(sp_after_type_brace_init_lst_open);
   }

   // 267
   if (  ft == CT_BRACE_OPEN
      && fp == CT_BRACED_INIT_LIST
      && is_set(options::sp_inside_type_brace_init_lst()))
   {
      SPACE_OPTION(sp_inside_type_brace_init_lst);
   }

   // 268
   if (  ft == CT_BRACE_OPEN
      && !chunk_is_comment(second))
   {
      // A comment behind the opening brace is no content to be set off by the inner blank, so that
      // pair runs on to the later rules.
      SPACE_OPTION(sp_inside_braces);
   }

   // 269
   if (  ft == CT_BRACE_CLOSE
      && first->flags.test(PCF_IN_TYPEDEF)
      && type_in(fp, { CT_ENUM, CT_STRUCT, CT_UNION }))
   {
      SPACE_OPTION(sp_brace_typedef);
   }

   // 270
   if (  st == CT_PAREN_OPEN
      && sp == CT_TEMPLATE)
   {
      SPACE_OPTION(sp_before_template_paren);
   }

   // 271
   if (  ft == CT_PAREN_CLOSE
      && fp == CT_DECLTYPE
      && type_in(st, { CT_WORD, CT_BRACE_OPEN, CT_FUNC_CALL }))
   {
      SPACE_OPTION(sp_after_decltype);
   }

   // 272
   if (  !language_is_set(LANG_D)
      && ft == CT_PAREN_CLOSE
      && st == CT_WORD)
   {
      SPACE_OPTION(sp_after_type);
   }

   // 273
   if (  language_is_set(LANG_VALA)
      && st == CT_QUESTION)
   {
      SPACE_OPTION(sp_type_question);
   }

   // 274
   if (  language_is_set(LANG_D)
      && ft == CT_PAREN_CLOSE
      && fp == CT_D_TEMPLATE
      && sp == CT_USING_ALIAS)
   {
      log_rule("sp_after_type | ADD");
      return(with_add(options::sp_after_type()));
   }

   // 275
   if (  language_is_set(LANG_D)
      && ft == CT_PAREN_CLOSE
      && fp == CT_D_TEMPLATE
      && st == CT_WORD)
   {
      // Goes from the closing paren back to its partner and then two chunks further. A type has to
      // stand there, with exactly one chunk between it and the paren; otherwise the rule passes
      // the pair on.
      chunk_t *open = chunk_get_prev_type(first, CT_PAREN_OPEN, static_cast<int>(first->level));
      chunk_t *before = (open != nullptr) ? chunk_get_prev(chunk_get_prev(open)) : nullptr;

      if (chunk_is_token(before, CT_TYPE))
      {
         SPACE_OPTION(sp_after_type);
      }
   }

   // 276
   if (  st != CT_PTR_TYPE
      && (  ft == CT_QUALIFIER
         || ft == CT_TYPE))
   {
      // Answers for whatever follows a type or a qualifier, except a star. "int *" belongs to
      // rules 249 to 252, and to rule 277 if all of those step aside.
      SPACE_OPTION(sp_after_type);
   }

   // 277
   if (  ft == CT_PTR_TYPE
      || st == CT_PTR_TYPE)
   {
      // Last stop for stars that no option claimed, among them the one behind "in": the input gap
      // stays.
      SPACE_FIXED(IGNORE);
   }

   // 278
   if (ft == CT_NOT)
   {
      // Rules 278 to 282 deal with prefix operators, so the gap in question is the one behind the
      // operator. The gap before it belongs to the rules for its left neighbour.
      SPACE_OPTION(sp_not);
   }

   // 279
   if (ft == CT_INV)
   {
      SPACE_OPTION(sp_inv);
   }

   // 280
   if (ft == CT_ADDR)
   {
      SPACE_OPTION(sp_addr);
   }

   // 281
   if (ft == CT_DEREF)
   {
      SPACE_OPTION(sp_deref);
   }

   // 282
   if (  ft == CT_POS
      || ft == CT_NEG)
   {
      SPACE_OPTION(sp_sign);
   }

   // 283
   if (  ft == CT_INCDEC_BEFORE
      || st == CT_INCDEC_AFTER)
   {
      // The gap is always the one between the operator and its operand: behind it in "++i", before
      // it in "i++".
      SPACE_OPTION(sp_incdec);
   }

   // 284
   if (st == CT_CS_SQ_COLON)
   {
      SPACE_FIXED(REMOVE);
   }

   // 285
   if (ft == CT_CS_SQ_COLON)
   {
      SPACE_FIXED(FORCE);
   }

   // 286
   if (ft == CT_OC_SCOPE)
   {
      SPACE_OPTION(sp_after_oc_scope);
   }

   // 287
   if (ft == CT_OC_DICT_COLON)
   {
      SPACE_OPTION(sp_after_oc_dict_colon);
   }

   // 288
   if (st == CT_OC_DICT_COLON)
   {
      SPACE_OPTION(sp_before_oc_dict_colon);
   }

   // 289
   if (  ft == CT_OC_COLON
      && first->flags.test(PCF_IN_OC_MSG))
   {
      // The flag separates the colon of a sent message, "[obj foo:1]", from the one in a method
      // declaration, which goes to rule 290. Rules 291 and 292 make the same split for the gap
      // before the colon.
      SPACE_OPTION(sp_after_send_oc_colon);
   }

   // 290
   if (ft == CT_OC_COLON)
   {
      SPACE_OPTION(sp_after_oc_colon);
   }

   // 291
   if (  st == CT_OC_COLON
      && (  ft == CT_OC_MSG_FUNC
         || ft == CT_OC_MSG_NAME)
      && first->flags.test(PCF_IN_OC_MSG))
   {
      SPACE_OPTION(sp_before_send_oc_colon);
   }

   // 292
   if (st == CT_OC_COLON)
   {
      SPACE_OPTION(sp_before_oc_colon);
   }

   // 293
   if (  st == CT_COMMENT
      && sp == CT_COMMENT_EMBED)
   {
      SPACE_FIXED(FORCE);
   }

   // 294
   if (ft == CT_COMMENT)
   {
      SPACE_FIXED(FORCE);
   }

   // 295
   if (  ft == CT_NEW
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_between_new_paren);
   }

   // 296
   if (  ft == CT_NEW
      || ft == CT_DELETE
      || (  ft == CT_TSQUARE
         && fp == CT_DELETE))
   {
      // For "delete[] p" the empty brackets stand between the keyword and the operand, so the gap
      // behind them is treated like the one behind the keyword.
      SPACE_OPTION(sp_after_new);
   }

   // 297
   if (  ft == CT_ANNOTATION
      && chunk_is_paren_open(second))
   {
      SPACE_OPTION(sp_annotation_paren);
   }

   // 298
   if (ft == CT_OC_PROPERTY)
   {
      SPACE_OPTION(sp_after_oc_property);
   }

   // 299
   if (  ft == CT_EXTERN
      && st == CT_PAREN_OPEN)
   {
      SPACE_OPTION(sp_extern_paren);
   }

   // 300
   if (  st == CT_TYPE
      && (  (  ft == CT_STRING
            && fp == CT_EXTERN)
         || (  ft == CT_FPAREN_CLOSE
            && fp == CT_ATTRIBUTE)))
   {
      // Two things may stand before a type without being part of it: the string of 'extern "C"
      // int' and the closing paren of an attribute. Both keep exactly one blank.
      SPACE_FIXED(FORCE);
   }

   // 301
   if (ft == CT_NOEXCEPT)
   {
      SPACE_OPTION(sp_after_noexcept);
   }

   // 302
   if (  ft == CT_FPAREN_CLOSE
      && st == CT_QUALIFIER)
   {
      SPACE_OPTION(sp_paren_qualifier);
   }

   // 303
   if (  ft == CT_FPAREN_CLOSE
      && st == CT_NOEXCEPT)
   {
      SPACE_OPTION(sp_paren_noexcept);
   }

   // 304
   if (  ft == CT_PP_PRAGMA
      && st == CT_PREPROC_BODY)
   {
      SPACE_FIXED(REMOVE);
   }

   // 305
   if (  ft == CT_OPERATOR_VAL
      && st == CT_TYPE)
   {
      SPACE_FIXED(IGNORE);
   }

   // 306
   if (  ft == CT_DO
      && st == CT_BRACE_OPEN)
   {
      SPACE_OPTION(sp_do_brace_open);
   }

   // 307
   if (  ft == CT_WHILE_OF_DO
      && st == CT_PAREN_OPEN
      && is_set(options::sp_while_paren_open()))
   {
      SPACE_OPTION(sp_while_paren_open);
   }

   // 308
   if (  ft == CT_WHILE_OF_DO
      && st == CT_PAREN_OPEN)
   {
      // With its own option on ignore the "while (" at the end of a do loop gets the same gap as
      // an ordinary while, which rule 79 answers with this option.
      SPACE_OPTION(sp_before_sparen);
   }

   // 309
   if (  ft == CT_BRACE_CLOSE
      && st == CT_WHILE_OF_DO)
   {
      SPACE_OPTION(sp_brace_close_while);
   }

   // 310
   if (  ft == CT_NEWLINE
      && st == CT_BRACE_OPEN)
   {
      SPACE_FIXED(IGNORE);
   }

   // 311, 312: the default pair tables; a pair in both gets no blank
   const pair_default_e table_answer = default_pair_answer(ft, st);

   // The tables are asked only when the rules above did not match, so a table row cannot override
   // an option. The matrix has already settled pairs listed in both tables, so the order of this
   // test and the next does not matter.
   if (table_answer == pair_default_e::REMOVE)
   {
      log_rule("REMOVE from no_space_table");
      return(IARF_REMOVE);
   }

   if (table_answer == pair_default_e::ADD)
   {
      log_rule("ADD from add_space_table");
      return(IARF_ADD);
   }

   // 313
   if (  ft == CT_FORM_FEED
      || st == CT_FORM_FEED)
   {
      SPACE_FIXED(IGNORE);
   }

   // 314
   if (  ft == CT_MACRO_FUNC_CALL
      && st == CT_FPAREN_OPEN)
   {
      log_rule("IGNORE");
      return(IARF_IGNORE);
   }

   // 315: nothing covers the pair
   report_unknown_pair(first, second);
   log_rule2(__func__, __LINE__, "ADD as default value", first, second);
   // Add is the careful default: two chunks no rule knows do not touch, and a wider gap from the
   // input survives in space_text.
   return(IARF_ADD);
}


/*
 * The answers of the space rules, kept while a run of column passes asks for
 * the same pairs again and again: the spacing pass asks for every pair, and
 * indentation and alignment move each line many times, asking for each of
 * its pairs with every move.
 *
 * A chunk keeps the rules' answer for itself and the chunk after it in
 * space_memo: the answer in the low two bits, the stamp of the period it
 * belongs to in the others (0: none). The force-space flag is applied on
 * top of the kept answer, so it may change freely.
 *
 * An answer depends on the types, parent types, marking flags, texts,
 * input positions and levels of the pair and its neighbours, and on the
 * options. A period ends, and every kept answer with it, when the list or a
 * type or marking flag changes (chunk_list_generation,
 * chunk_mark_generation), and at space_memo_close. Between space_memo_open
 * and space_memo_close the passes change no text, input position or level
 * without calling space_memo_forget, and no option: answers are kept only
 * while no Qt option override happened in the file, no space-tracking page
 * is written and the space rules are not logged.
 */
struct space_memo_state_t
{
   // Falls back to false on space_memo_close and also when the stamps run out, so code that needs
   // the memo has to test it even inside a window.
   bool          open       = false;
   // Set by space_text and cleared only with the whole state, so one Qt macro switches the keeping
   // of answers off for the rest of the file.
   bool          qt_seen    = false;   //!< the file's spacing overrode options for a Qt macro
   // Keeps counting through closings, so the directive list can tell whether it was made in the
   // current window or in an earlier one.
   std::size_t   window     = 0;       //!< counts the openings
   // Grows by one with each period and returns to 0 only with a fresh state, so an answer kept
   // under an older stamp does not match again within the file.
   std::uint16_t stamp      = 0;       //!< of the current period; 0 while closed
   // The two generations as they were when the period began. Any difference from the current ones
   // means that kept answers may be wrong.
   std::size_t   list_gen   = 0;
   std::size_t   mark_gen   = 0;
};

space_memo_state_t g_memo;

// The slot is 16 bits wide: 2 for the answer leave 14 for the stamp, so the mask is 3 and the last
// stamp 16383. Stamp 5 with answer 1 is stored as 5 * 4 + 1 = 21.
constexpr std::uint16_t MEMO_ANSWER_BITS = 2;
constexpr std::uint16_t MEMO_ANSWER_MASK = (1u << MEMO_ANSWER_BITS) - 1;
constexpr std::uint16_t MEMO_LAST_STAMP  = 0xFFFFu >> MEMO_ANSWER_BITS;


//! Starts a new period: nothing kept so far counts any more.
void memo_new_period()
{
   // Going on past 16383 would lose the stamp's top bits in the slot, and answers from an old
   // period could look current. A later space_memo_open gets to this point again and is switched
   // off at once.
   if (g_memo.stamp >= MEMO_LAST_STAMP)
   {
      // out of stamps for this file: nothing is kept until the next file
      g_memo.open = false;
      return;
   }
   // The first period has stamp 1, so a chunk whose slot still holds 0 does not look as if it had
   // an answer.
   g_memo.stamp++;
   g_memo.list_gen = chunk_list_generation();
   g_memo.mark_gen = chunk_mark_generation();
}


//! Whether answers are kept now; starts a new period when the list or the marking changed.
bool memo_usable()
{
   // SPACE_OPTION traces through log_rule before it answers, and a Qt macro changes what the
   // options return. A kept answer would skip the first and ignore the second, so the rules have
   // to run in these cases.
   if (  !g_memo.open
      || g_memo.qt_seen
      || QT_SIGNAL_SLOT_found
      || cpd.tracking_file != nullptr
      || log_sev_on(LSPACE))
   {
      return(false);
   }

   // Changes are noticed here at the next question, so code that edits the list or the marking
   // does not have to tell the memo about it.
   if (  g_memo.list_gen != chunk_list_generation()
      || g_memo.mark_gen != chunk_mark_generation())
   {
      memo_new_period();
   }
   // Read again instead of returning true, because starting a new period switches the memo off
   // when no stamp is left.
   return(g_memo.open);
}


/**
 * The space rules' answer for (first, second) without the force-space
 * flag, from the memo when it holds one. min_sp is set only when the rules
 * ran (asked tells which).
 */
iarf_e memo_do_space(chunk_t *first, chunk_t *second, int &min_sp, bool &asked)
{
   // The slot sits on the left chunk and has no room for a partner, so only the direct neighbour
   // may use it. A pair across skipped virtual braces is worked out each time. memo_usable also
   // has to run before the stamp is compared, since it may start a new period.
   const bool usable = (  second == first->next
                       && memo_usable());

   if (  usable
      && (first->space_memo >> MEMO_ANSWER_BITS) == g_memo.stamp)
   {
      asked = false;
      // min_sp stays as the caller left it, since the slot has room for the answer only. A caller
      // that needs the count has to look at asked and run the rules itself.
      return(static_cast<iarf_e>(first->space_memo & MEMO_ANSWER_MASK));
   }
   asked = true;
   const iarf_e av = do_space(first, second, min_sp);

   // A rule that changed a type (a comment after #endif) started a new period.
   if (  usable
      && static_cast<unsigned>(av) <= MEMO_ANSWER_MASK
      && g_memo.open
      && g_memo.list_gen == chunk_list_generation()
      && g_memo.mark_gen == chunk_mark_generation())
   {
      // Stored without the force-space bit, which ensure_force_space adds afresh for each
      // question. An answer that does not fit into two bits was sorted out by the condition above
      // and is simply not kept.
      first->space_memo = static_cast<std::uint16_t>((g_memo.stamp << MEMO_ANSWER_BITS) | av);
   }
   return(av);
}

} // namespace


void space_memo_open()
{
   // Starting a period at once makes answers from an earlier window stale even if neither
   // generation moved: texts, positions or options may have changed while the memo was closed.
   g_memo.open = true;
   g_memo.window++;
   memo_new_period();
}


void space_memo_forget()
{
   // To be called inside a window after changing a text, an input position or a level, since the
   // generations do not show such changes. With the memo closed there is nothing to forget.
   if (g_memo.open)
   {
      memo_new_period();
   }
}


void space_memo_close()
{
   // A second call finds the memo closed and uses up no further stamp.
   if (g_memo.open)
   {
      // the stamp of the closed period is never used again in this file
      memo_new_period();
   }
   g_memo.open = false;
}


iarf_e ensure_force_space(chunk_t *first, chunk_t *second, iarf_e av)
{
   // space_text sets the flag on the left chunk when would_fuse sees two tokens running together.
   // The add bit goes on top of the rules' answer, so not even a remove option can join them; the
   // right chunk is needed for the log only.
   if (first->flags.test(PCF_FORCE_SPACE))
   {
      LOG_FMT(LSPACE, "%s(%d): <force between '%s' and '%s'>",
              __func__, __LINE__, first->text(), second->text());
      return(with_add(av));
   }
   return(av);
}


iarf_e do_space_ensured(chunk_t *first, chunk_t *second, int &min_sp)
{
   // Goes past the memo, so the rules run and min_sp is set on return. space_needed relies on that
   // for counts above 1.
   return(ensure_force_space(first, second, do_space(first, second, min_sp)));
}


namespace
{
void forget_directives();
} // namespace


void space_forget_file()
{
   // Has to run between two files. The interface positions, the stamps and the chunk pointers of
   // the directive list all describe the old list, and the pointers must not be used once its
   // chunks are gone.
   g_oc_intf_memo.built = false;
   g_oc_intf_memo.first_at_level.clear();
   // the next file's chunks are new: its stamps start afresh
   g_memo = space_memo_state_t{};
   forget_directives();
}


std::size_t space_col_align(chunk_t *first, chunk_t *second)
{
   // The result is the distance from the start of the first chunk to the start of the second: its
   // length plus at most one blank. For "foo" and an add answer that is 3 + 1 = 4.
   SPACE_FUNC_ENTRY();

   LOG_FMT(LSPACE, "%s(%d): first->orig_line is %u, orig_col is %u, [%s/%s], text() '%s' <==>\n",
           __func__, __LINE__, first->orig_line, first->orig_col,
           get_token_name(first->type), get_token_name(first->parent_type),
           first->text());
   LOG_FMT(LSPACE, "%s(%d): second->orig_line is %u, orig_col is %u [%s/%s], text() '%s',",
           __func__, __LINE__, second->orig_line, second->orig_col,
           get_token_name(second->type), get_token_name(second->parent_type),
           second->text());
   if (log_sev_on(LSPACE))
   {
      log_func_stack(LSPACE, " [CallStack:", "]\n", 0);
   }
   int          min_sp = 0;
   bool         asked  = false;
   // min_sp is not read afterwards, since a single blank is the most this function adds. A kept
   // answer is therefore enough and the rules need not run again.
   const iarf_e av     = ensure_force_space(first, second, memo_do_space(first, second, min_sp, asked));

   LOG_FMT(LSPACE, "%s(%d): av is %s\n", __func__, __LINE__, to_string(av));
   std::size_t coldiff;

   // For a chunk that spans lines its total length says nothing about the last line. An input end
   // column of 9 gives 8, the width of that last line counted from column 1.
   if (first->nl_count != 0)
   {
      // a chunk that spans lines ends at its input end column; a chunk
      // without one measures nothing instead of wrapping around
      coldiff = (first->orig_col_end > 0) ? first->orig_col_end - 1 : 0;
      LOG_FMT(LSPACE, "%s(%d): nl_count is %u, orig_col_end is %u, coldiff is %zu\n",
              __func__, __LINE__, first->nl_count, first->orig_col_end, coldiff);
   }
   else
   {
      coldiff = first->len();
      LOG_FMT(LSPACE, "%s(%d): len is %zu, coldiff is %zu\n",
              __func__, __LINE__, first->len(), coldiff);
   }

   // Ignore counts a gap only if both chunks stood on one input line, and then as a single blank
   // however wide it was. With the first at column 5 and length 1, a second chunk at column 8 adds
   // 1 and one at column 6 adds nothing.
   if (  av == IARF_ADD
      || av == IARF_FORCE
      || (  av == IARF_IGNORE
         && first->orig_line == second->orig_line
         && second->orig_col > first->orig_col + first->len()))
   {
      coldiff++;
   }
   LOG_FMT(LSPACE, "%s(%d): => coldiff is %zu\n", __func__, __LINE__, coldiff);
   return(coldiff);
}


std::size_t space_needed(chunk_t *first, chunk_t *second)
{
   LOG_FUNC_ENTRY();

   // The result is the number of blanks, not a distance as in space_col_align, and it honours the
   // count that a rule put into min_sp.
   int min_sp = 0;

   switch (do_space_ensured(first, second, min_sp))
   {
   case IARF_ADD:
   case IARF_FORCE:
      return((min_sp > 1) ? static_cast<std::size_t>(min_sp) : 1);

   case IARF_REMOVE:
      return(0);

   default:
      // Ignore comes down to a yes or no from the input columns: a first chunk at column 5 with
      // length 1 and a second at column 8 give 1, a second at column 6 gives 0.
      return((second->orig_col > first->orig_col + first->len()) ? 1 : 0);
   }
}


namespace
{

/**
 * pc and next would read as one token without a blank between them: two
 * words, or two punctuators that lex as a longer one.
 */
bool would_fuse(chunk_t *pc, chunk_t *next)
{
   const std::size_t pc_len = pc->len();

   // An empty chunk has nothing to run together with, and the read at pc_len - 1 below would wrap
   // around for it. The listed texts are complete as they stand and need no blank after them.
   if (  pc_len == 0
      || std::strcmp(pc->text(), "[]") == 0
      || std::strcmp(pc->text(), "{{") == 0
      || std::strcmp(pc->text(), "}}") == 0
      || std::strcmp(pc->text(), "()") == 0
      || std::strncmp(pc->text(), "@\"", 2) == 0)
   {
      return(false);
   }
   // Only a chunk with text that follows decides; empty chunks are passed over.
   chunk_t *tmp = next;

   while (  tmp != nullptr
         && tmp->len() == 0
         && !chunk_is_newline(tmp))
   {
      tmp = tmp->next;
   }

   // Nothing with text follows on this line, so there is nothing to fuse with.
   if (  tmp == nullptr
      || chunk_is_newline(tmp))
   {
      return(false);
   }
   // The last character of the left chunk must be able to continue a word and the first of the
   // right one to start it. "int" and "x" pass both tests and need a blank; "x" and "+" fail the
   // second.
   const bool last_continues = CharTable::IsKw2(static_cast<std::size_t>(pc->str[pc_len - 1]));
   const bool next_starts    = (  next->len() != 0
                               && CharTable::IsKw1(static_cast<std::size_t>(next->str[0])));

   if (  last_continues
      && next_starts)
   {
      LOG_FMT(LSPACE, "%s(%d): back-to-back words need a space: pc->text() '%s', next->text() '%s'\n",
              __func__, __LINE__, pc->text(), next->text());
      return(true);
   }

   // With a word character on one side only, as in "a+", the tokens stay apart by themselves.
   // Texts longer than 3 characters are no candidates for a joined punctuator, and the limit
   // bounds the buffer below.
   if (  last_continues
      || next_starts
      || pc_len > 3
      || next->len() > 3)
   {
      return(false);
   }
   // At most 3 characters each, at most 4 UTF-8 bytes a character.
   char              buf[32];
   // Bytes are needed here, where len() counts characters. Two texts of 3 characters with 4 bytes
   // each take 24 bytes, which leaves room for the closing zero in the 32.
   const std::size_t a = std::strlen(pc->text());
   const std::size_t b = std::strlen(next->text());

   // At most 31 bytes may be copied so that the terminator fits. Longer texts are reported as not
   // fusing.
   if (a + b >= sizeof(buf))
   {
      return(false);
   }
   std::memcpy(buf, pc->text(), a);
   std::memcpy(buf + a, next->text(), b);
   buf[a + b] = '\0';

   // The joined text is looked up as the lexer would meet it. "+" and "+" give "++" with length 2
   // against 1 for the left chunk, so they fuse. If the tag found is only as long as the left
   // chunk, that one still ends where it should; an empty right chunk also ends up there.
   const chunk_tag_t *ct = find_punctuator(buf, cpd.lang_flags);

   if (  ct == nullptr
      || std::strlen(ct->tag) == pc_len)
   {
      return(false);
   }

   // ">>" may close two template lists where the language allows it.
   if (  pc->type == CT_ANGLE_CLOSE
      && next->type == CT_ANGLE_CLOSE
      && (  (  language_is_set(LANG_CPP)
            && options::sp_permit_cpp11_shift())
         || language_is_set(LANG_CS | LANG_JAVA | LANG_OC | LANG_VALA)))
   {
      return(false);
   }

   // An opening and a closing square bracket join to the single token "[]", but the meaning stays
   // the same, so their gap is left to the options.
   if (std::strcmp(ct->tag, "[]") == 0)
   {
      return(false);
   }
   return(true);
}


/**
 * The argument list of a SIGNAL or SLOT word: its closing paren, or null
 * when the word is not followed by one (then it is no macro call).
 */
chunk_t *qt_macro_close(chunk_t *word)
{
   chunk_t *open = chunk_get_next_ncnnl(word);

   // A name that merely happens to be SIGNAL, as in "x = SIGNAL;", stops here, so no options are
   // overridden for it.
   if (!chunk_is_paren_open(open))
   {
      return(nullptr);
   }
   return(chunk_skip_to_match(open));
}

} // namespace


namespace
{
/**
 * The directives (CT_PREPROC) in list order as the last spacing pass met
 * them, with the list and marking generations and the memo window of that
 * pass: the preprocessor indentation that follows in the same window goes
 * from one to the next instead of walking the list.
 */
struct directive_list_t
{
   // The pointers refer to chunks of the list and own nothing. They hold only while the list
   // generation stays the same, which space_text_directives checks before handing them out.
   std::vector<chunk_t *> chunks;
   // False from the start of a pass until its end, so a half-filled list is not handed out.
   bool                   complete = false;
   std::size_t            window   = 0;
   std::size_t            list_gen = 0;
   std::size_t            mark_gen = 0;
};

directive_list_t g_directives;


void forget_directives()
{
   // The window and the generations may stay, since the cleared complete flag alone makes the list
   // unusable.
   g_directives.chunks.clear();
   g_directives.complete = false;
}
} // namespace


const std::vector<chunk_t *> *space_text_directives()
{
   // A null result tells the caller to walk the list itself. It comes whenever the list may be out
   // of date: no finished pass, a closed or different window, or a list or marking changed since.
   // A returned pointer is good until the next space_text or space_forget_file.
   if (  g_directives.complete
      && g_memo.open
      && g_memo.window == g_directives.window
      && g_directives.list_gen == chunk_list_generation()
      && g_directives.mark_gen == chunk_mark_generation())
   {
      return(&g_directives.chunks);
   }
   return(nullptr);
}


void space_text()
{
   LOG_FUNC_ENTRY();

   // Cleared before the test for an empty list, so that an early return does not leave the
   // directives of an earlier pass behind.
   g_directives.chunks.clear();
   g_directives.complete = false;

   chunk_t *pc = chunk_get_head();

   if (pc == nullptr)
   {
      return;
   }
   // The first chunk keeps the column it has. From here on column is the output position of pc,
   // and each turn of the loop works out the one of next.
   std::size_t column  = pc->column;
   chunk_t     *qt_end = nullptr;   // the closing paren of the SIGNAL/SLOT argument being spaced

   while (pc != nullptr)
   {
      if (pc->type == CT_PREPROC)
      {
         g_directives.chunks.push_back(pc);
      }

      // A SIGNAL/SLOT macro: its argument is spaced in Qt's compact form.
      if (  options::use_options_overriding_for_qt_macros()
         && (  (  pc->len() == 6
               && std::strcmp(pc->text(), "SIGNAL") == 0)
            || (  pc->len() == 4
               && std::strcmp(pc->text(), "SLOT") == 0)))
      {
         chunk_t *close = qt_macro_close(pc);

         if (close != nullptr)
         {
            LOG_FMT(LSPACE, "%s(%d): orig_line is %u, orig_col is %u, Qt macro '%s' starts\n",
                    __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text());
            chunk_flags_set_real(pc, pcf_flags_t(), pcf_flags_t(PCF_IN_QT_MACRO));
            // the flagged chunks override options again whenever a line moves
            g_memo.qt_seen = true;

            // A SIGNAL or SLOT met inside the argument of another one keeps the outer closing
            // paren as the end, so the options come back when the outer argument is finished.
            if (!QT_SIGNAL_SLOT_found)
            {
               qt_end = close;
            }
            save_set_options_for_QT(pc->level);
         }
      }
      chunk_t *next;

      // Empty virtual braces between two texts are passed over, so the gap is judged between the
      // chunks one can see. Each skipped brace is put at the end of pc. As next is then no longer
      // the direct neighbour, the memo is not used for the pair.
      if (options::sp_skip_vbrace_tokens())
      {
         next = chunk_get_next(pc);

         while (  next != nullptr
               && next->len() == 0
               && !chunk_is_newline(next)
               && (  next->type == CT_VBRACE_OPEN
                  || next->type == CT_VBRACE_CLOSE))
         {
            LOG_FMT(LSPACE, "%s(%d): orig_line is %u, orig_col is %u, skip vbrace\n",
                    __func__, __LINE__, next->orig_line, next->orig_col);
            next->column = pc->column + pc->len();
            next         = chunk_get_next(next);
         }
      }
      else
      {
         next = chunk_get_next(pc);
      }

      // Leaves the loop instead of the function, because the directive list still has to be marked
      // complete below.
      if (next == nullptr)
      {
         break;
      }

      // Inside a SIGNAL/SLOT argument the balancing blanks come out again.
      if (  QT_SIGNAL_SLOT_found
         && options::sp_balance_nested_parens())
      {
         // The chunk deleted is the one behind next, so pc and next both stay valid and the walk
         // can go on.
         chunk_t *after = chunk_get_next(next);

         if (chunk_is_token(after, CT_SPACE))
         {
            chunk_del(after);
         }
      }

      if (  pc->type == CT_NEWLINE
         || pc->type == CT_NL_CONT
         || pc->type == CT_COMMENT_MULTI)
      {
         // The first chunk of a line is placed by indentation; a chunk after
         // a multi-line comment keeps its column.
         column = next->column;
      }
      else
      {
         // Moves from the start of pc to its end: column 5 and length 3 give 8. A chunk that spans
         // lines ends where it ended in the input, whatever column it started in.
         column = (pc->nl_count != 0) ? pc->orig_col_end : column + pc->len();

         // The force-space flag has to be settled before ensure_force_space reads it for this pair
         // further down. It also stays on the chunk for the later questions of space_col_align and
         // space_needed.
         if (log_sev_on(LSETFLG))
         {
            // cleared and decided anew, each change logged
            chunk_flags_set_real(pc, pcf_flags_t(PCF_FORCE_SPACE), pcf_flags_t());

            if (would_fuse(pc, next))
            {
               chunk_flags_set_real(pc, pcf_flags_t(), pcf_flags_t(PCF_FORCE_SPACE));
            }
         }
         else
         {
            // the same end state, with a call only when the flag changes
            const bool fuse = would_fuse(pc, next);

            if (fuse != pc->flags.test(PCF_FORCE_SPACE))
            {
               chunk_flags_set_real(pc,
                                    fuse ? pcf_flags_t() : pcf_flags_t(PCF_FORCE_SPACE),
                                    fuse ? pcf_flags_t(PCF_FORCE_SPACE) : pcf_flags_t());
            }
         }
         int  min_sp = 0;
         bool asked  = false;
         // the pair is new to the memo here: the rules run and set min_sp
         iarf_e av = memo_do_space(pc, next, min_sp, asked);

         // A kept answer leaves min_sp at 0, and the count matters here, so the rules run once
         // more.
         if (!asked)
         {
            av = do_space(pc, next, min_sp);
         }
         av     = ensure_force_space(pc, next, av);
         // Rule 230 can deliver less than 1, so the count is raised to one blank before it is
         // used.
         min_sp = (min_sp > 1) ? min_sp : 1;

         // The input gap can be measured only if pc has an input end column and next does not
         // start left of it, as it may after a line change. An end at 8 and a start at 11 give a
         // gap of 3.
         const bool input_gap_known = (  pc->orig_col_end != 0
                                      && pc->orig_col_end <= next->orig_col);
         const int  input_gap = input_gap_known
                                ? static_cast<int>(next->orig_col - pc->orig_col_end) : 0;
         int        added     = 0;

         switch (av)
         {
         case IARF_IGNORE:

            if (input_gap_known)
            {
               added = input_gap;
            }
            else if (pc->type == CT_VBRACE_OPEN)
            {
               // Without a measurable gap the chunk behind a virtual opening brace goes back to
               // its input column; for other left chunks nothing is added.
               column = next->orig_col;
            }
            break;

         case IARF_ADD:
            // Add keeps the wider of the two: an input gap of 3 stays 3, a gap of 0 or an unknown
            // one becomes min_sp. Force below takes min_sp even if the input was wider.
            added = (input_gap_known && input_gap > min_sp) ? input_gap : min_sp;
            break;

         case IARF_FORCE:
            added = min_sp;
            break;

         default:
            // A remove answer ends here and adds nothing, so next starts right where pc ends.
            break;
         }
         column += static_cast<std::size_t>(added);

         // A trailing comment that the rules would move left stays where it was.
         if (  chunk_is_comment(next)
            && chunk_is_newline(chunk_get_next(next))
            && column < next->orig_col
            && !(  options::sp_before_tr_emb_cmt() != IARF_IGNORE
                && (  next->parent_type == CT_COMMENT_END
                   || next->parent_type == CT_COMMENT_EMBED))
            && !(  options::sp_endif_cmt() != IARF_IGNORE
                && (  pc->type == CT_PP_ELSE
                   || pc->type == CT_PP_ENDIF)))
         {
            // Comments whose gap is governed by sp_before_tr_emb_cmt or sp_endif_cmt do not get
            // here, so those options keep their effect. In the relative form the comment keeps its
            // distance: an input end at 10 and a comment at 14 make a gap of 4, and with pc now at
            // column 3 and 5 long it goes to 3 + 5 + 4 = 12.
            if (options::indent_relative_single_line_comments())
            {
               const std::size_t gap = (next->orig_col > pc->orig_col_end)
                                       ? next->orig_col - pc->orig_col_end : 0;
               LOG_FMT(LSPACE, "%s(%d): <relative adj>", __func__, __LINE__);
               column = pc->column + pc->len() + gap;
            }
            else
            {
               // In the absolute form the comment keeps its input column unless the text now
               // reaches further. With pc ending at 12 and a blank in the input after_pc is 13, so
               // a comment from column 20 stays at 20, while one from column 10 would go to 13.
               const std::size_t after_pc = pc->column + pc->len() + ((next->orig_prev_sp != 0) ? 1 : 0);
               LOG_FMT(LSPACE, "%s(%d): <relative set>", __func__, __LINE__);
               column = (next->orig_col > after_pc) ? next->orig_col : after_pc;
            }
         }
         next->column = column;

         LOG_FMT(LSPACE, "%s(%d): orig_line is %u, orig_col is %u, pc-text() '%s', type %s => %s, added %d, column %zu\n",
                 __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), get_token_name(pc->type),
                 (av == IARF_IGNORE) ? "IGNORE" : (av == IARF_ADD) ? "ADD" : (av == IARF_REMOVE) ? "REMOVE" : "FORCE",
                 added, column);
      }

      // The end of the SIGNAL/SLOT argument: the configured values come back,
      // at the latest after the pair that reaches the macro's closing paren.
      if (  QT_SIGNAL_SLOT_found
         && (  restoreValues
            || next == qt_end))
      {
         // Runs only after the pair has been spaced, so the gap at the end of the argument still
         // follows the compact form. Clearing qt_end lets the next macro set an end of its own.
         restore_options_for_QT();
         qt_end = nullptr;
      }
      pc = next;

      // Each chunk reached while the override still holds is flagged, so that later passes can
      // tell it belongs to the macro's argument.
      if (QT_SIGNAL_SLOT_found)
      {
         chunk_flags_set_real(pc, pcf_flags_t(), pcf_flags_t(PCF_IN_QT_MACRO));
      }
   }
   // Recorded at the very end because the pass itself deletes blanks and changes flags.
   // Generations read at the start could already be out of date here and make the list useless.
   g_directives.complete = true;
   g_directives.window   = g_memo.window;
   g_directives.list_gen = chunk_list_generation();
   g_directives.mark_gen = chunk_mark_generation();
}


void space_add_after(chunk_t *pc, std::size_t count)
{
   LOG_FUNC_ENTRY();

   chunk_t *next = chunk_get_next(pc);

   // At the end of a line or of the list a blank would only trail, so none is inserted.
   if (  next == nullptr
      || chunk_is_newline(next))
   {
      return;
   }
   static const char blanks[] = "                ";          // 16 blanks
   constexpr std::size_t max_count = sizeof(blanks) - 1;

   if (count > max_count)
   {
      count = max_count;
   }

   // An inserted blank is widened to the wanted count but not narrowed, so asking twice for one
   // blank after the same chunk still leaves one.
   if (next->type == CT_SPACE)
   {
      while (next->len() < count)
      {
         next->str.append(' ');
      }
      return;
   }
   chunk_t sp;

   sp.type        = CT_SPACE;
   // The new chunk takes over the levels, the input position and the context flags of pc, as it
   // has no place of its own in the input. Other flags are left out because they describe pc's
   // text.
   sp.flags       = pc->flags & PCF_CONTEXT_FLAGS;
   // Points into the tail of the row of blanks: a count of 3 starts at offset 13 and leaves 3
   // characters before the end, a count of 0 starts at 16 and gives an empty text.
   sp.str         = blanks + (max_count - count);
   sp.level       = pc->level;
   sp.brace_level = pc->brace_level;
   sp.pp_level    = pc->pp_level;
   sp.column      = pc->column + pc->len();
   sp.orig_line   = pc->orig_line;
   sp.orig_col    = pc->orig_col;

   chunk_add_after(&sp, pc);
}


void space_text_balance_nested_parens()
{
   LOG_FUNC_ENTRY();

   // Two neighbouring parens get a blank between them, and the outer one of the two gets a
   // matching blank at its other end: "((a) + b)" becomes "( (a) + b )", and "(a + (b))" becomes
   // "( a + (b) )".
   chunk_t *pc = chunk_get_head();

   while (pc != nullptr)
   {
      chunk_t *next = chunk_get_next(pc);

      if (next == nullptr)
      {
         break;
      }

      if (  text_is(pc, '(')
         && text_is(next, '('))
      {
         space_add_after(pc, 1);

         // Relies on each closing type coming right after its opening type in the token list. The
         // search at pc's own level passes over the inner pairs and finds the partner of the outer
         // paren.
         chunk_t *close = chunk_get_next_type(pc, static_cast<c_token_t>(pc->type + 1),
                                              static_cast<int>(pc->level));
         chunk_t *before = chunk_get_prev(close);

         // The second blank is inserted only if the closer touched the chunk before it in the
         // input; if there was a gap already, nothing is added.
         if (  close != nullptr
            && before != nullptr
            && close->orig_col == before->orig_col_end)
         {
            space_add_after(before, 1);
         }
      }
      else if (  text_is(pc, ')')
              && text_is(next, ')'))
      {
         space_add_after(pc, 1);

         // The mirror image: next is the outer closer, and the type one below its own is the
         // opener to look for, going backwards at the same level.
         chunk_t *open = chunk_get_prev_type(next, static_cast<c_token_t>(next->type - 1),
                                             static_cast<int>(next->level));
         chunk_t *after = chunk_get_next(open);

         if (  open != nullptr
            && after != nullptr
            && open->orig_col_end == after->orig_col)
         {
            space_add_after(open, 1);
         }
      }
      // next was read before the insertion, so the walk goes on with the second paren and not with
      // the new blank. In "(((" each neighbouring pair is therefore seen in turn.
      pc = next;
   }
}

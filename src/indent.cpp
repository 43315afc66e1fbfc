/**
 * @file indent.cpp
 * The column movers, preprocessor indentation, comment indentation and the
 * indentation pass.
 */
#include "indent.h"

#include "chunk_list.h"
#include "frame_list.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "options_for_QT.h"
#include "quick_align_again.h"
#include "quorvel.h"
#include "qvl_tools.h"
#include "space.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Assigns output columns to chunks. The movers shift a chunk with the rest of its line,
// indent_preproc places directives, and indent_text walks the list with an IndentWalk, whose stack
// of levels supplies the column of a line start. For each chunk the walk handles directives,
// closes the levels that end there, reads the top level's working column, opens new levels and
// then places the chunk if a line begins. Later levels read columns already written, so lines have
// to be settled from top to bottom. Alignment and reference-based indentation run once the walk is
// over.
#define LCURRENT    LINDENT

using namespace quorvel;


namespace
{

/*
 * A line start was given a reference chunk to follow (chunk_t::indent) in
 * this file: only then has the re-indentation at the end of the pass
 * anything to do.
 */
bool refs_given = false;

//! col - n, but never below 0: columns are unsigned.
std::size_t col_minus(std::size_t col, std::size_t n)
{
   return((col > n) ? col - n : 0);
}


//! col + n for a signed n, never below 0.
std::size_t col_plus(std::size_t col, long long n)
{
   const long long res = static_cast<long long>(col) + n;

   return((res > 0) ? static_cast<std::size_t>(res) : 0);
}


//! The larger of (col + delta) and min_col, compared as signed numbers.
std::size_t shifted_column(std::size_t col, long long delta, std::size_t min_col)
{
   const long long moved = static_cast<long long>(col) + delta;

   // moved may be negative, so min_col is widened to signed for the test. For col 5, delta -8 and
   // min_col 3, moved is -3 and the answer is 3; compared as unsigned, -3 would look like a huge
   // column.
   if (moved < static_cast<long long>(min_col))
   {
      return(min_col);
   }
   return(static_cast<std::size_t>(moved));
}


/**
 * The input column of pc as the movers compare it with output columns: a
 * fragment's columns are counted from its first chunk until the output
 * writer shifts them back, so its input columns are too.
 */
std::size_t input_column(const chunk_t *pc)
{
   // A frag_offset of 0 or 1 means no shift. With frag_offset 5 the shift is 4: an orig_col of 9
   // becomes 5, and an orig_col of 5 or less becomes 1, the leftmost column.
   const std::size_t shift = (cpd.frag_offset > 1) ? cpd.frag_offset - 1 : 0;

   return((pc->orig_col > shift + 1) ? pc->orig_col - shift : 1);
}


//! A comment that keeps its own column when its line moves (not an embedded one).
bool is_free_comment(const chunk_t *pc)
{
   return(  chunk_is_comment(pc)
         && pc->parent_type != CT_COMMENT_EMBED);
}


//! Both chunks exist and b is met walking forward from a before a newline.
bool same_line(chunk_t *a, chunk_t *b)
{
   // The null tests come first so that callers can pass the results of list searches, or the pc of
   // a stack entry, without testing them.
   return(  a != nullptr
         && b != nullptr
         && are_chunks_in_same_line(a, b));
}


bool is_opening_paren_type(c_token_t type)
{
   // Square brackets, angles and braces are left out on purpose of the callers' rules: they ask
   // this to learn whether a level belongs to a round paren.
   return(  type == CT_PAREN_OPEN
         || type == CT_SPAREN_OPEN
         || type == CT_TPAREN_OPEN
         || type == CT_FPAREN_OPEN
         || type == CT_LPAREN_OPEN);
}


bool is_opening_paren(const chunk_t *pc)
{
   return(  pc != nullptr
         && is_opening_paren_type(pc->type));
}


/*
 * The chunk types the closing loop's rules after the virtual-brace close
 * name for pc (the single-member rule asks only about the top level), and
 * the types the level dispatch handles. Any other chunk (words, numbers,
 * operators, newlines: most of them) passes both without a test, and the
 * long rule chains then cost nothing for it.
 */
enum : std::uint8_t
{
   // The values are single bits because one type can be in both groups; CT_CASE, for example, ends
   // the previous label's level and opens its own, so its entry is 1 | 2 = 3.
   TK_CLOSES   = 1,   //!< a closing-loop rule may pop at this chunk
   TK_DISPATCH = 2,   //!< an entry of the level dispatch may handle it
};

// Has to name each chunk type that closing rules 2 to 19 test on pc, apart from the member rule. A
// rule that asks for a type not listed here would not run for it, since both close_levels and the
// loop leave early.
constexpr c_token_t closer_types[] =
{
   CT_SEMICOLON,    CT_VSEMICOLON,   CT_COMMA,        CT_BRACE_OPEN,   CT_BRACE_CLOSE,
   CT_SPAREN_CLOSE, CT_SQUARE_OPEN,  CT_OC_MSG_NAME,  CT_OC_MSG_FUNC,  CT_MACRO_OPEN,
   CT_MACRO_CLOSE,  CT_OC_END,       CT_OC_SCOPE,     CT_OC_PROPERTY,  CT_TYPEDEF,
   CT_COMMENT,      CT_COMMENT_MULTI, CT_COMMENT_CPP, CT_ANGLE_CLOSE,  CT_SQUARE_CLOSE,
   CT_CASE,         CT_ACCESS,       CT_CLASS_COLON,  CT_PAREN_OPEN,   CT_SPAREN_OPEN,
   CT_TPAREN_OPEN,  CT_FPAREN_OPEN,  CT_LPAREN_OPEN,  CT_PAREN_CLOSE,  CT_LPAREN_CLOSE,
   CT_FPAREN_CLOSE, CT_VBRACE_CLOSE,
};

// Has to name each type that close_brace, open_vbrace, open_brace, keyword_levels or
// level_dispatch acts on; indent_chunk skips the whole dispatch for other types. An entry more
// than needed costs time only, as the full tests are still made.
constexpr c_token_t dispatch_types[] =
{
   // braces and the keyword levels
   CT_BRACE_CLOSE,  CT_VBRACE_OPEN,  CT_BRACE_OPEN,   CT_SQL_END,      CT_SQL_BEGIN,
   CT_MACRO_OPEN,   CT_CLASS,        CT_SQL_EXEC,     CT_MACRO_ELSE,
   // statement and bracket levels
   CT_CASE,         CT_BREAK,        CT_LABEL,        CT_ACCESS,       CT_CLASS_COLON,
   CT_CONSTR_COLON, CT_PAREN_OPEN,   CT_LPAREN_OPEN,  CT_SPAREN_OPEN,  CT_FPAREN_OPEN,
   CT_SQUARE_OPEN,  CT_ANGLE_OPEN,   CT_MEMBER,       CT_ASSIGN,       CT_IMPORT,
   CT_USING,        CT_RETURN,       CT_THROW,        CT_OC_SCOPE,     CT_TYPEDEF,
   CT_C99_MEMBER,   CT_WHERE_SPEC,   CT_QUESTION,     CT_COND_COLON,   CT_LAMBDA,
   CT_OC_MSG_FUNC,  CT_OC_MSG_NAME,
};

struct token_kinds_t
{
   std::uint8_t kind[CT_TOKEN_COUNT];
};

template<std::size_t N>
constexpr void mark_token_kind(token_kinds_t &t, const c_token_t (&types)[N], std::uint8_t kind)
{
   for (const c_token_t type : types)
   {
      // Or-ed in, so marking the second list does not wipe out what the first one set for the same
      // type.
      t.kind[static_cast<std::size_t>(type)] |= kind;
   }
}


constexpr token_kinds_t make_token_kinds()
{
   token_kinds_t t{};

   mark_token_kind(t, closer_types, TK_CLOSES);
   mark_token_kind(t, dispatch_types, TK_DISPATCH);
   return(t);
}

// Built during compilation, so the lookups made for each chunk of a walk need no set-up call and
// no initialisation order.
constexpr token_kinds_t token_kinds = make_token_kinds();


bool token_has_kind(const chunk_t *pc, std::uint8_t kind)
{
   const auto idx = static_cast<std::size_t>(pc->type);

   // a type outside the table is left to the full rules
   return(  idx >= CT_TOKEN_COUNT
         || (token_kinds.kind[idx] & kind) != 0);
}


//! Ends the run: a counter of the pass would go below zero.
[[noreturn]] void counter_is_zero(const char *func, int line, const char *what, const chunk_t *pc)
{
   log_flush(true);
   fprintf(stderr, "%s(%d): %s is ZERO, cannot be decremented, at line %u, column %u\n",
           func, line, what, pc->orig_line, pc->orig_col);
   quorvel_fatal_exit(70);
}

} // namespace


// ------------------------------------------------------------------------
// Column movers

void reindent_line(chunk_t *pc, std::size_t column)
{
   // Sets pc to column and moves what follows on the line by the same distance, up to and
   // including the chunk that carries the line break. If pc already stands at column, nothing
   // after it is looked at either. For a move from 9 to 5 the delta is -4, so a follower at 12
   // goes to 8 unless min_col holds it further right.
   LOG_FUNC_ENTRY();

   if (pc->column == column)
   {
      return;
   }
   LOG_FMT(LINDLINE, "%s(%d): orig_line is %u, orig_col is %u, on '%s' [%s/%s] => %zu\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(),
           get_token_name(pc->type), get_token_name(pc->parent_type), column);

   long long   delta   = static_cast<long long>(column) - static_cast<long long>(pc->column);
   // The lowest column the next chunk may take. It starts at the new place of pc and grows, chunk
   // by chunk, by what space_col_align asks for between neighbours.
   std::size_t min_col = column;

   pc->column = column;
   const bool relative_comments = options::indent_relative_single_line_comments();
   chunk_t    *cur              = pc;

   do
   {
      // The option override follows the chunks that lie inside SIGNAL/SLOT.
      if (QT_SIGNAL_SLOT_found)
      {
         if (!cur->flags.test(PCF_IN_QT_MACRO))
         {
            LOG_FMT(LINDLINE, "FLAGS is NOT set: PCF_IN_QT_MACRO\n");
            restore_options_for_QT();
         }
      }
      else if (cur->flags.test(PCF_IN_QT_MACRO))
      {
         LOG_FMT(LINDLINE, "FLAGS is set: PCF_IN_QT_MACRO\n");
         save_set_options_for_QT(cur->level);
      }
      chunk_t *next = chunk_get_next(cur);

      if (next == nullptr)
      {
         break;
      }

      if (cur->nl_count != 0)
      {
         // the walk started on a line break: the next line keeps its columns
         min_col = 0;
         delta   = 0;
      }
      // A chunk never comes closer to its left neighbour than the rules
      // allow, also after a comment that kept its own column.
      if (  cur != pc
         && cur->column > min_col)
      {
         // Raises the floor to where the previous step really put cur. A comment kept at 40 lifts
         // it to 40, and the chunk behind the comment cannot land on top of it.
         min_col = cur->column;
      }
      min_col += space_col_align(cur, next);
      cur      = next;

      if (  is_free_comment(cur)
         && !(  chunk_is_single_line_comment(cur)
             && relative_comments))
      {
         // A free comment goes back to its input column if the code leaves room: input column 30
         // with min_col 12 gives 30, with min_col 34 it gives 34. Single-line comments under
         // indent_relative_single_line_comments take the other branch and move with the code.
         const std::size_t col = input_column(cur);
         cur->column = (col > min_col) ? col : min_col;
      }
      else
      {
         cur->column = shifted_column(cur->column, delta, min_col);
      }
      LOG_FMT(LINDLINED, "%s(%d): set column of '%s' to %u (orig %u)\n",
              __func__, __LINE__, cur->text(), cur->column, cur->orig_col);
   } while (  cur != nullptr
           && cur->nl_count == 0);
}


// Moves a line start to the right only. A smaller column is raised to the present one, and
// reindent_line then returns at once because nothing changes.
void indent_to_column(chunk_t *pc, std::size_t column)
{
   LOG_FUNC_ENTRY();

   if (column < pc->column)
   {
      column = pc->column;
   }
   reindent_line(pc, column);
}


// Like reindent_line, but accepts a null pc, leaves the option override for SIGNAL/SLOT alone, and
// treats relative single-line comments differently: they keep their input distance to the chunk
// before them instead of taking the common delta.
void align_to_column(chunk_t *pc, std::size_t column)
{
   LOG_FUNC_ENTRY();

   if (  pc == nullptr
      || pc->column == column)
   {
      return;
   }
   LOG_FMT(LINDLINE, "%s(%d): orig_line is %u, orig_col is %u, '%s' from column %u to %zu\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), pc->column, column);

   const long long delta   = static_cast<long long>(column) - static_cast<long long>(pc->column);
   std::size_t     min_col = column;

   pc->column = column;
   const bool relative_comments = options::indent_relative_single_line_comments();
   chunk_t    *cur              = pc;

   do
   {
      chunk_t *next = chunk_get_next(cur);

      if (next == nullptr)
      {
         break;
      }
      const std::size_t gap  = space_col_align(cur, next);
      // The chunk before cur is kept because cur advances below, while the relative comment case
      // still needs the input and output columns of its left neighbour.
      chunk_t           *prv = cur;

      if (  cur != pc
         && cur->column > min_col)
      {
         min_col = cur->column;
      }
      min_col += gap;
      cur      = next;
      const char *mode;

      if (is_free_comment(cur))
      {
         if (  chunk_is_single_line_comment(cur)
            && relative_comments)
         {
            // keeps its input distance to the chunk before it
            mode = "rel";
            // With input columns 10 and 25 the distance is 15, so a neighbour now at 14 puts the
            // comment at 29. If the spacing asks for a gap of 17, the distance is raised to 17 and
            // the comment goes to 31.
            long long dist = static_cast<long long>(cur->orig_col) - static_cast<long long>(prv->orig_col);

            if (dist < static_cast<long long>(gap))
            {
               dist = static_cast<long long>(gap);
            }
            cur->column = col_plus(prv->column, dist);
         }
         else
         {
            mode = "abs";
            const std::size_t col = input_column(cur);
            cur->column = (col > min_col) ? col : min_col;
         }
      }
      else
      {
         mode = "sft";
         std::size_t col;

         if (  delta >= 0
            || static_cast<std::size_t>(-delta) < cur->column)
         {
            col = col_plus(cur->column, delta);
         }
         else
         {
            // Reached when a move to the left is at least as large as the column itself, for
            // example delta -6 at column 4. The floor applied next then decides the place.
            col = 0;
         }
         cur->column = (col > min_col) ? col : min_col;
      }
      LOG_FMT(LINDLINED, "%s(%d):   %s set column of '%s' to %u (orig %u)\n",
              __func__, __LINE__, mode, cur->text(), cur->column, cur->orig_col);
   } while (  cur != nullptr
           && cur->nl_count == 0);
}


// ------------------------------------------------------------------------
// Whole-file guards and preprocessor columns

bool ifdef_over_whole_file()
{
   LOG_FUNC_ENTRY();

   // The cached answer has three states: 0 is not yet known, 1 is covered, -1 is not covered. The
   // scan and the marking of the two directives therefore run once until the field is set back to
   // 0.
   if (cpd.ifdef_over_whole_file != 0)
   {
      return(cpd.ifdef_over_whole_file > 0);
   }
   chunk_t *start_pp = nullptr;
   chunk_t *end_pp   = nullptr;
   // Stage 0 looks for an #if as the first code, stage 1 for the next directive at pp_level 0,
   // stage 2 checks that nothing but the rest of that directive's line follows. An #else at depth
   // 0 also leads to stage 2, and the #endif after it is then a further directive, so a guard with
   // an #else does not count.
   int     stage     = 0;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  chunk_is_comment(pc)
         || chunk_is_newline(pc))
      {
         continue;
      }

      if (stage == 0)
      {
         // the first code must be the #if
         if (  !chunk_is_token(pc, CT_PREPROC)
            || !chunk_is_token(chunk_get_next(pc), CT_PP_IF))
         {
            break;
         }
         start_pp = pc;
         stage    = 1;
      }
      else if (stage == 1)
      {
         if (  chunk_is_token(pc, CT_PREPROC)
            && pc->pp_level == 0)
         {
            end_pp = pc;
            stage  = 2;
         }
      }
      else if (  chunk_is_token(pc, CT_PREPROC)
              || !pc->flags.test(PCF_IN_PREPROC))
      {
         // a further directive or code after the closing one
         stage = 0;
         break;
      }
   }
   // A list that ends in stage 0 or 1, because it has no code or the #if has no partner at depth
   // 0, is not covered.
   const bool covered = (stage == 2);

   cpd.ifdef_over_whole_file = covered ? 1 : -1;

   if (covered)
   {
      chunk_flags_set_real(start_pp, pcf_flags_t(), pcf_flags_t(PCF_WF_IF));
      chunk_flags_set_real(end_pp, pcf_flags_t(), pcf_flags_t(PCF_WF_ENDIF));
   }
   LOG_FMT(LNOTE, "The whole file is%s covered by a #IF\n", covered ? "" : " NOT");
   return(covered);
}


// For each '#' this sets three things in turn: the column of the '#', the column of the directive
// word, which is measured from the '#' and so must come second, and the flag that makes the
// indentation pass leave the '#' in place. The pass reads that flag, so this has to run before
// indent_text.
void indent_preproc()
{
   LOG_FUNC_ENTRY();

   // One nesting is taken off when an #if encloses the file, so the directives inside such a guard
   // start at the left edge.
   const std::size_t whole = ifdef_over_whole_file() ? 1 : 0;

   // The spacing pass just before met every directive: without a change of
   // the list or the types since, its list stands for a walk.
   const std::vector<chunk_t *> *known = space_text_directives();
   std::size_t                  idx    = 0;
   chunk_t                      *pc    = nullptr;

   for (;;)
   {
      if (known != nullptr)
      {
         pc = (idx < known->size()) ? (*known)[idx++] : nullptr;
      }
      else
      {
         pc = (pc == nullptr) ? chunk_get_head() : chunk_get_next(pc);
      }

      if (pc == nullptr)
      {
         break;
      }

      if (!chunk_is_token(pc, CT_PREPROC))
      {
         continue;
      }
      chunk_t *next = chunk_get_next_ncnnl(pc);

      if (next == nullptr)
      {
         break;
      }
      const std::size_t pp_level = (pc->pp_level == PP_LEVEL_NOT_SET) ? 0 : pc->pp_level;
      // With a guard, a pp_level of 2 gives 1. The test keeps the guard's own directives, at
      // pp_level 0, from wrapping below zero.
      const std::size_t lvl      = (pp_level > whole) ? pp_level - whole : 0;

      // the '#'
      log_rule_B("pp_indent");
      const iarf_e pp_indent = options::pp_indent();

      // ADD is tested before REMOVE, so a value with both bits set indents. At lvl 2 and
      // pp_indent_count 3 the '#' goes to 1 + 2 * 3 = 7.
      if ((pp_indent & IARF_ADD) != 0)
      {
         log_rule_B("pp_indent_count");
         reindent_line(pc, 1 + lvl * options::pp_indent_count());
      }
      else if ((pp_indent & IARF_REMOVE) != 0)
      {
         reindent_line(pc, 1);
      }
      // the directive word
      log_rule_B("pp_space");
      const iarf_e pp_space = options::pp_space();

      if ((pp_space & IARF_ADD) != 0)
      {
         log_rule_B("pp_space_count");
         // A count of 0 is treated as 1, so nesting still shows. For a '#' at column 1 with length
         // 1, lvl 2 and mult 1, the word goes to 1 + 1 + 2 = 4, which leaves two blanks after the
         // '#'.
         const std::size_t mult = (options::pp_space_count() > 1) ? options::pp_space_count() : 1;

         reindent_line(next, pc->column + pc->len() + lvl * mult);
      }
      else if ((pp_space & IARF_REMOVE) != 0)
      {
         reindent_line(next, pc->column + pc->len());
      }
      // Which '#' the indentation pass must leave where it stands.
      bool candidate = (  pc->parent_type != CT_PP_REGION
                       && pc->parent_type != CT_PP_ENDREGION);

      log_rule_B("pp_indent_at_level");

      if (  candidate
         && options::pp_indent_at_level())
      {
         // With pp_indent_at_level a '#' keeps its place only while its brace_level is within the
         // limit: 1 for a #define, 0 for the others. Deeper ones stay unflagged and are placed
         // with the code around them.
         const std::size_t limit = (pc->parent_type == CT_PP_DEFINE) ? 1 : 0;
         candidate = (pc->brace_level <= limit);
      }
      log_rule_B("pp_define_at_level");

      if (  candidate
         && !(  options::pp_define_at_level()
             && pc->parent_type == CT_PP_DEFINE))
      {
         // open_brace and place_line_start both look for this flag; a line start that carries it
         // skips the placement rules.
         chunk_flags_set_real(pc, pcf_flags_t(), pcf_flags_t(PCF_DONT_INDENT));
      }
      LOG_FMT(LPPIS, "%s(%d): orig_line %u to %zu (len %zu, next->col %u)\n",
              __func__, __LINE__, pc->orig_line, 1 + lvl * options::pp_indent_count(),
              pc->len(), next->column);
   }
}


// ------------------------------------------------------------------------
// Comment indentation

std::size_t calc_comment_next_col_diff(chunk_t *pc)
{
   // Measures how far pc stood, in the input, from the first non-comment chunk below its run of
   // comments. For comments at 5 and 5 above code at 3 the answer is 2. The value 5000 marks that
   // a blank line or the end of the list came first; indent_comment tests for that exact number.
   chunk_t *t = pc;

   do
   {
      chunk_t *n = chunk_get_next(t);

      if (  n == nullptr
         || n->nl_count > 1)
      {
         return(5000);
      }
      t = chunk_get_next(n);
   } while (chunk_is_comment(t));

   if (t == nullptr)
   {
      return(5000);
   }
   return((pc->orig_col > t->orig_col) ? pc->orig_col - t->orig_col : t->orig_col - pc->orig_col);
}


// Answers whether a run of single-line comments leads directly to code. It is false if a blank
// line comes in between, if a multi-line comment or a closing brace follows, or if the list ends.
bool single_line_comment_indent_rule_applies(chunk_t *pc)
{
   if (!chunk_is_single_line_comment(pc))
   {
      return(false);
   }
   // Counts the line breaks since the last comment of the run. Each further single-line comment
   // sets it back to 0, so a second break in a row means an empty line.
   std::size_t nls = 0;

   for (chunk_t *t = chunk_get_next(pc); t != nullptr; t = chunk_get_next(t))
   {
      if (chunk_is_newline(t))
      {
         if (  nls > 0
            || t->nl_count > 1)
         {
            return(false);
         }
         nls++;
      }
      else if (chunk_is_single_line_comment(t))
      {
         nls = 0;
      }
      else
      {
         return(  !chunk_is_token(t, CT_COMMENT_MULTI)
               && !chunk_is_closing_brace(t));
      }
   }
   return(false);
}


// The first rule that applies decides and returns: column 1 is kept, then the comment above is
// followed, then the extra indent before code is added, and otherwise col is used. col is the code
// column the caller worked out for this place.
void indent_comment(chunk_t *pc, std::size_t col)
{
   LOG_FUNC_ENTRY();
   LOG_FMT(LCMTIND, "%s(%d): orig_line %u, orig_col %u, level %u: ",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->level);

   // rule 1: a comment the author put in column 1 stays there
   log_rule_B("indent_col1_comment");

   if (  pc->orig_col == 1
      && !options::indent_col1_comment()
      && !pc->flags.test(PCF_INSERTED))
   {
      LOG_FMT(LCMTIND, "rule 1 - keep in col 1\n");
      reindent_line(pc, 1);
      return;
   }

   // rule 3: keep the column of the comment on the line above when the two
   // were aligned in the input
   if (pc->orig_col > 1)
   {
      chunk_t *nl   = chunk_get_prev(pc);
      chunk_t *prev = chunk_get_prev(nl);

      if (  chunk_is_comment(prev)
         && nl->nl_count == 1)
      {
         const std::size_t coldiff = (prev->orig_col > pc->orig_col)
                                     ? prev->orig_col - pc->orig_col
                                     : pc->orig_col - prev->orig_col;
         // Compared with coldiff to learn which neighbour the comment belongs to. Comment above at
         // 20, this one at 22, code at 5: 17 >= 2, so it follows the comment. Above at 8, this one
         // and the code at 5: 0 >= 3 fails, so it goes with the code.
         const std::size_t nextdiff = calc_comment_next_col_diff(pc);

         if (  coldiff <= 3
            && chunk_is_Doxygen_comment(prev) == chunk_is_Doxygen_comment(pc)
            && (  nextdiff >= coldiff
               || nextdiff == 5000))
         {
            LOG_FMT(LCMTIND, "rule 3 - prev comment, coldiff = %zu, now in %u\n",
                    coldiff, prev->column);
            // Uses the output column of the comment above, which is final because the walk has
            // already placed that line.
            reindent_line(pc, prev->column);
            return;
         }
      }
   }
   // rule 4: a comment that introduces code
   log_rule_B("indent_sing_line_comments");

   if (  options::indent_sing_line_comments() > 0
      && single_line_comment_indent_rule_applies(pc))
   {
      LOG_FMT(LCMTIND, "rule 4 - single line comment indent, now in %zu\n",
              col + options::indent_sing_line_comments());
      reindent_line(pc, col + options::indent_sing_line_comments());
      return;
   }
   // rule 5: the code column
   LOG_FMT(LCMTIND, "rule 5 - fall-through, stay in %zu\n", col);
   reindent_line(pc, col);
}


// ------------------------------------------------------------------------
// Helpers of the indentation pass

std::size_t token_indent(c_token_t type)
{
   // A fixed column step per statement keyword, used when indent_brace_parent is on; CT_WHILE, for
   // instance, gives 6. The 0 for other types is a signal: the brace code then falls back to the
   // normal indent step.
   switch (type)
   {
   case CT_IF:
   case CT_DO:
      return(3);

   case CT_ELSE:
   case CT_FOR:
      return(4);

   case CT_WHILE:
   case CT_USING_STMT:
      return(6);

   case CT_SWITCH:
      return(7);

   case CT_ELSEIF:
      return(8);

   case CT_SYNCHRONIZED:
      return(13);

   default:
      return(0);
   }
}


// Adds the continuation step to the indent of level idx. A positive indent_continue adds it each
// time: 5 becomes 9 and then 13 for a step of 4. A negative one adds its magnitude once: 5 becomes
// 9, and a level already marked indent_cont stays at 9.
std::size_t calc_indent_continue(const ParseFrame &frm, std::size_t idx)
{
   const int                 ic = options::indent_continue();
   const paren_stack_entry_t &e = frm.at(idx);

   if (  ic < 0
      && e.indent_cont)
   {
      return(e.indent);
   }
   return(e.indent + static_cast<std::size_t>(ic < 0 ? -ic : ic));
}


std::size_t calc_indent_continue(const ParseFrame &frm)
{
   return(calc_indent_continue(frm, frm.size() - 1));
}


// With indent_inside_ternary_operator a line that begins with '?' or ':' is represented by the
// operand after it, so a block is indented from the operand and not from the operator.
chunk_t *candidate_chunk_first_on_line(chunk_t *pc)
{
   chunk_t *first = chunk_first_on_line(pc);

   log_rule_B("indent_inside_ternary_operator");

   if (  options::indent_inside_ternary_operator()
      && (  chunk_is_token(first, CT_QUESTION)
         || chunk_is_token(first, CT_COND_COLON)))
   {
      return(chunk_get_next_ncnnl(first));
   }
   return(first);
}


// Finds the chunk whose column a block's body is measured from. The flags are tried in the order
// brace, caret, colon, keyword, and the first true one decides. For 'run:^(int a) {' the walk back
// from the brace skips the parens to the '^', then reaches the ':' and then 'run'. If the expected
// chunk is not there, the first chunk of the line is used.
chunk_t *oc_msg_block_indent(chunk_t *pc, bool from_brace, bool from_caret, bool from_colon, bool from_keyword)
{
   LOG_FUNC_ENTRY();

   if (from_brace)
   {
      return(pc);
   }
   // the '^type *(args) {' forms
   chunk_t *tmp = chunk_get_prev_nc(pc);

   if (chunk_is_paren_close(tmp))
   {
      tmp = chunk_get_prev_nc(chunk_skip_to_match_rev(tmp));
   }

   if (chunk_is_token(tmp, CT_PTR_TYPE))
   {
      tmp = chunk_get_prev_nc(tmp);
   }

   if (chunk_is_token(tmp, CT_TYPE))
   {
      tmp = chunk_get_prev_nc(tmp);
   }

   // A form the steps above do not cover leaves tmp somewhere else, so the caret is searched for
   // further back.
   if (  tmp != nullptr
      && tmp->type != CT_OC_BLOCK_CARET)
   {
      tmp = chunk_get_prev_type(tmp, CT_OC_BLOCK_CARET, -1);
   }

   if (tmp == nullptr)
   {
      return(candidate_chunk_first_on_line(pc));
   }

   if (from_caret)
   {
      return(tmp);
   }
   tmp = chunk_get_prev_nc(tmp);

   if (from_colon)
   {
      return(chunk_is_token(tmp, CT_OC_COLON) ? tmp : candidate_chunk_first_on_line(pc));
   }
   tmp = chunk_get_prev_nc(tmp);

   if (from_keyword)
   {
      return((  chunk_is_token(tmp, CT_OC_MSG_NAME)
             || chunk_is_token(tmp, CT_OC_MSG_FUNC)) ? tmp : candidate_chunk_first_on_line(pc));
   }
   return(candidate_chunk_first_on_line(pc));
}


// Repeats the indentation of the lines that follow a reference chunk, since that chunk may have
// been moved by the alignment after the line was placed. A reference now at 9 with delta 4 asks
// for 13. Going through indent_to_column, it can push a line right but not pull it back.
void quick_indent_again()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (pc->indent().ref == nullptr)
      {
         continue;
      }
      chunk_t *tmp = chunk_get_prev(pc);

      // The reference is meant for line starts; a chunk that no longer follows a line break, or
      // that heads the list, is passed over.
      if (!chunk_is_newline(tmp))
      {
         continue;
      }
      const std::size_t col = col_plus(pc->indent().ref->column, pc->indent().delta);

      indent_to_column(pc, col);
      LOG_FMT(LINDENTAG, "%s(%d): [%u] indent '%s' to %zu (ref '%s' at %u + %d)\n",
              __func__, __LINE__, pc->orig_line, pc->text(), col,
              pc->indent().ref->text(), pc->indent().ref->column, pc->indent().delta);
   }
}


// refs_given outlives a run of the pass, and indent_text does not clear it: references stored in
// chunks by an earlier run on the same list still have to be honoured. It must be reset when
// another file begins.
void indent_forget_file()
{
   refs_given = false;
}


// Tells whether pc finishes the assignment or member level on top of the stack. The last condition
// keeps the parts of a lambda out, so the '{' in 'f = [] {' does not end the assignment that holds
// the lambda.
bool is_end_of_assignment(chunk_t *pc, const ParseFrame &frm)
{
   const c_token_t top = frm.top().type;

   return(  (  top == CT_ASSIGN_NL
            || top == CT_MEMBER
            || top == CT_ASSIGN)
         && (  chunk_is_semicolon(pc)
            || chunk_is_token(pc, CT_COMMA)
            || chunk_is_token(pc, CT_BRACE_OPEN)
            || chunk_is_token(pc, CT_SPAREN_CLOSE)
            || (  chunk_is_token(pc, CT_SQUARE_OPEN)
               && pc->parent_type == CT_ASSIGN))
         && pc->parent_type != CT_CPP_LAMBDA);
}


// ------------------------------------------------------------------------
// The indentation pass

namespace
{

//! Everything the indentation pass keeps while it walks the list.
struct IndentWalk
{
   ParseFrame             frm;
   // Handed to fl_check, which saves frm here at conditionals and so lets both branches of an #if
   // start from the same stack.
   std::vector<ParseFrame> frames;
   chunk_t                *pc                  = nullptr;
   std::size_t            indent_size         = 0;
   // The column a chunk gets if it starts a line. It is reloaded from the top level for each
   // chunk, after the closing step, and the dispatch may change it before the placement reads it.
   std::size_t            indent_column       = 0;
   // True from a line break until the next chunk with text is placed. It starts out true because
   // the first chunk begins a line with no break before it.
   bool                   did_newline         = true;
   // The column for the further names of a variable definition, or 0 when no definition is open.
   // It lives across lines until a semicolon or a function body clears it.
   std::size_t            vardefcol           = 0;
   // Worked out afresh for each chunk; 0 means that the line does not continue a shift expression.
   std::size_t            shiftcontcol        = 0;
   int                    xml_indent          = 0;
   // Output column of the last SQL keyword that began a line. Together with its input column below
   // it gives the distance by which preserved SQL lines are moved.
   std::size_t            sql_col             = 0;
   std::size_t            sql_orig_col        = 0;
   bool                   in_func_def         = false;
   bool                   class_head_open     = false;
   chunk_t                *class_head_chunk   = nullptr; //!< the CT_CLASS of the class-head level
   std::size_t            class_head_idx      = 0;       //!< its place in frm
   std::size_t            parent_token_indent = 0;
   bool                   brace_indent_on     = false;
   // Set once a macro closer has ended a level, so the repeated rounds of the closing loop do not
   // let one closer end several nested macro levels.
   bool                   token_used          = false;
   chunk_t                *shift_back_from    = nullptr; //!< where the last backward shift scan began
   chunk_t                *shift_back_found   = nullptr; //!< the shift it found, null at a stop
   chunk_t                *shift_ahead        = nullptr; //!< first shift or stop after the walk, null: none
   bool                   shift_ahead_valid   = false;   //!< shift_ahead lies ahead of the walk

   //! The walk has come to pc: an answer about what lies ahead may be stale.
   void arrive(const chunk_t *chunk)
   {
      // Has to be called whenever the walk steps to another chunk. Once the remembered chunk is
      // reached it no longer lies ahead. A null answer, nothing up to the end of the list, stays
      // valid for the rest of the walk.
      if (  shift_ahead_valid
         && shift_ahead != nullptr
         && chunk == shift_ahead)
      {
         shift_ahead_valid = false;
      }
   }

   paren_stack_entry_t &top()
   {
      return(frm.top());
   }

   paren_stack_entry_t &prev()
   {
      return(frm.prev(1));
   }

   void push(chunk_t *chunk, const char *func, int line)
   {
      frm.push(chunk, func, line);
      // the unmatched-level warning names the pair's parent type
      frm.top().parent = chunk->parent_type;
   }

   void pop(const char *func, int line)
   {
      frm.pop(func, line);
   }

   //! Lowers the open-paren count, which must not be zero.
   void paren_count_down(const char *func, int line)
   {
      if (frm.paren_count == 0)
      {
         counter_is_zero(func, line, "frm.paren_count", pc);
      }
      frm.paren_count--;
   }

   //! Whether the class-head level pushed at class_head_chunk is still on the stack.
   bool class_head_level_alive() const
   {
      // The index alone proves nothing: the level may have been popped, or fl_check may have
      // swapped the stack, and another level may now sit at that place. Chunk and type are
      // compared as well.
      return(  class_head_open
            && class_head_idx < frm.size()
            && frm.at(class_head_idx).pc == class_head_chunk
            && frm.at(class_head_idx).type == CT_CLASS);
   }
};


//! The stack depth and the top level's indent.
void log_indent(const char *func, int line, const ParseFrame &frm)
{
   if (log_sev_on(LINDLINE))
   {
      LOG_FMT(LINDLINE, "%s(%d): frm.size() is %zu, indent is %zu\n",
              func, line, frm.size(), frm.top().indent);
   }
}


//! The stack depth and the indent of the level below the top.
void log_prev_indent(const char *func, int line, const ParseFrame &frm)
{
   if (  log_sev_on(LINDLINE)
      && frm.size() > 1)
   {
      LOG_FMT(LINDLINE, "%s(%d): frm.size() is %zu, prev indent is %zu\n",
              func, line, frm.size(), frm.prev(1).indent);
   }
}


//! The stack depth and the top level's working indent.
void log_indent_tmp(const char *func, int line, const ParseFrame &frm)
{
   if (log_sev_on(LINDLINE))
   {
      LOG_FMT(LINDLINE, "%s(%d): frm.size() is %zu, indent_tmp is %zu\n",
              func, line, frm.size(), frm.top().indent_tmp);
   }
}


void log_indent_stack(const IndentWalk &w)
{
   if (!log_sev_on(LINDPC))
   {
      return;
   }
   LOG_FMT(LINDPC, "%s(%d): orig_line %u, orig_col %u, '%s' [%s] stack:",
           __func__, __LINE__, w.pc->orig_line, w.pc->orig_col, w.pc->text(), get_token_name(w.pc->type));

   for (std::size_t idx = 0; idx < w.frm.size(); idx++)
   {
      const paren_stack_entry_t &e = w.frm.at(idx);
      LOG_FMT(LINDPC, " [%s %zu/%zu/%zu]", get_token_name(e.type), e.indent, e.indent_tmp, e.brace_indent);
   }
   LOG_FMT(LINDPC, "\n");
}


// The levels of an Objective-C run of closers: 1 plus the closers of boxed
// literals and messages that directly follow pc, comments skipped; the last
// closer of the run is returned in last.
std::size_t oc_closer_run(chunk_t *pc, chunk_t * &last)
{
   std::size_t count = 1;

   last = pc;

   for (chunk_t *t = chunk_get_next_nc(pc); t != nullptr; t = chunk_get_next_nc(t))
   {
      // Only followers are tested; pc itself is counted whatever it is. For ']' followed by a
      // message's ']' and a literal's '}' the count is 3 and last is the '}'.
      if (  (  chunk_is_token(t, CT_BRACE_CLOSE)
            && t->parent_type == CT_OC_AT)
         || (  chunk_is_token(t, CT_SQUARE_CLOSE)
            && (  t->parent_type == CT_OC_AT
               || t->parent_type == CT_OC_MSG)))
      {
         count++;
         last = t;
      }
      else
      {
         break;
      }
   }
   return(count);
}


//! Pops count levels of an Objective-C closer run and the assignment it ends.
void pop_oc_closer_run(IndentWalk &w, std::size_t count, chunk_t *last, bool count_parens)
{
   for (std::size_t i = 0; i < count; i++)
   {
      // Read before the pop, because only square brackets were counted in paren_count when they
      // were opened; the braces of literals were not.
      const bool square = (w.top().type == CT_SQUARE_OPEN);

      w.pop(__func__, __LINE__);

      if (  square
         && count_parens)
      {
         w.paren_count_down(__func__, __LINE__);
      }
   }
   // The assignment around the literal ends here if the next chunk finishes it, so the caller,
   // which reads the top level right afterwards, gets the column outside the assignment.
   chunk_t *after = chunk_get_next_nc(last);

   if (  after != nullptr
      && is_end_of_assignment(after, w.frm))
   {
      w.pop(__func__, __LINE__);
   }
}


// Step 1: a verbatim multi-line string in column 1. Returns false when the walk ends.
bool verbatim_string(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   log_rule_B("indent_col1_multi_string_literal");

   if (  chunk_is_token(pc, CT_STRING_MULTI)
      && !language_is_set(LANG_OC)
      && options::indent_col1_multi_string_literal()
      && pc->str[0] == '@'
      && chunk_is_token(chunk_get_prev(pc), CT_NEWLINE))
   {
      w.indent_column = 1;
      reindent_line(pc, 1);
      // The string is dealt with completely here, and the rest of indent_chunk works on the chunk
      // behind it. Clearing did_newline marks the line start as used up, so that next chunk is not
      // placed as one.
      w.pc          = chunk_get_next(pc);
      w.did_newline = false;

      if (w.pc == nullptr)
      {
         return(false);
      }
      w.arrive(w.pc);
   }
   return(true);
}


// Step 3: the forced column-1 level of function definitions.
void func_def_force_col1(IndentWalk &w)
{
   log_rule_B("indent_func_def_force_col1");

   if (!options::indent_func_def_force_col1())
   {
      return;
   }
   chunk_t *pc = w.pc;

   if (w.in_func_def)
   {
      // The level is dropped one chunk after the function's closing brace, not at it, so the brace
      // itself is still placed by the column-1 level.
      chunk_t *prev = chunk_get_prev(pc);

      if (  chunk_is_token(prev, CT_BRACE_CLOSE)
         && prev->parent_type == CT_FUNC_DEF)
      {
         w.in_func_def = false;
         w.pop(__func__, __LINE__);
      }
   }
   else if (  pc->parent_type == CT_FUNC_DEF
           || (  chunk_is_token(pc, CT_COMMENT)
              && chunk_get_next_ncnnl(pc) != nullptr
              && chunk_get_next_ncnnl(pc)->parent_type == CT_FUNC_DEF))
   {
      // A comment right before the definition opens the level too, which keeps the comment and the
      // function it introduces in the same column.
      w.in_func_def = true;
      w.push(pc, __func__, __LINE__);
      w.top().indent     = 1;
      w.top().indent_tmp = 1;
      w.top().indent_tab = 1;
   }
}


// Whether the first code line after the directive of pc may be indented
// as the body of an #if (pp_indent_brace, pp_indent_func_def, ...).
bool pp_if_body_may_indent(chunk_t *pc)
{
   chunk_t *nl = pc;

   // Skips to the end of the directive's line and then past comments and empty lines. Only the
   // first code line is examined and speaks for the whole body: with pp_indent_case off, a body
   // that starts with a case label is not indented. A body without code is allowed.
   while (  nl != nullptr
         && !chunk_is_token(nl, CT_NEWLINE))
   {
      nl = chunk_get_next(nl);
   }
   chunk_t *t = chunk_get_next(nl);

   while (  t != nullptr
         && (  chunk_is_comment(t)
            || chunk_is_newline(t)
            || chunk_is_blank(t)))
   {
      t = chunk_get_next(t);
   }

   for ( ; t != nullptr && !chunk_is_token(t, CT_NEWLINE); t = chunk_get_next(t))
   {
      if (  (  chunk_is_token(t, CT_BRACE_OPEN)
            || chunk_is_token(t, CT_BRACE_CLOSE))
         && !options::pp_indent_brace())
      {
         return(false);
      }

      if (  chunk_is_token(t, CT_FUNC_DEF)
         && !options::pp_indent_func_def())
      {
         return(false);
      }

      if (  chunk_is_token(t, CT_CASE)
         && !options::pp_indent_case())
      {
         return(false);
      }

      if (  chunk_is_token(t, CT_EXTERN)
         && !options::pp_indent_extern())
      {
         return(false);
      }
   }
   return(true);
}


// Step 4 at a '#': the directive's levels. Returns false when the walk ends.
bool preproc_directive(IndentWalk &w);


// Step 4: preprocessor transitions. Returns false when the walk ends.
// Nearly every chunk only asks whether it ends a directive's line: that
// part stays small and in line, the directive itself is handled apart.
inline bool preproc_levels(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (  !pc->flags.test(PCF_IN_PREPROC)
      && w.top().in_directive)
   {
      // the directive's line is over
      do
      {
         // Several levels may have been opened on the directive's line, so all that are marked as
         // belonging to it go at once and the stack is back to what the code around it needs.
         w.pop(__func__, __LINE__);
      } while (w.top().in_directive);

      if (  w.frm.poped().type == CT_PP_ENDREGION
         && w.top().type == CT_PP_REGION_INDENT)
      {
         // The body level of a region outlasts its #endregion by one line. While that directive is
         // placed, preproc_directive steps over this level to find the column outside the region.
         w.pop(__func__, __LINE__);
      }
   }
   return(  !chunk_is_token(pc, CT_PREPROC)
         || preproc_directive(w));
}


bool preproc_directive(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (  w.top().type == CT_PP_IF_INDENT
      && (  pc->parent_type == CT_PP_ENDIF
         || pc->parent_type == CT_PP_ELSE))
   {
      // Must happen before fl_check. At an #else, fl_check saves the stack as the end of the first
      // branch, and the extra body level would otherwise be saved with it and come back after the
      // #endif.
      w.pop(__func__, __LINE__);
   }
   // A copy, not a reference, because fl_check may replace the whole stack; the member handling
   // further down compares the level from before with the one from after.
   const paren_stack_entry_t saved_top = w.top();

   fl_check(w.frames, w.frm, cpd.level, pc);

   // an indented #region body
   log_rule_B("pp_region_indent_code");

   if (  options::pp_region_indent_code()
      && pc->parent_type == CT_PP_REGION)
   {
      chunk_t *next = chunk_get_next(pc);

      if (next == nullptr)
      {
         return(false);
      }
      w.push(next, __func__, __LINE__);
      w.frm.change_top_type(CT_PP_REGION_INDENT);
      w.top().indent       = w.prev().indent + w.indent_size;
      w.top().indent_tab   = w.prev().indent_tab + w.indent_size;
      w.top().indent_tmp   = w.top().indent;
      // Without this the level would be popped when the directive's line ends, before any line of
      // the body is reached.
      w.top().in_directive = false;
   }
   // a directive inside a case body
   log_rule_B("indent_switch_pp");

   if (  w.top().type == CT_CASE
      && !options::indent_switch_pp())
   {
      w.push(pc, __func__, __LINE__);

      if (w.top().indent >= w.indent_size)
      {
         w.prev().indent = w.top().indent - w.indent_size;
      }
   }
   // an indented #if body
   log_rule_B("pp_if_indent_code");

   if (  options::pp_if_indent_code()
      && (  pc->parent_type == CT_PP_IF
         || pc->parent_type == CT_PP_ELSE))
   {
      // The body level is pushed on the chunk after the '#'. If there is none, the list is over
      // and so is the walk.
      chunk_t *next = chunk_get_next(pc);

      if (next == nullptr)
      {
         return(false);
      }

      if (pp_if_body_may_indent(pc))
      {
         // The body of an #if around the whole file gets a step of 0; otherwise a guard would
         // shift the complete file to the right.
         const std::size_t add = (  pc->pp_level == 0
                                 && ifdef_over_whole_file()) ? 0 : w.indent_size;

         w.push(next, __func__, __LINE__);
         w.frm.change_top_type(CT_PP_IF_INDENT);
         w.top().indent       = w.prev().indent + add;
         w.top().indent_tab   = w.prev().indent_tab + add;
         w.top().indent_tmp   = w.top().indent;
         w.top().in_directive = false;
      }
   }
   // single-member levels across the branches
   log_rule_B("indent_member_single");

   if (options::indent_member_single())
   {
      if (pc->parent_type == CT_PP_ELSE)
      {
         // After an #else the stack is the one from the #if again, and the pop_chunk of its member
         // level may lie in the branch already walked, where it will not be met a second time. A
         // new end is therefore looked for in this branch, past a name or past a call with its
         // arguments.
         if (  w.top().type == CT_MEMBER
            && w.top().pop_chunk != nullptr
            && w.top().pc != saved_top.pc)
         {
            chunk_t *t = chunk_get_next_ncnnlnp(pc);

            if (  chunk_is_token(t, CT_WORD)
               || chunk_is_token(t, CT_TYPE))
            {
               t = chunk_get_next_ncnnlnp(t);
            }
            else if (  chunk_is_token(t, CT_FUNC_CALL)
                    || chunk_is_token(t, CT_FPAREN_OPEN))
            {
               chunk_t *close = chunk_get_next_type(t, CT_FPAREN_CLOSE, static_cast<int>(t->level));
               t = (close != nullptr) ? chunk_get_next_ncnnlnp(close) : nullptr;
            }

            if (t != nullptr)
            {
               w.top().pop_chunk = t;
            }
         }
      }
      else if (pc->parent_type == CT_PP_ENDIF)
      {
         if (  saved_top.type == CT_MEMBER
            && w.top().type == CT_MEMBER)
         {
            // After the #endif the stack is the one saved at the end of the first branch. The end
            // chunk known to the branch walked last is carried over, so the level closes at a
            // chunk the walk still reaches.
            w.top().pop_chunk = saved_top.pop_chunk;
         }
      }
   }
   // the directive's own level
   chunk_t *pp_next = chunk_get_next(pc);

   if (pp_next == nullptr)
   {
      return(false);
   }
   // Pushed on the directive word, so the level carries its type; open_brace relies on this when
   // it looks for CT_PP_DEFINE below a brace.
   w.push(pp_next, __func__, __LINE__);
   log_rule_B("pp_define_at_level");

   if (  pc->parent_type == CT_PP_DEFINE
      || pc->parent_type == CT_PP_UNDEF)
   {
      // indent_tmp places the '#' line itself and indent the continued lines. Without
      // pp_define_at_level and with an indent size of 4 these are 1 and 5.
      w.top().indent_tmp = options::pp_define_at_level() ? w.prev().indent_tmp : 1;
      w.top().indent     = w.top().indent_tmp + w.indent_size;
      w.top().indent_tab = w.top().indent;
   }
   else if (  pc->parent_type == CT_PP_PRAGMA
           && options::pp_define_at_level())
   {
      w.top().indent_tmp = w.prev().indent_tmp;
      w.top().indent     = w.top().indent_tmp + w.indent_size;
      w.top().indent_tab = w.top().indent;
   }
   else
   {
      if (  w.prev().type == CT_PP_REGION_INDENT
         || (  w.prev().type == CT_PP_IF_INDENT
            && w.top().type != CT_PP_ENDIF))
      {
         // The level below is the body level, possibly pushed just above, while the directive
         // belongs one step further out. With code at 5 and the body at 9, the '#' takes 5.
         w.top().indent = w.frm.prev(2).indent;
      }
      else
      {
         w.top().indent = w.prev().indent;
      }
      // The option's sign chooses its meaning: a positive value is an absolute column, a negative
      // one moves the directive left from the level, and 0 changes nothing. At indent 9, -4 gives
      // 5 and -12 gives 0.
      int v = 0;

      if (  pc->parent_type == CT_PP_REGION
         || pc->parent_type == CT_PP_ENDREGION)
      {
         log_rule_B("pp_indent_region");
         v = options::pp_indent_region();
      }
      else if (  pc->parent_type == CT_PP_IF
              || pc->parent_type == CT_PP_ELSE
              || pc->parent_type == CT_PP_ENDIF)
      {
         log_rule_B("pp_indent_if");
         v = options::pp_indent_if();
      }

      if (v > 0)
      {
         w.top().indent = static_cast<std::size_t>(v);
      }
      else if (v < 0)
      {
         w.top().indent = (static_cast<std::size_t>(-v) < w.top().indent)
                          ? w.top().indent - static_cast<std::size_t>(-v) : 0;
      }
      w.top().indent_tmp = w.top().indent;
   }
   return(true);
}


// Closing rule 10: a single-member level ends at its pop chunk.
void close_member_level(IndentWalk &w, const chunk_t *pc)
{
   if (  w.top().type == CT_MEMBER
      && w.top().pop_chunk == pc)
   {
      w.pop(__func__, __LINE__);
   }
}


// Step 6, the closing loop: closes the levels that pc ends. Returns false
// when the walk ends.
bool close_levels_loop(IndentWalk &w)
{
   std::size_t old_size;

   do
   {
      // One chunk may end several levels, so the rounds repeat as long as one of them made the
      // stack smaller. A 'continue' in here jumps to that test and not to the top, so a pop made
      // before it still earns another round.
      old_size = w.frm.size();
      chunk_t *pc = w.pc;

      if (  !chunk_is_newline(pc)
         && !chunk_is_comment(pc)
         && w.top().level > pc->level)
      {
         // The opener of the top level lies deeper than pc, so its range is already over, even if
         // no rule below knows how to end that type.
         w.pop(__func__, __LINE__);
      }

      if (w.top().level < w.pc->level)
      {
         continue;
      }

      // 1: the end of a virtual brace body
      if (  chunk_is_token(w.pc, CT_VBRACE_CLOSE)
         && w.top().type == CT_VBRACE_OPEN)
      {
         w.pop(__func__, __LINE__);
         // The virtual closer has no text to place, so the walk steps on and the rules below look
         // at the chunk after it. Since w.pc changes here, indent_chunk reads it again after the
         // closing step.
         w.pc = chunk_get_next(w.pc);

         if (w.pc == nullptr)
         {
            return(false);
         }
         w.arrive(w.pc);
      }
      pc = w.pc;

      if (!token_has_kind(pc, TK_CLOSES))
      {
         // none of the rules below but the member one can pop at pc
         close_member_level(w, pc);
         continue;
      }

      // 2
      if (is_end_of_assignment(pc, w.frm))
      {
         // Being first of the type rules matters for a case such as 'if (a = b)': the ')' removes
         // the assignment level here and then finds its own opener on top for rule 19 in the same
         // round.
         w.pop(__func__, __LINE__);
      }
      // 3
      log_rule_B("indent_inside_ternary_operator");

      if (  options::indent_inside_ternary_operator()
         && w.top().type == CT_COND_COLON
         && (  chunk_is_semicolon(pc)
            || chunk_is_token(pc, CT_COMMA)
            || chunk_is_token(pc, CT_OC_MSG_NAME)
            || chunk_is_token(pc, CT_SPAREN_CLOSE)))
      {
         w.pop(__func__, __LINE__);
      }

      // 4
      if (  chunk_is_semicolon(pc)
         && (  w.top().type == CT_IMPORT
            || w.top().type == CT_USING))
      {
         w.pop(__func__, __LINE__);
      }

      // 5
      if (  !w.token_used
         && w.top().type == CT_MACRO_OPEN
         && chunk_is_token(pc, CT_MACRO_CLOSE))
      {
         // In two nested macro blocks the first closer ends the inner one. Without the flag the
         // next round would find the outer opener on top and end that as well.
         w.token_used = true;
         w.pop(__func__, __LINE__);
      }

      // 6
      if (  (  w.top().type == CT_CLASS_COLON
            || w.top().type == CT_CONSTR_COLON)
         && (  chunk_is_token(pc, CT_BRACE_OPEN)
            || chunk_is_token(pc, CT_OC_END)
            || chunk_is_token(pc, CT_OC_SCOPE)
            || chunk_is_token(pc, CT_OC_PROPERTY)
            || chunk_is_token(pc, CT_TYPEDEF)
            || chunk_is_token(pc, CT_MACRO_OPEN)
            || chunk_is_token(pc, CT_MACRO_CLOSE)
            || chunk_is_semicolon(pc)
            || (  language_is_set(LANG_OC)
               && chunk_is_comment(pc)
               && pc->parent_type == CT_COMMENT_WHOLE)))
      {
         w.pop(__func__, __LINE__);
      }

      // 7
      if (  w.top().type == CT_CLASS_COLON
         && chunk_is_token(pc, CT_ANGLE_CLOSE)
         && pc->parent_type == CT_OC_GENERIC_SPEC)
      {
         w.pop(__func__, __LINE__);
      }

      // 8: a run of Objective-C closers
      if (  language_is_set(LANG_OC)
         && chunk_is_token(pc, CT_SQUARE_CLOSE)
         && pc->parent_type == CT_OC_AT
         && w.top().level >= pc->level)
      {
         chunk_t     *last = nullptr;
         std::size_t count = oc_closer_run(pc, last);

         // The run can hold more closers than there are levels, so the count is capped by the
         // stack size.
         if (count > w.frm.size())
         {
            count = w.frm.size();
         }
         // The whole run is popped at its first closer, so a line that starts with several closers
         // is placed by the level outside all of them. Each later closer finds its level already
         // gone.
         pop_oc_closer_run(w, count, last, true);
         w.indent_column = w.top().indent_tmp;
         continue;
      }

      // 9
      if (  w.top().type == CT_CASE
         && (  chunk_is_token(pc, CT_BRACE_CLOSE)
            || chunk_is_token(pc, CT_CASE)))
      {
         // A case level covers the statements behind the label. It has to go before close_brace
         // runs for the '}' of the switch, because that reads its column from the top level.
         w.pop(__func__, __LINE__);
      }

      // 10
      close_member_level(w, pc);

      // 11
      if (  w.top().type == CT_LAMBDA
         && (  chunk_is_token(pc, CT_SEMICOLON)
            || chunk_is_token(pc, CT_COMMA)
            || chunk_is_token(pc, CT_BRACE_OPEN)))
      {
         w.pop(__func__, __LINE__);
      }
      // 12
      log_rule_B("indent_access_spec_body");

      if (  options::indent_access_spec_body()
         && w.top().type == CT_ACCESS
         && (  chunk_is_token(pc, CT_BRACE_CLOSE)
            || chunk_is_token(pc, CT_ACCESS)))
      {
         w.pop(__func__, __LINE__);
      }

      // 13
      if (  chunk_is_semicolon(pc)
         && (  w.top().type == CT_RETURN
            || w.top().type == CT_THROW))
      {
         w.pop(__func__, __LINE__);
      }

      // 14
      if (  w.top().type == CT_OC_SCOPE
         && (  chunk_is_semicolon(pc)
            || chunk_is_token(pc, CT_BRACE_OPEN)))
      {
         w.pop(__func__, __LINE__);
      }

      // 15
      if (  w.top().type == CT_TYPEDEF
         && (  chunk_is_semicolon(pc)
            || is_opening_paren(pc)
            || chunk_is_token(pc, CT_BRACE_OPEN)))
      {
         // Opening parens end this level as well, so the brackets opened behind a typedef rest on
         // the level below it.
         w.pop(__func__, __LINE__);
      }

      // 16
      if (  w.top().type == CT_SQL_EXEC
         && chunk_is_semicolon(pc))
      {
         w.pop(__func__, __LINE__);
      }

      // 17
      if (  w.top().type == CT_CLASS
         && (  chunk_is_token(pc, CT_CLASS_COLON)
            || chunk_is_token(pc, CT_BRACE_OPEN)
            || chunk_is_semicolon(pc)))
      {
         w.pop(__func__, __LINE__);
      }
      // 18
      log_rule_B("indent_oc_inside_msg_sel");

      if (  options::indent_oc_inside_msg_sel()
         && w.top().type != CT_SQUARE_OPEN
         && w.top().level >= pc->level
         && (  chunk_is_token(pc, CT_OC_MSG_FUNC)
            || chunk_is_token(pc, CT_OC_MSG_NAME)))
      {
         w.pop(__func__, __LINE__);
      }

      // 19: a closer of the top bracket
      if (  pc->type == w.top().type + 1
         && (  chunk_is_token(pc, CT_PAREN_CLOSE)
            || chunk_is_token(pc, CT_LPAREN_CLOSE)
            || chunk_is_token(pc, CT_SPAREN_CLOSE)
            || chunk_is_token(pc, CT_FPAREN_CLOSE)
            || chunk_is_token(pc, CT_SQUARE_CLOSE)
            || chunk_is_token(pc, CT_ANGLE_CLOSE)))
      {
         // The popped entry stays readable through frm.poped(), which place_closing_paren needs to
         // find the opener. In the next round the enclosing bracket is normally at a lower level
         // than pc, and the level test at the top of the loop leaves it open.
         w.pop(__func__, __LINE__);
         w.paren_count_down(__func__, __LINE__);
      }
   } while (w.frm.size() < old_size);

   return(true);
}


// Step 6. Most chunks close nothing: a chunk deeper than the top level
// skips every rule, and one at the top's level that no rule names skips
// them too unless a single-member level is open. Those leave here at once.
inline bool close_levels(IndentWalk &w)
{
   // Reset here, once per chunk, and not in the loop, whose rounds share it.
   w.token_used = false;
   const chunk_t             *pc  = w.pc;
   const paren_stack_entry_t &top = w.top();

   if (  top.level < pc->level
      || (  top.level == pc->level
         && top.type != CT_MEMBER
         && !token_has_kind(pc, TK_CLOSES)))
   {
      return(true);
   }
   return(close_levels_loop(w));
}


// Dispatch entry 1: a closing brace.
void close_brace(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (language_is_set(LANG_OC))
   {
      if (  w.top().type != CT_BRACE_OPEN
         || w.top().level < pc->level)
      {
         // In Objective-C the brace's level may already be gone, popped together with an earlier
         // closer of the same run. Popping again would take a level that belongs to code further
         // out.
         return;
      }
      chunk_t     *last = nullptr;
      std::size_t count = oc_closer_run(pc, last);

      if (count > w.frm.size())
      {
         count = w.frm.size();
      }

      if (  count > 0
         && pc->parent_type == CT_OC_AT)
      {
         if (w.top().indent_ref.ref != nullptr)
         {
            // The closer follows the same reference chunk as the body but with delta 0, so it ends
            // up in the reference's column while the body stays one step right of it.
            pc->edit_indent() = chunk_indent_t{ w.top().indent_ref.ref, 0 };
            refs_given = true;
         }
         pop_oc_closer_run(w, count, last, false);

         // Read after the pops, so it is the outer level that gives the column. Under a
         // continuation that level's working column is already one step to the right, and the step
         // is taken off again.
         w.indent_column = w.top().indent_cont
                           ? col_minus(w.top().indent_tmp, w.indent_size)
                           : w.top().indent_tmp;
         return;
      }
   }
   // The column open_brace stored for the pair has to be fetched before the pop removes it.
   w.indent_column = w.top().brace_indent;

   if (w.top().indent_ref.ref != nullptr)
   {
      pc->edit_indent() = chunk_indent_t{ w.top().indent_ref.ref, 0 };
      refs_given = true;
   }
   w.pop(__func__, __LINE__);
}


// Dispatch entry 2: a virtual brace.
void open_vbrace(IndentWalk &w)
{
   w.push(w.pc, __func__, __LINE__);
   log_rule_B("indent_min_vbrace_open");
   std::size_t step = options::indent_min_vbrace_open();

   if (step < w.indent_size)
   {
      // The body moves by at least the normal step: with indent_min_vbrace_open 2 and an indent
      // size of 4, a statement at 5 puts its body at 9.
      step = w.indent_size;
   }
   std::size_t col = w.prev().indent + step;

   log_rule_B("indent_vbrace_open_on_tabstop");

   if (options::indent_vbrace_open_on_tabstop())
   {
      col = next_tab_column(col);
   }
   w.top().indent     = col;
   w.top().indent_tmp = col;
   w.top().indent_tab = col;
   w.indent_column    = w.top().indent_tmp;
}


// The body column of a brace whose level indent_column just set.
void brace_body_from_column(IndentWalk &w)
{
   // The caller must have set indent_column to the brace's column. With 5 and an indent size of 4
   // the body gets 9, and the level below takes 9 as its working column until its next line break.
   w.top().indent     = w.indent_column + w.indent_size;
   w.top().indent_tab = w.top().indent;
   w.top().indent_tmp = w.top().indent;
   w.prev().indent_tmp = w.top().indent_tmp;
}


// Brace case 2: the body of a C++ lambda.
void lambda_body(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   // Starts from the indent of the level below. The searches that follow only decide whether brace
   // and body move one step back to the left: 9 and 13 become 5 and 9 for an indent size of 4.
   w.top().brace_indent = w.prev().indent;
   chunk_t    *head      = chunk_get_prev_ncnnlnp(pc);
   chunk_t    *prev_pc   = w.prev().pc;
   // whether the level below is a bracket; its closer is not searched for,
   // as that would walk the whole body around every lambda
   const bool enclosure = (  prev_pc != nullptr
                          && (  chunk_is_paren_open(prev_pc)
                             || chunk_is_token(prev_pc, CT_BRACE_OPEN)
                             || chunk_is_token(prev_pc, CT_VBRACE_OPEN)
                             || chunk_is_token(prev_pc, CT_ANGLE_OPEN)
                             || chunk_is_token(prev_pc, CT_SQUARE_OPEN)));

   // Stays true while the chunks that opened the levels looked at stand on the line of head, the
   // chunk before the brace. The brace's own level is left out of the comparison.
   bool    linematch = true;
   chunk_t *tail     = nullptr;

   // Goes from the innermost level outwards until one is found whose closer is followed by a
   // semicolon at the closer's level. Reaching a lower level first means that the enclosing
   // construct ended, and the next level out is tried.
   for (std::size_t idx = w.frm.size(); idx > 0 && tail == nullptr; idx--)
   {
      const paren_stack_entry_t &e = w.frm.at(idx - 1);

      if (e.pc == nullptr)
      {
         continue;
      }

      if (e.pc != w.top().pc)
      {
         linematch = linematch && same_line(e.pc, head);
      }
      chunk_t *match = chunk_skip_to_match(e.pc);

      if (match == nullptr)
      {
         continue;
      }

      for (chunk_t *target = chunk_get_next_ncnnlnp(match); target != nullptr; target = chunk_get_next_ncnnlnp(target))
      {
         if (  chunk_is_semicolon(target)
            && target->level == match->level)
         {
            tail = target;
            break;
         }

         if (target->level < match->level)
         {
            break;
         }
      }
   }
   bool toplevel = true;

   if (tail != nullptr)
   {
      // An open function paren at a lower level than the semicolon means that the whole statement
      // lies inside the arguments of another call, so the lambda does not count as top level.
      for (std::size_t idx = w.frm.size(); idx > 0; idx--)
      {
         const paren_stack_entry_t &e = w.frm.at(idx - 1);

         if (  chunk_is_token(e.pc, CT_FPAREN_OPEN)
            && e.pc->level < tail->level)
         {
            toplevel = false;
            break;
         }
      }
   }
   log_rule_B("align_assign_span");
   chunk_t *close = chunk_skip_to_match(pc);

   // The step back is meant for a body whose '}' shares its line with the final ';', as in a call
   // that ends in '});'. With alignment of assignments switched on it is not made.
   if (  options::align_assign_span() == 0
      && tail != nullptr
      && same_line(close, tail)
      && (  (  !enclosure
            && prev_pc != nullptr
            && same_line(chunk_get_prev(prev_pc), prev_pc)
            && same_line(prev_pc, chunk_get_next(prev_pc)))
         || (  enclosure
            && linematch
            && toplevel)))
   {
      w.top().brace_indent = col_minus(w.top().brace_indent, w.indent_size);
   }
   w.indent_column = w.top().brace_indent;
   brace_body_from_column(w);
}


// Brace case 8: a brace inside parens.
void brace_in_parens(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (pc->parent_type == CT_OC_BLOCK_EXPR)
   {
      const bool in_msg = pc->flags.test(PCF_IN_OC_MSG);

      log_rule_B("indent_oc_block_msg");

      if (  in_msg
         && options::indent_oc_block_msg() != 0)
      {
         // Only recorded here. place_line_start copies the reference to the lines of the body, and
         // quick_indent_again applies it after alignment has settled the keyword's column.
         w.top().indent_ref.ref   = oc_msg_block_indent(pc, false, false, false, true);
         w.top().indent_ref.delta = static_cast<int>(options::indent_oc_block_msg());
      }
      log_rule_B("indent_oc_block");
      log_rule_B("indent_oc_block_msg_xcode_style");

      if (  options::indent_oc_block()
         || options::indent_oc_block_msg_xcode_style())
      {
         bool from_keyword = options::indent_oc_block_msg_from_keyword() && in_msg;
         bool from_colon   = options::indent_oc_block_msg_from_colon() && in_msg;
         bool from_caret   = options::indent_oc_block_msg_from_caret() && in_msg;
         bool from_brace   = options::indent_oc_block_msg_from_brace() && in_msg;

         // The Xcode style overrides the four single options: the keyword is the base if another
         // part of the message follows the block, and otherwise the first chunk of the line is
         // used.
         if (options::indent_oc_block_msg_xcode_style())
         {
            from_brace = false;
            from_caret = false;
            from_colon = false;
            chunk_t *close = chunk_skip_to_match(pc);
            chunk_t *after = chunk_get_next_ncnnl(close);
            from_keyword = (  close != nullptr
                           && (  chunk_is_token(after, CT_OC_MSG_NAME)
                              || chunk_is_token(after, CT_OC_MSG_FUNC)));
         }
         chunk_t *ref = oc_msg_block_indent(pc, from_brace, from_caret, from_colon, from_keyword);

         // The body goes one step right of the base chunk and the brace under it. Without a base
         // the column comes from the nesting: brace_level 1 and an indent size of 4 give 1 + 2 * 4
         // = 9.
         w.top().indent = (ref != nullptr)
                          ? ref->column + w.indent_size
                          : 1 + (pc->brace_level + 1) * w.indent_size;
         w.indent_column = col_minus(w.top().indent, w.indent_size);
      }
      else
      {
         w.top().indent = w.prev().indent_tmp + w.indent_size;
      }
      return;
   }

   if (pc->parent_type == CT_OC_AT)
   {
      // Under a continuation the contents have already been moved right, so no second step is
      // added.
      w.top().indent = w.prev().indent_tmp + (w.prev().indent_cont ? 0 : w.indent_size);
      return;
   }
   log_rule_B("indent_align_paren");
   const bool align_paren = options::indent_align_paren();
   chunk_t    *head       = chunk_get_prev_ncnnlnp(pc);

   if (  !align_paren
      && is_opening_paren(w.prev().pc)
      && !pc->flags.test(PCF_ONE_LINER)
      && (  same_line(w.prev().pc, pc)
         || same_line(w.prev().pc, head)))
   {
      // the brace shares the paren's line
      w.top().brace_indent = col_minus(w.prev().indent, w.indent_size);
      w.indent_column      = w.top().brace_indent;
      w.top().indent       = w.prev().indent_tmp;
      return;
   }
   log_rule_B("indent_oc_inside_msg_sel");

   if (  options::indent_oc_inside_msg_sel()
      && (  w.prev().type == CT_OC_MSG_FUNC
         || w.prev().type == CT_OC_MSG_NAME)
      && w.prev().pc != nullptr)
   {
      w.top().indent  = w.prev().pc->column + w.indent_size;
      w.indent_column = w.prev().pc->column;
      return;
   }
   w.top().indent = w.prev().indent_tmp + w.indent_size;

   // Inside a paren indent_tab keeps what the push gave it, since that indent may come from
   // alignment and not from nesting.
   if (!is_opening_paren(w.prev().pc))
   {
      w.top().indent_tab = w.top().indent;
   }
}


// Brace case 9.3: the body of a statement, class, namespace, extern, ...
void brace_body_by_parent(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   // One normal step is the starting point; the cases below take it off, replace it or add to it.
   // For that reason several of them subtract indent_size again.
   w.top().indent = w.prev().indent + w.indent_size;

   switch (pc->parent_type)
   {
   case CT_IF:
   case CT_ELSE:
   case CT_ELSEIF:
   case CT_TRY:
   case CT_CATCH:
   case CT_DO:
   case CT_WHILE:
   case CT_USING_STMT:
   case CT_SWITCH:
   case CT_SYNCHRONIZED:
   case CT_FOR:

      // The normal step is exchanged for the keyword's own step: with the level below at 1 and 6
      // for a 'while', the body goes to 7.
      if (w.parent_token_indent != 0)
      {
         w.top().indent = col_plus(w.top().indent + w.parent_token_indent,
                                   -static_cast<long long>(w.indent_size));
      }
      else
      {
         log_rule_B("indent_brace");
         // Brace and body move by the same amount, so the distance between them is kept.
         w.top().indent  += options::indent_brace();
         w.indent_column += options::indent_brace();
      }
      break;

   case CT_CASE:
   {
      log_rule_B("indent_case_brace");
      // Worked out as signed numbers because the option may be negative. With the case body at 9,
      // an option of 0 and an indent size of 4, the brace goes to 5 and its body back to 9.
      const long long col = static_cast<long long>(w.prev().indent)
                            + options::indent_case_brace()
                            - static_cast<long long>(w.indent_size);
      w.indent_column    = (col > 0) ? static_cast<std::size_t>(col) : 0;
      w.top().indent     = w.indent_column + w.indent_size;
      w.top().indent_tmp = w.top().indent;
      break;
   }

   case CT_CLASS:
      log_rule_B("indent_class");

      if (!options::indent_class())
      {
         w.top().indent = col_minus(w.top().indent, w.indent_size);
      }
      break;

   case CT_NAMESPACE:
   {
      // The depth counts directly nested namespaces. open_brace uses it for lambdas and
      // place_line_start for nested namespace keywords.
      w.top().namespace_depth = w.prev().namespace_depth + 1;
      log_rule_B("indent_namespace");
      log_rule_B("indent_namespace_single_indent");

      if (  options::indent_namespace()
         && options::indent_namespace_single_indent())
      {
         const std::size_t depth = w.top().namespace_depth;

         // Only the outermost namespace keeps its step. For the second one the depth is 2, so the
         // brace column comes from the level two below the top, which is the one outside both
         // namespaces.
         if (depth > 1)
         {
            w.top().indent = col_minus(w.top().indent, w.indent_size);
         }

         if (depth < w.frm.size())
         {
            w.indent_column = w.frm.prev(depth).indent;
         }
      }
      else if (  pc->flags.test(PCF_LONG_BLOCK)
              || !options::indent_namespace())
      {
         // Bodies flagged as long blocks, or all of them when the option is off, stay in the
         // column of the namespace itself.
         w.top().indent = col_minus(w.top().indent, w.indent_size);
      }
      else if (options::indent_namespace_level() != 0)
      {
         log_rule_B("indent_namespace_level");
         // The option replaces the normal step instead of adding to it: a namespace at 1 with the
         // option at 2 puts its body at 3.
         w.top().indent = col_minus(w.top().indent, w.indent_size) + options::indent_namespace_level();
      }
      break;
   }

   case CT_EXTERN:
      log_rule_B("indent_extern");

      if (!options::indent_extern())
      {
         w.top().indent = col_minus(w.top().indent, w.indent_size);
      }
      break;

   default:
      break;
   }
   w.top().indent_tab = w.top().indent;
}


// Dispatch entry 3: an opening brace. Returns false when the walk ends.
bool open_brace(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   // The level is pushed first, so top() is the brace and prev() what surrounds it in all the
   // cases below. The chain takes the first case that matches, so the special lambda and delegate
   // cases must stay ahead of the general paren and statement ones.
   w.push(pc, __func__, __LINE__);
   log_rule_B("indent_macro_brace");
   log_rule_B("indent_cpp_lambda_body");
   log_rule_B("indent_paren_open_brace");

   if (  !options::indent_macro_brace()
      && w.prev().type == CT_PP_DEFINE
      && w.prev().open_line == pc->orig_line)
   {
      // a brace on its #define's line: the level keeps zero columns
   }
   else if (  options::indent_cpp_lambda_body()
           && pc->parent_type == CT_CPP_LAMBDA)
   {
      lambda_body(w);
   }
   else if (  language_is_set(LANG_CPP)
           && options::indent_cpp_lambda_only_once()
           && pc->parent_type == CT_CPP_LAMBDA)
   {
      // The namespace levels that take no indent must not count. With brace_level 3, one such
      // namespace and an indent size of 4, the brace goes to 2 * 4 + 1 = 9 and the body to 13.
      std::size_t ns = 0;

      if (!options::indent_namespace())
      {
         for (std::size_t idx = w.frm.size(); idx > 0; idx--)
         {
            if (w.frm.at(idx - 1).namespace_depth != 0)
            {
               ns = w.frm.at(idx - 1).namespace_depth;
               break;
            }
         }
      }
      w.top().brace_indent = col_minus(pc->brace_level, ns) * w.indent_size + 1;
      w.indent_column      = w.top().brace_indent;
      brace_body_from_column(w);
   }
   else if (  (  language_is_set(LANG_CS)
              || language_is_set(LANG_JAVA))
           && options::indent_cs_delegate_brace()
           && (  pc->parent_type == CT_LAMBDA
              || pc->parent_type == CT_DELEGATE))
   {
      // Taken from the brace nesting alone, whatever bracket the delegate stands in: brace_level 1
      // and an indent size of 4 give 9 for the brace and 13 for the body.
      w.top().brace_indent = (pc->brace_level + 1) * w.indent_size + 1;
      w.indent_column      = w.top().brace_indent;
      brace_body_from_column(w);
   }
   else if (  (  language_is_set(LANG_CS)
              || language_is_set(LANG_JAVA))
           && !options::indent_cs_delegate_brace()
           && !options::indent_align_paren()
           && (  pc->parent_type == CT_LAMBDA
              || pc->parent_type == CT_DELEGATE))
   {
      w.top().brace_indent = w.prev().indent;

      if (same_line(w.prev().pc, chunk_get_prev(pc)))
      {
         // When the surrounding level began on the line of the delegate's head, its indent already
         // includes a step for the arguments, and that step is taken back.
         w.top().brace_indent = col_minus(w.top().brace_indent, w.indent_size);
      }
      w.indent_column = w.top().brace_indent;
      brace_body_from_column(w);
   }
   else if (  !options::indent_paren_open_brace()
           && !language_is_set(LANG_CS)
           && pc->parent_type == CT_CPP_LAMBDA
           && (  pc->flags.test(PCF_IN_FCN_DEF)
              || pc->flags.test(PCF_IN_FCN_CTOR))
           && chunk_is_newline(chunk_get_next_nc(pc)))
   {
      w.top().brace_indent = (pc->brace_level + 1) * w.indent_size + 1;
      w.indent_column      = w.top().brace_indent;
      w.top().indent       = w.prev().indent_tmp;
      w.top().indent_tmp   = w.top().indent;
   }
   else if (  !options::indent_paren_open_brace()
           && is_opening_paren(w.prev().pc)
           && chunk_is_newline(chunk_get_next_nc(pc)))
   {
      // Takes the columns from the nesting and ignores where the paren stands. At brace_level 1
      // with an indent size of 4 the brace gets 5 and the body 9.
      w.top().brace_indent = pc->brace_level * w.indent_size + 1;
      w.indent_column      = w.top().brace_indent;
      w.top().indent       = w.indent_column + w.indent_size;

      if (  pc->parent_type == CT_OC_BLOCK_EXPR
         && pc->flags.test(PCF_IN_OC_MSG))
      {
         // A block in a message is measured from the message's working column, so the values taken
         // from the nesting just above are replaced.
         w.top().indent       = w.prev().indent_tmp + w.indent_size;
         w.top().brace_indent = w.prev().indent_tmp;
         w.indent_column      = w.top().brace_indent;
      }
      w.top().indent_tab  = w.top().indent;
      w.top().indent_tmp  = w.top().indent;
      w.prev().indent_tmp = w.top().indent_tmp;
   }
   else if (w.frm.paren_count != 0)
   {
      brace_in_parens(w);
   }
   else if (pc->parent_type == CT_OC_AT)
   {
      if (w.prev().indent_cont)
      {
         w.top().indent = w.prev().indent_tmp;
      }
      else
      {
         w.top().indent     = w.prev().indent_tmp + w.indent_size;
         w.top().indent_tab = w.top().indent;
      }
   }
   else if (  (  pc->parent_type == CT_BRACED_INIT_LIST
              || (  !options::indent_compound_literal_return()
                 && pc->parent_type == CT_C_CAST))
           && w.prev().type == CT_RETURN)
   {
      log_rule_B("indent_compound_literal_return");
      w.top().indent = w.prev().indent_tmp + (w.prev().indent_cont ? 0 : w.indent_size);
   }
   else
   {
      brace_body_by_parent(w);
   }

   // for every brace open
   if (pc->flags.test(PCF_DONT_INDENT))
   {
      // The brace keeps the column it has, and body and closer are measured from there, as a brace
      // with this flag is not moved by the placement.
      w.top().indent  = pc->column;
      w.indent_column = pc->column;
   }
   else
   {
      chunk_t *next = chunk_get_next_ncnnl(pc);

      if (next == nullptr)
      {
         return(false);
      }
      chunk_t *before = chunk_get_prev(pc);
      log_rule_B("indent_token_after_brace");

      if (  pc->parent_type == CT_BRACED_INIT_LIST
         && chunk_is_token(before, CT_BRACE_OPEN)
         && before->parent_type == CT_BRACED_INIT_LIST)
      {
         // In '{{' both braces share one step: the inner list takes over the columns of the outer
         // one, so its contents are not indented twice.
         w.indent_column = w.prev().brace_indent;
         w.top().indent  = w.prev().indent;
      }
      else if (  !chunk_is_newline_between(pc, next)
              && next->parent_type != CT_BRACED_INIT_LIST
              && options::indent_token_after_brace()
              && !pc->flags.test(PCF_ONE_LINER))
      {
         w.top().indent = next->column;

         // A brace that starts a line is placed only after this (at
         // indent_column, with the rest of its line): take the column the
         // token will have then, not the one it has now, or a second run
         // indents the body differently.
         if (  w.did_newline
            && !w.brace_indent_on
            && w.parent_token_indent == 0)
         {
            // For example, a brace at 3 that will go to 5 moves by 2, so a token now at 5 gives a
            // body column of 7. The result is held at column 1 or more.
            const long long moved = static_cast<long long>(w.indent_column)
                                    - static_cast<long long>(pc->column);
            const long long col   = static_cast<long long>(next->column) + moved;

            w.top().indent = (col > 1) ? static_cast<std::size_t>(col) : 1;
         }
      }
      w.top().indent_tmp = w.top().indent;
      w.top().open_line  = pc->orig_line;

      if (  w.brace_indent_on
         || w.parent_token_indent != 0)
      {
         // With indented braces the brace itself stands in the column of its contents.
         w.indent_column = w.top().indent_tmp;
      }
   }
   // Must stay after all changes to indent_column: close_brace places the '}' by this value, so
   // the pair lines up.
   w.top().brace_indent = w.indent_column;
   log_indent(__func__, __LINE__, w.frm);
   log_prev_indent(__func__, __LINE__, w.frm);
   return(true);
}


// Dispatch entry 4: embedded SQL, macro open/close and class keywords.
// Returns true when pc was one of them.
bool keyword_levels(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (chunk_is_token(pc, CT_SQL_END))
   {
      if (w.top().type == CT_SQL_BEGIN)
      {
         // Once the BEGIN level is gone, the END takes the column of the level that held the
         // BEGIN. An END without its BEGIN on top changes nothing.
         w.pop(__func__, __LINE__);
         w.indent_column = w.top().indent_tmp;
      }
      return(true);
   }

   if (  chunk_is_token(pc, CT_SQL_BEGIN)
      || chunk_is_token(pc, CT_MACRO_OPEN)
      || chunk_is_token(pc, CT_CLASS))
   {
      // Each of these opens a plain level one step to the right. They end by different rules of
      // the closing loop: a class at its ':', '{' or ';', a macro at its closer.
      w.push(pc, __func__, __LINE__);
      w.top().indent     = w.prev().indent + w.indent_size;
      w.top().indent_tmp = w.top().indent;
      w.top().indent_tab = w.top().indent;
      return(true);
   }

   if (chunk_is_token(pc, CT_SQL_EXEC))
   {
      w.push(pc, __func__, __LINE__);
      w.top().indent     = w.prev().indent + w.indent_size;
      w.top().indent_tmp = w.top().indent;
      return(true);
   }

   if (chunk_is_token(pc, CT_MACRO_ELSE))
   {
      if (w.top().type == CT_MACRO_OPEN)
      {
         // The middle keyword of a macro block goes back to the column outside the block, while
         // the level stays open for the second half.
         w.indent_column = w.prev().indent;
      }
      return(true);
   }
   return(false);
}


// Gives the comments that start the lines right above pc (a case label or
// an access specifier) the level's column.
void place_comments_before(chunk_t *pc, std::size_t col, bool stop_at_doxygen)
{
   // These comments were placed earlier, before the walk knew that a label follows, so their
   // columns are corrected afterwards. A comment that trails code is left where it is, since no
   // line break stands before it.
   for (chunk_t *t = chunk_get_prev_nnl(pc); chunk_is_comment(t); t = chunk_get_prev_nnl(t))
   {
      if (  stop_at_doxygen
         && chunk_is_Doxygen_comment(t))
      {
         break;
      }

      if (chunk_is_newline(chunk_get_prev(t)))
      {
         t->column        = col;
         t->column_indent = col;
      }
   }
}


void level_case(IndentWalk &w)
{
   log_rule_B("indent_switch_case");
   log_rule_B("indent_case_shift");
   // The column of the statements behind the label; the label itself stands one indent size
   // further left, moved by indent_case_shift. With a switch body at 5, indent_switch_case 4 and
   // an indent size of 4, the statements get 9 and the label 5.
   const std::size_t col = w.top().indent + options::indent_switch_case();

   w.push(w.pc, __func__, __LINE__);
   w.top().indent     = col;
   // a case outside any brace level stays right of the left edge
   w.top().indent_tmp = col_minus(col + options::indent_case_shift(), w.indent_size);

   if (w.top().indent_tmp == 0)
   {
      w.top().indent_tmp = 1;
   }
   w.top().indent_tab = col;
   w.indent_column    = w.top().indent_tmp;
   place_comments_before(w.pc, w.top().indent_tmp, false);
}


// A break behind the closing brace of a case block goes under the first chunk of the line above
// it, which is found as the chunk after the second line break back.
void level_break(IndentWalk &w)
{
   chunk_t *prev = chunk_get_prev_ncnnl(w.pc);

   if (  chunk_is_token(prev, CT_BRACE_CLOSE)
      && prev->parent_type == CT_CASE)
   {
      chunk_t *nl1 = chunk_get_prev_nl(w.pc);
      chunk_t *nl2 = chunk_get_prev_nl(nl1);
      chunk_t *first = chunk_get_next(nl2);

      if (  nl1 != nullptr
         && nl2 != nullptr
         && first != nullptr)
      {
         w.indent_column = first->column;
      }
   }
}


void level_label(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   log_rule_B("indent_label");
   // A positive value is an absolute column; 0 or a negative value is counted left from the
   // surrounding indent and stops at 0.
   const int val = options::indent_label();

   if (val > 0)
   {
      w.indent_column = static_cast<std::size_t>(val);
      // Skips the label and its colon. A statement on the same line is moved to the normal indent
      // if it fits: a label of length 3 in column 1 needs 3 + 1 + 2 = 6, so an indent of 9 is
      // enough.
      chunk_t *after = chunk_get_next(chunk_get_next(pc));

      if (  after != nullptr
         && !chunk_is_newline(after)
         && static_cast<long long>(w.top().indent) >= static_cast<long long>(pc->len()) + val + 2)
      {
         reindent_line(after, w.top().indent);
      }
   }
   else
   {
      const std::size_t mag = static_cast<std::size_t>(-val);
      w.indent_column = (mag < w.top().indent) ? w.top().indent - mag : 0;
   }
}


void level_access(IndentWalk &w)
{
   log_rule_B("indent_access_spec_body");

   if (options::indent_access_spec_body())
   {
      // With this option the specifier opens a level of its own: for a class body at 5 and an
      // indent size of 4, the members go to 9 and the specifier to 5. Closing rule 12 ends the
      // level at the next specifier or at the class's '}'.
      const std::size_t col = w.top().indent + w.indent_size;

      w.push(w.pc, __func__, __LINE__);
      w.top().indent     = col;
      w.top().indent_tmp = col_minus(col, w.indent_size);
      w.top().indent_tab = col;
      w.indent_column    = w.top().indent_tmp;
      place_comments_before(w.pc, w.top().indent_tmp, true);
      return;
   }
   log_rule_B("indent_access_spec");
   const int val = options::indent_access_spec();

   if (val > 0)
   {
      w.indent_column = static_cast<std::size_t>(val);
   }
   else
   {
      // No level is opened here, so only the specifier moves and the members keep the column of
      // the class body.
      const std::size_t mag = static_cast<std::size_t>(-val);
      w.indent_column = (mag < w.top().indent) ? w.top().indent - mag : 0;
   }
}


void level_colon(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   w.push(pc, __func__, __LINE__);
   // Built on the working column of the level below, so the list is one step in from the line that
   // holds the colon.
   w.top().indent     = w.prev().indent_tmp + w.indent_size;
   w.top().indent_tmp = w.top().indent;
   w.top().indent_tab = w.top().indent;
   log_rule_B("indent_before_class_colon");

   if (  chunk_is_token(pc, CT_CLASS_COLON)
      && options::indent_before_class_colon() != 0)
   {
      w.top().indent_tmp = col_plus(w.top().indent_tmp, options::indent_before_class_colon());
   }
   w.indent_column = w.top().indent_tmp;
   chunk_t *next = chunk_get_next(pc);

   log_rule_B("indent_class_colon");
   log_rule_B("indent_class_on_colon");
   log_rule_B("indent_constr_colon");

   if (  options::indent_class_colon()
      && chunk_is_token(pc, CT_CLASS_COLON))
   {
      if (options::indent_class_on_colon())
      {
         // Lines after this one go under the colon itself; in the other branch they go under the
         // first name behind it, provided that name is on the same line.
         w.top().indent = pc->column;
      }
      else if (  next != nullptr
              && !chunk_is_newline(next))
      {
         w.top().indent = next->column;
      }
   }
   else if (  options::indent_constr_colon()
           && chunk_is_token(pc, CT_CONSTR_COLON))
   {
      log_rule_B("indent_ctor_init_leading");

      if (chunk_is_newline(chunk_get_prev(pc)))
      {
         w.top().indent += options::indent_ctor_init_leading();
      }
      log_rule_B("indent_ctor_init");

      if (options::indent_class_on_colon())
      {
         w.top().indent = pc->column;
      }
      else if (options::indent_ctor_init() != 0)
      {
         const int val = options::indent_ctor_init();
         // All three columns of the level move together, and indent_column is loaded again so that
         // a colon starting this line moves with them. The value may be negative.
         w.top().indent     = col_plus(w.top().indent, val);
         w.top().indent_tmp = col_plus(w.top().indent_tmp, val);
         w.top().indent_tab = col_plus(w.top().indent_tab, val);
         w.indent_column    = w.top().indent_tmp;
      }
      else if (  next != nullptr
              && !chunk_is_newline(next))
      {
         w.top().indent = next->column;
      }
   }
}


// An asm paren block keeps its own layout; pc moves on to its closer.
void level_asm_block(IndentWalk &w)
{
   chunk_t *pc  = w.pc;
   // Works on the pair as one unit: no level is pushed for the '(', and its ')' is reached by
   // jumping there after the closing step, so the closing loop does not see a closer without an
   // opener.
   chunk_t *end = chunk_skip_to_match(pc);

   if (  end == nullptr
      || end == pc)
   {
      // without its closer the block is left as it stands
      return;
   }
   long long move;

   // A paren that starts a line is brought to indent_column and the block follows by the same
   // distance. Otherwise the paren was already moved with its line, and the block repeats the
   // distance between input and output column.
   if (  chunk_is_newline(chunk_get_prev(pc))
      && pc->column != w.indent_column)
   {
      move = static_cast<long long>(w.indent_column) - static_cast<long long>(pc->column);
   }
   else
   {
      move = static_cast<long long>(pc->column) - static_cast<long long>(pc->orig_col);
   }

   for (chunk_t *t = pc; t != nullptr && t != end; t = chunk_get_next(t))
   {
      // Each column is derived from the input column, which keeps the distances inside the block:
      // with a move of 4, input columns 9 and 13 become 13 and 17.
      t->column = col_plus(t->orig_col, move);
   }
   w.pc = end;
   // the walk jumps over the block: forget what was found ahead of it
   w.shift_ahead_valid = false;
   reindent_line(end, w.indent_column);
}


// The parameter-list base: the entry below the new paren level whose
// indentation its parameters follow.
std::size_t param_base_index(IndentWalk &w, bool &skipped)
{
   chunk_t     *pc = w.pc;
   // Starts just below the paren's own level and goes down past entries that are no base, such as
   // an assignment, and past entries opened on the paren's line. For 'x = foo(' at the top of a
   // function body it ends at the level of the body's brace.
   std::size_t idx = w.frm.size() - 2;

   while (true)
   {
      const paren_stack_entry_t &e = w.frm.at(idx);
      const c_token_t           t  = e.type;
      const bool                keep_walking =
         (  (  idx > 0
            && t != CT_BRACE_OPEN
            && t != CT_VBRACE_OPEN
            && t != CT_PAREN_OPEN
            && t != CT_FPAREN_OPEN
            && t != CT_SPAREN_OPEN
            && t != CT_SQUARE_OPEN
            && t != CT_ANGLE_OPEN
            && t != CT_CASE
            && t != CT_MEMBER
            && t != CT_QUESTION
            && t != CT_COND_COLON
            && t != CT_LAMBDA
            && t != CT_ASSIGN_NL)
         || same_line(e.pc, pc))
         && t != CT_CLASS_COLON
         && t != CT_CONSTR_COLON
         && !(  t == CT_LAMBDA
             && chunk_is_token(chunk_get_prev_nc(e.pc), CT_NEWLINE));

      if (!keep_walking)
      {
         break;
      }

      // The bottom level can only be passed if its chunk shares the paren's line; that leaves no
      // base, and the run ends instead of letting idx wrap around.
      if (idx == 0)
      {
         counter_is_zero(__func__, __LINE__, "idx", pc);
      }
      idx--;
      // Tells level_paren that the base is already chosen, so the continuation rule there must not
      // replace it.
      skipped = true;
   }
   return(idx);
}


// Dispatch entry 7: an opening paren, square bracket or angle. Returns
// false when the walk ends.
bool level_paren(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   w.push(pc, __func__, __LINE__);

   if (  chunk_is_newline(chunk_get_prev(pc))
      && pc->column != w.indent_column
      && !pc->flags.test(PCF_DONT_INDENT))
   {
      // A bracket that starts a line is placed now and not at the end of indent_chunk, because its
      // column is read right below to indent what it contains.
      reindent_line(pc, w.indent_column);
   }
   // The default puts the contents right behind the bracket: a bracket of length 1 in column 10
   // gives 11. The cases below replace this where an option asks for indentation instead of
   // alignment.
   w.top().indent = pc->column + pc->len();

   if (  chunk_is_token(pc, CT_SQUARE_OPEN)
      && language_is_set(LANG_D))
   {
      w.top().indent_tab = w.top().indent;
   }
   bool skipped = false;

   log_rule_B("indent_inside_ternary_operator");
   log_rule_B("indent_align_paren");
   const bool align_paren = options::indent_align_paren();
   const c_token_t parent = pc->parent_type;

   // True when the parameters of this kind of function or template are to be indented by a step.
   // The last alternative asks the same for a definition whose paren stood too far right in the
   // input.
   const bool param_list =
      (  chunk_is_token(pc, CT_FPAREN_OPEN)
      || chunk_is_token(pc, CT_ANGLE_OPEN))
      && (  (  options::indent_func_call_param()
            && (  parent == CT_FUNC_CALL
               || parent == CT_FUNC_CALL_USER))
         || (  options::indent_func_proto_param()
            && (  parent == CT_FUNC_PROTO
               || parent == CT_FUNC_CLASS_PROTO))
         || (  options::indent_func_class_param()
            && (  parent == CT_FUNC_CLASS_DEF
               || parent == CT_FUNC_CLASS_PROTO))
         || (  options::indent_template_param()
            && parent == CT_TEMPLATE)
         || (  options::indent_func_ctor_var_param()
            && parent == CT_FUNC_CTOR_VAR)
         || (  options::indent_func_def_param()
            && parent == CT_FUNC_DEF)
         || (  !options::indent_func_def_param()
            && parent == CT_FUNC_DEF
            && options::indent_func_def_param_paren_pos_threshold() != 0
            && pc->orig_col > options::indent_func_def_param_paren_pos_threshold()));

   if (  options::indent_inside_ternary_operator()
      && (  chunk_is_token(pc, CT_FPAREN_OPEN)
         || chunk_is_token(pc, CT_PAREN_OPEN))
      && w.frm.size() > 2
      && (  w.prev().type == CT_QUESTION
         || w.prev().type == CT_COND_COLON)
      && !align_paren)
   {
      w.top().indent     = w.prev().indent_tmp + w.indent_size;
      w.top().indent_tab = w.top().indent;
      w.top().indent_tmp = w.top().indent;
   }
   else if (param_list)
   {
      log_rule_B("indent_param");
      const std::size_t idx = param_base_index(w, skipped);

      // With the base at 5, indent_param 0 and an indent size of 4 the parameters go to 9, and to
      // 13 when the step is doubled.
      w.top().indent = w.frm.at(idx).indent
                       + ((options::indent_param() != 0) ? options::indent_param() : w.indent_size);

      if (options::indent_func_param_double())
      {
         w.top().indent += w.indent_size;
      }
      w.top().indent_tab = w.top().indent;
   }
   else if (  options::indent_oc_inside_msg_sel()
           && chunk_is_token(pc, CT_PAREN_OPEN)
           && w.frm.size() > 2
           && (  w.prev().type == CT_OC_MSG_FUNC
              || w.prev().type == CT_OC_MSG_NAME)
           && !align_paren
           && w.prev().pc != nullptr)
   {
      w.top().indent     = w.prev().pc->column + w.indent_size;
      w.top().indent_tab = w.top().indent;
      w.top().indent_tmp = w.top().indent;
   }
   else if (  chunk_is_token(pc, CT_PAREN_OPEN)
           && !chunk_is_newline(chunk_get_next(pc))
           && !align_paren
           && !pc->flags.test(PCF_IN_SPAREN))
   {
      // Without paren alignment the contents are indented from the innermost level that was opened
      // on an earlier line, so several brackets on one line add a single step together.
      std::size_t idx = w.frm.size() - 2;

      while (  idx >= 1
            && same_line(w.frm.at(idx).pc, pc))
      {
         idx--;
         skipped = true;
      }
      w.top().indent     = w.frm.at(idx).indent + w.indent_size;
      w.top().indent_tab = w.top().indent;
      skipped            = true;
   }
   else if (  (  chunk_is_str(pc, "(", 1)
              && !options::indent_paren_nl())
           || (  chunk_is_str(pc, "<", 1)
              && !options::indent_paren_nl())
           || (  chunk_is_str(pc, "[", 1)
              && !options::indent_square_nl()))
   {
      chunk_t *next = chunk_get_next_nc(pc);

      if (next == nullptr)
      {
         return(false);
      }

      if (  chunk_is_newline(next)
         && !options::indent_paren_after_func_def()
         && !options::indent_paren_after_func_decl()
         && !options::indent_paren_after_func_call())
      {
         // The bracket ends its line, so there is nothing to align with and the contents take a
         // step from a level below. An assignment or return level directly below is passed over,
         // as its column may come from alignment.
         std::size_t sub = w.frm.size() - 2;

         if (  (  w.prev().type == CT_ASSIGN
               || w.prev().type == CT_RETURN)
            && w.frm.size() >= 3)
         {
            sub = w.frm.size() - 3;
         }

         if (!align_paren)
         {
            sub = w.frm.size() - 2;

            while (  sub != 0
                  && same_line(w.frm.at(sub).pc, pc))
            {
               sub--;
               skipped = true;
            }
            // The last level passed over, or the bracket itself if none was. If it is a class or
            // constructor colon that began a line, its own indent is the better base, and the
            // search goes back up to it.
            const paren_stack_entry_t &above = w.frm.at(sub + 1);

            if (  (  above.type == CT_CLASS_COLON
                  || above.type == CT_CONSTR_COLON)
               && chunk_is_token(chunk_get_prev(above.pc), CT_NEWLINE))
            {
               sub++;
            }
         }
         w.top().indent     = w.frm.at(sub).indent + w.indent_size;
         w.top().indent_tab = w.top().indent;
         skipped            = true;
      }
      else
      {
         if (chunk_is_token(next, CT_SPACE))
         {
            next = chunk_get_next_nc(next);

            if (next == nullptr)
            {
               return(false);
            }
         }
         chunk_t *before = chunk_get_prev(next);
         // The contents line up with the first chunk behind the bracket. If a comment stands right
         // before that chunk, the comment's column counts.
         w.top().indent = chunk_is_comment(before) ? before->column : next->column;
      }
   }
   // a function paren that starts its own line
   log_rule_B("use_indent_continue_only_once");

   if (  !options::use_indent_continue_only_once()
      && chunk_is_token(pc, CT_FPAREN_OPEN)
      && chunk_is_newline(chunk_get_prev(pc))
      && (  (  (  parent == CT_FUNC_PROTO
               || parent == CT_FUNC_CLASS_PROTO)
            && options::indent_paren_after_func_decl())
         || (  parent == CT_FUNC_DEF
            && options::indent_paren_after_func_def())
         || (  (  parent == CT_FUNC_CALL
               || parent == CT_FUNC_CALL_USER)
            && options::indent_paren_after_func_call())
         || !chunk_is_newline(chunk_get_next(pc))))
   {
      // A function paren on a line of its own moves with its contents: both get one step from the
      // level below.
      w.top().indent  = w.prev().indent + w.indent_size;
      w.indent_column = w.top().indent;
   }
   // the continuation indent
   log_rule_B("indent_continue");

   if (  parent != CT_OC_AT
      && options::indent_continue() != 0
      && !skipped)
   {
      // Discards the alignment chosen above and starts again from the level below. It is not done
      // if skipped is set, which means that a base level was already picked by stepping down the
      // stack.
      w.top().indent = w.prev().indent;

      if (  pc->level == pc->brace_level
         && (  chunk_is_token(pc, CT_FPAREN_OPEN)
            || chunk_is_token(pc, CT_SPAREN_OPEN)
            || (  chunk_is_token(pc, CT_SQUARE_OPEN)
               && parent != CT_OC_MSG)
            || chunk_is_token(pc, CT_ANGLE_OPEN)))
      {
         if (  options::use_indent_continue_only_once()
            && w.top().indent_cont
            && w.vardefcol != 0)
         {
            // With the continuation applied only once, a bracket inside a variable definition that
            // already has it returns to the definition's column instead of moving further right.
            w.top().indent = w.vardefcol;
         }
         else
         {
            w.top().indent      = calc_indent_continue(w.frm);
            w.top().indent_cont = true;
            log_rule_B("indent_sparen_extra");

            if (  chunk_is_token(pc, CT_SPAREN_OPEN)
               && options::indent_sparen_extra() != 0)
            {
               w.top().indent = col_plus(w.top().indent, options::indent_sparen_extra());
            }
         }
      }
   }
   w.top().indent_tmp = w.top().indent;
   // Undone by paren_count_down when the closer pops the level. open_brace reads the count to
   // learn that a brace lies inside brackets, so the two must stay in step.
   w.frm.paren_count++;
   log_indent(__func__, __LINE__, w.frm);
   return(true);
}


// Dispatch entry 8: a single member of a chain (indent_member_single).
void level_member(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   // A chain such as 'a.b().c()' shares one level: the first member operator opens it, and later
   // ones only move its end.
   if (w.top().type != CT_MEMBER)
   {
      w.push(pc, __func__, __LINE__);
      chunk_t *before = chunk_get_prev_ncnnlnp(pc);

      // No further step if the level below was opened on the line where the chain begins;
      // otherwise the chain is one step in.
      w.top().indent     = same_line(w.prev().pc, before)
                           ? w.prev().indent
                           : w.prev().indent + w.indent_size;
      w.top().indent_tmp = w.top().indent;
   }

   if (  chunk_is_newline(chunk_get_prev(pc))
      && !language_is_set(LANG_CPP))
   {
      // Other languages are placed here, with did_newline cleared so that place_line_start does
      // not place the chunk again. In C++ place_default does it by a formula of its own.
      w.indent_column = w.top().indent;
      reindent_line(pc, w.indent_column);
      w.did_newline = false;
   }
   // where the level ends
   chunk_t *t = chunk_get_next_ncnnlnp(pc);

   if (chunk_is_token(t, CT_FUNC_CALL))
   {
      chunk_t *close = chunk_get_next_type(t, CT_FPAREN_CLOSE, static_cast<int>(t->level));
      t = (close != nullptr) ? chunk_get_next_ncnnlnp(close) : nullptr;
   }
   else if (  chunk_is_token(t, CT_WORD)
           || chunk_is_token(t, CT_TYPE))
   {
      t = chunk_get_next_ncnnlnp(t);
   }

   if (  t != nullptr
      && !(  chunk_is_token(t, CT_MEMBER)
          && chunk_is_str(t, ".", 1)))
   {
      if (chunk_is_paren_close(t))
      {
         // A closing paren belongs to a bracket around the chain, so the chain ends at the chunk
         // before it. If the end would start a line, the line break before it is taken, and the
         // level is gone when that line is placed.
         t = chunk_get_prev_ncnnlnp(t);
      }

      if (  t != nullptr
         && chunk_is_newline(chunk_get_prev(t)))
      {
         t = chunk_get_next_nl(chunk_get_prev_ncnnlnp(t));
      }

      if (t != nullptr)
      {
         w.top().pop_chunk = t;
      }
   }
}


// Dispatch entry 9: an assignment, import or C# using.
void level_assign(IndentWalk &w)
{
   chunk_t    *pc         = w.pc;
   // an assignment operator that starts a line; import and using always do
   const bool line_start = (  chunk_is_token(pc, CT_ASSIGN)
                           && chunk_is_newline(chunk_get_prev(pc)));

   if (line_start)
   {
      // A line that begins with the operator goes one step in. If an assignment level with a line
      // break is already on top, its column is used as it is, so steps do not pile up.
      w.top().indent_tmp = (w.top().type == CT_ASSIGN_NL)
                           ? w.top().indent
                           : w.top().indent + w.indent_size;
      w.indent_column = w.top().indent_tmp;
      reindent_line(pc, w.indent_column);
   }
   chunk_t *next = chunk_get_next(pc);

   if (next == nullptr)
   {
      return;
   }

   if (  w.top().type == CT_ASSIGN
      && chunk_is_token(pc, CT_ASSIGN))
   {
      // a chained assignment replaces the level
      w.pop(__func__, __LINE__);
   }
   w.push(pc, __func__, __LINE__);

   if (line_start)
   {
      w.frm.change_top_type(CT_ASSIGN_NL);
   }
   log_rule_B("indent_continue");

   if (options::indent_continue() != 0)
   {
      w.top().indent = w.prev().indent;

      // Only assignments outside parens get the continuation step. The '=' that belongs to a
      // function head is excluded as well and keeps the indent of the level below.
      if (  pc->level == pc->brace_level
         && !(  chunk_is_token(pc, CT_ASSIGN)
             && (  pc->parent_type == CT_FUNC_PROTO
                || pc->parent_type == CT_FUNC_DEF)))
      {
         if (  options::use_indent_continue_only_once()
            && w.top().indent_cont
            && w.vardefcol != 0)
         {
            w.top().indent = w.vardefcol;
         }
         else
         {
            w.top().indent      = calc_indent_continue(w.frm);
            // Remembered so that the further variables of the same definition line up with the
            // continued value.
            w.vardefcol         = w.top().indent;
            w.top().indent_cont = true;
         }
      }
   }
   else if (  chunk_is_newline(next)
           || !options::indent_align_assign())
   {
      log_rule_B("indent_align_assign");
      log_rule_B("indent_off_after_assign");
      // The value starts on the next line or is not to be aligned, so it gets a plain step, or
      // none with indent_off_after_assign.
      w.top().indent = w.prev().indent_tmp + (options::indent_off_after_assign() ? 0 : w.indent_size);

      if (  chunk_is_token(pc, CT_ASSIGN)
         && chunk_is_newline(next))
      {
         w.frm.change_top_type(CT_ASSIGN_NL);
         w.top().indent_tab = w.top().indent;
      }
   }
   else
   {
      // Continued lines go under the first chunk of the value, allowing one blank after the
      // operator: '=' in column 7 gives 7 + 1 + 1 = 9.
      w.top().indent = pc->column + pc->len() + 1;
   }
   w.top().indent_tmp = w.top().indent;
   log_indent_tmp(__func__, __LINE__, w.frm);
}


// Dispatch entry 10: return and throw.
void level_return(IndentWalk &w)
{
   chunk_t *pc   = w.pc;
   chunk_t *next = chunk_get_next(pc);

   log_rule_B("indent_off_after_return_new");
   log_rule_B("indent_off_after_return");
   const bool off = chunk_is_token(next, CT_NEW)
                    ? options::indent_off_after_return_new()
                    : options::indent_off_after_return();

   // With the indent switched off no level is opened at all, and continued lines stay in the
   // column of the statement. Closing rule 13 finds nothing to pop then.
   if (  !off
      || next == nullptr)
   {
      w.push(pc, __func__, __LINE__);
      log_rule_B("indent_single_after_return");

      if (  chunk_is_newline(next)
         || (  chunk_is_token(pc, CT_RETURN)
            && options::indent_single_after_return()))
      {
         w.top().indent = w.prev().indent + w.indent_size;
      }
      else
      {
         // Continued lines go under the returned expression: for a return in column 5 that is 5 +
         // 6 + 1 = 12.
         w.top().indent = w.prev().indent + pc->len() + 1;
      }
      w.top().indent_tmp = w.prev().indent;
   }
}


// Dispatch entry 11: Objective-C scope and typedef.
void level_typedef(IndentWalk &w)
{
   w.push(w.pc, __func__, __LINE__);
   w.top().indent     = w.prev().indent;
   w.top().indent_tmp = w.top().indent;

   if (options::indent_continue() != 0)
   {
      // Measured from the level below the new one and marked as a continuation, so a negative
      // indent_continue does not add its step again further in.
      w.top().indent      = calc_indent_continue(w.frm, w.frm.size() - 2);
      w.top().indent_cont = true;
   }
   else
   {
      w.top().indent = w.prev().indent + w.indent_size;
   }
}


// Dispatch entry 12: where clauses, ternary parts, delegate bodies and
// Objective-C selector parts.
void level_misc(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (chunk_is_token(pc, CT_WHERE_SPEC))
   {
      if (  pc->parent_type == CT_FUNC_DEF
         || pc->parent_type == CT_FUNC_PROTO
         || (  pc->parent_type == CT_STRUCT
            && w.top().type != CT_CLASS_COLON))
      {
         // A fixed step of 4 that does not depend on the indent size; no level is opened for the
         // clause.
         w.indent_column = w.top().indent + 4;
      }
      return;
   }
   log_rule_B("indent_inside_ternary_operator");

   if (  options::indent_inside_ternary_operator()
      && (  chunk_is_token(pc, CT_QUESTION)
         || chunk_is_token(pc, CT_COND_COLON)))
   {
      if (chunk_is_token(pc, CT_COND_COLON))
      {
         // For 'a ? b ? c : d : e' the first ':' replaces the inner '?'. The second ':' first
         // removes that finished ':' and then the outer '?', so it is matched with the right
         // question mark.
         while (w.top().type == CT_COND_COLON)
         {
            w.pop(__func__, __LINE__);
         }

         if (w.top().type == CT_QUESTION)
         {
            w.pop(__func__, __LINE__);
            // With the '?' gone, a ':' that starts its line takes the column of the level that
            // holds the whole expression.
            w.indent_column = w.top().indent_tmp;
         }
      }
      w.push(pc, __func__, __LINE__);
      w.top().indent     = w.prev().indent + w.indent_size;
      w.top().indent_tab = w.top().indent;
      w.top().indent_tmp = w.top().indent;
      return;
   }
   log_rule_B("indent_cs_delegate_body");

   if (  chunk_is_token(pc, CT_LAMBDA)
      && (  language_is_set(LANG_CS)
         || language_is_set(LANG_JAVA))
      && !chunk_is_token(chunk_get_next_ncnnlnp(pc), CT_BRACE_OPEN)
      && options::indent_cs_delegate_body())
   {
      w.push(pc, __func__, __LINE__);
      w.top().indent = w.prev().indent;
      chunk_t *before = chunk_get_prev_nc(pc);

      // A step is added if the arrow starts or ends a line, unless the level below was opened on
      // the same line and so has already moved the body.
      if (  chunk_is_newline(before)
         && !same_line(w.prev().pc, chunk_get_prev_ncnnl(pc)))
      {
         w.top().indent = w.prev().indent + w.indent_size;
         reindent_line(pc, w.top().indent);
         w.did_newline = false;
      }
      else if (  chunk_is_newline(chunk_get_next_nc(pc))
              && !same_line(w.prev().pc, w.top().pc))
      {
         w.top().indent = w.prev().indent + w.indent_size;
      }
      w.top().indent_tmp = w.top().indent;
      return;
   }
   log_rule_B("indent_oc_inside_msg_sel");

   if (  options::indent_oc_inside_msg_sel()
      && (  chunk_is_token(pc, CT_OC_MSG_FUNC)
         || chunk_is_token(pc, CT_OC_MSG_NAME))
      && chunk_is_token(chunk_get_next_ncnnl(pc), CT_OC_COLON))
   {
      // Takes over the columns of the level below unchanged. Its use is to remember the selector
      // part, whose column brackets and blocks in the argument are measured from; closing rule 18
      // ends it at the next part.
      w.push(pc, __func__, __LINE__);
      w.top().indent     = w.prev().indent;
      w.top().indent_tab = w.prev().indent_tab;
      w.top().indent_tmp = w.prev().indent_tmp;
   }
}


// Dispatch entry 5: every level that is not a brace. Returns false when
// the walk ends.
bool level_dispatch(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (chunk_is_token(pc, CT_CASE))
   {
      level_case(w);
      return(true);
   }

   if (chunk_is_token(pc, CT_BREAK))
   {
      level_break(w);
      return(true);
   }

   if (chunk_is_token(pc, CT_LABEL))
   {
      level_label(w);
      return(true);
   }

   if (chunk_is_token(pc, CT_ACCESS))
   {
      level_access(w);
      return(true);
   }

   if (  chunk_is_token(pc, CT_CLASS_COLON)
      || chunk_is_token(pc, CT_CONSTR_COLON))
   {
      level_colon(w);
      return(true);
   }
   log_rule_B("indent_ignore_asm_block");

   // Has to be asked before the general paren case below, which would open a level for the paren.
   if (  options::indent_ignore_asm_block()
      && chunk_is_token(pc, CT_PAREN_OPEN)
      && (  pc->parent_type == CT_ASM
         || chunk_is_token(chunk_get_prev_ncnnl(pc), CT_ASM)))
   {
      level_asm_block(w);
      return(true);
   }

   if (  chunk_is_token(pc, CT_PAREN_OPEN)
      || chunk_is_token(pc, CT_LPAREN_OPEN)
      || chunk_is_token(pc, CT_SPAREN_OPEN)
      || chunk_is_token(pc, CT_FPAREN_OPEN)
      || chunk_is_token(pc, CT_SQUARE_OPEN)
      || chunk_is_token(pc, CT_ANGLE_OPEN))
   {
      // The only handler here that can end the walk, when nothing follows the bracket.
      return(level_paren(w));
   }
   log_rule_B("indent_member_single");

   if (  options::indent_member_single()
      && chunk_is_token(pc, CT_MEMBER)
      && chunk_is_str(pc, ".", 1)
      && (  language_is_set(LANG_CPP)
         || language_is_set(LANG_CS)))
   {
      level_member(w);
      return(true);
   }

   if (  chunk_is_token(pc, CT_ASSIGN)
      || chunk_is_token(pc, CT_IMPORT)
      || (  chunk_is_token(pc, CT_USING)
         && language_is_set(LANG_CS)))
   {
      level_assign(w);
      return(true);
   }

   // Inside parens these keywords open no level, except within a lambda. A throw with a parent
   // type is part of a function head and is placed by its own rule.
   if (  (  chunk_is_token(pc, CT_RETURN)
         || (  chunk_is_token(pc, CT_THROW)
            && pc->parent_type == CT_NONE))
      && (  pc->level == pc->brace_level
         || pc->flags.test(PCF_IN_LAMBDA)))
   {
      level_return(w);
      return(true);
   }

   if (  chunk_is_token(pc, CT_OC_SCOPE)
      || chunk_is_token(pc, CT_TYPEDEF))
   {
      level_typedef(w);
      return(true);
   }

   if (!chunk_is_token(pc, CT_C99_MEMBER))
   {
      level_misc(w);
   }
   return(true);
}


// Step 11: the continuation column of a shift expression.
void shift_continuation_scan(IndentWalk &w);


inline void shift_continuation(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   // Cleared for each chunk, so a column found for one line cannot reach the next one.
   w.shiftcontcol = 0;
   log_rule_B("indent_shift");

   if (  !options::indent_shift()
      || pc->flags.test(PCF_IN_ENUM)
      || pc->parent_type == CT_OPERATOR
      || chunk_is_comment(pc)
      || chunk_is_token(pc, CT_BRACE_OPEN)
      || pc->level == 0
      || pc->len() == 0
      || !chunk_is_token(chunk_get_prev_nc(pc), CT_NEWLINE))
   {
      // only a chunk that starts a line gets the column, so the scans
      // below are not made for the others
      return;
   }
   shift_continuation_scan(w);
}


// The scans of step 11 for a chunk that starts a line.
void shift_continuation_scan(IndentWalk &w)
{
   chunk_t *pc = w.pc;
   // Chunks that limit a shift expression; neither search looks past one of them.
   auto is_stop = [](const chunk_t *t) {
                     return(  chunk_is_token(t, CT_SEMICOLON)
                           || chunk_is_token(t, CT_BRACE_OPEN)
                           || chunk_is_token(t, CT_BRACE_CLOSE)
                           || chunk_is_token(t, CT_COMMA)
                           || chunk_is_token(t, CT_SPAREN_OPEN)
                           || chunk_is_token(t, CT_SPAREN_CLOSE));
                  };
   // The nearest shift operator or stop chunk back from pc, pc included.
   // A scan that reaches the start of the previous one takes its answer,
   // so a long expression is scanned once, not once per line.
   chunk_t *shift = nullptr;

   for (chunk_t *t = pc; t != nullptr && !is_stop(t); t = chunk_get_prev_ncnnl(t))
   {
      if (  t == w.shift_back_from
         && t != pc)
      {
         shift = w.shift_back_found;
         break;
      }

      if (chunk_is_token(t, CT_SHIFT))
      {
         shift = t;
         break;
      }
   }
   w.shift_back_from  = pc;
   w.shift_back_found = shift;
   bool in_shift    = (shift != nullptr);
   // The name in 'operator<<' is no shift expression, so it must not give the line a continuation
   // column.
   bool is_operator = in_shift && chunk_is_token(chunk_get_prev_ncnnl(shift), CT_OPERATOR);

   if (in_shift)
   {
      // the forward look goes one step only
      chunk_t *t = chunk_get_next_ncnnl(pc);

      if (chunk_is_token(t, CT_SHIFT))
      {
         is_operator = chunk_is_token(chunk_get_prev_ncnnl(t), CT_OPERATOR);
      }
   }
   else
   {
      // The first shift or stop chunk after pc; kept while the walk has
      // not reached it, as every line start before it finds the same one.
      if (!w.shift_ahead_valid)
      {
         chunk_t *t = chunk_get_next_ncnnl(pc);

         while (  t != nullptr
               && !chunk_is_token(t, CT_SHIFT)
               && !is_stop(t))
         {
            t = chunk_get_next_ncnnl(t);
         }
         w.shift_ahead       = t;
         w.shift_ahead_valid = true;
      }

      if (chunk_is_token(w.shift_ahead, CT_SHIFT))
      {
         in_shift    = true;
         is_operator = chunk_is_token(chunk_get_prev_ncnnl(w.shift_ahead), CT_OPERATOR);
      }
   }
   chunk_t    *prev       = chunk_get_prev_ncnnl(pc);
   const bool prev_pp    = (prev != nullptr) && prev->flags.test(PCF_IN_PREPROC);

   // The line starts a new statement or list element, or lies on the other side of a directive's
   // border, so a shift found nearby does not make it a continuation.
   if (  chunk_is_semicolon(prev)
      || chunk_is_token(prev, CT_BRACE_OPEN)
      || chunk_is_token(prev, CT_BRACE_CLOSE)
      || chunk_is_token(prev, CT_VBRACE_CLOSE)
      || chunk_is_token(prev, CT_VBRACE_OPEN)
      || chunk_is_token(prev, CT_CASE_COLON)
      || prev_pp != pc->flags.test(PCF_IN_PREPROC)
      || chunk_is_token(prev, CT_COMMA)
      || is_operator)
   {
      in_shift = false;
   }

   if (in_shift)
   {
      w.shiftcontcol = calc_indent_continue(w.frm);

      for (std::size_t idx = w.frm.size() - 1; idx > 0; idx--)
      {
         // Inside a return or an assignment the step is measured from the level below that one.
         // With the statement at 5 and indent_continue 4 the line goes to 9; measured from an
         // assignment level already at 9 it would go to 13.
         const c_token_t t = w.frm.at(idx).type;

         if (  t == CT_RETURN
            || t == CT_ASSIGN)
         {
            w.shiftcontcol = calc_indent_continue(w.frm, idx - 1);
            break;
         }
      }
   }
}


// Step 12: the continuation column of a variable definition.
void vardef_continuation(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   // Set by the first name of a definition and kept for the others, which is why a value that is
   // already there is not replaced.
   if (  w.vardefcol == 0
      && (  chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_FUNC_CTOR_VAR))
      && !pc->flags.test(PCF_IN_FCN_DEF)
      && pc->flags.test(PCF_VAR_DEF)
      && pc->flags.test(PCF_VAR_1ST))
   {
      log_rule_B("indent_continue");
      log_rule_B("indent_var_def_cont");

      if (options::indent_continue() != 0)
      {
         w.vardefcol = calc_indent_continue(w.frm);
      }
      else if (  options::indent_var_def_cont()
              || chunk_is_newline(chunk_get_prev(pc)))
      {
         w.vardefcol = w.top().indent + w.indent_size;
      }
      else
      {
         w.vardefcol = pc->column;

         // pointer marks in front of the name count
         for (chunk_t *t = chunk_get_prev_nc(pc); chunk_is_token(t, CT_PTR_TYPE); t = chunk_get_prev_nc(t))
         {
            // For 'int *a' with the '*' in 9 and the name in 10 the result is 9, so a following
            // '*b' lines up mark under mark.
            w.vardefcol = t->column;
         }
      }
   }

   if (  chunk_is_semicolon(pc)
      || (  chunk_is_token(pc, CT_BRACE_OPEN)
         && pc->parent_type == CT_FUNCTION))
   {
      w.vardefcol = 0;
   }
}


// Line-start rule 9: a closing paren or angle.
void place_closing_paren(IndentWalk &w)
{
   chunk_t                   *pc    = w.pc;
   const paren_stack_entry_t &poped = w.frm.poped();

   log_rule_B("indent_paren_close");

   // Rule 19 of the closing loop has just popped the opener's level. The type test makes sure that
   // the last popped entry really is the partner of pc.
   if (  pc->type == poped.type + 1
      && poped.pc != nullptr)
   {
      chunk_t        *open = poped.pc;
      const unsigned mode  = options::indent_paren_close();

      if (  chunk_is_newline(chunk_get_prev(open))
         || mode == 1)
      {
         // A bracket that began its own line has its closer placed under it, whatever the mode.
         w.indent_column = open->column;
      }
      else if (mode == 2)
      {
         if (chunk_is_token(chunk_get_prev(pc), CT_NEWLINE))
         {
            // In a run such as '))' the last closer decides, so that the whole run goes back to
            // the line of the outermost opener.
            chunk_t *last = pc;

            for (chunk_t *t = chunk_get_next(last);
                 chunk_is_token(t, CT_PAREN_CLOSE)
                 || chunk_is_token(t, CT_SPAREN_CLOSE)
                 || chunk_is_token(t, CT_TPAREN_CLOSE)
                 || chunk_is_token(t, CT_FPAREN_CLOSE);
                 t = chunk_get_next(t))
            {
               last = t;
            }
            chunk_t *after = chunk_get_next(last);

            // Only a run that ends the line or the statement, or that leads into a member access,
            // is moved. Before other chunks the closer keeps the working column of the top level.
            if (  chunk_is_token(after, CT_SEMICOLON)
               || chunk_is_token(after, CT_MEMBER)
               || chunk_is_token(after, CT_NEWLINE))
            {
               chunk_t *o = chunk_skip_to_match_rev(last);

               if (  options::indent_oc_inside_msg_sel()
                  && chunk_is_token(chunk_get_prev_ncnnl(o), CT_OC_COLON)
                  && (  w.top().type == CT_OC_MSG_FUNC
                     || w.top().type == CT_OC_MSG_NAME)
                  && w.top().pc != nullptr)
               {
                  w.indent_column = w.top().pc->column;
               }
               else if (  options::indent_inside_ternary_operator()
                       && (  w.top().type == CT_QUESTION
                          || w.top().type == CT_COND_COLON))
               {
                  w.indent_column = w.top().indent;
               }
               else if (o != nullptr)
               {
                  // The closer goes under the first chunk of the line that holds the opener: for
                  // 'foo(bar(' in column 5, a line with '))' starts in 5.
                  w.indent_column = chunk_first_on_line(o)->column;
               }
            }
         }
      }
      else
      {
         // The default puts the closer in the column of the bracket's contents; column_indent
         // follows the popped level too, not the one now on top.
         w.indent_column   = poped.indent_tmp;
         pc->column_indent = poped.indent_tab;
      }
   }
   std::size_t target = w.indent_column;

   log_rule_B("donot_indent_func_def_close_paren");

   if (  pc->parent_type == CT_FUNC_DEF
      && chunk_is_newline(chunk_get_prev(pc))
      && chunk_is_newline(chunk_get_next(pc))
      && options::donot_indent_func_def_close_paren())
   {
      // Applies to a paren that is alone on its line. indent_column itself is not changed.
      target = 1;
   }
   reindent_line(pc, target);
}


// Line-start rule 18: everything else.
void place_default(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   log_rule_B("use_indent_func_call_param");
   // With use_indent_func_call_param off, a line start whose top level belongs to a function call
   // is left in the column it has.
   const bool use_indent = !(  w.frm.size() > 1
                            && w.top().pc != nullptr
                            && w.top().pc->parent_type == CT_FUNC_CALL
                            && !options::use_indent_func_call_param());

   if (  !use_indent
      || chunk_is_token(pc, CT_PP_IGNORE))
   {
      return;
   }
   log_rule_B("pos_conditional");

   if (  (  chunk_is_token(pc, CT_QUESTION)
         || chunk_is_token(pc, CT_COND_COLON))
      && options::pos_conditional() == TP_IGNORE)
   {
      return;
   }

   if (chunk_is_token(pc, CT_BREAK))
   {
      log_rule_B("indent_switch_break_with_case");

      if (  options::indent_switch_break_with_case()
         && get_type_of_the_parent(pc) == CT_SWITCH)
      {
         // Looks back for the case label at the level of the break and uses its output column. If
         // none is found, the break stays where it is.
         chunk_t *c = chunk_get_prev_type(pc, CT_CASE, static_cast<int>(pc->level));

         if (c != nullptr)
         {
            reindent_line(pc, c->column);
         }
         return;
      }
      reindent_line(pc, w.indent_column);
      return;
   }

   if (  chunk_is_token(pc, CT_MEMBER)
      && language_is_set(LANG_CPP))
   {
      // With fewer than three levels there is no enclosing statement to measure from, so the
      // column is one step from the left edge: 5 for an indent size of 4.
      if (w.frm.size() < 3)
      {
         w.indent_column = w.indent_size + 1;
      }
      else
      {
         const std::size_t         idx = w.frm.size() - 2;
         const paren_stack_entry_t &e  = w.frm.at(idx);
         chunk_t                   *t  = e.pc;

         if (  chunk_is_token(t, CT_ASSIGN)
            || chunk_is_token(t, CT_RETURN))
         {
            const chunk_t *below = w.frm.at(idx - 1).pc;
            // Measured from the chunk that opened the level under the assignment or return, two
            // steps in: a chunk in column 1 with an indent size of 4 gives 9.
            w.indent_column = (below != nullptr)
                              ? below->column + 2 * w.indent_size
                              : w.indent_size + 1;
         }
         else if (chunk_is_token(t, CT_BRACE_OPEN))
         {
            w.indent_column = t->column + 2 * w.indent_size;
         }
      }
   }
   reindent_line(pc, w.indent_column);
}


// A line that starts with a ';' of a for or a boolean operator goes under
// the opening paren; with first_expr the paren's first operand moves right
// of it by the operator's width, so the operands line up.
void under_opener(IndentWalk &w, bool first_expr)
{
   // With '(' in column 8 and '&&' as operator, the operator goes to 8 and the first operand to 8
   // + 2 + 1 = 11, the column the operand after '&&' has with one blank.
   w.indent_column = w.top().pc->column;

   if (first_expr)
   {
      chunk_t *first = chunk_get_next(w.top().pc);

      if (first != nullptr)
      {
         reindent_line(first, w.indent_column + w.pc->len() + 1);
      }
   }
}


// Step 13: the line-start placement of pc.
// Whether next (the chunk after a 'const') ends a function head: nothing,
// a body, a ';' or a throw clause.
bool ends_func_head(const chunk_t *next)
{
   return(  next == nullptr
         || chunk_is_token(next, CT_BRACED)
         || chunk_is_token(next, CT_BRACE_OPEN)
         || chunk_is_token(next, CT_SEMICOLON)
         || chunk_is_token(next, CT_THROW)
         || chunk_is_token(next, CT_VBRACE_OPEN));
}


void place_line_start(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   // The rules below form one chain in which the first match places the chunk, so their order is
   // their priority. The general rule stands last.
   pc->column_indent = w.top().indent_tab;

   if (w.top().indent_ref.ref != nullptr)
   {
      // Stored on each line start below a level with a reference; refs_given makes indent_end run
      // the second indentation.
      pc->edit_indent() = w.top().indent_ref;
      refs_given = true;
   }
   // the chunk before pc is needed by most rules; the one before that and
   // the one after pc only by one rule each, which looks them up itself
   chunk_t *prev = chunk_get_prev_ncnnl(pc);

   bool use_vardefcol = false;

   if (  w.vardefcol != 0
      && pc->level == pc->brace_level
      && (  chunk_is_token(prev, CT_COMMA)
         || chunk_is_token(prev, CT_TYPE)
         || chunk_is_token(prev, CT_PTR_TYPE)
         || chunk_is_token(prev, CT_WORD)))
   {
      chunk_t *t = pc;

      // A line may begin with pointer marks; the name behind them tells whether this is a further
      // variable of the definition.
      while (chunk_is_token(t, CT_PTR_TYPE))
      {
         t = chunk_get_next_ncnnl(t);
      }
      use_vardefcol = (  t != nullptr
                      && t->flags.test(PCF_VAR_DEF)
                      && (  chunk_is_token(t, CT_WORD)
                         || chunk_is_token(t, CT_FUNC_CTOR_VAR)));
   }

   if (pc->flags.test(PCF_DONT_INDENT))
   {
      // stays where the preprocessor step put it
   }
   else if (  pc->parent_type == CT_SQL_EXEC
           && options::indent_preserve_sql())
   {
      log_rule_B("indent_preserve_sql");
      // Moves the line as far as the SQL keyword was moved, which keeps its offset: input column
      // 12, keyword moved from 9 to 5, gives 8.
      reindent_line(pc, col_plus(pc->orig_col + w.sql_col,
                                 -static_cast<long long>(w.sql_orig_col)));
   }
   else if (  !options::indent_member_single()
           && !pc->flags.test(PCF_STMT_START)
           && (  chunk_is_token(pc, CT_MEMBER)
              || (  chunk_is_token(pc, CT_DC_MEMBER)
                 && chunk_is_token(prev, CT_TYPE))
              || chunk_is_token(prev, CT_MEMBER)
              || (  chunk_is_token(prev, CT_DC_MEMBER)
                 && chunk_is_token(chunk_get_prev_ncnnl(prev), CT_TYPE))))
   {
      log_rule_B("indent_member");
      reindent_line(pc, w.indent_column + options::indent_member());
   }
   else if (use_vardefcol)
   {
      reindent_line(pc, w.vardefcol);
   }
   else if (w.shiftcontcol != 0)
   {
      reindent_line(pc, w.shiftcontcol);
   }
   else if (  chunk_is_token(pc, CT_NAMESPACE)
           && options::indent_namespace()
           && options::indent_namespace_single_indent()
           && w.top().namespace_depth != 0)
   {
      // A nested namespace keyword goes to the brace column of the namespace around it, so the
      // nested heads do not step to the right.
      reindent_line(pc, w.top().brace_indent);
   }
   else if (  chunk_is_token(pc, CT_STRING)
           && chunk_is_token(prev, CT_STRING)
           && options::indent_align_string())
   {
      log_rule_B("indent_align_string");
      // Adjacent string literals line up with the one above, unless open tags in them call for a
      // nested column.
      reindent_line(pc, (w.xml_indent > 0) ? static_cast<std::size_t>(w.xml_indent) : prev->column);
   }
   else if (chunk_is_comment(pc))
   {
      indent_comment(pc, w.top().indent_tmp);
   }
   else if (chunk_is_token(pc, CT_PREPROC))
   {
      reindent_line(pc, w.indent_column);
   }
   else if (  chunk_is_token(pc, CT_PAREN_CLOSE)
           || chunk_is_token(pc, CT_SPAREN_CLOSE)
           || chunk_is_token(pc, CT_TPAREN_CLOSE)
           || chunk_is_token(pc, CT_FPAREN_CLOSE)
           || chunk_is_token(pc, CT_ANGLE_CLOSE))
   {
      place_closing_paren(w);
   }
   else if (chunk_is_token(pc, CT_COMMA))
   {
      log_rule_B("indent_comma_paren");
      log_rule_B("indent_comma_brace");

      if (  (  options::indent_comma_paren()
            && is_opening_paren(w.top().pc))
         || (  options::indent_comma_brace()
            && (  chunk_is_token(w.top().pc, CT_BRACE_OPEN)
               || chunk_is_token(w.top().pc, CT_VBRACE_OPEN))))
      {
         w.indent_column = w.top().pc->column;
      }
      reindent_line(pc, w.indent_column);
   }
   else if (  options::indent_func_const() != 0
           && chunk_is_token(pc, CT_QUALIFIER)
           && chunk_is_str_case(pc, "const", 5)
           && ends_func_head(chunk_get_next_ncnnl(pc)))
   {
      log_rule_B("indent_func_const");
      // This option is added to the level's indent, whereas indent_func_throw below is used as an
      // absolute column.
      w.indent_column = w.top().indent + options::indent_func_const();
      reindent_line(pc, w.indent_column);
   }
   else if (  options::indent_func_throw() != 0
           && chunk_is_token(pc, CT_THROW)
           && pc->parent_type != CT_NONE)
   {
      log_rule_B("indent_func_throw");
      w.indent_column = options::indent_func_throw();
      reindent_line(pc, w.indent_column);
   }
   else if (  pc->flags.test(PCF_IN_FOR)
           && options::indent_semicolon_for_paren()
           && chunk_is_token(pc, CT_SEMICOLON))
   {
      log_rule_B("indent_semicolon_for_paren");

      log_rule_B("indent_first_for_expr");

      if (w.top().pc != nullptr)
      {
         // The semicolon goes under the '(' of the for only if the top level has a chunk to take
         // the column from; otherwise it stays in the working column.
         under_opener(w, options::indent_first_for_expr());
      }
      reindent_line(pc, w.indent_column);
   }
   else if (chunk_is_token(pc, CT_BOOL))
   {
      log_rule_B("indent_bool_paren");

      log_rule_B("indent_first_bool_expr");

      if (  options::indent_bool_paren()
         && is_opening_paren(w.top().pc))
      {
         under_opener(w, options::indent_first_bool_expr());
      }
      reindent_line(pc, w.indent_column);
   }
   else if (  options::indent_ternary_operator() == 1
           && chunk_is_token(prev, CT_COND_COLON)
           && (  chunk_is_token(pc, CT_ADDR)
              || chunk_is_token(pc, CT_WORD)
              || chunk_is_token(pc, CT_DEREF)
              || chunk_is_token(pc, CT_NUMBER)
              || chunk_is_token(pc, CT_STRING)
              || chunk_is_token(pc, CT_PAREN_OPEN)))
   {
      log_rule_B("indent_ternary_operator");
      // In this mode the operand after a ':' that ended the previous line goes under the operand
      // that follows the '?'. If no '?' is found, the line is not moved.
      chunk_t *q = chunk_get_prev_type(prev, CT_QUESTION, -1);
      chunk_t *a = chunk_get_next_ncnnl(q);

      if (  q != nullptr
         && a != nullptr)
      {
         reindent_line(pc, a->column);
      }
   }
   else if (  options::indent_ternary_operator() == 2
           && chunk_is_token(pc, CT_COND_COLON))
   {
      log_rule_B("indent_ternary_operator");
      chunk_t *q = chunk_get_prev_type(pc, CT_QUESTION, -1);

      if (q != nullptr)
      {
         reindent_line(pc, q->column);
      }
   }
   else if (  options::indent_oc_inside_msg_sel()
           && (  chunk_is_token(pc, CT_OC_MSG_FUNC)
              || chunk_is_token(pc, CT_OC_MSG_NAME)))
   {
      reindent_line(pc, w.top().indent);
   }
   else
   {
      place_default(w);
   }
   // Only the first chunk of a line is placed by these rules; the others were moved along with it
   // by reindent_line.
   w.did_newline = false;

   if (  chunk_is_token(pc, CT_SQL_EXEC)
      || chunk_is_token(pc, CT_SQL_BEGIN)
      || chunk_is_token(pc, CT_SQL_END))
   {
      // Taken after the placement, so the pair holds the keyword's final and input column for the
      // SQL lines that follow.
      w.sql_col      = pc->column;
      w.sql_orig_col = pc->orig_col;
   }

   // a block of declarations at the top of a brace body
   if (pc->flags.test(PCF_VAR_TYPE))
   {
      log_rule_B("indent_var_def_blk");
      const int blk = options::indent_var_def_blk();

      // Applies only while the brace body has held nothing but declarations at its line starts. A
      // positive option is an absolute column, a negative one moves the line left and stops at 0.
      if (  w.top().type == CT_BRACE_OPEN
         && !w.top().non_decl_seen
         && blk != 0)
      {
         if (blk > 0)
         {
            reindent_line(pc, static_cast<std::size_t>(blk));
         }
         else
         {
            const std::size_t mag = static_cast<std::size_t>(-blk);
            reindent_line(pc, (mag < w.indent_column) ? w.indent_column - mag : 0);
         }
      }
   }
   else if (pc != w.top().pc)
   {
      w.top().non_decl_seen = true;
   }
}


// Steps 5 and 15: XML-like string literals.
void xml_closing_tag(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (options::indent_xml_string() == 0)
   {
      return;
   }

   // Runs before the placement, so a closing tag already stands in the column of its opening tag.
   // With indent_xml_string 2, "<a>" in column 5 sets 7 for the next string, and "</a>" takes it
   // back to 5.
   if (chunk_is_token(pc, CT_STRING))
   {
      // a closing tag right after the quote ends one nesting of the tags
      if (  pc->len() > 4
         && pc->str[1] == '<'
         && pc->str[2] == '/'
         && w.xml_indent > 0)
      {
         w.xml_indent -= static_cast<int>(options::indent_xml_string());
      }
   }
   else if (  !chunk_is_comment(pc)
           && !chunk_is_newline(pc))
   {
      // Other code between the strings ends the tag nesting; comments and line breaks do not.
      w.xml_indent = 0;
   }
}


void xml_opening_tag(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   log_rule_B("indent_xml_string");

   // The indices count the quotes: in "<a/>" position 1 is '<' and the third from the end is '/',
   // so a tag that closes itself opens no nesting. This runs after the placement, so only later
   // strings move.
   if (  options::indent_xml_string() != 0
      && chunk_is_token(pc, CT_STRING)
      && pc->len() > 4
      && pc->str[1] == '<'
      && pc->str[2] != '/'
      && pc->str[pc->len() - 3] != '/')
   {
      // The first open tag takes its base from the column where its string was placed; nested tags
      // add to the running value.
      if (w.xml_indent <= 0)
      {
         w.xml_indent = static_cast<int>(pc->column);
      }
      w.xml_indent += static_cast<int>(options::indent_xml_string());
   }
}


// Steps 8 and 16: the class-head continuation level.
void class_head_close(IndentWalk &w)
{
   if (  !chunk_is_token(w.pc, CT_BRACE_OPEN)
      || !w.class_head_open)
   {
      return;
   }

   // Only the class-head level itself goes; the levels below it stay.
   if (  w.class_head_level_alive()
      && w.class_head_idx == w.frm.size() - 1)
   {
      w.pop(__func__, __LINE__);
   }

   // At file level the columns are put back to 1, so the class body is measured from the left edge
   // and not from the continuation indent.
   if (w.frm.size() == 1)
   {
      w.top().indent_tmp = 1;
      w.top().indent     = 1;
      w.top().indent_tab = 1;
   }
   w.class_head_open  = false;
   w.class_head_chunk = nullptr;
}


void class_head_open(IndentWalk &w)
{
   log_rule_B("indent_continue_class_head");

   // After 'class A;' the closing loop has dropped the level without a brace, and the state still
   // says that a head is open. It is cleared here, or the next class would get no continuation
   // level.
   if (  w.class_head_open
      && !w.class_head_level_alive())
   {
      // a declaration without a body ended the head
      w.class_head_open  = false;
      w.class_head_chunk = nullptr;
   }

   if (  chunk_is_token(w.pc, CT_CLASS)
      && (  language_is_set(LANG_CPP)
         || language_is_set(LANG_JAVA))
      && options::indent_continue_class_head() != 0
      && !w.class_head_open)
   {
      w.push(w.pc, __func__, __LINE__);
      // The option counts the blanks in front of the line, and columns start at 1, so an option of
      // 8 gives column 9.
      w.top().indent     = options::indent_continue_class_head() + 1;
      w.top().indent_tmp = w.top().indent;
      w.top().indent_tab = w.top().indent;
      w.class_head_open  = true;
      w.class_head_chunk = w.pc;
      w.class_head_idx   = w.frm.size() - 1;
   }
}


// Step 14: the bookkeeping after a line end.
void newline_bookkeeping(IndentWalk &w)
{
   chunk_t *pc = w.pc;

   if (  chunk_is_newline(pc)
      || chunk_is_token(pc, CT_COMMENT_MULTI)
      || chunk_is_token(pc, CT_COMMENT_CPP))
   {
      // The working column may differ from the indent on the line that opened the level, as for a
      // case label. From the next line on, the full indent applies.
      w.top().indent_tmp = w.top().indent;

      if (  chunk_is_token(pc, CT_NL_CONT)
         && w.indent_size >= w.top().indent_tmp)
      {
         // lines continued with a backslash start right of the first stop
         w.top().indent_tmp = w.indent_size + 1;
      }
      w.did_newline = true;
   }
}


// Runs steps 2 to 16 for w.pc. Returns false when the walk ends.
bool indent_chunk(IndentWalk &w)
{
   // The order of the steps matters: directives may swap the whole stack, closers must pop before
   // the top level's column is read, openers come after that, and the placement uses what they
   // left in indent_column. The last three steps prepare the lines that follow.
   w.arrive(w.pc);

   if (!verbatim_string(w))
   {
      return(false);
   }
   log_rule_B("indent_brace_parent");
   w.parent_token_indent = options::indent_brace_parent() ? token_indent(w.pc->parent_type) : 0;

   func_def_force_col1(w);

   if (!preproc_levels(w))
   {
      return(false);
   }
   xml_closing_tag(w);

   if (!close_levels(w))
   {
      return(false);
   }
   // Fetched only now, because the string step and the closing loop may both have moved the walk
   // to a later chunk.
   chunk_t *pc = w.pc;

   log_indent_stack(w);
   w.indent_column = w.top().indent_tmp;

   log_rule_B("indent_single_newlines");

   if (  chunk_is_token(pc, CT_NEWLINE)
      && options::indent_single_newlines())
   {
      // An empty line is given the column that code would have at this place.
      pc->set_fill_column(w.indent_column);
   }
   class_head_close(w);

   // whether the content of this brace pair is indented
   w.brace_indent_on = false;

   if (  chunk_is_token(pc, CT_BRACE_OPEN)
      || chunk_is_token(pc, CT_BRACE_CLOSE))
   {
      log_rule_B("indent_braces");

      if (  !options::indent_braces()
         || (  options::indent_braces_no_func()
            && (  pc->parent_type == CT_FUNC_DEF
               || pc->parent_type == CT_FUNC_CLASS_DEF))
         || (  options::indent_braces_no_class()
            && pc->parent_type == CT_CLASS))
      {
         // Off by default for the pair: the options can exempt function, class and struct braces
         // one kind at a time from indent_braces.
         w.brace_indent_on = false;
      }
      else
      {
         w.brace_indent_on = !(  options::indent_braces_no_struct()
                              && pc->parent_type == CT_STRUCT);
      }
   }

   // the level dispatch
   if (!token_has_kind(pc, TK_DISPATCH))
   {
      // no entry handles pc
   }
   else if (chunk_is_token(pc, CT_BRACE_CLOSE))
   {
      close_brace(w);
   }
   else if (chunk_is_token(pc, CT_VBRACE_OPEN))
   {
      open_vbrace(w);
   }
   else if (  chunk_is_token(pc, CT_BRACE_OPEN)
           && chunk_get_next(pc) != nullptr
           && !chunk_is_token(chunk_get_next(pc), CT_NAMESPACE))
   {
      if (!open_brace(w))
      {
         return(false);
      }
   }
   else if (keyword_levels(w))
   {
      // handled
   }
   else if (!level_dispatch(w))
   {
      return(false);
   }
   pc = w.pc;   // an asm block moves on to its closer

   shift_continuation(w);
   vardef_continuation(w);

   // Line breaks and chunks without text do not use up the line start; it waits for the first
   // chunk that will be visible.
   if (  w.did_newline
      && !chunk_is_newline(pc)
      && pc->len() != 0)
   {
      place_line_start(w);
   }
   newline_bookkeeping(w);
   xml_opening_tag(w);
   class_head_open(w);
   return(true);
}


// The end of the pass: unclosed levels, then re-alignment.
void indent_end(IndentWalk &w)
{
   // The file may end inside a directive or a braceless body, with no later chunk to close those
   // levels. They are dropped first so that they are not reported as unmatched.
   while (  w.frm.size() > 1
         && w.top().in_directive)
   {
      w.pop(__func__, __LINE__);
   }

   while (  w.frm.size() > 1
         && w.top().type == CT_VBRACE_OPEN)
   {
      w.pop(__func__, __LINE__);
   }

   // Index 0 is the base level, which is not opened by a chunk. Each level above it that is still
   // open counts as an error.
   for (std::size_t idx = 1; idx < w.frm.size(); idx++)
   {
      const paren_stack_entry_t &e = w.frm.at(idx);

      LOG_FMT(LWARN, "%s(%d): File: %s, open_line is %zu, parent is %s: Unmatched %s\n",
              __func__, __LINE__, cpd.filename.c_str(), e.open_line,
              get_token_name(e.parent), get_token_name(e.type));
      cpd.error_count++;
   }
   // Comes before the second indentation, since the reference chunks get their final columns only
   // through the alignment.
   quick_align_again();

   if (refs_given)
   {
      quick_indent_again();
   }
}

} // namespace


void indent_text()
{
   LOG_FUNC_ENTRY();

   IndentWalk w;

   log_rule_B("indent_columns");
   w.indent_size = options::indent_columns();
   w.pc          = chunk_get_head();
   // the #if nesting of this walk starts afresh at every run
   cpd.level = 0;

   while (w.pc != nullptr)
   {
      // indent_chunk may move w.pc itself, past a string, a virtual closer or an asm block, so the
      // step to the next chunk starts from wherever it left the walk.
      if (!indent_chunk(w))
      {
         break;
      }
      w.pc = chunk_get_next(w.pc);
   }
   indent_end(w);
}

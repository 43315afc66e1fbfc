/*
 * Checks how detect_options() turns the blanks between neighbouring chunks into values for the
 * spacing options. Most tests fill the global chunk list through a SampleList, whose cursor
 * converts blank counts into columns, then run the detection and read the options it left behind;
 * the first two drive sp_votes directly. Behind the expected values stands one rule: no blank
 * votes remove, one blank votes force, any other gap votes add. Chunk list and options are global,
 * so the fixture resets both around each test, and a value that should survive has to be set
 * before the detection runs.
 */
#include "detect.h"

#include "chunk_list.h"
#include "options.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorvel;

namespace
{

/**
 * Builds a chunk list as the tokenizer would leave it: every chunk at its
 * input column, a newline chunk ending each line.
 */
class SampleList
{
public:
   // Empties the whole global list, not just the chunks this object added, so a second SampleList
   // going out of scope also drops what the fixture's own list appended.
   ~SampleList()
   {
      clear();
   }

   static void clear()
   {
      test_support::clear_chunk_list();
   }

   //! Appends a chunk `gap` columns after the previous one on the line.
   chunk_t *add(c_token_t type, const char *text, int gap = 0,
                c_token_t parent = CT_NONE, pcf_flags_t flags = PCF_NONE)
   {
      chunk_t c;

      c.type        = type;
      c.parent_type = parent;
      c.str         = text;
      c.orig_line   = m_line;
      // The cursor stands just behind the previous chunk, so `gap` is the exact number of blanks:
      // with "a" at column 1 the cursor is at 2, and "=" with a gap of 1 lands on column 3 and
      // ends at 4.
      c.orig_col    = m_col + gap;
      // Both columns have to agree. The direct sp_votes tests place their chunks with `column`
      // alone, so this field takes part in measuring a gap.
      c.column      = c.orig_col;
      c.orig_col_end = c.orig_col + c.len();
      c.pp_level    = 0;
      c.flags       = flags;
      m_col         = c.orig_col_end;
      // The pointer leads to the chunk in the list, so a test can still move it before the
      // detection runs, as ChunkSpanningLinesGivesNoGap does.
      return(chunk_add_before(&c, nullptr));
   }

   // Puts the line break right behind the last chunk and moves the cursor to column 1 of the next
   // line. Chunks added afterwards get a different orig_line, which is how a test separates a
   // pair.
   void newline()
   {
      chunk_t c;

      c.type      = CT_NEWLINE;
      c.orig_line = m_line;
      c.orig_col  = m_col;
      c.column    = m_col;
      c.orig_col_end = m_col + 1;
      c.nl_count  = 1;
      c.pp_level  = 0;
      chunk_add_before(&c, nullptr);
      ++m_line;
      m_col = 1;
   }

   //! "a = b;" with the given blanks around the '='.
   void assignment(int before, int after)
   {
      add(CT_WORD, "a");
      add(CT_ASSIGN, "=", before);
      add(CT_WORD, "b", after);
      // No gap here, so each call also casts a remove vote for sp_before_semi, whatever blanks
      // surround the '='.
      add(CT_SEMICOLON, ";");
      newline();
   }

private:
   // Lines and columns count from 1; a first chunk with a gap of 0 stands at column 1.
   std::size_t m_line = 1;
   std::size_t m_col  = 1;
};


// GoogleTest builds a new fixture object for each test, so the cursor of `list` starts afresh,
// while the chunk list and the option values outlive the test and have to be reset by hand.
class Detect : public ::testing::Test
{
protected:
   void SetUp() override
   {
      // Runs again from TearDown() and for each case of EachRuleVotesForItsOwnOption, so
      // registering has to bear repeated calls within one process.
      register_options();
      SampleList::clear();
      test_support::reset_all_options();
   }

   void TearDown() override
   {
      SampleList::clear();
      // Repeats the set-up so that option values changed by the test or by the detection do not
      // leak into whatever test runs next, even one with another fixture.
      SetUp();
      SampleList::clear();
   }

   SampleList list;
};

} // namespace


TEST_F(Detect, VerdictTable)
{
   struct vote_case_t
   {
      std::size_t add, remove, force;
      // `configured` is the value before the voting. It survives in two situations: no votes at
      // all, or remove votes mixed with add or force votes.
      iarf_e      configured, expected;
   };
   const vote_case_t cases[] =
   {
      { 0, 0, 0, IARF_FORCE,  IARF_FORCE  },   // no votes: unchanged
      { 0, 5, 0, IARF_ADD,    IARF_REMOVE },   // only remove
      { 1, 5, 0, IARF_ADD,    IARF_ADD    },   // remove mixed with add: unchanged
      { 0, 5, 1, IARF_IGNORE, IARF_IGNORE },   // remove mixed with force: unchanged
      { 3, 0, 3, IARF_IGNORE, IARF_ADD    },   // tie gives add
      { 3, 0, 4, IARF_IGNORE, IARF_FORCE  },
      { 1, 0, 0, IARF_REMOVE, IARF_ADD    },
   };

   for (const auto &c : cases)
   {
      // Has to come before the votes are cast, because the verdict either replaces this value or
      // leaves it standing.
      options::sp_arith = c.configured;
      {
         // The verdict reaches the option when `votes` is destroyed, so this inner block has to
         // end before the option is compared. The three counters are checked inside it, while the
         // object still exists.
         sp_votes votes(options::sp_arith);
         chunk_t  a, b;
         a.str       = "x";
         a.orig_line = b.orig_line = 1;
         // "x" fills column 1, so the gap is counted from column 2: b at column 2 leaves no blank
         // (remove), at 3 one blank (force), at 4 two blanks (add).
         a.column    = 1;

         for (std::size_t i = 0; i < c.add; ++i)
         {
            b.column = 4;
            votes.vote(&a, &b);
         }

         for (std::size_t i = 0; i < c.remove; ++i)
         {
            b.column = 2;
            votes.vote(&a, &b);
         }

         for (std::size_t i = 0; i < c.force; ++i)
         {
            b.column = 3;
            votes.vote(&a, &b);
         }
         EXPECT_EQ(c.add, votes.add_votes());
         EXPECT_EQ(c.remove, votes.remove_votes());
         EXPECT_EQ(c.force, votes.force_votes());
      }
      EXPECT_EQ(c.expected, options::sp_arith())
         << c.add << " add, " << c.remove << " remove, " << c.force << " force";
   }
}


TEST_F(Detect, NegativeGapCountsAsAddAndNullOrNewlineCountsNothing)
{
   // Lives until the end of the test body and then writes its verdict to sp_compare; TearDown()
   // runs later and resets the option.
   sp_votes votes(options::sp_compare);
   chunk_t  a, b, nl;

   a.str       = "abc";
   // "abc" takes columns 5 to 7, so the gap is counted from column 8, and b at column 2 gives 2 -
   // 8 = -6.
   a.column    = 5;
   b.column    = 2;          // overlaps a: negative gap
   a.orig_line = b.orig_line = nl.orig_line = 1;
   nl.type     = CT_NEWLINE;

   // The one call that counts. The four after it have a null or a newline on one side and must
   // leave all counters alone, so the total stays at a single add vote.
   votes.vote(&a, &b);
   votes.vote(nullptr, &b);
   votes.vote(&a, nullptr);
   votes.vote(&nl, &b);
   votes.vote(&a, &nl);
   EXPECT_EQ(1u, votes.add_votes());
   EXPECT_EQ(0u, votes.remove_votes() + votes.force_votes());
}


TEST_F(Detect, AssignmentsOneBlankEachSideGiveForce)
{
   list.assignment(1, 1);
   list.assignment(1, 1);
   // Both start with something other than force, so the expected force can only come from the
   // detection: two votes of one blank on each side and no others.
   options::sp_before_assign = IARF_REMOVE;
   options::sp_after_assign  = IARF_ADD;

   detect_options();
   EXPECT_EQ(IARF_FORCE, options::sp_before_assign());
   EXPECT_EQ(IARF_FORCE, options::sp_after_assign());
   // semicolons right after a word
   EXPECT_EQ(IARF_REMOVE, options::sp_before_semi());
   // never met: keeps its configured value
   EXPECT_EQ(IARF_IGNORE, options::sp_arith());
   EXPECT_EQ(IARF_IGNORE, options::sp_enum_before_assign());
}


TEST_F(Detect, AssignmentsWithoutBlanksGiveRemoveMixedKeepConfigured)
{
   list.assignment(0, 0);
   list.assignment(0, 0);
   detect_options();
   EXPECT_EQ(IARF_REMOVE, options::sp_before_assign());
   EXPECT_EQ(IARF_REMOVE, options::sp_after_assign());

   SampleList::clear();
   options::sp_before_assign = IARF_ADD;
   options::sp_after_assign  = IARF_IGNORE;
   // On each side this line votes remove and the next votes force. A mix with remove has no
   // verdict, so the two values set above stay, each option keeping its own.
   list.assignment(0, 0);
   list.assignment(1, 1);
   detect_options();
   EXPECT_EQ(IARF_ADD, options::sp_before_assign());
   EXPECT_EQ(IARF_IGNORE, options::sp_after_assign());
}


TEST_F(Detect, WideGapsVoteAddAgainstSingleBlanks)
{
   // three one-blank gaps and three wider ones before '=': a tie, add
   for (int i = 0; i < 3; ++i)
   {
      list.assignment(1, 1);
      list.assignment(3, 1);
   }
   detect_options();
   EXPECT_EQ(IARF_ADD, options::sp_before_assign());
   EXPECT_EQ(IARF_FORCE, options::sp_after_assign());

   SampleList::clear();
   for (int i = 0; i < 3; ++i)
   {
      list.assignment(1, 1);
      list.assignment(2, 1);
   }
   // Breaks the tie: four force votes now stand against three add votes. Gaps of 2 count as add
   // just like the gaps of 3 above, since the width beyond one blank carries no extra weight.
   list.assignment(1, 1);
   detect_options();
   EXPECT_EQ(IARF_FORCE, options::sp_before_assign());
}


TEST_F(Detect, EnumEntryVotesForTheEnumOptions)
{
   list.add(CT_WORD, "A");
   // The name before it carries no enum flag, so the flag on '=' has to be enough to send the gap
   // between them to sp_enum_before_assign. The plain assignment options must get no vote from
   // this line.
   list.add(CT_ASSIGN, "=", 1, CT_NONE, PCF_IN_ENUM);
   list.add(CT_NUMBER, "1", 0, CT_NONE, PCF_IN_ENUM);
   list.add(CT_COMMA, ",");
   list.newline();

   detect_options();
   EXPECT_EQ(IARF_FORCE, options::sp_enum_before_assign());
   EXPECT_EQ(IARF_REMOVE, options::sp_enum_after_assign());
   EXPECT_EQ(IARF_IGNORE, options::sp_before_assign());
   EXPECT_EQ(IARF_IGNORE, options::sp_after_assign());
}


TEST_F(Detect, PairSplitAcrossLinesCastsNoVote)
{
   list.add(CT_WORD, "a");
   list.add(CT_ASSIGN, "=", 1);
   list.newline();
   // '=' ends at column 4 and this chunk starts at column 5 of the next line, so a subtraction
   // across the break would see one blank and vote force. The add configured below would then be
   // lost.
   list.add(CT_WORD, "b", 4);
   list.add(CT_SEMICOLON, ";");
   list.newline();

   options::sp_after_assign = IARF_ADD;
   detect_options();
   EXPECT_EQ(IARF_FORCE, options::sp_before_assign());
   EXPECT_EQ(IARF_ADD, options::sp_after_assign());
}


TEST_F(Detect, ChunkSpanningLinesGivesNoGap)
{
   // a = /* two-line
   //        comment */ ;   the semicolon's gap is not from the comment's start
   list.add(CT_WORD, "a");
   list.add(CT_ASSIGN, "=", 1);
   list.add(CT_COMMENT_MULTI, "/* two-line\n comment */", 1);
   chunk_t *semi = list.add(CT_SEMICOLON, ";", 1);
   // Moves the semicolon to where the comment ends. The comment starts at column 5 and has 23
   // characters, so measuring from its start would give 13 - 28 = -15, an add vote that would
   // replace the force set below.
   semi->orig_line = 2;
   semi->orig_col  = semi->column = 13;
   list.newline();

   options::sp_before_semi = IARF_FORCE;
   detect_options();
   EXPECT_EQ(IARF_FORCE, options::sp_before_semi());
}


TEST_F(Detect, BracesAfterKeywordsVoteIndependently)
{
   // The two lines read "try {}  catch{ x }finally   { }" and "get{} else {y}". The gaps on both
   // sides of a keyword go to different options: "}  catch" votes add for sp_brace_catch, while
   // "catch{" votes remove for sp_catch_brace.
   list.add(CT_TRY, "try");
   list.add(CT_BRACE_OPEN, "{", 1);
   list.add(CT_BRACE_CLOSE, "}");          // {} votes inside_braces_empty
   list.add(CT_CATCH, "catch", 2);
   list.add(CT_BRACE_OPEN, "{");
   list.add(CT_WORD, "x", 1);
   list.add(CT_BRACE_CLOSE, "}", 1);
   list.add(CT_FINALLY, "finally");
   list.add(CT_BRACE_OPEN, "{", 3);
   list.add(CT_BRACE_CLOSE, "}", 1);
   list.newline();
   list.add(CT_GETSET, "get");
   list.add(CT_BRACE_OPEN, "{");
   list.add(CT_BRACE_CLOSE, "}");
   list.add(CT_ELSE, "else", 1);
   list.add(CT_BRACE_OPEN, "{", 1);
   list.add(CT_WORD, "y");
   list.add(CT_BRACE_CLOSE, "}");
   list.newline();

   detect_options();
   EXPECT_EQ(IARF_FORCE, options::sp_try_brace());
   EXPECT_EQ(IARF_ADD, options::sp_brace_catch());
   EXPECT_EQ(IARF_REMOVE, options::sp_catch_brace());
   EXPECT_EQ(IARF_REMOVE, options::sp_brace_finally());
   EXPECT_EQ(IARF_ADD, options::sp_finally_brace());
   EXPECT_EQ(IARF_REMOVE, options::sp_getset_brace());
   EXPECT_EQ(IARF_FORCE, options::sp_brace_else());
   EXPECT_EQ(IARF_FORCE, options::sp_else_brace());
   // {} twice without a blank, { } once with one: mixed, unchanged
   EXPECT_EQ(IARF_IGNORE, options::sp_inside_braces_empty());
   // { x } (force, force) and {y} (remove, remove): mixed, unchanged
   EXPECT_EQ(IARF_IGNORE, options::sp_inside_braces());
}


TEST_F(Detect, TemplateCloserBeforeParen)
{
   // f<int> (x);
   list.add(CT_WORD, "f");
   list.add(CT_ANGLE_OPEN, "<");
   list.add(CT_TYPE, "int");
   // "int" ends at column 6 and '>' stands at 8. This one gap of 2 votes twice, for
   // sp_inside_angle and for sp_after_type.
   list.add(CT_ANGLE_CLOSE, ">", 2);
   list.add(CT_PAREN_OPEN, "(", 1);
   list.add(CT_WORD, "x");
   list.add(CT_PAREN_CLOSE, ")");
   list.add(CT_SEMICOLON, ";");
   list.newline();

   detect_options();
   // Of the options for what follows a '>', the paren pair may vote for this one alone; a vote for
   // either of the next two would turn them to force as well.
   EXPECT_EQ(IARF_FORCE, options::sp_angle_paren());
   EXPECT_EQ(IARF_IGNORE, options::sp_after_angle());
   EXPECT_EQ(IARF_IGNORE, options::sp_angle_word());
   EXPECT_EQ(IARF_REMOVE, options::sp_before_angle());
   // "<int" removes, "int  >" adds: mixed
   EXPECT_EQ(IARF_IGNORE, options::sp_inside_angle());
   EXPECT_EQ(IARF_REMOVE, options::sp_inside_paren());
   // 'int' is a type and '>' no pointer star: that gap votes for sp_after_type too
   EXPECT_EQ(IARF_ADD, options::sp_after_type());
}


TEST_F(Detect, PointersReferencesAndForSemicolons)
{
   // int *p, ** q, & r;
   list.add(CT_TYPE, "int");
   list.add(CT_PTR_TYPE, "*", 1);
   list.add(CT_WORD, "p");
   list.add(CT_COMMA, ",");
   list.add(CT_PTR_TYPE, "*", 1);
   list.add(CT_PTR_TYPE, "*");
   list.add(CT_WORD, "q", 1);
   list.add(CT_COMMA, ",");
   list.add(CT_BYREF, "&", 1);
   list.add(CT_WORD, "r", 1);
   list.add(CT_SEMICOLON, ";");
   list.newline();
   // for (;;) {}
   list.add(CT_FOR, "for");
   list.add(CT_SPAREN_OPEN, "(", 1);
   list.add(CT_SEMICOLON, ";", 0, CT_FOR);
   list.add(CT_SEMICOLON, ";", 0, CT_FOR);
   list.add(CT_SPAREN_CLOSE, ")", 1);
   list.add(CT_BRACE_OPEN, "{", 1);
   list.add(CT_BRACE_CLOSE, "}");
   list.newline();

   detect_options();
   EXPECT_EQ(IARF_FORCE, options::sp_before_ptr_star());      // "int *p"
   EXPECT_EQ(IARF_FORCE, options::sp_before_unnamed_ptr_star()); // ", *" before "*"
   EXPECT_EQ(IARF_REMOVE, options::sp_between_ptr_star());
   // "*p" removes, "* q" forces; a star before a star casts no after-vote
   EXPECT_EQ(IARF_IGNORE, options::sp_after_ptr_star());
   EXPECT_EQ(IARF_FORCE, options::sp_before_byref());
   EXPECT_EQ(IARF_FORCE, options::sp_after_byref());
   EXPECT_EQ(IARF_FORCE, options::sp_after_comma());
   EXPECT_EQ(IARF_REMOVE, options::sp_before_comma());
   EXPECT_EQ(IARF_REMOVE, options::sp_before_semi_for_empty());
   EXPECT_EQ(IARF_FORCE, options::sp_after_semi_for_empty());
   EXPECT_EQ(IARF_IGNORE, options::sp_before_semi_for());
   EXPECT_EQ(IARF_FORCE, options::sp_before_sparen());
   EXPECT_EQ(IARF_FORCE, options::sp_sparen_brace());
   EXPECT_EQ(IARF_REMOVE, options::sp_inside_braces_empty());
}


TEST_F(Detect, EachRuleVotesForItsOwnOption)
{
   struct piece_t
   {
      c_token_t   type;
      const char *text;
      int         gap;
      c_token_t   parent;
   };
   struct rule_case_t
   {
      // Printed on failure only. The chunks are built from `line`, so the gaps given there decide,
      // not the blanks in this text.
      const char                   *what;
      std::vector<piece_t>          line;
      // Refers to the global option itself, so reading it after detect_options() gives the new
      // verdict and not the value from when the table was built.
      Option<iarf_e>               &option;
      iarf_e                        expected;
   };
   // A line needs just the neighbours its rule looks at, so some are fragments, such as "int &)"
   // for sp_before_unnamed_byref. One line may serve two cases: "class A :B" is checked for the
   // gap of 1 before the colon and the gap of 0 after it.
   const rule_case_t cases[] =
   {
      { "a && b", { { CT_WORD, "a", 0, CT_NONE }, { CT_BOOL, "&&", 1, CT_NONE }, { CT_WORD, "b", 1, CT_NONE } },
        options::sp_bool, IARF_FORCE },
      { "a <<  b", { { CT_WORD, "a", 0, CT_NONE }, { CT_SHIFT, "<<", 2, CT_NONE }, { CT_WORD, "b", 2, CT_NONE } },
        options::sp_arith, IARF_ADD },
      { "a[1]", { { CT_WORD, "a", 0, CT_NONE }, { CT_SQUARE_OPEN, "[", 0, CT_NONE }, { CT_NUMBER, "1", 0, CT_NONE },
                  { CT_SQUARE_CLOSE, "]", 0, CT_NONE } },
        options::sp_inside_square, IARF_REMOVE },
      { "a [1]", { { CT_WORD, "a", 0, CT_NONE }, { CT_SQUARE_OPEN, "[", 1, CT_NONE }, { CT_NUMBER, "1", 0, CT_NONE },
                   { CT_SQUARE_CLOSE, "]", 0, CT_NONE } },
        options::sp_before_square, IARF_FORCE },
      { "a []", { { CT_WORD, "a", 0, CT_NONE }, { CT_TSQUARE, "[]", 1, CT_NONE } },
        options::sp_before_squares, IARF_FORCE },
      { "f(( a))", { { CT_WORD, "f", 0, CT_NONE }, { CT_FPAREN_OPEN, "(", 0, CT_NONE }, { CT_PAREN_OPEN, "(", 0, CT_NONE },
                     { CT_WORD, "a", 1, CT_NONE }, { CT_PAREN_CLOSE, ")", 0, CT_NONE },
                     { CT_FPAREN_CLOSE, ")", 0, CT_NONE } },
        options::sp_paren_paren, IARF_REMOVE },
      { "f() {", { { CT_WORD, "f", 0, CT_NONE }, { CT_FPAREN_OPEN, "(", 0, CT_NONE }, { CT_FPAREN_CLOSE, ")", 0, CT_NONE },
                   { CT_BRACE_OPEN, "{", 1, CT_NONE } },
        options::sp_paren_brace, IARF_FORCE },
      { "f(int &)", { { CT_TYPE, "int", 0, CT_NONE }, { CT_BYREF, "&", 1, CT_NONE }, { CT_FPAREN_CLOSE, ")", 0, CT_NONE } },
        options::sp_before_unnamed_byref, IARF_FORCE },
      { "template<class", { { CT_TEMPLATE, "template", 0, CT_NONE }, { CT_ANGLE_OPEN, "<", 0, CT_NONE },
                            { CT_CLASS, "class", 0, CT_NONE } },
        options::sp_template_angle, IARF_REMOVE },
      { "A<B>  c", { { CT_WORD, "A", 0, CT_NONE }, { CT_ANGLE_OPEN, "<", 0, CT_NONE }, { CT_WORD, "B", 0, CT_NONE },
                     { CT_ANGLE_CLOSE, ">", 0, CT_NONE }, { CT_WORD, "c", 2, CT_NONE } },
        options::sp_angle_word, IARF_ADD },
      { "A<B> ::", { { CT_WORD, "A", 0, CT_NONE }, { CT_ANGLE_OPEN, "<", 0, CT_NONE }, { CT_WORD, "B", 0, CT_NONE },
                     { CT_ANGLE_CLOSE, ">", 0, CT_NONE }, { CT_DC_MEMBER, "::", 1, CT_NONE } },
        options::sp_after_angle, IARF_FORCE },
      { "if (a) b", { { CT_IF, "if", 0, CT_NONE }, { CT_SPAREN_OPEN, "(", 1, CT_IF }, { CT_WORD, "a", 0, CT_NONE },
                      { CT_SPAREN_CLOSE, ")", 0, CT_IF }, { CT_WORD, "b", 1, CT_NONE } },
        options::sp_after_sparen, IARF_FORCE },
      { "if (a) ;", { { CT_IF, "if", 0, CT_NONE }, { CT_SPAREN_OPEN, "(", 1, CT_IF }, { CT_WORD, "a", 0, CT_NONE },
                      { CT_SPAREN_CLOSE, ")", 0, CT_IF }, { CT_VBRACE_OPEN, "", 0, CT_IF },
                      { CT_SEMICOLON, ";", 1, CT_NONE } },
        options::sp_special_semi, IARF_FORCE },
      { "for (a ;b", { { CT_FOR, "for", 0, CT_NONE }, { CT_SPAREN_OPEN, "(", 1, CT_FOR }, { CT_WORD, "a", 0, CT_NONE },
                       { CT_SEMICOLON, ";", 1, CT_FOR }, { CT_WORD, "b", 0, CT_NONE } },
        options::sp_before_semi_for, IARF_FORCE },
      { "class A :B", { { CT_CLASS, "class", 0, CT_NONE }, { CT_TYPE, "A", 1, CT_NONE },
                        { CT_CLASS_COLON, ":", 1, CT_NONE }, { CT_WORD, "B", 0, CT_NONE } },
        options::sp_after_class_colon, IARF_REMOVE },
      { "class A :B", { { CT_CLASS, "class", 0, CT_NONE }, { CT_TYPE, "A", 1, CT_NONE },
                        { CT_CLASS_COLON, ":", 1, CT_NONE }, { CT_WORD, "B", 0, CT_NONE } },
        options::sp_before_class_colon, IARF_FORCE },
   };

   for (const auto &c : cases)
   {
      SampleList::clear();
      // Drops the verdicts of the previous case; the detection leaves an option without votes
      // untouched, so an old value could otherwise pass for a new one.
      SetUp();
      SampleList sample;

      for (const auto &p : c.line)
      {
         sample.add(p.type, p.text, p.gap, p.parent);
      }
      sample.newline();
      detect_options();
      EXPECT_EQ(c.expected, c.option()) << c.what << ": " << c.option.name();
      SampleList::clear();
   }
}

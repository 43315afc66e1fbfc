/**
 * Tests of the column movers, the whole-file guard, comment indentation and
 * the end of the indentation pass.
 */
#include "indent.h"

#include "brace_cleanup.h"
#include "tokenize_cleanup.h"

#include "logger.h"
#include "options.h"
#include "options_for_QT.h"
#include "space.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorvel;
using test_support::find_chunk;


namespace
{

// Each test starts with default options and a clear Qt and guard state, since all of these live in
// globals that outlast a test. A typical test loads a text, moves some columns by hand, calls one
// mover and compares the columns of the line.
class IndentMovers : public test_support::ParsedListTest
{
protected:
   void SetUp() override
   {
      // The base class goes first, and the options must be registered before they can be reset.
      ParsedListTest::SetUp();
      register_options();   // so that every option can be put back
      test_support::reset_all_options();
      cpd.frag_offset = 0;
   }


   void TearDown() override
   {
      // The Qt override and the whole-file answer are kept outside the option values, so resetting
      // the options alone would let them reach the next test.
      end_options_for_QT_file();
      test_support::reset_all_options();
      cpd.ifdef_over_whole_file = 0;
      ParsedListTest::TearDown();
   }


   //! Tokenizes text, settles its brackets and directives and gives every chunk its input column.
   void load(const std::string &text, std::size_t lang = LANG_C)
   {
      // The cleanup passes need the token list, so the order is fixed. A second load within one
      // test replaces the chunks, and pointers taken from find_chunk before it must not be used
      // afterwards.
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         // The movers work from the output column, so it has to be filled before any of them runs.
         // With the input columns in place, the text itself gives the starting point: "a b c"
         // starts at 1, 3 and 5.
         pc->column = pc->orig_col;
      }
   }


   //! The output columns of the chunks with text on the line of first.
   static std::vector<std::size_t> columns_from(chunk_t *first)
   {
      std::vector<std::size_t> res;

      // The newline ends the walk and is not part of the result. A null start gives an empty
      // vector, which then fails the comparison instead of crashing the test.
      for (chunk_t *pc = first; pc != nullptr && !chunk_is_newline(pc); pc = chunk_get_next(pc))
      {
         res.push_back(pc->column);
      }
      return(res);
   }
};


TEST_F(IndentMovers, ReindentToTheSameColumnLeavesTheLineAsItIs)
{
   load("a b c\n");
   chunk_t *c = find_chunk("c");
   // Input column 5 becomes 40. A call that walked the line and recomputed its gaps could disturb
   // this value, so its survival shows that asking for the current column changes nothing.
   c->column = 40;   // out of place, and must stay so

   reindent_line(find_chunk("a"), 1);

   EXPECT_EQ((std::vector<std::size_t>{ 1, 3, 40 }), columns_from(find_chunk("a")));
}


TEST_F(IndentMovers, ReindentMovesTheLineAndLetsCommentsKeepTheirColumn)
{
   // In the input a is at 1, b at 3 and the comment at 14. Moving a to 5 shifts b by 4 to 7, while
   // the comment stays at 14 or, when relative, goes to 14 + 4 = 18. Moving a to 30 puts b at 32,
   // so the first free column is 33 and one blank makes the comment 34.
   struct Case
   {
      bool                     relative;
      std::size_t              to;
      std::vector<std::size_t> cols;   // a, b, the comment
   };
   const Case cases[] =
   {
      { false, 5, { 5, 7, 14 } },   // the comment is still right of the line's end
      { true,  5, { 5, 7, 18 } },   // relative comments move with the line
      { false, 30, { 30, 32, 34 } }, // pushed right only as far as needed
   };

   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.to);
      options::indent_relative_single_line_comments = c.relative;
      // The text is loaded anew for each case because the previous call has already changed the
      // columns.
      load("a b          // c\n");

      reindent_line(find_chunk("a"), c.to);

      EXPECT_EQ(c.cols, columns_from(find_chunk("a")));
   }
}


TEST_F(IndentMovers, MovingLeftClosesGapsOnlyDownToWhatTheSpacingAllows)
{
   load("        a b c\n");
   // The input columns are 9, 11 and 13, and the move to column 1 is a shift of 8 to the left.
   // From 10, b would come to 2, directly behind a, where the two words would run together. The
   // required blank makes it 3, and c at 13 - 8 = 5 already fits.
   find_chunk("b")->column = 10;   // already tight against a

   reindent_line(find_chunk("a"), 1);

   // b would land on a; it is kept one blank right of it, and c after b
   EXPECT_EQ((std::vector<std::size_t>{ 1, 3, 5 }), columns_from(find_chunk("a")));
}


TEST_F(IndentMovers, IndentToColumnNeverMovesLeft)
{
   load("    a b\n");

   // The chunk a starts at 5, so a target of 1 is ignored for the whole line. The target 9 is to
   // the right, and b moves by the same 4 columns from 7 to 11.
   indent_to_column(find_chunk("a"), 1);
   EXPECT_EQ((std::vector<std::size_t>{ 5, 7 }), columns_from(find_chunk("a")));

   indent_to_column(find_chunk("a"), 9);
   EXPECT_EQ((std::vector<std::size_t>{ 9, 11 }), columns_from(find_chunk("a")));
}


TEST_F(IndentMovers, AlignToColumnClampsALargeLeftShiftAtTheRunningMinimum)
{
   load("                                                 a b\n");
   // The shift to the left is larger than b's column, so a plain subtraction would go below zero.
   // The result has to be the smallest column allowed after a: a fills column 1, and one blank
   // puts b at 3.
   find_chunk("b")->column = 10;   // left of the shift's size

   align_to_column(find_chunk("a"), 1);

   EXPECT_EQ((std::vector<std::size_t>{ 1, 3 }), columns_from(find_chunk("a")));
   align_to_column(nullptr, 3);   // ignored
}


TEST_F(IndentMovers, AlignToColumnKeepsCommentsAbsoluteOrAtTheirInputDistance)
{
   load("a   // c\n");
   // The target 9 makes a end before column 10, so the comment at 5 would lie left of it. One
   // blank after a gives 11.
   align_to_column(find_chunk("a"), 9);
   EXPECT_EQ(11u, find_chunk("// c")->column);   // kept at input column 5, pushed to a's end

   options::indent_relative_single_line_comments = true;
   // Loading again puts a back at 1 and the comment at 5. The distance of 4 is then added to the
   // new column of a, 9 + 4 = 13.
   load("a   // c\n");
   align_to_column(find_chunk("a"), 9);
   EXPECT_EQ(13u, find_chunk("// c")->column);   // four columns after a, as in the input
}


TEST_F(IndentMovers, ANewlineStartDropsTheDeltaAndWalksTheNextLine)
{
   load("x\n      a b\n");
   chunk_t *nl = chunk_get_next(find_chunk("x"));
   // The second line has a at 7 and b at 9 in the input. Setting b to 8 and expecting 9 shows that
   // the walk does reach this line: it applies no shift there, but still asks for one blank
   // between a and b.
   find_chunk("b")->column = 8;   // tight on a, still allowed

   reindent_line(nl, 3);

   EXPECT_EQ(3u, nl->column);
   // the next line keeps its columns: the running minimum starts from 0
   EXPECT_EQ((std::vector<std::size_t>{ 7, 9 }), columns_from(find_chunk("a")));
}


TEST_F(IndentMovers, AChunkAfterACommentDoesNotOverlapIt)
{
   // The input columns are 9, 11 and 19. A shift of 8 would put b at 11, on top of the comment
   // that stays there. The comment is seven characters long and ends at 17, so with one blank b
   // comes to 19 again.
   load("        a /* c */ b\n");

   reindent_line(find_chunk("a"), 1);

   // the comment keeps its input column 11; b follows it, not its own shift
   EXPECT_EQ((std::vector<std::size_t>{ 1, 11, 19 }), columns_from(find_chunk("a")));
}


TEST_F(IndentMovers, QtMacroFlagsStartAndEndTheOptionOverride)
{
   options::use_options_overriding_for_qt_macros = true;
   options::sp_after_comma                       = IARF_ADD;
   load("a b\nc d\n");
   // Only b carries the flag, so the first call begins on a flagged chunk and the second one on a
   // chunk without it. That change is what switches the override on and off.
   find_chunk("b")->flags |= PCF_IN_QT_MACRO;

   reindent_line(find_chunk("b"), 5);
   EXPECT_TRUE(QT_SIGNAL_SLOT_found);   // stays active after the call
   // While the override is active, the comma option reads as remove instead of the value set
   // above. The later check for IARF_ADD shows that the user's value is put back and not merely
   // the default.
   EXPECT_EQ(IARF_REMOVE, options::sp_after_comma());

   reindent_line(find_chunk("c"), 3);
   EXPECT_FALSE(QT_SIGNAL_SLOT_found);  // c lacks the flag
   EXPECT_EQ(IARF_ADD, options::sp_after_comma());
}


// Adds nothing to the setup. The separate name groups the tests about an #if that encloses the
// whole file.
class WholeFileGuard : public IndentMovers
{
};


TEST_F(WholeFileGuard, OnlyOneIfAroundEverythingCounts)
{
   // Comments may stand before and after the guard, but code on either side of it breaks the
   // cover, and so does an #else. A lone directive that opens no conditional and an empty text are
   // not covered either.
   struct Case
   {
      const char *text;
      bool       covered;
   };
   const Case cases[] =
   {
      { "/* c */\n#ifndef A_H\n#define A_H\nint a;\n#endif\n// end\n", true  },
      { "#ifndef A_H\n#define A_H\n#endif\nint a;\n",                    false },
      { "#ifndef A_H\nint a;\n#else\nint b;\n#endif\n",                  false },
      { "int a;\n#ifndef A_H\n#endif\n",                                 false },
      { "#define A\n",                                                   false },
      { "",                                                              false },
   };

   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.text);
      // Zero means that no answer has been worked out yet. Without this reset the second case
      // would get the stored answer of the first.
      cpd.ifdef_over_whole_file = 0;
      load(c.text);

      EXPECT_EQ(c.covered, ifdef_over_whole_file());
      // The stored value has three states: 0 for unknown, 1 for covered and -1 for not covered. A
      // negative answer is thus remembered too and can be told from one not yet computed.
      EXPECT_EQ(c.covered ? 1 : -1, cpd.ifdef_over_whole_file);

      chunk_t *first = chunk_get_next_type(chunk_get_head(), CT_PREPROC, -1);

      // The search above looks behind the head, so a directive that is itself the first chunk has
      // to be taken separately.
      if (chunk_is_token(chunk_get_head(), CT_PREPROC))
      {
         first = chunk_get_head();
      }

      // The marks are checked just for a covered text. In the other cases there may be no
      // directive at all, and first could be null.
      if (c.covered)
      {
         EXPECT_TRUE(first->flags.test(PCF_WF_IF));
         // Searching backwards from the tail passes the closing comment and finds the last
         // directive, the #endif that pairs with the guard.
         EXPECT_TRUE(chunk_get_prev_type(chunk_get_tail(), CT_PREPROC, -1)->flags.test(PCF_WF_ENDIF));
      }
   }
}


TEST_F(WholeFileGuard, TheAnswerIsKeptForTheFile)
{
   load("int a;\n");
   // The text has no directive, so working out the answer would give false. Getting true proves
   // that a stored answer is used without looking at the chunks.
   cpd.ifdef_over_whole_file = 1;   // as computed earlier for this file
   EXPECT_TRUE(ifdef_over_whole_file());
}


TEST_F(WholeFileGuard, AGuardIsNoLevelForTheDirectivesInside)
{
   options::pp_indent       = IARF_ADD;
   options::pp_indent_count = 4u;
   // The "#" chunks are counted from 0: #ifndef, #define, #if B, #include and the two #endif. The
   // indexes used below refer to this order.
   load("#ifndef A_H\n#define A_H\n#if B\n#include <x>\n#endif\n#endif\n");

   indent_preproc();

   EXPECT_EQ(1u, find_chunk("#", 1)->column);   // #define, level 1 but under the guard
   // Only #if B counts as a level, so the column is 1 + 4 = 5. If the guard counted as well,
   // #define would leave column 1.
   EXPECT_EQ(5u, find_chunk("#", 3)->column);   // #include inside #if B
   EXPECT_TRUE(find_chunk("#", 3)->flags.test(PCF_DONT_INDENT));
}


TEST_F(WholeFileGuard, RegionsNeverStayFixed)
{
   load("#region R\nint a;\n#endregion\n", LANG_CS);

   indent_preproc();

   // Index 0 is #region and index 1 is #endregion. Both must lack the flag that the #include of
   // the preceding test carries.
   EXPECT_FALSE(find_chunk("#")->flags.test(PCF_DONT_INDENT));
   EXPECT_FALSE(find_chunk("#", 1)->flags.test(PCF_DONT_INDENT));
}


TEST_F(IndentMovers, CommentHelpersMeasureTheRunAndWhatFollowsIt)
{
   // The first comment is at 3, the second at 4 and x at 3. The difference is taken to the first
   // chunk after the whole run of comments: for "// a" it is 3 - 3 = 0, although the next comment
   // is one column further right, and for "// b" it is 4 - 3 = 1.
   load("  // a\n   // b\n  x;\n\n// c\n");

   EXPECT_EQ(0u, calc_comment_next_col_diff(find_chunk("// a")));
   EXPECT_EQ(1u, calc_comment_next_col_diff(find_chunk("// b")));
   // With nothing behind the comment there is no column to compare with, and the large value 5000
   // stands for that.
   EXPECT_EQ(5000u, calc_comment_next_col_diff(find_chunk("// c")));   // the last chunk

   // The rule looks past the second comment to the statement x. For "// c" nothing follows, so the
   // rule does not apply.
   EXPECT_TRUE(single_line_comment_indent_rule_applies(find_chunk("// a")));
   EXPECT_FALSE(single_line_comment_indent_rule_applies(find_chunk("// c")));

   load("// a\n}\n// b\n\nx;\n");
   EXPECT_FALSE(single_line_comment_indent_rule_applies(find_chunk("// a")));   // a closing brace
   EXPECT_FALSE(single_line_comment_indent_rule_applies(find_chunk("// b")));   // a blank line
}


TEST_F(IndentMovers, TokenIndentWidths)
{
   // The widths are the letters of the keyword plus one, so while gives 5 + 1 = 6 and synchronized
   // 12 + 1 = 13. The exception is else, which counts just its 4 letters. A type without such a
   // width gives 0.
   EXPECT_EQ(3u, token_indent(CT_IF));
   EXPECT_EQ(4u, token_indent(CT_ELSE));
   EXPECT_EQ(6u, token_indent(CT_WHILE));
   EXPECT_EQ(7u, token_indent(CT_SWITCH));
   EXPECT_EQ(8u, token_indent(CT_ELSEIF));
   EXPECT_EQ(13u, token_indent(CT_SYNCHRONIZED));
   EXPECT_EQ(0u, token_indent(CT_WORD));
}


TEST_F(IndentMovers, ContinuationIsAddedOnceForANegativeValue)
{
   ParseFrame frm;
   frm.push(nullptr);
   // The pushed entry becomes the top with indent 9, while the bottom entry keeps its own indent
   // of 1.
   frm.top().indent = 9;

   options::indent_continue = 4;
   EXPECT_EQ(13u, calc_indent_continue(frm));

   options::indent_continue = -4;
   // For a negative value the absolute amount is added, 9 + 4 = 13, as long as the entry is not
   // yet marked as continued. Once indent_cont is set, the indent stays at 9, so nested
   // continuations do not add up.
   EXPECT_EQ(13u, calc_indent_continue(frm));
   frm.top().indent_cont = true;
   EXPECT_EQ(9u, calc_indent_continue(frm));
   // The index picks an entry other than the top. The bottom one is not marked as continued, so
   // the negative value still adds its 4 there.
   EXPECT_EQ(5u, calc_indent_continue(frm, 0));   // the bottom entry: 1 + 4
}


TEST_F(IndentMovers, QuickIndentAgainFollowsTheReferenceButNeverMovesLeft)
{
   load("r\n  a\n          b\n");
   chunk_t *r = find_chunk("r");
   // The reference is moved after loading, as an earlier pass would do. Both chunks then aim at 6
   // + 2 = 8: a goes there from 3, but b already stands at 11 and stays.
   r->column = 6;
   find_chunk("a")->edit_indent() = chunk_indent_t{ r, 2 };
   find_chunk("b")->edit_indent() = chunk_indent_t{ r, 2 };

   quick_indent_again();

   EXPECT_EQ(8u, find_chunk("a")->column);
   EXPECT_EQ(11u, find_chunk("b")->column);
}


// These tests use no fixture, so they register and reset the options themselves and have to clear
// the chunk list and the error count before they end.
TEST(IndentPassDeathTest, UnmatchedLevelsAreWarnedAndCounted)
{
   register_options();
   test_support::reset_all_options();
   init_keywords();
   test_support::tokenize_text(LANG_C, "void f()\n{\nif (a) {\n");
   cpd.filename    = "open.c";
   cpd.error_count = 0;

   testing::internal::CaptureStderr();
   // The log is directed to stderr after the capture has begun, and flushed before the captured
   // text is read. Otherwise buffered messages could be missing from err.
   log_init(stderr);
   indent_text();
   log_flush(true);
   const std::string err = testing::internal::GetCapturedStderr();

   EXPECT_EQ(2, cpd.error_count);
   EXPECT_NE(std::string::npos, err.find("File: open.c, open_line is 2, parent is NONE: Unmatched BRACE_OPEN")) << err;
   EXPECT_NE(std::string::npos, err.find("open_line is 3")) << err;
   test_support::clear_chunk_list();
   cpd.error_count = 0;
}


TEST(IndentPassDeathTest, AnEmptyListAndALoneDirectiveEndQuietly)
{
   register_options();
   test_support::reset_all_options();
   init_keywords();
   test_support::clear_chunk_list();
   cpd.error_count = 0;
   indent_text();
   EXPECT_EQ(0, cpd.error_count);

   // The only chunk is a directive sign with no word behind it. Both passes have to cope with the
   // end of the list where they would look for the directive's name.
   test_support::tokenize_text(LANG_C, "#");
   indent_preproc();
   indent_text();
   EXPECT_EQ(0, cpd.error_count);
   test_support::clear_chunk_list();
}

} // namespace


namespace
{

TEST(IndentPassDeathTest, DeepNestingHasNoFixedLimit)
{
   register_options();
   test_support::reset_all_options();
   init_keywords();
   // Every round opens a brace and a parenthesis, so 3000 rounds nest 6000 levels. That is meant
   // to exceed any table of fixed size.
   const std::size_t depth = 3000;
   std::string       text  = "void f()\n";

   for (std::size_t i = 0; i < depth; i++)
   {
      text += "{\n(\n";
   }

   for (std::size_t i = 0; i < depth; i++)
   {
      // The parenthesis closes before the brace, the reverse of the order of opening, so that each
      // pair matches.
      text += ")\n}\n";
   }
   test_support::tokenize_text(LANG_C, text);
   tokenize_cleanup();
   brace_cleanup();
   cpd.error_count = 0;

   indent_text();

   EXPECT_EQ(0, cpd.error_count);
   // The last closing brace belongs to the function. Finding it back at column 1 shows that every
   // level was removed again on the way out.
   EXPECT_EQ(1u, chunk_get_prev_type(chunk_get_tail(), CT_BRACE_CLOSE, -1)->column);
   test_support::clear_chunk_list();
}

} // namespace


namespace
{

/**
 * Rules that read what marking settles, shown on lists whose marks the test
 * sets itself: the text is tokenized and its brackets settled, mark() types
 * the chunks, then the spacing and indentation passes run.
 */
class IndentMarked : public IndentMovers
{
protected:
   // The order matters: mark() has to run after the cleanup, because it needs the finished chunk
   // list, and before the spacing and indentation passes, which read the types and flags it sets.
   // mark takes no arguments and finds its chunks by their text.
   template<typename Mark>
   void indent(const std::string &text, Mark mark, std::size_t lang = LANG_CPP)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();
      mark();
      space_text();
      indent_text();
   }


   void SetUp() override
   {
      IndentMovers::SetUp();
      // With four columns per level and no tabs, the levels start at 1, 5, 9 and 13, and the
      // expected columns in the tests below depend on that.
      options::indent_columns   = 4u;
      options::indent_with_tabs = 0u;
   }
};


TEST_F(IndentMarked, LabelsGoToTheirColumnAndTheStatementAfterThemToTheBody)
{
   // The body of the if is at column 9. For -2 the label is at 9 - 2 = 7, "foo:" fills 7 to 10,
   // and b follows one blank later at 12. For -16 the result is held at 0, the label fills 0 to 3,
   // and b comes to 5.
   struct Case
   {
      int         label;
      std::size_t label_col;
      std::size_t stmt_col;
   };
   const Case cases[] =
   {
      { 1,  1, 9 },   // column 1, and b() moves to the body as the label fits
      { -2, 7, 12 },  // two columns left of the body; b() keeps its place
      { -16, 0, 5 },  // never left of the edge
   };

   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.label);
      options::indent_label = c.label;
      indent("void f()\n{\nif (a)\n{\nfoo: b();\n}\n}\n", [] {
         set_chunk_type(find_chunk("foo"), CT_LABEL);
         set_chunk_type(find_chunk(":"), CT_LABEL_COLON);
      });

      EXPECT_EQ(c.label_col, find_chunk("foo")->column);
      EXPECT_EQ(c.stmt_col, find_chunk("b")->column);
   }
}


TEST_F(IndentMarked, TernaryPartsFollowTheQuestionMark)
{
   auto mark = [] {
      set_chunk_type(find_chunk(":"), CT_COND_COLON);
   };

   // With the value 1 the second result lines up under the first. The colon ends the line here, so
   // cc is the chunk that begins the next one.
   options::indent_ternary_operator = 1u;
   indent("void f()\n{\nx = a ? bb :\ncc;\n}\n", mark);
   EXPECT_EQ(find_chunk("bb")->column, find_chunk("cc")->column);

   // With the value 2 the colon lines up under the question mark, so this text puts the colon at
   // the start of the line.
   options::indent_ternary_operator = 2u;
   indent("void f()\n{\nx = a ? bb\n: cc;\n}\n", mark);
   EXPECT_EQ(find_chunk("?")->column, find_chunk(":")->column);

   // The same text without the option shows that the alignment above comes from the option and not
   // from the normal continuation.
   options::indent_ternary_operator = 0u;
   indent("void f()\n{\nx = a ? bb\n: cc;\n}\n", mark);
   EXPECT_NE(find_chunk("?")->column, find_chunk(":")->column);
}


TEST_F(IndentMarked, CaseBracesMoveByTheirOptionButNeverLeftOfTheEdge)
{
   // The case label is at 5 and the brace at 5 plus the shift, with the body one level further
   // right: 5 + 4 = 9 and 9 + 4 = 13. For -16 the brace is held at 0, and the body is still 4
   // further, at 4.
   struct Case
   {
      int         shift;
      std::size_t brace_col;
      std::size_t body_col;
   };
   const Case cases[] =
   {
      { 0,   5, 9  },   // the brace under the case label
      { 4,   9, 13 },
      { -16, 0, 4  },   // floored at 0, not wrapped round
   };

   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.shift);
      options::indent_case_brace = c.shift;
      indent("void f()\n{\nswitch (a)\n{\ncase 1:\n{\nb();\n}\n}\n}\n", [] {
         set_chunk_type(find_chunk("case"), CT_CASE);
         set_chunk_type(find_chunk(":"), CT_CASE_COLON);
         // Brace 0 belongs to the function, brace 1 to the switch and brace 2 to the case. The
         // parent type is what makes the option apply to this brace alone.
         set_chunk_parent(find_chunk("{", 2), CT_CASE);
      });

      EXPECT_EQ(5u, find_chunk("case")->column);
      EXPECT_EQ(c.brace_col, find_chunk("{", 2)->column);
      EXPECT_EQ(c.body_col, find_chunk("b")->column);
   }
}


TEST_F(IndentMarked, ContinuedDefinitionsLineUpWithTheFirstVariable)
{
   auto mark = [] {
      set_chunk_type(find_chunk("int"), CT_TYPE);
      // All three names are marked as defined variables, but only a is marked as the first one,
      // which makes it the reference for the continued line.
      find_chunk("a")->flags |= PCF_VAR_DEF;
      find_chunk("a")->flags |= PCF_VAR_1ST;
      find_chunk("b")->flags |= PCF_VAR_DEF;
      find_chunk("c")->flags |= PCF_VAR_DEF;
   };

   indent("void f()\n{\nint a, b,\nc;\n}\n", mark);
   EXPECT_EQ(find_chunk("a")->column, find_chunk("c")->column);

   options::indent_var_def_cont = true;
   indent("void f()\n{\nint a, b,\nc;\n}\n", mark);
   EXPECT_EQ(9u, find_chunk("c")->column);   // one level past the body
}

} // namespace


namespace
{

class IndentMarkedOc : public IndentMarked
{
};


TEST_F(IndentMarkedOc, ParensAfterASelectorPartFollowThePart)
{
   // Aligning with the open parenthesis would fix the place of b by itself, so it is turned off to
   // let the continuation rules show.
   options::indent_align_paren = false;
   auto mark = [] {
      set_chunk_type(find_chunk("run"), CT_OC_MSG_FUNC);
      set_chunk_type(find_chunk(":"), CT_OC_COLON);
   };

   indent("void f()\n{\n[x run:(a +\nb)];\n}\n", mark);
   EXPECT_EQ(9u, find_chunk("b")->column);   // one level past the body

   options::indent_oc_inside_msg_sel = true;
   // The second run differs only by the option. The column of b is now measured from run, one
   // level to its right, instead of from the body of the function.
   indent("void f()\n{\n[x run:(a +\nb)];\n}\n", mark);
   EXPECT_EQ(find_chunk("run")->column + 4, find_chunk("b")->column);
}

} // namespace


namespace
{

TEST_F(IndentMarked, ADelegateBodyOnItsOwnLineIsOneLevelIn)
{
   auto mark = [] {
      // The arrow is typed by hand, as the rule depends on its type. The method is at column 5,
      // and the option adds one level, 5 + 4 = 9.
      set_chunk_type(find_chunk("=>"), CT_LAMBDA);
   };

   indent("class A\n{\nint F()\n=> 1;\n}\n", mark, LANG_CS);
   EXPECT_EQ(5u, find_chunk("=>")->column);   // the body's column

   options::indent_cs_delegate_body = true;
   indent("class A\n{\nint F()\n=> 1;\n}\n", mark, LANG_CS);
   EXPECT_EQ(9u, find_chunk("=>")->column);
}

} // namespace


namespace
{

TEST_F(IndentMarkedOc, ABlockInAMessageFollowsTheSelectorPartAtTheEnd)
{
   auto mark = [] {
      set_chunk_type(find_chunk("run"), CT_OC_MSG_FUNC);
      set_chunk_type(find_chunk(":"), CT_OC_COLON);
      set_chunk_type(find_chunk("^"), CT_OC_BLOCK_CARET);
      // Brace 0 opens the function, so index 1 is the block. Both its parent type and its message
      // flag are set, because the rule is about blocks that are arguments of a message.
      chunk_t *brace = find_chunk("{", 1);
      set_chunk_parent(brace, CT_OC_BLOCK_EXPR);
      brace->flags |= PCF_IN_OC_MSG;
   };

   indent("void f()\n{\n[x run:^{\ny();\n}];\n}\n", mark, LANG_OC);
   // The column is copied before the next run rebuilds the chunks. Comparing with it at the end
   // makes sure that the option really moved the body.
   const std::size_t plain = find_chunk("y")->column;

   options::indent_oc_block_msg = 12u;
   indent("void f()\n{\n[x run:^{\ny();\n}];\n}\n", mark, LANG_OC);
   EXPECT_EQ(find_chunk("run")->column + 12, find_chunk("y")->column);
   EXPECT_LT(plain, find_chunk("y")->column);
}

} // namespace


namespace
{

TEST_F(IndentMarkedOc, BlockBodiesFollowTheChosenPartOfTheMessage)
{
   struct Case
   {
      // The option is held by pointer so that the loop can switch on exactly one of them for each
      // case.
      quorvel::Option<bool> *from;
      const char            *ref;   // the chunk whose column the body follows
      std::size_t           n;      // which of the chunks with that text
   };
   const Case cases[] =
   {
      { &options::indent_oc_block_msg_from_brace,   "{", 1 },
      { &options::indent_oc_block_msg_from_caret,   "^", 0 },
      { &options::indent_oc_block_msg_from_colon,   ":", 1 },
      { &options::indent_oc_block_msg_from_keyword, "go", 0 },
   };

   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.ref);
      // The option chosen by the previous case must be off again. The reset also drops the values
      // from SetUp, so the width and the tab setting are given once more.
      test_support::reset_all_options();
      options::indent_columns   = 4u;
      options::indent_with_tabs = 0u;
      options::indent_oc_block  = true;
      *c.from                   = true;
      indent("void f()\n{\n[x run:a go:^{\ny();\n}];\n}\n", [] {
         set_chunk_type(find_chunk("run"), CT_OC_MSG_FUNC);
         set_chunk_type(find_chunk("go"), CT_OC_MSG_NAME);
         set_chunk_type(find_chunk(":"), CT_OC_COLON);
         // Colon 0 follows run and colon 1 follows go. The block is the argument of go, so the
         // case for the colon refers to index 1.
         set_chunk_type(find_chunk(":", 1), CT_OC_COLON);
         set_chunk_type(find_chunk("^"), CT_OC_BLOCK_CARET);
         chunk_t *brace = find_chunk("{", 1);
         set_chunk_parent(brace, CT_OC_BLOCK_EXPR);
         brace->flags |= PCF_IN_OC_MSG;
      }, LANG_OC);

      EXPECT_EQ(find_chunk(c.ref, c.n)->column + 4, find_chunk("y")->column);
   }
}

} // namespace


namespace
{

TEST_F(IndentMarkedOc, XcodeStyleFollowsTheKeywordOnlyWhenAnotherPartFollowsTheBlock)
{
   options::indent_oc_block_msg_xcode_style = true;
   auto mark = [] {
      set_chunk_type(find_chunk("go"), CT_OC_MSG_FUNC);
      set_chunk_type(find_chunk(":"), CT_OC_COLON);
      set_chunk_type(find_chunk("^"), CT_OC_BLOCK_CARET);
      chunk_t *brace = find_chunk("{", 1);
      set_chunk_parent(brace, CT_OC_BLOCK_EXPR);
      brace->flags |= PCF_IN_OC_MSG;

      // The same function marks both texts. The second one has no further part, and find_chunk
      // then returns null.
      if (chunk_t *done = find_chunk("done"))
      {
         set_chunk_type(done, CT_OC_MSG_NAME);
         set_chunk_type(find_chunk(":", 1), CT_OC_COLON);
      }
   };

   indent("void f()\n{\n[x go:^{\ny();\n} done:b];\n}\n", mark, LANG_OC);
   EXPECT_EQ(find_chunk("go")->column + 4, find_chunk("y")->column);

   // Here the block is the last argument, so the body is measured from the bracket that begins the
   // line, and the keyword has no influence.
   indent("void f()\n{\n[x go:^{\ny();\n}];\n}\n", mark, LANG_OC);
   EXPECT_EQ(find_chunk("[")->column + 4, find_chunk("y")->column);   // the line's first chunk
}

} // namespace

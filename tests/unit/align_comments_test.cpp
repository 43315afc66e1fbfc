/**
 * Tables of the trailing-comment and backslash-newline aligners, run
 * through the whole pipeline, and of the output writer's handling of what
 * alignment placed.
 */
#include "align_nl_cont.h"
#include "align_support.h"
#include "align_tab_column.h"
#include "align_trailing_comments.h"
#include "combine.h"

#include <string>

using namespace quorvel;
using align_support::AlignCase;


namespace
{

// Joins the alignment fixture with googletest's parameter interface, so the tables below can share
// one test body while keeping the fixture's helpers.
class FormatCases
   : public align_support::AlignTest
   , public ::testing::WithParamInterface<AlignCase>
{
};


// Runs one table row: its settings, its input, and the exact text expected back. The empty braces
// in the rows fill a field this body does not read.
TEST_P(FormatCases, FormatsAsTheOptionsSay)
{
   const AlignCase &tc = GetParam();

   // Must come before format, which works under the options set here.
   apply(tc.settings);
   EXPECT_EQ(tc.expected, format(tc.input));
}


// Comments join a run when fewer line breaks than the span lie between them: neighbours need 2, a
// blank line between needs 3. In span_2 the longer code is 13 characters, so after one blank both
// comments start in column 15. In on_tabstop the same pair moves on to column 17, the next stop
// for a width of 8. A target column left of the code, as in at_col_left_of_the_code, still leaves
// one blank after the code.
INSTANTIATE_TEST_SUITE_P(
   RightComments, FormatCases,
   ::testing::Values(
      // the default span aligns nothing, and ends
      AlignCase{ "span_0", {},
                 "int x = 1; // a\nint yyyy = 2;    // b\n", {},
                 "int x = 1; // a\nint yyyy = 2;    // b\n" },
      AlignCase{ "span_2", { { "align_right_cmt_span", "2" } },
                 "int x = 1; // a\nint yyyy = 2;    // b\n", {},
                 "int x = 1;    // a\nint yyyy = 2; // b\n" },
      // a blank line is two line breaks
      AlignCase{ "span_2_blank_line_between", { { "align_right_cmt_span", "2" } },
                 "int x = 1; // a\n\nint yyyy = 2;    // b\n", {},
                 "int x = 1; // a\n\nint yyyy = 2;    // b\n" },
      AlignCase{ "span_3_blank_line_between", { { "align_right_cmt_span", "3" } },
                 "int x = 1; // a\n\nint yyyy = 2;    // b\n", {},
                 "int x = 1;    // a\n\nint yyyy = 2; // b\n" },
      AlignCase{ "gap_2_needs_two_blanks", { { "align_right_cmt_span", "2" }, { "align_right_cmt_gap", "2" } },
                 "x = 1; // a\nyyyyy = 2;      // b\n", {},
                 "x = 1; // a\nyyyyy = 2;      // b\n" },
      AlignCase{ "gap_0", { { "align_right_cmt_span", "2" }, { "align_right_cmt_gap", "0" } },
                 "x = 1; // a\nyyyyy = 2;      // b\n", {},
                 "x = 1;     // a\nyyyyy = 2; // b\n" },
      AlignCase{ "at_col_20_moves_a_single_comment", { { "align_right_cmt_span", "1" }, { "align_right_cmt_at_col", "20" } },
                 "x = 1; // a\n", {},
                 "x = 1;             // a\n" },
      AlignCase{ "at_col_0_leaves_a_single_comment", { { "align_right_cmt_span", "1" }, { "align_right_cmt_at_col", "0" } },
                 "x = 1; // a\n", {},
                 "x = 1; // a\n" },
      AlignCase{ "at_col_left_of_the_code", { { "align_right_cmt_span", "1" }, { "align_right_cmt_at_col", "3" } },
                 "x = 1;      // a\n", {},
                 "x = 1; // a\n" },
      AlignCase{ "mix_false_keeps_brace_comments_apart", { { "align_right_cmt_span", "2" }, { "align_right_cmt_mix", "false" } },
                 "if (a) {\n} // a\nx = 1;    // b\n", {},
                 "if (a) {\n} // a\nx = 1;    // b\n" },
      AlignCase{ "mix_true", { { "align_right_cmt_span", "2" }, { "align_right_cmt_mix", "true" } },
                 "if (a) {\n} // a\nx = 1;    // b\n", {},
                 "if (a) {\n}      // a\nx = 1; // b\n" },
      AlignCase{ "same_level_false", { { "align_right_cmt_span", "3" }, { "align_right_cmt_same_level", "false" }, { "indent_with_tabs", "0" } },
                 "x = 1; // a\nif (a) {\n        y = 2;        // b\n}\n", {},
                 "x = 1;         // a\nif (a) {\n        y = 2; // b\n}\n" },
      AlignCase{ "same_level_true", { { "align_right_cmt_span", "3" }, { "align_right_cmt_same_level", "true" }, { "indent_with_tabs", "0" } },
                 "x = 1; // a\nif (a) {\n        y = 2;        // b\n}\n", {},
                 "x = 1; // a\nif (a) {\n        y = 2;        // b\n}\n" },
      // a run passes over the comments of another kind: they start no run
      // of their own, and the next run starts with the first one it did not
      // examine
      AlignCase{ "run_passes_other_kinds", { { "align_right_cmt_span", "3" }, { "indent_with_tabs", "0" } },
                 "if (a) {\n} // b1\nx = 1;    // r1\nyy = 2; // r2\nif (c) {\n} // b2\nz = 3; // r3\n", {},
                 "if (a) {\n} // b1\nx = 1;    // r1\nyy = 2; // r2\nif (c) {\n} // b2\nz = 3; // r3\n" },
      // the nested comments end the outer run and form their own; the one
      // after the closing brace is examined by theirs
      AlignCase{ "same_level_run_resumes_at_the_nested_comment", { { "align_right_cmt_span", "3" }, { "align_right_cmt_same_level", "true" }, { "indent_with_tabs", "0" } },
                 "x = 1; // a\nif (a) {\n        y = 2;        // b\n        yyy = 2; // c\n}\nzz = 1;    // d\n", {},
                 "x = 1; // a\nif (a) {\n        y = 2;   // b\n        yyy = 2; // c\n}\nzz = 1;    // d\n" },
      AlignCase{ "on_tabstop", { { "align_right_cmt_span", "2" }, { "align_on_tabstop", "true" } },
                 "int x = 1; // a\nint yyyy = 2;    // b\n", {},
                 "int x = 1;      // a\nint yyyy = 2;   // b\n" },
      AlignCase{ "single_comment_stays", { { "align_right_cmt_span", "2" } },
                 "x = 1; // a\n", {},
                 "x = 1; // a\n" }),
   [](const ::testing::TestParamInfo<AlignCase> &info) { return(std::string(info.param.name)); });


// the output writer may reach a chunk placed by alignment with tabs
INSTANTIATE_TEST_SUITE_P(
   Tabs, FormatCases,
   ::testing::Values(
      AlignCase{ "with_tabs_true", { { "align_assign_span", "1" }, { "align_on_tabstop", "true" }, { "align_with_tabs", "true" } },
                 "a = 1;\nbb += 2;\n", {},
                 "a\t= 1;\nbb\t+= 2;\n" },
      AlignCase{ "with_tabs_false", { { "align_assign_span", "1" }, { "align_on_tabstop", "true" }, { "align_with_tabs", "false" } },
                 "a = 1;\nbb += 2;\n", {},
                 "a       = 1;\nbb      += 2;\n" },
      AlignCase{ "keep_tabs_true", { { "align_keep_tabs", "true" } },
                 "x\t= 1;\n", {},
                 "x\t= 1;\n" },
      AlignCase{ "keep_tabs_false", { { "align_keep_tabs", "false" } },
                 "x\t= 1;\n", {},
                 "x       = 1;\n" }),
   [](const ::testing::TestParamInfo<AlignCase> &info) { return(std::string(info.param.name)); });


// The longest line of a macro sets the column: "foo(x)" indented by 8 ends in column 14, so the
// backslashes go to 16 and the shorter first line gets three blanks. In the last row the two
// macros have one backslash apiece, and aligning them separately moves neither.
INSTANTIATE_TEST_SUITE_P(
   Backslashes, FormatCases,
   ::testing::Values(
      AlignCase{ "nl_cont_true", { { "align_nl_cont", "true" }, { "indent_with_tabs", "0" } },
                 "#define A(x) \\\n        foo(x) \\\n        bar\n", {},
                 "#define A(x)   \\\n        foo(x) \\\n        bar\n" },
      AlignCase{ "nl_cont_false", { { "align_nl_cont", "false" }, { "indent_with_tabs", "0" } },
                 "#define A(x) \\\n        foo(x) \\\n        bar\n", {},
                 "#define A(x) \\\n        foo(x) \\\n        bar\n" },
      AlignCase{ "nl_cont_each_macro_on_its_own", { { "align_nl_cont", "true" }, { "indent_with_tabs", "0" } },
                 "#define A \\\n        a\n#define LONGER_NAME \\\n        b\n", {},
                 "#define A \\\n        a\n#define LONGER_NAME \\\n        b\n" }),
   [](const ::testing::TestParamInfo<AlignCase> &info) { return(std::string(info.param.name)); });


// Its tests call single steps by hand, loading text and marking comments before the step under
// test, which lets them set chunk fields in between. The table tests above go through format
// instead.
class RightCommentTest : public align_support::AlignTest
{
};


// A comment alone on its line can still count as a trailing one, depending on how far it stands
// from the line's own indentation. The first half checks a distant comment, the second a near one.
TEST_F(RightCommentTest, CommentFarRightOfItsIndentationIsARightComment)
{
   load("x = 1;\n                // b\ny = 2;  // c\n");
   mark_comments();
   chunk_t *b = at("// b");

   // the line's indentation is column 1: 17 >= 1 + input_tab_size
   b->column_indent = 1;
   // Comments b and c are one line break apart, which a span of 2 allows.
   options::align_right_cmt_span = 2;
   align_right_comments();
   EXPECT_TRUE(b->flags.test(PCF_RIGHT_COMMENT));
   // Comment b moves left from column 17 to column 9, where c already stands; c does not move.
   EXPECT_EQ("x = 1;\n        // b\ny = 2;  // c\n", render());

   load("x = 1;\n        // b\n");
   mark_comments();
   // The comment starts in column 9, just 7 columns past this indentation, so it is too near to
   // count.
   at("// b")->column_indent = 2;
   align_right_comments();
   EXPECT_FALSE(at("// b")->flags.test(PCF_RIGHT_COMMENT));
}


// The kind depends on what comes before the comment on its line: a closing brace, an #endif or
// other code. Kinds matter because runs keep them apart unless mixing is on.
TEST_F(RightCommentTest, KindsOfComments)
{
   load("if (a) {\n} // a\n#if X\n#endif // b\nx = 1; // c\n");
   EXPECT_EQ(CMT_ALIGN_BRACE, get_comment_align_type(at("// a")));
   EXPECT_EQ(CMT_ALIGN_ENDIF, get_comment_align_type(at("// b")));
   EXPECT_EQ(CMT_ALIGN_REGULAR, get_comment_align_type(at("// c")));
   // With mixing on, the brace comment is classed as regular, which lets it align with comments
   // after plain code, as the mix_true row shows.
   options::align_right_cmt_mix = true;
   EXPECT_EQ(CMT_ALIGN_REGULAR, get_comment_align_type(at("// a")));
}


// The comment before the backslash ends on a later line than it starts, so the column of its start
// cannot tell where the backslash belongs. The test gives that start a misleading value and checks
// that the result ignores it.
TEST_F(RightCommentTest, BackslashAfterAMultiLineCommentFollowsItsInputEnd)
{
   load("#define A /* x\n y */ \\\n  b \\\n  c\n");
   at("/* x\n y */")->column = 30;   // its output column says nothing of its end
   // Picks the backslash after the comment, the first of the macro's two, from which the alignment
   // then starts.
   chunk_t *first = chunk_get_next_type(chunk_get_head(), CT_NL_CONT, ANY_LEVEL);

   // ASSERT rather than EXPECT, because a null first must end the test before the lines below use
   // it.
   ASSERT_NE(nullptr, first);
   align_nl_cont(first);

   EXPECT_TRUE(first->flags.test(PCF_WAS_ALIGNED));
   // " y */" ends at input column 5: one blank after it
   EXPECT_EQ(7u, first->column);
}


// Checks the rounding on its own, without the fixture, so it registers the options itself before
// setting one.
TEST(AlignTabColumn, RoundsToTheNextTabStop)
{
   quorvel::register_options();
   options::output_tab_size = 8;
   // Stops lie at 1, 9 and 17 for a width of 8. A column on a stop stays, one between stops goes
   // up to the next, and 0 is treated as column 1.
   EXPECT_EQ(1u, align_tab_column(0));
   EXPECT_EQ(1u, align_tab_column(1));
   EXPECT_EQ(9u, align_tab_column(5));
   EXPECT_EQ(9u, align_tab_column(9));
   // Column 10 is just past the stop at 9, so it goes on to 17 rather than back.
   EXPECT_EQ(17u, align_tab_column(10));
   options::output_tab_size = 4;
   // A width of 4 puts stops at 1, 5 and 9, so both 2 and 5 end at 5.
   EXPECT_EQ(5u, align_tab_column(2));
   EXPECT_EQ(5u, align_tab_column(5));
   // every column is a tab stop: nothing moves
   options::output_tab_size = 1;
   // Column 0 is still raised to 1 even at this width, as the next check shows.
   EXPECT_EQ(7u, align_tab_column(7));
   EXPECT_EQ(1u, align_tab_column(0));
   // The option is shared state, so without the reset a width of 1 would carry over to tests run
   // later in the same process.
   options::output_tab_size.reset();
}

} // namespace

/**
 * Tests of the column-alignment engine: grouping by span, gaps, thresholds,
 * pointer styles, right alignment, tab stops and re-alignment after lines
 * moved.
 */
#include "align.h"
#include "align_stack.h"
#include "align_support.h"
#include "indent.h"
#include "quick_align_again.h"

#include <set>
#include <string>
#include <vector>

using namespace quorvel;


namespace
{

class AlignStackTest : public align_support::AlignTest
{
protected:
   //! Walks the list: newlines go to NewLines, chunks named in items to Add.
   static void feed(AlignStack &as, const std::set<std::string> &items)
   {
      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         if (chunk_is_newline(pc))
         {
            as.NewLines(pc->nl_count);
         }
         else if (items.count(test_support::plain(pc)) != 0)
         {
            as.Add(pc);
         }
      }
   }
};


struct StackCase
{
   const char            *name;
   std::size_t           span;
   int                   thresh;
   std::size_t           gap;
   std::set<std::string> items;
   const char            *input;
   const char            *expected;
};


class AlignStackCases
   : public AlignStackTest
   , public ::testing::WithParamInterface<StackCase>
{
};


TEST_P(AlignStackCases, GroupsAndMovesTheItems)
{
   const StackCase &tc = GetParam();

   load(tc.input);
   AlignStack as;

   as.Start(tc.span, tc.thresh);
   as.m_gap = tc.gap;
   feed(as, tc.items);
   as.End();
   EXPECT_EQ(tc.expected, render());
}


INSTANTIATE_TEST_SUITE_P(
   Table, AlignStackCases,
   ::testing::Values(
      StackCase{ "three_lines_one_column", 1, 0, 0, { "a", "bb", "ccc" },
                 "int a;\nlong bb;\nchar ccc;\n",
                 "int  a;\nlong bb;\nchar ccc;\n" },
      // the space in front of an item is packed to what the rules keep
      StackCase{ "extra_blanks_packed", 1, 0, 0, { "a" },
                 "int      a;\n",
                 "int a;\n" },
      // line breaks after the first item reach 4 > 0 + 3: two groups
      StackCase{ "span_splits_groups", 3, 0, 0, { "a", "bbbb" },
                 "int a;\n\n\n\nlong bbbb;\n",
                 "int a;\n\n\n\nlong bbbb;\n" },
      StackCase{ "span_joins_groups", 4, 0, 0, { "a", "bbbb" },
                 "int a;\n\n\n\nlong bbbb;\n",
                 "int  a;\n\n\n\nlong bbbb;\n" },
      // an item at the start of its line has gap 0: the gap pushes it right
      StackCase{ "gap_at_line_start", 1, 0, 3, { "x" },
                 "\nx = 1;\n",
                 "\n   x = 1;\n" },
      // nothing in front of the item: it is not taken
      StackCase{ "item_without_reference", 1, 0, 3, { "x" },
                 "x = 1;\n",
                 "x = 1;\n" },
      StackCase{ "gap_below_one_blank", 1, 0, 2, { "a" },
                 "int a;\n",
                 "int  a;\n" },
      // relative threshold: 12 + 0 <= 4 + 9 (largest end column)
      StackCase{ "relative_threshold_admits", 2, 4, 0, { "1", "2", "3" },
                 "a = 1;\nbbbbb = 2;\nbbbbbbbb = 3;\n",
                 "a =        1;\nbbbbb =    2;\nbbbbbbbb = 3;\n" },
      // absolute threshold from the smallest end column: 12 > 4 + 5
      StackCase{ "absolute_threshold_sets_aside", 2, -4, 0, { "1", "2", "3" },
                 "a = 1;\nbbbbb = 2;\nbbbbbbbb = 3;\n",
                 "a =     1;\nbbbbb = 2;\nbbbbbbbb = 3;\n" },
      // a set-aside item whose group closes is left where it is at the end
      StackCase{ "threshold_keeps_far_item", 3, 4, 0, { "1", "2" },
                 "a = 1;\nbbbbbbbbbbbb = 2;\n",
                 "a = 1;\nbbbbbbbbbbbb = 2;\n" },
      StackCase{ "wide_threshold_joins", 3, 20, 0, { "1", "2" },
                 "a = 1;\nbbbbbbbbbbbb = 2;\n",
                 "a =            1;\nbbbbbbbbbbbb = 2;\n" }),
   [](const ::testing::TestParamInfo<StackCase> &info) { return(std::string(info.param.name)); });


TEST_F(AlignStackTest, LineBreakIsNeverAnItem)
{
   // a comma initialiser whose '<<' ends its line offers the line break
   options::align_left_shift       = false;
   options::align_eigen_comma_init = true;
   load("m <<\n1, 2;\nx = 3;\n");
   AlignStack as;

   as.Start(1, 0);
   as.m_gap = 4;
   as.Add(chunk_get_next(at("<<")));
   as.End();
   EXPECT_EQ("m <<\n1, 2;\nx = 3;\n", render());
   align_all();
   EXPECT_EQ("m <<\n1, 2;\nx = 3;\n", render());
}


TEST_F(AlignStackTest, NewLinesOnAnEmptyStackDoNotCount)
{
   load("\n\n\n\nint a;\nlong bb;\n");
   AlignStack as;

   as.Start(1, 0);
   feed(as, { "a", "bb" });
   as.End();
   EXPECT_EQ("\n\n\n\nint  a;\nlong bb;\n", render());
}


TEST_F(AlignStackTest, StarStylesPlaceThePointerOperator)
{
   struct
   {
      AlignStack::StarStyle style;
      const char            *expected;
   } const cases[] =
   {
      { AlignStack::SS_IGNORE,  "int * a;\nshort b;\n" },
      { AlignStack::SS_INCLUDE, "int   *a;\nshort b;\n" },
      { AlignStack::SS_DANGLE,  "int  *a;\nshort b;\n" },
   };

   for (const auto &tc : cases)
   {
      load("int *a;\nshort b;\n");
      mark("*", CT_PTR_TYPE);
      AlignStack as;

      as.Start(1, 0);
      as.m_star_style = tc.style;
      feed(as, { "a", "b" });
      as.End();
      EXPECT_EQ(tc.expected, render()) << get_StarStyle_name(tc.style);
   }
}


TEST_F(AlignStackTest, AmpersandStyleAndTheFlushOfADanglingGroup)
{
   // the group column is worked out again at the flush, where only a
   // dangling star style lets the operator hang left of the name
   struct
   {
      AlignStack::StarStyle amp;
      AlignStack::StarStyle star;
      const char            *expected;
   } const cases[] =
   {
      { AlignStack::SS_IGNORE,  AlignStack::SS_IGNORE, "int & a;\nshort b;\n" },
      { AlignStack::SS_INCLUDE, AlignStack::SS_IGNORE, "int   &a;\nshort b;\n" },
      { AlignStack::SS_DANGLE,  AlignStack::SS_IGNORE, "int   &a;\nshort b;\n" },
      { AlignStack::SS_DANGLE,  AlignStack::SS_DANGLE, "int  &a;\nshort b;\n" },
   };

   for (const auto &tc : cases)
   {
      load("int &a;\nshort b;\n");
      mark("&", CT_BYREF);
      AlignStack as;

      as.Start(1, 0);
      as.m_amp_style  = tc.amp;
      as.m_star_style = tc.star;
      feed(as, { "a", "b" });
      as.End();
      EXPECT_EQ(tc.expected, render()) << get_StarStyle_name(tc.amp) << " " << get_StarStyle_name(tc.star);
   }
}


TEST_F(AlignStackTest, RightAlignmentCountsANegativeNumberAsOneItem)
{
   load("a = 100;\nb = -1;\n");
   mark("-", CT_NEG);
   mark("1", CT_NUMBER);
   AlignStack as;

   as.Start(1, 0);
   as.m_right_align = true;
   feed(as, { "100", "-" });
   as.End();
   EXPECT_EQ("a = 100;\nb =  -1;\n", render());
}


TEST_F(AlignStackTest, TabStopOnlyForGroupsOfTwoOrMore)
{
   options::align_on_tabstop = true;
   load("ab = 1;\nc = 2;\n");
   AlignStack as;

   as.Start(1, 0);
   feed(as, { "=" });
   as.End();
   EXPECT_EQ("ab      = 1;\nc       = 2;\n", render());

   load("ab = 1;\n");
   as.Start(1, 0);
   feed(as, { "=" });
   as.End();
   EXPECT_EQ("ab = 1;\n", render());
}


TEST_F(AlignStackTest, LoneTypedefNameKeepsGapOneForLaterGroups)
{
   load("typedef int T;\n\n\n\nx = 1;\n");
   mark("typedef", CT_TYPEDEF);
   AlignStack as;

   as.Start(1, 0);
   feed(as, { "T", "x" });
   as.End();
   EXPECT_EQ(1u, as.m_gap);
   // x starts its line: gap 0 below the stack's new gap 1 pushes it right
   EXPECT_EQ("typedef int T;\n\n\n\n x = 1;\n", render());
}


TEST_F(AlignStackTest, SkipFirstLeavesAFirstItemThatWouldMove)
{
   // the first item already stands at the group column: aligned whole
   load("aaaaa = 1;\nb = 2;\nccc = 3;\n");
   AlignStack as;

   as.Start(2, 0);
   as.m_skip_first = true;
   feed(as, { "=" });
   as.End();
   EXPECT_EQ("aaaaa = 1;\nb     = 2;\nccc   = 3;\n", render());

   // another item lies further right: the first stays, the others align
   load("a = 1;\nbbbbb = 2;\ncc = 3;\n");
   as.Start(2, 0);
   as.m_skip_first = true;
   feed(as, { "=" });
   as.End();
   EXPECT_EQ("a = 1;\nbbbbb = 2;\ncc    = 3;\n", render());
   EXPECT_TRUE(as.m_skip_first);
   EXPECT_FALSE(at("=")->flags.test(PCF_ALIGN_START));
   EXPECT_TRUE(at("=", 1)->flags.test(PCF_ALIGN_START));
}


TEST_F(AlignStackTest, FlushRecordsTheGroupInItsChunks)
{
   load("int a;\nlong bb;\n");
   AlignStack as;

   as.Start(1, 0);
   as.m_gap = 1;
   feed(as, { "a", "bb" });
   as.End();
   chunk_t *a  = at("a");
   chunk_t *bb = at("bb");

   EXPECT_TRUE(a->flags.test(PCF_ALIGN_START));
   EXPECT_FALSE(bb->flags.test(PCF_ALIGN_START));
   EXPECT_EQ(bb, a->align().next);
   EXPECT_EQ(nullptr, bb->align().next);
   EXPECT_EQ(at("int"), a->align().ref);
   EXPECT_EQ(a, a->align().start);
   EXPECT_EQ(1, bb->align().gap);
   EXPECT_EQ(0u, as.Len());
}


TEST_F(AlignStackTest, ReAlignmentPutsAMovedLineBackIntoItsGroup)
{
   load("int a;\nlong bb;\nchar c;\n");
   AlignStack as;

   as.Start(1, 0);
   feed(as, { "a", "bb", "c" });
   as.End();
   ASSERT_EQ("int  a;\nlong bb;\nchar c;\n", render());

   // indentation moves the second line four columns right
   reindent_line(at("long"), 5);
   ASSERT_EQ("int  a;\n    long bb;\nchar c;\n", render());

   quick_align_again();
   EXPECT_EQ("int      a;\n    long bb;\nchar     c;\n", render());
   EXPECT_TRUE(at("bb")->flags.test(PCF_WAS_ALIGNED));
   EXPECT_TRUE(at("c")->flags.test(PCF_WAS_ALIGNED));
}


// Re-alignment has nothing to do while the file recorded no group of two or
// more items; the first such group makes it work again.
TEST_F(AlignStackTest, ReAlignmentWaitsForTheFirstGroupOfTheFile)
{
   quick_align_again_forget_file();
   load("int a;\nlong bb;\nchar c;\n");
   AlignStack as;

   // a group of one records nothing to rebuild
   as.Start(1, 0);
   feed(as, { "bb" });
   as.End();
   reindent_line(at("long"), 5);
   quick_align_again();
   EXPECT_EQ("int a;\n    long bb;\nchar c;\n", render());

   as.Start(2, 0);
   feed(as, { "a", "c" });
   as.End();
   ASSERT_EQ("int  a;\n    long bb;\nchar c;\n", render());
   reindent_line(at("char"), 3);
   quick_align_again();
   EXPECT_EQ("int    a;\n    long bb;\n  char c;\n", render());
}


TEST_F(AlignStackTest, ReAlignmentSurvivesAChainThatClosesOnItself)
{
   load("int a;\nlong bb;\n");
   AlignStack as;

   as.Start(1, 0);
   feed(as, { "a", "bb" });
   as.End();
   // a later group linked the last item back to the first
   at("bb")->edit_align().next = at("a");
   quick_align_again();
   EXPECT_EQ("int  a;\nlong bb;\n", render());
}


TEST(AlignStackNames, StarStyleNames)
{
   EXPECT_STREQ("SS_IGNORE", get_StarStyle_name(AlignStack::SS_IGNORE));
   EXPECT_STREQ("SS_INCLUDE", get_StarStyle_name(AlignStack::SS_INCLUDE));
   EXPECT_STREQ("SS_DANGLE", get_StarStyle_name(AlignStack::SS_DANGLE));
   EXPECT_STREQ("?????", get_StarStyle_name(static_cast<AlignStack::StarStyle>(7)));
}

} // namespace


namespace
{

class ReAlignAfterAlignAll : public align_support::AlignTest
{
};


TEST_F(ReAlignAfterAlignAll, IndentationMovesALineAndItsGroupFollows)
{
   options::align_var_def_span = 1;
   load("int a;\nlong bb;\nchar c;\n");
   at("a")->flags  |= align_support::var_1st();
   at("bb")->flags |= align_support::var_1st();
   at("c")->flags  |= align_support::var_1st();
   align_all();
   ASSERT_EQ("int  a;\nlong bb;\nchar c;\n", render());

   // as the indentation pass does: the line moves, then the groups follow
   reindent_line(at("long"), 5);
   quick_align_again();
   EXPECT_EQ("int      a;\n    long bb;\nchar     c;\n", render());

   // a later re-alignment after the list changed walks it again
   align_all();
   chunk_t space;

   space.type      = CT_SPACE;
   space.orig_line = 1;
   space.orig_col  = 1;
   space.pp_level  = 0;
   chunk_add_before(&space, at("int"));
   reindent_line(at("char"), 3);
   quick_align_again();
   EXPECT_EQ(at("a")->column, at("c")->column);
   EXPECT_EQ(at("bb")->column, at("c")->column);
}

} // namespace

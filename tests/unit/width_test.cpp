/**
 * Tables of the line splitter through the whole pipeline (code_width and
 * its companions, each with a value that changes the output), and unit
 * tests of its rules on hand-marked lists.
 */
#include "align_support.h"
#include "width.h"

#include <string>

using namespace quorvel;
using align_support::AlignCase;
using align_support::Setting;


namespace
{

class WidthCases
   : public align_support::AlignTest
   , public ::testing::WithParamInterface<AlignCase>
{
};


TEST_P(WidthCases, SplitsAsTheOptionsSay)
{
   const AlignCase &tc = GetParam();

   apply({ { "indent_with_tabs", "0" }, { "indent_columns", "4" } });
   apply(tc.settings);
   const std::string once = format(tc.input);

   EXPECT_EQ(tc.expected, once);
   // a second run over the output changes nothing
   EXPECT_EQ(once, format(once));
}


const char *const fn_call = "void f(void)\n{\n    foo(aaaaa, bbbbb, ccccc, ddddd);\n}\n";
const char *const fn_for  = "void f(void)\n{\n    for (i = 0; i < nnnnnnnnn; i++) { }\n}\n";

INSTANTIATE_TEST_SUITE_P(
   CodeWidth, WidthCases,
   ::testing::Values(
      AlignCase{ "exactly_the_width_stays", { { "code_width", "16" } },
                 "x = aaaa + bbbb;\n", {},
                 "x = aaaa + bbbb;\n" },
      AlignCase{ "one_column_more_splits", { { "code_width", "15" } },
                 "x = aaaa + bbbb;\n", {},
                 "x = aaaa +\n    bbbb;\n" },
      AlignCase{ "no_width_no_split", { { "code_width", "0" } },
                 "x = aaaa + bbbb + cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc;\n", {},
                 "x = aaaa + bbbb + cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc;\n" },
      AlignCase{ "pos_arith_lead", { { "code_width", "15" }, { "pos_arith", "lead" } },
                 "x = aaaa + bbbb;\n", {},
                 "x = aaaa\n    + bbbb;\n" },
      AlignCase{ "pos_compare_lead", { { "code_width", "20" }, { "pos_compare", "lead" } },
                 "x = aaaa < bbbb + cccc;\n", {},
                 "x = aaaa\n    < bbbb + cccc;\n" },
      AlignCase{ "pos_bool_lead", { { "code_width", "14" }, { "pos_bool", "lead" } },
                 "x = aaaa && bbbb;\n", {},
                 "x = aaaa\n    && bbbb;\n" },
      AlignCase{ "pos_bool_trail", { { "code_width", "14" }, { "pos_bool", "trail" } },
                 "x = aaaa && bbbb;\n", {},
                 "x = aaaa &&\n    bbbb;\n" },
      AlignCase{ "lower_level_wins_further_left", { { "code_width", "22" } },
                 "x = aaaa + (bbbb * cccc);\n", {},
                 "x = aaaa +\n    (bbbb * cccc);\n" },
      AlignCase{ "lower_priority_wins_at_one_level", { { "code_width", "20" } },
                 "x = aaaa < bbbb + cccc;\n", {},
                 "x = aaaa <\n    bbbb + cccc;\n" },
      AlignCase{ "rightmost_wins_at_one_level_and_priority", { { "code_width", "26" } },
                 "x = aaaa * bbbb + cccc * dddd;\n", {},
                 "x = aaaa * bbbb + cccc *\n    dddd;\n" },
      AlignCase{ "ls_code_width_false", { { "code_width", "15" }, { "ls_code_width", "false" } },
                 "x = a ? bbbbbbbb : c;\n", {},
                 "x =\n    a ?\n    bbbbbbbb :\n    c;\n" },
      AlignCase{ "ls_code_width_true", { { "code_width", "15" }, { "ls_code_width", "true" } },
                 "x = a ? bbbbbbbb : c;\n", {},
                 "x = a ?\n    bbbbbbbb :\n    c;\n" },
      AlignCase{ "concatenated_strings", { { "code_width", "15" } },
                 "x = \"aaaa\" \"bbbbbbbb\";\n", {},
                 "x =\n    \"aaaa\"\n    \"bbbbbbbb\";\n" },
      AlignCase{ "for_split_full_false", { { "code_width", "30" }, { "ls_for_split_full", "false" } },
                 fn_for, {},
                 "void f(void)\n{\n    for (i = 0; i < nnnnnnnnn;\n         i++) { }\n}\n" },
      AlignCase{ "for_split_full_true", { { "code_width", "30" }, { "ls_for_split_full", "true" } },
                 fn_for, {},
                 "void f(void)\n{\n    for (i = 0;\n         i < nnnnnnnnn;\n         i++) { }\n}\n" },
      AlignCase{ "func_split_full_false", { { "code_width", "30" }, { "ls_func_split_full", "false" } },
                 fn_call, {},
                 "void f(void)\n{\n    foo(aaaaa, bbbbb, ccccc,\n        ddddd);\n}\n" },
      AlignCase{ "func_split_full_true", { { "code_width", "30" }, { "ls_func_split_full", "true" } },
                 fn_call, {},
                 "void f(void)\n{\n    foo(aaaaa,\n        bbbbb,\n        ccccc,\n        ddddd);\n}\n" },
      AlignCase{ "empty_parens_never_opened", { { "code_width", "15" } },
                 "void f(void)\n{\n    foooooooooooooooo();\n}\n", {},
                 "void f(void)\n{\n    foooooooooooooooo();\n}\n" },
      // the extern blocks add brace levels but no indentation: the line the
      // split makes is lined up by the shift aligner, not left where the
      // splitter's brace-level column put it
      AlignCase{ "split_after_a_continuation_shift", { { "code_width", "36" } },
                 "extern \"C\" {\nextern \"C\" {\nvoid f()\n{\n    if (c) {\n        s\n            << \"aaaaaaaaaaaaaaaaaaaaaa\";\n    }\n}\n}\n}\n", {},
                 "extern \"C\" {\nextern \"C\" {\nvoid f()\n{\n    if (c) {\n        s\n            <<\n            \"aaaaaaaaaaaaaaaaaaaaaa\";\n    }\n}\n}\n}\n" },
      // two virtual bodies close together after the split statement: they
      // take no room, so no blank line is broken off after it
      AlignCase{ "nested_virtual_braces_after_a_split", { { "code_width", "40" } },
                 "void f(void)\n{\n    if (a)\n        if (b)\n            x = aaaaaaaaaa + bbbbbbbbbb + cccccccccc;\n    y = 1;\n}\n", {},
                 "void f(void)\n{\n    if (a)\n        if (b)\n            x = aaaaaaaaaa +\n                bbbbbbbbbb + cccccccccc;\n    y = 1;\n}\n" },
      AlignCase{ "long_first_argument_goes_after_the_paren", { { "code_width", "30" } },
                 "void f(void)\n{\n    foo(aaaaaaaaaaaaaaaaaaaaaaaaaaaa, b);\n}\n", {},
                 "void f(void)\n{\n    foo(\n        aaaaaaaaaaaaaaaaaaaaaaaaaaaa,\n        b);\n}\n" }),
   [](const ::testing::TestParamInfo<AlignCase> &info) { return(std::string(info.param.name)); });


class WidthTest : public align_support::AlignTest
{
protected:
   //! A call "foo(...)" at brace level 0 with its arguments marked as such.
   void load_call(const std::string &text)
   {
      load(text);
      mark("foo", CT_FUNC_CALL);
      mark("(", CT_FPAREN_OPEN);
      mark(")", CT_FPAREN_CLOSE);

      for (chunk_t *pc = at("(")->next; pc != nullptr && pc != at(")"); pc = pc->next)
      {
         pc->flags |= PCF_IN_FCN_CALL;
      }
   }


   //! Marks every chunk before stop (all of them for null) but the newlines as a one-liner's.
   static void mark_one_liners(const chunk_t *stop)
   {
      for (chunk_t *pc = chunk_get_head(); pc != nullptr && pc != stop; pc = pc->next)
      {
         if (!chunk_is_newline(pc))
         {
            pc->flags |= PCF_ONE_LINER;
         }
      }
   }


   //! The first chunk past the width.
   static chunk_t *first_past_width()
   {
      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         if (  !chunk_is_newline(pc)
            && is_past_width(pc))
         {
            return(pc);
         }
      }
      return(nullptr);
   }
};


TEST_F(WidthTest, ParameterSplitColumnFollowsIndentParenNl)
{
   struct
   {
      const char *paren_nl;
      const char *expected;
   } const cases[] =
   {
      // the new line starts at one continuation from the brace level
      { "false", "foo(\n  aaaaaaaaaaaaaaaaaaaaaaaaaaaa, b);\n" },
      // it keeps the column of the first argument
      { "true",  "foo(\n    aaaaaaaaaaaaaaaaaaaaaaaaaaaa, b);\n" },
   };

   for (const auto &tc : cases)
   {
      apply({ { "code_width", "30" }, { "indent_continue", "2" }, { "indent_columns", "4" }, { "indent_paren_nl", tc.paren_nl } });
      load_call("foo(aaaaaaaaaaaaaaaaaaaaaaaaaaaa, b);\n");
      chunk_t *start = first_past_width();

      ASSERT_NE(nullptr, start);
      EXPECT_TRUE(split_line(start));
      EXPECT_EQ(tc.expected, render()) << tc.paren_nl;
   }
}


TEST_F(WidthTest, OneLinerIsUndoneInsteadOfSplit)
{
   apply({ { "code_width", "10" } });
   load("f() { a = bbbbbbbbbb; }\n");

   mark_one_liners(nullptr);
   const int before = cpd.changes;

   do_code_width();
   EXPECT_EQ(before + 1, cpd.changes);
   EXPECT_FALSE(at("{")->flags.test(PCF_ONE_LINER));
   // nothing else of the step ran: no line was split
   EXPECT_EQ("f() { a = bbbbbbbbbb; }\n", render());
}


TEST_F(WidthTest, EveryOverLongOneLinerIsUndoneInOneStep)
{
   apply({ { "code_width", "10" } });
   load("f() { a = bbbbbbbbbb; }\ng() { c = dddddddddd; }\nx = aaaa + bbbbbbbb;\n");

   // the first two lines are one-liners
   mark_one_liners(at("x"));
   const int before = cpd.changes;

   do_code_width();
   // one change per one-liner, and no split: the third line waits for the
   // next pass of the width loop
   EXPECT_EQ(before + 2, cpd.changes);
   EXPECT_FALSE(at("g")->flags.test(PCF_ONE_LINER));
   EXPECT_EQ("f() { a = bbbbbbbbbb; }\ng() { c = dddddddddd; }\nx = aaaa + bbbbbbbb;\n", render());
}


TEST_F(WidthTest, VirtualBraceAtTheLineEndIsNotSplit)
{
   apply({ { "code_width", "10" } });
   load("if (a) b;\n");
   // the brace pass closed the body with a virtual brace after ';'
   chunk_t *vb = chunk_get_next(at(";"));

   ASSERT_TRUE(chunk_is_token(vb, CT_VBRACE_CLOSE));
   vb->column = 30;
   const int before = cpd.changes;

   do_code_width();
   EXPECT_EQ(before, cpd.changes);
}


TEST_F(WidthTest, OverLongClosingTokenWithoutCandidateStays)
{
   apply({ { "code_width", "5" } });

   for (const char *text : { "aaaaa;\n", "aaaaa,\n", "aaaaa)\n" })
   {
      load(text);
      const int before = cpd.changes;

      do_code_width();
      EXPECT_EQ(before, cpd.changes) << text;
   }
}


TEST(WidthPriority, TableOfSplitPriorities)
{
   EXPECT_EQ(1u, get_split_pri(CT_SEMICOLON));
   EXPECT_EQ(2u, get_split_pri(CT_COMMA));
   EXPECT_EQ(6u, get_split_pri(CT_ARITH));
   EXPECT_EQ(20u, get_split_pri(CT_QUESTION));
   EXPECT_EQ(21u, get_split_pri(CT_FPAREN_OPEN));
   EXPECT_EQ(25u, get_split_pri(CT_VOLATILE));
   EXPECT_EQ(0u, get_split_pri(CT_WORD));
}

} // namespace

#include "combine_skip.h"

#include "flag_parens.h"

#include "marking_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using marking_test::MarkingTest;


/**
 * The attribute and __declspec parens as the symbol pass leaves them:
 * attribute parens become function parens with parent CT_ATTRIBUTE, the
 * __declspec parens keep their type and get parent CT_DECLSPEC.
 */
void mark_attribute_parens()
{
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      chunk_t *next = chunk_get_next_ncnnl(pc);

      if (  chunk_is_token(pc, CT_ATTRIBUTE)
         && chunk_is_token(next, CT_PAREN_OPEN))
      {
         flag_parens(next, PCF_NONE, CT_FPAREN_OPEN, CT_ATTRIBUTE, false);
      }
      else if (  chunk_is_token(pc, CT_DECLSPEC)
              && chunk_is_token(next, CT_PAREN_OPEN))
      {
         flag_parens(next, PCF_NONE, CT_NONE, CT_DECLSPEC, false);
      }
   }
}


struct SkipCase
{
   const char  *name;
   std::size_t lang;
   const char  *text;
   chunk_t *(*skip)(chunk_t *);
   const char  *start;          //!< text of the start chunk
   std::size_t start_n;         //!< which one of the chunks with that text
   const char  *result;         //!< text of the expected chunk, nullptr for null
   std::size_t result_n;
};


class SkipHelpersTest : public MarkingTest
{
};


TEST_F(SkipHelpersTest, EachHelperStopsWhereItsConstructEnds)
{
   const std::vector<SkipCase> cases = {
      // attributes
      { "attribute_next after parens", LANG_C, "__attribute__((packed)) struct s;\n",
        skip_attribute_next, "__attribute__", 0, "struct", 0 },
      { "attribute_next without parens", LANG_C, "__attribute__ struct s;\n",
        skip_attribute_next, "__attribute__", 0, "__attribute__", 0 },
      { "attribute stops at the first parens", LANG_C,
        "__attribute__((a)) __attribute__((b)) int x;\n",
        skip_attribute, "__attribute__", 0, ")", 1 },
      { "attribute on another chunk", LANG_C, "int x;\n",
        skip_attribute, "x", 0, "x", 0 },
      { "attribute_prev at the file start", LANG_C, "__attribute__((a)) int x;\n",
        skip_attribute_prev, ")", 1, nullptr, 0 },
      { "attribute_prev over two", LANG_C, "int __attribute__((a)) __attribute__((b)) x;\n",
        skip_attribute_prev, ")", 3, "int", 0 },
      // D align
      { "align with colon", LANG_D, "align(4): int x;\n", skip_align, "align", 0, "int", 0 },
      { "align with parens", LANG_D, "align(4) int x;\n", skip_align, "align", 0, "int", 0 },
      { "bare align", LANG_D, "align int x;\n", skip_align, "align", 0, "int", 0 },
      // templates
      { "template_prev", LANG_CPP, "Foo<int> x;\n", skip_template_prev, ">", 0, "Foo", 0 },
      { "template_next", LANG_CPP, "Foo<int> x;\n", skip_template_next, "<", 0, "x", 0 },
      { "template_next on a word", LANG_CPP, "Foo<int> x;\n", skip_template_next, "x", 0, "x", 0 },
      // square brackets
      { "tsquare_next", LANG_JAVA, "int[] a;\n", skip_tsquare_next, "[]", 0, "a", 0 },
      { "tsquare_next over two", LANG_JAVA, "int[][] a;\n", skip_tsquare_next, "[]", 0, "a", 0 },
      { "tsquare_next into a group", LANG_C, "int a[2];\n", skip_tsquare_next, "[", 0, "2", 0 },
      // __declspec
      { "declspec", LANG_CPP, "__declspec(dllexport) int f;\n", skip_declspec, "__declspec", 0, ")", 0 },
      { "declspec_next", LANG_CPP, "__declspec(dllexport) int f;\n",
        skip_declspec_next, "__declspec", 0, "int", 0 },
      { "declspec_next without parens", LANG_CPP, "__declspec int f;\n",
        skip_declspec_next, "__declspec", 0, "__declspec", 0 },
      { "declspec_prev", LANG_CPP, "static __declspec(dllexport) int f;\n",
        skip_declspec_prev, ")", 0, "static", 0 },
      // bracket groups
      { "group_next", LANG_C, "f(a, (b)) + 1;\n",
        skip_matching_brace_bracket_paren_next, "(", 0, "+", 0 },
      { "group_next unmatched", LANG_C, "x = (a;\n",
        skip_matching_brace_bracket_paren_next, "(", 0, nullptr, 0 },
      { "group_rev", LANG_C, "x = a[i + 1];\n",
        skip_to_chunk_before_matching_brace_bracket_paren_rev, "]", 0, "a", 0 },
      // statements
      { "next_statement from a semicolon", LANG_C, "a; b;\n", skip_to_next_statement, ";", 0, ";", 0 },
      { "next_statement at a brace", LANG_C, "if (a) { b; }\n", skip_to_next_statement, "if", 0, "{", 0 },
      { "next_statement at the list end", LANG_C, "a b", skip_to_next_statement, "a", 0, nullptr, 0 },
      // expressions
      { "expression_end in a call", LANG_C, "f(a, b + c, d);\n", skip_to_expression_end, "b", 0, "c", 0 },
      { "expression in a call", LANG_C, "f(a, b + c, d);\n", skip_expression, "b", 0, ",", 1 },
      { "expression to a semicolon", LANG_C, "int x = 1;\n", skip_expression, "x", 0, ";", 0 },
      { "expression_start", LANG_C, "a = b, c = d;\n", skip_to_expression_start, "d", 0, "c", 0 },
      { "expression_rev", LANG_C, "a = b, c = d;\n", skip_expression_rev, "d", 0, ",", 0 },
      { "expression from a comma", LANG_C, "a = b, c;\n", skip_to_expression_end, ",", 0, ",", 0 },
      { "expression in template arguments", LANG_CPP, "Map<K, V> m;\n",
        skip_to_expression_end, "K", 0, "K", 0 },
      { "expression at the list end", LANG_C, "a + b", skip_to_expression_end, "a", 0, "b", 0 },
      // base-type lists
      { "parent_types", LANG_CPP, "class X : A, B::C<T> { };\n",
        skip_parent_types, ":", 0, "{", 0 },
      { "parent_types confused", LANG_CPP, "class X : 3 { };\n", skip_parent_types, ":", 0, ":", 0 },
      { "parent_types at the list end", LANG_CPP, "class X : public A", skip_parent_types, ":", 0, ":", 0 },
   };

   for (const SkipCase &c : cases)
   {
      SCOPED_TRACE(c.name);
      parse(c.lang, c.text);
      mark_attribute_parens();
      chunk_t *start    = find(c.start, c.start_n);
      chunk_t *expected = (c.result != nullptr) ? find(c.result, c.result_n) : nullptr;

      EXPECT_EQ(where(c.skip(start)), where(expected));
   }
}


TEST_F(SkipHelpersTest, BaseTypeListsPassAccessSpecifiers)
{
   parse(LANG_CPP, "class X : public A, protected B { };\n");
   set_chunk_type(find("public"), CT_ACCESS);
   set_chunk_type(find("protected"), CT_ACCESS);
   EXPECT_EQ(where(skip_parent_types(find(":"))), where(find("{")));
}


TEST_F(SkipHelpersTest, NullGivesNull)
{
   for (chunk_t *(*skip)(chunk_t *) : { skip_align, skip_template_next, skip_template_prev,
                                        skip_tsquare_next, skip_attribute, skip_attribute_next,
                                        skip_attribute_prev, skip_declspec, skip_declspec_next,
                                        skip_declspec_prev, skip_matching_brace_bracket_paren_next,
                                        skip_to_chunk_before_matching_brace_bracket_paren_rev,
                                        skip_to_next_statement, skip_to_expression_end,
                                        skip_to_expression_start, skip_expression,
                                        skip_expression_rev, skip_parent_types })
   {
      EXPECT_EQ(skip(nullptr), nullptr);
   }
}


TEST_F(SkipHelpersTest, AStrayAngleDoesNotReachIntoAnotherGroup)
{
   // The first '<' stands on level 0, the '>' inside the parens on level 1.
   parse(LANG_CPP, "Foo<int> x;\nvoid g(int a, int b);\n");
   chunk_t *comma = find(",");

   set_chunk_type(comma, CT_ANGLE_CLOSE);
   EXPECT_EQ(skip_template_prev(comma), nullptr);

   // One token, one bracket.
   parse(LANG_CPP, "<");
   set_chunk_type(find("<"), CT_ANGLE_OPEN);
   EXPECT_EQ(skip_template_next(find("<")), nullptr);
}


TEST_F(SkipHelpersTest, DirectiveBracketsStayInTheirDirective)
{
   // The '<' of the define has no partner in it; the '>' after it must not count.
   parse(LANG_CPP, "#define X a<b\nint c > d;\n");
   chunk_t *lt = find("<");
   chunk_t *gt = find(">");

   set_chunk_type(lt, CT_ANGLE_OPEN);
   set_chunk_type(gt, CT_ANGLE_CLOSE);
   EXPECT_EQ(skip_template_next(lt), nullptr);
}

} // namespace

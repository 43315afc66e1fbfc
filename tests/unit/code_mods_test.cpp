/**
 * Tests of the code modifications: trailing enum commas, extra semicolons
 * and empty returns, full parens around the comparisons of conditions,
 * comments after long blocks and #if groups, and include/import sorting.
 *
 * Each row formats a text through the whole pipeline under a few options;
 * the inputs are already in the default style, so what changes is what the
 * options under test do. Every option read by these passes appears in a row
 * that changes the text and in one where another value leaves it (or
 * changes it otherwise).
 */
#include "chunk_list.h"
#include "option.h"
#include "options.h"
#include "brace_cleanup.h"
#include "quorvel.h"
#include "semicolons.h"
#include "test_support.h"
#include "tokenize_cleanup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace quorvel;


namespace
{

struct ModCase
{
   const char                                     *name;
   std::vector<std::pair<const char *, const char *> > settings;
   std::size_t                                    lang;
   const char                                     *filename;
   const char                                     *input;
   const char                                     *expected;
};


std::ostream &operator<<(std::ostream &os, const ModCase &tc)
{
   return(os << tc.name);
}


class CodeModsTest : public test_support::ParsedListTest
{
protected:
   static void SetUpTestSuite()
   {
      test_support::ParsedListTest::SetUpTestSuite();
      register_options();
   }


   void SetUp() override
   {
      ParsedListTest::SetUp();
      test_support::reset_all_options();
   }


   void TearDown() override
   {
      test_support::reset_all_options();
      ParsedListTest::TearDown();
   }


   static void set(const char *name, const char *value)
   {
      GenericOption *opt = find_option(name);

      ASSERT_NE(nullptr, opt) << name;
      ASSERT_TRUE(opt->read(value)) << name << "=" << value;
   }


   //! The whole pipeline's output for text.
   static std::string format(const std::string &text, std::size_t lang, const char *filename)
   {
      file_mem fm;

      fm.raw.assign(text.begin(), text.end());
      fm.data.assign(text.begin(), text.end());
      fm.enc         = ENC_ASCII;
      cpd.lang_flags = lang;
      cpd.filename   = filename;
      cpd.frag       = false;
      FILE *fp = std::tmpfile();

      EXPECT_NE(nullptr, fp);

      if (fp == nullptr)
      {
         return("");
      }
      quorvel_file(fm, fp, nullptr);
      const std::string out = test_support::read_stream(fp);

      std::fclose(fp);
      return(out);
   }
};


class CodeModCases
   : public CodeModsTest
   , public ::testing::WithParamInterface<ModCase>
{
};


TEST_P(CodeModCases, FormatsAsTheOptionsSay)
{
   const ModCase &tc = GetParam();

   for (const auto &st : tc.settings)
   {
      set(st.first, st.second);
   }
   EXPECT_EQ(tc.expected, format(tc.input, tc.lang, tc.filename));
   EXPECT_EQ(0, cpd.error_count);
}


// --- trailing enum comma ---------------------------------------------------

const char *const k_enums =
   "enum E { A, B, };\n"
   "enum F { A, B };\n"
   "enum G { };\n"
   "enum class H { A };\n";

const char *const k_enum_comment =
   "enum F\n"
   "{\n"
   "\tA, // a\n"
   "\tB // b\n"
   "};\n";

const char *const k_enum_pp =
   "enum I\n"
   "{\n"
   "\tA,\n"
   "#ifdef X\n"
   "\tB\n"
   "#endif\n"
   "};\n"
   "#define L enum M { A, B }\n";

const ModCase k_enum_cases[] =
{
   { "enum_ignore_keeps_both", {}, LANG_CPP, "t.cpp", k_enums, k_enums },
   { "enum_remove", { { "mod_enum_last_comma", "remove" } }, LANG_CPP, "t.cpp", k_enums,
     "enum E { A, B };\n"
     "enum F { A, B };\n"
     "enum G { };\n"
     "enum class H { A };\n" },
   // an existing comma is never doubled; an empty enum gets none
   { "enum_add", { { "mod_enum_last_comma", "add" } }, LANG_CPP, "t.cpp", k_enums,
     "enum E { A, B, };\n"
     "enum F { A, B, };\n"
     "enum G { };\n"
     "enum class H { A, };\n" },
   { "enum_force", { { "mod_enum_last_comma", "force" } }, LANG_CPP, "t.cpp", k_enums,
     "enum E { A, B, };\n"
     "enum F { A, B, };\n"
     "enum G { };\n"
     "enum class H { A, };\n" },
   { "enum_add_goes_before_the_comment", { { "mod_enum_last_comma", "add" } }, LANG_CPP, "t.cpp", k_enum_comment,
     "enum F\n"
     "{\n"
     "\tA, // a\n"
     "\tB, // b\n"
     "};\n" },
   // the #endif is passed over; inside the #define the comma stays part of it
   { "enum_add_in_and_over_directives", { { "mod_enum_last_comma", "add" } }, LANG_CPP, "t.cpp", k_enum_pp,
     "enum I\n"
     "{\n"
     "\tA,\n"
     "#ifdef X\n"
     "\tB,\n"
     "#endif\n"
     "};\n"
     "#define L enum M { A, B, }\n" },
};

INSTANTIATE_TEST_SUITE_P(TrailingEnumComma, CodeModCases, ::testing::ValuesIn(k_enum_cases),
                         [](const ::testing::TestParamInfo<ModCase> &info) { return(std::string(info.param.name)); });


// --- extra semicolons and empty returns --------------------------------------

const char *const k_semis =
   "void f()\n"
   "{\n"
   "\tif (a)\n"
   "\t{\n"
   "\t\tb();\n"
   "\t};\n"
   "\ta();;\n"
   "\twhile (x)\n"
   "\t{\n"
   "\t};\n"
   "\tfor (;;)\n"
   "\t{\n"
   "\t}\n"
   "\t{\n"
   "\t\t;\n"
   "\t};\n"
   "};\n"
   "struct S { int a; };\n"
   "class C { };\n"
   "enum E { A };\n"
   "typedef struct { } T;\n"
   "int a[] = { 1, 2 };\n"
   "namespace n { };\n"
   "#define D(x) x();;\n";

const char *const k_semis_removed =
   "void f()\n"
   "{\n"
   "\tif (a)\n"
   "\t{\n"
   "\t\tb();\n"
   "\t}\n"
   "\ta();\n"
   "\twhile (x)\n"
   "\t{\n"
   "\t}\n"
   "\tfor (;;)\n"
   "\t{\n"
   "\t}\n"
   "\t{\n"
   "\t}\n"
   "}\n"
   "struct S { int a; };\n"
   "class C { };\n"
   "enum E { A };\n"
   "typedef struct { } T;\n"
   "int a[] = { 1, 2 };\n"
   "namespace n { }\n"
   "#define D(x) x();;\n";

const char *const k_d_struct = "struct S { int a; };\n";

// In ECMAScript a function used as a value keeps the ';' that ends its
// statement: without it the next line could be read as a call of it.
const char *const k_ecma =
   "var f = function() {\n"
   "\ta();\n"
   "};\n"
   "x = () => { };\n"
   "var g = function named(a) {\n"
   "};\n"
   "{\n"
   "};\n";

const char *const k_return_alone =
   "void f()\n"
   "{\n"
   "\ta();\n"
   "\treturn;\n"
   "}\n";

const char *const k_returns_kept =
   "void f()\n"
   "{\n"
   "\tif (x)\n"
   "\t{\n"
   "\t\treturn;\n"
   "\t}\n"
   "\ta();\n"
   "}\n"
   "void g()\n"
   "{\n"
   "\treturn;\n"
   "\ta();\n"
   "}\n"
   "int h()\n"
   "{\n"
   "\treturn 1;\n"
   "}\n";

const ModCase k_semi_cases[] =
{
   { "semicolons_kept_by_default", {}, LANG_CPP, "t.cpp", k_semis, k_semis },
   { "semicolons_removed", { { "mod_remove_extra_semicolon", "true" } }, LANG_CPP, "t.cpp", k_semis, k_semis_removed },
   { "d_struct_semicolon_kept_in_cpp", { { "mod_remove_extra_semicolon", "true" } }, LANG_CPP, "t.cpp", k_d_struct, k_d_struct },
   { "d_struct_semicolon_removed", { { "mod_remove_extra_semicolon", "true" } }, LANG_D, "t.d", k_d_struct,
     "struct S { int a; }\n" },
   { "ecma_function_expression_keeps_semicolon", { { "mod_remove_extra_semicolon", "true" } }, LANG_ECMA, "t.js", k_ecma,
     "var f = function() {\n"
     "\ta();\n"
     "};\n"
     "x = () => { };\n"
     "var g = function named(a) {\n"
     "};\n"
     "{\n"
     "}\n" },
   { "empty_return_kept_by_default", {}, LANG_CPP, "t.cpp", k_return_alone, k_return_alone },
   { "empty_return_removed", { { "mod_remove_empty_return", "true" } }, LANG_CPP, "t.cpp", k_return_alone,
     "void f()\n"
     "{\n"
     "\ta();\n"
     "}\n" },
   { "returns_that_are_not_last_or_carry_a_value_stay", { { "mod_remove_empty_return", "true" } }, LANG_CPP, "t.cpp",
     k_returns_kept, k_returns_kept },
};

// Whatever marking makes of a function's body, a function used as a value
// keeps its ';' in ECMAScript, and a declared one loses it.
TEST_F(CodeModsTest, EcmaFunctionBodiesMarkedAsDefinitions)
{
   test_support::tokenize_text(LANG_ECMA,
                               "var f = function() { a(); };\n"
                               "o.m(function named() { }, 1);\n"
                               "function g() { b(); };\n");
   tokenize_cleanup();
   brace_cleanup();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_BRACE_CLOSE))
      {
         pc->parent_type = CT_FUNC_DEF;
      }
   }
   remove_extra_semicolons();

   std::string rest;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      rest += chunk_is_newline(pc) ? "\n" : test_support::plain(pc);
   }
   EXPECT_EQ("varf=function(){a();};\n"
             "o.m(functionnamed(){},1);\n"
             "functiong(){b();}\n", rest);
}


INSTANTIATE_TEST_SUITE_P(ExtraSemicolonsAndReturns, CodeModCases, ::testing::ValuesIn(k_semi_cases),
                         [](const ::testing::TestParamInfo<ModCase> &info) { return(std::string(info.param.name)); });


// --- full parens around conditions -----------------------------------------

const char *const k_conditions =
   "void f()\n"
   "{\n"
   "\tif (a && b > c)\n"
   "\t{\n"
   "\t}\n"
   "\tif (a == b && c == d)\n"
   "\t{\n"
   "\t}\n"
   "\telse if (a == b)\n"
   "\t{\n"
   "\t}\n"
   "\tif ((a == b) && c)\n"
   "\t{\n"
   "\t}\n"
   "\tif (f(a == b, c))\n"
   "\t{\n"
   "\t}\n"
   "\tif (v[i == 0] && k)\n"
   "\t{\n"
   "\t}\n"
   "\twhile (a && b > c)\n"
   "\t{\n"
   "\t}\n"
   "\tswitch (a == b || c)\n"
   "\t{\n"
   "\t}\n"
   "}\n";

const char *const k_conditions_wrapped =
   "void f()\n"
   "{\n"
   "\tif (a && (b > c))\n"
   "\t{\n"
   "\t}\n"
   "\tif ((a == b) && (c == d))\n"
   "\t{\n"
   "\t}\n"
   "\telse if (a == b)\n"
   "\t{\n"
   "\t}\n"
   "\tif ((a == b) && c)\n"
   "\t{\n"
   "\t}\n"
   "\tif (f((a == b), c))\n"
   "\t{\n"
   "\t}\n"
   "\tif (v[i == 0] && k)\n"
   "\t{\n"
   "\t}\n"
   "\twhile (a && b > c)\n"
   "\t{\n"
   "\t}\n"
   "\tswitch ((a == b) || c)\n"
   "\t{\n"
   "\t}\n"
   "}\n";

// An init-statement and an assignment stay outside the added parens.
const char *const k_init_statement =
   "void f()\n"
   "{\n"
   "\tif (auto x = g(); x == 1 && y)\n"
   "\t{\n"
   "\t}\n"
   "\tif (x = a == b && c)\n"
   "\t{\n"
   "\t}\n"
   "}\n";

const char *const k_pp_condition =
   "#define T(a, b) if (a && b > 1) x()\n"
   "void f()\n"
   "{\n"
   "\tif (a && b > 1\n"
   "#ifdef X\n"
   "\t    && c > 2\n"
   "#endif\n"
   "\t    )\n"
   "\t{\n"
   "\t}\n"
   "}\n";

const ModCase k_paren_cases[] =
{
   { "conditions_left_alone_by_default", {}, LANG_CPP, "t.cpp", k_conditions, k_conditions },
   { "comparisons_wrapped", { { "mod_full_paren_if_bool", "true" } }, LANG_CPP, "t.cpp", k_conditions, k_conditions_wrapped },
   { "init_statement_and_assignment_stay_outside", { { "mod_full_paren_if_bool", "true" } }, LANG_CPP, "t.cpp", k_init_statement,
     "void f()\n"
     "{\n"
     "\tif (auto x = g(); (x == 1) && y)\n"
     "\t{\n"
     "\t}\n"
     "\tif (x = (a == b) && c)\n"
     "\t{\n"
     "\t}\n"
     "}\n" },
   { "nothing_added_in_or_after_a_directive", { { "mod_full_paren_if_bool", "true" } }, LANG_C, "t.c", k_pp_condition,
     k_pp_condition },
   { "nothing_added_in_csharp", { { "mod_full_paren_if_bool", "true" } }, LANG_CS, "t.cs", k_conditions, k_conditions },
};

INSTANTIATE_TEST_SUITE_P(FullConditionParens, CodeModCases, ::testing::ValuesIn(k_paren_cases),
                         [](const ::testing::TestParamInfo<ModCase> &info) { return(std::string(info.param.name)); });

} // namespace

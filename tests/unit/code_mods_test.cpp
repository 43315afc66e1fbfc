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
#include "logger.h"
#include "option.h"
#include "options.h"
#include "parens.h"
#include "brace_cleanup.h"
#include "enum_cleanup.h"
#include "quorvel.h"
#include "semicolons.h"
#include "sorting.h"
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
   // the lines after a nested enum keep their indentation
   { "enum_add_in_a_function", { { "mod_enum_last_comma", "add" } }, LANG_CPP, "t.cpp",
     "void f()\n{\n\tenum S { foo = 1 };\n\tg();\n}\n",
     "void f()\n{\n\tenum S { foo = 1, };\n\tg();\n}\n" },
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

// The value of a D manifest constant is no enum body.
const char *const k_d_manifest = "enum EPS = double.epsilon;\nenum E { A }\n";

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
   { "d_manifest_constant_keeps_semicolon", { { "mod_remove_extra_semicolon", "true" } }, LANG_D, "t.d", k_d_manifest, k_d_manifest },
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
   // a method defined in its class body keeps its bare return
   { "method_in_class_keeps_empty_return", { { "mod_remove_empty_return", "true" } }, LANG_CPP, "t.cpp",
     "class C\n{\nvoid f()\n{\n\treturn;\n}\n};\n", "class C\n{\nvoid f()\n{\n\treturn;\n}\n};\n" },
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

// --- comments after long blocks and #if groups --------------------------------

// 5 line ends between the braces of run, 1 between those of the switch.
const char *const k_function_cpp =
   "int a::b::run(int x)\n"
   "{\n"
   "\tswitch (x)\n"
   "\t{\n"
   "\t}\n"
   "\treturn x;\n"
   "}\n";

const char *const k_function_c =
   "int run(int x)\n"
   "{\n"
   "\tswitch (x)\n"
   "\t{\n"
   "\t}\n"
   "\treturn x;\n"
   "} // done\n"
   "int other(int x)\n"
   "{\n"
   "\tx++;\n"
   "\treturn x;\n"
   "}\n";

const char *const k_namespaces =
   "namespace ns\n"
   "{\n"
   "int a;\n"
   "}\n"
   "namespace\n"
   "{\n"
   "int b;\n"
   "}\n";

const char *const k_classes =
   "class K\n"
   "{\n"
   "int e;\n"
   "int f;\n"
   "}\n"
   "class L\n"
   "{\n"
   "int e;\n"
   "int f;\n"
   "};\n";

// 2 line ends from the #if to the #else, 4 to the #endif.
const char *const k_if_group =
   "#if A\n"
   "int a;\n"
   "#else\n"
   "int b;\n"
   "#endif\n";

// A "*/" in the condition must not end the generated comment early.
const char *const k_if_condition =
   "#if X*/Y /* note */ && \\\n"
   "        Z\n"
   "int a;\n"
   "#endif\n"
   "#ifdef Q\n"
   "int b;\n"
   "#endif // kept\n";

const ModCase k_long_cases[] =
{
   { "function_named_at_its_length", { { "mod_add_long_function_closebrace_comment", "5" } }, LANG_CPP, "t.cpp", k_function_cpp,
     "int a::b::run(int x)\n"
     "{\n"
     "\tswitch (x)\n"
     "\t{\n"
     "\t}\n"
     "\treturn x;\n"
     "} // a::b::run\n" },
   { "function_shorter_than_the_option", { { "mod_add_long_function_closebrace_comment", "6" } }, LANG_CPP, "t.cpp", k_function_cpp,
     k_function_cpp },
   // a body already followed by a comment gets none; C gets block comments
   { "function_in_c", { { "mod_add_long_function_closebrace_comment", "2" } }, LANG_C, "t.c", k_function_c,
     "int run(int x)\n"
     "{\n"
     "\tswitch (x)\n"
     "\t{\n"
     "\t}\n"
     "\treturn x;\n"
     "} // done\n"
     "int other(int x)\n"
     "{\n"
     "\tx++;\n"
     "\treturn x;\n"
     "} /* other */\n" },
   { "switch_named", { { "mod_add_long_switch_closebrace_comment", "1" } }, LANG_CPP, "t.cpp", k_function_cpp,
     "int a::b::run(int x)\n"
     "{\n"
     "\tswitch (x)\n"
     "\t{\n"
     "\t} // switch\n"
     "\treturn x;\n"
     "}\n" },
   { "switch_shorter_than_the_option", { { "mod_add_long_switch_closebrace_comment", "2" } }, LANG_CPP, "t.cpp", k_function_cpp,
     k_function_cpp },
   { "namespaces_named", { { "mod_add_long_namespace_closebrace_comment", "2" } }, LANG_CPP, "t.cpp", k_namespaces,
     "namespace ns\n"
     "{\n"
     "int a;\n"
     "} // namespace ns\n"
     "namespace\n"
     "{\n"
     "int b;\n"
     "} // namespace\n" },
   { "namespaces_shorter_than_the_option", { { "mod_add_long_namespace_closebrace_comment", "3" } }, LANG_CPP, "t.cpp", k_namespaces,
     k_namespaces },
   // in C++ only the class closed by "};" is named
   { "class_named_after_its_semicolon_in_cpp", { { "mod_add_long_class_closebrace_comment", "3" } }, LANG_CPP, "t.cpp", k_classes,
     "class K\n"
     "{\n"
     "int e;\n"
     "int f;\n"
     "}\n"
     "class L\n"
     "{\n"
     "int e;\n"
     "int f;\n"
     "}; // class L\n" },
   { "class_named_in_csharp", { { "mod_add_long_class_closebrace_comment", "3" } }, LANG_CS, "t.cs",
     "class K\n{\nint e;\nint f;\n}\n",
     "class K\n{\nint e;\nint f;\n} // class K\n" },
   { "class_named_in_java", { { "mod_add_long_class_closebrace_comment", "3" } }, LANG_JAVA, "t.java",
     "class K\n{\nint e;\nint f;\n}\n",
     "class K\n{\nint e;\nint f;\n} /* class K */\n" },
   { "class_shorter_than_the_option", { { "mod_add_long_class_closebrace_comment", "4" } }, LANG_JAVA, "t.java",
     "class K\n{\nint e;\nint f;\n}\n",
     "class K\n{\nint e;\nint f;\n}\n" },
   { "if_group_in_c", { { "mod_add_long_ifdef_endif_comment", "3" }, { "mod_add_long_ifdef_else_comment", "1" } }, LANG_C, "t.c",
     k_if_group,
     "#if A\n"
     "int a;\n"
     "#else  /* if A */\n"
     "int b;\n"
     "#endif /* if A */\n" },
   { "if_group_in_cpp", { { "mod_add_long_ifdef_endif_comment", "3" }, { "mod_add_long_ifdef_else_comment", "1" } }, LANG_CPP, "t.cpp",
     k_if_group,
     "#if A\n"
     "int a;\n"
     "#else // if A\n"
     "int b;\n"
     "#endif // if A\n" },
   // the counts must be exceeded, not only reached
   { "if_group_not_longer_than_the_options", { { "mod_add_long_ifdef_endif_comment", "4" }, { "mod_add_long_ifdef_else_comment", "2" } },
     LANG_C, "t.c", k_if_group, k_if_group },
   { "if_condition_in_c_comment", { { "mod_add_long_ifdef_endif_comment", "1" } }, LANG_C, "t.c", k_if_condition,
     "#if X*/Y /* note */ && \\\n"
     "        Z\n"
     "int a;\n"
     "#endif /* if X* /Y            && Z */\n"
     "#ifdef Q\n"
     "int b;\n"
     "#endif // kept\n" },
   { "if_condition_in_cpp_comment", { { "mod_add_long_ifdef_endif_comment", "1" } }, LANG_CPP, "t.cpp", k_if_condition,
     "#if X*/Y /* note */ && \\\n"
     "        Z\n"
     "int a;\n"
     "#endif // if X*/Y            && Z\n"
     "#ifdef Q\n"
     "int b;\n"
     "#endif // kept\n" },
   { "if_condition_in_csharp_is_a_block_comment", { { "mod_add_long_ifdef_endif_comment", "1" } }, LANG_CS, "t.cs",
     "#if A\nint a;\n#endif\n",
     "#if A\nint a;\n#endif /* if A */\n" },
};

// The comments of a long block and of an #if group are placed so that a
// second run over the output changes nothing, also where the next line
// starts with a comment of its own.
TEST_F(CodeModsTest, LongBlockCommentsSettleInOneRun)
{
   set("mod_add_long_switch_closebrace_comment", "1");
   set("mod_add_long_function_closebrace_comment", "3");
   set("mod_add_long_ifdef_endif_comment", "1");
   const std::string in =
      "int f(int x)\n"
      "{\n"
      "  switch (x)\n"
      "  {\n"
      "  }\n"
      "  /*NOTREACHED*/ g();\n"
      "#if A\n"
      "  h();\n"
      "#endif\n"
      "  // tail\n"
      "  return x;\n"
      "}\n";
   const std::string once  = format(in, LANG_C, "t.c");
   const std::string twice = format(once, LANG_C, "t.c");

   EXPECT_NE(std::string::npos, once.find("} /* switch */")) << once;
   EXPECT_NE(std::string::npos, once.find("#endif /* if A */")) << once;
   EXPECT_EQ(once, twice);
}


INSTANTIATE_TEST_SUITE_P(LongBlockComments, CodeModCases, ::testing::ValuesIn(k_long_cases),
                         [](const ::testing::TestParamInfo<ModCase> &info) { return(std::string(info.param.name)); });


// --- include, import and using sorting ---------------------------------------

const char *const k_quotes_angles = "#include \"b.h\"\n#include <a.h>\n#include \"a.h\"\n";
const char *const k_extensionless = "#include <stdio.h>\n#include <vector>\n";
const char *const k_own_header    = "#include \"bar.h\"\n#include \"foo_bar.h\"\n#include \"foo.h\"\n";
const char *const k_cases         = "#include <b.h>\n#include <B.h>\n#include <a.h>\n";
const char *const k_extensions    = "#include <ab.h>\n#include <a.hpp>\n";
const char *const k_categories    = "#include <z.h>\n#include <a.h>\n#include <q.h>\n#include <m.h>\n";
const char *const k_imports       = "import a.b.C;\nimport a.b.A;\nimport a.b.c;\nimport a.b;\n";
const char *const k_usings        = "using System.Text;\nusing System;\nusing Alpha;\n";
const char *const k_groups        =
   "#include <b.h>\n"
   "#include \"z.h\"\n"
   "\n"
   "#include <a.h>\n"
   "#include <b.h>\n"
   "#include <vector>\n"
   "#include \"g.h\"\n";

const ModCase k_sort_cases[] =
{
   { "includes_unsorted_by_default", {}, LANG_CPP, "t.cpp", k_quotes_angles, k_quotes_angles },
   // '"' sorts before '<'
   { "includes_by_text", { { "mod_sort_include", "true" } }, LANG_CPP, "t.cpp", k_quotes_angles,
     "#include \"a.h\"\n#include \"b.h\"\n#include <a.h>\n" },
   { "angle_over_quotes", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_prioritize_angle_over_quotes", "true" } },
     LANG_CPP, "t.cpp", k_quotes_angles,
     "#include <a.h>\n#include \"a.h\"\n#include \"b.h\"\n" },
   { "extension_kept_in_the_order", { { "mod_sort_include", "true" } }, LANG_CPP, "t.cpp", k_extensionless, k_extensionless },
   { "extensionless_first", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_prioritize_extensionless", "true" } },
     LANG_CPP, "t.cpp", k_extensionless,
     "#include <vector>\n#include <stdio.h>\n" },
   { "own_header_by_text", { { "mod_sort_include", "true" } }, LANG_CPP, "src/foo.cpp", k_own_header,
     "#include \"bar.h\"\n#include \"foo.h\"\n#include \"foo_bar.h\"\n" },
   { "own_header_first", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_prioritize_filename", "true" } },
     LANG_CPP, "src/foo.cpp", k_own_header,
     "#include \"foo.h\"\n#include \"bar.h\"\n#include \"foo_bar.h\"\n" },
   { "own_header_ends_at_a_word_boundary", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_prioritize_filename", "true" } },
     LANG_C, "foo.c", "#include \"bar.h\"\n#include \"foo-bar.h\"\n#include \"zoo.h\"\n",
     "#include \"foo-bar.h\"\n#include \"bar.h\"\n#include \"zoo.h\"\n" },
   // equal without case: the earlier line stays first
   { "case_ignored", { { "mod_sort_include", "true" } }, LANG_C, "t.c", k_cases,
     "#include <a.h>\n#include <b.h>\n#include <B.h>\n" },
   { "case_sensitive", { { "mod_sort_include", "true" }, { "mod_sort_case_sensitive", "true" } }, LANG_C, "t.c", k_cases,
     "#include <B.h>\n#include <a.h>\n#include <b.h>\n" },
   { "extension_compared", { { "mod_sort_include", "true" } }, LANG_C, "t.c", k_extensions,
     "#include <a.hpp>\n#include <ab.h>\n" },
   { "extension_ignored", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_ignore_extension", "true" } }, LANG_C, "t.c",
     k_extensions, k_extensions },
   { "categories_first", { { "mod_sort_include", "true" }, { "include_category_0", "<m.*" }, { "include_category_1", "<z.*" },
                           { "include_category_2", "<q.*" } }, LANG_C, "t.c", k_categories,
     "#include <m.h>\n#include <z.h>\n#include <q.h>\n#include <a.h>\n" },
   { "categories_unset", { { "mod_sort_include", "true" } }, LANG_C, "t.c", k_categories,
     "#include <a.h>\n#include <m.h>\n#include <q.h>\n#include <z.h>\n" },
   // the walk goes on over the dotted parts; the shorter line first
   { "java_imports", { { "mod_sort_import", "true" } }, LANG_JAVA, "t.java", k_imports,
     "import a.b;\nimport a.b.A;\nimport a.b.c;\nimport a.b.C;\n" },
   { "java_imports_need_their_option", { { "mod_sort_include", "true" }, { "mod_sort_using", "true" } }, LANG_JAVA, "t.java",
     k_imports, k_imports },
   { "csharp_usings", { { "mod_sort_using", "true" } }, LANG_CS, "t.cs", k_usings,
     "using Alpha;\nusing System;\nusing System.Text;\n" },
   { "csharp_usings_need_their_option", { { "mod_sort_import", "true" } }, LANG_CS, "t.cs", k_usings, k_usings },
   // a blank line ends a run; a run of one line and a line without its final newline stay
   { "blank_line_splits_runs", { { "mod_sort_include", "true" } }, LANG_CPP, "g.cpp", k_groups,
     "#include \"z.h\"\n"
     "#include <b.h>\n"
     "\n"
     "#include \"g.h\"\n"
     "#include <a.h>\n"
     "#include <b.h>\n"
     "#include <vector>\n" },
   // one run: blank lines between quotes and angles, dotted and plain names
   // and after the file's own header; the repeated <b.h> goes
   { "grouped", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_grouping_enabled", "true" } }, LANG_CPP, "g.cpp", k_groups,
     "#include \"g.h\"\n"
     "\n"
     "#include \"z.h\"\n"
     "\n"
     "#include <a.h>\n"
     "#include <b.h>\n"
     "\n"
     "#include <vector>\n" },
   { "grouped_by_category", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_grouping_enabled", "true" },
                              { "include_category_0", "<m.*" } }, LANG_C, "t.c", k_categories,
     "#include <m.h>\n\n#include <a.h>\n#include <q.h>\n#include <z.h>\n" },
   // a comment line ends a run; without case the lower-case letter sorts
   // first, so the two <a.h> meet and one goes, while <A.h> stays
   { "grouping_deletes_only_repeats", { { "mod_sort_include", "true" }, { "mod_sort_incl_import_grouping_enabled", "true" } },
     LANG_C, "t.c", "#include <b.h>\n// c\n#include <a.h>\n#include <A.h>\n#include <a.h>\n",
     "#include <b.h>\n// c\n#include <a.h>\n#include <A.h>\n" },
   // only lines of the very same text are repeats: "a.h" and "a.c" name two files
   { "grouping_keeps_lines_equal_only_without_extension",
     { { "mod_sort_include", "true" }, { "mod_sort_incl_import_grouping_enabled", "true" },
       { "mod_sort_incl_import_ignore_extension", "true" } },
     LANG_C, "t.c", "#include \"a.h\"\n#include \"a.c\"\n", "#include \"a.h\"\n#include \"a.c\"\n" },
   // a directive continued by a backslash-newline ends the run and stays whole
   { "continued_directive_ends_the_run", { { "mod_sort_include", "true" } }, LANG_C, "t.c",
     "#include <c.h>\n#include <b.h> \\\n        /* x */\n#include <a.h>\n",
     "#include <c.h>\n#include <b.h> \\\n        /* x */\n#include <a.h>\n" },
   { "last_line_without_newline_unsorted", { { "mod_sort_include", "true" } }, LANG_C, "t.c", "#include <b.h>\n#include <a.h>",
     "#include <b.h>\n#include <a.h>" },
};

INSTANTIATE_TEST_SUITE_P(IncludeSorting, CodeModCases, ::testing::ValuesIn(k_sort_cases),
                         [](const ::testing::TestParamInfo<ModCase> &info) { return(std::string(info.param.name)); });


// A generated file may hold thousands of includes in one run: it is sorted
// like any other.
TEST_F(CodeModsTest, LongRunIsSortedWhole)
{
   std::string in;
   std::string expected;

   for (int idx = 1500; idx > 0; idx--)
   {
      in += "#include <h" + std::to_string(10000 + idx) + ".h>\n";
   }

   for (int idx = 1; idx <= 1500; idx++)
   {
      expected += "#include <h" + std::to_string(10000 + idx) + ".h>\n";
   }
   set("mod_sort_include", "true");
   EXPECT_EQ(expected, format(in, LANG_C, "t.c"));
   EXPECT_EQ(0, cpd.error_count);
}


// A category that is no regular expression is reported, counted and left
// out; the other categories and the sorting go on.
TEST_F(CodeModsTest, InvalidCategoryIsCountedAndSkipped)
{
   set("mod_sort_include", "true");
   set("include_category_0", "<(m");
   set("include_category_1", "<z.*");

   FILE       *old_file = log_get_file();
   log_mask_t old_mask;
   log_mask_t only_errors;

   log_get_mask(old_mask);
   FILE *capture = std::tmpfile();

   ASSERT_NE(nullptr, capture);
   log_init(capture);
   log_set_mask(only_errors);
   log_set_sev(LERR, true);

   const std::string out = format("#include <a.h>\n#include <m.h>\n#include <z.h>\n", LANG_C, "t.c");

   log_flush(false);
   const std::string err = test_support::read_stream(capture);

   log_init(old_file);
   log_set_mask(old_mask);
   std::fclose(capture);

   EXPECT_EQ("#include <z.h>\n#include <a.h>\n#include <m.h>\n", out);
   EXPECT_EQ(1, cpd.error_count);
   EXPECT_NE(std::string::npos, err.find("include_category_0")) << err;
}

// --- what the passes leave on the chunks -------------------------------------

//! Tokenizes text and runs the clean-up and brace passes (parens typed, levels set).
void parse(std::size_t lang, const std::string &text)
{
   test_support::tokenize_text(lang, text);
   tokenize_cleanup();
   brace_cleanup();
}


// The wrapped operand is one level deeper; the new parens keep the level
// of the operand's surroundings and copy its context flags.
TEST_F(CodeModsTest, AddedParensNestTheOperand)
{
   set("mod_full_paren_if_bool", "true");
   parse(LANG_C, "void f()\n{\n\tif (a && b > c)\n\t{\n\t}\n}\n");
   chunk_t *b = test_support::find_chunk("b");

   ASSERT_NE(nullptr, b);
   const std::size_t level = b->level;

   do_parens();

   chunk_t *open  = chunk_get_prev(b);
   chunk_t *gt    = chunk_get_next(b);
   chunk_t *c     = chunk_get_next(gt);
   chunk_t *close = chunk_get_next(c);

   ASSERT_TRUE(chunk_is_token(open, CT_PAREN_OPEN));
   ASSERT_TRUE(chunk_is_token(close, CT_PAREN_CLOSE));
   EXPECT_EQ(level, open->level);
   EXPECT_EQ(level, close->level);
   EXPECT_EQ(level + 1, b->level);
   EXPECT_EQ(level + 1, gt->level);
   EXPECT_EQ(level + 1, c->level);
   EXPECT_EQ(b->flags & PCF_CONTEXT_FLAGS, open->flags);
   EXPECT_EQ(c->orig_line, close->orig_line);
   EXPECT_EQ(chunk_get_next(close), chunk_skip_to_match(chunk_get_prev_type(b, CT_SPAREN_OPEN, -1)));
}


// An added comma stands at the nesting of the value it follows and takes
// its context flags: inside a #define it belongs to the directive.
TEST_F(CodeModsTest, AddedEnumCommaTakesTheValuesPlace)
{
   set("mod_enum_last_comma", "add");
   parse(LANG_C, "#define L enum M { A, B }\nvoid f()\n{\n\tenum N { C };\n}\n");

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  chunk_is_token(pc, CT_BRACE_CLOSE)
         && chunk_is_token(chunk_get_next(pc), CT_SEMICOLON))
      {
         pc->parent_type = CT_ENUM;
      }
   }
   chunk_t *define_close = chunk_get_next(test_support::find_chunk("B"));

   ASSERT_NE(nullptr, define_close);
   define_close->parent_type = CT_ENUM;
   enum_cleanup();

   const chunk_t *b         = test_support::find_chunk("B");
   const chunk_t *c         = test_support::find_chunk("C");
   chunk_t       *in_define = chunk_get_next(const_cast<chunk_t *>(b));
   chunk_t       *nested    = chunk_get_next(const_cast<chunk_t *>(c));

   ASSERT_TRUE(chunk_is_token(in_define, CT_COMMA));
   ASSERT_TRUE(chunk_is_token(nested, CT_COMMA));
   EXPECT_TRUE(in_define->flags.test(PCF_IN_PREPROC));
   EXPECT_EQ(b->flags & PCF_CONTEXT_FLAGS, in_define->flags);
   EXPECT_EQ(c->flags & PCF_CONTEXT_FLAGS, nested->flags);
   EXPECT_EQ(2u, c->level);
   EXPECT_EQ(c->level, nested->level);
   EXPECT_EQ(c->brace_level, nested->brace_level);
   EXPECT_EQ(c->pp_level, nested->pp_level);
   EXPECT_TRUE(chunk_is_token(chunk_get_next(nested), CT_BRACE_CLOSE));
}


// The semicolon after a brace pair that marking left without a parent: only
// a plain block statement loses it.
TEST_F(CodeModsTest, SemicolonAfterAnUnplacedBody)
{
   const struct
   {
      const char *text;
      const char *rest;
   }
   cases[] =
   {
      { "a();\n{ b(); };\n", "a();{b();}" },
      { "if (a) b(); else { };\n", "if(a)b();else{}" },
      { "#if A\n#endif\n{ };\n", "#ifA#endif{}" },
      { "auto m = []() noexcept { };\n", "autom=[]()noexcept{};" },
      { "auto v = S{ 1 };\n", "autov=S{1};" },
      { "return { 1 };\n", "return{1};" },
      { "auto p = new int[2] { 1, 2 };\n", "autop=newint[2]{1,2};" },
      { "x = y ^ { };\n", "x=y^{};" },
   };

   for (const auto &tc : cases)
   {
      parse(LANG_CPP, tc.text);

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         if (  chunk_is_token(pc, CT_BRACE_OPEN)
            || chunk_is_token(pc, CT_BRACE_CLOSE))
         {
            pc->parent_type = CT_NONE;
         }
      }
      remove_extra_semicolons();

      std::string rest;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         rest += chunk_is_newline(pc) ? "" : test_support::plain(pc);
      }
      EXPECT_EQ(tc.rest, rest) << tc.text;
   }
}


// Grouping counts one change per line of the run but the last (for setting
// its line break) plus each blank line it inserts; plain sorting counts none.
TEST_F(CodeModsTest, SortingCountsItsNewlineEdits)
{
   const struct
   {
      bool        grouping;
      const char  *text;
      int         changes;
   }
   cases[] =
   {
      { false, "#include <b.h>\n#include <a.h>\n", 0 },
      { true, "#include <b.h>\n#include <a.h>\n", 1 },
      { true, "#include <b.h>\n\n#include <a.h>\n#include <c.h>\n", 2 },
      { true, "#include <b.h>\n#include \"a.h\"\n", 2 },
   };

   for (const auto &tc : cases)
   {
      test_support::reset_all_options();
      set("mod_sort_include", "true");
      set("mod_sort_incl_import_grouping_enabled", tc.grouping ? "true" : "false");
      parse(LANG_C, tc.text);
      cpd.filename = "t.c";
      cpd.changes  = 0;
      sort_imports();
      EXPECT_EQ(tc.changes, cpd.changes) << tc.text;
   }
}

} // namespace

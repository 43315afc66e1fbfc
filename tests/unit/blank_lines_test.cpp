/**
 * Blank lines and braces through the whole pipeline: every option of the
 * blank-line rules, the blank lines around statements, functions and
 * variable blocks, the file ends and the brace passes, each with a value
 * and another value that gives another output; each output is formatted
 * again with the same options and must come back unchanged (what --check
 * asks of a formatted file). Corner cases of the case braces and of the
 * rules that need a rare marking are tested on chunk lists prepared by hand.
 */
#include "braces.h"
#include "brace_cleanup.h"
#include "chunk_list.h"
#include "newlines.h"
#include "options.h"
#include "parent_for_pp.h"
#include "quorvel.h"
#include "quorvel_emscripten.h"
#include "tokenize_cleanup.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

namespace options = quorvel::options;


//! One option: with value the input becomes expected, with other it becomes other_expected.
struct BlankCase
{
   // Passed to option_set_value as it stands and also used in the test name, so it must be the
   // option's exact name, made of letters, digits and underscores.
   const char  *option;
   // The tested setting. It also becomes part of the test name, so it too is limited to letters,
   // digits and underscores; a value such as -1 would not be accepted there.
   const char  *value;
   // The contrasting setting, run on the same input. Often it is the neutral one, 0 or ignore,
   // which shows what the text looks like when the rule does nothing.
   const char  *other;
   // One of the LANG_ flags. binding_language must know it, otherwise the row runs as C++.
   std::size_t lang;
   // Used for both settings, so it has to contain a place where the two settings give different
   // results.
   const char  *input;
   // Must itself be stable: formatting this text again with the same options has to return it
   // unchanged, or the row fails even if the first pass was right.
   const char  *expected;
   const char  *other_expected;
   // The settings are applied before option, which therefore wins if both name the same one.
   // Separate items by exactly one blank: a doubled blank yields an empty item and the test fails
   // on an empty option name.
   const char  *also = nullptr;       //!< further "name=value" settings, blank separated
};


// Builds names such as nl_max_3_0 from option, value and row index. The index is what keeps them
// unique, as several rows share option and value, for example the three with mod_full_brace_if set
// to remove. Inserting a row renumbers those behind it.
std::string case_name(const ::testing::TestParamInfo<BlankCase> &info)
{
   return(std::string(info.param.option) + "_" + info.param.value + "_" + std::to_string(info.index));
}


// The table uses the formatter's own LANG_ flags while the binding takes its own enumeration, so
// each language used in the table is translated here.
binding::language_e binding_language(std::size_t lang)
{
   switch (lang)
   {
   case LANG_C:
      return(binding::LANGUAGE_C);

   case LANG_CS:
      return(binding::LANGUAGE_CS);

   case LANG_JAVA:
      return(binding::LANGUAGE_JAVA);

   case LANG_OC:
      return(binding::LANGUAGE_OC);

   case LANG_PAWN:
      return(binding::LANGUAGE_PAWN);

   // C++ rows end up here, and so does any language without a case above. A row in a new language
   // needs its own case, or it is silently formatted as C++.
   default:
      return(binding::LANGUAGE_CPP);
   }
}


// Runs each row through the public binding, from text to text, so the rules are tested together
// with tokenizing, marking, indenting and output. The options are global, which is why they are
// reset before and after each test and again for each of the two settings.
class BlankLineOptionTest : public ::testing::TestWithParam<BlankCase>
{
protected:
   void SetUp() override
   {
      // initialize comes first, then the log is silenced and the options are reset, so the test
      // starts from defaults whatever ran before it.
      binding::initialize();
      binding::quiet();
      binding::reset_options();
   }


   void TearDown() override
   {
      // Ends the formatter's run before the options go back to their defaults, so that nothing of
      // this row reaches the next test.
      quorvel_end();
      binding::reset_options();
   }


   // A helper returning void, which ASSERT_EQ requires. A refused setting leaves only this
   // function: configure carries on with the next one, but the test is already marked as failed.
   static void set(const std::string &name, const std::string &value)
   {
      ASSERT_EQ(0, binding::option_set_value(name, value)) << name << " = " << value;
   }


   //! The settings of the case with option at value.
   static void configure(const BlankCase &c, const char *value)
   {
      // Starts from defaults because a test configures twice, and settings of the first round must
      // not reach the second. The order below sets priority: the common indent of 3 columns
      // without tabs, then also, then the tested option.
      binding::reset_options();
      set("indent_columns", "3");
      set("indent_with_tabs", "0");

      if (c.also != nullptr)
      {
         // A working copy that is cut from the front. For "nl_after_func_proto_group=2
         // nl_class_leave_one_liners=true nl_func_leave_one_liners=true" the loop runs three times
         // and takes one item off each time.
         std::string rest = c.also;

         while (!rest.empty())
         {
            const std::size_t blank = rest.find(' ');
            // For the last item there is no blank, blank is npos, and substr then takes everything
            // that is left.
            const std::string item  = rest.substr(0, blank);
            // Splits at the first equals sign: "nl_start_of_file_min=2" gives the name
            // nl_start_of_file_min and the value 2.
            const std::size_t eq    = item.find('=');

            set(item.substr(0, eq), item.substr(eq + 1));
            // The last item needs its own branch: npos + 1 wraps round to 0, so substr would
            // return the whole rest again and the loop would not end.
            rest = (blank == std::string::npos) ? "" : rest.substr(blank + 1);
         }
      }
      set(c.option, value);
   }


   // The round trip a host makes, with the options as they stand. It sets none itself, so
   // configure has to run first.
   static std::string format(const std::string &text, std::size_t lang)
   {
      // c_str stays valid during the call because text is a reference to a string that the caller
      // keeps alive. The fragment and keep-list arguments are left at their defaults.
      std::intptr_t res = binding::format(reinterpret_cast<std::intptr_t>(text.c_str()), binding_language(lang));

      // The binding returns 0 when there are no output bytes. The marker turns that into an
      // ordinary mismatch with the expected text.
      if (res == 0)
      {
         return("<null>");
      }
      char        *p = reinterpret_cast<char *>(res);
      // The result is copied first, since the buffer belongs to the caller and is released right
      // after.
      std::string out(p);

      free(p);
      return(out);
   }


   //! The output with option at value; formatting it again changes nothing.
   static std::string settled(const BlankCase &c, const char *value)
   {
      // Configured once for both runs below, so the second pass sees exactly the options of the
      // first.
      configure(c, value);
      const std::string out = format(c.input, c.lang);

      // An EXPECT, so an unstable result is reported and the first output is still returned for
      // comparison with the table. A rule that adds a line on each run, instead of bringing the
      // count to a target, is caught here.
      EXPECT_EQ(out, format(out, c.lang)) << c.option << " = " << value << ": formatted again it changes";
      return(out);
   }
};


TEST_P(BlankLineOptionTest, ValueAndOtherValueGiveTheirOwnSettledOutput)
{
   // Each row counts as one test, so a row that fails doesn't keep the others from running.
   const BlankCase &c = GetParam();

   EXPECT_EQ(c.expected, settled(c, c.value)) << c.option << " = " << c.value;
   // The second call resets and configures again, so this result doesn't depend on the first one
   // having run.
   EXPECT_EQ(c.other_expected, settled(c, c.other)) << c.option << " = " << c.other;
   // Checks the table itself: a row with the same text for both settings would pass without
   // showing that the option does anything.
   EXPECT_NE(std::string(c.expected), std::string(c.other_expected)) << c.option;
}


// Numeric options count line feeds, not empty lines: nl_before_class at 3 leaves two empty lines
// before the class, and nl_max at 3 cuts five empty lines down to two. The value 0 leaves the
// spacing as it was. Class members come back without indent under the settings of configure, so
// the expected texts differ from the input there too. An option may have several rows, for
// instance one for adding lines and one for cutting them.
const BlankCase g_cases[] =
{
   { "nl_max", "3", "0", LANG_C,
     "int a;\n"
     "\n"
     "\n"
     "\n"
     "\n"
     "\n"
     "int b;\n",
     "int a;\n"
     "\n"
     "\n"
     "int b;\n",
     "int a;\n"
     "\n"
     "\n"
     "\n"
     "\n"
     "\n"
     "int b;\n" },
   { "nl_before_c_comment", "2", "0", LANG_C,
     "int a;\n"
     "/* b */\n"
     "int c;\n",
     "int a;\n"
     "\n"
     "/* b */\n"
     "int c;\n",
     "int a;\n"
     "/* b */\n"
     "int c;\n" },
   { "nl_before_cpp_comment", "2", "0", LANG_CPP,
     "int a;\n"
     "// b\n"
     "int c;\n",
     "int a;\n"
     "\n"
     "// b\n"
     "int c;\n",
     "int a;\n"
     "// b\n"
     "int c;\n" },
   { "nl_before_class", "3", "0", LANG_CPP,
     "int a;\n"
     "// about A\n"
     "class A\n"
     "{\n"
     "   int x;\n"
     "};\n",
     "int a;\n"
     "\n"
     "\n"
     "// about A\n"
     "class A\n"
     "{\n"
     "int x;\n"
     "};\n",
     "int a;\n"
     "// about A\n"
     "class A\n"
     "{\n"
     "int x;\n"
     "};\n" },
   { "nl_before_namespace", "2", "0", LANG_CPP,
     "int a;\n"
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n",
     "int a;\n"
     "\n"
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n",
     "int a;\n"
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n" },
   { "nl_after_namespace", "2", "0", LANG_CPP,
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n"
     "int a;\n",
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n"
     "\n"
     "int a;\n",
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n"
     "int a;\n" },
   { "nl_inside_empty_func", "2", "0", LANG_CPP,
     "void f()\n"
     "{\n"
     "}\n",
     "void f()\n"
     "{\n"
     "\n"
     "}\n",
     "void f()\n"
     "{\n"
     "}\n" },
   { "nl_after_access_spec", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "public:\n"
     "   int x;\n"
     "};\n",
     "class A\n"
     "{\n"
     "public:\n"
     "\n"
     "int x;\n"
     "};\n",
     "class A\n"
     "{\n"
     "public:\n"
     "int x;\n"
     "};\n" },
   { "nl_before_access_spec", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "   int y;\n"
     "public:\n"
     "   int x;\n"
     "};\n",
     "class A\n"
     "{\n"
     "int y;\n"
     "\n"
     "public:\n"
     "int x;\n"
     "};\n",
     "class A\n"
     "{\n"
     "int y;\n"
     "public:\n"
     "int x;\n"
     "};\n" },
   { "nl_after_func_body", "3", "0", LANG_CPP,
     "void f()\n"
     "{\n"
     "   g();\n"
     "}\n"
     "int a;\n",
     "void f()\n"
     "{\n"
     "   g();\n"
     "}\n"
     "\n"
     "\n"
     "int a;\n",
     "void f()\n"
     "{\n"
     "   g();\n"
     "}\n"
     "int a;\n" },
   { "nl_after_func_body_class", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "   void f()\n"
     "   {\n"
     "      g();\n"
     "   }\n"
     "   int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   g();\n"
     "}\n"
     "\n"
     "int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   g();\n"
     "}\n"
     "int a;\n"
     "};\n" },
   { "nl_after_func_proto", "2", "0", LANG_C,
     "void f(void);\n"
     "void g(void);\n",
     "void f(void);\n"
     "\n"
     "void g(void);\n",
     "void f(void);\n"
     "void g(void);\n" },
   { "nl_after_func_proto_group", "3", "0", LANG_C,
     "void f(void);\n"
     "void g(void);\n"
     "int a;\n",
     "void f(void);\n"
     "void g(void);\n"
     "\n"
     "\n"
     "int a;\n",
     "void f(void);\n"
     "void g(void);\n"
     "int a;\n" },
   { "nl_after_func_class_proto_group", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "   A();\n"
     "   ~A();\n"
     "   int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "A();\n"
     "~A();\n"
     "\n"
     "int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "A();\n"
     "~A();\n"
     "int a;\n"
     "};\n" },
   { "nl_after_class", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "   int x;\n"
     "};\n"
     "int a;\n",
     "class A\n"
     "{\n"
     "int x;\n"
     "};\n"
     "\n"
     "int a;\n",
     "class A\n"
     "{\n"
     "int x;\n"
     "};\n"
     "int a;\n" },
   { "nl_after_struct", "2", "0", LANG_C,
     "struct a\n"
     "{\n"
     "   int b;\n"
     "};\n"
     "int c;\n"
     "struct d\n"
     "{\n"
     "   int e;\n"
     "} f;\n"
     "int g;\n",
     "struct a\n"
     "{\n"
     "   int b;\n"
     "};\n"
     "\n"
     "int c;\n"
     "struct d\n"
     "{\n"
     "   int e;\n"
     "} f;\n"
     "int g;\n",
     "struct a\n"
     "{\n"
     "   int b;\n"
     "};\n"
     "int c;\n"
     "struct d\n"
     "{\n"
     "   int e;\n"
     "} f;\n"
     "int g;\n" },
   { "nl_after_try_catch_finally", "2", "0", LANG_CPP,
     "void f()\n"
     "{\n"
     "   try\n"
     "   {\n"
     "      g();\n"
     "   }\n"
     "   catch (int e)\n"
     "   {\n"
     "      h();\n"
     "   }\n"
     "   i();\n"
     "}\n",
     "void f()\n"
     "{\n"
     "   try\n"
     "   {\n"
     "      g();\n"
     "   }\n"
     "   catch (int e)\n"
     "   {\n"
     "      h();\n"
     "   }\n"
     "\n"
     "   i();\n"
     "}\n",
     "void f()\n"
     "{\n"
     "   try\n"
     "   {\n"
     "      g();\n"
     "   }\n"
     "   catch (int e)\n"
     "   {\n"
     "      h();\n"
     "   }\n"
     "   i();\n"
     "}\n" },
   { "nl_between_get_set", "2", "0", LANG_CS,
     "class A\n"
     "{\n"
     "   int P\n"
     "   {\n"
     "      get { return 1; }\n"
     "      set { }\n"
     "   }\n"
     "}\n",
     "class A\n"
     "{\n"
     "int P\n"
     "{\n"
     "   get { return 1; }\n"
     "\n"
     "   set { }\n"
     "}\n"
     "}\n",
     "class A\n"
     "{\n"
     "int P\n"
     "{\n"
     "   get { return 1; }\n"
     "   set { }\n"
     "}\n"
     "}\n" },
   { "nl_inside_namespace", "2", "0", LANG_CPP,
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n",
     "namespace n\n"
     "{\n"
     "\n"
     "int x;\n"
     "\n"
     "}\n",
     "namespace n\n"
     "{\n"
     "int x;\n"
     "}\n" },
   { "nl_before_whole_file_ifdef", "2", "0", LANG_C,
     "// c\n"
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n",
     "// c\n"
     "\n"
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n",
     "// c\n"
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n" },
   { "nl_before_whole_file_endif", "2", "0", LANG_C,
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n",
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "\n"
     "#endif\n",
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n" },
   { "nl_before_block_comment", "3", "0", LANG_C,
     "int a;\n"
     "/* b\n"
     " * c */\n"
     "int c;\n",
     "int a;\n"
     "\n"
     "\n"
     "/* b\n"
     " * c */\n"
     "int c;\n",
     "int a;\n"
     "/* b\n"
     " * c */\n"
     "int c;\n" },
   { "nl_after_func_body_one_liner", "2", "0", LANG_CPP,
     "void f() { g(); }\n"
     "int a;\n",
     "void f() { g(); }\n"
     "\n"
     "int a;\n",
     "void f() { g(); }\n"
     "int a;\n",
     "nl_func_leave_one_liners=true" },
   { "nl_after_func_class_proto", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "   A();\n"
     "   ~A();\n"
     "   int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "A();\n"
     "\n"
     "~A();\n"
     "\n"
     "int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "A();\n"
     "~A();\n"
     "int a;\n"
     "};\n" },
   { "nl_comment_func_def", "2", "0", LANG_C,
     "/*\n"
     " * f\n"
     " */\n"
     "void f(void)\n"
     "{\n"
     "}\n",
     "/*\n"
     " * f\n"
     " */\n"
     "\n"
     "void f(void)\n"
     "{\n"
     "}\n",
     "/*\n"
     " * f\n"
     " */\n"
     "void f(void)\n"
     "{\n"
     "}\n" },
   { "nl_after_whole_file_ifdef", "2", "0", LANG_C,
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n",
     "#ifndef H\n"
     "\n"
     "#define H\n"
     "int a;\n"
     "#endif\n",
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n" },
   { "nl_after_whole_file_endif", "2", "0", LANG_C,
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n"
     "// end\n",
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n"
     "\n"
     "// end\n",
     "#ifndef H\n"
     "#define H\n"
     "int a;\n"
     "#endif\n"
     "// end\n" },
   { "nl_class_leave_one_liner_groups", "true", "false", LANG_CPP,
     "class A\n"
     "{\n"
     "   int f() { return 1; }\n"
     "   int g() { return 2; }\n"
     "   int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "int f() { return 1; }\n"
     "int g() { return 2; }\n"
     "\n"
     "int a;\n"
     "};\n",
     "class A\n"
     "{\n"
     "int f() { return 1; }\n"
     "int g() { return 2; }\n"
     "int a;\n"
     "};\n",
     "nl_after_func_proto_group=2 nl_class_leave_one_liners=true nl_func_leave_one_liners=true" },
   { "nl_before_if", "add", "remove", LANG_C,
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "\n"
     "   y = 2;\n"
     "   if (a)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "\n"
     "   y = 2;\n"
     "\n"
     "   if (a)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "\n"
     "   y = 2;\n"
     "   if (a)\n"
     "      b();\n"
     "}\n" },
   { "nl_before_if", "force", "remove", LANG_C,
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "\n"
     "   if (a)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "   if (a)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   if (a)\n"
     "      b();\n"
     "}\n" },
   { "nl_after_if", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "      c();\n"
     "   d();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "      c();\n"
     "\n"
     "   d();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "      c();\n"
     "   d();\n"
     "}\n" },
   { "nl_before_for", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   for (;;)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "   for (;;)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   for (;;)\n"
     "      b();\n"
     "}\n" },
   { "nl_after_for", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   for (;;)\n"
     "   {\n"
     "      b();\n"
     "   } // loop\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   for (;;)\n"
     "   {\n"
     "      b();\n"
     "   } // loop\n"
     "\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   for (;;)\n"
     "   {\n"
     "      b();\n"
     "   } // loop\n"
     "   c();\n"
     "}\n" },
   { "nl_before_while", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   while (a)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "   while (a)\n"
     "      b();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   while (a)\n"
     "      b();\n"
     "}\n" },
   { "nl_after_while", "remove", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   while (a)\n"
     "      b();\n"
     "\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   while (a)\n"
     "      b();\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   while (a)\n"
     "      b();\n"
     "\n"
     "   c();\n"
     "}\n" },
   { "nl_before_switch", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   switch (a)\n"
     "   {\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "   switch (a)\n"
     "   {\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   switch (a)\n"
     "   {\n"
     "   }\n"
     "}\n" },
   { "nl_after_switch", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   }\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   }\n"
     "\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   }\n"
     "   c();\n"
     "}\n" },
   { "nl_before_synchronized", "add", "ignore", LANG_JAVA,
     "class A\n"
     "{\n"
     "   void f()\n"
     "   {\n"
     "      x = 1;\n"
     "      synchronized (a)\n"
     "      {\n"
     "         b();\n"
     "      }\n"
     "   }\n"
     "}\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "   synchronized (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "}\n"
     "}\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   x = 1;\n"
     "   synchronized (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "}\n"
     "}\n" },
   { "nl_after_synchronized", "add", "ignore", LANG_JAVA,
     "class A\n"
     "{\n"
     "   void f()\n"
     "   {\n"
     "      synchronized (a)\n"
     "      {\n"
     "         b();\n"
     "      }\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   synchronized (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "\n"
     "   c();\n"
     "}\n"
     "}\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   synchronized (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   c();\n"
     "}\n"
     "}\n" },
   { "nl_before_do", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x = 1;\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "}\n" },
   { "nl_after_do", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "   c();\n"
     "}\n" },
   { "nl_oc_before_interface", "add", "ignore", LANG_OC,
     "int a;\n"
     "@interface A\n"
     "@end\n",
     "int a;\n"
     "\n"
     "@interface A\n"
     "@end\n",
     "int a;\n"
     "@interface A\n"
     "@end\n" },
   { "nl_oc_before_end", "add", "ignore", LANG_OC,
     "@interface A\n"
     "- (void)f;\n"
     "@end\n",
     "@interface A\n"
     "- (void)f;\n"
     "\n"
     "@end\n",
     "@interface A\n"
     "- (void)f;\n"
     "@end\n" },
   { "nl_oc_before_implementation", "add", "ignore", LANG_OC,
     "int a;\n"
     "@implementation A\n"
     "@end\n",
     "int a;\n"
     "\n"
     "@implementation A\n"
     "@end\n",
     "int a;\n"
     "@implementation A\n"
     "@end\n" },
   { "nl_before_func_body_def", "3", "0", LANG_CPP,
     "int a;\n"
     "// about f\n"
     "template <class T>\n"
     "int f(T x)\n"
     "{\n"
     "   return 1;\n"
     "}\n",
     "int a;\n"
     "\n"
     "\n"
     "// about f\n"
     "template <class T>\n"
     "int f(T x)\n"
     "{\n"
     "   return 1;\n"
     "}\n",
     "int a;\n"
     "// about f\n"
     "template <class T>\n"
     "int f(T x)\n"
     "{\n"
     "   return 1;\n"
     "}\n" },
   { "nl_before_func_body_proto", "2", "0", LANG_C,
     "int a;\n"
     "int f(void);\n",
     "int a;\n"
     "\n"
     "int f(void);\n",
     "int a;\n"
     "int f(void);\n" },
   { "nl_before_func_class_def", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "   int a;\n"
     "   A()\n"
     "   {\n"
     "   }\n"
     "};\n",
     "class A\n"
     "{\n"
     "int a;\n"
     "\n"
     "A()\n"
     "{\n"
     "}\n"
     "};\n",
     "class A\n"
     "{\n"
     "int a;\n"
     "A()\n"
     "{\n"
     "}\n"
     "};\n" },
   { "nl_before_func_class_proto", "2", "0", LANG_CPP,
     "class A\n"
     "{\n"
     "   int a;\n"
     "   A();\n"
     "};\n",
     "class A\n"
     "{\n"
     "int a;\n"
     "\n"
     "A();\n"
     "};\n",
     "class A\n"
     "{\n"
     "int a;\n"
     "A();\n"
     "};\n" },
   { "nl_var_def_blk_end", "2", "0", LANG_C,
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "   int b;\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "   int b;\n"
     "\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "   int b;\n"
     "   a = 1;\n"
     "}\n" },
   { "nl_func_var_def_blk", "1", "0", LANG_C,
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "   a = 1;\n"
     "}\n" },
   { "nl_var_def_blk_start", "2", "0", LANG_C,
     "void f(void)\n"
     "{\n"
     "   g();\n"
     "   int a;\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   g();\n"
     "\n"
     "   int a;\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   g();\n"
     "   int a;\n"
     "   a = 1;\n"
     "}\n" },
   { "nl_var_def_blk_in", "1", "0", LANG_C,
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "\n"
     "\n"
     "   int b;\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "   int b;\n"
     "   a = 1;\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   int a;\n"
     "\n"
     "\n"
     "   int b;\n"
     "   a = 1;\n"
     "}\n" },
   { "nl_max_blank_in_func", "2", "0", LANG_C,
     "int a;\n"
     "\n"
     "\n"
     "\n"
     "void f(void)\n"
     "{\n"
     "   a = 1;\n"
     "\n"
     "\n"
     "\n"
     "   a = 2;\n"
     "}\n",
     "int a;\n"
     "\n"
     "\n"
     "\n"
     "void f(void)\n"
     "{\n"
     "   a = 1;\n"
     "\n"
     "   a = 2;\n"
     "}\n",
     "int a;\n"
     "\n"
     "\n"
     "\n"
     "void f(void)\n"
     "{\n"
     "   a = 1;\n"
     "\n"
     "\n"
     "\n"
     "   a = 2;\n"
     "}\n" },
   { "nl_squeeze_ifdef", "true", "false", LANG_C,
     "void f(void)\n"
     "{\n"
     "#ifdef X\n"
     "\n"
     "   a = 1;\n"
     "\n"
     "#else\n"
     "\n"
     "   a = 2;\n"
     "\n"
     "#endif\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "#ifdef X\n"
     "   a = 1;\n"
     "#else\n"
     "   a = 2;\n"
     "#endif\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "#ifdef X\n"
     "\n"
     "   a = 1;\n"
     "\n"
     "#else\n"
     "\n"
     "   a = 2;\n"
     "\n"
     "#endif\n"
     "}\n" },
   { "nl_squeeze_ifdef_top_level", "true", "false", LANG_C,
     "#ifdef X\n"
     "\n"
     "int a;\n"
     "\n"
     "#endif\n"
     "int b;\n",
     "#ifdef X\n"
     "int a;\n"
     "#endif\n"
     "int b;\n",
     "#ifdef X\n"
     "\n"
     "int a;\n"
     "\n"
     "#endif\n"
     "int b;\n",
     "nl_squeeze_ifdef=true" },
   { "nl_start_of_file", "remove", "ignore", LANG_C,
     "\n"
     "\n"
     "\n"
     "int a;\n",
     "int a;\n",
     "\n"
     "\n"
     "\n"
     "int a;\n" },
   { "nl_start_of_file", "force", "ignore", LANG_C,
     "\n"
     "\n"
     "\n"
     "int a;\n",
     "\n"
     "\n"
     "int a;\n",
     "\n"
     "\n"
     "\n"
     "int a;\n",
     "nl_start_of_file_min=2" },
   { "nl_start_of_file_min", "2", "0", LANG_C,
     "int a;\n",
     "\n"
     "\n"
     "int a;\n",
     "int a;\n",
     "nl_start_of_file=add" },
   { "nl_end_of_file", "force", "ignore", LANG_C,
     "int a;\n"
     "\n"
     "\n",
     "int a;\n",
     "int a;\n"
     "\n"
     "\n",
     "nl_end_of_file_min=1" },
   { "nl_end_of_file", "remove", "ignore", LANG_C,
     "int a;\n",
     "int a;",
     "int a;\n" },
   { "nl_end_of_file_min", "3", "0", LANG_C,
     "int a;",
     "int a;\n"
     "\n"
     "\n",
     "int a;",
     "nl_end_of_file=add" },
   { "nl_end_of_file", "force", "ignore", LANG_C,
     "int a;",
     "int a;\n",
     "int a;" },
   { "nl_squeeze_paren_close", "true", "false", LANG_C,
     "void f(void)\n"
     "{\n"
     "   foo(\n"
     "      bar(y\n"
     "   ));\n"
     "   foo(bar(x\n"
     "   )\n"
     "   );\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   foo(\n"
     "      bar(y\n"
     "          )\n"
     "      );\n"
     "   foo(bar(x\n"
     "           ));\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   foo(\n"
     "      bar(y\n"
     "          ));\n"
     "   foo(bar(x\n"
     "           )\n"
     "       );\n"
     "}\n" },
   { "mod_full_brace_if", "remove", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   c();\n"
     "}\n" },
   { "mod_full_brace_if", "add", "remove", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else if (c)\n"
     "      d();\n"
     "   else\n"
     "      e(); // last\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a) {\n"
     "      b();\n"
     "   }\n"
     "   else if (c) {\n"
     "      d();\n"
     "   }\n"
     "   else {\n"
     "      e(); // last\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else if (c)\n"
     "      d();\n"
     "   else\n"
     "      e(); // last\n"
     "}\n" },
   { "mod_full_brace_if", "remove", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      if (c)\n"
     "         d();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else if (c)\n"
     "      d();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      if (c)\n"
     "         d();\n"
     "   }\n"
     "}\n" },
   { "nl_else_if", "add", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      if (c)\n"
     "         d();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "   if (c)\n"
     "      d();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else if (c)\n"
     "      d();\n"
     "}\n",
     "mod_full_brace_if=remove" },
   { "mod_full_brace_for", "add", "remove", LANG_C,
     "void f(void)\n"
     "{\n"
     "   for (;;)\n"
     "      b();\n"
     "   for (;;)\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   for (;;) {\n"
     "      b();\n"
     "   }\n"
     "   for (;;)\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   for (;;)\n"
     "      b();\n"
     "   for (;;)\n"
     "      c();\n"
     "}\n" },
   { "mod_full_brace_while", "force", "remove", LANG_C,
     "void f(void)\n"
     "{\n"
     "   while (a)\n"
     "      b();\n"
     "   while (a)\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   while (a) {\n"
     "      b();\n"
     "   }\n"
     "   while (a)\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   while (a)\n"
     "      b();\n"
     "   while (a)\n"
     "      c();\n"
     "}\n" },
   { "mod_full_brace_do", "add", "remove", LANG_C,
     "void f(void)\n"
     "{\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "   do\n"
     "   {\n"
     "      c();\n"
     "   } while (a);\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   do {\n"
     "      b();\n"
     "   }\n"
     "   while (a);\n"
     "   do\n"
     "   {\n"
     "      c();\n"
     "   } while (a);\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   do\n"
     "      b();\n"
     "   while (a);\n"
     "   do\n"
     "      c();\n"
     "   while (a);\n"
     "}\n" },
   { "mod_full_brace_using", "add", "remove", LANG_CS,
     "class A\n"
     "{\n"
     "   void f()\n"
     "   {\n"
     "      using (a)\n"
     "         b();\n"
     "      using (c)\n"
     "      {\n"
     "         d();\n"
     "      }\n"
     "   }\n"
     "}\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   using (a) {\n"
     "      b();\n"
     "   }\n"
     "   using (c)\n"
     "   {\n"
     "      d();\n"
     "   }\n"
     "}\n"
     "}\n",
     "class A\n"
     "{\n"
     "void f()\n"
     "{\n"
     "   using (a)\n"
     "      b();\n"
     "   using (c)\n"
     "   {\n"
     "      d();\n"
     "   }\n"
     "}\n"
     "}\n" },
   { "mod_full_brace_if_chain", "true", "false", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "   {\n"
     "      c();\n"
     "      d();\n"
     "   }\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a) {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      c();\n"
     "      d();\n"
     "   }\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "      c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "   {\n"
     "      c();\n"
     "      d();\n"
     "   }\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n" },
   { "mod_full_brace_if_chain_only", "true", "false", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "   else\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b();\n"
     "   else\n"
     "      c();\n"
     "}\n",
     "mod_full_brace_if_chain=true" },
   { "mod_full_brace_nl", "2", "0", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b(1,\n"
     "        2);\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "   {\n"
     "      b(1,\n"
     "        2);\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b(1,\n"
     "        2);\n"
     "}\n",
     "mod_full_brace_if=remove" },
   { "mod_full_brace_nl_block_rem_mlcond", "true", "false", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a &&\n"
     "       b)\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a &&\n"
     "       b)\n"
     "   {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a &&\n"
     "       b)\n"
     "      c();\n"
     "}\n",
     "mod_full_brace_if=remove" },
   { "mod_full_brace_function", "add", "ignore", LANG_PAWN,
     "f()\n"
     "   return 1;\n",
     "f()\n"
     "{\n"
     "   return 1;\n"
     "}",
     "f()\n"
     "   return 1;\n" },
   // a declaration after other code on its line: the blank line goes
   // before that line; the file's first code is never deleted
   { "nl_before_class", "2", "0", LANG_CPP,
     "int z;\n"
     "int a; class A\n"
     "{\n"
     "   int x;\n"
     "};\n",
     "int z;\n"
     "\n"
     "int a; class A\n"
     "{\n"
     "int x;\n"
     "};\n",
     "int z;\n"
     "int a; class A\n"
     "{\n"
     "int x;\n"
     "};\n" },
   { "nl_before_namespace", "2", "0", LANG_CPP,
     "int z;\n"
     "int a; namespace n\n"
     "{\n"
     "int x;\n"
     "}\n",
     "int z;\n"
     "\n"
     "int a; namespace n\n"
     "{\n"
     "int x;\n"
     "}\n",
     "int z;\n"
     "int a; namespace n\n"
     "{\n"
     "int x;\n"
     "}\n" },
   { "nl_start_of_file", "force", "ignore", LANG_C,
     "\n"
     "\n"
     "int a;\n",
     "int a;\n",
     "\n"
     "\n"
     "int a;\n" },
   { "nl_start_of_file", "remove", "force", LANG_C,
     "int a;\n",
     "int a;\n",
     "\n"
     "int a;\n",
     "nl_start_of_file_min=1" },
   // a directive body splits only with nl_define_macro; a brace after a
   // blank line keeps the blank line; a long body makes the whole chain braced
   { "nl_define_macro", "true", "false", LANG_C,
     "#define M x = 1; if (a) b()\n",
     "#define M x = 1; \\\n"
     "   if (a) b()\n",
     "#define M x = 1; if (a) b()\n",
     "nl_before_if=add" },
   { "mod_full_brace_if", "remove", "ignore", LANG_C,
     "void f(void)\n"
     "{\n"
     "   x();\n"
     "\n"
     "   if (a)\n"
     "\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x();\n"
     "\n"
     "   if (a)\n"
     "\n"
     "      b();\n"
     "\n"
     "   c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   x();\n"
     "\n"
     "   if (a)\n"
     "\n"
     "   {\n"
     "      b();\n"
     "   }\n"
     "\n"
     "   c();\n"
     "}\n" },
   { "mod_full_brace_nl", "2", "0", LANG_C,
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b(1,\n"
     "        2,\n"
     "        3);\n"
     "   else\n"
     "      c();\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a) {\n"
     "      b(1,\n"
     "        2,\n"
     "        3);\n"
     "   }\n"
     "   else {\n"
     "      c();\n"
     "   }\n"
     "}\n",
     "void f(void)\n"
     "{\n"
     "   if (a)\n"
     "      b(1,\n"
     "        2,\n"
     "        3);\n"
     "   else\n"
     "      c();\n"
     "}\n",
     "mod_full_brace_if_chain=true" },
   // the case colons as the marking passes give them; a removed brace takes its gap along
   { "mod_case_brace", "add", "remove", LANG_C,
     "void f(int a)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   case 1: { x(); } break;\n"
     "   case 2:\n"
     "      y();\n"
     "      break;\n"
     "   default: { z(); }\n"
     "   }\n"
     "}\n",
     "void f(int a)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   case 1: { x(); } break;\n"
     "   case 2: {\n"
     "      y();\n"
     "      break;\n"
     "   }\n"
     "   default: { z(); }\n"
     "   }\n"
     "}\n",
     "void f(int a)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   case 1: x(); break;\n"
     "   case 2:\n"
     "      y();\n"
     "      break;\n"
     "   default: z();\n"
     "   }\n"
     "}\n" },
   // only a break that begins its line after a brace that does moves inside
   { "mod_move_case_break", "true", "false", LANG_C,
     "void f(int a)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   case 1:\n"
     "   {\n"
     "      x();\n"
     "   }\n"
     "   break;\n"
     "   case 2: {\n"
     "      y();\n"
     "   } break;\n"
     "   }\n"
     "}\n",
     "void f(int a)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   case 1:\n"
     "   {\n"
     "      x();\n"
     "      break;\n"
     "   }\n"
     "   case 2: {\n"
     "      y();\n"
     "   } break;\n"
     "   }\n"
     "}\n",
     "void f(int a)\n"
     "{\n"
     "   switch (a)\n"
     "   {\n"
     "   case 1:\n"
     "   {\n"
     "      x();\n"
     "   }\n"
     "   break;\n"
     "   case 2: {\n"
     "      y();\n"
     "   } break;\n"
     "   }\n"
     "}\n" },
   // the line before the property's first statement chunk and the one after its body
   { "nl_around_cs_property", "2", "0", LANG_CS,
     "class A\n"
     "{\n"
     "int a;\n"
     "// the P\n"
     "int P\n"
     "{\n"
     "   get { return a; }\n"
     "}\n"
     "int b;\n"
     "}\n",
     "class A\n"
     "{\n"
     "int a;\n"
     "// the P\n"
     "\n"
     "int P\n"
     "{\n"
     "   get { return a; }\n"
     "}\n"
     "\n"
     "int b;\n"
     "}\n",
     "class A\n"
     "{\n"
     "int a;\n"
     "// the P\n"
     "int P\n"
     "{\n"
     "   get { return a; }\n"
     "}\n"
     "int b;\n"
     "}\n" },
};

// Turns each row of the table into a test of its own, named by case_name. A new row needs nothing
// more than its entry in g_cases.
INSTANTIATE_TEST_SUITE_P(Pipeline, BlankLineOptionTest, ::testing::ValuesIn(g_cases), case_name);


// ------------------------------------------------------------------------
// Chunk lists prepared by hand: the marking the symbol passes would give

class BraceListTest : public test_support::ParsedListTest
{
protected:
   // Hides the base function of the same name, so the base has to be called explicitly or its
   // setup for the suite would be skipped.
   static void SetUpTestSuite()
   {
      ParsedListTest::SetUpTestSuite();
      // These tests write to the option variables directly and never go through
      // binding::initialize, so the options are registered here, once and before the first SetUp
      // resets them.
      quorvel::register_options();
   }


   // The base prepares its state first; the options and the two counters in cpd are added on top
   // of it.
   void SetUp() override
   {
      ParsedListTest::SetUp();
      test_support::reset_all_options();
      // Some tests compare this counter with exact numbers such as 0, 2 and 3, so it has to start
      // from zero.
      cpd.changes               = 0;
      // cpd is shared by the whole program. A mark left by an earlier text with an #ifdef around
      // the whole file would otherwise still be set for this one.
      cpd.ifdef_over_whole_file = 0;
   }


   // Undoes the steps of SetUp and calls the base last, so that its own state outlives what was
   // built on it.
   void TearDown() override
   {
      test_support::reset_all_options();
      cpd.changes               = 0;
      cpd.ifdef_over_whole_file = 0;
      ParsedListTest::TearDown();
   }


   // Stops after brace matching. The passes that mark case colons, parents, declarations and
   // statement starts don't run, so each test sets the marks it needs by hand. Options are not
   // touched: a second parse in the same test keeps those set before.
   static void parse(const std::string &text, std::size_t lang = LANG_CPP)
   {
      test_support::tokenize_text(lang, text);
      // The order is that of the passes: the raw tokens are cleaned up first, and brace_cleanup
      // then works on the cleaned list.
      tokenize_cleanup();
      brace_cleanup();
      // Cleared after parsing so that a test counts only the changes made by the pass it calls
      // next.
      cpd.changes = 0;
   }


   //! Every ':' becomes a case colon, as colon classification would make it.
   static void mark_case_colons()
   {
      // Has to run after parse and before do_braces. Since it doesn't look at the context, the
      // test texts must contain no conditional expression, plain label or other colon that isn't
      // part of a case.
      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         // Compares the whole text of the chunk, so a double colon is left as it is.
         if (test_support::plain(pc) == ":")
         {
            pc->type = CT_CASE_COLON;
         }
      }
   }


   //! The n-th chunk with this text.
   static chunk_t *nth(const std::string &text, std::size_t n = 0)
   {
      // n starts at 0, so nth("{", 1) is the second opening brace. It counts in the current list:
      // after a pass has inserted braces, the same number can mean another chunk.
      chunk_t *pc = test_support::find_chunk(text, n);

      // Only records the failure and then returns the null pointer. The callers use the result at
      // once, so the text has to occur at least n + 1 times.
      EXPECT_NE(nullptr, pc) << text << " #" << n;
      return(pc);
   }


   //! Gives the n-th opening brace and its match a parent type.
   static void brace_parent(std::size_t n, c_token_t parent)
   {
      // n counts every opening brace of the text. In the switch tests number 0 is the brace of the
      // switch itself, so the braces of the cases start at 1.
      chunk_t *open  = nth("{", n);
      // Finds the partner through the chunk list, which works because parse has already matched
      // the braces.
      chunk_t *close = chunk_skip_to_match(open);

      open->parent_type = parent;

      // Both ends of a block carry the same parent, as after the real marking. Without a partner
      // only the opening brace is marked.
      if (close != nullptr)
      {
         close->parent_type = parent;
      }
   }


   //! The chunks line by line, joined by blanks, virtual braces left out.
   static std::string render()
   {
      // Makes the list comparable as text without running the output pass. Original spacing is
      // ignored: "x();" becomes "x ( ) ;", so the expected texts show the order of chunks and the
      // line breaks, nothing about columns.
      std::string res;
      bool        line_start = true;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         if (chunk_is_newline(pc))
         {
            // One newline chunk stands for all line feeds in a row: a count of 3 prints three of
            // them, which shows as two empty lines.
            res       += std::string(pc->nl_count, '\n');
            line_start = true;
            continue;
         }

         // Skipped without touching line_start, so a virtual brace between two chunks leaves no
         // doubled blank and none at the start of a line.
         if (chunk_is_vbrace(pc))
         {
            continue;
         }
         // The blank goes before each chunk except the first on its line, so no line ends in one.
         res       += (line_start ? "" : " ") + test_support::plain(pc);
         line_start = false;
      }
      return(res);
   }
};


// Adding braces has to work for a case whose statements start on a new line as well as for one
// written on a single line, and the last case ends at the brace of the switch instead of at
// another label.
TEST_F(BraceListTest, CaseBracesAreAddedAroundEachCaseAndTheStatementsGoOneLevelDeeper)
{
   parse("switch (a)\n{\ncase 1:\nx();\nbreak;\ncase 2: y(); // last\n}\nz();\n");
   mark_case_colons();
   // Taken before the pass, since the level itself depends on the nesting and only the difference
   // matters.
   const std::size_t x_level = nth("x")->level;

   options::mod_case_brace = quorvel::IARF_ADD;
   // The new closing brace follows break on the same line, because do_braces only inserts chunks
   // and leaves the line breaks as they were.
   do_braces();

   // the trailing comment of the last statement stays inside the braces
   EXPECT_EQ("switch ( a )\n{\ncase 1 : {\nx ( ) ;\nbreak ; }\ncase 2 : { y ( ) ; // last\n} }\nz ( ) ;\n", render());
   // Statements inside the new braces must move one level down. Otherwise later passes that go by
   // level would treat them as being outside the block.
   EXPECT_EQ(x_level + 1, nth("x")->level);
   // Brace 1 is the first new one, after that of the switch. It sits on the level of its colon,
   // one above the statements it encloses.
   EXPECT_EQ(nth(":")->level, nth("{", 1)->level);
   // The parent marks the pair as case braces, the same mark the removal tests set by hand.
   EXPECT_EQ(CT_CASE, get_chunk_parent_type(nth("{", 1)));
   EXPECT_EQ(0, cpd.changes);           // the newline loop places the new braces

   // a case already braced or followed directly by another case is left alone
   parse("switch (a)\n{\ncase 1:\ncase 2: { x(); }\nbreak;\n}\n");
   mark_case_colons();
   // The option is still at add from the first half. Case 1 has no statements of its own and case
   // 2 already has a brace after its colon, so the list comes back unchanged, with break still
   // outside.
   do_braces();
   EXPECT_EQ("switch ( a )\n{\ncase 1 :\ncase 2 : { x ( ) ; }\nbreak ;\n}\n", render());
}


// Three braced cases differ only in what stands in or after the block: just a call, a variable
// definition, and a second statement behind the closing brace.
TEST_F(BraceListTest, CaseBracesGoOnlyWhereNothingNeedsThem)
{
   parse("switch (a)\n{\ncase 1: { x(); } break;\ncase 2: { int i = 0; x(i); } break;\ncase 3: { x(); } y();\n}\n");
   mark_case_colons();
   // Braces 1 to 3 belong to the cases and brace 0 to the switch. The removal is meant for case
   // braces, so the parent has to be set first.
   brace_parent(1, CT_CASE);
   brace_parent(2, CT_CASE);
   brace_parent(3, CT_CASE);
   // Stands in for the declaration marking. Without the flag the block of case 2 would look like
   // plain statements, and the reason to keep its braces would be lost.
   nth("i")->flags |= PCF_VAR_DEF;
   // nth finds the first x, the one in case 1, whose braces are about to go.
   const std::size_t x_level = nth("x")->level;

   options::mod_case_brace = quorvel::IARF_REMOVE;
   // Only case 1 loses its braces. Without them the variable in case 2 would belong to the scope
   // of the whole switch, and later labels would jump past its initialisation.
   do_braces();

   // a variable defined in the block, or a statement after it, keeps the braces
   EXPECT_EQ("switch ( a )\n{\ncase 1 : x ( ) ; break ;\ncase 2 : { int i = 0 ; x ( i ) ; } break ;\n"
             "case 3 : { x ( ) ; } y ( ) ;\n}\n", render());
   // The counterpart of adding: once the braces are gone, the statement moves up by one level.
   EXPECT_EQ(x_level - 1, nth("x")->level);

   // outside a switch, at level zero, the braces stay and nothing ends the run
   parse("case 1: { x(); } break;\n");
   mark_case_colons();
   // There is no switch in this text, so the brace of the case is number 0.
   brace_parent(0, CT_CASE);
   // The option is still set to remove. The check covers a run that reaches the end of the list
   // without meeting a closing brace of a switch.
   do_braces();
   EXPECT_EQ("case 1 : { x ( ) ; } break ;\n", render());
}


// The two inputs are alike except for the line break between the closing brace and break, and this
// alone decides whether break moves.
TEST_F(BraceListTest, BreakMovesIntoABracedCaseOnlyWhenBothBeginTheirLines)
{
   const struct
   {
      const char *input;
      const char *expected;
   }
   cases[] =
   {
      { "switch (a)\n{\ncase 1: {\nx();\n}\nbreak;\n}\n", "switch ( a )\n{\ncase 1 : {\nx ( ) ;\nbreak ;\n}\n}\n" },
      { "switch (a)\n{\ncase 1: {\nx();\n} break;\n}\n",  "switch ( a )\n{\ncase 1 : {\nx ( ) ;\n} break ;\n}\n"  },
   };

   // The list is parsed anew for each input, so the marks have to be set again in every round.
   for (const auto &c : cases)
   {
      parse(c.input);
      mark_case_colons();
      // Brace 1 is that of the case. The pass looks for a closing brace with this parent in front
      // of break.
      brace_parent(1, CT_CASE);
      options::mod_move_case_break = true;
      do_braces();
      // In the first input break lands on its own line before the brace, so the block now ends
      // with it. In the second the list must stay exactly as it was.
      EXPECT_EQ(c.expected, render()) << c.input;
   }
}


// The property is marked by hand in two places, its braces and its first chunk, because the rule
// adds lines at both ends.
TEST_F(BraceListTest, PropertyOfCSharpGetsItsBlankLines)
{
   const char *input = "int a;\nint P\n{\nget;\n}\nint b;\n";

   for (const unsigned value : { 2u, 0u })
   {
      // Parsed again for each value, because the first run has already changed the line counts in
      // the list.
      parse(input, LANG_CS);
      brace_parent(0, CT_CS_PROPERTY);
      // Index 1 picks the int in front of P; the ones before a and b are 0 and 2. The parent and
      // the statement flag together say that the property starts here.
      nth("int", 1)->parent_type = CT_CS_PROPERTY;
      nth("int", 1)->flags      |= PCF_STMT_START;
      options::nl_around_cs_property = value;
      do_blank_lines();
      // With 2 there are two line feeds, which is one empty line, before int P and after the
      // closing brace. With 0 the input's line breaks stay.
      EXPECT_EQ(value == 2 ? "int a ;\n\nint P\n{\nget ;\n}\n\nint b ;\n" : "int a ;\nint P\n{\nget ;\n}\nint b ;\n",
                render()) << value;
   }
}


// Guards the way newline_def_blk handles nested blocks: it has to keep track of them without one
// call per level, because input decides how deep the nesting goes.
TEST_F(BraceListTest, VariableBlocksOfADeepNestWalkWithoutRecursion)
{
   // a recursion per nesting level would run out of stack long before this
   const std::size_t depth = 200000;
   // The nested braces stand on one line, with the only variable at the innermost level, so a walk
   // has to get through all 200000 of them to reach it.
   const std::string text  = "void f(void)\n{\n" + std::string(depth, '{') + "int a;\n" + std::string(depth, '}') + "\n}\n";

   parse(text, LANG_C);
   // The rule is switched on so that the walk has a variable block to deal with and doesn't just
   // pass over one.
   options::nl_var_def_blk_end = 2u;
   // Started at the head, the walk runs off the end of the list and returns a null pointer.
   EXPECT_EQ(nullptr, newline_def_blk(chunk_get_head(), false));
   // Started at the opening brace of the function, it stops within the list and returns a chunk.
   // Finishing at all is the main point of both calls.
   EXPECT_NE(nullptr, newline_def_blk(nth("{"), true));
}


// Covers a class that isn't first on its line, where the chunk just before the declaration is code
// and not a newline.
TEST_F(BraceListTest, BlankLineRulesWriteCountsOnlyIntoNewlines)
{
   // the class follows other code on its line: the newline before that line
   // takes the count, the code chunks keep theirs
   parse("int z;\nint a; class A\n{\nint x;\n};\n");
   // Brace 0 is that of the class. The semicolon behind the body gets the same parent below, so
   // the declaration is marked up to its end.
   brace_parent(0, CT_CLASS);
   // The semicolons are those of z, a, x and then the class, so the one that ends the class has
   // index 3.
   nth(";", 3)->parent_type = CT_CLASS;
   options::nl_before_class = 3u;
   do_blank_lines();

   // render ignores the line count of code chunks, so a count written into the wrong chunk
   // wouldn't show in the text. This loop looks at each chunk directly.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      if (!chunk_is_newline(pc))
      {
         EXPECT_EQ(0u, pc->nl_count) << test_support::plain(pc);
      }
   }
   // The count of 3 appears as two empty lines before "int a ; class A", since the line as a whole
   // moves down and is not split.
   EXPECT_EQ("int z ;\n\n\nint a ; class A\n{\nint x ;\n} ;\n", render());
}


// The same text goes through both halves: two line feeds at the start and three at the end, first
// untouched and then forced to one each.
TEST_F(BraceListTest, FileEndsAreLeftAloneInAFragmentAndForceCountsEveryRun)
{
   parse("\n\nint a;\n\n\n", LANG_C);
   options::nl_start_of_file     = quorvel::IARF_REMOVE;
   options::nl_end_of_file       = quorvel::IARF_REMOVE;
   // Any value other than zero marks the text as a fragment, so the two remove settings above must
   // have no effect.
   cpd.frag_offset               = 4;
   newlines_eat_start_end();
   // Cleared straight after the call. If it stayed set, the forced runs below would be skipped as
   // well.
   cpd.frag_offset               = 0;
   EXPECT_EQ("\n\nint a ;\n\n\n", render());
   // A skipped run must not report a change either, otherwise the newline loop would go round
   // again for nothing.
   EXPECT_EQ(0, cpd.changes);

   // a forced start is counted on every run, so the newline loop runs all
   // of its repetitions; the end counts only what differs
   options::nl_start_of_file     = quorvel::IARF_FORCE;
   // The minimum is the target count for force: the start goes from two line feeds to one, and the
   // end from three to one.
   options::nl_start_of_file_min = 1u;
   options::nl_end_of_file       = quorvel::IARF_FORCE;
   options::nl_end_of_file_min   = 1u;
   newlines_eat_start_end();
   EXPECT_EQ("\nint a ;\n", render());
   // One change for the forced start and one for the end, which really went from 3 to 1.
   EXPECT_EQ(2, cpd.changes);
   newlines_eat_start_end();
   // The counter is not cleared between the runs. The second adds one for the start only, as the
   // end already has its single line feed, so 2 becomes 3.
   EXPECT_EQ(3, cpd.changes);
}


// Covers where a new closing brace may go when the next label is a default or when preprocessor
// lines lie between two cases.
TEST_F(BraceListTest, CaseBracesCloseBeforeDefaultAndOutsideDirectiveLines)
{
   const struct
   {
      const char *input;
      const char *expected;
   }
   cases[] =
   {
      // a default label ends the case before it and opens one of its own
      { "switch (a)\n{\ncase 1: x(); break;\ndefault: y(); break;\n}\n",
        "switch ( a )\n{\ncase 1 : { x ( ) ; break ; }\ndefault : { y ( ) ; break ; }\n}\n" },
      // an #if group inside the case: the brace goes after its #endif line
      { "switch (a)\n{\ncase 1:\n#if X\nx();\n#endif\ncase 2: y();\n}\n",
        "switch ( a )\n{\ncase 1 : {\n# if X\nx ( ) ;\n# endif\n} case 2 : { y ( ) ; }\n}\n" },
      // the case inside an #if group: the brace closes before the #endif
      { "switch (a)\n{\n#if X\ncase 1: x();\n#endif\ncase 2: y();\n}\n",
        "switch ( a )\n{\n# if X\ncase 1 : { x ( ) ; }\n# endif\ncase 2 : { y ( ) ; }\n}\n" },
   };

   // Each input is parsed and marked from scratch, while the option is simply set to the same
   // value in every round.
   for (const auto &c : cases)
   {
      parse(c.input);
      mark_case_colons();
      // Has to run before do_braces, which needs the links between the #if lines to tell whether a
      // group lies inside the case or around it.
      do_parent_for_pp();
      options::mod_case_brace = quorvel::IARF_ADD;
      do_braces();
      // A brace placed on a line with #endif would become part of the directive. In the second
      // input it therefore starts the line of case 2, and in the third it closes on the line
      // before #endif, inside the group that holds its case.
      EXPECT_EQ(c.expected, render()) << c.input;
   }
}

} // namespace

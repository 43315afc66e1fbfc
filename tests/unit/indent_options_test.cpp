/**
 * The indentation options, each shown on a small text: with the value of
 * the row the text comes out as expected, and with the row's other value it
 * comes out differently. Every case runs the whole pipeline with four
 * blanks per level and no tabs, unless the row says otherwise.
 */
#include "quorvel_emscripten.h"

#include "binding_decl.h"
#include "quorvel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// One row of the option table. The same input is formatted twice, once with value and once with
// other, and only the first result may equal expected. A row therefore proves two things: that the
// option has the effect shown, and that the effect comes from this option and not from the rest of
// the settings.
struct OptionCase
{
   // The name as the binding layer knows it. It also forms the first half of the test's name and
   // decides in acts_inside_lines() how strictly the texts are compared, so a change of name has
   // to be made there as well.
   const char               *option;
   // Passed on as text whatever the type of the option: "true", a number such as "8", or a word
   // such as "add". An option may have more than one row, as pp_indent does with "add" and
   // "remove", as long as the values differ; option and value together make the test's name.
   const char               *value;
   // It does not have to be the opposite or zero. For indent_columns it is "8": the body of f then
   // starts behind eight blanks instead of two, and that is difference enough. Two values that
   // give the same line starts for the row's input would make the second half of the test fail.
   const char               *other;   //!< a value that must change the output
   // Decides which words and forms are recognized. The rows with delegate, #region or a string
   // starting with @ need C#, those with classes, lambdas or templates C++. Where plain functions
   // and statements will do, the row uses C.
   binding::language_e      lang;
   // Each entry has the form name=value. They are often what makes the option visible at all:
   // indent_braces_no_func exempts function braces from indent_braces, so without
   // "indent_braces=true" there would be nothing to exempt, and both values would give the same
   // text.
   std::vector<const char *> settings; //!< further options the case needs
   // Mostly written flush left, so that every blank at the start of an output line was put there
   // by the formatter. Where a line does begin with blanks, its old column is part of the case:
   // the "// c" of indent_sing_line_comments starts in column 3, because comments in column 1 have
   // an option of their own, indent_col1_comment.
   const char               *input;
   // The blanks at the line starts are the result under test. With indent_paren_close set to 1,
   // for example, "b" stands behind 11 blanks, four for the body plus the seven characters of
   // "foobar(". The closing parenthesis stands behind 10, right under the opening one. With the
   // value 2 it goes back to the four blanks its statement starts with.
   const char               *expected;
};


// Numbers in the rows do not all mean the same. Some are columns counted from 1:
// indent_access_spec=2 puts "public:" behind one blank, and indent_var_def_blk=2 and
// pp_indent_if=2 do likewise. Others are added to the indentation that is there: indent_brace=2
// puts the brace behind 4 + 2 = 6 blanks, indent_member=2 and indent_ctor_init=2 end up at 6 or
// more in the same way. Check which kind an option is before writing a row for it.
const OptionCase option_cases[] =
{
   { "use_indent_func_call_param", "false", "true", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "foobar(a,\n"
        "   b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar(a,\n"
        "   b);\n"
        "}\n" },
   { "use_indent_continue_only_once", "true", "false", binding::LANGUAGE_C, { "indent_continue=4" },
        "void f()\n"
        "{\n"
        "int x = foo(1,\n"
        "2);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    int x = foo(1,\n"
        "        2);\n"
        "}\n" },
   { "indent_cpp_lambda_only_once", "true", "false", binding::LANGUAGE_CPP, { "indent_paren_open_brace=true" },
        "void f()\n"
        "{\n"
        "g(a, [](int x) {\n"
        "return x;\n"
        "});\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    g(a, [](int x) {\n"
        "        return x;\n"
        "    });\n"
        "}\n" },
   { "indent_braces_no_class", "true", "false", binding::LANGUAGE_CPP, { "indent_braces=true", "indent_class=true" },
        "class A\n"
        "{\n"
        "int a;\n"
        "};\n",
        "class A\n"
        "{\n"
        "    int a;\n"
        "};\n" },
   { "indent_braces_no_struct", "true", "false", binding::LANGUAGE_C, { "indent_braces=true" },
        "struct A\n"
        "{\n"
        "int a;\n"
        "};\n",
        "struct A\n"
        "{\n"
        "    int a;\n"
        "};\n" },
   { "indent_class", "true", "false", binding::LANGUAGE_CPP, {  },
        "class A\n"
        "{\n"
        "int x;\n"
        "};\n",
        "class A\n"
        "{\n"
        "    int x;\n"
        "};\n" },
   { "indent_before_class_colon", "2", "0", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A\n"
        ": public B\n"
        "{\n"
        "};\n",
        "class A\n"
        "      : public B\n"
        "{\n"
        "};\n" },
   { "indent_class_colon", "true", "false", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A : public B,\n"
        "public C\n"
        "{\n"
        "};\n",
        "class A : public B,\n"
        "          public C\n"
        "{\n"
        "};\n" },
   { "indent_class_on_colon", "true", "false", binding::LANGUAGE_CPP, { "indent_class_colon=true", "indent_class=true" },
        "class A : public B,\n"
        "public C\n"
        "{\n"
        "};\n",
        "class A : public B,\n"
        "        public C\n"
        "{\n"
        "};\n" },
   { "indent_constr_colon", "true", "false", binding::LANGUAGE_CPP, {  },
        "A::A() : b(1),\n"
        "c(2)\n"
        "{\n"
        "}\n",
        "A::A() : b(1),\n"
        "         c(2)\n"
        "{\n"
        "}\n" },
   { "indent_ctor_init", "2", "0", binding::LANGUAGE_CPP, { "indent_constr_colon=true" },
        "A::A()\n"
        ": b(1),\n"
        "c(2)\n"
        "{\n"
        "}\n",
        "A::A()\n"
        "      : b(1),\n"
        "        c(2)\n"
        "{\n"
        "}\n" },
   { "indent_var_def_blk", "2", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "int a;\n"
        "int b;\n"
        "c();\n"
        "int d;\n"
        "}\n",
        "void f()\n"
        "{\n"
        " int a;\n"
        " int b;\n"
        "    c();\n"
        "    int d;\n"
        "}\n" },
   { "indent_func_class_param", "true", "false", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A\n"
        "{\n"
        "A(int a,\n"
        "int b);\n"
        "};\n",
        "class A\n"
        "{\n"
        "    A(int a,\n"
        "        int b);\n"
        "};\n" },
   { "indent_cpp_lambda_body", "true", "false", binding::LANGUAGE_CPP, {  },
        "void f()\n"
        "{\n"
        "auto l = [](int x) {\n"
        "return x;\n"
        "};\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    auto l = [](int x) {\n"
        "             return x;\n"
        "         };\n"
        "}\n" },
   { "indent_compound_literal_return", "false", "true", binding::LANGUAGE_C, {  },
        "struct s f()\n"
        "{\n"
        "return (struct s) {\n"
        "1\n"
        "};\n"
        "}\n",
        "struct s f()\n"
        "{\n"
        "    return (struct s) {\n"
        "        1\n"
        "    };\n"
        "}\n" },
   { "indent_inside_ternary_operator", "true", "false", binding::LANGUAGE_C, { "pos_conditional=lead" },
        "void f()\n"
        "{\n"
        "x = a\n"
        "? b +\n"
        "d\n"
        ": c;\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = a\n"
        "        ? b +\n"
        "            d\n"
        "        : c;\n"
        "}\n" },
   // off, the body of the outer using is not a level of its own
   { "indent_using_block", "false", "true", binding::LANGUAGE_CS, {  },
        "void f()\n"
        "{\n"
        "using (var r = g())\n"
        "using (var s = h())\n"
        "{\n"
        "r.x();\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    using (var r = g())\n"
        "    using (var s = h())\n"
        "    {\n"
        "        r.x();\n"
        "    }\n"
        "}\n" },
   { "indent_cs_delegate_brace", "true", "false", binding::LANGUAGE_CS, { "indent_class=true" },
        "class A\n"
        "{\n"
        "void f()\n"
        "{\n"
        "x = delegate {\n"
        "y();\n"
        "};\n"
        "}\n"
        "}\n",
        "class A\n"
        "{\n"
        "    void f()\n"
        "    {\n"
        "        x = delegate {\n"
        "                y();\n"
        "            };\n"
        "    }\n"
        "}\n" },
   { "indent_else_if", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "b();\n"
        "else\n"
        "if (c)\n"
        "d();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (a)\n"
        "        b();\n"
        "    else\n"
        "        if (c)\n"
        "            d();\n"
        "}\n" },
   { "indent_namespace_limit", "2", "0", binding::LANGUAGE_CPP, { "indent_namespace=true" },
        "namespace a\n"
        "{\n"
        "int x;\n"
        "int y;\n"
        "int z;\n"
        "}\n",
        "namespace a\n"
        "{\n"
        "int x;\n"
        "int y;\n"
        "int z;\n"
        "}\n" },
   { "indent_cmt_with_tabs", "true", "false", binding::LANGUAGE_C, { "indent_with_tabs=2" },
        "void f()\n"
        "{\n"
        "x();\n"
        "   /* c */\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x();\n"
        "\t/* c */\n"
        "}\n" },
   { "indent_ctor_init_leading", "4", "0", binding::LANGUAGE_CPP, { "indent_constr_colon=true", "indent_ctor_init=2" },
        "A::A()\n"
        ": b(1),\n"
        "c(2)\n"
        "{\n"
        "}\n",
        "A::A()\n"
        "      : b(1),\n"
        "          c(2)\n"
        "{\n"
        "}\n" },
   { "indent_shift", "true", "false", binding::LANGUAGE_CPP, { "indent_continue=4", "align_left_shift=false" },
        "void f()\n"
        "{\n"
        "cout << a\n"
        "<< b;\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    cout << a\n"
        "        << b;\n"
        "}\n" },
   { "pp_indent_extern", "false", "true", binding::LANGUAGE_CPP, { "pp_if_indent_code=true" },
        "#if A\n"
        "extern \"C\" int x;\n"
        "#endif\n"
        "int z;\n",
        "#if A\n"
        "extern \"C\" int x;\n"
        "#endif\n"
        "int z;\n" },
   // the closing brace on a line of its own, where the line break after
   // the opening brace puts it anyway
   { "pp_indent_brace", "false", "true", binding::LANGUAGE_C, { "pp_if_indent_code=true" },
        "#if A\n"
        "int a[] = {\n"
        "1\n"
        "};\n"
        "#endif\n"
        "int z;\n",
        "#if A\n"
        "int a[] = {\n"
        "    1\n"
        "};\n"
        "#endif\n"
        "int z;\n" },
   { "pp_indent_func_def", "false", "true", binding::LANGUAGE_C, { "pp_if_indent_code=true", "pp_indent_brace=true" },
        "#if A\n"
        "int f()\n"
        "{\n"
        "}\n"
        "#endif\n"
        "int z;\n",
        "#if A\n"
        "int f()\n"
        "{\n"
        "}\n"
        "#endif\n"
        "int z;\n" },
   { "pp_indent_case", "false", "true", binding::LANGUAGE_C, { "pp_if_indent_code=true", "pp_indent_at_level=true" },
        "void f()\n"
        "{\n"
        "switch (a)\n"
        "{\n"
        "#if A\n"
        "case 1:\n"
        "break;\n"
        "#endif\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    switch (a)\n"
        "    {\n"
        "        #if A\n"
        "    case 1 :\n"
        "        break;\n"
        "        #endif\n"
        "    }\n"
        "}\n" },
   { "indent_sing_line_comments", "2", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "  // c\n"
        "a();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "      // c\n"
        "    a();\n"
        "}\n" },
   { "indent_paren_after_func_def", "true", "false", binding::LANGUAGE_C, {  },
        "int foobar\n"
        "(\n"
        "int a,\n"
        "int b)\n"
        "{\n"
        "}\n",
        "int foobar\n"
        "    (\n"
        "    int a,\n"
        "    int b)\n"
        "{\n"
        "}\n" },
   { "indent_paren_after_func_decl", "true", "false", binding::LANGUAGE_C, {  },
        "int foobar\n"
        "(\n"
        "int a,\n"
        "int b);\n",
        "int foobar\n"
        "    (\n"
        "    int a,\n"
        "    int b);\n" },
   { "indent_paren_after_func_call", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "foobar\n"
        "(\n"
        "a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar\n"
        "        (\n"
        "        a,\n"
        "        b);\n"
        "}\n" },
   { "indent_align_assign", "false", "true", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "xyz = a +\n"
        "b;\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    xyz = a +\n"
        "        b;\n"
        "}\n" },
   { "indent_off_after_return_new", "true", "false", binding::LANGUAGE_CPP, {  },
        "A *f()\n"
        "{\n"
        "return new A() +\n"
        "b;\n"
        "}\n",
        "A *f()\n"
        "{\n"
        "    return new A() +\n"
        "    b;\n"
        "}\n" },
   { "pp_indent", "add", "ignore", binding::LANGUAGE_C, { "pp_indent_count=2" },
        "#if A\n"
        "#if B\n"
        "#define X 1\n"
        "#endif\n"
        "#endif\n"
        "int x;\n",
        "#if A\n"
        "  #if B\n"
        "    #define X 1\n"
        "  #endif\n"
        "#endif\n"
        "int x;\n" },
   { "pp_indent", "remove", "ignore", binding::LANGUAGE_C, {  },
        "  #if A\n"
        "   #define X 1\n"
        " #endif\n"
        "int x;\n",
        "#if A\n"
        "#define X 1\n"
        "#endif\n"
        "int x;\n" },
   { "pp_indent_count", "3", "1", binding::LANGUAGE_C, { "pp_indent=add" },
        "#if A\n"
        "#if B\n"
        "#define X 1\n"
        "#endif\n"
        "#endif\n"
        "int x;\n",
        "#if A\n"
        "   #if B\n"
        "      #define X 1\n"
        "   #endif\n"
        "#endif\n"
        "int x;\n" },
   { "pp_space", "add", "ignore", binding::LANGUAGE_C, { "pp_space_count=2" },
        "#if A\n"
        "#if B\n"
        "#define X 1\n"
        "#endif\n"
        "#endif\n"
        "int x;\n",
        "#if A\n"
        "#  if B\n"
        "#    define X 1\n"
        "#  endif\n"
        "#endif\n"
        "int x;\n" },
   { "pp_space", "remove", "ignore", binding::LANGUAGE_C, {  },
        "#  if A\n"
        "#   define X 1\n"
        "#  endif\n"
        "int x;\n",
        "#if A\n"
        "#define X 1\n"
        "#endif\n"
        "int x;\n" },
   { "pp_space_count", "0", "3", binding::LANGUAGE_C, { "pp_space=add" },
        "#if A\n"
        "#define X 1\n"
        "#endif\n"
        "int x;\n",
        "#if A\n"
        "# define X 1\n"
        "#endif\n"
        "int x;\n" },
   { "pp_indent_at_level", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "#if A\n"
        "a();\n"
        "#endif\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    #if A\n"
        "    a();\n"
        "    #endif\n"
        "}\n" },
   { "pp_define_at_level", "true", "false", binding::LANGUAGE_C, { "pp_indent_at_level=true" },
        "void f()\n"
        "{\n"
        "#define X 1\n"
        "a();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    #define X 1\n"
        "    a();\n"
        "}\n" },
   { "pp_if_indent_code", "true", "false", binding::LANGUAGE_C, {  },
        "#if A\n"
        "int a;\n"
        "#else\n"
        "int b;\n"
        "#endif\n"
        "int c;\n",
        "#if A\n"
        "    int a;\n"
        "#else\n"
        "    int b;\n"
        "#endif\n"
        "int c;\n" },
   { "pp_indent_if", "2", "0", binding::LANGUAGE_C, { "pp_indent_at_level=true" },
        "void f()\n"
        "{\n"
        "#if A\n"
        "a();\n"
        "#endif\n"
        "}\n",
        "void f()\n"
        "{\n"
        " #if A\n"
        "    a();\n"
        " #endif\n"
        "}\n" },
   { "pp_region_indent_code", "true", "false", binding::LANGUAGE_CS, {  },
        "#region R\n"
        "int a;\n"
        "#endregion\n",
        "#region R\n"
        "    int a;\n"
        "#endregion\n" },
   { "pp_indent_region", "2", "0", binding::LANGUAGE_CS, { "indent_class=true" },
        "class A\n"
        "{\n"
        "#region R\n"
        "int a;\n"
        "#endregion\n"
        "}\n",
        "class A\n"
        "{\n"
        " #region R\n"
        "    int a;\n"
        " #endregion\n"
        "}\n" },
   { "indent_paren_nl", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "x = (\n"
        "a + b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = (\n"
        "         a + b);\n"
        "}\n" },
   { "indent_paren_close", "1", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "foobar(a,\n"
        "b\n"
        ");\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar(a,\n"
        "           b\n"
        "          );\n"
        "}\n" },
   { "indent_paren_close", "2", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "x = foobar(a,\n"
        "b\n"
        ");\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = foobar(a,\n"
        "               b\n"
        "    );\n"
        "}\n" },
   { "indent_comma_brace", "true", "false", binding::LANGUAGE_C, {  },
        "int a[] = {\n"
        "1\n"
        ", 2\n"
        "};\n",
        "int a[] = {\n"
        "    1\n"
        "          , 2\n"
        "};\n" },
   { "indent_comma_paren", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "foobar(a\n"
        ", b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar(a\n"
        "          , b);\n"
        "}\n" },
   { "indent_bool_paren", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a\n"
        "&& b)\n"
        "c();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (a\n"
        "       && b)\n"
        "        c();\n"
        "}\n" },
   { "indent_first_bool_expr", "true", "false", binding::LANGUAGE_C, { "indent_bool_paren=true" },
        "void f()\n"
        "{\n"
        "if (a\n"
        "&& b)\n"
        "c();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (  a\n"
        "       && b)\n"
        "        c();\n"
        "}\n" },
   { "indent_semicolon_for_paren", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "for (i = 0\n"
        "; i < n\n"
        "; i++)\n"
        "c();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    for (i = 0\n"
        "        ; i < n\n"
        "        ; i++)\n"
        "        c();\n"
        "}\n" },
   { "indent_first_for_expr", "true", "false", binding::LANGUAGE_C, { "indent_semicolon_for_paren=true" },
        "void f()\n"
        "{\n"
        "for (i = 0\n"
        "; i < n\n"
        "; i++)\n"
        "c();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    for ( i = 0\n"
        "        ; i < n\n"
        "        ; i++)\n"
        "        c();\n"
        "}\n" },
   { "indent_square_nl", "true", "false", binding::LANGUAGE_C, {  },
        "int x = a[\n"
        "1];\n",
        "int x = a[\n"
        "          1];\n" },
   { "indent_off_after_assign", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "x =\n"
        "a;\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x =\n"
        "    a;\n"
        "}\n" },
   { "indent_align_paren", "false", "true", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "foobar((a +\n"
        "b));\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar((a +\n"
        "        b));\n"
        "}\n" },
   { "indent_min_vbrace_open", "8", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "b();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (a)\n"
        "            b();\n"
        "}\n" },
   { "indent_vbrace_open_on_tabstop", "true", "false", binding::LANGUAGE_C, { "indent_columns=3", "output_tab_size=4" },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "b();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "   if (a)\n"
        "        b();\n"
        "}\n" },
   { "indent_token_after_brace", "true", "false", binding::LANGUAGE_C, {  },
        "int a[] = {   1,\n"
        "2 };\n",
        "int a[] = {   1,\n"
        "              2 };\n" },
   { "indent_off_after_return", "true", "false", binding::LANGUAGE_C, {  },
        "int f()\n"
        "{\n"
        "return a +\n"
        "b;\n"
        "}\n",
        "int f()\n"
        "{\n"
        "    return a +\n"
        "    b;\n"
        "}\n" },
   { "indent_single_after_return", "true", "false", binding::LANGUAGE_C, {  },
        "int f()\n"
        "{\n"
        "return a +\n"
        "b;\n"
        "}\n",
        "int f()\n"
        "{\n"
        "    return a +\n"
        "        b;\n"
        "}\n" },
   { "indent_ignore_asm_block", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "asm (\n"
        "\"mov\"   :\n"
        "    \"r\"\n"
        ");\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    asm (\n"
        "    \"mov\"   :\n"
        "        \"r\"\n"
        "    );\n"
        "}\n" },
   { "donot_indent_func_def_close_paren", "true", "false", binding::LANGUAGE_C, {  },
        "int foobar(int a,\n"
        "int b\n"
        ")\n"
        "{\n"
        "}\n",
        "int foobar(int a,\n"
        "           int b\n"
        ")\n"
        "{\n"
        "}\n" },
   { "indent_func_call_param", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "foobar(a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar(a,\n"
        "        b);\n"
        "}\n" },
   { "indent_func_def_param", "true", "false", binding::LANGUAGE_C, {  },
        "int foobar(int a,\n"
        "int b)\n"
        "{\n"
        "}\n",
        "int foobar(int a,\n"
        "    int b)\n"
        "{\n"
        "}\n" },
   { "indent_func_def_param_paren_pos_threshold", "5", "0", binding::LANGUAGE_C, {  },
        "int foobar(int a,\n"
        "int b)\n"
        "{\n"
        "}\n",
        "int foobar(int a,\n"
        "    int b)\n"
        "{\n"
        "}\n" },
   { "indent_func_proto_param", "true", "false", binding::LANGUAGE_C, {  },
        "int foobar(int a,\n"
        "int b);\n",
        "int foobar(int a,\n"
        "    int b);\n" },
   { "indent_func_ctor_var_param", "true", "false", binding::LANGUAGE_CPP, {  },
        "void f()\n"
        "{\n"
        "Foo x(a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    Foo x(a,\n"
        "        b);\n"
        "}\n" },
   { "indent_template_param", "true", "false", binding::LANGUAGE_CPP, { "indent_class=true" },
        "template<typename T,\n"
        "typename U>\n"
        "class A;\n",
        "template<typename T,\n"
        "    typename U>\n"
        "class A;\n" },
   { "indent_func_param_double", "true", "false", binding::LANGUAGE_C, { "indent_func_proto_param=true" },
        "int foobar(int a,\n"
        "int b);\n",
        "int foobar(int a,\n"
        "        int b);\n" },
   { "indent_func_const", "8", "0", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A\n"
        "{\n"
        "int f()\n"
        "const;\n"
        "};\n",
        "class A\n"
        "{\n"
        "    int f()\n"
        "            const;\n"
        "};\n" },
   { "indent_func_throw", "8", "0", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A\n"
        "{\n"
        "int f()\n"
        "throw(E);\n"
        "};\n",
        "class A\n"
        "{\n"
        "    int f()\n"
        "       throw(E);\n"
        "};\n" },
   { "indent_macro_brace", "false", "true", binding::LANGUAGE_C, {  },
        "#define M { \\\n"
        "a(); \\\n"
        "}\n",
        "#define M { \\\n"
        "    a(); \\\n"
        "}\n" },
   { "indent_member", "2", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "x = a\n"
        ".b;\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = a\n"
        "          .b;\n"
        "}\n" },
   { "indent_member_single", "true", "false", binding::LANGUAGE_CPP, {  },
        "void f()\n"
        "{\n"
        "a.b()\n"
        ".c();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    a.b()\n"
        "        .c();\n"
        "}\n" },
   { "indent_sparen_extra", "2", "0", binding::LANGUAGE_C, { "indent_continue=4" },
        "void f()\n"
        "{\n"
        "if (a &&\n"
        "b)\n"
        "c();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (a &&\n"
        "          b)\n"
        "        c();\n"
        "}\n" },
   { "indent_relative_single_line_comments", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "a();   // c\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    a();   // c\n"
        "}\n" },
   // 'default' is a case label as well
   { "indent_switch_case", "4", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "switch (a)\n"
        "{\n"
        "case 1:\n"
        "b();\n"
        "break;\n"
        "default:\n"
        "c();\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    switch (a)\n"
        "    {\n"
        "        case 1 :\n"
        "            b();\n"
        "            break;\n"
        "        default:\n"
        "            c();\n"
        "    }\n"
        "}\n" },
   // the lines of an embedded SQL statement keep their distance to its keyword
   { "indent_preserve_sql", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "  EXEC SQL SELECT a\n"
        "             FROM b\n"
        "        WHERE c;\n"
        "x = 1;\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    EXEC SQL SELECT a\n"
        "               FROM b\n"
        "          WHERE c;\n"
        "    x = 1;\n"
        "}\n" },
   { "indent_case_shift", "2", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "switch (a)\n"
        "{\n"
        "case 1:\n"
        "b();\n"
        "break;\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    switch (a)\n"
        "    {\n"
        "      case 1 :\n"
        "        b();\n"
        "        break;\n"
        "    }\n"
        "}\n" },
   { "indent_switch_break_with_case", "true", "false", binding::LANGUAGE_C, { "indent_switch_case=4" },
        "void f()\n"
        "{\n"
        "switch (a)\n"
        "{\n"
        "case 1:\n"
        "b();\n"
        "break;\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    switch (a)\n"
        "    {\n"
        "        case 1 :\n"
        "            b();\n"
        "        break;\n"
        "    }\n"
        "}\n" },
   { "indent_switch_pp", "false", "true", binding::LANGUAGE_C, { "pp_indent_at_level=true" },
        "void f()\n"
        "{\n"
        "switch (a)\n"
        "{\n"
        "case 1:\n"
        "#if X\n"
        "b();\n"
        "#endif\n"
        "break;\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    switch (a)\n"
        "    {\n"
        "    case 1 :\n"
        "#if X\n"
        "        b();\n"
        "#endif\n"
        "        break;\n"
        "    }\n"
        "}\n" },
   { "indent_col1_comment", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "// c\n"
        "a();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    // c\n"
        "    a();\n"
        "}\n" },
   { "indent_col1_multi_string_literal", "true", "false", binding::LANGUAGE_CS, { "indent_class=true" },
        "class A\n"
        "{\n"
        "void f()\n"
        "{\n"
        "x = 1 +\n"
        "@\"abc\n"
        "def\";\n"
        "}\n"
        "}\n",
        "class A\n"
        "{\n"
        "    void f()\n"
        "    {\n"
        "        x = 1 +\n"
        "@\"abc\n"
        "def\";\n"
        "    }\n"
        "}\n" },
   { "indent_access_spec", "2", "1", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A\n"
        "{\n"
        "public:\n"
        "int x;\n"
        "};\n",
        "class A\n"
        "{\n"
        " public:\n"
        "    int x;\n"
        "};\n" },
   { "indent_access_spec_body", "true", "false", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A\n"
        "{\n"
        "public:\n"
        "int x;\n"
        "};\n",
        "class A\n"
        "{\n"
        "    public:\n"
        "        int x;\n"
        "};\n" },
   { "indent_continue_class_head", "8", "0", binding::LANGUAGE_CPP, {  },
        "class\n"
        "Foo\n"
        "{\n"
        "};\n",
        "class\n"
        "        Foo\n"
        "{\n"
        "};\n" },
   { "indent_align_string", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "puts(A \"a\"\n"
        "\"b\");\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    puts(A \"a\"\n"
        "           \"b\");\n"
        "}\n" },
   { "indent_xml_string", "2", "0", binding::LANGUAGE_C, { "indent_align_string=true" },
        "char *s =\n"
        "\"<a>\"\n"
        "\"<b>\"\n"
        "\"<c/>\"\n"
        "\"</b>\"\n"
        "\"</a>\";\n",
        "char *s =\n"
        "    \"<a>\"\n"
        "      \"<b>\"\n"
        "        \"<c/>\"\n"
        "      \"</b>\"\n"
        "    \"</a>\";\n" },
   { "indent_paren_open_brace", "true", "false", binding::LANGUAGE_CPP, {  },
        "void f()\n"
        "{\n"
        "g(a, [](int x) {\n"
        "return x;\n"
        "});\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    g(a, [](int x) {\n"
        "          return x;\n"
        "      });\n"
        "}\n" },
   { "indent_namespace", "true", "false", binding::LANGUAGE_CPP, {  },
        "namespace a\n"
        "{\n"
        "int x;\n"
        "}\n",
        "namespace a\n"
        "{\n"
        "    int x;\n"
        "}\n" },
   { "indent_namespace_single_indent", "true", "false", binding::LANGUAGE_CPP, { "indent_namespace=true" },
        "namespace a\n"
        "{\n"
        "namespace b\n"
        "{\n"
        "int x;\n"
        "}\n"
        "}\n",
        "namespace a\n"
        "{\n"
        "namespace b\n"
        "{\n"
        "    int x;\n"
        "}\n"
        "}\n" },
   { "indent_namespace_level", "2", "0", binding::LANGUAGE_CPP, { "indent_namespace=true" },
        "namespace a\n"
        "{\n"
        "int x;\n"
        "}\n",
        "namespace a\n"
        "{\n"
        "  int x;\n"
        "}\n" },
   { "indent_extern", "true", "false", binding::LANGUAGE_CPP, {  },
        "extern \"C\"\n"
        "{\n"
        "int x;\n"
        "}\n",
        "extern \"C\"\n"
        "{\n"
        "    int x;\n"
        "}\n" },
   { "indent_func_def_force_col1", "true", "false", binding::LANGUAGE_CPP, { "indent_class=true" },
        "class A\n"
        "{\n"
        "void f()\n"
        "{\n"
        "}\n"
        "};\n",
        "class A\n"
        "{\n"
        "void f()\n"
        "{\n"
        "}\n"
        "};\n" },
   { "indent_columns", "2", "8", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "b();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "  if (a)\n"
        "    b();\n"
        "}\n" },
   { "indent_continue", "4", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "int x = foo(1,\n"
        "2);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    int x = foo(1,\n"
        "            2);\n"
        "}\n" },
   { "indent_single_newlines", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "a();\n"
        "\n"
        "b();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    a();\n"
        "    \n"
        "    b();\n"
        "}\n" },
   { "indent_param", "2", "0", binding::LANGUAGE_C, { "indent_func_call_param=true" },
        "void f()\n"
        "{\n"
        "foobar(a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar(a,\n"
        "      b);\n"
        "}\n" },
   { "indent_with_tabs", "2", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "foobar(a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foobar(a,\n"
        "\t   b);\n"
        "}\n" },
   { "indent_brace", "2", "0", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "{\n"
        "b();\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (a)\n"
        "      {\n"
        "          b();\n"
        "      }\n"
        "}\n" },
   { "indent_braces", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "{\n"
        "b();\n"
        "}\n"
        "}\n",
        "void f()\n"
        "    {\n"
        "    if (a)\n"
        "        {\n"
        "        b();\n"
        "        }\n"
        "    }\n" },
   { "indent_braces_no_func", "true", "false", binding::LANGUAGE_C, { "indent_braces=true" },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "{\n"
        "b();\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (a)\n"
        "        {\n"
        "        b();\n"
        "        }\n"
        "}\n" },
   { "indent_brace_parent", "true", "false", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "{\n"
        "b();\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    if (a)\n"
        "       {\n"
        "       b();\n"
        "       }\n"
        "}\n" },
};


//! What a failing case prints for its parameter.
void PrintTo(const OptionCase &c, std::ostream *os)
{
   *os << c.option << "=" << c.value;
}


// Runs one input through the formatter with the row's settings and the given value for its option.
// The steps go from general to particular, and each later one may overrule an earlier one: reset,
// base values, further settings, option under test. The failures inside are reported with EXPECT_
// macros, because the ASSERT_ ones can be used only in functions that return void.
std::string format_with(const OptionCase &c, const char *value)
{
   // Options live on in the library between calls. Without the reset, the second run of a row
   // would still have the settings of the first, and a row would depend on those run before it.
   binding::reset_options();
   // The expected texts count on these two values, whatever the defaults may be. They come before
   // the row's own settings so that a row can replace them: indent_vbrace_open_on_tabstop works
   // with indent_columns=3 and a tab size of 4. Its statement would start behind 3 + 3 = 6 blanks
   // and is moved on to the next tab stop, behind 8.
   binding::option_set_value("indent_columns", "4");
   // Blanks only, so that the expected lines can be counted by eye. The rows about tabs set the
   // option to 2 themselves. The one for indent_with_tabs then expects a tab and three blanks
   // where eleven blanks would stand otherwise, since a tab covers eight columns.
   binding::option_set_value("indent_with_tabs", "0");

   // Applied in the order written, so of two entries for the same option the later one would
   // count. An empty list leaves just the base values.
   for (const char *setting : c.settings)
   {
      const std::string s(setting);
      // Splits at the first equals sign. "pp_indent_if=-16" has it at position 12, which gives the
      // name "pp_indent_if" and the value "-16". Every entry needs the sign: without one, find()
      // returns npos, npos + 1 wraps to 0, and the whole entry would be used as both name and
      // value.
      const std::size_t eq = s.find('=');
      // A return value of 0 means the option was taken. A mistyped name or value in the table is
      // thus reported with the entry itself, and does not just show up as a puzzling difference in
      // the text. The run goes on after such a failure.
      EXPECT_EQ(0, binding::option_set_value(s.substr(0, eq), s.substr(eq + 1))) << s;
   }
   // Set last, so nothing in the row's settings can overrule the value under test. This is also
   // what lets the layout test below force indent_columns to 4 for all its rows.
   EXPECT_EQ(0, binding::option_set_value(c.option, value)) << c.option;

   // The binding passes text as plain addresses held in integers. The input is a string literal
   // from the table and stays valid for the whole run, so handing over its address needs no copy.
   const std::intptr_t addr = binding::format(reinterpret_cast<std::intptr_t>(c.input), c.lang);

   // An address of 0 stands for no result. Building a std::string from a null pointer is
   // undefined, so a fixed text is returned in its place; it equals none of the expected texts and
   // shows up clearly in the failure message.
   if (addr == 0)
   {
      return("<null>");
   }
   char        *p = reinterpret_cast<char *>(addr);
   // Copied before the buffer is given back, since the string has to outlive it.
   std::string res(p);
   // The result belongs to the caller and came from the C heap, so it is released with free() and
   // not with delete. Each row formats at least once, which would otherwise add up over the
   // tables.
   free(p);
   return(res);
}


//! Formatting through the binding layer, with every option put back afterwards.
template<typename Case>
class BindingFormat : public ::testing::TestWithParam<Case>
{
protected:
   // The test framework calls this once per suite, before its first test. Both suites below derive
   // from this template with a parameter type of their own, so each has its own call, and a full
   // run initializes the binding more than once.
   static void SetUpTestSuite()
   {
      binding::initialize();
      // Keeps the formatter's messages out of the test output, where they would hide the failing
      // rows among many passing ones.
      binding::quiet();
   }

   void TearDown() override
   {
      // format_with() resets before it starts but leaves its settings in place when it returns.
      // This call puts them back after the last run of a test, so that other tests in the same
      // program do not meet them.
      binding::reset_options();
   }
};


// Has no members of its own. The class gives the suite its name and fixes the parameter type, so
// that GetParam() returns a row of the option table.
class IndentOptions : public BindingFormat<OptionCase>
{
};


/**
 * The text with the blanks inside its lines dropped: what the indentation
 * decides is where lines start, so the spacing rules inside a line do not
 * make a case fail.
 */
std::string line_starts(const std::string &text)
{
   // Gathers the characters that are kept. For "    int x;" it ends up as "    intx;", so the
   // indentation survives while the gap after "int" does not. "case 1:" and "case 1 :" come out
   // the same, whatever the spacing rule for the colon says.
   std::string res;
   // True from the start of a line up to its first character that is neither blank nor tab. It
   // starts as true because the text itself begins with a line start.
   bool        leading = true;

   for (const char ch : text)
   {
      if (ch == '\n')
      {
         // The newline is kept as well and opens the next line. A line of nothing but blanks never
         // leaves this state, so its blanks are kept. The row for indent_single_newlines needs
         // this: it differs from the other value only by four blanks on an otherwise empty line.
         leading = true;
      }
      else if (ch != ' ' && ch != '\t')
      {
         // The first visible character ends the indentation of the line. From here on up to the
         // next newline, blanks and tabs are dropped.
         leading = false;
      }
      else if (!leading)
      {
         continue;
      }
      // Reached by newlines, visible characters and leading blanks. Tabs are taken over as they
      // are and not turned into blanks, so a tab and the blanks it covers still count as
      // different.
      res.push_back(ch);
   }
   return(res);
}


//! Whether the option moves chunks inside a line, so the whole text counts.
bool acts_inside_lines(const std::string &option)
{
   // For these options line_starts() would wipe out the very effect to be shown. "#  if B" and
   // "#if B" both shrink to "#ifB", and "if (  a" and "if (a" both to "if(a", so the comparison
   // with the other value would find no difference and fail. A new option that moves something
   // behind the first character of a line has to be entered here. The price is that for such a row
   // the whole spacing inside the lines has to be right.
   return(  option == "pp_space"
         || option == "pp_space_count"
         || option == "indent_relative_single_line_comments"
         || option == "indent_first_bool_expr"
         || option == "indent_first_for_expr");
}


// Two runs for each row. The first pins down the result, the second guards against a row that
// shows nothing: if the option had no influence on the chosen input, both runs would give the
// expected text and the second check would fail. Each run resets the options first, so their order
// is of no importance.
TEST_P(IndentOptions, ValueGivesTheExpectedTextAndTheOtherValueDoesNot)
{
   // A reference to the row held by the test framework; nothing in the test changes it, and both
   // runs work from the same input.
   const OptionCase &c = GetParam();

   if (acts_inside_lines(c.option))
   {
      // Compares the contents, although one side is a C string: the other is a std::string, whose
      // comparison reads the characters and not the address. With pp_space_count=2 in the row for
      // pp_space, the nested directives must have two and four blanks behind the "#", one step of
      // two for each level of #if.
      EXPECT_EQ(c.expected, format_with(c, c.value));
      EXPECT_NE(c.expected, format_with(c, c.other));
      // These rows are done. The looser comparison below would report their two texts as equal.
      return;
   }
   // Both sides are reduced, so the expected texts in the table can be written with natural
   // spacing. Taking indent_continue=4 as an example, "2);" has to stand behind 12 blanks: four
   // for the body, four for the open parenthesis and four for the continuation. In the row for
   // use_indent_continue_only_once, the same input gives 8.
   EXPECT_EQ(line_starts(c.expected), line_starts(format_with(c, c.value)));
   // Only where lines start may tell the two results apart. A row whose other value merely changes
   // a gap within a line fails here, and its option belongs in acts_inside_lines(). Line breaks
   // count too: the namespace body in the row for indent_namespace_limit has three lines, more
   // than the limit of 2, and stays flush left, while a limit of 0 must give something else.
   EXPECT_NE(line_starts(c.expected), line_starts(format_with(c, c.other)));
}


// Makes the name under which a row is listed and can be selected, for example "indent_class_true".
// Names must be unique within the suite, so two rows with the same option and value cannot stand
// in the table together.
std::string case_name(const ::testing::TestParamInfo<OptionCase> &info)
{
   // The value is part of the name because several options have two rows, such as
   // indent_paren_close with 1 and with 2. The other value and the settings do not enter it.
   std::string name = std::string(info.param.option) + "_" + info.param.value;

   for (char &ch : name)
   {
      // The test framework accepts only letters, digits and underscores in a name; a minus sign in
      // a value would become an underscore. The cast is needed because isalnum() is undefined for
      // negative arguments, which a plain char can hold. Underscores are replaced by themselves.
      if (!std::isalnum(static_cast<unsigned char>(ch)))
      {
         ch = '_';
      }
   }
   return(name);
}


// Creates one test per row. With case_name they are listed by option and value instead of by
// number, so a row can be moved within the table without changing its name.
INSTANTIATE_TEST_SUITE_P(Table, IndentOptions, ::testing::ValuesIn(option_cases), case_name);

//! A text laid out with the given options (four blanks a level, no tabs).
struct LayoutCase
{
   // A full sentence that states the rule the row shows. It is printed when the row fails and is
   // not part of the test's name, so blanks, commas and signs such as "#" are allowed in it.
   const char                *name;
   // Needed here as well because the rule may exist in one language only: the row about import
   // lines is read as Java, the one about using lines as C#.
   binding::language_e       lang;
   // Same form as in the option table, name=value. Here the settings themselves are the case, and
   // no single one is singled out to be changed. An entry for indent_columns would have no effect,
   // since the test sets that option after these.
   std::vector<const char *> settings;
   // Two rows leave out the final line end on purpose: one stops right after an opening brace, the
   // other after closing parentheses. With a newline at the end they would no longer show what
   // happens when the file ends at that point.
   const char                *input;
   // In the row with the closing parentheses, "2" stands behind 12 blanks, the width of "int x =
   // f(g(". The "))" stands behind 10, the width of "int x = f(", although indent_paren_close=2
   // would take it back to the start of the line if code followed.
   const char                *expected;
};


// Shows rules that come from several settings together or hold with none, which the option table
// cannot express as a pair of values. Two rows are best read side by side: after an assignment,
// indent_continue=4 puts "b);" behind 12 blanks, four each for body, continuation and its
// repetition. The value -4 gives 8, because a negative one is not added again. The row with
// pp_indent_if=-16 shows the lower bound: the directive stops in column 1.
const LayoutCase layout_cases[] =
{
   { "a lambda that starts a line inside a call indents its body from the argument column", binding::LANGUAGE_CPP, { "indent_cpp_lambda_body=true" },
        "void f()\n"
        "{\n"
        "foo(1,\n"
        "[](int a) {\n"
        "return a;\n"
        "});\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foo(1,\n"
        "        [](int a) {\n"
        "            return a;\n"
        "        });\n"
        "}\n" },
   { "a class head inside a namespace closes only its own level", binding::LANGUAGE_CPP, { "indent_continue_class_head=4", "indent_namespace=true", "indent_class=true" },
        "namespace n\n"
        "{\n"
        "class A\n"
        "{\n"
        "int x;\n"
        "};\n"
        "int y;\n"
        "}\n",
        "namespace n\n"
        "{\n"
        "    class A\n"
        "    {\n"
        "        int x;\n"
        "    };\n"
        "    int y;\n"
        "}\n" },
   { "a class declaration without a body ends its head", binding::LANGUAGE_CPP, { "indent_continue_class_head=4", "indent_namespace=true", "indent_class=true" },
        "namespace n\n"
        "{\n"
        "class A;\n"
        "void f()\n"
        "{\n"
        "x();\n"
        "}\n"
        "}\n",
        "namespace n\n"
        "{\n"
        "    class A;\n"
        "    void f()\n"
        "    {\n"
        "        x();\n"
        "    }\n"
        "}\n" },
   { "each branch of an #if starts from the levels before it", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "#if A\n"
        "if (a) {\n"
        "#else\n"
        "if (b) {\n"
        "#endif\n"
        "x();\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "#if A\n"
        "    if (a) {\n"
        "#else\n"
        "    if (b) {\n"
        "#endif\n"
        "        x();\n"
        "    }\n"
        "}\n" },
   { "comments right above a case label take its column", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "switch (a)\n"
        "{\n"
        "  // one\n"
        "     // two\n"
        "case 1:\n"
        "x();\n"
        "break;\n"
        "}\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    switch (a)\n"
        "    {\n"
        "    // one\n"
        "    // two\n"
        "    case 1 :\n"
        "        x();\n"
        "        break;\n"
        "    }\n"
        "}\n" },
   { "a comment follows the aligned one above it, not a Doxygen one", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "x();   // a\n"
        "       // b\n"
        "   // c\n"
        "y();   ///< d\n"
        "       // e\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x(); // a\n"
        "         // b\n"
        "    // c\n"
        "    y(); ///< d\n"
        "    // e\n"
        "}\n" },
   { "a blank line breaks the run of aligned comments", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "x();   // a\n"
        "\n"
        "       // b\n"
        "y();\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x(); // a\n"
        "\n"
        "    // b\n"
        "    y();\n"
        "}\n" },
   { "a macro body starts one level right of column 1", binding::LANGUAGE_C, {  },
        "#define M(a) \\\n"
        "  do { \\\n"
        "  f(a); \\\n"
        "  } while (0)\n"
        "int x;\n",
        "#define M(a) \\\n"
        "    do { \\\n"
        "        f(a); \\\n"
        "    } while (0)\n"
        "int x;\n" },
   { "a return value on the next line is one level deeper", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "return\n"
        "x;\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    return\n"
        "        x;\n"
        "}\n" },
   { "an unmatched closing brace at file level stays in column 1", binding::LANGUAGE_C, {  },
        "int a;\n"
        "}\n"
        "int b;\n",
        "int a;\n"
        "}\n"
        "int b;\n" },
   { "imports and using lines start at their level, not one deeper", binding::LANGUAGE_JAVA, { "indent_class=true" },
        "package a.b;\n"
        "\n"
        "import c.d;\n"
        "import e.f;\n"
        "class A\n"
        "{\n"
        "}\n",
        "package a.b;\n"
        "\n"
        "import c.d;\n"
        "import e.f;\n"
        "class A\n"
        "{\n"
        "}\n" },
   { "a using line in C# starts at its level", binding::LANGUAGE_CS, { "indent_class=true" },
        "using System;\n"
        "using System.Text;\n"
        "class A\n"
        "{\n"
        "}\n",
        "using System;\n"
        "using System.Text;\n"
        "class A\n"
        "{\n"
        "}\n" },
   { "a brace with nothing after it is still indented from", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "if (a)\n"
        "{",
        "void f()\n"
        "{\n"
        "    if (a)\n"
        "    {" },
   { "a negative directive indent never goes left of the edge", binding::LANGUAGE_C, { "pp_indent_at_level=true", "pp_indent_if=-16" },
        "void f()\n"
        "{\n"
        "#if A\n"
        "a();\n"
        "#endif\n"
        "}\n",
        "void f()\n"
        "{\n"
        "#if A\n"
        "    a();\n"
        "#endif\n"
        "}\n" },
   { "closing parens that end the file keep the column before them", binding::LANGUAGE_C, { "indent_paren_close=2" },
        "int x = f(g(1,\n"
        "2\n"
        "))",
        "int x = f(g(1,\n"
        "            2\n"
        "          ))" },
   { "a paren without code after it indents its contents one level", binding::LANGUAGE_C, {  },
        "void f()\n"
        "{\n"
        "x = g(\n"
        "a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = g(\n"
        "        a,\n"
        "        b);\n"
        "}\n" },
   { "continued define lines start one level in", binding::LANGUAGE_C, {  },
        "#define X(a) \\\n"
        "a + \\\n"
        "b\n"
        "int y;\n",
        "#define X(a) \\\n"
        "    a + \\\n"
        "    b\n"
        "int y;\n" },
   { "without paren alignment, parens opened on one line add one level only", binding::LANGUAGE_C, { "indent_align_paren=false" },
        "void f()\n"
        "{\n"
        "x = ((a +\n"
        "b));\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = ((a +\n"
        "        b));\n"
        "}\n" },
   { "a continuation is not added again for parens nested in a call", binding::LANGUAGE_C, { "indent_continue=4" },
        "void f()\n"
        "{\n"
        "foo(bar(a,\n"
        "b));\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    foo(bar(a,\n"
        "        b));\n"
        "}\n" },
   { "a negative continuation is not added again after an assignment", binding::LANGUAGE_C, { "indent_continue=-4" },
        "void f()\n"
        "{\n"
        "x = foo(a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = foo(a,\n"
        "        b);\n"
        "}\n" },
   { "a positive continuation is added again after an assignment", binding::LANGUAGE_C, { "indent_continue=4" },
        "void f()\n"
        "{\n"
        "x = foo(a,\n"
        "b);\n"
        "}\n",
        "void f()\n"
        "{\n"
        "    x = foo(a,\n"
        "            b);\n"
        "}\n" },
   { "a default argument gets no continuation indent", binding::LANGUAGE_CPP, { "indent_continue=4" },
        "void f(int a =\n"
        "1);\n",
        "void f(int a =\n"
        "    1);\n" },
};


// Found by the test framework through the namespace of LayoutCase, so it has to stay in the same
// one. Without it, a failing row would be shown as raw bytes, and only its number would tell which
// one it was.
void PrintTo(const LayoutCase &c, std::ostream *os)
{
   *os << c.name;
}


// A class of its own is needed because the parameter type differs from that of IndentOptions. It
// shares the setup and the reset of the options through the common template.
class IndentLayouts : public BindingFormat<LayoutCase>
{
};


// One run per row, with no second value to compare against. A row here proves that the layout is
// right, but not which setting is responsible for it.
TEST_P(IndentLayouts, TextComesOutAsExpected)
{
   const LayoutCase &c = GetParam();
   // Wraps the row so that format_with() can be used for both tables. It needs an option to set,
   // and indent_columns with its usual 4 changes nothing. The field for the other value has to be
   // filled but is not read on this path.
   OptionCase       as_option{ "indent_columns", "4", "4", c.lang, c.settings, c.input, c.expected };

   // Compares line starts only, as for most options. In the row about aligned comments, the gap
   // between "x();" and "// a" is therefore ignored, but "// b" on the next line must stand behind
   // 9 blanks: four for the body, four for "x();" and one before the comment.
   EXPECT_EQ(line_starts(c.expected), line_starts(format_with(as_option, "4")));
}


// Without a function for the names, the rows are numbered from 0 in table order. A row put in the
// middle shifts the numbers of all that follow, so one added at the end keeps the existing test
// names stable.
INSTANTIATE_TEST_SUITE_P(Table, IndentLayouts, ::testing::ValuesIn(layout_cases));

} // namespace

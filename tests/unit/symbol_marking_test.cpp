/**
 * Tests of the symbol-fixing pass: what the per-chunk rules make of the
 * words, brackets and operator symbols of short texts in every language.
 */
#include "brace_cleanup.h"
#include "chunk_list.h"
#include "combine.h"
#include "lang_pawn.h"
#include "language_tools.h"
#include "tokenize_cleanup.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using test_support::find_chunk;
using test_support::plain;


//! One expectation: the n-th chunk with text `text` has this type and parent type.
struct mark_case_t
{
   std::size_t lang;
   const char  *code;
   const char  *text;
   std::size_t nth;
   c_token_t   type;
   c_token_t   parent;          //!< CT_PARENT_NOT_SET: not looked at
   pcf_flags_t flags;           //!< flags the chunk must carry (all of them)
};


class SymbolMarkingTest : public test_support::ParsedListTest
{
protected:
   void mark(std::size_t lang, const std::string &text)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();

      if (lang & LANG_PAWN)
      {
         pawn_prescan();
      }
      fix_symbols();
   }


   //! Checks every case of a table, each on its own text.
   void check_table(const std::vector<mark_case_t> &cases)
   {
      for (const mark_case_t &mc : cases)
      {
         SCOPED_TRACE(std::string(mc.code) + "  [" + mc.text + "#" + std::to_string(mc.nth) + "]");
         mark(mc.lang, mc.code);
         const chunk_t *pc = find_chunk(mc.text, mc.nth);

         ASSERT_NE(nullptr, pc);
         EXPECT_STREQ(get_token_name(mc.type), get_token_name(pc->type));

         if (mc.parent != CT_PARENT_NOT_SET)
         {
            EXPECT_STREQ(get_token_name(mc.parent), get_token_name(pc->parent_type));
         }
         EXPECT_TRUE(pc->flags.test(mc.flags)) << "flags " << pcf_flags_str(pc->flags);
      }
   }
};


const pcf_flags_t NO_FLAGS;
const c_token_t   ANY = CT_PARENT_NOT_SET;


TEST_F(SymbolMarkingTest, StarsAmpersandsAndSigns)
{
   check_table({
      // a star after a number multiplies, a minus after it is a sign
      { LANG_C,   "x = 2 * -y;\n",            "*",  0, CT_ARITH,    ANY, NO_FLAGS },
      { LANG_C,   "x = 2 * -y;\n",            "-",  0, CT_NEG,      ANY, NO_FLAGS },
      { LANG_C,   "x = a - b;\n",             "-",  0, CT_ARITH,    ANY, NO_FLAGS },
      { LANG_C,   "x = a + +b;\n",            "+",  1, CT_POS,      ANY, NO_FLAGS },
      { LANG_C,   "x = -a;\n",                "-",  0, CT_NEG,      ANY, NO_FLAGS },
      // a = b * c against int * p
      { LANG_C,   "void f(void) { a = b * c; }\n", "*", 0, CT_ARITH,  ANY, NO_FLAGS },
      { LANG_C,   "void f(void) { int * p; }\n",   "*", 0, CT_PTR_TYPE, ANY, NO_FLAGS },
      { LANG_C,   "void f(void) { *p = 1; }\n",    "*", 0, CT_DEREF,  ANY, NO_FLAGS },
      { LANG_C,   "x = a[*p];\n",             "*",  0, CT_DEREF,    ANY, NO_FLAGS },
      { LANG_C,   "x = (a) * b;\n",           "*",  0, CT_ARITH,    ANY, NO_FLAGS },
      { LANG_C,   "if (a) *p = 1;\n",         "*",  0, CT_DEREF,    ANY, NO_FLAGS },
      // before a closing paren or a comma a star can only be a pointer
      { LANG_C,   "f(char *, int);\n",        "*",  0, CT_PTR_TYPE, ANY, NO_FLAGS },
      { LANG_C,   "f(int *);\n",              "*",  0, CT_PTR_TYPE, ANY, NO_FLAGS },
      { LANG_C,   "x = sizeof *p;\n",         "*",  0, CT_DEREF,    ANY, NO_FLAGS },
      { LANG_C,   "int * const p;\n",         "*",  0, CT_PTR_TYPE, ANY, NO_FLAGS },
      { LANG_C,   "x = 2 * **p;\n",           "*",  0, CT_ARITH,    ANY, NO_FLAGS },
      { LANG_C,   "x = 2 * **p;\n",           "*",  1, CT_DEREF,    ANY, NO_FLAGS },
      { LANG_C,   "x = 2 * **p;\n",           "*",  2, CT_DEREF,    ANY, NO_FLAGS },
      { LANG_C,   "x = a * b[2];\n",          "*",  0, CT_ARITH,    ANY, NO_FLAGS },
      // references and the bitwise and
      { LANG_CPP, "void f() { int & r = x; }\n", "&", 0, CT_BYREF, ANY, NO_FLAGS },
      { LANG_CPP, "void f() { T & r = x; }\n",   "&", 0, CT_BYREF, ANY, NO_FLAGS },
      { LANG_CPP, "void f() { T & r = x; }\n",   "T", 0, CT_TYPE,  ANY, NO_FLAGS },
      { LANG_CPP, "void f() { T & r = x; }\n",   "r", 0, CT_WORD,  ANY, PCF_VAR_1ST },
      { LANG_CPP, "x = a & b;\n",             "&",  0, CT_ARITH,    ANY, NO_FLAGS },
      { LANG_CPP, "foo(a & b);\n",            "&",  0, CT_ARITH,    ANY, NO_FLAGS },
      { LANG_CPP, "x = &y;\n",                "&",  0, CT_ADDR,     ANY, NO_FLAGS },
      { LANG_CPP, "f(T &, int);\n",           "&",  0, CT_BYREF,    ANY, NO_FLAGS },
      { LANG_CPP, "int (&arr)[4];\n",         "&",  0, CT_BYREF,    ANY, NO_FLAGS },
      { LANG_CPP, "int (&arr)[4];\n",         "int", 0, CT_TYPE,    ANY, NO_FLAGS },
      { LANG_CPP, "void f() { a::b & c = d; }\n", "&", 0, CT_BYREF,  ANY, NO_FLAGS },
      { LANG_CPP, "void f() { a::b & c = d; }\n", "b", 0, CT_TYPE,   ANY, NO_FLAGS },
      // a qualified name before a star: a type unless an expression is seen first
      { LANG_CPP, "void f() { a::b * c; }\n",     "*", 0, CT_PTR_TYPE, ANY, NO_FLAGS },
      { LANG_CPP, "void f() { x = a::b * c; }\n", "*", 0, CT_ARITH,    ANY, NO_FLAGS },
      { LANG_CPP, "void f() { return a::b * c; }\n", "*", 0, CT_ARITH, ANY, NO_FLAGS },
      // increments
      { LANG_C,   "++i;\n",                   "++", 0, CT_INCDEC_BEFORE, ANY, NO_FLAGS },
      { LANG_C,   "i++;\n",                   "++", 0, CT_INCDEC_AFTER,  ANY, NO_FLAGS },
      { LANG_C,   "#define NEXT x, ++i\n",    "++", 0, CT_INCDEC_BEFORE, ANY, NO_FLAGS },
      // extern "C" before a word and a star
      { LANG_CPP, "extern \"C\" handle *h;\n",   "handle", 0, CT_TYPE,  ANY, NO_FLAGS },
      { LANG_CPP, "extern \"C\" handle *h;\n",   "*", 0, CT_PTR_TYPE,   ANY, NO_FLAGS },
   });
}


TEST_F(SymbolMarkingTest, UsingAliasesAndParensAfterTypes)
{
   check_table({
      { LANG_CPP, "using R = T &;\n",         ";",  0, CT_SEMICOLON, CT_USING_ALIAS, NO_FLAGS },
      { LANG_CPP, "using R = T &;\n",         "T",  0, CT_TYPE,      CT_USING_ALIAS, NO_FLAGS },
      { LANG_CPP, "using R = T &;\n",         "&",  0, CT_BYREF,     CT_USING_ALIAS, NO_FLAGS },
      { LANG_CPP, "using namespace std;\n",   ";",  0, CT_SEMICOLON, CT_USING,       NO_FLAGS },
      { LANG_CPP, "using namespace std;\n",   "std", 0, CT_WORD,     CT_NAMESPACE,   NO_FLAGS },
      // a missing ';' ends the look with the block, or with the directive
      { LANG_CPP, "void f() { using x = y }\nint z;\n", ";", 0, CT_SEMICOLON, CT_NONE, NO_FLAGS },
      { LANG_CPP, "void f() { using x = y }\nint z;\n", "y", 0, CT_WORD, CT_USING_ALIAS, NO_FLAGS },
      { LANG_CPP, "#define U using a = b\nint c;\n", "b", 0, CT_WORD, CT_USING_ALIAS, NO_FLAGS },
      { LANG_CPP, "#define U using a = b\nint c;\n", "c", 0, CT_WORD, CT_NONE, NO_FLAGS },
      // a functional cast against empty parens and a function type
      { LANG_CPP, "y = int(x);\n",            "int", 0, CT_CPP_CAST,    ANY,         NO_FLAGS },
      { LANG_CPP, "y = int(x);\n",            "(",   0, CT_PAREN_OPEN,  CT_CPP_CAST, NO_FLAGS },
      { LANG_CPP, "y = int(x);\n",            ")",   0, CT_PAREN_CLOSE, CT_CPP_CAST, NO_FLAGS },
      { LANG_CPP, "y = int();\n",             "int", 0, CT_FUNC_CALL,    ANY,         NO_FLAGS },
      // the call of an indexed element
      { LANG_C,   "a[1](2);\n",               "(",   0, CT_FPAREN_OPEN,  ANY,        NO_FLAGS },
      { LANG_C,   "a[1](2);\n",               ")",   0, CT_FPAREN_CLOSE, ANY,        NO_FLAGS },
      // D: a call of a call's result
      { LANG_D,   "x = (a)(b);\n",            "(",   1, CT_FPAREN_OPEN,  CT_FUNC_CALL, NO_FLAGS },
      // Pawn: inside a body a function is only called
      { LANG_PAWN, "main()\n{\n   f(1);\n}\n", "f",  0, CT_FUNC_CALL,    ANY,        NO_FLAGS },
      // the last chunk of a directive has no next chunk, whatever follows it
      { LANG_C,   "#define X a\n(b);\n",     "a",   0, CT_WORD,         ANY,        NO_FLAGS },
      { LANG_C,   "#define X a(b)\n",         "a",   0, CT_FUNC_CALL,    ANY,        NO_FLAGS },
      // designated initialisers
      { LANG_C,   "struct P p = { .x = 1, .y = 2 };\n", ".", 0, CT_C99_MEMBER, ANY, NO_FLAGS },
      { LANG_C,   "struct P p = { .x = 1, .y = 2 };\n", ".", 1, CT_C99_MEMBER, ANY, NO_FLAGS },
      { LANG_C,   "struct P p = { .x = 1, .y = 2 };\n", "y", 0, CT_WORD, CT_C99_MEMBER, NO_FLAGS },
   });
}


TEST_F(SymbolMarkingTest, LanguageConstructs)
{
   check_table({
      // Objective-C boxed expressions
      { LANG_OC,   "x = @[a, b];\n",          "[",  0, CT_SQUARE_OPEN,  CT_OC_AT, NO_FLAGS },
      { LANG_OC,   "x = @[a, b];\n",          "]",  0, CT_SQUARE_CLOSE, CT_OC_AT, PCF_OC_BOXED },
      { LANG_OC,   "x = @[a, b];\n",          "a",  0, CT_WORD,         ANY,      PCF_OC_BOXED },
      { LANG_OC,   "x = @{k : v};\n",         "{",  0, CT_BRACE_OPEN,   CT_OC_AT, NO_FLAGS },
      { LANG_OC,   "x = @-1;\n",              "-",  0, CT_NEG,          CT_OC_AT, NO_FLAGS },
      // D
      { LANG_D,    "const(int) x;\n",         "const", 0, CT_D_CAST,    ANY,        NO_FLAGS },
      { LANG_D,    "const(int) x;\n",         "(",  0, CT_PAREN_OPEN,   CT_D_CAST,  NO_FLAGS },
      { LANG_D,    "const(int) x;\n",         ")",  0, CT_PAREN_CLOSE,  CT_D_CAST,  NO_FLAGS },
      { LANG_D,    "y = cast(int) -x;\n",     "-",  0, CT_NEG,          ANY,        NO_FLAGS },
      { LANG_D,    "x = cast(int) *p;\n",     "*",  0, CT_DEREF,        ANY,        NO_FLAGS },
      { LANG_D,    "invariant(int) x;\n",     ")",  0, CT_PAREN_CLOSE,  CT_INVARIANT, NO_FLAGS },
      { LANG_D,    "invariant(int) x;\n",     "int", 0, CT_TYPE,        ANY,        NO_FLAGS },
      { LANG_D,    "x = invariant(invariant(int)) y;\n", ")", 0, CT_PAREN_CLOSE, CT_INVARIANT, NO_FLAGS },
      { LANG_D,    "x = invariant(invariant(int)) y;\n", ")", 1, CT_PAREN_CLOSE, CT_NONE, NO_FLAGS },
      { LANG_D,    "x = invariant(invariant(int)) y;\n", "int", 0, CT_TYPE, ANY, NO_FLAGS },
      { LANG_D,    "invariant { }\n",         "invariant", 0, CT_QUALIFIER, ANY,    NO_FLAGS },
      { LANG_D,    "delegate(int) dg;\n",     "dg", 0, CT_WORD,         CT_DELEGATE, PCF_VAR_1ST_DEF },
      { LANG_D,    "align(4) { int a; }\n",   "{",  0, CT_BRACE_OPEN,   CT_ALIGN,   NO_FLAGS },
      { LANG_D,    "x = [1, 2];\n",           "[",  0, CT_SQUARE_OPEN,  CT_ASSIGN,  PCF_ONE_LINER },
      { LANG_D,    "x = [1, 2];\n",           "]",  0, CT_SQUARE_CLOSE, CT_ASSIGN,  PCF_ONE_LINER },
      { LANG_ECMA, "x = [1, 2];\n",           "]",  0, CT_SQUARE_CLOSE, CT_ASSIGN,  PCF_ONE_LINER },
      { LANG_D,    "int[] a;\n",              "int", 0, CT_TYPE,        ANY,        NO_FLAGS },
      { LANG_D,    "foo[] a;\n",              "foo", 0, CT_TYPE,        ANY,        NO_FLAGS },
      { LANG_D,    "foo[] a;\n",              "a",  0, CT_WORD,         ANY,        PCF_VAR_1ST_DEF },
      // C#
      { LANG_CS,   "when = 1;\n",             "when", 0, CT_WORD,       ANY,        NO_FLAGS },
      { LANG_CS,   "when(1);\n",              "when", 0, CT_FUNC_CALL,  ANY,        NO_FLAGS },
      { LANG_CS,   "try { } catch (E e) when (f(e)) { }\n", "when", 0, CT_WHEN, ANY, NO_FLAGS },
      { LANG_CS,   "try { } catch (E e) when (f(e)) { }\n", "(", 1, CT_SPAREN_OPEN, CT_WHEN, NO_FLAGS },
      { LANG_CS,   "try { } catch (E e) when (f(e)) { }\n", "f", 0, CT_FUNC_CALL, ANY,   NO_FLAGS },
      { LANG_CS,   "x = new[] { 1, 2 };\n",   "[]", 0, CT_TSQUARE,      CT_NEW,     NO_FLAGS },
      { LANG_CS,   "x = new[] { 1, 2 };\n",   "{",  0, CT_BRACE_OPEN,   CT_NEW,     NO_FLAGS },
      { LANG_CS,   "x = new[] { 1, 2 };\n",   "}",  0, CT_BRACE_CLOSE,  CT_NEW,     NO_FLAGS },
      { LANG_CS,   "x = new Foo(1);\n",       "(",  0, CT_FPAREN_OPEN,  CT_FUNC_CALL, NO_FLAGS },
      // C++
      { LANG_CPP,  "decltype(a) b;\n",        "b",  0, CT_WORD,         ANY,        PCF_VAR_1ST_DEF },
      { LANG_CPP,  "decltype(a) b;\n",        "(",  0, CT_PAREN_OPEN,   CT_DECLTYPE, NO_FLAGS },
      { LANG_CPP,  "n = sizeof...(Args);\n",  "...", 0, CT_ELLIPSIS,    CT_SIZEOF,  NO_FLAGS },
      { LANG_CPP,  "extern \"C\" { int a; }\n", "{", 0, CT_BRACE_OPEN,  CT_EXTERN,  NO_FLAGS },
      { LANG_CPP,  "extern \"C\" { int a; }\n", "}", 0, CT_BRACE_CLOSE, CT_EXTERN,  NO_FLAGS },
      { LANG_CPP,  "extern \"C\" { int a; }\n", "\"C\"", 0, CT_STRING,  CT_EXTERN,  NO_FLAGS },
      // '[]' of 'delete'
      { LANG_CPP,  "delete [] p;\n",          "[]", 0, CT_TSQUARE,      CT_DELETE,  NO_FLAGS },
      // property accessors, a Java lambda body, annotation arguments
      { LANG_CS,   "class C { int P { get; set; } }\n", "{", 1, CT_BRACE_OPEN, CT_CS_PROPERTY, NO_FLAGS },
      { LANG_CS,   "class C { int P { get; set; } }\n", "}", 0, CT_BRACE_CLOSE, CT_CS_PROPERTY, NO_FLAGS },
      { LANG_VALA, "class C { int P { get; set; } }\n", "{", 1, CT_BRACE_OPEN, CT_GETSET, NO_FLAGS },
      { LANG_JAVA, "class C { void f() { r = x -> { return 1; }; } }\n", "{", 2, CT_BRACE_OPEN, CT_LAMBDA, NO_FLAGS },
      { LANG_JAVA, "class C { @Foo(1) int a; }\n", "(", 0, CT_PAREN_OPEN, CT_ANNOTATION, NO_FLAGS },
      // D template instances
      { LANG_D,    "x = foo!(int)(1);\n",    "(",  0, CT_PAREN_OPEN,   CT_D_TEMPLATE, NO_FLAGS },
      { LANG_D,    "x = foo!(int)(1);\n",    ")",  0, CT_PAREN_CLOSE,  CT_D_TEMPLATE, NO_FLAGS },
      // everything inside the braces of an array assignment knows it
      { LANG_C,    "int a[] = { 1, 2 };\n",  "2",  0, CT_NUMBER,       ANY,        PCF_IN_ARRAY_ASSIGN },
      { LANG_C,    "int a[] = { 1, 2 };\n",  "}",  0, CT_BRACE_CLOSE,  CT_ASSIGN,  PCF_IN_ARRAY_ASSIGN },
      // a sign after a shift
      { LANG_C,    "x = a << -b;\n",         "-",  0, CT_NEG,          ANY,        NO_FLAGS },
   });
}


TEST_F(SymbolMarkingTest, FunctionsCallsAndTheirParens)
{
   // a prototype, a definition and a call of one name in one file
   const char *one_name = "int foo(int a);\nint foo(int a) { return a; }\nvoid g() { foo(2); }\n";

   check_table({
      { LANG_CPP, one_name,                   "foo", 0, CT_FUNC_PROTO,   ANY,           NO_FLAGS },
      { LANG_CPP, one_name,                   "(",   0, CT_FPAREN_OPEN,  CT_FUNC_PROTO, NO_FLAGS },
      { LANG_CPP, one_name,                   ";",   0, CT_SEMICOLON,    CT_FUNC_PROTO, NO_FLAGS },
      { LANG_CPP, one_name,                   "foo", 1, CT_FUNC_DEF,     ANY,           NO_FLAGS },
      { LANG_CPP, one_name,                   ")",   1, CT_FPAREN_CLOSE, CT_FUNC_DEF,   NO_FLAGS },
      { LANG_CPP, one_name,                   "{",   0, CT_BRACE_OPEN,   CT_FUNC_DEF,   NO_FLAGS },
      { LANG_CPP, one_name,                   "}",   0, CT_BRACE_CLOSE,  CT_FUNC_DEF,   NO_FLAGS },
      { LANG_CPP, one_name,                   "foo", 2, CT_FUNC_CALL,    ANY,           NO_FLAGS },
      { LANG_CPP, one_name,                   "(",   3, CT_FPAREN_OPEN,  CT_FUNC_CALL,  NO_FLAGS },
      { LANG_C,   one_name,                   "foo", 2, CT_FUNC_CALL,    ANY,           NO_FLAGS },
      // a variable built with constructor arguments in a body
      { LANG_CPP, "void g() { Foo bar(1, x); }\n", "bar", 0, CT_FUNC_CTOR_VAR, ANY,      NO_FLAGS },
      { LANG_CPP, "void g() { Foo bar(1, x); }\n", "(",   1, CT_FPAREN_OPEN, CT_FUNC_CTOR_VAR, NO_FLAGS },
      // '= delete', '= 0' and '= default' after the parameters, also past 'const'
      // and 'override'; not past 'noexcept'
      { LANG_CPP, "void f() = delete;\n",     "=",  0, CT_ASSIGN_FUNC_PROTO, ANY,      NO_FLAGS },
      { LANG_CPP, "void f() const = 0;\n",    "=",  0, CT_ASSIGN_FUNC_PROTO, ANY,      NO_FLAGS },
      { LANG_CPP, "void f() override = default;\n", "=", 0, CT_ASSIGN_FUNC_PROTO, ANY, NO_FLAGS },
      { LANG_CPP, "void f() noexcept = 0;\n", "=",  0, CT_ASSIGN,            ANY,      NO_FLAGS },
      // a throw list (noexcept, throw(...)) takes the parent of the parameter list
      { LANG_CPP, "void f() throw(int);\n",   "throw", 0, CT_THROW,     CT_FUNC_PROTO, NO_FLAGS },
      { LANG_CPP, "void f() throw(int);\n",   "(",  1, CT_PAREN_OPEN,   CT_THROW,      NO_FLAGS },
      { LANG_CPP, "void f() throw(int);\n",   ")",  1, CT_PAREN_CLOSE,  CT_THROW,      NO_FLAGS },
      // a brace pair right after a call
      { LANG_CPP, "void k() { x = f(1) { 2 }; }\n", "{", 1, CT_BRACE_OPEN, CT_FUNC_CALL, NO_FLAGS },
      // a function-like macro
      { LANG_C,   "#define M(a) a\nM(1);\n",  "M",  1, CT_FUNC_CALL,     ANY,           NO_FLAGS },
   });
}


TEST_F(SymbolMarkingTest, CastsClassMembersAndDefaultArguments)
{
   const char *attributed = "x = __attribute__((x)) 1 + a *b + c *d;\ny = e *f;\n";
   const char *members = "class A { Foo baz(int); virtual void f() = 0; void g() = delete; };\n";

   check_table({
      // an upper-case name in parens reads as a type: a cast and a dereference
      { LANG_C,   "x = (foo) * bar;\n",       "*",  0, CT_ARITH,      ANY,       NO_FLAGS },
      { LANG_C,   "x = (foo) * bar;\n",       "(",  0, CT_PAREN_OPEN, CT_NONE,   NO_FLAGS },
      { LANG_C,   "x = (FOO) * bar;\n",       "*",  0, CT_DEREF,      ANY,       NO_FLAGS },
      { LANG_C,   "x = (FOO) * bar;\n",       "(",  0, CT_PAREN_OPEN, CT_C_CAST, NO_FLAGS },
      { LANG_C,   "y = (int)x;\n",            ")",  0, CT_PAREN_CLOSE, CT_C_CAST, NO_FLAGS },
      // the parens of sizeof are no cast
      { LANG_C,   "n = sizeof(int);\n",       "(",  0, CT_PAREN_OPEN, CT_NONE,   NO_FLAGS },
      // Foo bar(1, x); in a body against Foo baz(int); in a class
      { LANG_CPP, members,                    "baz", 0, CT_FUNC_PROTO, ANY,       NO_FLAGS },
      { LANG_CPP, members,                    ";",  0, CT_SEMICOLON,  CT_FUNC_PROTO, NO_FLAGS },
      // '= 0' and '= delete' right after the parameters are function
      // prototype assignments; the member rule that looks for 'virtual' or
      // the prototype's name then no longer sees an assignment
      { LANG_CPP, members,                    "=",  0, CT_ASSIGN_FUNC_PROTO, CT_NONE, NO_FLAGS },
      { LANG_CPP, members,                    "=",  1, CT_ASSIGN_FUNC_PROTO, CT_NONE, NO_FLAGS },
      // with 'noexcept' in between, the member rule decides: a pure function
      // takes the type of 'virtual', a deleted one that of its name
      { LANG_CPP, "class A { virtual void f() const noexcept = 0; };\n", "=", 0, CT_ASSIGN, CT_QUALIFIER, NO_FLAGS },
      { LANG_CPP, "class A { void g() noexcept = delete; };\n", "=", 0, CT_ASSIGN, CT_FUNC_PROTO, NO_FLAGS },
      { LANG_CPP, "class A { void g() noexcept = 0; };\n", "=", 0, CT_ASSIGN, CT_NONE, NO_FLAGS },
      // a parameter 'T * name', an attribute before a pointer declaration
      { LANG_CPP, "void h(T * x);\n",         "*",  0, CT_PTR_TYPE,   ANY,       NO_FLAGS },
      { LANG_C,   "__attribute__((unused)) foo * p;\n", "foo", 0, CT_TYPE, ANY,  NO_FLAGS },
      { LANG_C,   "__attribute__((unused)) foo * p;\n", "*", 0, CT_PTR_TYPE, ANY, NO_FLAGS },
      // every word before a star of the attribute's statement, none after it
      { LANG_C,   attributed,                 "c",  0, CT_TYPE,       ANY,       NO_FLAGS },
      { LANG_C,   attributed,                 "*",  1, CT_PTR_TYPE,   ANY,       NO_FLAGS },
      { LANG_C,   attributed,                 "e",  0, CT_WORD,       ANY,       NO_FLAGS },
      { LANG_C,   attributed,                 "*",  2, CT_ARITH,      ANY,       NO_FLAGS },
      // a default argument of a prototype
      { LANG_CPP, "void f(int a = 5);\n",     "=",  0, CT_ASSIGN_DEFAULT_ARG, CT_FUNC_PROTO, NO_FLAGS },
      // a star after a template, '&&' after a type
      { LANG_CPP, "void h() { vector<int> *v; }\n", "*", 0, CT_PTR_TYPE, ANY,    NO_FLAGS },
      { LANG_CPP, "void h() { T && x = f(); }\n",   "&&", 0, CT_BYREF,   ANY,    NO_FLAGS },
      { LANG_CPP, "void h() { a && b; }\n",         "&&", 0, CT_BOOL,    ANY,    NO_FLAGS },
      // one statement: only a '&&' with an assignment after it in the statement
      { LANG_CPP, "void h() { a && b, c && d = 1, e && g; }\n", "&&", 0, CT_BYREF, ANY, NO_FLAGS },
      { LANG_CPP, "void h() { a && b, c && d = 1, e && g; }\n", "&&", 1, CT_BYREF, ANY, NO_FLAGS },
      { LANG_CPP, "void h() { a && b, c && d = 1, e && g; }\n", "&&", 2, CT_BOOL,  ANY, NO_FLAGS },
      { LANG_CPP, "void h() { { a && b } c = 1; }\n",           "&&", 0, CT_BOOL,  ANY, NO_FLAGS },
      // no functional cast inside a typedef
      { LANG_CPP, "typedef int(x);\n",        "int", 0, CT_FUNC_TYPE, ANY,       NO_FLAGS },
   });
}


TEST_F(SymbolMarkingTest, BracketedValueOnLaterLineIsNoOneLiner)
{
   mark(LANG_D, "x = [1,\n     2];\n");
   EXPECT_EQ(CT_ASSIGN, find_chunk("[")->parent_type);
   EXPECT_FALSE(find_chunk("[")->flags.test(PCF_ONE_LINER));
   EXPECT_FALSE(find_chunk("]")->flags.test(PCF_ONE_LINER));
}


TEST_F(SymbolMarkingTest, InlineAssemblyColons)
{
   mark(LANG_C, "asm volatile (\"a\" : \"=r\"(x) : \"r\"(y));\n");
   EXPECT_EQ(CT_ASM_COLON, find_chunk(":", 0)->type);
   EXPECT_EQ(CT_ASM_COLON, find_chunk(":", 1)->type);
   EXPECT_EQ(CT_ASM, find_chunk("(")->parent_type);
   EXPECT_EQ(CT_ASM, find_chunk(";")->parent_type);

   // an empty output list: the '::' between two strings is split in two
   mark(LANG_CPP, "asm volatile (\"a\" :: \"b\");\n");
   chunk_t *first = find_chunk(":", 0);
   ASSERT_NE(nullptr, first);
   chunk_t *second = first->next;
   EXPECT_EQ(CT_ASM_COLON, first->type);
   EXPECT_EQ(CT_ASM_COLON, second->type);
   EXPECT_EQ(":", plain(second));
   EXPECT_EQ(first->orig_col + 1, second->orig_col);
   EXPECT_EQ(first->orig_col + 1, first->orig_col_end);
   EXPECT_EQ(nullptr, find_chunk("::"));

   // without a qualifier nothing is marked
   mark(LANG_C, "asm (\"a\" : \"b\");\n");
   EXPECT_NE(CT_ASM_COLON, find_chunk(":")->type);
}


TEST_F(SymbolMarkingTest, JavaDoubleBraceInitialisation)
{
   mark(LANG_JAVA, "x = new Foo() {{ init(); }};\n");
   chunk_t *open  = find_chunk("{{");
   chunk_t *close = find_chunk("}}");
   ASSERT_NE(nullptr, open);
   ASSERT_NE(nullptr, close);
   EXPECT_EQ(CT_BRACE_OPEN, open->type);
   EXPECT_EQ(CT_DOUBLE_BRACE, open->parent_type);
   EXPECT_EQ(CT_BRACE_CLOSE, close->type);
   EXPECT_EQ(CT_DOUBLE_BRACE, close->parent_type);
   EXPECT_EQ(open->orig_col + 2, open->orig_col_end);
   EXPECT_EQ(nullptr, find_chunk("{"));

   // a line break between the two braces: nothing is merged
   mark(LANG_JAVA, "x = new Foo() {\n{ init(); }};\n");
   EXPECT_EQ(nullptr, find_chunk("{{"));
   EXPECT_NE(nullptr, find_chunk("{", 1));
}


TEST_F(SymbolMarkingTest, ExternCWordStartsADefinition)
{
   mark(LANG_CPP, "extern \"C\" a = 1;\n");
   EXPECT_TRUE(find_chunk("a")->flags.test(PCF_STMT_START | PCF_EXPR_START));

   mark(LANG_CPP, "extern \"C\" int x;\n");
   EXPECT_FALSE(find_chunk("x")->flags.test(PCF_STMT_START));
}


// The look back from a star after a qualified name finds what lies far
// back the same as what lies near: an assignment before a long initialiser
// list, a ';' before a long run of parens.
TEST_F(SymbolMarkingTest, QualifiedStarFarFromTheStatementStart)
{
   std::string list = "void f() { x = {";
   std::string nest = "void f() { y; ";

   for (int idx = 0; idx < 40; idx++)
   {
      list += " (a::b * c),";
      nest += "(";
   }
   list += " (a::b * c) }; }\n";
   nest += "a::b * c";
   nest += std::string(40, ')') + "; }\n";

   mark(LANG_CPP, list);
   EXPECT_EQ(CT_ARITH, find_chunk("*", 0)->type);
   EXPECT_EQ(CT_ARITH, find_chunk("*", 39)->type);

   mark(LANG_CPP, nest);
   EXPECT_EQ(CT_PTR_TYPE, find_chunk("*")->type);
   EXPECT_EQ(CT_TYPE, find_chunk("b")->type);
}


// A long directive holding many 'using' statements is marked once.
TEST_F(SymbolMarkingTest, UsingStatementsInOneDirective)
{
   mark(LANG_CPP, "#define U using a = b \\\n using c = d \\\n using e\nint f;\n");
   EXPECT_EQ(CT_USING_ALIAS, find_chunk("e")->parent_type);
   EXPECT_EQ(CT_USING_ALIAS, find_chunk("using", 2)->parent_type);
   EXPECT_EQ(CT_NONE, find_chunk("f")->parent_type);
}


// Every delegate of a statement passes the chunks before it through the type
// maker again, so each one more star of a chain after a word becomes a pointer
// type; a long run of delegates must give the same as a short one would.
TEST_F(SymbolMarkingTest, DelegatesOfOneStatementRetypeStarChains)
{
   struct case_t
   {
      const char *code;
      int        ptr_stars;        //!< how many of the three stars end as pointer types
   };
   const case_t cases[] = {
      { "x = a * * * delegate(p);\n",                                   0 },
      { "x = a * * * delegate(p) delegate(q);\n",                       1 },
      { "x = a * * * delegate(p) delegate(q) delegate(r);\n",           2 },
      { "x = a * * * delegate(p) delegate(q) delegate(r) delegate(s);\n", 3 },
      { "x = a * * * delegate(p) delegate(q);\ny = delegate(r) delegate(s);\n", 1 },
      { "x = 2 * * * delegate(p) delegate(q) delegate(r) delegate(s);\n", 0 },
   };

   for (const case_t &cs : cases)
   {
      SCOPED_TRACE(cs.code);
      mark(LANG_CS, cs.code);
      int ptr = 0;

      for (std::size_t nth = 0; nth < 3; nth++)
      {
         ptr += (find_chunk("*", nth)->type == CT_PTR_TYPE) ? 1 : 0;
      }
      EXPECT_EQ(cs.ptr_stars, ptr);
      EXPECT_EQ(CT_TYPE, find_chunk("x")->type);
   }
   // the first stars of the chain change first
   mark(LANG_CS, "x = a * * * delegate(p) delegate(q) delegate(r);\n");
   EXPECT_EQ(CT_PTR_TYPE, find_chunk("*", 0)->type);
   EXPECT_EQ(CT_PTR_TYPE, find_chunk("*", 1)->type);
   EXPECT_NE(CT_PTR_TYPE, find_chunk("*", 2)->type);
}


// Odd input never stops the pass: neighbours missing at the file's and the
// directive's ends, unmatched brackets, one-token files, comments only.
TEST_F(SymbolMarkingTest, InputOfAnyShapeIsMarkedWithoutFault)
{
   const char *texts[] = {
      "*", "&", "-", "x", "(", ")", "[", "]", "{", "}", "/* c */\n// d\n", "\n", "",
      "#define A *\n", "#define A (\n", "#define A )\n", "#define B [\n", "#define C x(\n",
      "#define D int(\n", "#define E using x = \n", "#define F a::b * c\n",
      "int (", "int (&", "using x =", "a::b *", "x = [", "asm volatile (", "asm volatile (\"a\" ::",
      "extern \"C\"", "extern \"C\" 1 2", "@", "decltype(", "sizeof", "x = 2 * **",
      "invariant (", "T && x", "new []", "f() = 0", "delete [] *",
      "x = new Foo() {{ init(); }", "f() {{ }",
   };
   const std::size_t langs[] = { LANG_C, LANG_CPP, LANG_D, LANG_CS, LANG_JAVA, LANG_OC, LANG_VALA, LANG_PAWN, LANG_ECMA };

   for (std::size_t lang : langs)
   {
      for (const char *text : texts)
      {
         SCOPED_TRACE(text);
         mark(lang, text);
      }
   }
}

} // namespace

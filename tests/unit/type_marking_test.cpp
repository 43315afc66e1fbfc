/**
 * Function types, parameter lists, casts, variable definitions, typedefs,
 * constructors, lambdas, templates and where clauses, as the symbol pass
 * leaves them.
 */
#include "decl_fixture.h"

#include "combine_fix_mark.h"
#include "option.h"
#include "options.h"

#include <string>
#include <vector>

namespace
{

using decl_test::decl_case;
using decl_test::NOF;
using decl_test::VBOTH;
using decl_test::VDEF;
using decl_test::V1ST;
using test_support::find_chunk;


// Runs short source snippets through the formatter's marking code and compares the resulting
// chunks with what is expected of them. Most tests are tables handed to run_table, which checks
// one snippet after another. The rest drive a single marking function by hand, or scan the whole
// chunk list for a mark that must be absent or unique. Both kinds share global state, namely the
// current chunk list, cpd and the options, so a lookup such as find_chunk sees the text that was
// loaded last.
class TypeMarkingTest : public decl_test::MarkedDeclTest
{
protected:
   // A table entry gives a label, a language, the source text and rows of expectations. Each row
   // picks a chunk by its text and a zero-based occurrence, then gives type, parent type, flags
   // that must be set and flags that must be clear. Occurrences count across the whole snippet: in
   // "int (*handler)(int);" the row "(", 1 means the parameter list, not the declarator. Adding a
   // parenthesis or a repeated name to a snippet therefore shifts the rows after it.
   void run_table(const std::vector<decl_case> &cases)
   {
      for (const decl_case &dc : cases)
      {
         check(dc);
      }
      // Rows compare chunks and say nothing about diagnostics, so this fails a table whose chunks
      // are right but which leaves warning text behind.
      EXPECT_EQ(warnings(), "");
   }
};


// What tells these shapes apart is the text before the first group and the number of stars in it.
// "int (*handler)(int);" has a return type in front and one star, so it declares a variable,
// whereas "(*fp)(x);" has nothing in front and becomes a call. The row with the call of a call's
// result has to stay last, because the check after the table looks up get_handler in the chunks
// that row leaves behind.
TEST_F(TypeMarkingTest, FunctionTypesAndPointers)
{
   // The two groups of a function pointer carry different marks. The declarator's parentheses
   // become CT_TPAREN with the parent CT_FUNC_VAR, or CT_FUNC_TYPE under a typedef, while the
   // parameter list becomes CT_FPAREN. In a typedef the name is a type, so it must not carry the
   // variable flags that handler and table get.
   run_table(
   {
      { "function variable", LANG_C, "int (*handler)(int);\n",
        {
           { "handler", 0, CT_FUNC_VAR, CT_NONE, VBOTH, NOF },
           { "*", 0, CT_PTR_TYPE, CT_NONE, NOF, NOF },
           { "(", 0, CT_TPAREN_OPEN, CT_FUNC_VAR, NOF, NOF },
           { ")", 0, CT_TPAREN_CLOSE, CT_FUNC_VAR, NOF, NOF },
           { "(", 1, CT_FPAREN_OPEN, CT_FUNC_PROTO, NOF, NOF },
           { ")", 1, CT_FPAREN_CLOSE, CT_FUNC_PROTO, NOF, NOF },
           { ";", 0, CT_SEMICOLON, CT_FUNC_VAR, NOF, NOF },
           { "int", 0, CT_TYPE, CT_FUNC_VAR, NOF, NOF },
        } },
      { "function pointer typedef", LANG_C, "typedef int (*cmp_t)(const void *, const void *);\n",
        {
           { "cmp_t", 0, CT_TYPE, CT_TYPEDEF, PCF_IN_TYPEDEF, NOF },
           { "(", 0, CT_TPAREN_OPEN, CT_FUNC_TYPE, NOF, VBOTH },
           { ")", 0, CT_TPAREN_CLOSE, CT_FUNC_TYPE, NOF, NOF },
           { "(", 1, CT_FPAREN_OPEN, CT_NONE, NOF, NOF },
           { ";", 0, CT_SEMICOLON, CT_TYPEDEF, NOF, NOF },
        } },
      { "array of function pointers", LANG_C, "void (*table[4])(void);\n",
        {
           { "table", 0, CT_FUNC_VAR, CT_NONE, VBOTH, NOF },
        } },
      { "two stars are no function variable", LANG_C, "int (**pp)(int);\n",
        {
           { "pp", 0, CT_NONE, CT_NONE, NOF, NOF },
           { "(", 0, CT_NONE, CT_NONE, NOF, NOF },
        } },
      { "a dereferenced pointer called with nothing before it", LANG_C, "(*fp)(x);\n",
        {
           { "fp", 0, CT_WORD, CT_NONE, NOF, VBOTH },
           { "(", 1, CT_FPAREN_OPEN, CT_FUNC_CALL, NOF, NOF },
        } },
      { "a call of what a call answers", LANG_C, "void f(void) { (get_handler())(x); }\n",
        {
           { "(", 3, CT_FPAREN_OPEN, CT_FUNC_CALL, NOF, NOF },
           { ")", 3, CT_FPAREN_CLOSE, CT_FUNC_CALL, NOF, NOF },
        } },
   });

   // the chunks of a wrong shape stay as they were
   EXPECT_NE(find_chunk("get_handler")->type, CT_FUNC_VAR);
}


// Some marks depend on the language and not just on the shape. "(List<?>)obj" is a cast in Java,
// while the Casts test requires that "(List<int>)obj" is none in C++. A change to the shared rules
// should be tried against both tests.
TEST_F(TypeMarkingTest, OtherLanguagesForms)
{
   // '?' after a C# type and '^' in managed C++ or an Objective-C block take the same CT_PTR_TYPE
   // as a star, so the name after them is still found as a parameter or a typedef name. In the
   // Java row the cast is "(", 1 because the empty list of f() holds "(", 0.
   run_table(
   {
      { "a Java generic cast", LANG_JAVA, "class A { void f() { x = (List<?>)obj; } }\n",
        {
           { "(", 1, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
           { "List", 0, CT_TYPE, CT_C_CAST, NOF, NOF },
           { "obj", 0, CT_WORD, CT_NONE, PCF_EXPR_START, NOF },
        } },
      { "a C# nullable parameter", LANG_CS, "class A { void F(int? x) { } }\n",
        {
           { "?", 0, CT_PTR_TYPE, CT_NONE, NOF, NOF },
           { "x", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "a C++ managed reference parameter", LANG_CPP, "void f(Foo^ h);\n",
        {
           { "^", 0, CT_PTR_TYPE, CT_NONE, NOF, NOF },
           { "Foo", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "h", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "an Objective-C block typedef", LANG_OC, "typedef void (^blk_t)(int);\n",
        {
           { "^", 0, CT_PTR_TYPE, CT_NONE, NOF, NOF },
           { "blk_t", 0, CT_TYPE, CT_TYPEDEF, NOF, NOF },
           { "(", 0, CT_TPAREN_OPEN, CT_FUNC_TYPE, NOF, NOF },
        } },
      { "an Objective-C id cast", LANG_OC, "x = (id)y;\n",
        {
           { "id", 0, CT_TYPE, CT_C_CAST, NOF, NOF },
        } },
   });
}


TEST_F(TypeMarkingTest, FunctionTypeFallbackSparesAKnownFunctionPointer)
{
   // a ')' followed by '(' in a shape that is no declaration: the second
   // group is taken for call arguments, unless function detection already
   // made the first group a function pointer's declarator
   for (const bool known : { false, true })
   {
      // Labels a failure with the value of known, since both passes use the same source text.
      SCOPED_TRACE(known);
      // The text is loaded afresh in each pass, so marks from the first cannot leak into the
      // second. Just the two cleanup steps follow, not the full symbol pass, which leaves the
      // parent of the ')' for the test to decide.
      test_support::tokenize_text(LANG_C, "f(int (*cb)(int), int x);\n");
      tokenize_cleanup();
      brace_cleanup();
      // The first ')' closes "(*cb", the group whose end is followed by another '('.
      chunk_t *close = find_chunk(")", 0);

      if (known)
      {
         // Stands in for the mark that function detection would have made earlier, so the guard
         // can be tested without running that detection.
         set_chunk_parent(close, CT_FUNC_VAR);
      }
      // The answer is false in both passes, so the return value cannot show whether the fallback
      // touched the second group. The checks on that group do.
      EXPECT_FALSE(mark_function_type(close));
      // Counting from zero, "f(" is 0, "(*cb" is 1 and the callback's own "(int" is 2.
      chunk_t *params = find_chunk("(", 2);

      // With known false the group turns into call arguments, CT_FPAREN_OPEN under CT_FUNC_CALL.
      // With known true it keeps the plain CT_PAREN_OPEN and no parent, and so stays free for
      // later marking as a parameter list.
      EXPECT_EQ(params->type, known ? CT_PAREN_OPEN : CT_FPAREN_OPEN);
      EXPECT_EQ(params->parent_type, known ? CT_NONE : CT_FUNC_CALL);
   }
}


// A parameter with two words splits into type and name, but one with a single word or a single
// qualified name has no name at all. So Foo in "f(Foo)" and Type in "f(ns::Type)" are types, and
// the latter must not be flagged as a definition, although it stands last before the ')' just as a
// name would.
TEST_F(TypeMarkingTest, ParameterLists)
{
   // The comma inside a callback's own list must not end the outer parameter. In "int (*cb)(void
   // *, int), void *arg" the name arg still has to be found as a definition after it. In the
   // shorter callback row "int", 0 is the callback's return type, 1 its argument and 2 the type of
   // x, which shows that marking picks up again behind the callback.
   run_table(
   {
      { "typed names", LANG_C, "void f(int a, char *b);\n",
        {
           { "int", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "char", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "*", 0, CT_PTR_TYPE, CT_NONE, NOF, NOF },
           { "a", 0, CT_WORD, CT_NONE, VDEF, NOF },
           { "b", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "an unnamed parameter of a user type", LANG_CPP, "void f(Foo) { }\n",
        {
           { "Foo", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
        } },
      { "default values", LANG_CPP, "void f(int a = 5, int b);\n",
        {
           { "=", 0, CT_NONE, CT_FUNC_PROTO, NOF, NOF },
           { "a", 0, CT_WORD, CT_NONE, VDEF, NOF },
           { "b", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "a function pointer parameter", LANG_CPP, "void f(int (*cb)(int), int x);\n",
        {
           { "cb", 0, CT_FUNC_VAR, CT_NONE, NOF, NOF },
           { "(", 2, CT_FPAREN_OPEN, CT_FUNC_PROTO, NOF, NOF },
           { ")", 1, CT_FPAREN_CLOSE, CT_FUNC_PROTO, NOF, NOF },
           { "x", 0, CT_WORD, CT_NONE, VDEF, NOF },
           { "int", 2, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
        } },
      { "a function pointer parameter after others", LANG_C, "int run(const char *sql, int (*cb)(void *, int), void *arg);\n",
        {
           { "cb", 0, CT_FUNC_VAR, CT_NONE, NOF, NOF },
           { "(", 2, CT_FPAREN_OPEN, CT_FUNC_PROTO, NOF, NOF },
           { ")", 1, CT_FPAREN_CLOSE, CT_FUNC_PROTO, NOF, NOF },
           { "arg", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "references", LANG_CPP, "void f(Foo &x, Bar &&y);\n",
        {
           { "&", 0, CT_BYREF, CT_NONE, NOF, NOF },
           { "&&", 0, CT_BYREF, CT_NONE, NOF, NOF },
           { "x", 0, CT_WORD, CT_NONE, VDEF, NOF },
           { "y", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "a qualified type without a name", LANG_CPP, "void f(ns::Type);\n",
        {
           { "Type", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, PCF_VAR_DEF },
        } },
   });
}


// A parenthesised word is ambiguous in C, so the decision rests on how the word is spelled and on
// what follows it. The first table holds shapes that must become casts, the second list near
// misses that must not. Many of them differ by one token, and a loosened rule tends to pass the
// first half and fail the second.
TEST_F(TypeMarkingTest, Casts)
{
   // Spelling matters most before an operator. "(foo_t) -1" is a cast because of the _t ending,
   // while "(foo) - 1" is a subtraction. "(FOO) + 1" is a cast and "(FOO) + x" is not; with a star
   // it is the other way round, as "(FOO) * bar" is a cast and "(FOO) * 2" is a product. A plain
   // word such as foo counts as a type when another word follows directly.
   run_table(
   {
      { "a keyword type", LANG_C, "y = (int)x;\n",
        {
           { "(", 0, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
           { ")", 0, CT_PAREN_CLOSE, CT_C_CAST, NOF, NOF },
           { "x", 0, CT_NONE, CT_NONE, PCF_EXPR_START, NOF },
        } },
      { "a pointer type", LANG_C, "y = (char *)p;\n",
        {
           { "*", 0, CT_PTR_TYPE, CT_C_CAST, NOF, NOF },
           { "p", 0, CT_NONE, CT_NONE, PCF_EXPR_START, NOF },
        } },
      { "a struct pointer", LANG_C, "y = (struct foo *)p;\n",
        {
           { "foo", 0, CT_TYPE, CT_C_CAST, NOF, NOF },
           { "(", 0, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
        } },
      { "a word ending in _t", LANG_C, "y = (foo_t)n;\n",
        {
           { "foo_t", 0, CT_TYPE, CT_C_CAST, NOF, NOF },
        } },
      { "an upper-case word", LANG_C, "y = (UINT32)n;\n",
        {
           { "UINT32", 0, CT_TYPE, CT_C_CAST, NOF, NOF },
        } },
      { "a mixed-case word before a word", LANG_C, "y = (foo)bar;\n",
        {
           { "(", 0, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
        } },
      { "upper case before a star", LANG_C, "y = (FOO) * bar;\n",
        {
           { "(", 0, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
        } },
      { "a word ending in _t before a negative number", LANG_C, "y = (foo_t) -1;\n",
        {
           { "(", 0, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
        } },
      { "upper case before plus and a number", LANG_C, "y = (FOO) + 1;\n",
        {
           { "(", 0, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
        } },
      { "a qualified name", LANG_CPP, "y = (foo::bar)x;\n",
        {
           { "(", 0, CT_PAREN_OPEN, CT_C_CAST, NOF, NOF },
        } },
      { "a compound literal", LANG_C, "y = (struct pt){ 1, 2 };\n",
        {
           { "{", 0, CT_BRACE_OPEN, CT_C_CAST, NOF, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_C_CAST, NOF, NOF },
        } },
      { "a C++ cast keyword", LANG_CPP, "y = static_cast<const Foo &>(x);\n",
        {
           { "Foo", 0, CT_TYPE, CT_NONE, NOF, NOF },
           { "&", 0, CT_BYREF, CT_NONE, NOF, NOF },
           { "(", 0, CT_NONE, CT_TYPE_CAST, NOF, NOF },
        } },
   });

   // shapes that are no casts
   const std::vector<std::pair<std::size_t, const char *> > no_casts =
   {
      { LANG_C,   "y = (foo) * bar;\n" },
      { LANG_C,   "y = (foo) - 1;\n" },
      { LANG_C,   "y = (FOO) * 2;\n" },
      { LANG_C,   "y = (FOO) + x;\n" },
      { LANG_C,   "f(x);\n" },
      { LANG_C,   "y = (x);\n" },
      { LANG_C,   "y = g((x), 1);\n" },
      { LANG_C,   "y = g((x));\n" },
      { LANG_C,   "y = (FOO) - \"s\";\n" },
      { LANG_C,   "y = (int)" },
      { LANG_C,   "y = (a b);\n" },
      { LANG_C,   "#if defined (X)\n#endif\n" },
      { LANG_CPP, "y = (List<int>)obj;\n" },
   };

   // These go through mark and not run_table, so no warning check applies to them. That includes
   // "y = (int)", where the text ends before there is anything to cast.
   for (const auto &nc : no_casts)
   {
      SCOPED_TRACE(nc.second);
      mark(nc.first, nc.second);

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         // Every chunk is tested, not just the parentheses, because a cast also puts CT_C_CAST on
         // the type words and stars inside it and on the braces of a compound literal. A
         // half-applied cast is caught this way too.
         EXPECT_NE(pc->parent_type, CT_C_CAST) << test_support::plain(pc);
      }
   }
}


// The first name of a definition gets VBOTH and each later one VDEF without V1ST. For "int a, *b,
// c[10] = {0};" that means a is first, b and c are further definitions, and the 10 is neither.
// Sizes, initialisers and later uses of a name must stay unflagged, as with q in "Foo *p = q;" and
// the second i of the for header.
TEST_F(TypeMarkingTest, VariableDefinitions)
{
   // Where a list starts again, so does the first-name mark: in the nested struct, b is a later
   // name but c in the inner body is a first one. A qualified name needs something behind it to be
   // a type with a variable. "ns::Foo x;" defines x, while in "a::b;" nothing is left to define
   // and b stays unflagged. The star before y in class K belongs to that declarator, hence no
   // PCF_VAR_TYPE on it.
   run_table(
   {
      { "one name", LANG_C, "int a;\n",
        {
           { "int", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "a", 0, CT_WORD, CT_NONE, VBOTH, NOF },
        } },
      { "several names", LANG_C, "int a, *b, c[10] = {0};\n",
        {
           { "a", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "*", 0, CT_PTR_TYPE, CT_NONE, NOF, NOF },
           { "b", 0, CT_WORD, CT_NONE, VDEF, V1ST },
           { "c", 0, CT_WORD, CT_NONE, VDEF, V1ST },
           { "10", 0, CT_NUMBER, CT_NONE, NOF, VBOTH },
        } },
      { "a pointer to a user type", LANG_C, "Foo *p = q;\n",
        {
           { "Foo", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "*", 0, CT_PTR_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "p", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "q", 0, CT_WORD, CT_NONE, NOF, VBOTH },
        } },
      { "a qualified type", LANG_CPP, "ns::Foo x;\n",
        {
           { "ns", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "::", 0, CT_DC_MEMBER, CT_NONE, PCF_VAR_TYPE, NOF },
           { "Foo", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "x", 0, CT_WORD, CT_NONE, VBOTH, NOF },
        } },
      { "a static member", LANG_CPP, "int Foo::count = 0;\n",
        {
           { "Foo", 0, CT_TYPE, CT_NONE, NOF, NOF },
           { "count", 0, CT_WORD, CT_NONE, VBOTH, NOF },
        } },
      { "a qualified name alone", LANG_CPP, "void f() { a::b; }\n",
        {
           { "a", 0, CT_TYPE, CT_NONE, NOF, NOF },
           { "b", 0, CT_NONE, CT_NONE, NOF, VBOTH },
        } },
      { "for header", LANG_CPP, "void f() { for (int i = 0, j = 1; i < j; i++) { } }\n",
        {
           { "i", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "j", 0, CT_WORD, CT_NONE, VDEF, V1ST },
           { "i", 1, CT_WORD, CT_NONE, NOF, VBOTH },
        } },
      { "range-based for header", LANG_CPP, "void f() { for (auto &v : list) { } }\n",
        {
           { "v", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "&", 0, CT_BYREF, CT_NONE, NOF, NOF },
           { "list", 0, CT_NONE, CT_NONE, NOF, VBOTH },
        } },
      { "Java array type", LANG_JAVA, "class A { int[] a, b; }\n",
        {
           { "a", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "b", 0, CT_WORD, CT_NONE, VDEF, V1ST },
        } },
      { "bit fields", LANG_C, "struct S { unsigned flags : 3, *p; };\n",
        {
           { "flags", 0, CT_WORD, CT_NONE, VBOTH, NOF },
        } },
      { "a pointer declarator after a comma in a body", LANG_CPP, "class K { int x, *y; };\n",
        {
           { "x", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "*", 0, CT_PTR_TYPE, CT_NONE, NOF, PCF_VAR_TYPE },
           { "y", 0, CT_WORD, CT_NONE, VDEF, V1ST },
        } },
      { "members of nested bodies", LANG_C, "struct S { int a, b; struct { int c; } n; };\n",
        {
           { "a", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "b", 0, CT_WORD, CT_NONE, VDEF, V1ST },
           { "c", 0, CT_WORD, CT_NONE, VBOTH, NOF },
        } },
   });
}


// PCF_ANCHOR belongs on the new name, not on a tag met on the way: for "typedef struct foo { int
// a; } foo_t;" it is on foo_t and must be absent from foo. The search has to stop at
// __attribute__, or the anchor would miss T.
TEST_F(TypeMarkingTest, Typedefs)
{
   // The handler_fn row expects no anchor, which holds as long as align_typedef_func is neither 1
   // nor 2. Members inside a typedef's body carry both the typedef and the struct flag.
   run_table(
   {
      { "plain typedef", LANG_C, "typedef unsigned long ulong_t;\n",
        {
           { "ulong_t", 0, CT_TYPE, CT_NONE, PCF_ANCHOR | PCF_IN_TYPEDEF, NOF },
           { "unsigned", 0, CT_TYPE, CT_NONE, PCF_IN_TYPEDEF, NOF },
           { ";", 0, CT_SEMICOLON, CT_TYPEDEF, NOF, NOF },
        } },
      { "a struct with a body", LANG_C, "typedef struct foo { int a; } foo_t;\n",
        {
           { "{", 0, CT_BRACE_OPEN, CT_STRUCT, NOF, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_STRUCT, PCF_IN_STRUCT, NOF },
           { "struct", 0, CT_STRUCT, CT_NONE, PCF_IN_STRUCT, NOF },
           { "foo", 0, CT_TYPE, CT_NONE, NOF, PCF_ANCHOR },
           { "foo_t", 0, CT_TYPE, CT_NONE, PCF_ANCHOR, NOF },
           { "int", 0, CT_TYPE, CT_NONE, PCF_IN_TYPEDEF | PCF_IN_STRUCT, NOF },
        } },
      { "an enum", LANG_C, "typedef enum { RED, GREEN } color;\n",
        {
           { "{", 0, CT_BRACE_OPEN, CT_ENUM, NOF, NOF },
           { "RED", 0, CT_NONE, CT_NONE, PCF_IN_ENUM, NOF },
           { "color", 0, CT_TYPE, CT_NONE, PCF_ANCHOR, NOF },
        } },
      { "a function type", LANG_C, "typedef void handler_fn(int);\n",
        {
           { "handler_fn", 0, CT_FUNC_TYPE, CT_TYPEDEF, NOF, PCF_ANCHOR },
           { "(", 0, CT_FPAREN_OPEN, CT_TYPEDEF, NOF, NOF },
        } },
      { "an attribute ends the walk", LANG_C, "typedef int T __attribute__((aligned(8)));\n",
        {
           { "T", 0, CT_TYPE, CT_NONE, PCF_ANCHOR, NOF },
        } },
   });
}


// For a typedef of a function or function pointer, align_typedef_func decides whether there is an
// anchor and where. With 1 it sits on the '(' that opens "(*cmp_t)", with 2 on the name, and with
// 0 there is none.
TEST_F(TypeMarkingTest, FunctionTypedefAnchorFollowsTheOption)
{
   struct anchor_case
   {
      // Value given to align_typedef_func before the text is marked.
      unsigned   value;
      const char *text;
      // Zero-based occurrence of text; for "(" the 0 selects the declarator's parenthesis and not
      // the parameter list.
      std::size_t nth;
   };
   const std::vector<anchor_case> cases =
   {
      { 1, "(",     0 },
      { 2, "cmp_t", 0 },
   };

   for (const anchor_case &ac : cases)
   {
      SCOPED_TRACE(ac.value);
      // Has to be set before mark, because the anchor is placed while the text is being marked.
      quorvel::options::align_typedef_func = ac.value;
      mark(LANG_C, "typedef int (*cmp_t)(const void *, const void *);\n");
      std::size_t anchors = 0;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         anchors += pc->flags.test(PCF_ANCHOR) ? 1 : 0;
      }
      // The count and the lookup below work together: one anchor in total, and it is on the
      // expected chunk, so no second one can hide elsewhere.
      EXPECT_EQ(anchors, 1u);
      EXPECT_TRUE(find_chunk(ac.text, ac.nth)->flags.test(PCF_ANCHOR));

      // Without a pointer there is no parenthesis around the name, so both values must put the
      // anchor on the name itself.
      mark(LANG_C, "typedef void handler_fn(int);\n");
      EXPECT_TRUE(find_chunk("handler_fn")->flags.test(PCF_ANCHOR));
   }
   quorvel::options::align_typedef_func = 0;
   mark(LANG_C, "typedef int (*cmp_t)(const void *, const void *);\n");

   // The whole list is scanned, since an anchor that had merely moved to another chunk would
   // escape a check of the two usual places.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      EXPECT_FALSE(pc->flags.test(PCF_ANCHOR)) << test_support::plain(pc);
   }
   // The option is global and outlives the test. Left at a value set here it could change what
   // later tests see, such as the handler_fn row in Typedefs. The EXPECT checks above carry on
   // after a failure, so a failed one does not skip this line.
   quorvel::options::align_typedef_func.reset();
}


// A constructor has no return type, so it is recognised by its name repeating the class name, and
// what ends it tells a prototype from a definition. A ';' gives CT_FUNC_CLASS_PROTO and a body
// gives CT_FUNC_CLASS_DEF, which is also passed on to the parentheses, the brace or the semicolon.
TEST_F(TypeMarkingTest, ConstructorsOutsideTheClass)
{
   // PCF_IN_CONST_ARGS runs from the parameters through the colon and the initialisers and must
   // end before the body's brace. In "m_v{1, 2} { }" the first brace pair holds initialiser
   // arguments and is retyped to CT_FPAREN, so the body is "{", 1. For a destructor '~' and the
   // name refer to each other: each has its own type, and the name's parent is CT_DESTRUCTOR.
   run_table(
   {
      { "member initialisers", LANG_CPP, "Foo::Foo(int a) : m_a(a), Base(a) { }\n",
        {
           { "Foo", 1, CT_FUNC_CLASS_DEF, CT_NONE, NOF, NOF },
           { "(", 0, CT_FPAREN_OPEN, CT_FUNC_CLASS_DEF, NOF, NOF },
           { "a", 0, CT_WORD, CT_NONE, PCF_IN_FCN_CALL | PCF_IN_CONST_ARGS, NOF },
           { ":", 0, CT_CONSTR_COLON, CT_NONE, PCF_IN_CONST_ARGS, NOF },
           { "m_a", 0, CT_FUNC_CTOR_VAR, CT_NONE, PCF_IN_CONST_ARGS, NOF },
           { "Base", 0, CT_FUNC_CTOR_VAR, CT_NONE, NOF, NOF },
           { "(", 1, CT_FPAREN_OPEN, CT_FUNC_CTOR_VAR, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_FUNC_CLASS_DEF, NOF, PCF_IN_CONST_ARGS },
        } },
      { "brace initialiser", LANG_CPP, "Foo::Foo() : m_v{1, 2} { }\n",
        {
           { "m_v", 0, CT_FUNC_CTOR_VAR, CT_NONE, NOF, NOF },
           { "{", 0, CT_FPAREN_OPEN, CT_FUNC_CTOR_VAR, NOF, NOF },
           { "}", 0, CT_FPAREN_CLOSE, CT_FUNC_CTOR_VAR, NOF, NOF },
           { "{", 1, CT_BRACE_OPEN, CT_FUNC_CLASS_DEF, NOF, NOF },
        } },
      { "destructor prototype", LANG_CPP, "Foo::~Foo();\n",
        {
           { "~", 0, CT_DESTRUCTOR, CT_FUNC_CLASS_PROTO, NOF, NOF },
           { "Foo", 1, CT_FUNC_CLASS_PROTO, CT_DESTRUCTOR, NOF, NOF },
           { ";", 0, CT_SEMICOLON, CT_FUNC_CLASS_PROTO, NOF, NOF },
        } },
      { "qualifier in front inside a class", LANG_CPP, "class Foo { explicit Foo(int); };\n",
        {
           { "explicit", 0, CT_QUALIFIER, CT_FUNC_CLASS_PROTO, NOF, NOF },
           { "Foo", 1, CT_FUNC_CLASS_PROTO, CT_NONE, NOF, NOF },
        } },
   });
}


// "Foo x;" inside class Foo is a member and not a constructor, so handing its type name to
// mark_cpp_constructor breaks that function's expectation of a '(' next. It must report this and
// leave the chunks after it alone.
TEST_F(TypeMarkingTest, ConstructorNameWithoutParenWarns)
{
   test_support::tokenize_text(LANG_CPP, "class Foo { Foo x; };\n");
   tokenize_cleanup();
   brace_cleanup();
   // The expected message starts with this name, so it has to be set before the call.
   cpd.filename = "ctor.cpp";
   chunk_t *name = find_chunk("Foo", 1);

   // Called directly on the second Foo, so the outcome does not depend on whether an earlier step
   // would have picked this chunk as a constructor.
   mark_cpp_constructor(name);
   EXPECT_EQ(warnings(), "ctor.cpp:1 Expected '(', got: [x]\n");
   // The message counts as a warning; the error count stays untouched.
   EXPECT_EQ(cpd.error_count, 0);
   EXPECT_EQ(find_chunk("x")->flags.test(PCF_IN_CONST_ARGS), false);
}


// A '[' opens a lambda when a body can be reached within the same statement. In "x = [a] -> b;"
// the search has to stop at the ';', or the brace of g on the next line would be claimed as the
// lambda's body. An index such as "a[i]" is ruled out as well.
TEST_F(TypeMarkingTest, LambdasAndTemplates)
{
   // The keyword class plays several parts. Inside "<...>" it introduces a parameter and becomes
   // CT_TYPE, after the '>' it stays CT_CLASS under CT_TEMPLATE, and in a C# constraint it is a
   // plain CT_WORD. The constraint flags must stop before the method's brace, which is "{", 1
   // because the class body comes first. For the invoked lambda "(", 1 follows the closing brace
   // and is a call, unlike the parameter list at "(", 0.
   run_table(
   {
      { "lambda with a return type", LANG_CPP, "auto f = [&](int a) -> int { return a; };\n",
        {
           { "[", 0, CT_SQUARE_OPEN, CT_CPP_LAMBDA, PCF_IN_LAMBDA, NOF },
           { "]", 0, CT_SQUARE_CLOSE, CT_CPP_LAMBDA, PCF_IN_LAMBDA, NOF },
           { "(", 0, CT_LPAREN_OPEN, CT_CPP_LAMBDA, PCF_IN_LAMBDA, NOF },
           { ")", 0, CT_LPAREN_CLOSE, CT_CPP_LAMBDA, NOF, NOF },
           { "->", 0, CT_CPP_LAMBDA_RET, CT_NONE, NOF, NOF },
           { "int", 1, CT_TYPE, CT_NONE, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_CPP_LAMBDA, NOF, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_CPP_LAMBDA, NOF, PCF_IN_LAMBDA },
           { "return", 0, CT_RETURN, CT_NONE, PCF_IN_LAMBDA, NOF },
           { "a", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "lambda without parameters", LANG_CPP, "x = []{ return 1; };\n",
        {
           { "[", 0, CT_SQUARE_OPEN, CT_CPP_LAMBDA, NOF, NOF },
           { "]", 0, CT_SQUARE_CLOSE, CT_CPP_LAMBDA, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_CPP_LAMBDA, NOF, NOF },
        } },
      { "invoked mutable lambda", LANG_CPP, "x = [=](auto v) mutable { return v; }(3);\n",
        {
           { "(", 1, CT_FPAREN_OPEN, CT_FUNC_CALL, NOF, NOF },
           { ")", 1, CT_FPAREN_CLOSE, CT_FUNC_CALL, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_CPP_LAMBDA, NOF, NOF },
        } },
      { "an arrow without a body in its statement", LANG_CPP, "x = [a] -> b;\nint g() { return 0; }\n",
        {
           { "[", 0, CT_SQUARE_OPEN, CT_NONE, NOF, PCF_IN_LAMBDA },
           { "{", 0, CT_BRACE_OPEN, CT_FUNC_DEF, NOF, NOF },
           { "return", 0, CT_RETURN, CT_NONE, NOF, PCF_IN_LAMBDA },
        } },
      { "an index is no lambda", LANG_CPP, "a[i] = 1;\n",
        {
           { "[", 0, CT_SQUARE_OPEN, CT_NONE, NOF, PCF_IN_LAMBDA },
        } },
      // the declaration parser, which runs after the template rule, gives the ';' its own parent
      { "template class", LANG_CPP, "template<class T, typename U> class X;\n",
        {
           { "<", 0, CT_ANGLE_OPEN, CT_TEMPLATE, NOF, NOF },
           { ">", 0, CT_ANGLE_CLOSE, CT_TEMPLATE, NOF, NOF },
           { "class", 0, CT_TYPE, CT_NONE, NOF, NOF },
           { "class", 1, CT_CLASS, CT_TEMPLATE, NOF, NOF },
           { "X", 0, CT_TYPE, CT_CLASS, PCF_INCOMPLETE, NOF },
           { ";", 0, CT_SEMICOLON, CT_CLASS, NOF, NOF },
        } },
      { "template friend", LANG_CPP, "class A { template<class T> friend class Y; };\n",
        {
           { "friend", 0, CT_FRIEND, CT_TEMPLATE, NOF, NOF },
        } },
      { "template template parameter", LANG_CPP, "template<template<class> class C> struct Z {};\n",
        {
           { "class", 1, CT_TYPE, CT_NONE, NOF, NOF },
           { "struct", 0, CT_STRUCT, CT_TEMPLATE, NOF, NOF },
           { ">", 1, CT_ANGLE_CLOSE, CT_TEMPLATE, NOF, NOF },
        } },
      { "template variable", LANG_CPP, "vector<int> v;\n",
        {
           { "vector", 0, CT_TYPE, CT_NONE, PCF_VAR_TYPE, NOF },
           { "v", 0, CT_WORD, CT_NONE, VDEF, NOF },
        } },
      { "template call in a call", LANG_CPP, "void g() { f(max<int>(a, b)); }\n",
        {
           { "max", 0, CT_FUNC_CALL, CT_NONE, NOF, NOF },
           { "(", 2, CT_FPAREN_OPEN, CT_FUNC_CALL, NOF, NOF },
        } },
      { "template call", LANG_CPP, "void g() { max<int>(a, b); }\n",
        {
           { "max", 0, CT_FUNC_CALL, CT_NONE, NOF, NOF },
        } },
      { "D template", LANG_D, "template Foo(T) { T x; }\nT y;\n",
        {
           { "Foo", 0, CT_TYPE, CT_TEMPLATE, NOF, NOF },
           { "T", 1, CT_TYPE, CT_NONE, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_TEMPLATE, NOF, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_TEMPLATE, NOF, NOF },
        } },
      { "C# constraint clause", LANG_CS, "class K { void F<T>() where T : class, new() { } }\n",
        {
           { "where", 0, CT_WHERE_SPEC, CT_FUNC_DEF, PCF_IN_WHERE_SPEC, NOF },
           { ":", 0, CT_WHERE_COLON, CT_NONE, PCF_IN_WHERE_SPEC, NOF },
           { "class", 1, CT_WORD, CT_NONE, PCF_IN_WHERE_SPEC, NOF },
           { "new", 0, CT_NONE, CT_NONE, PCF_IN_WHERE_SPEC, NOF },
           { "{", 1, CT_BRACE_OPEN, CT_FUNC_DEF, NOF, PCF_IN_WHERE_SPEC },
        } },
   });
}


// Calls handle_cpp_template without the passes that normally follow. This shows its own marks
// before the declaration parser replaces some of them: the ';' is CT_TEMPLATE here, but CT_CLASS
// in the "template class" row above.
TEST_F(TypeMarkingTest, TemplateRuleAlone)
{
   test_support::tokenize_text(LANG_CPP, "template<class T, typename U> class X;\n");
   tokenize_cleanup();
   brace_cleanup();
   handle_cpp_template(find_chunk("template"));
   EXPECT_EQ(find_chunk(";")->parent_type, CT_TEMPLATE);
   EXPECT_EQ(find_chunk("class", 1)->parent_type, CT_TEMPLATE);

   // a class without its ';' takes none from beyond its scope
   test_support::tokenize_text(LANG_CPP, "namespace A { template<class T> class X { } }\nint y;\n");
   tokenize_cleanup();
   brace_cleanup();
   handle_cpp_template(find_chunk("template"));
   EXPECT_EQ(find_chunk("class", 1)->parent_type, CT_TEMPLATE);
   // The one ';' in this text ends "int y" outside the namespace. A search that ignored scope
   // would find it and mark a statement that has nothing to do with the template.
   EXPECT_NE(find_chunk(";")->parent_type, CT_TEMPLATE);

   // not followed by '<', or at the end of the file: nothing
   for (const char *text : { "template\n", "template class X;\n" })
   {
      test_support::tokenize_text(LANG_CPP, text);
      tokenize_cleanup();
      brace_cleanup();
      // With "template\n" no code follows the keyword, so the function has to cope with having no
      // next token to look at.
      handle_cpp_template(find_chunk("template"));

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         EXPECT_NE(pc->parent_type, CT_TEMPLATE) << test_support::plain(pc);
      }
   }
}


// An empty capture has to end up as two chunks, so that '[' and ']' can be marked separately like
// those of a filled one. Positions must still match the source, as if the two characters had been
// read one at a time.
TEST_F(TypeMarkingTest, LambdaSplitKeepsTheTextAndColumns)
{
   mark(LANG_CPP, "x = []{ return 1; };\n");
   chunk_t *open  = find_chunk("[");
   chunk_t *close = find_chunk("]");

   // ASSERT ends the test here if a bracket is missing, since the lines below dereference both
   // pointers.
   ASSERT_NE(open, nullptr);
   ASSERT_NE(close, nullptr);
   EXPECT_EQ(open->next, close);
   // Columns count from 1 and the end column is one past the last character. In "x = []{" the '['
   // is the fifth character and covers 5 to 6, and the ']' covers 6 to 7, so the end of one is the
   // start of the other.
   EXPECT_EQ(open->orig_col, 5u);
   EXPECT_EQ(open->orig_col_end, 6u);
   EXPECT_EQ(close->orig_col, 6u);
   EXPECT_EQ(close->column, 6u);
   EXPECT_EQ(close->orig_col_end, 7u);
   // parent() gives a chunk pointer and is not the same as parent_type, which is CT_CPP_LAMBDA for
   // this brace. The lambda stands at the top level, so no enclosing chunk is expected.
   EXPECT_EQ(find_chunk("{")->parent(), nullptr);
}

} // namespace

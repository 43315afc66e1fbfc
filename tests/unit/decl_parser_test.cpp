/**
 * Declarations of enums, structs, unions and classes, as the symbol pass
 * leaves them: type names, variables, base classes, enum base types,
 * bodies, forward declarations, constructors and the parser's warnings.
 */
#include "decl_fixture.h"

#include "EnumStructUnionParser.h"
#include "brace_cleanup.h"
#include "combine.h"
#include "language_tools.h"
#include "logger.h"
#include "pcf_flags.h"
#include "tokenize_cleanup.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

using test_support::find_chunk;


using decl_test::chunk_expectation;
using decl_test::decl_case;
using decl_test::NOF;
using decl_test::VDEF;
using decl_test::V1ST;
using decl_test::VBOTH;

// Runs whole texts through mark(), so what is checked is the state after the symbol pass and not
// the parser alone. The class adds nothing to its base beyond the suite name under which these
// tests run.
class DeclParserTest : public decl_test::MarkedDeclTest
{
};


// The rows differ in small ways that decide the marking. In "struct S;" the keyword and the name
// both carry PCF_INCOMPLETE. With "struct S { };" neither does, and S is no PCF_VAR_TYPE because
// no variable follows. In "struct S { } s;" S becomes PCF_VAR_TYPE, and s gets PCF_VAR_INLINE on
// top of the usual variable flags. When adding a row, state the flags that must be absent too,
// since a chunk with too many flags passes otherwise.
TEST_F(DeclParserTest, DeclarationsAreMarkedAsTheirShapeSays)
{
   // An expectation gives the chunk's text, which occurrence of it is meant (counted from 0), its
   // type, its parent type, the flags it must have and the flags it must not have. In "class C :
   // public B<int>, D { C(); ~C(); };" occurrence 0 of "C" is the class name, 1 the constructor
   // and 2 the name after "~". In "struct S x, *p = &y, z;" x has both variable flags, p and z
   // have only PCF_VAR_DEF because the first place is taken, and y has neither, being part of an
   // initialiser.
   const std::vector<decl_case> cases =
   {
      { "declarators after the type name", LANG_CPP, "struct S x, *p = &y, z;\n",
        {
           { "S", 0, CT_TYPE, CT_STRUCT, PCF_VAR_TYPE, NOF },
           { "x", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "*", 0, CT_PTR_TYPE, CT_STRUCT, NOF, NOF },
           { "p", 0, CT_WORD, CT_NONE, VDEF, V1ST },
           { "z", 0, CT_WORD, CT_NONE, VDEF, V1ST },
           { "y", 0, CT_NONE, CT_NONE, NOF, VBOTH },
           { ";", 0, CT_SEMICOLON, CT_STRUCT, NOF, NOF },
        } },
      { "variable after a body", LANG_CPP, "struct S { } s;\n",
        {
           { "s", 0, CT_WORD, CT_NONE, VBOTH | PCF_VAR_INLINE, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_STRUCT, NOF, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_STRUCT, NOF, NOF },
           { "S", 0, CT_TYPE, CT_STRUCT, PCF_VAR_TYPE, PCF_INCOMPLETE },
        } },
      { "forward declaration of a struct", LANG_CPP, "struct S;\n",
        {
           { "struct", 0, CT_STRUCT, CT_NONE, PCF_INCOMPLETE, NOF },
           { "S", 0, CT_TYPE, CT_STRUCT, PCF_INCOMPLETE, PCF_VAR_TYPE },
           { ";", 0, CT_SEMICOLON, CT_STRUCT, NOF, NOF },
        } },
      { "forward declaration of a class", LANG_CPP, "class C;\n",
        {
           { "class", 0, CT_CLASS, CT_NONE, PCF_INCOMPLETE, NOF },
           { "C", 0, CT_TYPE, CT_CLASS, PCF_INCOMPLETE, NOF },
        } },
      { "empty body is no forward declaration", LANG_CPP, "struct S { };\n",
        {
           { "struct", 0, CT_STRUCT, CT_NONE, NOF, PCF_INCOMPLETE },
           { "S", 0, CT_TYPE, CT_STRUCT, NOF, PCF_INCOMPLETE | PCF_VAR_TYPE },
        } },
      { "enum base type", LANG_CPP, "enum E : unsigned int { A };\n",
        {
           { ":", 0, CT_BIT_COLON, CT_ENUM, NOF, NOF },
           { "unsigned", 0, CT_TYPE, CT_BIT_COLON, NOF, NOF },
           { "int", 0, CT_TYPE, CT_BIT_COLON, NOF, NOF },
           { "E", 0, CT_TYPE, CT_ENUM, NOF, NOF },
           { "A", 0, CT_NONE, CT_NONE, PCF_IN_ENUM, VBOTH },
           { "{", 0, CT_BRACE_OPEN, CT_ENUM, NOF, NOF },
        } },
      { "an enum-typed bit field", LANG_CPP, "struct T { enum Color c : 2; };\n",
        {
           { "Color", 0, CT_TYPE, CT_ENUM, PCF_VAR_TYPE, PCF_INCOMPLETE },
           { "c", 0, CT_WORD, CT_NONE, VBOTH, PCF_INCOMPLETE },
           { ":", 0, CT_BIT_COLON, CT_NONE, NOF, NOF },
           { "2", 0, CT_NUMBER, CT_NONE, NOF, NOF },
        } },
      { "an anonymous enum with a base", LANG_CPP, "enum : long { A };\n",
        {
           { ":", 0, CT_BIT_COLON, CT_ENUM, NOF, NOF },
           { "long", 0, CT_TYPE, CT_BIT_COLON, NOF, NOF },
        } },
      { "scoped enum with a base", LANG_CPP, "enum class E : short { A };\n",
        {
           { ":", 0, CT_BIT_COLON, CT_ENUM, NOF, NOF },
           { "short", 0, CT_TYPE, CT_BIT_COLON, NOF, NOF },
           { "E", 0, CT_TYPE, CT_ENUM, NOF, NOF },
        } },
      { "scoped enum", LANG_CPP, "enum class Color { Red };\n",
        {
           { "Color", 0, CT_TYPE, CT_ENUM, NOF, NOF },
           { "Red", 0, CT_NONE, CT_NONE, PCF_IN_ENUM, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_ENUM, NOF, NOF },
        } },
      { "enum struct", LANG_CPP, "enum struct Shade { Dark };\n",
        {
           { "Shade", 0, CT_TYPE, CT_ENUM, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_ENUM, NOF, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_ENUM, NOF, NOF },
        } },
      { "base classes and constructors", LANG_CPP, "class C : public B<int>, D { C(); ~C(); };\n",
        {
           { ":", 0, CT_CLASS_COLON, CT_CLASS, PCF_IN_CLASS_BASE, NOF },
           { "public", 0, CT_NONE, CT_NONE, PCF_IN_CLASS_BASE, NOF },
           { "B", 0, CT_NONE, CT_NONE, PCF_IN_CLASS_BASE | VBOTH, NOF },
           { "D", 0, CT_NONE, CT_NONE, PCF_IN_CLASS_BASE | VDEF, V1ST },
           { "C", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "C", 1, CT_FUNC_CLASS_PROTO, CT_NONE, PCF_IN_CLASS, NOF },
           { "~", 0, CT_DESTRUCTOR, CT_FUNC_CLASS_PROTO, PCF_IN_CLASS, NOF },
           { "C", 2, CT_FUNC_CLASS_PROTO, CT_DESTRUCTOR, PCF_IN_CLASS, NOF },
           { ";", 0, CT_SEMICOLON, CT_FUNC_CLASS_PROTO, PCF_IN_CLASS, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_CLASS, PCF_IN_CLASS, NOF },
           { "}", 0, CT_BRACE_CLOSE, CT_CLASS, PCF_IN_CLASS, NOF },
           { ";", 2, CT_SEMICOLON, CT_CLASS, NOF, PCF_IN_CLASS },
        } },
      { "constructors after qualifiers are no variables", LANG_CPP,
        "class Foo { explicit Foo(int); virtual ~Foo(); };\n",
        {
           { "explicit", 0, CT_QUALIFIER, CT_FUNC_CLASS_PROTO, NOF, PCF_VAR_TYPE },
           { "Foo", 1, CT_FUNC_CLASS_PROTO, CT_NONE, NOF, VBOTH },
           { "Foo", 2, CT_FUNC_CLASS_PROTO, CT_DESTRUCTOR, NOF, VBOTH },
           { "virtual", 0, CT_QUALIFIER, CT_FUNC_CLASS_PROTO, NOF, PCF_VAR_TYPE },
        } },
      { "a Vala constructor", LANG_VALA, "public class Foo : Object { public Foo () { } }\n",
        {
           { "Foo", 1, CT_FUNC_CLASS_DEF, CT_NONE, NOF, VBOTH },
           { "public", 1, CT_QUALIFIER, CT_FUNC_CLASS_DEF, NOF, PCF_VAR_TYPE },
        } },
      { "a C struct body is no class", LANG_C, "struct S { int a; };\n",
        {
           { "a", 0, CT_WORD, CT_NONE, VBOTH | PCF_IN_STRUCT, PCF_IN_CLASS },
        } },
      { "a C++ struct body is searched for constructors", LANG_CPP, "struct S { S(int); int a; };\n",
        {
           { "S", 1, CT_FUNC_CLASS_PROTO, CT_NONE, PCF_IN_CLASS | PCF_IN_STRUCT, NOF },
           { "a", 0, CT_WORD, CT_NONE, PCF_IN_CLASS | VBOTH, NOF },
        } },
      { "a macro before the name", LANG_CPP, "#define EXPORT_MACRO\nstruct EXPORT_MACRO Name;\n",
        {
           { "Name", 0, CT_TYPE, CT_STRUCT, PCF_INCOMPLETE, NOF },
           { "EXPORT_MACRO", 1, CT_WORD, CT_NONE, PCF_INCOMPLETE, NOF },
        } },
      // without the definition the first word is the type, the second a variable of it
      { "a word before the name that names no macro", LANG_CPP, "struct EXPORT_MACRO Name;\n",
        {
           { "EXPORT_MACRO", 0, CT_TYPE, CT_STRUCT, PCF_VAR_TYPE, NOF },
           { "Name", 0, CT_WORD, CT_NONE, VBOTH, PCF_INCOMPLETE },
        } },
      { "a final class", LANG_CPP, "class final_thing final { };\n",
        {
           { "final_thing", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "final", 0, CT_QUALIFIER, CT_NONE, NOF, NOF },
        } },
      { "an initialised declarator is an assignment target", LANG_CPP, "struct S s = { 1 };\n",
        {
           { "s", 0, CT_WORD, CT_NONE, VBOTH | PCF_LVALUE, NOF },
           { "S", 0, CT_TYPE, CT_STRUCT, PCF_VAR_TYPE, PCF_LVALUE },
        } },
      { "an initialiser brace after a comma is no body", LANG_CPP, "struct S a, b = { 1 };\n",
        {
           { "a", 0, CT_WORD, CT_NONE, VBOTH, NOF },
           { "b", 0, CT_WORD, CT_NONE, VDEF, V1ST },
           { "1", 0, CT_NONE, CT_NONE, NOF, PCF_IN_STRUCT },
        } },
      { "variables after a body with declarators", LANG_C, "struct S { int a; } x, *y;\n",
        {
           { "{", 0, CT_BRACE_OPEN, CT_STRUCT, NOF, NOF },
           { "x", 0, CT_WORD, CT_NONE, VBOTH | PCF_VAR_INLINE, NOF },
           { "y", 0, CT_WORD, CT_NONE, VDEF | PCF_VAR_INLINE, V1ST },
           { "*", 0, CT_PTR_TYPE, CT_STRUCT, NOF, NOF },
           { ";", 1, CT_SEMICOLON, CT_STRUCT, NOF, NOF },
        } },
      { "the end moves past initialised declarators after a body", LANG_CPP, "struct S { int a; } x, *y = p;\n",
        {
           { "y", 0, CT_WORD, CT_NONE, VDEF | PCF_VAR_INLINE | PCF_LVALUE, V1ST },
           { "p", 0, CT_WORD, CT_NONE, NOF, VBOTH },
           { ";", 1, CT_SEMICOLON, CT_STRUCT, NOF, NOF },
        } },
      { "a colon of a conditional at the keyword's level", LANG_CPP, "struct S x, y ? a : b;\n",
        {
           { ":", 0, CT_COND_COLON, CT_NONE, NOF, NOF },
        } },
      { "a struct in a cast is left alone", LANG_C, "void f(void) { g((struct S *)p); }\n",
        {
           { "struct", 0, CT_STRUCT, CT_C_CAST, NOF, PCF_INCOMPLETE },
        } },
      { "a nested class name", LANG_CPP, "class A<T>::B { };\n",
        {
           { "A", 0, CT_TYPE, CT_NONE, NOF, NOF },
           { "<", 0, CT_ANGLE_OPEN, CT_TEMPLATE, NOF, NOF },
        } },
      { "Java implements list", LANG_JAVA, "class A implements I, J { }\n",
        {
           { "implements", 0, CT_QUALIFIER, CT_NONE, PCF_IN_CLASS_BASE, NOF },
           { "I", 0, CT_NONE, CT_NONE, PCF_IN_CLASS_BASE | VBOTH, NOF },
           { "J", 0, CT_NONE, CT_NONE, PCF_IN_CLASS_BASE | VDEF, V1ST },
           { "A", 0, CT_TYPE, CT_CLASS, NOF, PCF_IN_CLASS_BASE },
        } },
      { "Java class with a superclass", LANG_JAVA, "class A extends B { A() { } }\n",
        {
           { "A", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "B", 0, CT_WORD, CT_NONE, NOF, NOF },
           { "A", 1, CT_FUNC_CLASS_DEF, CT_NONE, NOF, NOF },
        } },
      { "Java generic class with a generic superclass", LANG_JAVA, "class A<T> extends B<T> { }\n",
        {
           { "A", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "B", 0, CT_WORD, CT_NONE, NOF, NOF },
           { "<", 0, CT_ANGLE_OPEN, CT_TEMPLATE, NOF, NOF },
        } },
      { "Java class with a generic superclass", LANG_JAVA, "class A extends B<T> { }\n",
        {
           { "A", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "B", 0, CT_WORD, CT_NONE, NOF, NOF },
        } },
      { "Java sealed interface with permitted classes", LANG_JAVA,
        "sealed interface D extends C permits E, F { }\n",
        {
           { "D", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_CLASS, NOF, NOF },
        } },
      { "ECMAScript class with a superclass", LANG_ECMA, "class A extends B { }\n",
        {
           { "A", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "B", 0, CT_WORD, CT_NONE, NOF, NOF },
        } },
      { "C# where clause", LANG_CS, "class C<T> where T : class { }\n",
        {
           { "where", 0, CT_WHERE_SPEC, CT_CLASS, PCF_IN_WHERE_SPEC, NOF },
           { ":", 0, CT_WHERE_COLON, CT_NONE, PCF_IN_WHERE_SPEC, NOF },
           { "class", 1, CT_WORD, CT_NONE, PCF_IN_WHERE_SPEC, NOF },
           { "<", 0, CT_ANGLE_OPEN, CT_TEMPLATE, NOF, NOF },
           { "C", 0, CT_TYPE, CT_CLASS, NOF, NOF },
           { "{", 0, CT_BRACE_OPEN, CT_CLASS, NOF, PCF_IN_WHERE_SPEC },
        } },
      { "C# base list before a where clause", LANG_CS, "class C<T> : Base, IFoo where T : class { }\n",
        {
           { "Base", 0, CT_WORD, CT_NONE, PCF_IN_CLASS_BASE | VBOTH, NOF },
           { "IFoo", 0, CT_WORD, CT_NONE, PCF_IN_CLASS_BASE | VDEF, V1ST },
           { "where", 0, CT_WHERE_SPEC, CT_CLASS, PCF_IN_WHERE_SPEC, PCF_IN_CLASS_BASE },
           { "class", 1, CT_WORD, CT_NONE, PCF_IN_WHERE_SPEC, PCF_IN_CLASS_BASE | VBOTH | PCF_LVALUE },
           { ":", 1, CT_WHERE_COLON, CT_CLASS, NOF, NOF },
        } },
      { "D enum body", LANG_D, "enum E { A, B }\nint x;\n",
        {
           { "{", 0, CT_BRACE_OPEN, CT_ENUM, NOF, NOF },
           { "A", 0, CT_NONE, CT_NONE, PCF_IN_ENUM, NOF },
        } },
      { "a macro call in the head", LANG_CPP, "class DECLARE_API(x) Name { };\n",
        {
           { "DECLARE_API", 0, CT_MACRO_FUNC_CALL, CT_NONE, NOF, NOF },
           { "(", 0, CT_FPAREN_OPEN, CT_MACRO_FUNC_CALL, NOF, NOF },
           { ")", 0, CT_FPAREN_CLOSE, CT_MACRO_FUNC_CALL, NOF, NOF },
           { "Name", 0, CT_TYPE, CT_CLASS, NOF, NOF },
        } },
      { "D template parameters", LANG_D, "struct S(T) { T x; }\n",
        {
           { "(", 0, CT_PAREN_OPEN, CT_TEMPLATE, NOF, NOF },
           { ")", 0, CT_PAREN_CLOSE, CT_TEMPLATE, NOF, NOF },
           { "T", 0, CT_NONE, CT_NONE, PCF_IN_TEMPLATE, NOF },
           { "S", 0, CT_TYPE, CT_STRUCT, NOF, NOF },
        } },
      { "a struct in a parameter list ends with the parameter", LANG_C, "void f(struct S *p, int x);\n",
        {
           { "S", 0, CT_TYPE, CT_STRUCT, NOF, NOF },
           { "p", 0, CT_WORD, CT_NONE, VDEF, NOF },
           { "x", 0, CT_WORD, CT_NONE, VDEF, NOF },
           { ";", 0, CT_SEMICOLON, CT_FUNC_PROTO, NOF, NOF },
        } },
      { "a struct returned by a function definition", LANG_C,
        "static struct symbol *intern(int n)\n{\n   x = n;\n}\n",
        {
           { "{", 0, CT_BRACE_OPEN, CT_NONE, NOF, PCF_IN_STRUCT },
           { "x", 0, CT_NONE, CT_NONE, NOF, PCF_IN_STRUCT },
        } },
   };

   // A chunk that is not found ends check() for that row only, as the fatal assertion returns from
   // check() and not from this test. The remaining rows still run, and the trace set in check()
   // names the row that failed.
   for (const decl_case &dc : cases)
   {
      check(dc);
   }
   // Nothing has emptied the capture since SetUp(), so this covers all the rows at once: none of
   // these texts may cause a warning. A text that is meant to warn belongs in
   // WarningsNameTheFunctionAndThePosition.
   EXPECT_EQ(warnings(), "");
}


// Calls the parser directly instead of going through mark(), because the parser object has to be
// asked for its end afterwards and the symbol pass would do its own marking first.
TEST_F(DeclParserTest, DeclarationWithoutAnEndStopsAtItsDirective)
{
   // the directive ends before the declaration does: the code after it
   // keeps the assignment-target flags that it has
   test_support::tokenize_text(LANG_C, "#define T struct foo\nint main(void) { a = 1; x = a; }\n");
   tokenize_cleanup();
   brace_cleanup();
   // The parser knows macro names from the text it works on. As this test goes round
   // fix_symbols(), it drops any names left from an earlier text itself.
   EnumStructUnionParser::forget_macro_names();
   // Set by hand to serve as markers. They sit on the line after the directive, so they would be
   // lost if the parser took the code there for part of the declaration and cleared them.
   chunk_flags_set(find_chunk("a"), PCF_LVALUE);
   chunk_flags_set(find_chunk("x"), PCF_LVALUE);

   EnumStructUnionParser parser;

   // The first "struct" is the one inside the #define. No semicolon follows it before the
   // directive ends.
   parser.parse(find_chunk("struct"));
   // Null is the parser's way of saying that the declaration has no end. Code that uses get_end()
   // has to expect it.
   EXPECT_EQ(parser.get_end(), nullptr);
   EXPECT_TRUE(find_chunk("a")->flags.test(PCF_LVALUE));
   EXPECT_TRUE(find_chunk("x")->flags.test(PCF_LVALUE));
}


// Marks the same declaration twice, first with and then without the #define before it. The order
// matters: a name remembered from the first text would make the second come out wrong.
TEST_F(DeclParserTest, MacroNamesComeFromTheTextNowInTheList)
{
   mark(LANG_CPP, "#define EXPORT_MACRO\nstruct EXPORT_MACRO Name;\n");
   // EXPORT_MACRO is known as a macro here, so it is passed over and the word after it is taken as
   // the type.
   EXPECT_EQ(find_chunk("Name")->type, CT_TYPE);

   // the next text defines no macro: the old name does not count
   mark(LANG_CPP, "struct EXPORT_MACRO Name;\n");
   // Without the definition the first word is the type and Name is a variable of it. The
   // declaration is then no forward declaration, so Name must not be PCF_INCOMPLETE.
   EXPECT_EQ(find_chunk("EXPORT_MACRO")->type, CT_TYPE);
   EXPECT_EQ(find_chunk("Name")->flags.test(PCF_INCOMPLETE), false);
}


// A D enum ends at its closing brace with no semicolon in the text, so a virtual one has to mark
// the end of the declaration.
TEST_F(DeclParserTest, DEnumGetsAVirtualSemicolonAfterItsBody)
{
   mark(LANG_D, "enum E { A, B }\nint x;\n");
   chunk_t *close = find_chunk("}");

   ASSERT_NE(close, nullptr);
   // Newlines are stepped over, so the check does not depend on which side of the line break the
   // virtual semicolon was put.
   chunk_t *after = chunk_get_next_nnl(close);

   ASSERT_NE(after, nullptr);
   EXPECT_EQ(after->type, CT_VSEMICOLON);

   // a Pawn enum gets none from the parser
   mark(LANG_PAWN, "enum E { A, B }\n");
   close = find_chunk("}");
   ASSERT_NE(close, nullptr);
   after = chunk_get_next(close);
   // Three outcomes are fine: nothing follows the brace, something other than a virtual semicolon
   // follows, or a virtual semicolon follows on another line. What must not appear is one on the
   // line of the brace itself.
   EXPECT_TRUE(after == nullptr || after->type != CT_VSEMICOLON || after->orig_line != close->orig_line);
}


TEST_F(DeclParserTest, WarningsNameTheFunctionAndThePosition)
{
   // The expected warning in two parts, the name of the reporting function and the text after the
   // source line number. That number is kept out because it changes with edits to the parser.
   struct warn_case
   {
      std::size_t lang;
      const char  *text;
      const char  *function;
      const char  *message;
   };
   // The columns count from 1 and point at the chunk that gave offence. In "union U : base" the
   // colon is the ninth character, in "struct S () {" the brace is the thirteenth, and in "class
   // const<int>" the "<" is the twelfth.
   const std::vector<warn_case> cases =
   {
      { LANG_CPP, "union U : base { int a; };\n", "parse_colon",
        "Colon follows union declaration at orig_line is 1, orig_col is 9\n" },
      { LANG_CPP, "struct S () { };\n", "parse_braces",
        "Parsing error precedes start of body '{' at orig_line is 1, orig_col is 13\n" },
      { LANG_CPP, "class const<int> x;\n", "parse_angles",
        "Identifier missing before '<' at orig_line is 1, orig_col is 12\n" },
   };

   for (const warn_case &wc : cases)
   {
      SCOPED_TRACE(wc.text);
      mark(wc.lang, wc.text);
      // Reading the warnings also starts a fresh capture, so each case sees only its own.
      const std::string text   = warnings();
      // A warning has the form "name(number): message". The front is compared up to the opening
      // parenthesis, then the text is cut after "): ", which is three characters long, and so the
      // number drops out.
      const std::string prefix = std::string(wc.function) + "(";

      ASSERT_EQ(text.compare(0, prefix.size(), prefix), 0) << text;
      const std::size_t close = text.find("): ");

      ASSERT_NE(close, std::string::npos) << text;
      // The whole rest is compared, including its newline, so a second warning for the same text
      // would fail the case.
      EXPECT_EQ(text.substr(close + 3), wc.message);
   }
}


// The colon draws a warning from the parser, as the table of warnings shows, but parsing goes on.
// The colon stays a plain CT_COLON instead of becoming a class colon, and the braces still get the
// union as their parent.
TEST_F(DeclParserTest, UnionWithColonStillMarksItsBody)
{
   mark(LANG_CPP, "union U : base { int a; };\n");
   chunk_t *colon = find_chunk(":");

   ASSERT_NE(colon, nullptr);
   EXPECT_EQ(colon->type, CT_COLON);
   EXPECT_EQ(find_chunk("{")->parent_type, CT_UNION);
   EXPECT_TRUE(find_chunk("a")->flags.test(PCF_VAR_DEF));
   // The member is a variable definition like that of a struct, but a union body does not give its
   // contents PCF_IN_STRUCT.
   EXPECT_FALSE(find_chunk("a")->flags.test(PCF_IN_STRUCT));
}


// Parentheses between the name and the brace mean different things in the two languages. In C++
// they make the parser refuse the body, so neither the brace nor its contents get the marks of a
// struct. In D they enclose template parameters, which may be empty, and the body is marked as
// usual.
TEST_F(DeclParserTest, RejectedBodyIsNotMarked)
{
   mark(LANG_CPP, "struct S () { int a; };\n");
   EXPECT_NE(find_chunk("{")->parent_type, CT_STRUCT);
   EXPECT_FALSE(find_chunk("a")->flags.test(PCF_IN_STRUCT));

   // in D the same shape is a body
   mark(LANG_D, "struct S () { int a; }\n");
   EXPECT_EQ(find_chunk("{")->parent_type, CT_STRUCT);
   EXPECT_TRUE(find_chunk("a")->flags.test(PCF_IN_STRUCT));
}

} // namespace


namespace
{

// Looks at what one parser object has recorded about one declaration, through its getters, where
// the tests above look at the marks left in the chunk list.
class DeclPartsTest : public decl_test::MarkedDeclTest
{
protected:
   //! Parses the declaration of the n-th keyword text of a text that only went through the brace pass.
   void parse_keyword(EnumStructUnionParser &parser, std::size_t lang, const std::string &text,
                      const char *keyword, std::size_t nth = 0)
   {
      // The same steps as mark() but without fix_symbols(), so that the parser handed in is the
      // one that does the parsing. The parts it records are chunks of the current list, so they
      // have to be compared before another text is tokenized.
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();
      EnumStructUnionParser::forget_macro_names();
      // A keyword that does not occur in the text reaches parse() as null and is ignored there, so
      // a misspelt one shows only in the checks that follow.
      parser.parse(find_chunk(keyword, nth));
   }
};


// Each block has its own parser, so no part recorded for one declaration can pass for a part of
// the next.
TEST_F(DeclPartsTest, RecordedPartsOfTheDeclaration)
{
   {
      EnumStructUnionParser parser;

      parse_keyword(parser, LANG_CPP, "struct S a, b, c;\n", "struct");
      // Three declarators are parted by two commas. Only the first of them can be asked for
      // directly, the others through the list.
      EXPECT_EQ(parser.get_top_level_commas().size(), 2u);
      EXPECT_EQ(parser.get_first_top_level_comma(), find_chunk(","));
      EXPECT_TRUE(parser.comma_separated_values_detected());
      EXPECT_FALSE(parser.body_detected());
      EXPECT_EQ(parser.get_end(), find_chunk(";"));
      EXPECT_EQ(parser.get_type(), find_chunk("S"));
      EXPECT_FALSE(parser.parse_error_detected());
   }
   {
      EnumStructUnionParser parser;

      // The comma here parts two base classes and the angle brackets belong to one of them, so
      // neither counts as a top-level comma or as a template of the class itself.
      parse_keyword(parser, LANG_CPP, "class C : public B<int>, D { };\n", "class");
      EXPECT_TRUE(parser.inheritance_detected());
      EXPECT_EQ(parser.get_inheritance_start(), find_chunk(":"));
      // The list runs from the colon to the brace that opens the body, and the test for being
      // within it also holds for chunks nested in angle brackets, such as the int of B<int>.
      EXPECT_EQ(parser.get_inheritance_end(), find_chunk("{"));
      EXPECT_TRUE(parser.is_within_inheritance_list(find_chunk("int")));
      EXPECT_FALSE(parser.is_within_inheritance_list(find_chunk("C")));
      EXPECT_TRUE(parser.get_top_level_commas().empty());
      EXPECT_FALSE(parser.template_detected());
      EXPECT_TRUE(parser.body_detected());
      EXPECT_EQ(parser.get_body_end(), find_chunk("}"));
   }
   {
      EnumStructUnionParser parser;

      parse_keyword(parser, LANG_CPP, "template<class T> struct X { };\n", "struct");
      // These angle brackets stand before the keyword. Only those after the type name, as in the
      // next block, are recorded as template parts.
      EXPECT_FALSE(parser.template_detected());
      EXPECT_EQ(parser.get_type(), find_chunk("X"));
   }
   {
      EnumStructUnionParser parser;

      parse_keyword(parser, LANG_CPP, "struct V<int> { } v;\n", "struct");
      EXPECT_TRUE(parser.template_detected());
      EXPECT_EQ(parser.get_template_start(), find_chunk("<"));
      EXPECT_EQ(parser.get_template_end(), find_chunk(">"));
      // The type is the name alone, without the angle brackets that follow it.
      EXPECT_EQ(parser.get_type(), find_chunk("V"));
   }
   {
      EnumStructUnionParser parser;

      // The colon after an enum name starts a base type and not an inheritance list, so the two
      // kinds of detection must not both be true. There is no body either, which makes E a forward
      // declaration although something follows its name.
      parse_keyword(parser, LANG_CPP, "enum E : short;\n", "enum");
      EXPECT_TRUE(parser.enum_base_detected());
      EXPECT_EQ(parser.get_enum_base_start(), find_chunk(":"));
      EXPECT_FALSE(parser.inheritance_detected());
      EXPECT_EQ(find_chunk("short")->type, CT_TYPE);
      EXPECT_TRUE(find_chunk("E")->flags.test(PCF_INCOMPLETE));
   }
   {
      EnumStructUnionParser parser;

      parse_keyword(parser, LANG_CS, "class C<T> where T : I { }\n", "class");
      EXPECT_TRUE(parser.where_clause_detected());
      EXPECT_EQ(parser.get_where_start(), find_chunk("where"));
      // Like the inheritance list, the clause reaches up to the opening brace of the body.
      EXPECT_EQ(parser.get_where_end(), find_chunk("{"));
      EXPECT_TRUE(parser.is_within_where_clause(find_chunk("I")));
   }
}


// One parser object goes through all three inputs, and none of them may leave an end behind.
TEST_F(DeclPartsTest, NoKeywordAndNullAreLeftAlone)
{
   EnumStructUnionParser parser;

   parser.parse(nullptr);
   EXPECT_EQ(parser.get_end(), nullptr);

   // The word int starts none of the declarations that this parser handles. As the symbol pass is
   // not run here, x would carry PCF_VAR_DEF only if the parser had set it.
   parse_keyword(parser, LANG_CPP, "int x;\n", "int");
   EXPECT_EQ(parser.get_end(), nullptr);
   EXPECT_EQ(find_chunk("x")->flags.test(PCF_VAR_DEF), false);

   // a keyword that ends the file
   parse_keyword(parser, LANG_CPP, "struct", "struct");
   EXPECT_EQ(parser.get_end(), nullptr);
   EXPECT_FALSE(parser.type_identified());
}

} // namespace

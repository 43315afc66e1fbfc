/*
 * Checks how mark_function() classifies a name in front of a parenthesis and how
 * mark_function_return_type() marks the chunks ahead of that name. Source text is parsed into the
 * chunk list, the marking runs over it, and the tests look chunks up by their text and compare
 * type, parent and flags. detect_functions() offers the candidates in list order; tests that need
 * a single step call the marking functions themselves. Context that the marking relies on, such as
 * the parent of a class brace or the array initialiser flag, is set by hand between parsing and
 * marking.
 */
#include "combine_fix_mark.h"

#include "combine_tools.h"

#include "marking_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using marking_test::MarkingTest;


/**
 * Runs function detection as the per-chunk symbol pass does: a word, an
 * operator value or C# 'fixed' directly followed by '(' is typed
 * CT_FUNCTION and handed over, from the head of the list on.
 */
void detect_functions()
{
   // The successor is fetched after pc has been marked, so marking has to leave pc in the list.
   // Types changed further on are seen when the walk gets there: for "foo (*bar)(int)", handling
   // foo turns foo into a type and bar into a FUNC_VAR, so bar is no longer a candidate.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      const bool candidate = (  chunk_is_token(pc, CT_WORD)
                             || chunk_is_token(pc, CT_OPERATOR_VAL)
                             || chunk_is_token(pc, CT_FIXED));

      // Looks for CT_PAREN_OPEN only; a parenthesis that already has another type, such as
      // CT_FPAREN_OPEN, does not make the name before it a candidate.
      if (  candidate
         && chunk_is_token(chunk_get_next_ncnnl(pc), CT_PAREN_OPEN))
      {
         // Comes before the call because mark_function() is handed chunks of this type; the tests
         // that call it directly make the same change first.
         set_chunk_type(pc, CT_FUNCTION);
         mark_function(pc);
      }
   }
}


struct MarkCase
{
   const char  *text;           //!< the chunk to check
   // Counts from 0 over chunks with exactly this text. In "void g(void) { foo(x); }" the "(" with
   // index 0 belongs to g and the one with index 1 to foo.
   std::size_t n;               //!< which of the chunks with that text
   // Written as desc() gives it, without the CT_ prefix: a CT_FUNC_CALL chunk whose parent is
   // CT_NONE reads "FUNC_CALL/NONE".
   const char  *expected;       //!< "TYPE/PARENT"
};


// One source text, parsed on its own in the given language. Chunks that `marks` does not list are
// not checked.
struct DetectCase
{
   const char            *name;
   std::size_t           lang;
   const char            *source;
   std::vector<MarkCase> marks;
};


class FunctionDetectionTest : public MarkingTest
{
protected:
   // Parsing replaces the chunks of the case before, so the occurrence indexes start from 0 again.
   // The trace puts the case name into each failure, and EXPECT_EQ lets the remaining marks be
   // checked after a mismatch.
   void check(const DetectCase &c)
   {
      SCOPED_TRACE(c.name);
      parse(c.lang, c.source);
      detect_functions();

      for (const MarkCase &m : c.marks)
      {
         EXPECT_EQ(desc(find(m.text, m.n)), m.expected) << "'" << m.text << "' #" << m.n;
      }
   }
};


TEST_F(FunctionDetectionTest, NamesBeforeParensGetTheirFunctionTypes)
{
   // The same name can end up as different kinds, depending on what follows the closing
   // parenthesis and on where the name stands. "int foo(int a)" is a FUNC_DEF before "{" and a
   // FUNC_PROTO before ";", while "Foo bar(int);" inside a function body is a FUNC_CTOR_VAR. The
   // parentheses, and the body brace or closing semicolon of a declaration, take that kind as
   // their parent, which is why many cases list them next to the name.
   const std::vector<DetectCase> cases = {
      { "a call on its own", LANG_C, "void g(void) { foo(x); }\n",
        { { "foo", 0, "FUNC_CALL/NONE" }, { "(", 1, "FPAREN_OPEN/FUNC_CALL" },
          { ")", 1, "FPAREN_CLOSE/FUNC_CALL" }, { "x", 0, "WORD/NONE" } } },
      { "calls in an assignment and a return", LANG_C,
        "int g(void) { x = foo(y); return bar(y); }\n",
        { { "foo", 0, "FUNC_CALL/NONE" }, { "bar", 0, "FUNC_CALL/NONE" } } },
      { "a definition", LANG_C, "int foo(int a) { }\n",
        { { "int", 0, "TYPE/FUNC_DEF" }, { "foo", 0, "FUNC_DEF/NONE" },
          { "(", 0, "FPAREN_OPEN/FUNC_DEF" }, { ")", 0, "FPAREN_CLOSE/FUNC_DEF" },
          { "{", 0, "BRACE_OPEN/FUNC_DEF" }, { "}", 0, "BRACE_CLOSE/FUNC_DEF" } } },
      { "a prototype", LANG_C, "int foo(int a);\n",
        { { "foo", 0, "FUNC_PROTO/NONE" }, { "int", 0, "TYPE/FUNC_PROTO" },
          { "(", 0, "FPAREN_OPEN/FUNC_PROTO" }, { ";", 0, "SEMICOLON/FUNC_PROTO" } } },
      { "a C++ prototype with a full parameter", LANG_CPP, "int foo(int a);\n",
        { { "foo", 0, "FUNC_PROTO/NONE" } } },
      { "a pointer result", LANG_CPP, "int x;\nint *foo(void);\n",
        { { "foo", 0, "FUNC_PROTO/NONE" }, { ";", 1, "SEMICOLON/FUNC_PROTO" } } },
      // nothing before the type: the walk back runs off the head of the file
      { "a pointer result that opens the file", LANG_C, "int *foo(void);\n",
        { { "foo", 0, "FUNC_PROTO/NONE" }, { ";", 0, "SEMICOLON/FUNC_PROTO" } } },
      { "a pointer-returning definition that opens the file", LANG_CPP, "char **foo(void) { }\n",
        { { "foo", 0, "FUNC_DEF/NONE" }, { "{", 0, "BRACE_OPEN/FUNC_DEF" } } },
      { "definition, prototype and call of one name", LANG_C,
        "int calc(int a);\nint calc(int a) { return a; }\nvoid g(void) { calc(1); }\n",
        { { "calc", 0, "FUNC_PROTO/NONE" }, { "calc", 1, "FUNC_DEF/NONE" },
          { "calc", 2, "FUNC_CALL/NONE" }, { "g", 0, "FUNC_DEF/NONE" } } },
      { "a variable with constructor arguments in a body", LANG_CPP,
        "void g() { Foo bar(1, x); }\n",
        { { "Foo", 0, "TYPE/NONE" }, { "bar", 0, "FUNC_CTOR_VAR/NONE" },
          { "(", 1, "FPAREN_OPEN/FUNC_CTOR_VAR" }, { ")", 1, "FPAREN_CLOSE/FUNC_CTOR_VAR" },
          { ";", 0, "SEMICOLON/FUNC_CTOR_VAR" } } },
      { "a prototype shape in a body builds a variable", LANG_CPP,
        "void g() { Foo bar(int); }\n",
        { { "bar", 0, "FUNC_CTOR_VAR/NONE" } } },
      { "an extern declaration in a namespace", LANG_CPP,
        "namespace n { extern Foo bar(x); }\n",
        { { "bar", 0, "FUNC_PROTO/NONE" } } },
      { "a function variable", LANG_C, "foo (*bar)(int);\n",
        { { "foo", 0, "TYPE/NONE" }, { "*", 0, "PTR_TYPE/NONE" }, { "bar", 0, "FUNC_VAR/NONE" },
          { "(", 0, "PAREN_OPEN/FUNC_VAR" }, { ")", 0, "PAREN_CLOSE/FUNC_VAR" },
          { "(", 1, "FPAREN_OPEN/FUNC_PROTO" }, { ")", 1, "FPAREN_CLOSE/FUNC_PROTO" } } },
      { "a function type", LANG_C, "foo (*)(int);\n",
        { { "foo", 0, "TYPE/NONE" }, { "*", 0, "PTR_TYPE/NONE" },
          { "(", 0, "PAREN_OPEN/FUNC_TYPE" }, { "(", 1, "FPAREN_OPEN/FUNC_PROTO" } } },
      { "a class-qualified function variable", LANG_CPP, "foo (C::*bar)(int);\n",
        { { "bar", 0, "FUNC_VAR/NONE" }, { "*", 0, "PTR_TYPE/NONE" } } },
      { "trailing qualifiers of a definition", LANG_CPP, "void f() const { }\n",
        { { "f", 0, "FUNC_DEF/NONE" }, { "const", 0, "QUALIFIER/FUNC_DEF" } } },
      { "old-style parameter declarations", LANG_C,
        "int f(a, b) int a; register char *b; { return a; }\n",
        { { "f", 0, "FUNC_DEF/NONE" }, { "a", 1, "WORD/FUNC_DEF" }, { ";", 0, "SEMICOLON/FUNC_DEF" },
          { "register", 0, "QUALIFIER/FUNC_DEF" }, { "{", 0, "BRACE_OPEN/FUNC_DEF" } } },
      { "a prototype before a declaration", LANG_C, "int f(void);\nint a;\n",
        { { "f", 0, "FUNC_PROTO/NONE" }, { ";", 0, "SEMICOLON/FUNC_PROTO" } } },
      { "a template operator prototype", LANG_CPP,
        "template <class T> bool operator==(T, T);\n",
        { { "==", 0, "FUNC_PROTO/OPERATOR" }, { ";", 0, "SEMICOLON/FUNC_PROTO" },
          { "bool", 0, "TYPE/FUNC_PROTO" } } },
      { "an operator definition", LANG_CPP, "bool operator<(A a, A b) { return true; }\n",
        { { "<", 0, "FUNC_DEF/OPERATOR" }, { "{", 0, "BRACE_OPEN/FUNC_DEF" } } },
      { "an operator called by name", LANG_CPP, "void g() { x = operator+(a, b); }\n",
        { { "+", 0, "FUNC_CALL/OPERATOR" } } },
      { "an operator called inside parens", LANG_CPP, "void g() { f(operator+(a, b)); }\n",
        { { "+", 0, "FUNC_CALL/OPERATOR" } } },
      { "a constraint clause after the parameters", LANG_CS,
        "void F(T a) where T : class { }\n",
        { { "F", 0, "FUNC_DEF/NONE" }, { "where", 0, "WHERE_SPEC/FUNC_DEF" },
          { ":", 0, "WHERE_COLON/FUNC_DEF" }, { "class", 0, "WORD/FUNC_DEF" },
          { "{", 0, "BRACE_OPEN/FUNC_DEF" } } },
      { "a member defined outside its class", LANG_CPP, "void A::foo(int) { }\n",
        { { "foo", 0, "FUNC_DEF/NONE" }, { "{", 0, "BRACE_OPEN/FUNC_DEF" } } },
      { "a constructor outside its class", LANG_CPP, "Foo::Foo(int a) : m(a) { }\n",
        { { "Foo", 1, "FUNC_CLASS_DEF/NONE" } } },
      { "a destructor outside its class", LANG_CPP, "Foo::~Foo() { }\n",
        { { "~", 0, "DESTRUCTOR/FUNC_CLASS_DEF" }, { "Foo", 1, "FUNC_CLASS_DEF/DESTRUCTOR" } } },
      { "a tuple return type", LANG_CS, "(int, string) Pair() { }\n",
        { { "Pair", 0, "FUNC_DEF/NONE" }, { "int", 0, "TYPE/FUNC_DEF" },
          { "string", 0, "TYPE/FUNC_DEF" } } },
      { "a call in a condition", LANG_C, "void g(void) { if (ok(1)) { } }\n",
        { { "ok", 0, "FUNC_CALL/NONE" } } },
      { "a call as an argument", LANG_C, "void g(void) { f(h(1)); }\n",
        { { "f", 0, "FUNC_CALL/NONE" }, { "h", 0, "FUNC_CALL/NONE" } } },
      { "a conditional part between type and name", LANG_C,
        "int\n#ifdef X\nAPI\n#endif\nfoo(void);\n",
        { { "foo", 0, "FUNC_PROTO/NONE" }, { "API", 0, "TYPE/NONE" } } },
      { "a declaration right after the #else of a call", LANG_C,
        "int x;\n#if A\nbar(1)\n#else\nFoo * foo(int);\n#endif\n",
        { { "bar", 0, "FUNC_CALL/NONE" }, { "foo", 0, "FUNC_PROTO/NONE" } } },
      { "a call after a directive", LANG_C, "x;\n#define Y 1\nfoo(1);\n",
        { { "foo", 0, "FUNC_CALL/NONE" } } },
      { "a macro-like call at file level", LANG_C, "FOO(bar)\nint x;\n",
        { { "FOO", 0, "FUNC_CALL/NONE" } } },
   };

   for (const DetectCase &c : cases)
   {
      check(c);
   }
}


TEST_F(FunctionDetectionTest, ThePrototypeShapeIsAPrototypeInAClassBody)
{
   // The declaration parser gives the class body its parent before the
   // symbol pass reaches the members.
   parse(LANG_CPP, "class C { Foo baz(int); };\nvoid g() { Foo bar(int); }\n");
   // Without this parent the brace would not show that it opens a class, and that is what
   // separates the two declarations: "Foo baz(int);" and "Foo bar(int);" have the same shape, yet
   // the first has to become a prototype and the second a variable.
   set_chunk_parent(find("{", 0), CT_CLASS);
   detect_functions();
   EXPECT_EQ(desc(find("baz")), "FUNC_PROTO/NONE");
   EXPECT_EQ(desc(find(";", 0)), "SEMICOLON/FUNC_PROTO");
   // The parameters of a prototype carry the same flag as those of a definition. Of the closers,
   // index 0 ends baz(int), 1 ends g() and 2 ends bar(int).
   EXPECT_TRUE(find(")", 0)->flags.test(PCF_IN_FCN_DEF));
   EXPECT_EQ(desc(find("bar")), "FUNC_CTOR_VAR/NONE");
   EXPECT_TRUE(find(")", 2)->flags.test(PCF_IN_FCN_CTOR));
}


TEST_F(FunctionDetectionTest, ParameterParensCarryTheKindOfTheirFunction)
{
   // Puts a definition, a call and a variable with constructor arguments into one text. "a" with
   // index 0 is the parameter of foo, with index 1 the argument of bar, and "1" is the argument
   // that builds v.
   parse(LANG_CPP, "int foo(int a) { bar(a); Foo v(1); }\n");
   detect_functions();

   EXPECT_TRUE(find("a", 0)->flags.test(PCF_IN_FCN_DEF));
   EXPECT_FALSE(find("a", 0)->flags.test(PCF_IN_FCN_CALL));
   EXPECT_TRUE(find("a", 1)->flags.test(PCF_IN_FCN_CALL));
   EXPECT_TRUE(find("1")->flags.test(PCF_IN_FCN_CTOR));
   // v names a variable although it is typed like a function, so it also has to be flagged as a
   // first definition.
   EXPECT_TRUE(find("v")->flags.test(PCF_VAR_1ST_DEF));
   // the opening paren itself gets no flags
   EXPECT_FALSE(find("(", 0)->flags.test(PCF_IN_FCN_DEF));
   // The closer, unlike the opener, belongs to the flagged range.
   EXPECT_TRUE(find(")", 0)->flags.test(PCF_IN_FCN_DEF));
   // Balanced parentheses must not raise the count. The comparison is with an absolute number, so
   // it relies on the counter standing at 0 when the test starts.
   EXPECT_EQ(cpd.error_count, 0);
}


TEST_F(FunctionDetectionTest, ACallInAnArrayInitialiserStaysACall)
{
   // without the flag a name before it would make a declaration
   parse(LANG_C, "int a[] = { Foo bar(1) };\n");
   // Has to be set before the detection, since the kind is chosen during marking; a flag added
   // afterwards would not change types already given.
   flag_series(find("{"), find("}"), PCF_IN_ARRAY_ASSIGN);
   detect_functions();
   EXPECT_EQ(desc(find("bar")), "FUNC_CALL/NONE");
   EXPECT_EQ(desc(find("(")), "FPAREN_OPEN/FUNC_CALL");
}


TEST_F(FunctionDetectionTest, MemberInitialiserArgumentsBuildMembers)
{
   parse(LANG_CPP, "Foo::Foo() : m(1) { }\n");
   chunk_t *m = find("m");

   // "m(1)" has the shape of a plain call; this flag is what makes it the construction of a
   // member.
   chunk_flags_set(m, PCF_IN_CONST_ARGS);
   // Only m is handed over. The constructor name before it is never marked here, so the result
   // does not depend on how that name is classified.
   set_chunk_type(m, CT_FUNCTION);
   mark_function(m);
   EXPECT_EQ(desc(m), "FUNC_CTOR_VAR/NONE");
   EXPECT_EQ(desc(find("(", 1)), "FPAREN_OPEN/FUNC_CTOR_VAR");
   // The argument keeps its own type and takes the kind of the function as parent. An argument of
   // a plain call gets no parent: in the table above, x in "foo(x)" stays WORD/NONE.
   EXPECT_EQ(desc(find("1")), "NUMBER/FUNC_CTOR_VAR");
}


TEST_F(FunctionDetectionTest, AttributesBeforeTheNameDoNotHideTheType)
{
   parse(LANG_C, "int __attribute__((unused)) foo(void);\n");
   // In "((unused))" the outer opener comes first and the outer closer last, hence index 0 here
   // and index 1 for ")" below. Both get the function parenthesis types with CT_ATTRIBUTE as
   // parent, so that the search back from foo can pass over the attribute and still find "int" as
   // the return type.
   chunk_t *po = find("(", 0);

   set_chunk_type(po, CT_FPAREN_OPEN);
   set_chunk_parent(po, CT_ATTRIBUTE);
   set_chunk_type(find(")", 1), CT_FPAREN_CLOSE);
   set_chunk_parent(find(")", 1), CT_ATTRIBUTE);
   chunk_t *foo = find("foo");

   set_chunk_type(foo, CT_FUNCTION);
   mark_function(foo);
   EXPECT_EQ(desc(foo), "FUNC_PROTO/NONE");
}


TEST_F(FunctionDetectionTest, ReturnTypesAreTypedUpToTheirStart)
{
   parse(LANG_CPP, "int x;\nstatic const unsigned long *vec<int> foo();\n");
   chunk_t *foo = find("foo");

   // Starts at the '>' and works backwards past the template arguments, vec, the star and the
   // qualifiers. The ';' of the line before ends the range, so x has to stay as parsed.
   mark_function_return_type(foo, find(">"), CT_FUNC_PROTO);
   EXPECT_EQ(desc(find("static")), "QUALIFIER/FUNC_PROTO");
   EXPECT_EQ(desc(find("vec")), "TYPE/FUNC_PROTO");
   // template arguments keep their type and parent
   EXPECT_EQ(desc(find("int", 1)), "TYPE/NONE");
   EXPECT_EQ(desc(find("x")), "WORD/NONE");

   // a start that is no type is the whole range
   parse(LANG_C, "x = 1;\n");
   // '=' only gains the parent and keeps its type, and x before it is not reached. The name may be
   // null.
   mark_function_return_type(nullptr, find("="), CT_FUNC_DEF);
   EXPECT_EQ(desc(find("=")), "ASSIGN/FUNC_DEF");
   EXPECT_EQ(desc(find("x")), "WORD/NONE");
   // Carries no expectation of its own: a null start just has to return.
   mark_function_return_type(nullptr, nullptr, CT_FUNC_DEF);
}


TEST_F(FunctionDetectionTest, FriendsOfAClassShareTheParent)
{
   parse(LANG_CPP, "class C { template <class T> friend int f(T); };\n");
   // Places the declaration inside a class body for the marking. From "int" the walk goes back
   // over friend and on to template; both keep their types and take the kind of the function as
   // parent.
   flag_series(find("{"), find("}"), PCF_IN_CLASS);
   chunk_t *f = find("f");

   mark_function_return_type(f, find("int"), CT_FUNC_PROTO);
   EXPECT_EQ(desc(find("friend")), "FRIEND/FUNC_PROTO");
   EXPECT_EQ(desc(find("template")), "TEMPLATE/FUNC_PROTO");
}


TEST_F(FunctionDetectionTest, MalformedInputNeverCrashes)
{
   // Texts that stop in the middle of a construct: a name at the end of the input, openers without
   // closers, a parameter list cut short, qualifiers with nothing behind them. Nothing is
   // compared, so a text passes when parsing and marking return.
   const std::vector<std::pair<std::size_t, const char *> > texts = {
      { LANG_C, "f" },
      { LANG_C, "f(" },
      { LANG_CPP, "(" },
      { LANG_C, "#define X f(\nint y = g(a);\n" },
      { LANG_CPP, "#define X(a) a(\n" },
      { LANG_CPP, "operator" },
      { LANG_CPP, "~Foo(" },
      { LANG_CPP, "::f()" },
      { LANG_CPP, "f(*)(" },
      { LANG_CPP, "f(*g)" },
      { LANG_CS, "(int, string) P(" },
      { LANG_CPP, "int f() const" },
      { LANG_CPP, "template <class T> T g(" },
      { LANG_CPP, "Foo::" },
      { LANG_OC, "f(^" },
   };

   for (const auto &t : texts)
   {
      SCOPED_TRACE(t.second);
      parse(t.first, t.second);
      detect_functions();
      // Repeated after each text, so the null argument is also tried with whatever chunks that
      // text left in the list.
      mark_function(nullptr);
   }
}


TEST_F(FunctionDetectionTest, AnOpenerWithoutItsCloserInADirectiveIsCounted)
{
   parse(LANG_C, "#define X f(\nint y = g(a);\n");
   detect_functions();
   // The opener of "f(" has no closer within its directive. The search must not run on into the
   // next line and take the ")" of g(a): one error is counted, g is still found as a call, and the
   // unmatched "(" keeps the type and parent it had after parsing.
   EXPECT_EQ(cpd.error_count, 1);
   EXPECT_EQ(desc(find("g")), "FUNC_CALL/NONE");
   EXPECT_EQ(desc(find("(")), "PAREN_OPEN/NONE");
}

} // namespace

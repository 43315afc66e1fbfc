/*
 * Runs the marking helpers on small source texts and compares what they return and what they leave
 * on the chunks. A test first parses its text, then sets by hand the types, parents or flags that
 * the helper expects to find, calls the helper and looks the chunks up again by text and index.
 * The chunk list is shared state that a new parse replaces, so chunk pointers are fetched again
 * after each parse. Table tests name their current row through SCOPED_TRACE. The later tests ask
 * helpers the same questions in several orders, to show that an answer does not depend on the
 * questions before it.
 */
#include "combine_tools.h"

#include "ChunkStack.h"
#include "flag_braced_init_list.h"
#include "flag_decltype.h"
#include "flag_parens.h"

#include "marking_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using marking_test::MarkingTest;


// TEST_F takes the suite name from the fixture class, so this empty subclass gives the tests here
// a suite name of their own while they share the fixture's parse, find, desc and where.
class MarkingToolsTest : public MarkingTest
{
};


TEST_F(MarkingToolsTest, MakeTypeLooksOnlyAtTheImmediateNeighbour)
{
   // The text holds two stars and two ampersands, told apart by index: star 0 follows 'int'
   // directly, star 1 follows a comment, ampersand 0 belongs to 'int &r' and ampersand 1 to the
   // lambda capture.
   parse(LANG_CPP, "int *p; int /* c */ *q; int &r; f([&] { }); x;\n");
   // The starting types are set by hand, so the result depends on make_type alone and not on what
   // the earlier passes chose for these operators.
   set_chunk_type(find("*", 0), CT_STAR);
   set_chunk_type(find("*", 1), CT_STAR);
   set_chunk_type(find("&", 0), CT_AMP);
   set_chunk_type(find("&", 1), CT_AMP);
   make_type(find("*", 0));
   make_type(find("*", 1));
   make_type(find("&", 0));
   make_type(find("&", 1));
   make_type(find("x"));
   // A null chunk must be accepted without effect; the checks below would not be reached
   // otherwise.
   make_type(nullptr);
   EXPECT_EQ(desc(find("*", 0)), "PTR_TYPE/NONE");
   EXPECT_EQ(desc(find("*", 1)), "STAR/NONE");       // a comment stands between
   EXPECT_EQ(desc(find("&", 0)), "BYREF/NONE");
   EXPECT_EQ(desc(find("&", 1)), "AMP/NONE");        // a lambda capture
   EXPECT_EQ(desc(find("x")), "TYPE/NONE");
}


TEST_F(MarkingToolsTest, SetParenParentMarksBothBrackets)
{
   // Only the first opener has a closer. 'g(b;' leaves the second one unmatched for the null case
   // further down.
   parse(LANG_C, "f(a) + 1; g(b;\n");
   // The value returned is the chunk after the closing paren, here '+', so a caller can go on from
   // there. The contents keep their parent, as the check on 'a' shows.
   EXPECT_EQ(where(set_paren_parent(find("(", 0), CT_FUNC_CALL)), where(find("+")));
   EXPECT_EQ(desc(find("(", 0)), "PAREN_OPEN/FUNC_CALL");
   EXPECT_EQ(desc(find(")", 0)), "PAREN_CLOSE/FUNC_CALL");
   EXPECT_EQ(desc(find("a")), "WORD/NONE");

   // Without a matching closer the helper must not leave a half-marked pair: it returns null and
   // the opener keeps the parent NONE.
   EXPECT_EQ(set_paren_parent(find("(", 1), CT_FUNC_CALL), nullptr);
   EXPECT_EQ(desc(find("(", 1)), "PAREN_OPEN/NONE");
}


TEST_F(MarkingToolsTest, FlagSeriesCoversItsRangeAndNoMore)
{
   parse(LANG_C, "a b c d;\n");
   chunk_t *a = find("a");
   chunk_t *b = find("b");
   chunk_t *c = find("c");
   chunk_t *d = find("d");

   // The chunk gets PCF_IN_ENUM first because the last argument of flag_series names flags to
   // clear; the check needs a flag that is really there to be removed.
   chunk_flags_set(a, PCF_IN_ENUM);
   flag_series(a, c, PCF_IN_CLASS, PCF_IN_ENUM);
   EXPECT_TRUE(a->flags.test(PCF_IN_CLASS));
   EXPECT_FALSE(a->flags.test(PCF_IN_ENUM));
   EXPECT_TRUE(b->flags.test(PCF_IN_CLASS));
   EXPECT_TRUE(c->flags.test(PCF_IN_CLASS));
   EXPECT_FALSE(d->flags.test(PCF_IN_CLASS));

   // an end before the start: the rest of the list, the end untouched
   flag_series(c, b, PCF_IN_STRUCT);
   EXPECT_FALSE(b->flags.test(PCF_IN_STRUCT));
   EXPECT_TRUE(c->flags.test(PCF_IN_STRUCT));
   EXPECT_TRUE(chunk_get_tail()->flags.test(PCF_IN_STRUCT));

   // With a null start the series is expected to begin at the head of the list: 'a' is marked as
   // the end chunk and 'b' behind it is not.
   flag_series(nullptr, a, PCF_IN_FOR);
   EXPECT_TRUE(a->flags.test(PCF_IN_FOR));
   EXPECT_FALSE(b->flags.test(PCF_IN_FOR));
   // A start equal to the end is a series of one chunk, so the end belongs to the range.
   flag_series(d, d, PCF_IN_FOR);
   EXPECT_TRUE(d->flags.test(PCF_IN_FOR));
   EXPECT_FALSE(c->flags.test(PCF_IN_FOR));
}


// One row of the parameter table. For example "Foo x" is parsed as 'void f(Foo x);', must be
// accepted as a parameter, and 'Foo' must come out as TYPE/NONE.
struct ParamCase
{
   std::size_t lang;
   const char  *param;          //!< what stands between the parens of 'void f(...);'
   bool        expected;
   const char  *typed;          //!< a chunk that must be CT_TYPE afterwards, or nullptr
};


TEST_F(MarkingToolsTest, CanBeFullParamTellsDeclarationsFromArguments)
{
   const std::vector<ParamCase> cases = {
      { LANG_CPP, "int x", true, "int" },
      { LANG_CPP, "Foo x", true, "Foo" },
      { LANG_CPP, "x", false, nullptr },
      { LANG_CPP, "42", false, nullptr },
      { LANG_CPP, "a + b", false, nullptr },
      { LANG_CPP, "int (*cb)(int)", true, nullptr },
      { LANG_CPP, "int (^blk)(int)", true, nullptr },
      { LANG_CPP, "int (*)(int)", true, nullptr },
      { LANG_CPP, "int (x + 1)", false, nullptr },
      { LANG_CPP, "const x", true, nullptr },
      { LANG_CPP, "T...", true, nullptr },
      { LANG_CPP, "x = 3", false, nullptr },
      { LANG_CPP, "Foo x = 3", true, "Foo" },
      { LANG_CPP, "char *", true, nullptr },
      { LANG_CPP, "* p", false, nullptr },
      { LANG_CPP, "std::string s", true, "std" },
      { LANG_CPP, "int a[4]", true, nullptr },
      { LANG_CPP, "int[] a", true, nullptr },
      { LANG_CPP, "Foo &&r", true, "Foo" },
      { LANG_CPP, "vector<int> v", true, nullptr },
      { LANG_CPP, "(x)", true, nullptr },
      { LANG_CPP, "(x) + 1", false, nullptr },
      { LANG_CPP, "a.b", false, nullptr },
      { LANG_CPP, "f(1)", false, nullptr },
   };

   for (const ParamCase &c : cases)
   {
      SCOPED_TRACE(c.param);
      parse(c.lang, std::string("void f(") + c.param + ");\n");
      chunk_t *open  = find("(", 0);
      // The closer is found by matching and not by text, since some rows bring parens of their
      // own: in 'void f(int (*cb)(int));' the first ')' by text would be the one after 'cb'.
      chunk_t *close = chunk_skip_to_match(open);

      // An unmatched paren ends the test here, before the null pointer could be handed on as the
      // end of the parameter.
      ASSERT_NE(close, nullptr);
      EXPECT_EQ(can_be_full_param(chunk_get_next_ncnnl(open), close), c.expected);

      if (c.typed != nullptr)
      {
         EXPECT_EQ(desc(find(c.typed)), "TYPE/NONE");
      }
   }
}


TEST_F(MarkingToolsTest, ALoneNameIsATypeInAClassBodyOnly)
{
   // By text the closing parens are 0 for 'f(x)', 1 for 'g()' and 2 for 'h(x)', which is why the
   // second question uses paren 2 with the second 'x'.
   parse(LANG_CPP, "class C { void f(x); };\nvoid g() { h(x); }\n");
   // The parse does not decide what kind of brace this is for the helper, so the class parent is
   // set by hand. It is what separates the lone 'x' in 'f(x)' from the one in 'h(x)'.
   set_chunk_parent(find("{", 0), CT_CLASS);
   EXPECT_TRUE(can_be_full_param(find("x", 0), find(")", 0)));
   EXPECT_FALSE(can_be_full_param(find("x", 1), find(")", 2)));
   // a star right before the first word becomes part of the type
   parse(LANG_CPP, "void f(*Foo x);\n");
   // Asked from the star itself the answer is no; asked from 'Foo' it is yes, and only that second
   // call has to turn the star into PTR_TYPE.
   EXPECT_FALSE(can_be_full_param(find("*"), find(")")));
   EXPECT_TRUE(can_be_full_param(find("Foo"), find(")")));
   EXPECT_EQ(desc(find("*")), "PTR_TYPE/NONE");
}


// One row of the type-end table: the n-th chunk with the text start is the supposed last chunk of
// a type. In '{ unsigned long x; }' that is 'long', the second word of the type.
struct EndsTypeCase
{
   std::size_t lang;
   const char  *text;
   const char  *start;
   std::size_t n;
   bool        expected;
};


TEST_F(MarkingToolsTest, ChunkEndsTypeAsksWhatStandsBeforeTheType)
{
   const std::vector<EndsTypeCase> cases = {
      { LANG_C, "a; int *p;\n", "int", 0, true },
      { LANG_C, "a = b * c;\n", "b", 0, false },
      { LANG_C, "foo * bar;\n", "foo", 0, true },
      { LANG_C, "{ unsigned long x; }\n", "long", 0, true },
      { LANG_C, "x = (a) * b;\n", "a", 0, false },
      { LANG_CPP, "a; std::string *p;\n", "string", 0, true },
      { LANG_CPP, "a; Foo<int> *p;\n", ">", 0, true },
      { LANG_C, "for (a; b * c;)\n", "b", 0, false },
   };

   for (const EndsTypeCase &c : cases)
   {
      SCOPED_TRACE(c.text);
      parse(c.lang, c.text);
      chunk_t *start = find(c.start, c.n);
      EXPECT_EQ(chunk_ends_type(start), c.expected);

      // told where the run of passed chunks begins, the look gives the same
      chunk_t *first = start;

      // At the start of a text, as in 'foo * bar;', there is no previous chunk, so
      // chunk_ends_type_passes is also asked about null and has to answer false for the loop to
      // end.
      while (chunk_ends_type_passes(chunk_get_prev_ncnnlni(first)))
      {
         first = chunk_get_prev_ncnnlni(first);
      }
      EXPECT_EQ(chunk_ends_type_from(start, first), c.expected);
   }
   // a run said to begin later than it does is looked through to its real start
   parse(LANG_C, "a = b c d;\n");
   // The run is 'b c d', but 'c' is named as its beginning. The right answer still comes from what
   // stands before 'b': '=' gives false here, and ';' gives true in the next text.
   EXPECT_FALSE(chunk_ends_type_from(find("d"), find("c")));
   parse(LANG_C, "a; b c d;\n");
   EXPECT_TRUE(chunk_ends_type_from(find("d"), find("c")));
   parse(LANG_CPP, "a; Foo *p;\n");
   // The flag alone turns the answer to false, although a semicolon stands before 'Foo'.
   chunk_flags_set(find("Foo"), PCF_IN_FCN_CTOR);
   EXPECT_FALSE(chunk_ends_type(find("Foo")));
   EXPECT_FALSE(chunk_ends_type(nullptr));
}


TEST_F(MarkingToolsTest, TemplateNestingCountsTheOpenAngles)
{
   parse(LANG_CPP, "A<B<int>> x;\n");
   // 'int' lies inside the angles of both A and B, 'B' only inside those of A. The '>>' has to
   // count as two closers, or 'x' would not come back to 0.
   EXPECT_EQ(get_cpp_template_angle_nest_level(find("int")), 2u);
   EXPECT_EQ(get_cpp_template_angle_nest_level(find("B")), 1u);
   EXPECT_EQ(get_cpp_template_angle_nest_level(find("x")), 0u);
   EXPECT_EQ(get_cpp_template_angle_nest_level(nullptr), 0u);
}


TEST_F(MarkingToolsTest, GoOnEndsAtTheStatementOrARangeColon)
{
   parse(LANG_CPP, "for (auto &v : list) { }\nx = a ? b : c;\n");
   chunk_t *v = find("v");

   // The second argument is the chunk the walk started from; its level is the one a chunk must
   // share to go on. The range colon ends the walk, while the colon of '? :' in the second
   // statement does not.
   EXPECT_TRUE(go_on(v, v));
   EXPECT_FALSE(go_on(find(":", 0), v));
   EXPECT_FALSE(go_on(find(")"), v));               // another level
   EXPECT_TRUE(go_on(find(":", 1), find("x")));
   EXPECT_FALSE(go_on(find(";"), find("x")));
   EXPECT_FALSE(go_on(nullptr, v));
}


TEST_F(MarkingToolsTest, UpperCaseStrings)
{
   // Only lower-case letters speak against a string: the digits and the underscore of "_42" do
   // not, and the empty string holds nothing that could.
   const std::vector<std::pair<const char *, bool> > cases = {
      { "SIZE_T", true }, { "Foo", false }, { "x86", false }, { "_42", true }, { "", true },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(is_ucase_str(c.first, std::string(c.first).size()), c.second) << c.first;
   }
   // The length limits the look: of "ABc" only 'AB' is examined, so the lower-case 'c' does not
   // matter.
   EXPECT_TRUE(is_ucase_str("ABc", 2));
}


TEST_F(MarkingToolsTest, DTemplateParametersAreCollectedAndMatched)
{
   parse(LANG_D, "template Foo(T, U : int) { T x; }\n");
   ChunkStack cs;
   chunk_t    *end = get_d_template_types(cs, find("("));

   // The returned chunk is the closing paren. Two names are collected from '(T, U : int)'; the
   // 'int' after the colon is a constraint and must not become a third entry.
   EXPECT_EQ(where(end), where(find(")")));
   ASSERT_EQ(cs.Len(), 2u);
   EXPECT_EQ(desc(find("T", 0)), "TYPE/NONE");
   EXPECT_EQ(desc(find("U")), "TYPE/NONE");
   // 'T' number 1 is the use in the template body, a different chunk from the collected parameter,
   // so the match has to go by text.
   EXPECT_TRUE(chunkstack_match(cs, find("T", 1)));
   EXPECT_FALSE(chunkstack_match(cs, find("x")));

   ChunkStack empty;
   EXPECT_FALSE(chunkstack_match(empty, find("T", 1)));
   EXPECT_EQ(get_d_template_types(cs, nullptr), nullptr);
}


TEST_F(MarkingToolsTest, FlagParensMarksThePairAndItsContents)
{
   parse(LANG_C, "f(a, b) + c;\n");
   chunk_t *open = find("(");

   // The flag goes to the contents and the closer but not to the opener. Since both type arguments
   // are CT_NONE, the types and parents stay as they were.
   EXPECT_EQ(where(flag_parens(open, PCF_IN_FCN_CALL, CT_NONE, CT_NONE, false)), where(find("+")));
   EXPECT_FALSE(open->flags.test(PCF_IN_FCN_CALL));
   EXPECT_TRUE(find("a")->flags.test(PCF_IN_FCN_CALL));
   EXPECT_TRUE(find(")")->flags.test(PCF_IN_FCN_CALL));
   EXPECT_FALSE(find("+")->flags.test(PCF_IN_FCN_CALL));
   EXPECT_EQ(desc(open), "PAREN_OPEN/NONE");

   // Only the opening type is passed, and the closer must get the closing type that belongs to it.
   // The last argument extends the parent to the contents, so 'b' gets FUNC_CALL while 'f' outside
   // stays untouched.
   flag_parens(open, PCF_NONE, CT_FPAREN_OPEN, CT_FUNC_CALL, true);
   EXPECT_EQ(desc(open), "FPAREN_OPEN/FUNC_CALL");
   EXPECT_EQ(desc(find(")")), "FPAREN_CLOSE/FUNC_CALL");
   EXPECT_EQ(desc(find("b")), "WORD/FUNC_CALL");
   EXPECT_EQ(desc(find("f")), "WORD/NONE");

   // a chunk that is no bracket: nothing changes, the chunk after it comes back
   EXPECT_EQ(where(flag_parens(find("c"), PCF_IN_ENUM, CT_FPAREN_OPEN, CT_FUNC_CALL, true)),
             where(find(";")));
   EXPECT_EQ(desc(find("c")), "WORD/NONE");
   EXPECT_FALSE(find(";")->flags.test(PCF_IN_ENUM));
   EXPECT_EQ(cpd.error_count, 0);
   EXPECT_EQ(flag_parens(nullptr, PCF_IN_ENUM, CT_NONE, CT_NONE, false), nullptr);
   EXPECT_EQ(cpd.error_count, 0);
}


TEST_F(MarkingToolsTest, FlagParensStepsOverDirectivesInside)
{
   // The pair stands outside the directives and 'b' between them, so both are marked, while 'X'
   // belongs to the '#if' line and must keep its parent and flags.
   parse(LANG_C, "f(a,\n#if X\n b\n#endif\n);\n");
   flag_parens(find("("), PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_FUNC_CALL, true);
   EXPECT_EQ(desc(find(")")), "FPAREN_CLOSE/FUNC_CALL");
   EXPECT_TRUE(find("b")->flags.test(PCF_IN_FCN_CALL));
   EXPECT_EQ(desc(find("b")), "WORD/FUNC_CALL");
   EXPECT_FALSE(find("X")->flags.test(PCF_IN_FCN_CALL));
   EXPECT_EQ(get_chunk_parent_type(find("X")), CT_NONE);
}


TEST_F(MarkingToolsTest, FlagParensCountsAnOpenerWithoutItsCloser)
{
   // The opener belongs to the #define, which ends with its line. The ')' of 'g(a)' on the next
   // line is ordinary code and must not be taken as its closer: the call returns null, counts one
   // error and changes neither paren.
   parse(LANG_C, "#define X f(\nint y = g(a);\n");
   chunk_t *open = find("(");

   EXPECT_EQ(flag_parens(open, PCF_IN_FCN_CALL, CT_FPAREN_OPEN, CT_FUNC_CALL, true), nullptr);
   EXPECT_EQ(cpd.error_count, 1);
   EXPECT_EQ(desc(open), "PAREN_OPEN/NONE");
   EXPECT_EQ(desc(find(")")), "PAREN_CLOSE/NONE");
}


TEST_F(MarkingToolsTest, DecltypeMarksItsParensUpToTheCloser)
{
   parse(LANG_CPP, "decltype(a + b) x; decltype y;\n");
   // The flag reaches from the opening paren to the last chunk before the closer; the closer
   // itself stays without it.
   EXPECT_TRUE(flag_cpp_decltype(find("decltype", 0)));

   for (const char *text : { "(", "a", "+", "b" })
   {
      EXPECT_TRUE(find(text)->flags.test(PCF_IN_DECLTYPE)) << text;
   }
   EXPECT_FALSE(find(")")->flags.test(PCF_IN_DECLTYPE));
   EXPECT_FALSE(find("x")->flags.test(PCF_IN_DECLTYPE));
   EXPECT_FALSE(flag_cpp_decltype(find("decltype", 1)));
   EXPECT_FALSE(find("y")->flags.test(PCF_IN_DECLTYPE));
   EXPECT_FALSE(flag_cpp_decltype(find("x")));

   // The text ends before the paren is closed. The call must fail without leaving flags on the
   // part it could already see.
   parse(LANG_CPP, "decltype(a");
   EXPECT_FALSE(flag_cpp_decltype(find("decltype")));
   EXPECT_FALSE(find("a")->flags.test(PCF_IN_DECLTYPE));
}


// One row of the braced-list table: the chunk named by text and index stands directly before the
// brace that is asked about.
struct BracedCase
{
   const char  *text;
   const char  *before;         //!< the chunk before the brace
   std::size_t n;
   bool        expected;
};


TEST_F(MarkingToolsTest, BracedInitialiserListsAreTold)
{
   const std::vector<BracedCase> cases = {
      { "int x{5};\n", "x", 0, true },
      { "x = {1, 2};\n", "=", 0, true },
      { "int f() { return {1, 2}; }\n", "return", 0, true },
      { "g(a, {1, 2});\n", ",", 0, true },
      { "x = c ? a : {1};\n", ":", 0, true },
      { "switch (x) { case 1: { } }\n", ":", 0, false },
      { "a = b + {1};\n", "+", 0, false },
      { "int x[] {1};\n", "[]", 0, true },
      { "std::vector<int> {1};\n", ">", 0, true },
      { "x = {{1, 2}};\n", "{", 0, false },     // the outer brace's parent is CT_ASSIGN
      { "int x{5;\n", "x", 0, false },          // unmatched
   };

   for (const BracedCase &c : cases)
   {
      SCOPED_TRACE(c.text);
      parse(LANG_CPP, c.text);
      chunk_t *pc = find(c.before, c.n);

      // The brace is taken as the next chunk that is no comment or newline, so a row names only
      // the chunk before it. For '{' in 'x = {{1, 2}};' that is the inner brace.
      EXPECT_EQ(detect_cpp_braced_init_list(pc, chunk_get_next_ncnnl(pc)), c.expected);
   }
   // a brace that another construct owns
   parse(LANG_CPP, "void f() { }\n");
   set_chunk_parent(find("{"), CT_FUNC_DEF);
   EXPECT_FALSE(detect_cpp_braced_init_list(find(")"), find("{")));
   EXPECT_FALSE(detect_cpp_braced_init_list(nullptr, nullptr));
}


TEST_F(MarkingToolsTest, NestedListsAndCallsAfterAList)
{
   parse(LANG_CPP, "x = { {1, 2}, {3, 4} };\n");
   chunk_t *outer = find("{", 0);

   set_chunk_parent(outer, CT_BRACED_INIT_LIST);
   // With the outer brace marked as a braced list, the inner ones are lists too, both the first
   // after '{' and the second after the comma. Comma 1 is the one between the two inner lists.
   EXPECT_TRUE(detect_cpp_braced_init_list(outer, find("{", 1)));
   EXPECT_TRUE(detect_cpp_braced_init_list(find(",", 1), find("{", 2)));

   parse(LANG_CPP, "T{1}(2); T{1} x;\n");
   flag_cpp_braced_init_list(find("T", 0), find("{", 0));
   EXPECT_EQ(desc(find("{", 0)), "BRACE_OPEN/BRACED_INIT_LIST");
   EXPECT_EQ(desc(find("}", 0)), "BRACE_CLOSE/BRACED_INIT_LIST");
   EXPECT_EQ(desc(find("(")), "FPAREN_OPEN/FUNC_CALL");
   EXPECT_EQ(desc(find(")")), "FPAREN_CLOSE/FUNC_CALL");

   chunk_t *x = find("x");

   // 'x' gets both start flags by hand, because the call must take them away again: after 'T{1}'
   // the name continues the statement instead of starting one.
   chunk_flags_set(x, PCF_STMT_START | PCF_EXPR_START);
   flag_cpp_braced_init_list(find("T", 1), find("{", 1));
   EXPECT_FALSE(x->flags.test_any(PCF_STMT_START | PCF_EXPR_START));

   parse(LANG_CPP, "f(T{1});\n");
   // Inside call arguments the name before the list is to become a type, so the flag has to be
   // there before the call.
   chunk_flags_set(find("T"), PCF_IN_FCN_CALL);
   flag_cpp_braced_init_list(find("T"), find("{"));
   EXPECT_EQ(desc(find("T")), "TYPE/NONE");
}

} // namespace

namespace
{

//! The brace enclosing_brace_open must find, searched afresh every time.
chunk_t *brace_searched_afresh(chunk_t *pc)
{
   // At brace level 0 no brace encloses the chunk. Leaving here also keeps the unsigned
   // subtraction below from wrapping.
   if (pc->brace_level == 0)
   {
      return(nullptr);
   }
   const std::size_t target = pc->brace_level - 1;

   for (chunk_t *tmp = chunk_get_prev(pc); tmp != nullptr; tmp = chunk_get_prev(tmp))
   {
      if (  tmp->level == target
         && chunk_is_token(tmp, CT_BRACE_OPEN))
      {
         return(tmp);
      }

      // A chunk below the target level means that the walk has left the construct. That holds only
      // for chunks in the same preprocessor state as pc, so a directive met on the way does not
      // stop the search for code around it.
      if (  tmp->level < target
         && tmp->flags.test(PCF_IN_PREPROC) == pc->flags.test(PCF_IN_PREPROC))
      {
         return(nullptr);
      }
   }
   return(nullptr);
}


TEST_F(MarkingToolsTest, EnclosingBraceGivesTheSameAnswerInAnyOrder)
{
   parse(LANG_CPP,
         "namespace n {\n"
         "class C { void f(x); int a; struct S { void g(y); }; void h(z); };\n"
         "#define M { q(w); }\n"
         "void k() { f([] { r(v); }); if (a) { b(c); } d(e); }\n"
         "}\n"
         "int t(u) { { } s(p); }\n");
   std::vector<chunk_t *> all;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      all.push_back(pc);
   }
   // The order puts each chunk into the question list forwards, backwards and scattered, so an
   // answer kept from an earlier question and wrongly reused would differ from the fresh search.
   std::vector<std::size_t> order;

   for (std::size_t idx = 0; idx < all.size(); idx++)
   {
      order.push_back(idx);                         // forwards
   }

   // The decrement in the condition lets the unsigned index run from size - 1 down to 0 without
   // wrapping.
   for (std::size_t idx = all.size(); idx-- > 0; )
   {
      order.push_back(idx);                         // backwards
   }

   for (std::size_t idx = 0; idx < all.size() * 3; idx++)
   {
      // The step jumps through the list: with 100 chunks it would ask 0, 19, 38 and so on.
      order.push_back((idx * 7919) % all.size());   // scattered
   }

   for (std::size_t idx : order)
   {
      chunk_t *pc = all[idx];

      ASSERT_EQ(where(enclosing_brace_open(pc)), where(brace_searched_afresh(pc))) << where(pc);
   }
}


TEST_F(MarkingToolsTest, EnclosingBraceForgetsItsAnswersWhenTheListChanges)
{
   parse(LANG_CPP, "class C { int a; int b; };\n");
   chunk_t *a = find("a");

   // This first question comes before the list changes, so any answer kept from it is in place
   // when the new brace goes in.
   EXPECT_EQ(where(enclosing_brace_open(a)), where(find("{")));

   // a brace put in before 'a': the walk from 'b' meets 'a' before it
   chunk_t brace;

   brace.type        = CT_BRACE_OPEN;
   brace.str         = "{";
   brace.orig_line   = a->orig_line;
   brace.orig_col    = a->orig_col;
   brace.pp_level    = 0;
   // Both levels lie one below those of 'a', because the enclosing brace of a chunk is the opening
   // brace whose level is the chunk's brace level less one.
   brace.level       = a->level - 1;
   brace.brace_level = a->brace_level - 1;
   chunk_t *added = chunk_add_before(&brace, find("int", 0));

   EXPECT_EQ(where(enclosing_brace_open(find("b"))), where(added));
}

} // namespace

namespace
{

TEST_F(MarkingToolsTest, CaseColonsAreToldInAnyOrder)
{
   parse(LANG_CPP,
         "void f() { l1: {1}; switch (x) { case 1: { } default: { } }\n"
         "  if (a) { l2: {2}; } l3: {3}; }\n"
         "void g() { l4: {4}; }\n");
   std::vector<chunk_t *> colons;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (chunk_is_token(pc, CT_COLON))
      {
         colons.push_back(pc);
      }
   }
   // Four labels, one 'case' and one 'default' give six colons. The count makes sure that each of
   // them still has the plain type CT_COLON when the questions start.
   ASSERT_EQ(colons.size(), 6u);
   std::vector<chunk_t *> order = colons;

   // Forwards, backwards and forwards again makes eighteen questions, so each colon is asked about
   // after colons on either side of it.
   order.insert(order.end(), colons.rbegin(), colons.rend());
   order.insert(order.end(), colons.begin(), colons.end());

   for (chunk_t *colon : order)
   {
      // a colon after which a case stands before it on its level does not start a list
      const bool after_case = chunk_get_prev_type(colon, CT_CASE, static_cast<int>(colon->level)) != nullptr;

      EXPECT_EQ(detect_cpp_braced_init_list(colon, chunk_get_next_ncnnl(colon)), !after_case) << where(colon);
   }
}

} // namespace

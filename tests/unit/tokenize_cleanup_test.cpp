/*
 * Runs short snippets of source text through the tokenizer and tokenize_cleanup(), then checks
 * which type, parent type, flags and text the chunks ended up with. The table tests turn the whole
 * list into one string and compare that, while the others look up single chunks by their text. The
 * result of a run sits in the global list g_cl, and the tests count on it holding just the text of
 * the latest run. Language rules are chosen by the language passed with the text, and one option,
 * tok_split_gte, is global state that is put back after each test.
 */
#include "tokenize_cleanup.h"

#include "brace_cleanup.h"
#include "chunk_list.h"
#include "keywords.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"
#include "tokenize.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

namespace options = quorvel::options;


using test_support::clear_chunk_list;
using test_support::plain;


// The steps the tests share: clean() fills the chunk list, and describe() and find() read it. Call
// clean() first, and look chunks up again after another clean() rather than keeping pointers from
// the earlier text.
class TokenizeCleanupTest : public test_support::ParsedListTest
{
protected:
   // The option is global, so a value set in one test would carry over to the next. Resetting it
   // here rather than in the test body also covers a test that leaves early on a failed ASSERT.
   void TearDown() override
   {
      ParsedListTest::TearDown();
      options::tok_split_gte.reset();
   }


   // Stops after the cleanup pass. brace_cleanup() is not part of it, so a test that needs that
   // pass has to call it itself.
   void clean(std::size_t lang, const std::string &text)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
   }


   //! The code chunks as "text:TYPE" (and "/PARENT" when there is one).
   std::string describe()
   {
      std::string res;

      for (chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
      {
         // Newlines and comments are left out, so a row with comments between its tokens has the
         // same expected string as one without them.
         if (  chunk_is_newline(pc)
            || chunk_is_comment(pc))
         {
            continue;
         }

         // The separator goes in front of each entry but the first, which leaves no trailing blank
         // for the expected strings to repeat.
         if (!res.empty())
         {
            res += " ";
         }
         // The text comes before the colon, so punctuation made of colons looks odd but is exact:
         // a ':' chunk reads "::COLON" and a '::' chunk reads ":::DC_MEMBER".
         res += plain(pc) + ":" + get_token_name(pc->type);

         if (pc->parent_type != CT_NONE)
         {
            res += std::string("/") + get_token_name(pc->parent_type);
         }
      }
      return(res);
   }


   // n counts from zero among the chunks with that text, in list order: find(">", 1) is the second
   // '>'. The result is null when there are not that many, which some tests use to show that a
   // chunk was split.
   chunk_t *find(const std::string &text, std::size_t n = 0)
   {
      return(test_support::find_chunk(text, n));
   }

};


struct clean_case_t
{
   std::size_t lang;
   const char  *text;
   // The full describe() output or, in the operator name test, just its beginning.
   const char  *expected;
};


TEST_F(TokenizeCleanupTest, RetypingByNeighbours)
{
   // The merges take two adjacent chunks and do not run on. In "a : : = b" the first colon stays a
   // COLON and the second joins the '=', while in "a := = b" the merged chunk leaves the next '='
   // an ASSIGN.
   const clean_case_t cases[] =
   {
      { LANG_C,    "a [ ] b",               "a:WORD []:TSQUARE b:WORD" },
      { LANG_C,    "a := b",                "a:WORD :=:SQL_ASSIGN b:WORD" },
      { LANG_C,    "a : -= b",              "a:WORD ::COLON -=:ASSIGN b:WORD" },
      // both merges in one stretch, across comments, side by side and nested
      { LANG_C,    "a [ /* c */ ] : /* d */ = b", "a:WORD []:TSQUARE :=:SQL_ASSIGN b:WORD" },
      { LANG_C,    "a[]:=b[]",              "a:WORD []:TSQUARE :=:SQL_ASSIGN b:WORD []:TSQUARE" },
      { LANG_C,    "[[]]",                  "[:SQUARE_OPEN []:TSQUARE ]:SQUARE_CLOSE" },
      { LANG_C,    "a : : = b",             "a:WORD ::COLON :=:SQL_ASSIGN b:WORD" },
      { LANG_C,    "a := = b",              "a:WORD :=:SQL_ASSIGN =:ASSIGN b:WORD" },
      { LANG_C,    "[ : = ]",               "[:SQUARE_OPEN :=:SQL_ASSIGN ]:SQUARE_CLOSE" },
      { LANG_C,    "struct foo x;",         "struct:STRUCT foo:TYPE x:WORD ;:SEMICOLON" },
      { LANG_CPP,  "enum class E {};",      "enum:ENUM class:ENUM_CLASS E:TYPE {:BRACE_OPEN }:BRACE_CLOSE ;:SEMICOLON" },
      { LANG_C,    "int *p;",               "int:TYPE *:PTR_TYPE p:WORD ;:SEMICOLON" },
      { LANG_C,    "extern int x;",         "extern:QUALIFIER int:TYPE x:WORD ;:SEMICOLON" },
      { LANG_C,    "a.b",                   "a:WORD .:MEMBER b:WORD" },
      { LANG_C,    "a < b",                 "a:WORD <:COMPARE b:WORD" },
      { LANG_C,    "a > b",                 "a:WORD >:COMPARE b:WORD" },
      { LANG_CS,   "default(T)",            "default:SIZEOF (:PAREN_OPEN T:WORD ):PAREN_CLOSE" },
      { LANG_CS,   "int? x;",               "int:TYPE ?:PTR_TYPE x:WORD ;:SEMICOLON" },
      { LANG_CPP,  "public: int x;",        "public:ACCESS ::ACCESS_COLON int:TYPE x:WORD ;:SEMICOLON" },
      { LANG_CPP,  "public slots: int x;",  "public:ACCESS slots:WORD ::ACCESS_COLON int:TYPE x:WORD ;:SEMICOLON" },
      { LANG_JAVA, "public int x;",         "public:QUALIFIER int:TYPE x:WORD ;:SEMICOLON" },
      { LANG_CPP,  "signals void f();",     "signals:WORD void:TYPE f:WORD (:PAREN_OPEN ):PAREN_CLOSE ;:SEMICOLON" },
      { LANG_CPP,  "a::b c;",               "a:TYPE :::DC_MEMBER b:TYPE c:WORD ;:SEMICOLON" },
      { LANG_CPP,  "if constexpr (a) {}",   "if:IF constexpr:CONSTEXPR (:PAREN_OPEN a:WORD ):PAREN_CLOSE {:BRACE_OPEN }:BRACE_CLOSE" },
      { LANG_JAVA, "try (R r = f()) {}",    "try:USING_STMT (:PAREN_OPEN R:TYPE r:WORD =:ASSIGN f:WORD (:PAREN_OPEN ):PAREN_CLOSE ):PAREN_CLOSE {:BRACE_OPEN }:BRACE_CLOSE" },
      // an empty selector names nothing: the code after it keeps its types
      { LANG_OC,   "s = @selector(); f(b);", "s:WORD =:ASSIGN @selector:OC_SEL (:PAREN_OPEN/OC_SEL ):PAREN_CLOSE/OC_SEL ;:SEMICOLON f:WORD (:PAREN_OPEN b:WORD ):PAREN_CLOSE ;:SEMICOLON" },
   };

   for (const clean_case_t &c : cases)
   {
      clean(c.lang, c.text);
      // The source text is printed on failure, since the line number is the same for all rows.
      EXPECT_EQ(describe(), c.expected) << c.text;
   }
   // A string after 'extern' makes it EXTERN; in the table above, 'extern' before a type is a
   // QUALIFIER. Just this one chunk matters here, so the rest is not spelled out.
   clean(LANG_CPP, "extern \"C\" { }");
   EXPECT_EQ(find("extern")->type, CT_EXTERN);
}


TEST_F(TokenizeCleanupTest, OperatorNames)
{
   const clean_case_t cases[] =
   {
      { LANG_CPP, "operator()", "operator:OPERATOR ():OPERATOR_VAL/OPERATOR" },
      { LANG_CPP, "operator+=", "operator:OPERATOR +=:OPERATOR_VAL/OPERATOR" },
   };

   for (const clean_case_t &c : cases)
   {
      clean(c.lang, std::string(c.text) + " (x);");
      // The appended " (x);" is the same for all rows, so the comparison is cut to the length of
      // the expected string and covers just the keyword and the operator's name.
      EXPECT_EQ(describe().substr(0, std::string(c.expected).size()), c.expected) << c.text;
   }
   // As an operator's name '>>' has to stay one chunk and not be split in two the way closing
   // template brackets are.
   clean(LANG_CPP, "operator >>(x);");
   EXPECT_NE(find(">>"), nullptr) << describe();
   EXPECT_EQ(find(">>")->type, CT_OPERATOR_VAL);

   // a conversion operator becomes one chunk with the type's text
   clean(LANG_CPP, "operator const char *();");
   chunk_t *val = find("operator")->next;
   ASSERT_NE(val, nullptr);
   EXPECT_EQ(val->type, CT_OPERATOR_VAL);
   EXPECT_EQ(val->parent_type, CT_OPERATOR);
   // The start and the last character are checked apart, which leaves the spacing between "char"
   // and '*' open.
   EXPECT_EQ(plain(val).substr(0, 10), "const char") << plain(val);
   EXPECT_EQ(plain(val).back(), '*');
   // The parenthesis must come right after the merged chunk: the merge took in the '*' and stopped
   // before the parameter list.
   EXPECT_TRUE(chunk_is_token(val->next, CT_PAREN_OPEN)) << describe();
}


TEST_F(TokenizeCleanupTest, DLanguageRules)
{
   // The two words become a single IF chunk whose text is "static if".
   clean(LANG_D, "static if (a) {}");
   EXPECT_EQ(describe(), "static if:IF (:PAREN_OPEN a:WORD ):PAREN_CLOSE {:BRACE_OPEN }:BRACE_CLOSE");

   clean(LANG_D, "x = \"a\" ~ b;");
   EXPECT_EQ(find("~")->type, CT_CONCAT);

   // Before '=' the word is an ordinary name and no error is counted. The 0 is checked before the
   // second text runs, so that the 1 after it is due to "version x;" alone.
   clean(LANG_D, "version = 2;");
   EXPECT_EQ(find("version")->type, CT_WORD);
   EXPECT_EQ(cpd.error_count, 0);
   clean(LANG_D, "version x;");
   EXPECT_EQ(cpd.error_count, 1);
}


TEST_F(TokenizeCleanupTest, EmbeddedSql)
{
   // The leading "x;" puts EXEC at the start of a later line, and the words after it up to the
   // semicolon become SQL words.
   clean(LANG_C, "x;\nEXEC SQL SELECT a INTO :b FROM t;\n");
   EXPECT_EQ(find("EXEC")->type, CT_SQL_EXEC);
   EXPECT_EQ(find("SELECT")->type, CT_SQL_WORD);
   EXPECT_EQ(find("FROM")->type, CT_SQL_WORD);
   EXPECT_EQ(find("t")->type, CT_SQL_WORD);

   // the file's first line is the start of a line too
   clean(LANG_C, "EXEC SQL SELECT a INTO :b FROM t;\n");
   EXPECT_EQ(find("EXEC")->type, CT_SQL_EXEC);
   EXPECT_EQ(find("t")->type, CT_SQL_WORD);
   clean(LANG_C, "$foo bar;\n");
   EXPECT_EQ(find("$")->type, CT_SQL_EXEC);

   clean(LANG_C, "x;\n$foo bar;\n");
   EXPECT_EQ(find("$")->type, CT_SQL_EXEC);
   EXPECT_EQ(find("foo")->type, CT_SQL_WORD);

   // in ECMAScript and Java '$' is an ordinary identifier character
   for (const std::size_t lang : { LANG_ECMA, LANG_JAVA })
   {
      clean(lang, "x;\n$(function () { y(); });\n");
      ASSERT_NE(find("$"), nullptr) << describe();
      EXPECT_NE(find("$")->type, CT_SQL_EXEC) << describe();
      // A word further on is checked as well, because a '$' taken for SQL would also retype what
      // follows it.
      EXPECT_EQ(find("y")->type, CT_WORD);
      clean(lang, "x;\n$el.show();\n");
      EXPECT_EQ(find("$el")->type, CT_WORD) << describe();
   }
}


TEST_F(TokenizeCleanupTest, ForEachAndPragmaRegion)
{
   // The two words are joined into one FOR chunk, so the lookup uses the joined text.
   clean(LANG_CPP, "for each (x in list) {}");
   EXPECT_EQ(find("for each")->type, CT_FOR);
   EXPECT_EQ(find("in")->type, CT_IN);

   clean(LANG_C, "#pragma region Foo\n");
   EXPECT_EQ(find("pragma")->type, CT_PP_REGION);
   EXPECT_EQ(find("#")->parent_type, CT_PP_REGION);
}


TEST_F(TokenizeCleanupTest, ObjectiveC)
{
   clean(LANG_OC, "@interface Foo (Bar)\n- (void) do;\n@end\n");
   EXPECT_EQ(find("Foo")->type, CT_OC_CLASS);
   EXPECT_EQ(find("Bar")->type, CT_OC_CATEGORY);
   // The first parentheses are those around the category, not the ones around "void" in the method
   // line.
   EXPECT_EQ(find("(")->parent_type, CT_OC_INTF);
   EXPECT_EQ(find(")")->parent_type, CT_OC_INTF);
   // A keyword used as a method name has to end up as a plain word.
   EXPECT_EQ(find("do")->type, CT_WORD);
   EXPECT_EQ(find("@end")->parent_type, CT_OC_INTF);

   clean(LANG_OC, "@selector(foo:bar:)");
   EXPECT_EQ(find("foo")->type, CT_OC_SEL_NAME);
   EXPECT_EQ(find(")")->parent_type, CT_OC_SEL);
}


// ---------------------------------------------------------------------------
// Templates

TEST_F(TokenizeCleanupTest, TemplatesAndComparisons)
{
   struct case_t
   {
      std::size_t lang;
      const char  *text;
      const char  *expected;
   };
   // The pairs to keep apart: '>>' becomes two closing brackets when two templates are open, but
   // stays a SHIFT in "a < b >> 2". A '&&' between the brackets, or a number after the '>', makes
   // them comparisons.
   const case_t cases[] =
   {
      { LANG_CPP,  "vector<vector<int>> v;",
        "vector:WORD <:ANGLE_OPEN/TEMPLATE vector:TYPE <:ANGLE_OPEN/TEMPLATE int:TYPE >:ANGLE_CLOSE/TEMPLATE "
        ">:ANGLE_CLOSE/TEMPLATE v:WORD ;:SEMICOLON" },
      { LANG_CPP,  "if (a < b && c > d) x;",
        "if:IF (:PAREN_OPEN a:WORD <:COMPARE b:WORD &&:BOOL c:WORD >:COMPARE d:WORD ):PAREN_CLOSE x:WORD ;:SEMICOLON" },
      { LANG_CPP,  "x = a < b >> 2;",
        "x:WORD =:ASSIGN a:WORD <:COMPARE b:WORD >>:SHIFT 2:NUMBER ;:SEMICOLON" },
      { LANG_CPP,  "a < b > 5;",
        "a:WORD <:COMPARE b:WORD >:COMPARE 5:NUMBER ;:SEMICOLON" },
      { LANG_JAVA, "List<String> l;",
        "List:WORD <:ANGLE_OPEN/TEMPLATE String:TYPE >:ANGLE_CLOSE/TEMPLATE l:WORD ;:SEMICOLON" },
      { LANG_C,    "a > > b;",
        "a:WORD >:COMPARE >:COMPARE b:WORD ;:SEMICOLON" },
   };

   for (const case_t &c : cases)
   {
      clean(c.lang, c.text);
      EXPECT_EQ(describe(), c.expected) << c.text;
   }
}


TEST_F(TokenizeCleanupTest, TemplateArguments)
{
   clean(LANG_CPP, "array<int, N + 1> a;");
   EXPECT_EQ(find("int")->type, CT_TYPE);
   // N is part of an expression, so it stays a word where a lone argument such as "int" is a type.
   // The flag marks what lies inside the brackets, and the closing '>' carries it too.
   EXPECT_EQ(find("N")->type, CT_WORD);
   EXPECT_TRUE(find("N")->flags.test(PCF_IN_TEMPLATE));
   EXPECT_EQ(find(">")->parent_type, CT_TEMPLATE);
   EXPECT_TRUE(find(">")->flags.test(PCF_IN_TEMPLATE));

   // This could also be two comparisons passed as arguments; with a comma between them the
   // brackets are taken as a template.
   clean(LANG_CPP, "f(a < b, c > d);");
   EXPECT_EQ(find("<")->parent_type, CT_TEMPLATE);

   clean(LANG_CPP, "static_cast<vector<int>>(x);");
   EXPECT_EQ(find("<")->parent_type, CT_TYPE_CAST);
   EXPECT_EQ(find("<", 1)->parent_type, CT_TEMPLATE);
   // The '>' chunks come in closing order, so index 0 belongs to the inner vector and index 1 to
   // the cast, the reverse of the '<' lookups.
   EXPECT_EQ(find(">")->parent_type, CT_TEMPLATE);
   EXPECT_EQ(find(">", 1)->parent_type, CT_TYPE_CAST);

   clean(LANG_CPP, "template<class T, class U = std::map<int,int>> class X;");
   // Index 0 closes the map and index 1 the template header, which works because the '>>' was
   // split.
   EXPECT_EQ(find(">", 1)->type, CT_ANGLE_CLOSE);
   EXPECT_EQ(find(">", 1)->parent_type, CT_TEMPLATE);
   EXPECT_EQ(find(">>"), nullptr);
}


TEST_F(TokenizeCleanupTest, SplitGreaterEqual)
{
   // With the option at its default the '>>=' stays whole, even though two templates are open in
   // front of it.
   clean(LANG_CPP, "void f(list<list<B>>=val);");
   EXPECT_NE(find(">>="), nullptr) << describe();

   options::tok_split_gte = true;
   clean(LANG_CPP, "void f(list<list<B>>=val);");
   EXPECT_EQ(find(">>="), nullptr) << describe();
   // The one chunk has become three: a '>' for each list, then the '=' of the default argument.
   EXPECT_EQ(find(">", 0)->parent_type, CT_TEMPLATE) << describe();
   EXPECT_EQ(find(">", 1)->parent_type, CT_TEMPLATE) << describe();
   EXPECT_EQ(find("=")->type, CT_ASSIGN) << describe();
}


TEST_F(TokenizeCleanupTest, DeepAngleNestingIsBounded)
{
   // more open brackets than the token stack holds: not a template, no crash
   std::string text = "a<";

   for (int i = 0; i < 3000; ++i)
   {
      text += "b<";
   }
   text += "c;";
   clean(LANG_CPP, text);
   EXPECT_EQ(find("<")->type, CT_COMPARE);

   // One '<' followed by 3000 open parentheses: the depth limit has to hold for these as well as
   // for nested '<'.
   text = "a<";

   for (int i = 0; i < 3000; ++i)
   {
      text += "(";
   }
   clean(LANG_CPP, text);
   EXPECT_EQ(find("<")->type, CT_COMPARE);
}


TEST_F(TokenizeCleanupTest, TrailingReturnTypes)
{
   // Each pair is the text and the type name expected for its '->'. One qualifier or a noexcept
   // with an argument may stand before the arrow; after "const volatile" it stays a MEMBER.
   const char *cases[][2] =
   {
      { "auto f() const -> int;",          "TRAILING_RET" },
      { "auto f() noexcept(true) -> int;", "TRAILING_RET" },
      { "auto f() const volatile -> int;", "MEMBER"       },
   };

   for (const auto &c : cases)
   {
      clean(LANG_CPP, c[0]);
      // Has to run before the trailing return pass, and clean() does not include it.
      brace_cleanup();
      // stand in for the symbol pass, which makes these function parens
      chunk_t *open  = find("(");
      // The first ')' ends the parameter list; in the noexcept row the later pair is left as it
      // is.
      chunk_t *close = find(")");
      set_chunk_type(open, CT_FPAREN_OPEN);
      set_chunk_type(close, CT_FPAREN_CLOSE);
      set_chunk_parent(close, CT_FUNC_PROTO);
      tokenize_trailing_return_types();
      // Type names are C strings, so EXPECT_STREQ is needed to compare their characters and not
      // their addresses.
      EXPECT_STREQ(get_token_name(find("->")->type), c[1]) << c[0];
   }
}


TEST_F(TokenizeCleanupTest, BracedListsInsideDecltype)
{
   // the '<' of each statement scans back over the decltype and marks its
   // list, unless the colon before the brace may be a case label: a 'case'
   // stands somewhere before it (levels are not known yet)
   struct case_t
   {
      const char  *text;
      // Which '{' of the text to check, counted from zero.
      std::size_t brace;
      c_token_t   parent;
   };
   // The last three rows share one text and check one brace each. The first list stands before
   // "case 2" and is marked. The second and third come after it and are not, although the third is
   // in a statement of its own.
   const case_t cases[] =
   {
      { "decltype(c ? x : {1}) y; a < b;",                             0, CT_BRACED_INIT_LIST },
      { "decltype(x = {1}) y; a < b;",                                 0, CT_BRACED_INIT_LIST },
      { "case 1: decltype(c ? x : {1}) y; a < b;",                     0, CT_NONE             },
      { "decltype(c ? x : {1}) y; a < b; case 2: decltype(c ? x : {2}) z; a < b;"
        " decltype(c ? x : {3}) w; a < b;",                           0, CT_BRACED_INIT_LIST },
      { "decltype(c ? x : {1}) y; a < b; case 2: decltype(c ? x : {2}) z; a < b;"
        " decltype(c ? x : {3}) w; a < b;",                           1, CT_NONE             },
      { "decltype(c ? x : {1}) y; a < b; case 2: decltype(c ? x : {2}) z; a < b;"
        " decltype(c ? x : {3}) w; a < b;",                           2, CT_NONE             },
   };

   for (const case_t &c : cases)
   {
      clean(LANG_CPP, c.text);
      chunk_t *open = find("{", c.brace);
      ASSERT_NE(open, nullptr) << c.text;
      EXPECT_EQ(open->parent_type, c.parent) << c.text << " brace " << c.brace << ": " << describe();
   }

   // many such statements are all told apart; that the search for a 'case'
   // does not go back to the head of the file for each of them is timed by
   // the benchmark (tests/bench), which prints each stage's growth
   std::string text;

   for (int i = 0; i < 20000; ++i)
   {
      text += "decltype(c ? x : {1}) y; a < b;\n";
   }
   clean(LANG_CPP, text);
   // 19999 is the last of the 20000 braces, so the marking has to hold to the end of the text.
   EXPECT_EQ(find("{", 19999)->parent_type, CT_BRACED_INIT_LIST);
}


TEST_F(TokenizeCleanupTest, ManyComparisonsInOneStatementAreAllComparisons)
{
   // a long statement full of '<': each is a comparison, the last as the
   // first; that no '<' rescans the statement (the condition cache) is
   // timed by the benchmark (tests/bench), where a lost cache shows as a
   // stage that grows a hundredfold with ten times the input
   std::string text = "x = a";

   for (int i = 0; i < 20000; ++i)
   {
      text += " < b";
   }
   text += ";\n";
   clean(LANG_CPP, text);
   EXPECT_EQ(find("<")->type, CT_COMPARE);
   // There are 20000 '<' chunks, so this index is the last one.
   EXPECT_EQ(find("<", 19999)->type, CT_COMPARE);
}

} // namespace

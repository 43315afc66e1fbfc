/**
 * Tests of the marking that follows the symbol pass: what every colon and
 * comment becomes, the links of #else/#elif/#endif to their #if, return
 * parens, expression starts in directives, embedded SQL, assignment
 * targets, and the Objective-C, C#, Java and wrap constructs.
 */
#include "brace_cleanup.h"
#include "chunk_list.h"
#include "combine.h"
#include "combine_labels.h"
#include "lang_pawn.h"
#include "language_tools.h"
#include "option.h"
#include "parent_for_pp.h"
#include "tokenize_cleanup.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using test_support::find_chunk;
using test_support::plain;

// Default-constructed, so it names no flag at all. The flag check in check_table() runs for each
// row, so rows holding this value count on test() accepting an empty set.
const pcf_flags_t NO_FLAGS;
// Borrowed as a wildcard for both the type and the parent column. The price is that a table row
// cannot demand CT_PARENT_NOT_SET itself; such a check has to be written out after the table.
const c_token_t   ANY = CT_PARENT_NOT_SET;


//! One expectation: the n-th chunk with text `text` has this type, parent type and flags.
struct mark_case_t
{
   // A language bit mask, as mark() tests it with '&'; it picks the language in which the snippet
   // is read.
   std::size_t lang;
   const char  *code;
   const char  *text;
   // Counted from 0 among the chunks with exactly this text, in the list as it stands after
   // marking. In "x = a ? b ? c : d : e;" the colon with nth 1 is the one before e. A stage that
   // adds, removes or folds chunks shifts the count.
   std::size_t nth;
   c_token_t   type;            //!< ANY: not looked at
   c_token_t   parent;          //!< ANY: not looked at
   // Flags beyond these do not fail a row, so a table can show that a flag is present but not that
   // it is missing. Tests for a missing flag use EXPECT_FALSE after the table.
   pcf_flags_t flags;           //!< flags the chunk must carry (all of them)
};


// Runs a snippet through the marking stages and leaves the outcome in the global chunk list, which
// tests read through find_chunk(), texts() or a walk of their own. The assertions after a mark()
// call look at that snippet alone, so chunks must be looked up again after the next call. Options
// behave differently: they stay set over several mark() calls until they are reset.
class ConstructMarkingTest : public test_support::ParsedListTest
{
protected:
   // Hides the base class function of the same name, and googletest calls just the one it finds
   // through this fixture, so the base version has to be called by hand.
   static void SetUpTestSuite()
   {
      ParsedListTest::SetUpTestSuite();
      // Done once per suite and ahead of the first SetUp(), because set_option() looks options up
      // by name and needs them registered by then.
      quorvel::register_options();
   }


   // Base setup comes first, then the state this fixture adds. The options are reset here as well
   // as in TearDown(), so a test starts from the defaults even if another suite in the same
   // process left settings behind.
   void SetUp() override
   {
      ParsedListTest::SetUp();
      test_support::reset_all_options();
      // The snippets come from strings and not from a file, so the global state gets a made-up
      // name. The language does not depend on its ending, since mark() receives it as an argument.
      cpd.filename = "t.x";
   }


   // Mirrors SetUp() in reverse: the options go back to their defaults while the base fixture is
   // still up, and only then is the base torn down.
   void TearDown() override
   {
      test_support::reset_all_options();
      ParsedListTest::TearDown();
   }


   //! Sets an option by name for the rest of the test.
   static void set_option(const char *name, const char *value)
   {
      quorvel::GenericOption *opt = quorvel::find_option(name);

      // An ASSERT macro returns from the function it stands in, here set_option() and not the
      // calling test. After a wrong name the test is marked as failed but carries on with the old
      // option value, so the first failure reported is the one to read.
      ASSERT_NE(nullptr, opt) << name;
      // The value goes through the option's own text parser, so a misspelt value such as "ad" for
      // "add" shows up here and not as a puzzling difference in the chunk list.
      ASSERT_TRUE(opt->read(value)) << name << "=" << value;
   }


   //! The marking stages of the start of the pipeline, and the directive links.
   void mark(std::size_t lang, const std::string &text)
   {
      // The order of the stages matters, as each works on the list the one before it left: text
      // becomes chunks, the chunks are tidied, and braces are matched before symbols get their
      // meaning. Tests that compare levels or parent types see the sum of these stages, not the
      // work of one.
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();

      // Pawn needs its prescan between the brace stage and the symbol pass; the other languages
      // skip it. The test is on a bit, so a mask with more than one language would also enter
      // here.
      if (lang & LANG_PAWN)
      {
         pawn_prescan();
      }
      fix_symbols();
      mark_comments();
      combine_labels();
      // Comes last and fills the parent() links of the directive words. These are pointers to
      // another chunk and separate from parent_type, which the tables check.
      do_parent_for_pp();
   }


   //! The texts of the list joined by single blanks, newlines as "|".
   static std::string texts()
   {
      // Shows the structure of the list and not formatted output: spacing of the source is lost,
      // and a chunk folded from several tokens appears as one piece. "return (x);" with a line end
      // gives "return ( x ) ; |" when nothing is changed.
      std::string res;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         // The blank goes in front of each chunk but the first, so the result has no blank at
         // either end and an empty list gives an empty string.
         if (!res.empty())
         {
            res += ' ';
         }
         // Newlines are tested first so that a line break, also one continued by a backslash
         // inside a directive, shows as a single visible mark in the expected strings.
         res += chunk_is_newline(pc) ? std::string("|") : plain(pc);
      }
      return(res);
   }


   // Each row is tokenized and marked from scratch, so rows that share a snippet repeat the work
   // but do not influence one another through the list. Options and added keywords are the
   // exception: they apply to the whole table.
   void check_table(const std::vector<mark_case_t> &cases)
   {
      for (const mark_case_t &mc : cases)
      {
         // The same snippet appears in several rows, so the trace adds the text and its index, as
         // in "[:#1]", to tell which row failed.
         SCOPED_TRACE(std::string(mc.code) + "  [" + mc.text + "#" + std::to_string(mc.nth) + "]");
         // Some rows hold code that counts an error on purpose, such as "x = 1 : 2"; starting from
         // zero keeps those counts from adding up over the table.
         cpd.error_count = 0;
         mark(mc.lang, mc.code);
         const chunk_t *pc = find_chunk(mc.text, mc.nth);

         // Guards the dereferences below. It leaves check_table(), so the rows after a missing
         // chunk are not run, whereas a wrong type, parent or flag is reported and the loop goes
         // on.
         ASSERT_NE(nullptr, pc);

         if (mc.type != ANY)
         {
            // Names are compared instead of enum values so that a failure prints two readable
            // token names and not two numbers.
            EXPECT_STREQ(get_token_name(mc.type), get_token_name(pc->type));
         }

         if (mc.parent != ANY)
         {
            EXPECT_STREQ(get_token_name(mc.parent), get_token_name(pc->parent_type));
         }
         // Runs for every row, without a wildcard: a row that does not care passes NO_FLAGS. On
         // failure the flags actually found are printed by name.
         EXPECT_TRUE(pc->flags.test(mc.flags)) << "flags " << pcf_flags_str(pc->flags);
      }
   }
};


// One punctuation mark has a dozen meanings, and the later passes depend on the type chosen here.
// The rows pair look-alike inputs, so a change that helps one kind of colon and takes over another
// shows up in the same test.
TEST_F(ConstructMarkingTest, ColonKinds)
{
   // In "case b ? 1 : 2: break;" colon 0 closes the conditional and only colon 1 ends the case. In
   // the case body row the brace with index 1 is the one after the label, as index 0 opens the
   // switch, while closing brace 0 is already the inner one because inner braces close first. The
   // RETRY rows check that a label ending a directive leaves the conditional on the next line
   // alone.
   check_table({
      { LANG_C,    "x = a ? b : c;\n",                       ":",   0, CT_COND_COLON,    ANY,     NO_FLAGS },
      // nested conditionals pair each colon with the innermost '?'
      { LANG_C,    "x = a ? b ? c : d : e;\n",               ":",   0, CT_COND_COLON,    ANY,     NO_FLAGS },
      { LANG_C,    "x = a ? b ? c : d : e;\n",               ":",   1, CT_COND_COLON,    ANY,     NO_FLAGS },
      { LANG_C,    "switch (x) { case 1: { y(); } }\n",      ":",   0, CT_CASE_COLON,    ANY,     NO_FLAGS },
      { LANG_C,    "switch (x) { case 1: { y(); } }\n",      "{",   1, CT_BRACE_OPEN,    CT_CASE, NO_FLAGS },
      { LANG_C,    "switch (x) { case 1: { y(); } }\n",      "}",   0, CT_BRACE_CLOSE,   CT_CASE, NO_FLAGS },
      { LANG_C,    "switch (x) { default: break; }\n",       "default", 0, CT_CASE,      ANY,     NO_FLAGS },
      { LANG_C,    "switch (x) { default: break; }\n",       ":",   0, CT_CASE_COLON,    ANY,     NO_FLAGS },
      { LANG_C,    "switch (x) { case 1 ... 5: break; }\n",  "...", 0, CT_CASE_ELLIPSIS, ANY,     NO_FLAGS },
      // a conditional inside the case expression: the '?' wins, the case keeps its colon
      { LANG_C,    "switch (x) { case b ? 1 : 2: break; }\n", ":",  0, CT_COND_COLON,    ANY,     NO_FLAGS },
      { LANG_C,    "switch (x) { case b ? 1 : 2: break; }\n", ":",  1, CT_CASE_COLON,    ANY,     NO_FLAGS },
      { LANG_CS,   "void f() { goto case 3; }\n",            "case", 0, CT_QUALIFIER,    ANY,     NO_FLAGS },
      { LANG_C,    "void f() {\nretry:\n x();\n}\n",         "retry", 0, CT_LABEL,       ANY,     NO_FLAGS },
      { LANG_C,    "void f() {\nretry:\n x();\n}\n",         ":",   0, CT_LABEL_COLON,   ANY,     NO_FLAGS },
      // at the end of a directive the label has nothing after its colon
      { LANG_C,    "#define RETRY retry:\nx = a ? b : c;\n",  ":",   0, CT_LABEL_COLON,   ANY,     NO_FLAGS },
      { LANG_C,    "#define RETRY retry:\nx = a ? b : c;\n",  ":",   1, CT_COND_COLON,    ANY,     NO_FLAGS },
      { LANG_PAWN, "new Float:x;\n",                         "Float", 0, CT_TAG,         ANY,     NO_FLAGS },
      { LANG_PAWN, "new Float:x;\n",                         ":",   0, CT_TAG_COLON,     ANY,     NO_FLAGS },
      { LANG_PAWN, "f()\n{\ndone:\n}\n",                     "done", 0, CT_LABEL,        ANY,     NO_FLAGS },
      { LANG_C,    "struct S { int a : 3, b : 4; };\n",      ":",   0, CT_BIT_COLON,     ANY,     NO_FLAGS },
      { LANG_C,    "struct S { int a : 3, b : 4; };\n",      ":",   1, CT_BIT_COLON,     ANY,     NO_FLAGS },
      { LANG_C,    "struct S { int : 4; };\n",               ":",   0, CT_BIT_COLON,     ANY,     NO_FLAGS },
      { LANG_CPP,  "void f() { for (auto x : v) g(x); }\n",  ":",   0, CT_FOR_COLON,     ANY,     NO_FLAGS },
      { LANG_D,    "int[string] aa = [\"a\": 1];\n",       ":",   0, CT_D_ARRAY_COLON, ANY,     NO_FLAGS },
      { LANG_PAWN, "f()\n{\ndone:\n}\n",                     ":",   0, CT_LABEL_COLON,   ANY,     NO_FLAGS },
      // a colon after a word inside a call's arguments
      { LANG_C,    "void f() { g(a : b); }\n",              ":",   0, CT_LABEL_COLON,   ANY,     NO_FLAGS },
      { LANG_OC,   "id d = @{@\"k\": v};\n",                 ":",   0, CT_OC_DICT_COLON, ANY,     NO_FLAGS },
      { LANG_CPP,  "Foo::Foo() : a(1) {}\n",                 ":",   0, CT_CONSTR_COLON,  ANY,     NO_FLAGS },
      { LANG_OC,   "void f() { [obj set:(c ? a : b)]; }\n",  ":",   0, CT_OC_COLON,      ANY,     NO_FLAGS },
      { LANG_OC,   "void f() { [obj set:(c ? a : b)]; }\n",  ":",   1, CT_COND_COLON,    ANY,     NO_FLAGS },
      { LANG_OC,   "void f() { [obj set: c ? a : b]; }\n",   ":",   1, CT_COND_COLON,    ANY,     NO_FLAGS },
      // an unexplained colon stays a colon
      { LANG_C,    "void f() { x = 1 : 2; }\n",              ":",   0, CT_COLON,         ANY,     NO_FLAGS },
      // a word before it makes a label
      { LANG_C,    "void f() { x = a : b; }\n",              ":",   0, CT_LABEL_COLON,   ANY,     NO_FLAGS },
      { LANG_JAVA, "class A { void f() { assert x > 0 : \"bad\"; } }\n", ":", 0, CT_COLON, CT_ASSERT, NO_FLAGS },
      { LANG_JAVA, "class A { void f() { assert x > 0 : \"bad\"; } }\n", ";", 0, CT_SEMICOLON, CT_ASSERT, NO_FLAGS },
   });
}


// The marking still returns CT_COLON for a colon it cannot place, so the type alone does not tell
// whether a problem was noticed. This test looks at the counter instead: the same text counts one
// error in C and C++ and none in C# and D.
TEST_F(ConstructMarkingTest, UnexplainedColonCountsAnErrorOutsideDAndCSharp)
{
   struct err_case_t
   {
      std::size_t lang;
      const char  *code;
      // Compared for equality, so an error counted twice for one colon fails just as a missed one
      // does.
      int         errors;
   };
   // The last two rows are the counterpart to the first four: a colon explained by a '?' or by a
   // Java assert must leave the counter at 0, even though the assert's colon also keeps the type
   // CT_COLON.
   const err_case_t cases[] =
   {
      { LANG_C,    "void f() { x = 1 : 2; }\n",   1 },
      { LANG_CPP,  "void f() { x = 1 : 2; }\n",   1 },
      { LANG_CS,   "void f() { x = 1 : 2; }\n",   0 },
      { LANG_D,    "void f() { x = 1 : 2; }\n",   0 },
      { LANG_C,    "void f() { x = a ? 1 : 2; }\n", 0 },
      { LANG_JAVA, "class A { void f() { assert x > 0 : \"bad\"; } }\n", 0 },
   };

   for (const err_case_t &ec : cases)
   {
      SCOPED_TRACE(ec.code);
      // Must come before mark(), which is what raises the counter; otherwise a row would see the
      // errors of the row before it.
      cpd.error_count = 0;
      mark(ec.lang, ec.code);
      EXPECT_EQ(ec.errors, cpd.error_count);
   }
}


// The position of a comment is kept in its parent type and follows from what shares its line:
// nothing gives WHOLE, code only before it gives END, something only after it gives START, and
// code on both sides gives EMBED.
TEST_F(ConstructMarkingTest, CommentPositions)
{
   check_table({
      { LANG_C,   "// note\nx = 1;\n",            "// note",  0, CT_COMMENT_CPP,   CT_COMMENT_WHOLE, NO_FLAGS },
      { LANG_C,   "x = 1; // note\n",             "// note",  0, CT_COMMENT_CPP,   CT_COMMENT_END,   NO_FLAGS },
      { LANG_C,   "/* a */ x = 1;\n",             "/* a */",  0, CT_COMMENT,       CT_COMMENT_START, NO_FLAGS },
      { LANG_C,   "x = /* a */ 1;\n",             "/* a */",  0, CT_COMMENT,       CT_COMMENT_EMBED, NO_FLAGS },
      { LANG_C,   "x = 1; /* a */",               "/* a */",  0, CT_COMMENT,       CT_COMMENT_END,   NO_FLAGS },
      { LANG_C,   "/* a */ // b\nx = 1;\n",       "/* a */",  0, CT_COMMENT,       CT_COMMENT_START, NO_FLAGS },
      { LANG_C,   "/* a */ // b\nx = 1;\n",       "// b",     0, CT_COMMENT_CPP,   CT_COMMENT_END,   NO_FLAGS },
      { LANG_C,   "#define A 1 /* a */ \\\n + 2\n", "/* a */", 0, CT_COMMENT,      CT_COMMENT_END,   NO_FLAGS },
      // the virtual brace closing the body of 'if' is looked through
      { LANG_C,   "void f() {\nif (x)\n y(); // z\n}\n", "// z", 0, CT_COMMENT_CPP, CT_COMMENT_END,   NO_FLAGS },
      { LANG_C,   "void f() {\nif (x)\n// z\n y();\n}\n", "// z", 0, CT_COMMENT_CPP, CT_COMMENT_WHOLE, NO_FLAGS },
   });
}


// Checks that a branch or closing directive points to the #if, #ifdef or #ifndef that opened its
// own nesting level, and that the opening words point nowhere.
TEST_F(ConstructMarkingTest, ConditionalDirectivesLinkToTheirIf)
{
   // The endings are numbered in text order, so the innermost comes first: endif 0 closes #ifndef
   // Y, endif 1 closes #ifdef X and endif 2 closes #if A. The unclosed #if C at the end must
   // neither gain a link nor disturb those before it.
   mark(LANG_C,
        "#if A\n"              // if 0
        "#elif B\n"
        "#ifdef X\n"           // if 1
        "#ifndef Y\n"          // if 2
        "#endif\n"             // endif 0 -> if 2
        "#else\n"              // else 1 -> if 1
        "#endif\n"             // endif 1 -> if 1
        "#else\n"              // else 2 -> if 0
        "#endif\n"             // endif 2 -> if 0
        "#if C\n");            // if 3, never closed
   // The search goes by whole chunk text, so "if" with index 1 is the #if C; the words ifdef and
   // ifndef are not counted as "if".
   const auto word = [](const char *text, std::size_t n) { return(find_chunk(text, n)); };

   ASSERT_NE(nullptr, word("elif", 0));
   // Chunk addresses are compared, not types, so a link to a different directive of the same kind
   // would fail.
   EXPECT_EQ(word("if", 0), word("elif", 0)->parent());
   EXPECT_EQ(word("ifndef", 0), word("endif", 0)->parent());
   EXPECT_EQ(word("ifdef", 0), word("else", 0)->parent());
   EXPECT_EQ(word("ifdef", 0), word("endif", 1)->parent());
   EXPECT_EQ(word("if", 0), word("else", 1)->parent());
   EXPECT_EQ(word("if", 0), word("endif", 2)->parent());
   // Links run from the branches up to the opening word only. Both a closed and an unclosed #if
   // must have a null parent, even though one of them stands at the outer level with others nested
   // inside it.
   EXPECT_EQ(nullptr, word("if", 1)->parent());
   EXPECT_EQ(nullptr, word("if", 0)->parent());
}


// Text between the INDENT-OFF and INDENT-ON comments is not to take part in the nesting. If the
// inner #if B were counted in part, the last #endif could be tied to the wrong opening word.
TEST_F(ConstructMarkingTest, ConditionalDirectivesInADisabledRegionAreNotLinked)
{
   mark(LANG_C,
        "#if A\n"
        "/* *INDENT-OFF* */\n"
        "#if B\n"
        "#endif\n"
        "/* *INDENT-ON* */\n"
        "#endif\n");
   // Index 0 is the outer #if A, which stands before the disabled region.
   chunk_t *if_a = find_chunk("if", 0);

   ASSERT_NE(nullptr, if_a);
   EXPECT_EQ(CT_PP_IF, if_a->type);

   // Goes over the whole list so that a stray link on some other chunk is caught too, not just a
   // wrong one on the directives. The outer #if itself is left out here.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      // the one directive word left after the region closes the outer #if
      if (chunk_is_token(pc, CT_PP_ENDIF))
      {
         EXPECT_EQ(if_a, pc->parent());
      }
      else if (pc != if_a)
      {
         EXPECT_EQ(nullptr, pc->parent()) << plain(pc);
      }
   }
   // The walk above would also pass on a list without a single CT_PP_ENDIF, so the last one is now
   // searched from the tail and must exist.
   const chunk_t *endif = chunk_get_tail();

   while (endif != nullptr && !chunk_is_token(endif, CT_PP_ENDIF))
   {
      // chunk_get_prev() takes a non-const pointer, hence the cast; the chunk is only read here.
      endif = chunk_get_prev(const_cast<chunk_t *>(endif));
   }
   ASSERT_NE(nullptr, endif);
   EXPECT_EQ(if_a, endif->parent());
}


// Covers both directions of the option and the inputs where it must hold back. The outcome is read
// from the chunk list, so parens count as added or removed only if real chunks came or went.
TEST_F(ConstructMarkingTest, ReturnParensFollowTheOption)
{
   struct ret_case_t
   {
      std::size_t lang;
      const char  *value;
      const char  *code;
      const char  *result;
   };
   // "return (a) + (b);" is the telling input: it begins and ends with a paren, but the two are no
   // pair, so "remove" leaves it alone and "add" wraps the whole value. A bare return and a braced
   // list get no parens. Inside a directive, where no semicolon follows, the end of the directive
   // ends the value.
   const ret_case_t cases[] =
   {
      { LANG_C,   "remove", "return (x);\n",       "return x ; |" },
      { LANG_C,   "ignore", "return (x);\n",       "return ( x ) ; |" },
      { LANG_C,   "add",    "return x;\n",         "return ( x ) ; |" },
      { LANG_C,   "remove", "return x;\n",         "return x ; |" },
      { LANG_C,   "add",    "return (a) + (b);\n", "return ( ( a ) + ( b ) ) ; |" },
      { LANG_C,   "remove", "return (a) + (b);\n", "return ( a ) + ( b ) ; |" },
      { LANG_C,   "add",    "return;\n",           "return ; |" },
      { LANG_CPP, "add",    "return {1, 2};\n",    "return { 1 , 2 } ; |" },
      { LANG_C,   "add",    "#define RET return x\n", "# define RET return ( x ) |" },
      { LANG_C,   "remove", "#define RET return (x)\n", "# define RET return x |" },
      // a closing brace before any semicolon: no parens
      { LANG_C,   "add",    "void f() { return x }\n", "void f ( ) { return x } |" },
      // a value at the very start of a line
      { LANG_C,   "add",    "return\nx;\n",        "return | ( x ) ; |" },
   };

   for (const ret_case_t &rc : cases)
   {
      SCOPED_TRACE(std::string(rc.value) + ": " + rc.code);
      // The option keeps its value between rounds, so every row sets its own and the rows can be
      // reordered freely.
      set_option("mod_paren_on_return", rc.value);
      mark(rc.lang, rc.code);
      EXPECT_EQ(rc.result, texts());
   }
}


// Inserted and removed parens have to leave the list as if the source had been written that way:
// parent type, directive flag, nesting level and original columns are all adjusted.
TEST_F(ConstructMarkingTest, ReturnParensGetTheirParentLevelsAndColumns)
{
   set_option("mod_paren_on_return", "add");
   mark(LANG_C, "#define RET return x\n");
   chunk_t *open = find_chunk("(");

   ASSERT_NE(nullptr, open);
   EXPECT_STREQ("RETURN", get_token_name(open->parent_type));
   EXPECT_TRUE(open->flags.test(PCF_IN_PREPROC));
   // The value now sits inside a paren pair, so it is one level deeper than the word return; the
   // check is relative because the level of the directive itself does not matter here.
   EXPECT_EQ(find_chunk("return")->level + 1, find_chunk("x")->level);
   // The new paren never stood in the source, so it takes the column just before the value it
   // encloses.
   EXPECT_EQ(find_chunk("x")->orig_col - 1, open->orig_col);

   set_option("mod_paren_on_return", "remove");
   mark(LANG_C, "int f() { return (x); y = 1; }\n");
   EXPECT_EQ(find_chunk("return")->level, find_chunk("x")->level);
   // Counting from 1, the first semicolon stands in column 21 of the text. Two parens in front of
   // it are gone, so it is expected two columns to the left, in 19. The statement after it on the
   // same line keeps the removal from being tested only at a line's end.
   EXPECT_EQ(19u, find_chunk(";")->orig_col);

   // the parens hold the whole value: they count as return parens
   set_option("mod_paren_on_return", "ignore");
   mark(LANG_C, "int f() { return (x); }\n");
   // Index 1, because index 0 is the empty parameter list of f().
   EXPECT_STREQ("RETURN", get_token_name(find_chunk("(", 1)->parent_type));
   EXPECT_STREQ("RETURN", get_token_name(find_chunk(")", 1)->parent_type));
}


// Only the line break between return and its value may change; the breaks around the statement and
// the braces stay, as the remaining "|" marks in the expected strings show.
TEST_F(ConstructMarkingTest, ReturnNewlineFollowsTheOption)
{
   set_option("nl_return_expr", "remove");
   // Holds the break in both forms, a plain one in the function and one continued by a backslash
   // in the directive. Both must vanish, while the newline that ends the directive must remain.
   mark(LANG_C, "int f() {\nreturn\nx;\n}\n#define R return \\\n x\n");
   EXPECT_EQ("int f ( ) { | return x ; | } | # define R return | x |", texts());

   set_option("nl_return_expr", "force");
   mark(LANG_C, "int f() { return x; }\n");
   EXPECT_EQ("int f ( ) { return | x ; } |", texts());
}


// Mixes three subjects that need little more than a row each: where an expression starts inside a
// directive, which words embedded SQL claims, and which names are assigned to or declared.
TEST_F(ConstructMarkingTest, DirectivesSqlAndAssignmentTargets)
{
   // Without an expression start after the macro name, "-" in "#define NEG -1" could be taken for
   // a subtraction; CT_NEG shows it was not. In the SQL rows with "int q;" in front, semicolon 1
   // belongs to the SQL statement. In the struct rows a and c each open a declaration and carry
   // PCF_VAR_1ST, while b merely continues one.
   check_table({
      { LANG_C,   "#define NEG -1\n",             "-",  0, CT_NEG,      ANY,     PCF_EXPR_START },
      { LANG_C,   "#if X == -1\n#endif\n",        "X",  0, CT_WORD,     ANY,     PCF_EXPR_START },
      { LANG_C,   "#if X == -1\n#endif\n",        "-",  0, CT_NEG,      ANY,     PCF_EXPR_START },
      // a body continued over lines, an #elif body, and the start after '('
      { LANG_C,   "#define NEG \\\n -1\n",          "-",  0, CT_NEG,      ANY,     PCF_EXPR_START },
      { LANG_C,   "#if A\n#elif X == -1\n#endif\n", "-",  0, CT_NEG,      ANY,     PCF_EXPR_START },
      { LANG_C,   "#if A\n#elif X == -1\n#endif\n", "X",  0, CT_WORD,     ANY,     PCF_EXPR_START },
      { LANG_C,   "#define M(x) (-x)\n",           "-",  0, CT_NEG,      ANY,     PCF_EXPR_START },
      { LANG_C,   "void f() { x.y = 1; }\n",      "y",  0, ANY,         ANY,     PCF_LVALUE },
      { LANG_C,   "void f() { a = b = c; }\n",    "a",  0, CT_WORD,     ANY,     PCF_LVALUE },
      { LANG_C,   "void f() { a = b = c; }\n",    "b",  0, CT_WORD,     ANY,     PCF_LVALUE },
      { LANG_C,   "void f() { *p = 5; }\n",       "p",  0, CT_WORD,     ANY,     PCF_LVALUE },
      { LANG_C,   "void f() { x.y = 1; }\n",      "x",  0, ANY,         ANY,     PCF_LVALUE },
      { LANG_C,   "void f() { a[i] = 5; }\n",     "i",  0, CT_WORD,     ANY,     PCF_LVALUE },
      { LANG_CPP, "void f() { int &r = x; }\n",   "&",  0, CT_BYREF,    ANY,     NO_FLAGS },
      { LANG_C,   "int q;\nEXEC SQL SELECT a INTO :b FROM t;\n", "SELECT", 0, CT_SQL_WORD, CT_SQL_EXEC, NO_FLAGS },
      { LANG_C,   "int q;\nEXEC SQL SELECT a INTO :b FROM t;\n", ";", 1, CT_SEMICOLON, CT_SQL_EXEC, NO_FLAGS },
      { LANG_C,   "EXEC SQL SELECT a INTO :b FROM t;\n", "b", 0, CT_SQL_WORD, CT_SQL_EXEC, NO_FLAGS },
      { LANG_C,   "struct S { int a, b; struct { int c; } n; };\n", "a", 0, CT_WORD, ANY, PCF_VAR_DEF | PCF_VAR_1ST },
      { LANG_C,   "struct S { int a, b; struct { int c; } n; };\n", "b", 0, CT_WORD, ANY, PCF_VAR_DEF },
      { LANG_C,   "struct S { int a, b; struct { int c; } n; };\n", "c", 0, CT_WORD, ANY, PCF_VAR_DEF | PCF_VAR_1ST },
   });

   // what is not an assignment target
   mark(LANG_C, "void f() { a[i] = 5; }\n");
   // The index i carries PCF_LVALUE in the table above, but the array name in front of the bracket
   // does not. Code that uses the flag must not expect it on the name of an indexed target.
   EXPECT_FALSE(find_chunk("a")->flags.test(PCF_LVALUE));
   mark(LANG_C, "#define S(x) x = 1\n");
   // Index 0 is the parameter in the macro's head; index 1 is the x that opens the body, directly
   // before the "=".
   EXPECT_FALSE(find_chunk("x", 1)->flags.test(PCF_LVALUE));
}


// A declare section nests like a brace pair without having braces, so the level is the only trace
// of it in the list.
TEST_F(ConstructMarkingTest, SqlDeclareSectionGoesOneLevelDeeper)
{
   // The level rises after the semicolon of the BEGIN statement and falls before the EXEC of the
   // END statement: q is at 0, int x at 1, the second EXEC at 0 again and y at 0.
   mark(LANG_C, "int q;\nEXEC SQL BEGIN DECLARE SECTION;\nint x;\nEXEC SQL END DECLARE SECTION;\nint y;\n");
   EXPECT_EQ(0u, find_chunk("int")->level);
   EXPECT_EQ(1u, find_chunk("int", 1)->level);
   EXPECT_EQ(1u, find_chunk("x")->level);
   EXPECT_EQ(0u, find_chunk("EXEC", 1)->level);
   EXPECT_EQ(0u, find_chunk("y")->level);

   // a statement without its ';' ends at the next one, which is not deeper
   mark(LANG_C, "int q;\nEXEC SQL BEGIN DECLARE SECTION\nEXEC SQL SELECT a;\nint x;\n");
   // The BEGIN statement runs on to the semicolon after "SELECT a" and takes in the second EXEC.
   // That word keeps the type from its keyword, but its parent type stays NONE, and x shows that
   // no section was opened.
   EXPECT_STREQ("SQL_EXEC", get_token_name(find_chunk("EXEC", 1)->type));
   EXPECT_STREQ("NONE", get_token_name(find_chunk("EXEC", 1)->parent_type));
   EXPECT_EQ(0u, find_chunk("x")->level);

   // without its end everything after it is deeper
   mark(LANG_C, "int q;\nEXEC SQL BEGIN DECLARE SECTION;\nint x;\n");
   // The raised level is not undone at the end of the file, so a forgotten END statement affects
   // everything that follows it.
   EXPECT_EQ(1u, find_chunk("x")->level);
}


TEST_F(ConstructMarkingTest, ObjectiveC)
{
   // Shared by the message rows below. Of the selector words only the first, doThis, becomes
   // CT_OC_MSG_FUNC; withThat and later parts are CT_OC_MSG_NAME, and the colon after withThat
   // takes that as its parent.
   const char *msg  = "void f() { [obj doThis:a withThat:b]; }\n";
   // Ends in a semicolon and is therefore a declaration: its parts get CT_OC_MSG_SPEC. Compare the
   // next snippet, where the same kind of header gets CT_OC_MSG_DECL because a body follows.
   const char *decl = "- (void)foo:(int)a bar:(NSString *)b;\n";
   const char *def  = "- (void)foo:(int)a {\n}\n";

   // Indexes count the enclosing function too: in "g(^(int a)" paren 2 is the block's, after those
   // of f and g. In the @available rows closing paren 0 belongs to f(), 1 to @available and 2 to
   // the if, and only 1 is taken as part of the availability value. The caret rows differ by one
   // character: with "a < b >" the angle brackets pair up as a return type and a block is seen,
   // with a lone "<" the caret stays an operator.
   check_table({
      { LANG_OC, msg,  "[",        0, CT_SQUARE_OPEN,     CT_OC_MSG,       PCF_IN_OC_MSG },
      { LANG_OC, msg,  "]",        0, CT_SQUARE_CLOSE,    CT_OC_MSG,       PCF_IN_OC_MSG },
      { LANG_OC, msg,  "obj",      0, CT_OC_MSG_CLASS,    ANY,             PCF_IN_OC_MSG },
      { LANG_OC, msg,  "doThis",   0, CT_OC_MSG_FUNC,     ANY,             NO_FLAGS },
      { LANG_OC, msg,  ":",        0, CT_OC_COLON,        ANY,             NO_FLAGS },
      { LANG_OC, msg,  "withThat", 0, CT_OC_MSG_NAME,     ANY,             NO_FLAGS },
      { LANG_OC, msg,  ":",        1, CT_OC_COLON,        CT_OC_MSG_NAME,  NO_FLAGS },
      { LANG_OC, msg,  ";",        0, CT_SEMICOLON,       CT_OC_MSG,       NO_FLAGS },
      { LANG_OC, "void f() { [[Foo alloc] init]; }\n", "init", 0, CT_OC_MSG_FUNC, ANY, NO_FLAGS },
      { LANG_OC, "void f() { [foo() bar]; }\n",        "foo",  0, CT_FUNC_CALL,   ANY, NO_FLAGS },
      { LANG_OC, "void f() { [foo() bar]; }\n",        "bar",  0, CT_OC_MSG_FUNC, ANY, NO_FLAGS },
      { LANG_OC, "void f() { [self.view setX:1]; }\n", "setX", 0, CT_OC_MSG_FUNC, ANY, NO_FLAGS },
      { LANG_OC, decl, "-",        0, CT_OC_SCOPE,        CT_OC_MSG_SPEC,  NO_FLAGS },
      { LANG_OC, decl, "void",     0, CT_TYPE,            ANY,             PCF_OC_RTYPE },
      { LANG_OC, decl, "foo",      0, CT_OC_MSG_SPEC,     CT_OC_MSG_SPEC,  NO_FLAGS },
      { LANG_OC, decl, "int",      0, CT_TYPE,            ANY,             PCF_OC_ATYPE },
      { LANG_OC, decl, "a",        0, ANY, ANY, PCF_VAR_DEF },
      { LANG_OC, decl, "bar",      0, CT_WORD,            CT_OC_MSG_SPEC,  NO_FLAGS },
      { LANG_OC, decl, ":",        1, CT_OC_COLON,        CT_OC_MSG_SPEC,  NO_FLAGS },
      { LANG_OC, decl, "b",        0, CT_WORD,            ANY,             PCF_VAR_DEF },
      { LANG_OC, decl, ";",        0, CT_SEMICOLON,       CT_OC_MSG_SPEC,  NO_FLAGS },
      { LANG_OC, def,  "foo",      0, CT_OC_MSG_DECL,     CT_OC_MSG_DECL,  NO_FLAGS },
      { LANG_OC, def,  "{",        0, CT_BRACE_OPEN,      CT_OC_MSG_DECL,  NO_FLAGS },
      { LANG_OC, def,  "}",        0, CT_BRACE_CLOSE,     CT_OC_MSG_DECL,  NO_FLAGS },
      { LANG_OC, "@interface Foo : NSObject <P1, P2>\n@end\n", ":",  0, CT_CLASS_COLON, CT_OC_CLASS,      NO_FLAGS },
      { LANG_OC, "@interface Foo : NSObject <P1, P2>\n@end\n", "<",  0, CT_ANGLE_OPEN,  CT_OC_PROTO_LIST, NO_FLAGS },
      { LANG_OC, "@interface Foo : NSObject <P1, P2>\n@end\n", "P2", 0, CT_TYPE,        CT_OC_PROTO_LIST, NO_FLAGS },
      { LANG_OC, "@interface Foo : NSObject <P1, P2>\n@end\n", ">",  0, CT_ANGLE_CLOSE, CT_OC_PROTO_LIST, NO_FLAGS },
      { LANG_OC, "@interface Foo<T> : NSObject\n@end\n",       "T",  0, ANY, CT_OC_GENERIC_SPEC, NO_FLAGS },
      { LANG_OC, "@interface Foo<T> : NSObject\n@end\n",       ">",  0, CT_ANGLE_CLOSE, CT_OC_GENERIC_SPEC, NO_FLAGS },
      { LANG_OC, "@interface Foo<Bar<id>>\n@end\n",            ">",  1, CT_ANGLE_CLOSE, CT_OC_GENERIC_SPEC, NO_FLAGS },
      { LANG_OC, "@protocol P;\n",                             ";",  0, CT_SEMICOLON,   CT_OC_PROTOCOL,   NO_FLAGS },
      { LANG_OC, "void f() { g(^(int a) { return a; }); }\n", "^", 0, CT_OC_BLOCK_CARET, CT_OC_BLOCK_EXPR, NO_FLAGS },
      { LANG_OC, "void f() { g(^(int a) { return a; }); }\n", "(", 2, CT_FPAREN_OPEN, CT_OC_BLOCK_EXPR, NO_FLAGS },
      { LANG_OC, "void f() { g(^(int a) { return a; }); }\n", "int", 0, CT_TYPE,     ANY,              PCF_OC_ATYPE },
      { LANG_OC, "void f() { g(^(int a) { return a; }); }\n", "{", 1, CT_BRACE_OPEN, CT_OC_BLOCK_EXPR, NO_FLAGS },
      { LANG_OC, "void f() { x = ^BOOL (id x) { return 1; }; }\n", "BOOL", 0, CT_TYPE, CT_OC_BLOCK_EXPR, PCF_OC_RTYPE },
      { LANG_OC, "void (^handler)(int);\n", "^",       0, CT_PTR_TYPE,     CT_FUNC_VAR,   NO_FLAGS },
      { LANG_OC, "void (^handler)(int);\n", "handler", 0, CT_FUNC_VAR,     ANY,           NO_FLAGS },
      { LANG_OC, "void (^handler)(int);\n", "(",       0, CT_TPAREN_OPEN,  CT_FUNC_VAR,   NO_FLAGS },
      { LANG_OC, "void (^handler)(int);\n", "(",       1, CT_FPAREN_OPEN,  CT_FUNC_PROTO, NO_FLAGS },
      // a block literal in parens, closed or not, and a caret whose scan meets a lone '<'
      { LANG_OC, "void f() { g((^{ h(); })); }\n", "^", 0, CT_OC_BLOCK_CARET, CT_OC_BLOCK_EXPR, NO_FLAGS },
      { LANG_OC, "void f() { g((^{ h(); })); }\n", "{", 1, CT_BRACE_OPEN,     CT_OC_BLOCK_EXPR, NO_FLAGS },
      { LANG_OC, "x = (^{ h(); };\n",              "^", 0, CT_OC_BLOCK_CARET, CT_OC_BLOCK_EXPR, NO_FLAGS },
      { LANG_OC, "void f() { x = ^ a < b { }; }\n",  "^", 0, CT_CARET,          ANY,              NO_FLAGS },
      { LANG_OC, "void f() { x = ^ a < b > { }; }\n", "^", 0, CT_OC_BLOCK_CARET, CT_OC_BLOCK_EXPR, NO_FLAGS },
      { LANG_OC, "void f() { x = ^ a < b > { }; }\n", "<", 0, CT_ANGLE_OPEN,     CT_OC_BLOCK_EXPR, PCF_OC_RTYPE },
      // method scopes inside a class body, a category's colon-free header
      { LANG_OC, "@interface Foo (Cat) <P>\n- (void)x;\n@end\n", "<", 0, CT_ANGLE_OPEN, CT_OC_PROTO_LIST, NO_FLAGS },
      { LANG_OC, "@interface Foo (Cat) <P>\n- (void)x;\n@end\n", "-", 0, CT_OC_SCOPE,   ANY,              PCF_STMT_START },
      { LANG_OC, "@interface Foo\n- (void)x:(int)a;\n@end\n",    ":", 0, CT_OC_COLON,   ANY,              NO_FLAGS },
      // an argument without type parens ends the header's walk after its colon
      { LANG_OC, "@interface A\n- (void)foo:bar;\n@end\n", ":", 0, CT_OC_COLON, CT_OC_MSG_SPEC, NO_FLAGS },
      { LANG_OC, "void f() { if (@available(iOS 10, *)) { } }\n", "iOS", 0, CT_OC_AVAILABLE_VALUE, ANY, NO_FLAGS },
      { LANG_OC, "void f() { if (@available(iOS 10, *)) { } }\n", ")",   1, CT_OC_AVAILABLE_VALUE, ANY, NO_FLAGS },
      { LANG_OC, "void f() { if (@available(iOS 10, *)) { } }\n", ")",   2, CT_SPAREN_CLOSE,       ANY, NO_FLAGS },
      // over a line break, which stays one
      { LANG_OC, "void f() { if (@available(iOS 10,\n *)) { } }\n", "*", 0, CT_OC_AVAILABLE_VALUE, ANY, NO_FLAGS },
      { LANG_OC, "void f() { if (@available(iOS 10,\n *)) { } }\n", ")", 1, CT_OC_AVAILABLE_VALUE, ANY, NO_FLAGS },
   });
}


// Counterpart to "bar:(NSString *)b" in the table above, where the argument is a variable
// definition. Without type parens the walk along the header stops after the colon, so neither bar
// nor the semicolon behind it is marked.
TEST_F(ConstructMarkingTest, UntypedMethodArgumentIsNoVariable)
{
   mark(LANG_OC, "@interface A\n- (void)foo:bar;\n@end\n");
   ASSERT_NE(nullptr, find_chunk("bar"));
   EXPECT_FALSE(find_chunk("bar")->flags.test(PCF_VAR_DEF));
   EXPECT_NE(CT_OC_MSG_SPEC, find_chunk(";")->parent_type);
}


TEST_F(ConstructMarkingTest, AvailabilityKeepsItsLineBreaksAndEndsWithItsLine)
{
   mark(LANG_OC, "void f() { if (@available(iOS 10,\n *)) { } }\n");
   // The availability marking retypes what lies between the parens, but a line break must keep its
   // own type, or later code that looks for newlines would miss it.
   EXPECT_TRUE(chunk_is_token(chunk_get_next(find_chunk(",")), CT_NEWLINE));

   // without its ')' inside a directive: only the rest of the line
   mark(LANG_OC, "#define A if (@available(iOS 10,\nint y;\n");
   // With the closing paren missing, the end of the directive bounds the marking: the comma on the
   // directive's line is an availability value, while "int" and ";" on the next line keep their
   // ordinary types.
   EXPECT_STREQ("OC_AVAILABLE_VALUE", get_token_name(find_chunk(",")->type));
   EXPECT_STREQ("TYPE", get_token_name(find_chunk("int")->type));
   EXPECT_STREQ("SEMICOLON", get_token_name(find_chunk(";")->type));
}


// Sorting moves real chunks, so the test compares whole lists: attributes travel with their values
// and commas are set anew between them.
TEST_F(ConstructMarkingTest, PropertyAttributesSortedByWeight)
{
   struct prop_case_t
   {
      const char *settings;     //!< "name=value" or empty
      const char *code;
      const char *result;
   };
   // By default nonatomic goes behind strong and readonly; with the thread-safe weight at 5 it
   // comes first. Attributes of the same group keep their written order, as getter=isOn before
   // getter=g2 shows, and "setter=setOn:" moves as one piece. A '//' comment ends up last together
   // with its line break, which keeps the closing paren from becoming part of the comment.
   const prop_case_t cases[] =
   {
      { "",                                          "@property (nonatomic, strong, readonly) NSString *name;\n",
        "@property ( strong , readonly , nonatomic ) NSString * name ; |" },
      { "mod_sort_oc_property_thread_safe_weight=5", "@property (nonatomic, strong, readonly) NSString *name;\n",
        "@property ( nonatomic , strong , readonly ) NSString * name ; |" },
      { "mod_sort_oc_property_class_weight=1",       "@property (class, nonatomic) int x;\n",
        "@property ( class , nonatomic ) int x ; |" },
      { "",                                          "@property (class, nonatomic) int x;\n",
        "@property ( nonatomic , class ) int x ; |" },
      { "",                                          "@property (direct, getter=isOn, nonatomic, getter=g2) BOOL on;\n",
        "@property ( getter = isOn , getter = g2 , nonatomic , direct ) BOOL on ; |" },
      { "",                                          "@property (setter=setOn:, weak) id on;\n",
        "@property ( setter = setOn : , weak ) id on ; |" },
      // written over several lines: one line
      { "",                                          "@property (nonatomic, strong\n) id x;\n",
        "@property ( strong , nonatomic ) id x ; |" },
      // an attribute after a line break or a comment keeps its group
      { "",                                          "@property (direct,\nnonatomic, strong) id x;\n",
        "@property ( strong , nonatomic , direct ) id x ; |" },
      { "",                                          "@property (direct, /* c */ readonly) id x;\n",
        "@property ( readonly , direct /* c */ ) id x ; |" },
      // comments are kept behind the attributes, a '//' one with its line end
      { "",                                          "@property (nonatomic /* c */, strong) id x;\n",
        "@property ( strong , nonatomic /* c */ ) id x ; |" },
      { "",                                          "@property (nonatomic, strong // c\n) id x;\n",
        "@property ( strong , nonatomic // c | ) id x ; |" },
      { "",                                          "@property () int x;\n",
        "@property ( ) int x ; |" },
      { "",                                          "@property (/* none */) int x;\n",
        "@property ( /* none */ ) int x ; |" },
      // no closing paren before the statement's end: nothing moves
      { "",                                          "@property (nonatomic, strong id x;\nint y;\n",
        "@property ( nonatomic , strong id x ; | int y ; |" },
   };

   for (const prop_case_t &pc : cases)
   {
      SCOPED_TRACE(std::string(pc.settings) + " " + pc.code);
      // SetUp() runs once for the whole test and not per row, so a weight set by one row would
      // otherwise still rule the next. The sorting option has to be switched on again after the
      // reset.
      test_support::reset_all_options();
      set_option("mod_sort_oc_properties", "true");

      if (pc.settings[0] != '\0')
      {
         const std::string s(pc.settings);
         // Splits at the first "=", so "mod_sort_oc_property_class_weight=1" yields the name and
         // "1". A row has room for one setting, and a setting without "=" would be passed whole as
         // both name and value.
         const std::size_t eq = s.find('=');
         set_option(s.substr(0, eq).c_str(), s.substr(eq + 1).c_str());
      }
      mark(LANG_OC, pc.code);
      EXPECT_EQ(pc.result, texts());
   }

   // without the option nothing moves, and the property is still marked
   test_support::reset_all_options();
   // Sorting and marking are independent: with the option off, the attributes stay as written, yet
   // the declared name still gets PCF_VAR_DEF.
   mark(LANG_OC, "@property (nonatomic, strong) NSString *name;\n");
   EXPECT_EQ("@property ( nonatomic , strong ) NSString * name ; |", texts());
   EXPECT_TRUE(find_chunk("name")->flags.test(PCF_VAR_DEF));
}


// Gathers the C# and Java constructs whose marking depends on the surroundings of a token:
// attributes, properties, indexers, multi-dimensional array types and assert messages. The wrap
// macros have their own test further down.
TEST_F(ConstructMarkingTest, CSharpJavaAndWraps)
{
   // In the Count rows brace 1 opens the property, since brace 0 belongs to the class, and closing
   // brace 0 already ends the property because its accessors have no bodies. In the Java rows
   // colon 0 separates the assert message and colon 1 belongs to the conditional inside that
   // message; the two must not be swapped.
   check_table({
      { LANG_CS,   "[Serializable] public class Foo {}\n", "[",            0, CT_SQUARE_OPEN, CT_CS_SQ_STMT, NO_FLAGS },
      { LANG_CS,   "[Serializable] public class Foo {}\n", "Serializable", 0, CT_WORD,        CT_CS_SQ_STMT, NO_FLAGS },
      { LANG_CS,   "[Serializable] public class Foo {}\n", "public",       0, CT_QUALIFIER,   ANY,           PCF_STMT_START | PCF_EXPR_START },
      { LANG_CS,   "[assembly: Title(\"x\")]\n",           ":",            0, CT_CS_SQ_COLON, CT_CS_SQ_STMT, NO_FLAGS },
      { LANG_CS,   "class C { public int Count { get; set; } }\n", "Count", 0, CT_CS_PROPERTY, ANY,        NO_FLAGS },
      { LANG_CS,   "class C { public int Count { get; set; } }\n", "int",   0, CT_TYPE,        CT_CS_PROPERTY, NO_FLAGS },
      { LANG_CS,   "class C { public int Count { get; set; } }\n", "public", 0, CT_QUALIFIER,  CT_CS_PROPERTY, NO_FLAGS },
      { LANG_CS,   "class C { public int this[int i] { get { return a[i]; } } }\n", "this", 0, CT_CS_PROPERTY, ANY, NO_FLAGS },
      { LANG_CS,   "class C { public int Count { get; set; } }\n", "{", 1, CT_BRACE_OPEN,  CT_CS_PROPERTY, NO_FLAGS },
      { LANG_CS,   "class C { public int Count { get; set; } }\n", "}", 0, CT_BRACE_CLOSE, CT_CS_PROPERTY, NO_FLAGS },
      { LANG_CS,   "class C { public int this[int i] { get { return a[i]; } } }\n", "int", 0, CT_TYPE, CT_CS_PROPERTY, NO_FLAGS },
      { LANG_CS,   "class C { public int this[int i] { get { return a[i]; } } }\n", "[",   0, ANY,     CT_CS_PROPERTY, NO_FLAGS },
      { LANG_CS,   "class C { void f() { int[,,] cube; } }\n", "]",   0, CT_SQUARE_CLOSE, CT_TYPE,       NO_FLAGS },
      { LANG_CS,   "class C { void f() { int[,,] cube; } }\n", ",",   1, CT_COMMA,        CT_TYPE,       NO_FLAGS },
      { LANG_CS,   "class C { void f() { int[,,] cube; } }\n", "[",   0, CT_SQUARE_OPEN,  CT_TYPE,       NO_FLAGS },
      { LANG_JAVA, "class A { void f() { assert x > 0 : (a ? b : c); } }\n", ":", 1, CT_COND_COLON, ANY, NO_FLAGS },
      { LANG_JAVA, "class A { void f() { assert x > 0 : (a ? b : c); } }\n", ":", 0, CT_COLON, CT_ASSERT, NO_FLAGS },
   });

   // ',]' at the start of the file
   mark(LANG_CS, ",] b;\n");
   // Here the comma is the first chunk, so no "[" can be found before it and the bracket must not
   // be taken for the end of an array type like "int[,,]".
   EXPECT_NE(CT_TYPE, find_chunk("]")->parent_type);

   // a method header that ends after its return type
   mark(LANG_OC, "- (void);");
   EXPECT_STREQ("OC_SCOPE", get_token_name(find_chunk("-")->type));

   // 'a[i] b' is no array type
   mark(LANG_CS, "class C { void f() { a[i] b; } }\n");
   // Only brackets that are empty but for commas make an array type; with an index between them
   // the expression looks similar but the parent type must differ.
   EXPECT_NE(CT_TYPE, find_chunk("]")->parent_type);
}


/*
 * The expression starts inside directives are marked on the same walk as
 * the wraps, double braces and attribute parens, which fold or retype
 * chunks of those directives: every directive chunk as its text, with '*'
 * when it carries PCF_EXPR_START.
 */
TEST_F(ConstructMarkingTest, DirectiveExpressionStartsBesideFoldedChunks)
{
   struct define_case_t
   {
      std::size_t lang;
      const char  *text;
      const char  *expected;
   };
   const define_case_t cases[] =
   {
      { LANG_C,    "#define A x + WRAP(foo) - y\n",         "#* define A x* + WRAP(foo)* - y*" },
      { LANG_C,    "#define B WRAP(foo)\n",                 "#* define B WRAP(foo)*" },
      { LANG_C,    "#if (WRAP(a) + 1)\n#endif\n",           "# if (* WRAP(a)* + 1 ) # endif" },
      { LANG_C,    "#define C /* c */ 1\n",                 "#* define C /* c */* 1*" },
      { LANG_C,    "#define E __attribute__((x)) y\n",      "#* define E __attribute__* (* (* x* ) ) y*" },
   };

   // Has to precede the first mark(), as the word is typed as a wrap from the keyword table while
   // the text is read.
   add_keyword("WRAP", CT_FUNC_WRAP);

   for (const define_case_t &c : cases)
   {
      mark(c.lang, c.text);
      std::string res;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         // Leaves out chunks outside the directives, so the expected strings hold no "|" for the
         // line ends. texts() cannot serve here because it shows no flags.
         if (!pc->flags.test(PCF_IN_PREPROC))
         {
            continue;
         }

         if (!res.empty())
         {
            res += ' ';
         }
         res += plain(pc) + (pc->flags.test(PCF_EXPR_START) ? "*" : "");
      }
      EXPECT_EQ(c.expected, res) << c.text;
   }
}


// Function and type wraps are folded with their parens into one chunk, whereas a prototype wrap
// keeps its chunks and is marked as a function declaration or definition. The rows also show when
// folding must not happen.
TEST_F(ConstructMarkingTest, WrapMacrosFold)
{
   add_keyword("WRAP", CT_FUNC_WRAP);
   add_keyword("TWRAP", CT_TYPE_WRAP);
   add_keyword("PWRAP", CT_PROTO_WRAP);

   // The folded text is put together by the spacing options and not copied from the source:
   // "WRAP(foo)" becomes "WRAP( foo )". The type wrap further down stays "TWRAP(bar)" although the
   // same two options are still set.
   set_option("sp_func_call_paren", "remove");
   set_option("sp_inside_fparen", "add");
   mark(LANG_C, "x = WRAP(foo);\n");
   ASSERT_NE(nullptr, find_chunk("WRAP( foo )"));
   EXPECT_STREQ("FUNCTION", get_token_name(find_chunk("WRAP( foo )")->type));

   mark(LANG_C, "TWRAP(bar) x;\n");
   ASSERT_NE(nullptr, find_chunk("TWRAP(bar)"));
   EXPECT_STREQ("TYPE", get_token_name(find_chunk("TWRAP(bar)")->type));

   // a comment inside the parens keeps them apart
   mark(LANG_C, "TWRAP(/* c */ bar) x;\n");
   // Folding would swallow the comment, so the pieces must stay separate chunks and the joined
   // text must not be found.
   EXPECT_EQ(nullptr, find_chunk("TWRAP(bar)"));

   // a wrap word at the very end of the file, or before no paren, is left alone
   mark(LANG_C, "x = WRAP");
   // With nothing after the word there is no paren to fold, so it keeps its keyword type; the walk
   // has to cope with the list ending right there.
   EXPECT_STREQ("FUNC_WRAP", get_token_name(find_chunk("WRAP")->type));
   mark(LANG_C, "x = WRAP(");
   EXPECT_NE(nullptr, find_chunk("("));

   mark(LANG_C, "PWRAP(f, (int a));\n");
   EXPECT_STREQ("FUNC_PROTO", get_token_name(find_chunk("PWRAP")->type));
   EXPECT_STREQ("FUNC_PROTO", get_token_name(find_chunk("(")->parent_type));
   EXPECT_STREQ("PROTO_WRAP", get_token_name(find_chunk("(", 1)->parent_type));
   // Closing paren 0 is the inner one, since it closes first, and so pairs with opening paren 1.
   // The outer pair belongs to the prototype, the inner one to the parameter list inside the wrap.
   EXPECT_STREQ("PROTO_WRAP", get_token_name(find_chunk(")")->parent_type));

   // the return type before the wrap, and a parameter list without its own parens
   mark(LANG_C, "static int PWRAP(f, int a);\n");
   EXPECT_STREQ("FUNC_PROTO", get_token_name(find_chunk("PWRAP")->type));
   // The marking also reaches back over the words before the wrap, so the return type and its
   // qualifier get the same parent as in an ordinary prototype.
   EXPECT_STREQ("FUNC_PROTO", get_token_name(find_chunk("int")->parent_type));
   EXPECT_STREQ("FUNC_PROTO", get_token_name(find_chunk("static")->parent_type));
   EXPECT_STREQ("WORD", get_token_name(find_chunk("f")->type));

   // the inner int of an indexer is no part of the property's type
   mark(LANG_CS, "class C { public int this[int i] { get; } }\n");
   // Index 0 is the property's own type and does carry that parent, as the C# table checks; index
   // 1 is the type of the indexer's parameter.
   EXPECT_NE(CT_CS_PROPERTY, find_chunk("int", 1)->parent_type);

   mark(LANG_C, "PWRAP(f, (int a)) { }\n");
   // The same text as in the prototype case but followed by a body instead of a semicolon, and
   // that alone turns FUNC_PROTO into FUNC_DEF.
   EXPECT_STREQ("FUNC_DEF", get_token_name(find_chunk("PWRAP")->type));

   // The added words live in a global keyword table and not in the fixture, so they are removed
   // before other tests read their snippets.
   clear_keyword_file();
}

} // namespace

/*
 * Exercises the newline code on small texts, from single edits to the complete loop. A test parses
 * a text into the shared chunk list, gives chunks the types, parents and flags that the marking
 * passes would give, sets options, runs primitives or passes and compares the rendered list and
 * often cpd.changes. Options and the counters in cpd are global, so the fixture resets them around
 * each test, and parse clears the change count. The option tables send each row through the same
 * path twice, once per option value, and then run the passes once more to see that the output has
 * settled. The remaining tests look at what the newline loop remembers between its passes.
 */
#include "newlines.h"

#include "brace_cleanup.h"
#include "chunk_list.h"
#include "options.h"
#include "quorvel.h"
#include "tokenize_cleanup.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

namespace options = quorvel::options;

using quorvel::IARF_ADD;
using quorvel::IARF_FORCE;
using quorvel::IARF_IGNORE;
using quorvel::IARF_REMOVE;
using quorvel::iarf_e;


/**
 * Parses a text into the chunk list (tokenizer, clean-up, brace pass), runs
 * newline primitives or passes on it and renders the result line by line:
 * the chunks of a line joined by blanks, virtual braces left out, a
 * backslash-newline shown as " \" before the line break.
 */
class NewlinesTest : public test_support::ParsedListTest
{
protected:
   // The options are registered once for the suite, after the base class has done its own setup.
   // The table tests look options up by name and read values into them, so they must be registered
   // before the first test runs.
   static void SetUpTestSuite()
   {
      ParsedListTest::SetUpTestSuite();
      quorvel::register_options();
   }


   // Puts the global state into a known condition: default options, no counted changes and a pass
   // count of 3. The old pass count is kept so that TearDown can put it back for tests of other
   // suites.
   void SetUp() override
   {
      ParsedListTest::SetUp();
      test_support::reset_all_options();
      m_pass_count   = cpd.pass_count;
      cpd.changes    = 0;
      cpd.pass_count = 3;
      cpd.ifdef_over_whole_file = 0;
   }


   // Undoes what a test left behind in the order opposite to SetUp, so the base class cleans up
   // last. The options are reset here as well, since tests of other suites in the same program may
   // read them.
   void TearDown() override
   {
      test_support::reset_all_options();
      cpd.changes               = 0;
      cpd.pass_count            = m_pass_count;
      cpd.ifdef_over_whole_file = 0;
      ParsedListTest::TearDown();
   }


   // Replaces the chunk list by the parsed text. The options are not touched, so options set
   // before a parse stay in force for it and for later ones in the same test.
   void parse(const std::string &text, std::size_t lang = LANG_CPP)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();
      // The clean-up and the brace pass may count changes of their own. Clearing the count here
      // makes a later value of cpd.changes stand for the calls under test alone.
      cpd.changes               = 0;
      cpd.ifdef_over_whole_file = 0;
   }


   chunk_t *find(const std::string &text, std::size_t n = 0)
   {
      chunk_t *pc = test_support::find_chunk(text, n);

      // EXPECT reports a missing chunk but does not stop the test, so a caller that uses the
      // result directly has to name a chunk that is in the text.
      EXPECT_NE(nullptr, pc) << "no chunk '" << text << "' #" << n;
      return(pc);
   }


   //! The n-th chunk of a type.
   chunk_t *find_type(c_token_t type, std::size_t n = 0)
   {
      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         if (pc->type == type)
         {
            // n counts the matches still to be skipped. With n = 1 the first match lowers it to 0
            // and the second one is returned; when the list ends first, the result is null and no
            // failure is reported.
            if (n == 0)
            {
               return(pc);
            }
            --n;
         }
      }
      return(nullptr);
   }


   //! Gives the n-th chunk with this text a parent type (and, for an opening brace, its match too).
   void set_parent(const std::string &text, c_token_t parent, std::size_t n = 0)
   {
      // Works on the chunk that find returns and leaves quietly when it is null, as find has
      // already reported the failure.
      chunk_t *pc = find(text, n);

      if (pc == nullptr)
      {
         return;
      }
      pc->parent_type = parent;

      // Only an opening brace passes the parent on to its match. For other texts just the named
      // chunk changes, unlike parent_of below, which marks the match of brackets in general.
      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         chunk_t *close = chunk_skip_to_match(pc);

         if (close != nullptr)
         {
            close->parent_type = parent;
         }
      }
   }


   //! Sets flags on every chunk from the n-th chunk with text first through the m-th with text last.
   void flag_run(const std::string &first, std::size_t n, const std::string &last, std::size_t m, pcf_flag_e flag)
   {
      // The end is looked up before the walk starts. The walk includes both ends; should the end
      // stand before the start, or be missing, the flag goes to the rest of the list.
      chunk_t *end = find(last, m);

      for (chunk_t *pc = find(first, n); pc != nullptr; pc = pc->next)
      {
         pc->flags |= flag;

         if (pc == end)
         {
            break;
         }
      }
   }


   // Writes the chunk list as text that depends only on the order of chunks and on the newline
   // counts. Indentation and original spacing do not show: 'if (a)' always becomes 'if ( a )', so
   // the expected texts in the tables keep one blank between neighbours and none at a line start.
   static std::string render()
   {
      std::string res;
      bool        line_start = true;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         // The continuation is handled before the general newline test because chunk_is_newline
         // holds for it too. In the other order its backslash would be lost from the output.
         if (chunk_is_token(pc, CT_NL_CONT))
         {
            res       += " \\\n";
            line_start = true;
            continue;
         }

         if (chunk_is_newline(pc))
         {
            // One newline chunk may stand for several line breaks: a count of 3 gives three '\n',
            // seen as two blank lines.
            res       += std::string(pc->nl_count, '\n');
            line_start = true;
            continue;
         }

         // Virtual braces are skipped without touching line_start, so 'b' after a newline and a
         // virtual brace still counts as the first chunk of its line.
         if (chunk_is_vbrace(pc))
         {
            continue;
         }

         if (!line_start)
         {
            res += " ";
         }
         res       += test_support::plain(pc);
         line_start = false;
      }
      return(res);
   }


   //! The newline passes of this file as the newline loop runs them, until nothing changes (at most four times).
   static void run_loop()
   {
      // The first round is told apart because newlines_cleanup_braces takes this flag; later
      // rounds pass false.
      bool first = true;

      cpd.pass_count = 3;

      for (;;)
      {
         // The count before the round is compared with the count after it. A round that counts
         // nothing ends the loop, so each pass has to count the edits it makes, or the loop would
         // stop too early.
         const int old_changes = cpd.changes;

         annotations_newlines();
         newlines_cleanup_dup();
         newlines_sparens();
         newlines_cleanup_braces(first);
         newlines_cleanup_angles();

         // This pass and the one for label colons run only when their options are set. They stand
         // after the brace rules and before the operator positions.
         if (options::nl_after_multiline_comment())
         {
            newline_after_multiline_comment();
         }

         if (options::nl_after_label_colon())
         {
            newline_after_label_colon();
         }
         newlines_positions();
         // The duplicates are merged a second time, because the passes since the first merge may
         // have left newline chunks next to each other.
         newlines_cleanup_dup();
         first = false;

         if (old_changes == cpd.changes)
         {
            break;
         }

         // The count is tested before it is lowered: starting from 3, the rounds see 3, 2, 1 and
         // 0, and the fourth one leaves the loop. Rules that undo each other therefore cannot keep
         // it running.
         if (cpd.pass_count-- <= 0)
         {
            break;
         }
      }
   }

private:
   // The pass count found by SetUp, held until TearDown puts it back.
   int m_pass_count = 0;
};


// ------------------------------------------------------------------------
// Primitives

TEST_F(NewlinesTest, AddBeforeFindsTheNewlineBehindVirtualBracesAndCountsNothing)
{
   parse("if (a)\n   b;\n");
   chunk_t *b = find("b");

   // the virtual brace stands between the newline and b
   ASSERT_TRUE(chunk_is_token(b->prev, CT_VBRACE_OPEN) || chunk_is_newline(b->prev));
   // The input already has a line break before 'b', so the call must find that newline, return it
   // and count no change. Adding a second one would show as an empty line in the rendered text.
   chunk_t *nl = newline_add_before(b);

   ASSERT_NE(nullptr, nl);
   EXPECT_TRUE(chunk_is_newline(nl));
   EXPECT_EQ(0, cpd.changes);
   EXPECT_EQ("if ( a )\nb ;\n", render());
}


TEST_F(NewlinesTest, AddBeforeAndAfterInsertOneCountedNewline)
{
   // The text has no newline at all, neither between its chunks nor at its end, so both newlines
   // checked here come from the calls.
   parse("a = b;");
   chunk_t *nl = newline_add_before(find("b"));

   ASSERT_NE(nullptr, nl);
   EXPECT_EQ(CT_NEWLINE, nl->type);
   EXPECT_EQ(1u, nl->nl_count);
   // The new newline takes the original column of the chunk it is put before.
   EXPECT_EQ(find("b")->orig_col, nl->orig_col);
   EXPECT_EQ(1, cpd.changes);

   // after the last chunk of the file: a plain newline
   chunk_t *tail = newline_add_after(find(";"));

   ASSERT_NE(nullptr, tail);
   EXPECT_EQ(CT_NEWLINE, tail->type);
   EXPECT_EQ("\n", test_support::plain(tail));
   EXPECT_EQ(1u, tail->nl_count);
   EXPECT_EQ(nullptr, tail->next);
   EXPECT_EQ(2, cpd.changes);
   EXPECT_EQ("a =\nb ;\n", render());

   // asked again, the newlines are there already
   EXPECT_EQ(nl, newline_add_before(find("b")));
   EXPECT_EQ(tail, newline_add_after(find(";")));
   EXPECT_EQ(2, cpd.changes);
}


TEST_F(NewlinesTest, NoNewlineIsAskedBeforeTheFirstChunkOfTheFile)
{
   parse("public:\nint x;\n");
   chunk_t *head = chunk_get_head();

   // A newline before the head would put an empty line at the start of the output. Both calls
   // refuse with null, the head stays the same chunk and nothing is counted.
   EXPECT_EQ(nullptr, newline_add_before(head));
   EXPECT_EQ(nullptr, newline_force_before(head));
   EXPECT_EQ(nullptr, newline_add_before(nullptr));
   EXPECT_EQ(nullptr, newline_add_after(nullptr));
   EXPECT_EQ(head, chunk_get_head());
   EXPECT_EQ(0, cpd.changes);
}


TEST_F(NewlinesTest, NewlinesInsideADirectiveContinueTheLine)
{
   parse("#define X a + b\nint y;\n");
   // Both neighbours of the gap belong to the #define, so a plain newline would end the directive
   // in the middle. The call has to insert a backslash-newline that carries the preprocessor flag.
   chunk_t *inside = newline_add_after(find("+"));

   ASSERT_NE(nullptr, inside);
   EXPECT_EQ(CT_NL_CONT, inside->type);
   EXPECT_EQ("\\\n", test_support::plain(inside));
   EXPECT_TRUE(inside->flags.test(PCF_IN_PREPROC));

   // between the directive's last chunk and the code after it
   chunk_t *b = find("b");
   chunk_t *nl = b->next;

   ASSERT_TRUE(chunk_is_token(nl, CT_NEWLINE));
   // With the newline gone, 'b' of the directive and 'int' of the next line are direct neighbours.
   // The newline put back between them ends the directive, so it must be a plain one without the
   // preprocessor flag.
   chunk_del(nl);
   chunk_t *outside = newline_add_after(b);

   ASSERT_NE(nullptr, outside);
   EXPECT_EQ(CT_NEWLINE, outside->type);
   EXPECT_FALSE(outside->flags.test(PCF_IN_PREPROC));
   EXPECT_EQ("# define X a + \\\nb\nint y ;\n", render());
}


TEST_F(NewlinesTest, ForceNarrowsAndCountsWhereTheIarfForceDoesNotCount)
{
   parse("a;\n\n\nb;\n");
   chunk_t *nl = find(";")->next;

   // Two blank lines between the statements are one newline chunk with a count of 3, which the
   // force calls lower in place.
   ASSERT_EQ(3u, nl->nl_count);
   EXPECT_EQ(nl, newline_force_before(find("b")));
   EXPECT_EQ(1u, nl->nl_count);
   EXPECT_EQ(1, cpd.changes);

   parse("a;\n\n\nb;\n");
   nl = find(";")->next;
   // The same narrowing through newline_iarf gives the same list but leaves the count at 0, while
   // newline_force_before and newline_force_after count 1 each.
   newline_iarf(find(";"), IARF_FORCE);
   EXPECT_EQ(1u, nl->nl_count);
   EXPECT_EQ(0, cpd.changes);

   parse("a;\n\n\nb;\n");
   nl = find(";")->next;
   EXPECT_EQ(nl, newline_force_after(find(";")));
   EXPECT_EQ(1u, nl->nl_count);
   EXPECT_EQ(1, cpd.changes);
}


TEST_F(NewlinesTest, DeleteBetweenJoinsWhereSafeAndNarrowsNextToComments)
{
   // One row: the text, the expected list after the brace was joined to the parenthesis, and the
   // number of changes counted by the deletion and the merge of duplicates together.
   struct Case
   {
      const char *input;
      const char *expected;
      int        changes;
   };
   const Case cases[] =
   {
      // the brace is pulled up behind the parenthesis
      { "if (a)\n{\nb;\n}\n",                 "if ( a ) {\nb ;\n}\n",          1 },
      // a line break after a '//' comment stays
      { "if (a) // c\n{\nb;\n}\n",            "if ( a ) { // c\nb ;\n}\n",     1 },
      // next to a C comment: one line break is left
      { "if (a) /* c */\n\n{\nb;\n}\n",       "if ( a ) { /* c */\nb ;\n}\n",  2 },
      // never across the end of a directive
      { "#define A x\n{\nb;\n}\n",            "# define A x\n{\nb ;\n}\n",      0 },
   };

   for (const Case &c : cases)
   {
      parse(c.input);
      // The directive row has no parenthesis, so it starts from 'x'; its text is recognised by the
      // '#' at the head. The other rows start from the first ')'.
      chunk_t *start = chunk_is_token(chunk_get_head(), CT_PREPROC) ? find("x") : find(")");

      newline_del_between(start, find("{"));
      // the brace leaves two newlines side by side behind it
      newlines_cleanup_dup();
      EXPECT_EQ(c.expected, render()) << c.input;
      EXPECT_EQ(c.changes, cpd.changes) << c.input;
   }
}


TEST_F(NewlinesTest, DeleteBetweenNeverPullsABraceOutOfAConditional)
{
   parse("if (a)\n#ifdef X\n{\nb;\n}\n#endif\n");
   // Between the parenthesis and the brace stands the '#ifdef' line. Joining them would move the
   // brace out of the conditional while its closing partner stays inside, so the list must come
   // out as it went in.
   newline_del_between(find(")"), find("{"));

   EXPECT_EQ("if ( a )\n# ifdef X\n{\nb ;\n}\n# endif\n", render());
}


TEST_F(NewlinesTest, DeleteBetweenLeavesABraceThatAlreadyFollowsWhereItStands)
{
   // earlier passes left the parenthesis at some other output column; a
   // brace that already follows it keeps its input place, so the spacing
   // pass later keeps the one blank of the input between them
   parse("f(a) {\nb;\n}\n");
   chunk_t *paren = find(")");
   chunk_t *brace = find("{");

   // The output columns are given values that do not fit the input, so any recomputing of the
   // brace's place would show in the checks below.
   paren->column = 40;
   brace->column = 6;
   newline_del_between(paren, brace);

   EXPECT_EQ(paren, chunk_get_prev(brace));
   // In 'f(a) {' the brace stands in column 6 and ends before column 7. Both original columns and
   // the output column set above must survive, as there is no newline to delete.
   EXPECT_EQ(6u, brace->orig_col);
   EXPECT_EQ(7u, brace->orig_col_end);
   EXPECT_EQ(6u, brace->column);
   EXPECT_EQ(0, cpd.changes);
}


TEST_F(NewlinesTest, DeleteBetweenDoesNothingAcrossPreprocessorStates)
{
   parse("#define A x\ny;\n");
   // 'x' lies inside the #define and 'y' outside it. The newline between them ends the directive,
   // so it has to stay; null on either side is accepted as well and counts nothing.
   newline_del_between(find("x"), find("y"));
   EXPECT_EQ("# define A x\ny ;\n", render());
   EXPECT_EQ(0, cpd.changes);

   newline_del_between(nullptr, find("y"));
   newline_del_between(find("x"), nullptr);
   EXPECT_EQ(0, cpd.changes);
}


TEST_F(NewlinesTest, AddBetweenRespectsKeptOneLinersAndMovesABraceBelowItsComment)
{
   parse("if (a) { b; }\n");
   set_parent("{", CT_IF);
   flag_run("{", 0, "}", 0, PCF_ONE_LINER);
   options::nl_if_leave_one_liners = true;
   // The option keeps the one-liner whole: the request returns null and counts nothing, so callers
   // must expect null where a newline was refused.
   EXPECT_EQ(nullptr, newline_add_between(find("{"), find("b")));
   EXPECT_EQ(0, cpd.changes);

   // the option off: the line break goes in and the one-liner is dissolved
   options::nl_if_leave_one_liners = false;
   // After this newline the braces no longer stand on one line. The flag has to go from the entire
   // run, as the check on the closing brace shows, or later rules would still protect a one-liner
   // that is gone.
   EXPECT_NE(nullptr, newline_add_between(find("{"), find("b")));
   EXPECT_FALSE(find("}")->flags.test(PCF_ONE_LINER));
   EXPECT_EQ("if ( a ) {\nb ; }\n", render());

   parse("if (a) { // c\n// d\nb;\n}\n");
   // The comment behind the brace stays on the line of the condition, and the brace moves below
   // both comments to a line of its own. Moving it counts as one change.
   chunk_t *target = newline_add_between(find(")"), find("{"));

   ASSERT_NE(nullptr, target);
   EXPECT_EQ("if ( a ) // c\n// d\n{\nb ;\n}\n", render());
   EXPECT_EQ(1, cpd.changes);
}


TEST_F(NewlinesTest, IarfAppliesAddRemoveAndIgnoreToTheGapAfterAChunk)
{
   // One row pairs an option value with the list it must give for both gaps, the one with a blank
   // line and the one without a line break.
   struct Case
   {
      iarf_e     av;
      const char *expected;
   };
   const Case cases[] =
   {
      { IARF_IGNORE, "a ;\n\nb ; c ;\n" },
      { IARF_ADD,    "a ;\n\nb ;\nc ;\n" },
      { IARF_REMOVE, "a ; b ; c ;\n" },
      { IARF_FORCE,  "a ;\nb ;\nc ;\n" },
   };

   for (const Case &c : cases)
   {
      parse("a;\n\nb; c;\n");
      // The first gap has two line breaks, the second none. ADD is content with the newline
      // already in the first gap and keeps its blank line, FORCE lowers it to one line break,
      // REMOVE joins both gaps and IGNORE touches neither.
      newline_iarf(find(";"), c.av);
      newline_iarf(find(";", 1), c.av);
      EXPECT_EQ(c.expected, render()) << quorvel::to_string(c.av);
   }
}


TEST_F(NewlinesTest, CallParenKeepsAFollowingCppCommentWhenAsked)
{
   parse("f( // c\n1);\n");
   chunk_t *open = find("(");

   // The rule asks for the paren of a function call, so type and parent are set by hand; the parse
   // alone does not provide them here.
   open->type        = CT_FPAREN_OPEN;
   open->parent_type = CT_FUNC_CALL;
   // With the option on, the comment stays behind the paren although a newline is asked for. The
   // second call, with the option off, puts the newline between the two.
   options::donot_add_nl_before_cpp_comment = true;
   newline_iarf(open, IARF_ADD);
   EXPECT_EQ("f ( // c\n1 ) ;\n", render());

   options::donot_add_nl_before_cpp_comment = false;
   newline_iarf(open, IARF_ADD);
   EXPECT_EQ("f (\n// c\n1 ) ;\n", render());
}


TEST_F(NewlinesTest, DoubleNewlineObeysTheBlankLineRefusals)
{
   parse("void f()\n{\n}\n");
   set_parent("{", CT_FUNC_DEF);
   chunk_t *nl = find("{")->next;

   // The body is empty, so its only newline stands both after '{' and before '}'. This option
   // refuses a blank line before the closing brace, and the count stays at 1.
   options::eat_blanks_before_close_brace = true;
   double_newline(nl);
   EXPECT_EQ(1u, nl->nl_count);
   EXPECT_EQ(0, cpd.changes);

   // An explicit wish for blank lines in empty function bodies overrules the refusal, and the same
   // call now raises the count to 2.
   options::nl_inside_empty_func = 2;
   double_newline(nl);
   EXPECT_EQ(2u, nl->nl_count);
   EXPECT_EQ(1, cpd.changes);

   // a larger count is lowered to one blank line
   nl->nl_count = 4;
   double_newline(nl);
   EXPECT_EQ(2u, nl->nl_count);
   EXPECT_EQ(2, cpd.changes);
}


TEST_F(NewlinesTest, CanIncreaseNlAtTheEndsOfTheFile)
{
   // The text starts and ends with a newline, so the head and the tail of the list are the two
   // newlines asked about.
   parse("\na;\n");
   chunk_t *first = chunk_get_head();
   chunk_t *last  = chunk_get_tail();

   EXPECT_TRUE(can_increase_nl(first));
   EXPECT_TRUE(can_increase_nl(last));
   // The options for the start and the end of the file each block only their own newline: after
   // this line the last newline may still grow, and the next option closes that one too.
   options::nl_start_of_file = IARF_ADD;
   EXPECT_FALSE(can_increase_nl(first));
   EXPECT_TRUE(can_increase_nl(last));
   options::nl_end_of_file = IARF_REMOVE;
   EXPECT_FALSE(can_increase_nl(last));

   // after a namespace body the blank lines it asks for are allowed
   parse("namespace N {\n}\n");
   // nl_end_of_file is still set from above, as parse leaves the options alone. It keeps refusing
   // until nl_before_namespace asks for blank lines, which wins for the newline after a
   // namespace's closing brace.
   find("}")->parent_type = CT_NAMESPACE;
   EXPECT_FALSE(can_increase_nl(chunk_get_tail()));
   options::nl_before_namespace = 2;
   EXPECT_TRUE(can_increase_nl(chunk_get_tail()));
}


TEST_F(NewlinesTest, CanIncreaseNlAroundSqueezedConditionals)
{
   // Three places for a conditional: an include guard around the file, one at file level with code
   // behind it, and one inside a function body. The two squeeze options treat them differently.
   const std::string guard = "#ifndef G\n#define G\nint a;\n#endif\n";
   const std::string top   = "#if A\nint a;\n#endif\nint b;\n";
   const std::string inner = "void f()\n{\n#if A\nint a;\n#endif\n}\n";

   // the newline that ends the first #if line of each text
   auto if_line_end = [&]() { return(chunk_get_next_nl(find_type(CT_PP_IF))); };

   // On its own this option refuses blank lines inside conditionals within a body, while the one
   // at file level may still grow.
   options::nl_squeeze_ifdef = true;
   parse(inner);
   EXPECT_FALSE(can_increase_nl(if_line_end()));
   parse(top);
   EXPECT_TRUE(can_increase_nl(if_line_end()));

   // Together with the first option this one covers the file level too. The include guard remains
   // exempt, since it encloses the file's contents.
   options::nl_squeeze_ifdef_top_level = true;
   parse(top);
   EXPECT_FALSE(can_increase_nl(if_line_end()));
   parse(guard);
   EXPECT_TRUE(can_increase_nl(if_line_end()));

   // With the first option off again, the newline in the body may grow although the top-level
   // option is still on.
   options::nl_squeeze_ifdef = false;
   parse(inner);
   EXPECT_TRUE(can_increase_nl(if_line_end()));
}


TEST_F(NewlinesTest, NewlinesBetweenCountsLineBreaks)
{
   parse("a;\n\nb; /* x\ny */ c;\n");
   // The start value 99 shows that the call sets the count itself, even where the result is 0.
   std::size_t n = 99;

   EXPECT_TRUE(newlines_between(find("a"), find("a"), n));
   EXPECT_EQ(0u, n);
   EXPECT_TRUE(newlines_between(find("a"), find("c"), n));
   // The blank line after 'a;' gives two line breaks and the comment from 'x' to 'y' holds one
   // more, so the sum is 3. Line breaks inside comments count too.
   EXPECT_EQ(3u, n);
   // end before start: counted to the end of the list
   EXPECT_FALSE(newlines_between(find("c"), find("a"), n));
   // With a null chunk the call fails and must leave the caller's count alone, hence the marked
   // value 7.
   n = 7;
   EXPECT_FALSE(newlines_between(nullptr, find("a"), n));
   EXPECT_EQ(7u, n);
}


TEST_F(NewlinesTest, MinAfterPassesOverALongRunOfCommentLines)
{
   // every comment holds one line break and follows a comment line: the
   // rule walks on to the newline after the last one
   std::string text = "int a;\n";

   // The run has 50000 comments of two lines each. A rule that called itself once per comment
   // would need as many stack frames, so the length also checks that the way to the last newline
   // is a loop.
   for (int i = 0; i < 50000; i++)
   {
      text += "/* x\n*/\n";
   }
   text += "int b;\n";
   parse(text);

   chunk_t *first_cmt = find_type(CT_COMMENT_MULTI);

   ASSERT_NE(nullptr, first_cmt);
   newline_min_after(first_cmt, 3, pcf_flags_t(PCF_VAR_DEF));
   // Before 'b' stands 'int', and before that the newline after the last comment. This one gets
   // the count and the flag; raising it is the only change counted for the entire run.
   chunk_t *last_nl = find("b")->prev->prev;

   ASSERT_TRUE(chunk_is_newline(last_nl));
   EXPECT_EQ(3u, last_nl->nl_count);
   EXPECT_TRUE(last_nl->flags.test(PCF_VAR_DEF));
   EXPECT_EQ(1, cpd.changes);

   // a code line: its own newline
   parse("int a;\nint b;\n");
   newline_min_after(find("a"), 2, pcf_flags_t());
   EXPECT_EQ("int a ;\n\nint b ;\n", render());
}


TEST_F(NewlinesTest, MarkChangeCountsEveryCall)
{
   mark_change("here", 1);
   // The pass count has no say in the counting: with 0 passes left the second call still raises
   // the total to 2.
   cpd.pass_count = 0;
   mark_change("there", 2);
   EXPECT_EQ(2, cpd.changes);
}


// ------------------------------------------------------------------------
// One-liners

TEST_F(NewlinesTest, OneLinerKeptOnlyByItsOwnOption)
{
   // One row names the option that keeps a kind of one-liner and the mark by which this kind is
   // recognised, either the parent of its braces or a flag on them.
   struct Case
   {
      quorvel::Option<bool> *opt;
      c_token_t    parent;
      pcf_flag_e   flag;
   };
   const Case cases[] =
   {
      { &options::nl_class_leave_one_liners,       CT_NONE,        PCF_IN_CLASS  },
      { &options::nl_assign_leave_one_liners,      CT_ASSIGN,      PCF_NONE      },
      { &options::nl_enum_leave_one_liners,        CT_ENUM,        PCF_NONE      },
      { &options::nl_getset_leave_one_liners,      CT_GETSET,      PCF_NONE      },
      { &options::nl_cs_property_leave_one_liners, CT_CS_PROPERTY, PCF_NONE      },
      { &options::nl_func_leave_one_liners,        CT_FUNC_DEF,    PCF_NONE      },
      { &options::nl_func_leave_one_liners,        CT_OC_MSG_DECL, PCF_NONE      },
      { &options::nl_cpp_lambda_leave_one_liners,  CT_CPP_LAMBDA,  PCF_NONE      },
      { &options::nl_oc_msg_leave_one_liner,       CT_NONE,        PCF_IN_OC_MSG },
      { &options::nl_if_leave_one_liners,          CT_ELSE,        PCF_NONE      },
      { &options::nl_while_leave_one_liners,       CT_WHILE,       PCF_NONE      },
      { &options::nl_do_leave_one_liners,          CT_DO,          PCF_NONE      },
      { &options::nl_for_leave_one_liners,         CT_FOR,         PCF_NONE      },
   };

   for (const Case &c : cases)
   {
      // Each row parses the text anew, since the last part of the previous row has dissolved the
      // one-liner. The options are cleared by hand at the end of the row, so only one of them is
      // on at a time.
      parse("x { a; b; }\ny;\n");
      set_parent("{", c.parent);
      flag_run("{", 0, "}", 0, PCF_ONE_LINER);
      // Both braces get the flag, because the gap behind '}' is asked about through the closing
      // brace and the gap inside through chunks between the two.
      find("{")->flags |= c.flag;
      find("}")->flags |= c.flag;

      *c.opt = true;
      // a newline inside the braces is refused; outside them is fine
      EXPECT_EQ(nullptr, newline_add_between(find("a"), find("b"))) << c.opt->name();
      // The closing brace belongs to the one-liner, so a request that starts from it is refused as
      // well.
      EXPECT_EQ(nullptr, newline_add_between(find("}"), find("y"))) << c.opt->name();
      EXPECT_NE(nullptr, newline_add_between(find("y"), find(";", 2))) << c.opt->name();

      *c.opt = false;
      // Without its option the same request goes through. The rendered text shows only the break
      // between 'a;' and 'b;' inside the braces, together with the break between 'y' and its
      // semicolon that was added before.
      EXPECT_NE(nullptr, newline_add_between(find("a"), find("b"))) << c.opt->name();
      EXPECT_EQ("x { a ;\nb ; }\ny\n;\n", render()) << c.opt->name();
   }
}


TEST_F(NewlinesTest, UndoOneLinerClearsOnlyTheRunAroundTheChunk)
{
   parse("x { a; } y { b; }\n");
   flag_run("{", 0, "}", 0, PCF_ONE_LINER);
   flag_run("{", 1, "}", 1, PCF_ONE_LINER);

   // The call starts in the middle of the first run and has to clear it in both directions, up to
   // and including the braces. The second run is kept apart by 'y', which does not carry the flag.
   undo_one_liner(find("a"));
   EXPECT_FALSE(find("{")->flags.test(PCF_ONE_LINER));
   EXPECT_FALSE(find("}")->flags.test(PCF_ONE_LINER));
   EXPECT_TRUE(find("b")->flags.test(PCF_ONE_LINER));
   EXPECT_TRUE(find("}", 1)->flags.test(PCF_ONE_LINER));
   // Clearing marks moves no chunk, so it must not count as a change and start another round of
   // the loop.
   EXPECT_EQ(0, cpd.changes);
   undo_one_liner(nullptr);
}


TEST_F(NewlinesTest, ClassOneLinerIsAFunctionInAClassWithAOneLinerBody)
{
   parse("class C { int f() { return 1; } };\n");
   chunk_t *f = find("f");

   // Three things are needed, and they are added one at a time: the function type, the class flag
   // on the name and the one-liner flag on the body's brace. The answer turns to true only with
   // the third.
   f->type = CT_FUNC_CLASS_DEF;
   EXPECT_FALSE(is_class_one_liner(f));
   f->flags |= PCF_IN_CLASS;
   EXPECT_FALSE(is_class_one_liner(f));
   // Brace 1 opens the function body; brace 0 belongs to the class.
   find("{", 1)->flags |= PCF_ONE_LINER;
   EXPECT_TRUE(is_class_one_liner(f));
   EXPECT_FALSE(is_class_one_liner(find("C")));
   EXPECT_FALSE(is_class_one_liner(nullptr));
}


TEST_F(NewlinesTest, FunctionDefinitionOneLinerIsCreatedWhenShortAndPlain)
{
   struct Case
   {
      const char *input;
      const char *expected;
   };
   // The first row is joined, and the others each hold one reason against it. Rendering shows that
   // a refused definition keeps all its line breaks.
   const Case cases[] =
   {
      { "int f()\n{\nreturn 1;\n}\n",            "int f ( ) { return 1 ; }\n"            },
      // a comment inside
      { "int f()\n{\n// one\nreturn 1;\n}\n",    "int f ( )\n{\n// one\nreturn 1 ;\n}\n" },
      // four lines from brace to brace
      { "int f()\n{\na();\nb();\n}\n",           "int f ( )\n{\na ( ) ;\nb ( ) ;\n}\n"   },
      // a qualifier between ')' and '{'
      { "int f() const\n{\nreturn 1;\n}\n",      "int f ( ) const\n{\nreturn 1 ;\n}\n"   },
   };

   // the joined definition is a one-liner that nothing splits again
   options::nl_create_func_def_one_liner = true;
   options::nl_func_leave_one_liners     = true;

   for (const Case &c : cases)
   {
      parse(c.input);
      set_parent("{", CT_FUNC_DEF);
      newlines_brace_pair(find("{"));
      EXPECT_EQ(c.expected, render()) << c.input;
   }
   parse("int f()\n{\nreturn 1;\n}\n");
   set_parent("{", CT_FUNC_DEF);
   newlines_brace_pair(find("{"));
   // The joined braces are marked as a one-liner. Together with nl_func_leave_one_liners this
   // keeps the other brace rules from splitting the line again in the same or a later round.
   EXPECT_TRUE(find("{")->flags.test(PCF_ONE_LINER));
   EXPECT_TRUE(find("}")->flags.test(PCF_ONE_LINER));
}


TEST_F(NewlinesTest, TooWideFunctionOneLinerIsPutBackAndNeverTriedAgain)
{
   options::nl_create_func_def_one_liner = true;
   // Joined, the definition 'int f() { return 1; }' has 21 columns, far more than the 10 allowed
   // here. The rule has to take its own work back.
   options::code_width                   = 10;
   parse("int f()\n{\nreturn 1;\n}\n");
   set_parent("{", CT_FUNC_DEF);
   newlines_brace_pair(find("{"));

   EXPECT_EQ("int f ( )\n{\nreturn 1 ;\n}\n", render());
   // The mark on the brace remembers the failed attempt. Without it each round of the loop would
   // join and split the function again.
   EXPECT_TRUE(find("{")->flags.test(PCF_ONE_LINER_TOO_WIDE));

   const int changes = cpd.changes;

   // The second call must not touch the list or the change count, since a counted change would
   // make the loop run another round for nothing.
   newlines_brace_pair(find("{"));
   EXPECT_EQ("int f ( )\n{\nreturn 1 ;\n}\n", render());
   EXPECT_EQ(changes, cpd.changes);
}


TEST_F(NewlinesTest, TooWideOneLinerInADefineComesBackAsContinuedLines)
{
   options::nl_create_func_def_one_liner = true;
   options::nl_define_macro              = true;
   options::code_width                   = 12;
   // The definition is part of a macro, so its line breaks are continuations. Joining removes
   // them, and the width of 12 forces them to be put back.
   parse("#define F int f() \\\n{ \\\nreturn 1; \\\n}\nint x;\n");
   set_parent("{", CT_FUNC_DEF);
   newlines_brace_pair(find("{"));

   EXPECT_EQ("# define F int f ( ) \\\n{ \\\nreturn 1 ; \\\n}\nint x ;\n", render());

   // Each newline between the braces has to be a continuation with the preprocessor flag. A plain
   // newline put back here would end the #define and leave the rest of the function as ordinary
   // code.
   for (chunk_t *pc = find("{"); pc != find("}"); pc = pc->next)
   {
      if (chunk_is_newline(pc))
      {
         EXPECT_EQ(CT_NL_CONT, pc->type);
         EXPECT_TRUE(pc->flags.test(PCF_IN_PREPROC));
      }
   }
}


TEST_F(NewlinesTest, EmptyBodyCollapsesUnlessItHoldsAComment)
{
   options::nl_collapse_empty_body = true;
   parse("while (a)\n{\n\n}\n");
   // Between the braces stand only line breaks, so they collapse to '{ }'. The break before the
   // opening brace is not part of the body and stays.
   newlines_brace_pair(find("{"));
   EXPECT_EQ("while ( a )\n{ }\n", render());

   parse("while (a)\n{\n// wait\n}\n");
   newlines_brace_pair(find("{"));
   EXPECT_EQ("while ( a )\n{\n// wait\n}\n", render());

   // With the option off the blank line in the empty body is left as it is, which shows that the
   // option alone causes the collapse.
   options::nl_collapse_empty_body = false;
   parse("while (a)\n{\n\n}\n");
   newlines_brace_pair(find("{"));
   EXPECT_EQ("while ( a )\n{\n\n}\n", render());
}


TEST_F(NewlinesTest, ClosingBraceFollowsTheLineBreakAfterTheOpeningBrace)
{
   // One row: a body whose braces stand unevenly and the list after one call of
   // newlines_brace_pair with default options.
   struct Case
   {
      const char *input;
      const char *expected;
   };
   const Case cases[] =
   {
      // no line break after '{': '}' is pulled up behind the last statement
      { "x { a;\n}\n",        "x { a ; }\n"          },
      // a line break after '{': '}' gets its own line
      { "x {\na; }\n",        "x {\na ;\n}\n"        },
      // a '//' comment after '{' counts as a line break
      { "x { // c\na; }\n",   "x { // c\na ;\n}\n"   },
      // a one-line C comment does not
      { "x { /* c */ a;\n}\n", "x { /* c */ a ; }\n" },
   };

   for (const Case &c : cases)
   {
      parse(c.input);
      newlines_brace_pair(find("{"));
      EXPECT_EQ(c.expected, render()) << c.input;
   }
}


TEST_F(NewlinesTest, ClassMemberFunctionOneLinerSurvivesWhenKept)
{
   parse("class C {\nvoid f() { a(); }\n};\n");
   chunk_t *open = find("{", 1);

   set_parent("{", CT_FUNC_CLASS_DEF, 1);
   // Brace 1 opens the function body, while closing brace 0 ends it, as the class closes later.
   // The run between them gets the one-liner and the class flag.
   flag_run("{", 1, "}", 0, PCF_ONE_LINER);
   flag_run("{", 1, "}", 0, PCF_IN_CLASS);
   options::nl_class_leave_one_liners = true;
   newlines_brace_pair(open);
   EXPECT_EQ("class C {\nvoid f ( ) { a ( ) ; }\n} ;\n", render());

   // outside a class, with function one-liners not kept: split
   parse("void f() { a(); }\n");
   set_parent("{", CT_FUNC_DEF);
   flag_run("{", 0, "}", 0, PCF_ONE_LINER);
   // The option set above still holds, but it protects one-liners in a class only. This function
   // has no class flag, so its body is split over three lines.
   newlines_brace_pair(find("{"));
   EXPECT_EQ("void f ( ) {\na ( ) ;\n}\n", render());
}


// ------------------------------------------------------------------------
// The per-token rules: one option at a time

//! The n-th chunk (from 0) with this text.
chunk_t *nth(const char *text, std::size_t n = 0)
{
   // Unlike the fixture's find, this reports no failure for a missing chunk. It is a free function
   // because the preparation steps in the tables are plain function pointers and cannot use
   // members of the fixture.
   return(test_support::find_chunk(text, n));
}


//! Gives the n-th chunk with this text a type (and its match the closing type).
void retype(const char *text, c_token_t type, std::size_t n = 0)
{
   chunk_t *pc = nth(text, n);

   if (pc == nullptr)
   {
      return;
   }
   // The partner is looked up before the type changes. Matching goes by bracket type, so after the
   // change the opener and the old closer would no longer belong together.
   chunk_t *close = chunk_skip_to_match(pc);

   pc->type = type;

   // For a chunk that is no bracket, such as ':', the lookup may give back the chunk itself.
   // Without the second condition its new type would be overwritten at once by the type that
   // follows it.
   if (  close != nullptr
      && close != pc)
   {
      // Relies on the token list having the closing type directly after the opening one, as with
      // CT_FPAREN_OPEN and CT_FPAREN_CLOSE. A bracket type added to that list has to keep this
      // order.
      close->type = static_cast<c_token_t>(type + 1);
   }
}


//! Gives the n-th chunk with this text a parent type (and its match too).
void parent_of(const char *text, c_token_t parent, std::size_t n = 0)
{
   chunk_t *pc = nth(text, n);

   if (pc == nullptr)
   {
      return;
   }
   // The partner gets the same parent, since rules look at the closing bracket as often as at the
   // opening one. For a chunk without a partner the second assignment is skipped or hits the same
   // chunk.
   chunk_t *close = chunk_skip_to_match(pc);

   pc->parent_type = parent;

   if (close != nullptr)
   {
      close->parent_type = parent;
   }
}


//! Sets a flag on the n-th chunk with this text and on the chunks after it up to the end of its line.
void flag_to_line_end(const char *text, pcf_flag_e flag, std::size_t n = 0)
{
   // The walk stops before the newline, so the newline itself stays unmarked. That suits
   // one-liners, whose marks must cover the complete line and nothing after it.
   for (chunk_t *pc = nth(text, n); pc != nullptr && !chunk_is_newline(pc); pc = pc->next)
   {
      pc->flags |= flag;
   }
}


/**
 * One option of the per-token rules: with value the input becomes
 * expected, with other (usually the default) it becomes other_expected.
 * also names further options ("name=value", blank separated) that both
 * runs share; prepare does what the marking passes would (types, parent
 * types, flags).
 */
struct OptionCase
{
   const char  *option;
   const char  *value;
   const char  *other;
   std::size_t lang;
   const char  *input;
   const char  *expected;
   const char  *other_expected;
   // Read from left to right before the row's own option, as in "nl_template_class=add" for a row
   // whose special option has to win over a general one.
   const char  *also      = nullptr;
   // Runs after the parse and before the first pass. Only lambdas without captures convert to this
   // pointer type, so the steps reach the list through the free helpers nth, retype, parent_of and
   // fparen.
   void        (*prepare)() = nullptr;
   bool        settles    = true;    //!< false where two rules take turns (the output still stays)
};


//! Names the case after its option and value for the test list.
std::string case_name(const ::testing::TestParamInfo<OptionCase> &info)
{
   // The index is needed for uniqueness: several rows share option and value, for instance two
   // with nl_multi_line_define set to true, and the test library refuses equal names within one
   // group.
   return(std::string(info.param.option) + "_" + info.param.value + "_" + std::to_string(info.index));
}


// Carries the option tables: one test body is run for each row, and format does the work for one
// option value. The edge-case fixture below derives from it to use the same path without a table
// parameter.
class NewlineOptionTest : public NewlinesTest,
   public ::testing::WithParamInterface<OptionCase>
{
protected:
   static void set_option(const std::string &name, const std::string &value)
   {
      // An option name with a typing error ends this function with a failure that shows the name.
      // ASSERT only leaves the function it stands in, which also has to return void, so the test
      // goes on with the next step.
      quorvel::GenericOption *opt = quorvel::find_option(name.c_str());

      ASSERT_NE(nullptr, opt) << name;
      EXPECT_TRUE(opt->read(value.c_str())) << name << " = " << value;
   }


   // Formats a row's input with one value of its option and returns the rendered list. The steps
   // follow the order of a real run: options, parse, marks, the optional removal of newlines in
   // the complete file, then the loop.
   std::string format(const OptionCase &c, const char *value)
   {
      // Both values of a row are formatted in the same test, so the options of the first run must
      // be gone before the second one starts.
      test_support::reset_all_options();

      if (c.also != nullptr)
      {
         std::string rest = c.also;

         while (!rest.empty())
         {
            // For "a=1 b=2" the blank is at 3, the item is "a=1", and the rest becomes "b=2". In
            // the second turn no blank is found, substr takes everything that is left and the rest
            // becomes empty, which ends the loop.
            const std::size_t blank = rest.find(' ');
            const std::string item  = rest.substr(0, blank);
            const std::size_t eq    = item.find('=');

            set_option(item.substr(0, eq), item.substr(eq + 1));
            rest = (blank == std::string::npos) ? "" : rest.substr(blank + 1);
         }
      }
      // The row's own option comes after the shared ones, so it prevails should both name the same
      // option.
      set_option(c.option, value);
      parse(c.input, c.lang);

      if (c.prepare != nullptr)
      {
         c.prepare();
      }

      // Only the value 2 asks for newlines to be removed from the complete file in advance. The
      // value 1 is left to the rules inside the loop.
      if (options::nl_remove_extra_newlines() == 2)
      {
         newlines_remove_newlines();
      }
      run_loop();
      const std::string res = render();

      // the result is settled: another pass changes nothing
      const int changes = cpd.changes;

      // One more round without the two optional passes for comments and label colons. It is
      // written out here because run_loop itself would go on until nothing changes and so hide a
      // rule that had not settled.
      annotations_newlines();
      newlines_cleanup_dup();
      newlines_sparens();
      newlines_cleanup_braces(false);
      newlines_cleanup_angles();
      newlines_positions();
      newlines_cleanup_dup();

      // Two rules that take turns count changes in each round although the text stays equal. Such
      // rows set settles to false and are held only to the unchanged text checked below.
      if (c.settles)
      {
         EXPECT_EQ(changes, cpd.changes) << c.option << " = " << value << " did not settle";
      }
      EXPECT_EQ(res, render()) << c.option << " = " << value << " did not settle";
      return(res);
   }
};


TEST_P(NewlineOptionTest, ValueAndOtherValueGiveTheirOwnOutput)
{
   const OptionCase &c = GetParam();

   // Both runs start from the same input, so the two expected texts show the effect of the option
   // alone.
   EXPECT_EQ(c.expected, format(c, c.value)) << c.option << " = " << c.value;
   EXPECT_EQ(c.other_expected, format(c, c.other)) << c.option << " = " << c.other;
   // Guards the table itself: a row whose two texts are equal would pass without proving that the
   // option does anything. The conversion to std::string is needed, as comparing the two pointers
   // would compare addresses.
   EXPECT_NE(std::string(c.expected), std::string(c.other_expected)) << c.option;
}


// Rows for line breaks around control statements. In the first one 'add' puts the brace of 'if ( a
// ) {' on its own line and 'remove' leaves it where it is. Most rows need no preparation, because
// the parse already marks parens and braces of these statements. The row for nl_multi_line_cond
// shares nl_if_brace=remove with both runs: the brace gets its own line only because the condition
// spans two lines, against the general option.
const OptionCase g_control_cases[] =
{
   { "nl_if_brace", "add", "remove", LANG_CPP,
     "if (a) {\nb;\n}\n",
     "if ( a )\n{\nb ;\n}\n",
     "if ( a ) {\nb ;\n}\n" },
   { "nl_if_brace", "force", "ignore", LANG_CPP,
     "if (a)\n\n{\nb;\n}\n",
     "if ( a )\n{\nb ;\n}\n",
     "if ( a )\n\n{\nb ;\n}\n" },
   { "nl_elseif_brace", "remove", "ignore", LANG_CPP,
     "if (a)\n{\nb;\n}\nelse if (c)\n{\nd;\n}\n",
     "if ( a )\n{\nb ;\n}\nelse if ( c ) {\nd ;\n}\n",
     "if ( a )\n{\nb ;\n}\nelse if ( c )\n{\nd ;\n}\n" },
   { "nl_for_brace", "add", "ignore", LANG_CPP,
     "for (;;) {\nb;\n}\n",
     "for ( ; ; )\n{\nb ;\n}\n",
     "for ( ; ; ) {\nb ;\n}\n" },
   { "nl_while_brace", "remove", "ignore", LANG_CPP,
     "while (a)\n{\nb;\n}\n",
     "while ( a ) {\nb ;\n}\n",
     "while ( a )\n{\nb ;\n}\n" },
   { "nl_switch_brace", "add", "ignore", LANG_CPP,
     "switch (a) {\ncase 1: b;\n}\n",
     "switch ( a )\n{\ncase 1 : b ;\n}\n",
     "switch ( a ) {\ncase 1 : b ;\n}\n" },
   { "nl_using_brace", "add", "ignore", LANG_CS,
     "using (a) {\nb;\n}\n",
     "using ( a )\n{\nb ;\n}\n",
     "using ( a ) {\nb ;\n}\n", nullptr,
     [] { retype("(", CT_SPAREN_OPEN); } },
   { "nl_synchronized_brace", "add", "ignore", LANG_JAVA,
     "synchronized (a) {\nb;\n}\n",
     "synchronized ( a )\n{\nb ;\n}\n",
     "synchronized ( a ) {\nb ;\n}\n" },
   { "nl_scope_brace", "add", "ignore", LANG_D,
     "scope (exit) {\nb;\n}\n",
     "scope ( exit )\n{\nb ;\n}\n",
     "scope ( exit ) {\nb ;\n}\n" },
   { "nl_version_brace", "add", "ignore", LANG_D,
     "version (A) {\nb;\n}\n",
     "version ( A )\n{\nb ;\n}\n",
     "version ( A ) {\nb ;\n}\n" },
   { "nl_unittest_brace", "add", "ignore", LANG_D,
     "unittest {\nb;\n}\n",
     "unittest\n{\nb ;\n}\n",
     "unittest {\nb ;\n}\n" },
   { "nl_do_brace", "add", "ignore", LANG_CPP,
     "do {\nb;\n} while (a);\n",
     "do\n{\nb ;\n} while ( a ) ;\n",
     "do {\nb ;\n} while ( a ) ;\n" },
   { "nl_brace_while", "add", "ignore", LANG_CPP,
     "do {\nb;\n} while (a);\n",
     "do {\nb ;\n}\nwhile ( a ) ;\n",
     "do {\nb ;\n} while ( a ) ;\n" },
   { "nl_brace_else", "remove", "ignore", LANG_CPP,
     "if (a) {\nb;\n}\nelse {\nc;\n}\n",
     "if ( a ) {\nb ;\n} else {\nc ;\n}\n",
     "if ( a ) {\nb ;\n}\nelse {\nc ;\n}\n" },
   { "nl_else_brace", "add", "ignore", LANG_CPP,
     "if (a) {\nb;\n} else {\nc;\n}\n",
     "if ( a ) {\nb ;\n} else\n{\nc ;\n}\n",
     "if ( a ) {\nb ;\n} else {\nc ;\n}\n" },
   { "nl_else_if", "remove", "ignore", LANG_CPP,
     "if (a) {\nb;\n} else\nif (c) {\nd;\n}\n",
     "if ( a ) {\nb ;\n} else if ( c ) {\nd ;\n}\n",
     "if ( a ) {\nb ;\n} else\nif ( c ) {\nd ;\n}\n" },
   { "nl_try_brace", "add", "ignore", LANG_CPP,
     "try {\nb;\n} catch (E e) {\nc;\n}\n",
     "try\n{\nb ;\n} catch ( E e ) {\nc ;\n}\n",
     "try {\nb ;\n} catch ( E e ) {\nc ;\n}\n" },
   { "nl_brace_catch", "add", "ignore", LANG_CPP,
     "try {\nb;\n} catch (E e) {\nc;\n}\n",
     "try {\nb ;\n}\ncatch ( E e ) {\nc ;\n}\n",
     "try {\nb ;\n} catch ( E e ) {\nc ;\n}\n" },
   { "nl_catch_brace", "add", "ignore", LANG_CPP,
     "try {\nb;\n} catch (E e) {\nc;\n}\n",
     "try {\nb ;\n} catch ( E e )\n{\nc ;\n}\n",
     "try {\nb ;\n} catch ( E e ) {\nc ;\n}\n" },
   { "nl_brace_finally", "add", "ignore", LANG_JAVA,
     "try {\nb;\n} finally {\nc;\n}\n",
     "try {\nb ;\n}\nfinally {\nc ;\n}\n",
     "try {\nb ;\n} finally {\nc ;\n}\n" },
   { "nl_finally_brace", "add", "ignore", LANG_JAVA,
     "try {\nb;\n} finally {\nc;\n}\n",
     "try {\nb ;\n} finally\n{\nc ;\n}\n",
     "try {\nb ;\n} finally {\nc ;\n}\n" },
   { "nl_oc_brace_catch", "add", "ignore", LANG_OC,
     "@try {\nb;\n} @catch (E e) {\nc;\n}\n",
     "@try {\nb ;\n}\n@catch ( E e ) {\nc ;\n}\n",
     "@try {\nb ;\n} @catch ( E e ) {\nc ;\n}\n" },
   { "nl_oc_catch_brace", "add", "ignore", LANG_OC,
     "@try {\nb;\n} @catch (E e) {\nc;\n}\n",
     "@try {\nb ;\n} @catch ( E e )\n{\nc ;\n}\n",
     "@try {\nb ;\n} @catch ( E e ) {\nc ;\n}\n" },
   { "nl_multi_line_cond", "true", "false", LANG_CPP,
     "if (a\n|| b) {\nc;\n}\n",
     "if ( a\n|| b )\n{\nc ;\n}\n",
     "if ( a\n|| b ) {\nc ;\n}\n", "nl_if_brace=remove" },
   { "nl_multi_line_sparen_open", "add", "ignore", LANG_CPP,
     "if (a &&\nb) {\nc;\n}\n",
     "if (\na &&\nb ) {\nc ;\n}\n",
     "if ( a &&\nb ) {\nc ;\n}\n" },
   { "nl_multi_line_sparen_close", "add", "ignore", LANG_CPP,
     "while (a &&\nb) {\nc;\n}\n",
     "while ( a &&\nb\n) {\nc ;\n}\n",
     "while ( a &&\nb ) {\nc ;\n}\n" },
   { "nl_before_if_closing_paren", "add", "ignore", LANG_CPP,
     "if (a) {\nc;\n}\n",
     "if ( a\n) {\nc ;\n}\n",
     "if ( a ) {\nc ;\n}\n" },
   { "nl_define_macro", "true", "false", LANG_CPP,
     "#define F(x) { a; \\\n}\n",
     "# define F ( x ) { a ; }\n",
     "# define F ( x ) { a ; \\\n}\n" },
};

// The group name, the fixture and the row's name together form the name of a test, so a single row
// can be picked with the test filter, for example by its option name.
INSTANTIATE_TEST_SUITE_P(ControlStatements, NewlineOptionTest, ::testing::ValuesIn(g_control_cases), case_name);

// Rows for braces whose handling depends on what they belong to. The parse does not tell a class
// body from an initialiser list for these rules, so most rows set the parent of the first '{' and
// its partner by hand. Rows for one-liners also flag the chunks up to the end of the line and
// share a brace option with both runs. With nl_if_brace=add, for instance, the kept one-liner
// resists the option, and the other run splits it over four lines.
const OptionCase g_brace_cases[] =
{
   { "nl_paren_dbrace_open", "remove", "ignore", LANG_JAVA,
     "x = new A()\n{{\na();\n}};\n",
     "x = new A ( ) { {\na ( ) ;\n} } ;\n",
     "x = new A ( )\n{ {\na ( ) ;\n} } ;\n", nullptr,
     [] { parent_of("{", CT_DOUBLE_BRACE); } },
   { "nl_ds_struct_enum_cmt", "true", "false", LANG_CPP,
     "struct S {\nint a;\n// c\nint b;\n};\n",
     "struct S {\nint a ;\n\n// c\nint b ;\n} ;\n",
     "struct S {\nint a ;\n// c\nint b ;\n} ;\n", nullptr,
     [] { parent_of("{", CT_STRUCT); } },
   { "nl_class_brace", "add", "ignore", LANG_CPP,
     "class C {\nint a;\n};\n",
     "class C\n{\nint a ;\n} ;\n",
     "class C {\nint a ;\n} ;\n", nullptr,
     [] { parent_of("{", CT_CLASS); } },
   { "nl_oc_interface_brace", "add", "ignore", LANG_OC,
     "@interface A {\nint a;\n}\n@end\n",
     "@interface A\n{\nint a ;\n}\n@end\n",
     "@interface A {\nint a ;\n}\n@end\n", nullptr,
     [] { parent_of("{", CT_OC_CLASS); } },
   { "nl_oc_implementation_brace", "add", "ignore", LANG_OC,
     "@implementation A {\nint a;\n}\n@end\n",
     "@implementation A\n{\nint a ;\n}\n@end\n",
     "@implementation A {\nint a ;\n}\n@end\n", nullptr,
     [] { parent_of("{", CT_OC_CLASS); } },
   { "nl_create_list_one_liner", "true", "false", LANG_CPP,
     "int v{\n1\n};\n",
     "int v { 1 } ;\n",
     "int v {\n1\n} ;\n", nullptr,
     [] { parent_of("{", CT_BRACED_INIT_LIST); } },
   { "nl_type_brace_init_lst", "remove", "ignore", LANG_CPP,
     "int v\n{1};\n",
     "int v { 1 } ;\n",
     "int v\n{ 1 } ;\n", nullptr,
     [] { parent_of("{", CT_BRACED_INIT_LIST); } },
   { "nl_type_brace_init_lst_open", "add", "ignore", LANG_CPP,
     "int v{1, 2};\n",
     "int v {\n1 , 2\n} ;\n",
     "int v { 1 , 2 } ;\n", nullptr,
     [] { parent_of("{", CT_BRACED_INIT_LIST); } },
   // the brace pair pulls the brace up again each time: the two rules take turns
   { "nl_type_brace_init_lst_close", "add", "ignore", LANG_CPP,
     "int v{1, 2};\n",
     "int v { 1 , 2\n} ;\n",
     "int v { 1 , 2 } ;\n", nullptr,
     [] { parent_of("{", CT_BRACED_INIT_LIST); }, false },
   { "nl_oc_block_brace", "remove", "ignore", LANG_OC,
     "x = ^\n{\na();\n};\n",
     "x = ^ {\na ( ) ;\n} ;\n",
     "x = ^\n{\na ( ) ;\n} ;\n", nullptr,
     [] { parent_of("{", CT_OC_BLOCK_EXPR); } },
   { "nl_before_opening_brace_func_class_def", "remove", "ignore", LANG_CPP,
     "C::C()\n{\na();\n}\n",
     "C :: C ( ) {\na ( ) ;\n}\n",
     "C :: C ( )\n{\na ( ) ;\n}\n", nullptr,
     [] { parent_of("{", CT_FUNC_CLASS_DEF); } },
   { "nl_brace_brace", "add", "ignore", LANG_CPP,
     "x { {\na;\n} }\n",
     "x {\n{\na ;\n}\n}\n",
     "x { {\na ;\n} }\n" },
   { "nl_after_brace_open", "true", "false", LANG_CPP,
     "x { a;\n}\n",
     "x {\na ;\n}\n",
     "x { a ; }\n" },
   { "nl_after_brace_open_cmt", "true", "false", LANG_CPP,
     "x { // c\na;\n}\n",
     "x {\n// c\na ;\n}\n",
     "x { // c\na ;\n}\n", "nl_after_brace_open=true" },
   { "nl_brace_square", "add", "ignore", LANG_CPP,
     "a[{\nb\n}];\n",
     "a [ {\nb\n}\n] ;\n",
     "a [ {\nb\n} ] ;\n" },
   { "nl_brace_fparen", "add", "ignore", LANG_CPP,
     "f({\na;\n});\n",
     "f ( {\na ;\n}\n) ;\n",
     "f ( {\na ;\n} ) ;\n", nullptr,
     [] { retype("(", CT_FPAREN_OPEN); } },
   { "nl_brace_fparen", "remove", "ignore", LANG_CPP,
     "f({\na;\n}\n);\n",
     "f ( {\na ;\n} ) ;\n",
     "f ( {\na ;\n}\n) ;\n", nullptr,
     [] { retype("(", CT_FPAREN_OPEN); } },
   { "nl_ds_struct_enum_close_brace", "true", "false", LANG_CPP,
     "struct S {\nint a;\n};\n",
     "struct S {\nint a ;\n\n} ;\n",
     "struct S {\nint a ;\n} ;\n", nullptr,
     [] { parent_of("{", CT_STRUCT); } },
   { "nl_brace_struct_var", "add", "ignore", LANG_CPP,
     "struct S {\nint a;\n} s;\n",
     "struct S {\nint a ;\n}\ns ;\n",
     "struct S {\nint a ;\n} s ;\n", nullptr,
     [] { parent_of("{", CT_STRUCT); } },
   { "nl_after_brace_close", "true", "false", LANG_CPP,
     "x {\na;\n} b;\n",
     "x {\na ;\n}\nb ;\n",
     "x {\na ;\n} b ;\n" },
   { "nl_after_namespace", "2", "0", LANG_CPP,
     "namespace N {\nint a;\n} int b;\n",
     "namespace N {\nint a ;\n}\nint b ;\n",
     "namespace N {\nint a ;\n} int b ;\n", nullptr,
     [] { parent_of("{", CT_NAMESPACE); } },
   { "nl_namespace_two_to_one_liner", "true", "false", LANG_CPP,
     "namespace N\n{ int a; }\n",
     "namespace N { int a ; }\n",
     "namespace N\n{ int a ; }\n", nullptr,
     [] { parent_of("{", CT_NAMESPACE); } },
   { "nl_after_vbrace_open", "true", "false", LANG_CPP,
     "if (a) b;\n",
     "if ( a )\nb ;\n",
     "if ( a ) b ;\n" },
   { "nl_after_vbrace_open_empty", "true", "false", LANG_CPP,
     "while (a) ;\n",
     "while ( a )\n;\n",
     "while ( a ) ;\n" },
   { "nl_after_vbrace_close", "true", "false", LANG_CPP,
     "if (a)\nb; c;\n",
     "if ( a )\nb ;\nc ;\n",
     "if ( a )\nb ; c ;\n" },
   // nested bodies close together: the line ends once, no empty line between their braces
   { "nl_after_vbrace_close", "true", "false", LANG_CPP,
     "for (;;)\nif (a)\nb;\nc;\nfor (;;) if (a) b; c;\n",
     "for ( ; ; )\nif ( a )\nb ;\nc ;\nfor ( ; ; ) if ( a ) b ;\nc ;\n",
     "for ( ; ; )\nif ( a )\nb ;\nc ;\nfor ( ; ; ) if ( a ) b ; c ;\n" },
   { "nl_create_if_one_liner", "true", "false", LANG_CPP,
     "if (a)\nb;\n",
     "if ( a ) b ;\n",
     "if ( a )\nb ;\n" },
   { "nl_create_for_one_liner", "true", "false", LANG_CPP,
     "for (;;)\nb;\n",
     "for ( ; ; ) b ;\n",
     "for ( ; ; )\nb ;\n" },
   { "nl_create_while_one_liner", "true", "false", LANG_CPP,
     "while (a)\nb;\n",
     "while ( a ) b ;\n",
     "while ( a )\nb ;\n" },
   { "nl_split_if_one_liner", "true", "false", LANG_CPP,
     "if (a) b;\n",
     "if ( a )\nb ;\n",
     "if ( a ) b ;\n", nullptr,
     [] { flag_to_line_end("if", PCF_ONE_LINER); } },
   { "nl_split_for_one_liner", "true", "false", LANG_CPP,
     "for (;;) b;\n",
     "for ( ; ; )\nb ;\n",
     "for ( ; ; ) b ;\n", nullptr,
     [] { flag_to_line_end("for", PCF_ONE_LINER); } },
   { "nl_split_while_one_liner", "true", "false", LANG_CPP,
     "while (a) b;\n",
     "while ( a )\nb ;\n",
     "while ( a ) b ;\n", nullptr,
     [] { flag_to_line_end("while", PCF_ONE_LINER); } },
   { "nl_assign_brace", "remove", "ignore", LANG_CPP,
     "int x[] =\n{\n1, 2\n};\n",
     "int x [] = {\n1 , 2\n} ;\n",
     "int x [] =\n{\n1 , 2\n} ;\n", nullptr,
     [] { parent_of("{", CT_ASSIGN); } },
   { "nl_fdef_brace", "remove", "ignore", LANG_CPP,
     "int f()\n{\na;\n}\n",
     "int f ( ) {\na ;\n}\n",
     "int f ( )\n{\na ;\n}\n", nullptr,
     [] { parent_of("{", CT_FUNC_DEF); } },
   { "nl_fdef_brace_cond", "remove", "ignore", LANG_CPP,
     "int f()\n{\na;\n}\n",
     "int f ( ) {\na ;\n}\n",
     "int f ( )\n{\na ;\n}\n", "nl_fdef_brace=add",
     [] { retype("(", CT_FPAREN_OPEN); parent_of("{", CT_FUNC_DEF); } },
   { "nl_oc_mdef_brace", "remove", "ignore", LANG_OC,
     "- (void) f\n{\na;\n}\n",
     "- ( void ) f {\na ;\n}\n",
     "- ( void ) f\n{\na ;\n}\n", nullptr,
     [] { parent_of("{", CT_OC_MSG_DECL); } },
   { "nl_property_brace", "remove", "ignore", LANG_CS,
     "int P\n{\nget;\n}\n",
     "int P {\nget ;\n}\n",
     "int P\n{\nget ;\n}\n", nullptr,
     [] { parent_of("{", CT_CS_PROPERTY); } },
   { "nl_cpp_ldef_brace", "remove", "ignore", LANG_CPP,
     "f = [] ()\n{\na;\n};\n",
     "f = [] ( ) {\na ;\n} ;\n",
     "f = [] ( )\n{\na ;\n} ;\n", nullptr,
     [] { parent_of("{", CT_CPP_LAMBDA); } },
   { "nl_fcall_brace", "remove", "ignore", LANG_CPP,
     "f()\n{\na;\n}\n",
     "f ( ) {\na ;\n}\n",
     "f ( )\n{\na ;\n}\n", nullptr,
     [] { parent_of("{", CT_FUNC_CALL); } },
   // the rule looks at '[]' directly before the brace on its line
   { "nl_tsquare_brace", "add", "ignore", LANG_CPP,
     "int a[] {\n1\n};\n",
     "int a []\n{\n1\n} ;\n",
     "int a [] {\n1\n} ;\n" },
   { "nl_inside_empty_func", "2", "0", LANG_CPP,
     "void f()\n{\n\n\n}\n",
     "void f ( )\n{\n\n}\n",
     "void f ( )\n{\n}\n", "eat_blanks_after_open_brace=true",
     [] { parent_of("{", CT_FUNC_DEF); } },
   { "nl_inside_namespace", "2", "0", LANG_CPP,
     "namespace N {\n\n\nint a;\n}\n",
     "namespace N {\n\nint a ;\n}\n",
     "namespace N {\nint a ;\n}\n", "eat_blanks_after_open_brace=true",
     [] { parent_of("{", CT_NAMESPACE); } },
   { "eat_blanks_before_close_brace", "true", "false", LANG_CPP,
     "x {\na;\n\n\n}\n",
     "x {\na ;\n}\n",
     "x {\na ;\n\n\n}\n" },
   { "nl_collapse_empty_body", "true", "false", LANG_CPP,
     "while (a) {\n\n}\n",
     "while ( a ) { }\n",
     "while ( a ) {\n\n}\n" },
   { "nl_create_func_def_one_liner", "true", "false", LANG_CPP,
     "int f()\n{\nreturn 1;\n}\n",
     "int f ( ) { return 1 ; }\n",
     "int f ( )\n{\nreturn 1 ;\n}\n", "nl_func_leave_one_liners=true",
     [] { parent_of("{", CT_FUNC_DEF); } },
   { "nl_func_leave_one_liners", "true", "false", LANG_CPP,
     "void f() { a(); }\n",
     "void f ( ) { a ( ) ; }\n",
     "void f ( ) {\na ( ) ;\n}\n", nullptr,
     [] { parent_of("{", CT_FUNC_DEF); flag_to_line_end("{", PCF_ONE_LINER); } },
   { "nl_if_leave_one_liners", "true", "false", LANG_CPP,
     "if (a) { b; }\n",
     "if ( a ) { b ; }\n",
     "if ( a )\n{\nb ;\n}\n", "nl_if_brace=add",
     [] { flag_to_line_end("{", PCF_ONE_LINER); } },
   { "nl_while_leave_one_liners", "true", "false", LANG_CPP,
     "while (a) { b; }\n",
     "while ( a ) { b ; }\n",
     "while ( a )\n{\nb ;\n}\n", "nl_while_brace=add",
     [] { flag_to_line_end("{", PCF_ONE_LINER); } },
   { "nl_for_leave_one_liners", "true", "false", LANG_CPP,
     "for (;;) { b; }\n",
     "for ( ; ; ) { b ; }\n",
     "for ( ; ; )\n{\nb ;\n}\n", "nl_for_brace=add",
     [] { flag_to_line_end("{", PCF_ONE_LINER); } },
   { "nl_do_leave_one_liners", "true", "false", LANG_CPP,
     "do { b; } while (a);\n",
     "do { b ; } while ( a ) ;\n",
     "do\n{\nb ;\n} while ( a ) ;\n", "nl_do_brace=add",
     [] { parent_of("{", CT_DO); flag_to_line_end("{", PCF_ONE_LINER); } },
};

// Rows of this group that mark only the first brace in the text rely on nth counting from 0; a
// text with an earlier brace would need an index.
INSTANTIATE_TEST_SUITE_P(Braces, NewlineOptionTest, ::testing::ValuesIn(g_brace_cases), case_name);


// Rows for single tokens: semicolons, labels, templates, assigned square brackets and macros. The
// template rows mark the closing '>' and then the chunk that decides the kind: 'void' with a
// function parent, or 'class' with PCF_INCOMPLETE for a mere declaration. In 'template <class T>
// class A;' that is 'class' number 1, as number 0 stands between the angles. Options for the
// special form 'template <>' are set against a general option in some rows to show that the
// special one wins.
const OptionCase g_token_cases[] =
{
   { "nl_after_semicolon", "true", "false", LANG_CPP,
     "a; b;\n",
     "a ;\nb ;\n",
     "a ; b ;\n" },
   { "nl_after_class", "1", "0", LANG_CPP,
     "class C {\n}; int a;\n",
     "class C {\n} ;\nint a ;\n",
     "class C {\n} ; int a ;\n", nullptr,
     [] { parent_of(";", CT_CLASS); } },
   { "nl_remove_extra_newlines", "1", "0", LANG_CPP,
     "a = b\n+ c;\nf(\nx);\n",
     "a = b + c ;\nf ( x ) ;\n",
     "a = b\n+ c ;\nf (\nx ) ;\n", nullptr,
     [] { retype("(", CT_FPAREN_OPEN); } },
   { "nl_before_throw", "add", "ignore", LANG_CPP,
     "void f() throw();\n",
     "void f ( )\nthrow ( ) ;\n",
     "void f ( ) throw ( ) ;\n" },
   { "nl_before_throw", "add", "ignore", LANG_JAVA,
     "void f() throws E;\n",
     "void f ( )\nthrows E ;\n",
     "void f ( ) throws E ;\n" },
   { "nl_case_colon_brace", "add", "ignore", LANG_CPP,
     "switch (a) {\ncase 1: {\nb;\n}\n}\n",
     "switch ( a ) {\ncase 1 :\n{\nb ;\n}\n}\n",
     "switch ( a ) {\ncase 1 : {\nb ;\n}\n}\n", nullptr,
     [] { retype(":", CT_CASE_COLON); } },
   { "nl_func_call_end", "add", "ignore", LANG_CPP,
     "f(a);\n",
     "f ( a\n) ;\n",
     "f ( a ) ;\n", nullptr,
     [] { retype("(", CT_FPAREN_OPEN); parent_of("(", CT_FUNC_CALL); } },
   { "nl_func_call_end", "remove", "ignore", LANG_CPP,
     "f(a\n);\n",
     "f ( a ) ;\n",
     "f ( a\n) ;\n", nullptr,
     [] { retype("(", CT_FPAREN_OPEN); parent_of("(", CT_FUNC_CALL); } },
   { "nl_func_call_start", "add", "ignore", LANG_CPP,
     "f(a);\n",
     "f (\na ) ;\n",
     "f ( a ) ;\n", nullptr,
     [] { retype("(", CT_FPAREN_OPEN); parent_of("(", CT_FUNC_CALL); } },
   { "nl_template_class", "add", "ignore", LANG_CPP,
     "template <class T> class A {\n};\n",
     "template < class T >\nclass A {\n} ;\n",
     "template < class T > class A {\n} ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); } },
   { "nl_template_class_def", "add", "remove", LANG_CPP,
     "template <class T> class A {\n};\n",
     "template < class T >\nclass A {\n} ;\n",
     "template < class T > class A {\n} ;\n", "nl_template_class=add",
     [] { parent_of(">", CT_TEMPLATE); } },
   { "nl_template_class_def_special", "add", "ignore", LANG_CPP,
     "template <> class A {\n};\n",
     "template < >\nclass A {\n} ;\n",
     "template < > class A {\n} ;\n", "nl_template_class_def=remove",
     [] { parent_of(">", CT_TEMPLATE); } },
   { "nl_template_class_decl", "add", "ignore", LANG_CPP,
     "template <class T> class A;\n",
     "template < class T >\nclass A ;\n",
     "template < class T > class A ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); nth("class", 1)->flags |= PCF_INCOMPLETE; } },
   { "nl_template_class_decl_special", "add", "ignore", LANG_CPP,
     "template <> class A;\n",
     "template < >\nclass A ;\n",
     "template < > class A ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); nth("class")->flags |= PCF_INCOMPLETE; } },
   { "nl_template_var", "add", "ignore", LANG_CPP,
     "template <class T> T v;\n",
     "template < class T >\nT v ;\n",
     "template < class T > T v ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); } },
   { "nl_template_using", "add", "ignore", LANG_CPP,
     "template <class T> using V = T;\n",
     "template < class T >\nusing V = T ;\n",
     "template < class T > using V = T ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); } },
   { "nl_template_func", "add", "ignore", LANG_CPP,
     "template <class T> void f();\n",
     "template < class T >\nvoid f ( ) ;\n",
     "template < class T > void f ( ) ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); parent_of("void", CT_FUNC_PROTO); } },
   { "nl_template_func_decl", "remove", "add", LANG_CPP,
     "template <class T>\nvoid f();\n",
     "template < class T > void f ( ) ;\n",
     "template < class T >\nvoid f ( ) ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); parent_of("void", CT_FUNC_PROTO); } },
   { "nl_template_func_decl_special", "add", "ignore", LANG_CPP,
     "template <> void f();\n",
     "template < >\nvoid f ( ) ;\n",
     "template < > void f ( ) ;\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); parent_of("void", CT_FUNC_PROTO); } },
   { "nl_template_func_def", "remove", "ignore", LANG_CPP,
     "template <class T>\nvoid f() {\n}\n",
     "template < class T > void f ( ) {\n}\n",
     "template < class T >\nvoid f ( ) {\n}\n", nullptr,
     [] { parent_of(">", CT_TEMPLATE); parent_of("void", CT_FUNC_DEF); } },
   { "nl_template_func_def_special", "add", "ignore", LANG_CPP,
     "template <> void f() {\n}\n",
     "template < >\nvoid f ( ) {\n}\n",
     "template < > void f ( ) {\n}\n", "nl_template_func_def=remove",
     [] { parent_of(">", CT_TEMPLATE); parent_of("void", CT_FUNC_DEF); } },
   { "nl_assign_square", "remove", "ignore", LANG_CPP,
     "x =\n[1, 2];\n",
     "x = [ 1 , 2 ] ;\n",
     "x =\n[ 1 , 2 ] ;\n", nullptr,
     [] { parent_of("[", CT_ASSIGN); } },
   { "nl_assign_square", "add", "ignore", LANG_CPP,
     "x = [1, 2];\n",
     "x =\n[\n1 , 2\n] ;\n",
     "x = [ 1 , 2 ] ;\n", nullptr,
     [] { parent_of("[", CT_ASSIGN); } },
   { "nl_after_square_assign", "add", "ignore", LANG_CPP,
     "x = [1,\n2];\n",
     "x = [\n1 ,\n2\n] ;\n",
     "x = [ 1 ,\n2 ] ;\n", nullptr,
     [] { parent_of("[", CT_ASSIGN); } },
   // a value marked as written on one line that a comma rule breaks is
   // handled as the next run would handle it, so the output settles
   { "nl_after_square_assign", "force", "ignore", LANG_D,
     "x = [1, 2];\ny = [3];\n",
     "x = [\n1 ,\n2\n] ;\ny = [ 3 ] ;\n",
     "x = [ 1 ,\n2 ] ;\ny = [ 3 ] ;\n", "pos_comma=trail_force",
     []
     {
        // Both lists are marked as written on one line. The comma rule breaks 'x = [1, 2]', so
        // this value is then opened up like a list of several lines, while 'y = [3]' has no comma
        // and stays as it is.
        for (std::size_t n = 0; n < 2; ++n)
        {
           parent_of("[", CT_ASSIGN, n);
           nth("[", n)->flags |= PCF_ONE_LINER;
           // The closing bracket gets the mark as well, so the pair looks like a one-liner from
           // either end.
           chunk_skip_to_match(nth("[", n))->flags |= PCF_ONE_LINER;
        }
     } },
   { "nl_before_access_spec", "2", "0", LANG_CPP,
     "class C {\nint a; public:\nint b;\n};\n",
     "class C {\nint a ;\npublic :\nint b ;\n} ;\n",
     "class C {\nint a ; public :\nint b ;\n} ;\n" },
   { "nl_after_access_spec", "1", "0", LANG_CPP,
     "class C {\npublic: int b;\n};\n",
     "class C {\npublic :\nint b ;\n} ;\n",
     "class C {\npublic : int b ;\n} ;\n" },
   { "nl_multi_line_define", "true", "false", LANG_CPP,
     "#define F(x) a + \\\nb\n",
     "# define F ( x ) \\\na + \\\nb\n",
     "# define F ( x ) a + \\\nb\n", nullptr,
     [] { retype("(", CT_FPAREN_OPEN); parent_of("(", CT_MACRO_FUNC); } },
   { "nl_multi_line_define", "true", "false", LANG_CPP,
     "#define X a \\\n+ b\n",
     "# define X \\\na \\\n+ b\n",
     "# define X a \\\n+ b\n" },
   { "nl_before_member", "remove", "ignore", LANG_CPP,
     "a\n.b;\n",
     "a . b ;\n",
     "a\n. b ;\n" },
   { "nl_after_member", "remove", "ignore", LANG_CPP,
     "a.\nb;\n",
     "a . b ;\n",
     "a .\nb ;\n" },
   { "nl_after_label_colon", "true", "false", LANG_CPP,
     "lab: x;\n",
     "lab :\nx ;\n",
     "lab : x ;\n", nullptr,
     [] { retype(":", CT_LABEL_COLON); } },
   { "nl_after_multiline_comment", "true", "false", LANG_CPP,
     "/* a\nb */ x;\n",
     "/* a\nb */\nx ;\n",
     "/* a\nb */ x ;\n" },
   { "nl_getset_brace", "add", "ignore", LANG_CS,
     "int P {\nget {\nreturn 1;\n}\n}\n",
     "int P {\nget\n{\nreturn 1 ;\n}\n}\n",
     "int P {\nget {\nreturn 1 ;\n}\n}\n" },
};

// In this group several options appear twice with opposite values, such as nl_assign_square with
// 'remove' and 'add', to check joining and splitting from different inputs.
INSTANTIATE_TEST_SUITE_P(Tokens, NewlineOptionTest, ::testing::ValuesIn(g_token_cases), case_name);

//! Marks the n-th '(' as the parameter list of a function of kind parent.
void fparen(c_token_t parent, std::size_t n = 0)
{
   // The type is set before the parent, but both calls look the paren up by its text, which does
   // not change, so the same index finds it twice. The closing paren follows in both steps.
   retype("(", CT_FPAREN_OPEN, n);
   parent_of("(", parent, n);
}


// Rows for types, functions, calls, templates and messages. The function rows mark the parameter
// list through fparen, and its parent chooses between the options for prototypes, definitions and
// calls. Rows with a comma rule include commas that must stay: in the enum row those inside 'f(1,
// 2)' belong to a deeper level, and the one before '// c' already ends its line. The multi-line
// rows for arguments have a second list on one line that must not be broken.
const OptionCase g_decl_cases[] =
{
   { "nl_struct_brace", "add", "ignore", LANG_CPP,
     "struct S : B {\nint a;\n};\n",
     "struct S : B\n{\nint a ;\n} ;\n",
     "struct S : B {\nint a ;\n} ;\n" },
   { "nl_union_brace", "remove", "ignore", LANG_CPP,
     "union U\n{\nint a;\n};\n",
     "union U {\nint a ;\n} ;\n",
     "union U\n{\nint a ;\n} ;\n" },
   { "nl_enum_brace", "add", "ignore", LANG_CPP,
     "enum E {\nA\n};\n",
     "enum E\n{\nA\n} ;\n",
     "enum E {\nA\n} ;\n" },
   { "nl_enum_class", "remove", "ignore", LANG_CPP,
     "enum\nclass E : int {\nA\n};\n",
     "enum class E : int {\nA\n} ;\n",
     "enum\nclass E : int {\nA\n} ;\n", nullptr,
     [] { retype(":", CT_BIT_COLON); } },
   { "nl_enum_class_identifier", "remove", "ignore", LANG_CPP,
     "enum class\nE : int {\nA\n};\n",
     "enum class E : int {\nA\n} ;\n",
     "enum class\nE : int {\nA\n} ;\n", nullptr,
     [] { retype(":", CT_BIT_COLON); } },
   { "nl_enum_identifier_colon", "remove", "ignore", LANG_CPP,
     "enum class E\n: int {\nA\n};\n",
     "enum class E : int {\nA\n} ;\n",
     "enum class E\n: int {\nA\n} ;\n", nullptr,
     [] { retype(":", CT_BIT_COLON); } },
   { "nl_enum_colon_type", "add", "ignore", LANG_CPP,
     "enum class E : unsigned int {\nA\n};\n",
     "enum class E :\nunsigned\nint {\nA\n} ;\n",
     "enum class E : unsigned int {\nA\n} ;\n", nullptr,
     [] { retype(":", CT_BIT_COLON); nth("unsigned")->type = CT_TYPE; } },
   { "nl_enum_own_lines", "add", "ignore", LANG_CPP,
     "enum E {\nA, B = f(1, 2), C, // c\nD\n};\n",
     "enum E {\nA ,\nB = f ( 1 , 2 ) ,\nC , // c\nD\n} ;\n",
     "enum E {\nA , B = f ( 1 , 2 ) , C , // c\nD\n} ;\n", nullptr,
     [] { parent_of("{", CT_ENUM); } },
   { "nl_namespace_brace", "add", "ignore", LANG_CPP,
     "namespace N {\nint a;\n}\n",
     "namespace N\n{\nint a ;\n}\n",
     "namespace N {\nint a ;\n}\n" },
   { "nl_before_case", "true", "false", LANG_CPP,
     "switch (a) {\ncase 1:\ncase 2: f(); break;\ncase 3:\nx;\n}\n",
     "switch ( a ) {\ncase 1 :\ncase 2 : f ( ) ; break ;\n\ncase 3 :\nx ;\n}\n",
     "switch ( a ) {\ncase 1 :\ncase 2 : f ( ) ; break ;\ncase 3 :\nx ;\n}\n", nullptr,
     [] { for (std::size_t i = 0; i < 3; i++) { retype(":", CT_CASE_COLON, i); } } },
   { "nl_after_case", "true", "false", LANG_CPP,
     "switch (a) {\ncase 1: f();\ncase 2: // two\ng();\n}\n",
     "switch ( a ) {\ncase 1 :\nf ( ) ;\ncase 2 : // two\ng ( ) ;\n}\n",
     "switch ( a ) {\ncase 1 : f ( ) ;\ncase 2 : // two\ng ( ) ;\n}\n", nullptr,
     [] { retype(":", CT_CASE_COLON, 0); retype(":", CT_CASE_COLON, 1); } },
   { "nl_before_return", "true", "false", LANG_CPP,
     "{\nreturn 0;\n}\nx = 1;\n// done\nreturn x;\n",
     "{\nreturn 0 ;\n}\nx = 1 ;\n\n// done\nreturn x ;\n",
     "{\nreturn 0 ;\n}\nx = 1 ;\n// done\nreturn x ;\n" },
   { "nl_after_return", "true", "false", LANG_CPP,
     "{\nreturn x;\n}\nreturn y;\nz();\n",
     "{\nreturn x ;\n}\nreturn y ;\n\nz ( ) ;\n",
     "{\nreturn x ;\n}\nreturn y ;\nz ( ) ;\n" },
   { "nl_func_type_name", "remove", "ignore", LANG_CPP,
     "int\nf(void)\n{\n}\n",
     "int f ( void )\n{\n}\n",
     "int\nf ( void )\n{\n}\n", nullptr,
     [] { fparen(CT_FUNC_DEF); parent_of("{", CT_FUNC_DEF); } },
   { "nl_func_type_name", "add", "ignore", LANG_CPP,
     "int A::B::f() {\n}\n",
     "int\nA :: B :: f ( ) {\n}\n",
     "int A :: B :: f ( ) {\n}\n", nullptr,
     [] { fparen(CT_FUNC_DEF); parent_of("{", CT_FUNC_DEF); } },
   { "nl_func_type_name_class", "remove", "ignore", LANG_CPP,
     "int\nf();\n",
     "int f ( ) ;\n",
     "int\nf ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CLASS_PROTO); nth("(")->flags |= PCF_IN_CLASS; } },
   { "nl_func_proto_type_name", "remove", "ignore", LANG_CPP,
     "int\nf();\n",
     "int f ( ) ;\n",
     "int\nf ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_class_scope", "add", "ignore", LANG_CPP,
     "int A::f();\n",
     "int A\n:: f ( ) ;\n",
     "int A :: f ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_scope_name", "add", "ignore", LANG_CPP,
     "int A::f();\n",
     "int A ::\nf ( ) ;\n",
     "int A :: f ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_paren", "add", "ignore", LANG_CPP,
     "int f(int a);\n",
     "int f\n( int a ) ;\n",
     "int f ( int a ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_paren", "add", "ignore", LANG_CPP,
     "int f(int a);\n",
     "int f\n( int a ) ;\n",
     "int f ( int a ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_paren_empty", "add", "ignore", LANG_CPP,
     "int f();\n",
     "int f\n( ) ;\n",
     "int f ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_paren_empty", "add", "ignore", LANG_CPP,
     "int f();\n",
     "int f\n( ) ;\n",
     "int f ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_decl_empty", "add", "ignore", LANG_CPP,
     "int f();\n",
     "int f (\n) ;\n",
     "int f ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_empty", "add", "ignore", LANG_CPP,
     "int f();\n",
     "int f (\n) ;\n",
     "int f ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_decl_args", "add", "ignore", LANG_CPP,
     "int f(int a, // one\nint b, int c);\n",
     "int f ( int a , // one\nint b ,\nint c ) ;\n",
     "int f ( int a , // one\nint b , int c ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_args", "add", "ignore", LANG_CPP,
     "int f(int a, int b);\n",
     "int f ( int a ,\nint b ) ;\n",
     "int f ( int a , int b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_decl_start", "add", "ignore", LANG_CPP,
     "int f(int a, int b);\n",
     "int f (\nint a , int b ) ;\n",
     "int f ( int a , int b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_start", "add", "ignore", LANG_CPP,
     "int f(int a, int b);\n",
     "int f (\nint a , int b ) ;\n",
     "int f ( int a , int b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   // one parameter: the single option wins over the general one
   { "nl_func_decl_start_single", "add", "ignore", LANG_CPP,
     "int f(int a);\n",
     "int f (\nint a ) ;\n",
     "int f ( int a ) ;\n", "nl_func_decl_start=remove",
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_start_single", "add", "ignore", LANG_CPP,
     "int f(int a);\n",
     "int f (\nint a ) ;\n",
     "int f ( int a ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_decl_end", "add", "ignore", LANG_CPP,
     "int f(int a, int b);\n",
     "int f ( int a , int b\n) ;\n",
     "int f ( int a , int b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_end", "remove", "ignore", LANG_CPP,
     "int f(int a, int b\n);\n",
     "int f ( int a , int b ) ;\n",
     "int f ( int a , int b\n) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_decl_end_single", "add", "ignore", LANG_CPP,
     "int f(int a);\n",
     "int f ( int a\n) ;\n",
     "int f ( int a ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_end_single", "add", "ignore", LANG_CPP,
     "int f(int a);\n",
     "int f ( int a\n) ;\n",
     "int f ( int a ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_decl_start_multi_line", "true", "false", LANG_CPP,
     "int f(int a,\nint b);\n",
     "int f (\nint a ,\nint b ) ;\n",
     "int f ( int a ,\nint b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_decl_args_multi_line", "true", "false", LANG_CPP,
     "int f(int a, int b,\nint c);\nint g(int a, int b);\n",
     "int f ( int a ,\nint b ,\nint c ) ;\nint g ( int a , int b ) ;\n",
     "int f ( int a , int b ,\nint c ) ;\nint g ( int a , int b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO, 0); fparen(CT_FUNC_PROTO, 1); } },
   { "nl_func_decl_end_multi_line", "true", "false", LANG_CPP,
     "int f(int a,\nint b);\n",
     "int f ( int a ,\nint b\n) ;\n",
     "int f ( int a ,\nint b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_PROTO); } },
   { "nl_func_def_start_multi_line", "true", "false", LANG_CPP,
     "int f(int a,\nint b);\n",
     "int f (\nint a ,\nint b ) ;\n",
     "int f ( int a ,\nint b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_def_args_multi_line", "true", "false", LANG_CPP,
     "int f(int a, int b,\nint c);\n",
     "int f ( int a ,\nint b ,\nint c ) ;\n",
     "int f ( int a , int b ,\nint c ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_def_end_multi_line", "true", "false", LANG_CPP,
     "int f(int a,\nint b);\n",
     "int f ( int a ,\nint b\n) ;\n",
     "int f ( int a ,\nint b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_DEF); } },
   { "nl_func_call_start_multi_line", "true", "false", LANG_CPP,
     "g(a,\nb);\n",
     "g (\na ,\nb ) ;\n",
     "g ( a ,\nb ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CALL); } },
   { "nl_func_call_args_multi_line", "true", "false", LANG_CPP,
     "g(a, b,\nc);\ng(a, b);\n",
     "g ( a ,\nb ,\nc ) ;\ng ( a , b ) ;\n",
     "g ( a , b ,\nc ) ;\ng ( a , b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CALL, 0); fparen(CT_FUNC_CALL, 1); } },
   { "nl_func_call_end_multi_line", "true", "false", LANG_CPP,
     "g(a,\nb);\n",
     "g ( a ,\nb\n) ;\n",
     "g ( a ,\nb ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CALL); } },
   { "nl_func_call_args_multi_line_ignore_closures", "true", "false", LANG_OC,
     "g(a, ^{ x; },\nb);\n",
     "g ( a , ^ { x ; } ,\nb ) ;\n",
     "g ( a ,\n^ { x ; } ,\nb ) ;\n", "nl_func_call_args_multi_line=true",
     [] { fparen(CT_FUNC_CALL); parent_of("^", CT_OC_BLOCK_EXPR); parent_of("{", CT_OC_BLOCK_EXPR); } },
   { "nl_func_call_args", "add", "ignore", LANG_CPP,
     "g(a, b);\n",
     "g ( a ,\nb ) ;\n",
     "g ( a , b ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CALL); } },
   { "nl_func_call_paren", "add", "ignore", LANG_CPP,
     "g(a);\n",
     "g\n( a ) ;\n",
     "g ( a ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CALL); } },
   { "nl_func_call_paren_empty", "add", "ignore", LANG_CPP,
     "g();\n",
     "g\n( ) ;\n",
     "g ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CALL); } },
   { "nl_func_call_empty", "add", "ignore", LANG_CPP,
     "g();\n",
     "g (\n) ;\n",
     "g ( ) ;\n", nullptr,
     [] { fparen(CT_FUNC_CALL); } },
   { "nl_template_start", "true", "false", LANG_CPP,
     "template <class T, class U> class A;\n",
     "template <\nclass T , class U > class A ;\n",
     "template < class T , class U > class A ;\n" },
   { "nl_template_args", "true", "false", LANG_CPP,
     "template <class T, class U> class A;\n",
     "template < class T ,\nclass U > class A ;\n",
     "template < class T , class U > class A ;\n" },
   { "nl_template_end", "true", "false", LANG_CPP,
     "template <class T, class U> class A;\n",
     "template < class T , class U\n> class A ;\n",
     "template < class T , class U > class A ;\n" },
   { "nl_oc_msg_args", "true", "false", LANG_OC,
     "[obj foo:1 bar:2];\n",
     "[ obj\nfoo : 1\nbar : 2 ] ;\n",
     "[ obj foo : 1 bar : 2 ] ;\n", nullptr,
     [] { parent_of("[", CT_OC_MSG); nth("foo")->type = CT_OC_MSG_NAME; nth("bar")->type = CT_OC_MSG_NAME; } },
   { "nl_oc_msg_leave_one_liner", "true", "false", LANG_OC,
     "[obj foo:1 bar:2];\n",
     "[ obj foo : 1 bar : 2 ] ;\n",
     "[ obj\nfoo : 1\nbar : 2 ] ;\n", "nl_oc_msg_args=true",
     [] { parent_of("[", CT_OC_MSG); nth("foo")->type = CT_OC_MSG_NAME; nth("bar")->type = CT_OC_MSG_NAME; } },
};

// Where a row has two functions, as in the multi-line argument rows, fparen is called with index 0
// and 1. That works because the texts have no other '(' in between.
INSTANTIATE_TEST_SUITE_P(Declarations, NewlineOptionTest, ::testing::ValuesIn(g_decl_cases), case_name);

//! Sets a flag on every comma of the text.
void flag_commas(pcf_flag_e flag)
{
   // Walks the complete list and marks each comma, whatever list it belongs to, so it suits texts
   // in which all commas are meant to be treated alike.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      if (chunk_is_token(pc, CT_COMMA))
      {
         pc->flags |= flag;
      }
   }
}


// Rows for the side of a line break on which an operator stands. 'lead' and 'trail' move it across
// a break that is already there and leave 'x = a && b;' on one line; the '_break' forms add the
// break. With a break on both sides plain 'lead' and 'trail' do nothing, while the '_force' forms
// keep just one of them. 'join' removes the break. Commas of enums and base classes are told by a
// flag on the first comma, so the second list in the same text shows that other commas follow
// their own option.
const OptionCase g_position_cases[] =
{
   { "pos_bool", "lead", "ignore", LANG_CPP,
     "x = a &&\nb;\n",
     "x = a\n&& b ;\n",
     "x = a &&\nb ;\n" },
   { "pos_bool", "trail", "lead", LANG_CPP,
     "x = a\n&& b;\n",
     "x = a &&\nb ;\n",
     "x = a\n&& b ;\n" },
   { "pos_bool", "lead_break", "lead", LANG_CPP,
     "x = a && b;\n",
     "x = a\n&& b ;\n",
     "x = a && b ;\n" },
   { "pos_bool", "trail_break", "trail", LANG_CPP,
     "x = a && b;\n",
     "x = a &&\nb ;\n",
     "x = a && b ;\n" },
   { "pos_bool", "trail_force", "trail", LANG_CPP,
     "x = a\n&&\nb;\n",
     "x = a &&\nb ;\n",
     "x = a\n&&\nb ;\n" },
   { "pos_bool", "lead_force", "lead", LANG_CPP,
     "x = a\n&&\nb;\n",
     "x = a\n&& b ;\n",
     "x = a\n&&\nb ;\n" },
   { "pos_compare", "lead", "ignore", LANG_CPP,
     "x = a ==\nb;\n",
     "x = a\n== b ;\n",
     "x = a ==\nb ;\n" },
   { "pos_conditional", "lead", "ignore", LANG_CPP,
     "x = a ?\nb :\nc;\n",
     "x = a\n? b\n: c ;\n",
     "x = a ?\nb :\nc ;\n", nullptr,
     [] { retype(":", CT_COND_COLON); } },
   { "pos_comma", "lead", "ignore", LANG_CPP,
     "f(a,\nb);\n",
     "f ( a\n, b ) ;\n",
     "f ( a ,\nb ) ;\n" },
   { "pos_comma", "join", "ignore", LANG_CPP,
     "f(a,\nb);\n",
     "f ( a , b ) ;\n",
     "f ( a ,\nb ) ;\n" },
   // enum commas follow their own option, other lists keep their place
   { "pos_enum_comma", "lead", "ignore", LANG_CPP,
     "enum E {\nA,\nB\n};\nf(a,\nb);\n",
     "enum E {\nA\n, B\n} ;\nf ( a ,\nb ) ;\n",
     "enum E {\nA ,\nB\n} ;\nf ( a ,\nb ) ;\n", nullptr,
     [] { nth(",")->flags |= PCF_IN_ENUM; } },
   { "pos_class_comma", "lead", "ignore", LANG_CPP,
     "class C : public X,\npublic Y {\n};\nf(a,\nb);\n",
     "class C : public X\n, public Y {\n} ;\nf ( a\n, b ) ;\n",
     "class C : public X ,\npublic Y {\n} ;\nf ( a\n, b ) ;\n", "pos_comma=lead",
     [] { nth(",")->flags |= PCF_IN_CLASS_BASE; } },
   { "pos_assign", "join", "ignore", LANG_CPP,
     "x =\ny;\n",
     "x = y ;\n",
     "x =\ny ;\n" },
   { "pos_assign", "lead", "ignore", LANG_CPP,
     "x =\ny;\n",
     "x\n= y ;\n",
     "x =\ny ;\n" },
   { "pos_arith", "lead", "ignore", LANG_CPP,
     "x = a %\nb ^\nc;\n",
     "x = a\n% b\n^ c ;\n",
     "x = a %\nb ^\nc ;\n" },
   { "pos_shift", "trail", "ignore", LANG_CPP,
     "x = a\n<< b;\n",
     "x = a <<\nb ;\n",
     "x = a\n<< b ;\n" },
};

// The second value of a row is often not 'ignore' but a weaker form of the first, such as 'trail'
// against 'trail_break', so the pair shows just the difference between the two forms.
INSTANTIATE_TEST_SUITE_P(Positions, NewlineOptionTest, ::testing::ValuesIn(g_position_cases), case_name);

// Rows for the colon and the commas of constructor initialisers and base class lists. The colon's
// type has to be set by hand, as it selects the pair of options for constructors or for classes. A
// position option moves the colon across a break, while 'add' and 'remove' make or delete the
// break. In the row with pos_constr_comma=trail the comma before 'c(3)' also moves from the start
// of its line to the end of the line above.
const OptionCase g_colon_cases[] =
{
   { "nl_constr_colon", "add", "ignore", LANG_CPP,
     "Foo::Foo() : a(1), b(2) {}\n",
     "Foo :: Foo ( ) :\na ( 1 ) , b ( 2 ) { }\n",
     "Foo :: Foo ( ) : a ( 1 ) , b ( 2 ) { }\n", nullptr,
     [] { retype(":", CT_CONSTR_COLON); } },
   { "nl_constr_colon", "remove", "ignore", LANG_CPP,
     "Foo()\n:\na(1) {}\n",
     "Foo ( ) : a ( 1 ) { }\n",
     "Foo ( )\n:\na ( 1 ) { }\n", nullptr,
     [] { retype(":", CT_CONSTR_COLON); } },
   { "pos_constr_colon", "lead", "ignore", LANG_CPP,
     "Foo() :\na(1) {}\n",
     "Foo ( )\n: a ( 1 ) { }\n",
     "Foo ( ) :\na ( 1 ) { }\n", nullptr,
     [] { retype(":", CT_CONSTR_COLON); } },
   { "pos_constr_colon", "trail", "ignore", LANG_CPP,
     "Foo()\n: a(1) {}\n",
     "Foo ( ) :\na ( 1 ) { }\n",
     "Foo ( )\n: a ( 1 ) { }\n", nullptr,
     [] { retype(":", CT_CONSTR_COLON); } },
   { "nl_constr_init_args", "add", "ignore", LANG_CPP,
     "Foo() : a(1), b(2)\n, c(3) {}\n",
     "Foo ( ) : a ( 1 ) ,\nb ( 2 ) ,\nc ( 3 ) { }\n",
     "Foo ( ) : a ( 1 ) , b ( 2 )\n, c ( 3 ) { }\n", "pos_constr_comma=trail",
     [] { retype(":", CT_CONSTR_COLON); } },
   // a comma directly followed by a '//' comment gets no forced break
   { "nl_constr_init_args", "force", "ignore", LANG_CPP,
     "Foo() : a(1), // one\nb(2), c(3) {}\n",
     "Foo ( ) : a ( 1 ) , // one\nb ( 2 ) ,\nc ( 3 ) { }\n",
     "Foo ( ) : a ( 1 ) , // one\nb ( 2 ) , c ( 3 ) { }\n", "pos_constr_comma=trail",
     [] { retype(":", CT_CONSTR_COLON); } },
   { "pos_constr_comma", "lead", "ignore", LANG_CPP,
     "Foo() : a(1), b(2) {}\n",
     "Foo ( ) : a ( 1 )\n, b ( 2 ) { }\n",
     "Foo ( ) : a ( 1 ) , b ( 2 ) { }\n", "nl_constr_init_args=add",
     [] { retype(":", CT_CONSTR_COLON); } },
   { "nl_class_colon", "add", "ignore", LANG_CPP,
     "class A : public B {\n};\n",
     "class A :\npublic B {\n} ;\n",
     "class A : public B {\n} ;\n", nullptr,
     [] { retype(":", CT_CLASS_COLON); } },
   { "pos_class_colon", "lead", "ignore", LANG_CPP,
     "class A :\npublic B {\n};\n",
     "class A\n: public B {\n} ;\n",
     "class A :\npublic B {\n} ;\n", nullptr,
     [] { retype(":", CT_CLASS_COLON); } },
   { "nl_class_init_args", "remove", "ignore", LANG_CPP,
     "class A : public B,\npublic C, // c\npublic D {\n};\n",
     "class A : public B , public C , // c\npublic D {\n} ;\n",
     "class A : public B ,\npublic C , // c\npublic D {\n} ;\n", nullptr,
     [] { retype(":", CT_CLASS_COLON); } },
};

// In both lists a comma directly before a '//' comment keeps its place, since the comment already
// ends the line.
INSTANTIATE_TEST_SUITE_P(Colons, NewlineOptionTest, ::testing::ValuesIn(g_colon_cases), case_name);


/**
 * Inputs that a rule must leave alone (or change in one stated way) under
 * the options named: (options, language, input, expected, prepare).
 */
struct EdgeCase
{
   // Written like the shared options of an option row, "name=value" separated by blanks; an empty
   // text stands for default options only.
   const char  *options;
   std::size_t lang;
   const char  *input;
   const char  *expected;
   void        (*prepare)() = nullptr;
   // Set to false in the row where the semicolon rule and the brace pair take turns; there just
   // the text has to stay the same.
   bool        settles      = true;
};


//! The option table's formatting, used for single cases.
class NewlineEdgeTest : public NewlineOptionTest
{
};


TEST_F(NewlineEdgeTest, RulesLeaveWhatTheyDoNotOwn)
{
   // Each row holds a text that looks like a case for the option named but is not, with a short
   // reason above it. Most expected texts therefore repeat the line breaks of the input.
   const EdgeCase cases[] =
   {
      // a body that is itself a control statement, or spans three lines, is not joined
      { "nl_create_if_one_liner=true", LANG_CPP,
        "if (x)\nfor (;;) y();\n", "if ( x )\nfor ( ; ; ) y ( ) ;\n" },
      { "nl_create_if_one_liner=true", LANG_CPP,
        "if (x)\ny(1,\n2,\n3);\n", "if ( x )\ny ( 1 ,\n2 ,\n3 ) ;\n" },
      // the semicolons of a for header get no line break (the brace pair
      // pulls the closing brace up each time the semicolon rule breaks it)
      { "nl_after_semicolon=true", LANG_CPP,
        "for (i = 0; i < n; i++) { a; b; }\n", "for ( i = 0 ; i < n ; i ++ ) { a ;\nb ;\n}\n",
        nullptr, false },
      // a throw already on the line after the parenthesis stays there
      { "nl_before_throw=remove", LANG_CPP,
        "void f()\nthrow();\n", "void f ( )\nthrow ( ) ;\n" },
      // a square bracket that is no message and no assigned value gets no rule at all
      { "nl_remove_extra_newlines=1", LANG_CPP,
        "a[\n1] = 2;\n", "a [\n1 ] = 2 ;\n" },
      // a function body's closing brace ends its line even without nl_after_brace_close
      { "", LANG_CPP,
        "void f() {\n} int x;\n", "void f ( ) {\n}\nint x ;\n",
        [] { parent_of("{", CT_FUNC_DEF); } },
      // the while of a do, a semicolon or a parenthesis stay after the brace
      { "nl_after_brace_close=true", LANG_CPP,
        "do {\na;\n} while (b);\nf({\nc;\n});\n", "do {\na ;\n} while ( b ) ;\nf ( {\nc ;\n} ) ;\n" },
      // a class head inside parentheses gets no class brace rule
      { "nl_class_brace=add", LANG_CPP,
        "f(class A {\n});\n", "f ( class A {\n} ) ;\n",
        [] { parent_of("{", CT_CLASS); } },
      // a struct written on the brace's line is left alone
      { "nl_struct_brace=add", LANG_CPP,
        "struct S { int a; };\n", "struct S { int a ; } ;\n" },
      // no struct rule without a body
      { "nl_struct_brace=add", LANG_CPP,
        "struct S;\nstruct S s = {1};\n", "struct S ;\nstruct S s = { 1 } ;\n" },
      // a namespace alias gets no namespace rule
      { "nl_namespace_brace=add", LANG_CPP,
        "namespace A = B::C;\nnamespace N {\n}\n", "namespace A = B :: C ;\nnamespace N\n{\n}\n" },
      // a namespace marked as a one-liner stays
      { "nl_namespace_brace=add", LANG_CPP,
        "namespace N { int a; }\n", "namespace N { int a ; }\n",
        [] { flag_to_line_end("{", PCF_ONE_LINER); } },
      // a one-line #define is untouched
      { "nl_multi_line_define=true", LANG_CPP,
        "#define F(x) a + x\n", "# define F ( x ) a + x\n",
        [] { retype("(", CT_FPAREN_OPEN); parent_of("(", CT_MACRO_FUNC); } },
      // a constructor gets no return-type line break
      { "nl_func_type_name=add", LANG_CPP,
        "S::S() {\n}\n", "S :: S ( ) {\n}\n",
        [] { fparen(CT_FUNC_DEF); nth("S", 1)->type = CT_FUNC_CLASS_DEF; } },
      // an empty list takes the empty-list rules and none of the parameter rules
      { "nl_func_decl_start=add nl_func_decl_empty=remove", LANG_CPP,
        "int f(\n);\n", "int f ( ) ;\n",
        [] { fparen(CT_FUNC_PROTO); } },
      // a list on one line is left alone by the multi-line rules
      { "nl_func_call_args_multi_line=true nl_func_call_start_multi_line=true", LANG_CPP,
        "g(a, b);\n", "g ( a , b ) ;\n",
        [] { fparen(CT_FUNC_CALL); } },
   };

   for (const EdgeCase &c : cases)
   {
      const std::string opts = c.options;
      // format sets one option of its own on each call, so the row is wrapped into an option case
      // that sets nl_max to 0, and the options under test travel in the field for shared ones.
      // Both expected texts are the same because only one run is made.
      const OptionCase  oc   = { "nl_max", "0", "0", c.lang, c.input, c.expected, c.expected,
                                 opts.empty() ? nullptr : c.options, c.prepare, c.settles };

      EXPECT_EQ(c.expected, format(oc, "0")) << c.options << " on " << c.input;
   }
}


TEST_F(NewlinesTest, TryBlockIsMarkedAndCommentsAreNeverDispatched)
{
   parse("// head\ntry {\na();\n} catch (E e) {\nb();\n}\n");
   options::nl_remove_extra_newlines = 1;
   // The flag true is what the loop passes in its first round. The call is made directly, without
   // the loop, to look at the marks that this single walk leaves.
   newlines_cleanup_braces(true);

   // The mark covers the body of the 'try' up to and including its closing brace, the first '}' of
   // the text. 'b' in the catch body is outside.
   EXPECT_TRUE(find("a")->flags.test(PCF_IN_TRY_BLOCK));
   EXPECT_TRUE(find("}")->flags.test(PCF_IN_TRY_BLOCK));
   EXPECT_FALSE(find("b")->flags.test(PCF_IN_TRY_BLOCK));
   // the comment at the head is no code chunk: the line break after it stays
   EXPECT_EQ("// head\ntry {\na ( ) ;\n} catch ( E e ) {\nb ( ) ;\n}\n", render());
}


TEST_F(NewlinesTest, BracedInitialValueEndsTheInitialiserList)
{
   options::nl_constr_init_args = IARF_ADD;
   options::pos_constr_comma    = quorvel::TP_TRAIL;
   parse("Foo() : a{1}, b(2) {}\n");
   retype(":", CT_CONSTR_COLON);
   // The parse leaves 'a{1}' with braces and not parens. The walk over the initialisers ends
   // there, so the comma behind it gets no line break although nl_constr_init_args asks for one,
   // and nothing is counted.
   newlines_class_colon_pos(CT_CONSTR_COLON);
   EXPECT_EQ("Foo ( ) : a { 1 } , b ( 2 ) { }\n", render());
   EXPECT_EQ(0, cpd.changes);
}


TEST_F(NewlinesTest, ConstructorValuesAlignInCppOnly)
{
   const std::string text = "Foo() : m_a(1),\n        m_long(2) {}\n";

   // All four combinations are tried; the parens may line up only for C++ with a span of 1. The
   // casts give both list elements the same type.
   for (const std::size_t lang : { std::size_t(LANG_CPP), std::size_t(LANG_C) })
   {
      for (const unsigned span : { 0u, 1u })
      {
         // The loops stay within one test, so SetUp does not run in between and the options have
         // to be reset for each combination.
         test_support::reset_all_options();
         options::align_constr_value_span = span;
         parse(text, lang);
         retype(":", CT_CONSTR_COLON);
         // Paren 0 belongs to 'Foo()'. Parens 1 and 2 open the two values, and only they are
         // marked for the alignment.
         retype("(", CT_FPAREN_OPEN, 1);
         retype("(", CT_FPAREN_OPEN, 2);
         newlines_class_colon_pos(CT_CONSTR_COLON);
         // The alignment shows in the output column of the opening parens, not in the rendered
         // text, which ignores columns.
         const bool aligned = (nth("(", 1)->column == nth("(", 2)->column);

         EXPECT_EQ(span == 1 && lang == LANG_CPP, aligned) << "span " << span << " lang " << lang;
      }
   }
}



// Rows that work on the complete file or on runs of annotations. With nl_remove_extra_newlines at
// 2 the statements are joined even across a blank line, while comments and directives keep their
// lines and leading empty lines disappear. In the annotation rows a run is a series of annotations
// from the start of a line; nl_between_annotation changes the breaks inside it and
// nl_after_annotation the one behind its last member.
const OptionCase g_file_cases[] =
{
   { "nl_remove_extra_newlines", "2", "0", LANG_CPP,
     "int a;\n\nint b;\n// note\nint c;\n#define X 1\nint d;\n",
     "int a ; int b ;\n// note\nint c ;\n# define X 1\nint d ;\n",
     "int a ;\n\nint b ;\n// note\nint c ;\n# define X 1\nint d ;\n" },
   { "nl_remove_extra_newlines", "2", "0", LANG_CPP,
     "\n\nint a;\nint b;\n",
     "int a ; int b ;\n",
     "\n\nint a ;\nint b ;\n" },
   { "nl_between_annotation", "remove", "ignore", LANG_JAVA,
     "@A\n@B(1)\nvoid f();\n",
     "@A @B ( 1 )\nvoid f ( ) ;\n",
     "@A\n@B ( 1 )\nvoid f ( ) ;\n" },
   { "nl_between_annotation", "add", "ignore", LANG_JAVA,
     "@A @B(1)\nvoid f();\n",
     "@A\n@B ( 1 )\nvoid f ( ) ;\n",
     "@A @B ( 1 )\nvoid f ( ) ;\n" },
   { "nl_after_annotation", "add", "ignore", LANG_JAVA,
     "@A @B(1) void f();\n",
     "@A @B ( 1 )\nvoid f ( ) ;\n",
     "@A @B ( 1 ) void f ( ) ;\n" },
   // an annotation inside a line (a parameter's) is not the start of a run
   { "nl_after_annotation", "remove", "ignore", LANG_JAVA,
     "@A\nvoid f(@B\nint x);\n",
     "@A void f ( @B\nint x ) ;\n",
     "@A\nvoid f ( @B\nint x ) ;\n" },
};

// The annotation rows need no preparation: for Java the parse already recognises '@A' and its
// optional arguments.
INSTANTIATE_TEST_SUITE_P(WholeFile, NewlineOptionTest, ::testing::ValuesIn(g_file_cases), case_name);


TEST_F(NewlinesTest, ConstructorValueAlignmentFollowsItsThresholdAndGap)
{
   // packed behind their names, the parens of the two values stand three
   // columns apart; their common column is the one that gap 0 and no
   // threshold give
   struct Case
   {
      // A threshold of 0 means no limit; other values are the greatest distance in columns that is
      // still aligned.
      int      thresh;
      unsigned gap;
      bool     aligned;
      int      shift;     //!< columns right of the common column where the second paren ends
   };
   const Case cases[] =
   {
      { 0, 0, true,  0 },
      { 3, 0, true,  0 },   // just within the threshold
      { 2, 0, false, 0 },   // one column too far: the first paren stays behind its name
      { 0, 3, true,  2 },   // three blanks, not one, between the longer name and its paren
   };
   // Taken from the first row and compared with in all rows, so the row with gap 0 and no
   // threshold has to stay the first one in the table.
   std::size_t common = 0;

   for (const Case &c : cases)
   {
      test_support::reset_all_options();
      options::align_constr_value_span   = 1;
      options::align_constr_value_thresh = c.thresh;
      options::align_constr_value_gap    = c.gap;
      parse("Foo() : m_a(1),\n        m_long(2) {}\n", LANG_CPP);
      retype(":", CT_CONSTR_COLON);
      retype("(", CT_FPAREN_OPEN, 1);
      retype("(", CT_FPAREN_OPEN, 2);
      newlines_class_colon_pos(CT_CONSTR_COLON);

      // Zero stands for not yet known. The second paren belongs to the longer name, so its column
      // is the one the others have to reach.
      if (common == 0)
      {
         common = nth("(", 2)->column;
      }
      EXPECT_EQ(c.aligned, nth("(", 1)->column == nth("(", 2)->column) << "thresh " << c.thresh << " gap " << c.gap;
      // In the last row a gap of 3 puts three blanks between 'm_long' and its paren instead of
      // one, hence the shift of 2. Where the threshold refuses the alignment, this paren stays in
      // the common column and only the first one differs.
      EXPECT_EQ(static_cast<int>(common) + c.shift, static_cast<int>(nth("(", 2)->column))
         << "thresh " << c.thresh << " gap " << c.gap;
   }
}


TEST_F(NewlinesTest, OperatorsNeverMovePastCommentsBlankLinesOrDirectives)
{
   // In these texts the operator ends its line. Moving it to the next one would carry it past a
   // comment, a blank line or a directive, or break the continued line of a macro.
   const char *const texts[] =
   {
      "x = a && // why\nb;\n",
      "x = a &&\n// why\nb;\n",
      "x = a &&\n\nb;\n",
      "x = a &&\n#if X\nb\n#endif\n;\n",
      "#define Y a && \\\nb\n",
   };

   for (const char *text : texts)
   {
      parse(text);
      // The expected text is the list before the call, so the rows need no second text: the call
      // must change nothing.
      const std::string before = render();

      newlines_chunk_pos(CT_BOOL, quorvel::TP_LEAD);
      EXPECT_EQ(before, render()) << text;
   }
   // The opposite direction: the operator starts its line, and moving it up would carry it past
   // what stands at the end of the line before.
   const char *const trail_texts[] =
   {
      "x = a // why\n&& b;\n",
      "x = a\n/* why */ && b;\n",
      "x = a\n\n&& b;\n",
      "#if X\nx = a\n#endif\n&& b;\n",
   };

   for (const char *text : trail_texts)
   {
      parse(text);
      const std::string before = render();

      newlines_chunk_pos(CT_BOOL, quorvel::TP_TRAIL);
      EXPECT_EQ(before, render()) << text;
   }
   // an assignment stays before a braced initialiser
   parse("x =\n{ 1, 2 };\n");
   // With 'lead' the '=' would go to the line of the brace. Before a braced initialiser it has to
   // stay at the end of its line.
   newlines_chunk_pos(CT_ASSIGN, quorvel::TP_LEAD);
   EXPECT_EQ("x =\n{ 1 , 2 } ;\n", render());

   // commas of constant arguments are never touched
   parse("f(a,\nb);\n");
   // The flag is set on the comma itself, since that is the chunk on which the position pass
   // decides.
   flag_commas(PCF_IN_CONST_ARGS);
   newlines_chunk_pos(CT_COMMA, quorvel::TP_LEAD);
   EXPECT_EQ("f ( a ,\nb ) ;\n", render());
   EXPECT_EQ(0, cpd.changes);
}


TEST_F(NewlinesTest, DisallowedBlankLinesAreNarrowed)
{
   parse("void f()\n{\na;\n\n\n}\nb;\n\n\nc;\n");
   options::eat_blanks_before_close_brace = true;
   // Only the newline before the closing brace is refused its blank lines by the option set above.
   // The two blank lines between 'b;' and 'c;' are allowed and stay.
   newlines_remove_disallowed();
   EXPECT_EQ("void f ( )\n{\na ;\n}\nb ;\n\n\nc ;\n", render());
   EXPECT_EQ(1, cpd.changes);
   // A second call finds nothing left to narrow and must not raise the count, so the pass can be
   // repeated freely.
   newlines_remove_disallowed();
   EXPECT_EQ(1, cpd.changes);
}


// Without the options that refuse blank lines at braces or conditionals only
// the newline that starts the file can be narrowed.
TEST_F(NewlinesTest, DisallowedBlankLinesAtTheStartOfTheFile)
{
   // One row: the option for the start of the file, the text expected and the changes counted.
   const struct
   {
      iarf_e     start_of_file;
      const char *expected;
      int        changes;
   }
   cases[] =
   {
      { IARF_IGNORE, "\n\n\nvoid f ( )\n{\n\na ;\n}\n\n", 0 },
      { IARF_REMOVE, "\nvoid f ( )\n{\n\na ;\n}\n\n",       1 },
   };

   for (const auto &c : cases)
   {
      parse("\n\n\nvoid f()\n{\n\na;\n}\n\n");
      // The option is set after the parse and stays set for the next row, which overwrites it.
      // Even IARF_REMOVE only lowers the first newline from three breaks to one here; the newline
      // itself remains.
      options::nl_start_of_file = c.start_of_file;
      newlines_remove_disallowed();
      EXPECT_EQ(c.expected, render()) << c.start_of_file;
      EXPECT_EQ(c.changes, cpd.changes) << c.start_of_file;
   }
}


TEST_F(NewlinesTest, WholeFileRemovalKeepsCommentsAndDirectivesWhole)
{
   parse("a;\n/* x */\n\nb;\nc; // y\nd;\n#if Z\ne;\n#endif\n");
   newlines_remove_newlines();
   EXPECT_EQ("a ;\n/* x */\nb ; c ; // y\nd ;\n# if Z\ne ;\n# endif\n", render());
}


// The loop merges newline chunks that stand side by side only when there can
// be any: in the list it starts from, and after the annotation rule.
TEST_F(NewlinesTest, NewlineLoopMergesNewlinesThatStandSideBySide)
{
   // One row decides whether a chunk of the text is made an annotation, so that both places where
   // the loop merges newlines are reached.
   const struct
   {
      bool       annotated;            //!< an annotation stands in the file
      const char *expected;
   }
   cases[] =
   {
      { false, "int a ;\n\n\nint b ;\n" },
      { true,  "x\nint a ;\n\n\nint b ;\n" },
   };

   for (const auto &c : cases)
   {
      parse(c.annotated ? "x\nint a;\nint b;\n" : "int a;\nint b;\n");

      if (c.annotated)
      {
         find("x")->type = CT_ANNOTATION;
      }
      // The newline after 'int a;' is meant. With the extra line 'x' in front it is the second
      // newline of the list, otherwise the first.
      chunk_t *nl   = find_type(CT_NEWLINE, c.annotated ? 1 : 0);
      chunk_t extra = *nl;

      extra.nl_count = 3;
      // The newline with a count of 1 now has a neighbour with a count of 3. Merged, they give
      // three line breaks, the larger count and not the sum of four, as the expected texts show.
      chunk_add_after(&extra, nl);
      newline_loop();
      EXPECT_EQ(c.expected, render()) << c.annotated;
      // Only a lower bound is asked for, as other rules of the loop may count changes of their
      // own.
      EXPECT_LE(1, cpd.changes) << c.annotated;
   }
}


// Whether two newlines can stand side by side is followed through the edits
// of the newline passes; an edit made elsewhere leaves it open.
TEST_F(NewlinesTest, SideBySideNewlinesAreFollowedThroughTheEdits)
{
   parse("if (a) // c\n{\nb;\n}\nc;\n");
   // This call leaves no two newlines together and so gives the following checks a known starting
   // point.
   newlines_cleanup_dup();
   EXPECT_FALSE(newlines_side_by_side_possible());

   // a newline added inside a line stands between code
   newline_add_after(find("c"));
   EXPECT_FALSE(newlines_side_by_side_possible());

   // the brace goes up behind ')': the newlines after the comment and after
   // the brace meet
   newline_del_between(find(")"), find("{"));
   EXPECT_EQ("if ( a ) { // c\n\nb ;\n}\nc\n;\n", render());
   EXPECT_TRUE(newlines_side_by_side_possible());
   newlines_cleanup_dup();
   EXPECT_EQ("if ( a ) { // c\nb ;\n}\nc\n;\n", render());
   EXPECT_FALSE(newlines_side_by_side_possible());

   // an edit of another pass is not looked into; the walk that starts the
   // loop looks at the list itself
   chunk_t extra = *find_type(CT_NEWLINE);

   // The copy goes between 'b' and its semicolon, where no newlines meet. The answer is still yes,
   // because an insertion made directly into the list says nothing about its neighbours.
   chunk_add_after(&extra, find("b"));
   EXPECT_TRUE(newlines_side_by_side_possible());
   newlines_loop_start();
   EXPECT_FALSE(newlines_side_by_side_possible());
   // Here the copy really stands next to another newline, so the look at the list that starts the
   // loop has to find it.
   chunk_add_after(&extra, find_type(CT_NEWLINE));
   newlines_loop_start();
   EXPECT_TRUE(newlines_side_by_side_possible());
   // Each test that calls newlines_loop_start itself has to end the loop as well, or what the loop
   // remembers would still be in force for the tests after it.
   newlines_loop_end();
}


// The walk that starts the newline loop tells which of the token kinds that
// switch passes on stand in the file.
TEST_F(NewlinesTest, NewlineLoopStartTellsTheTokenKindsOfTheFile)
{
   // One row: the type given to 'x' and which of the three facts the walk must report for it. The
   // first row has none of these kinds and expects three times false.
   const struct
   {
      c_token_t retype;                //!< the type "x" gets, CT_NONE: none
      bool      annotations;
      bool      class_colons;
      bool      constr_colons;
   }
   cases[] =
   {
      { CT_NONE,         false, false, false },
      { CT_ANNOTATION,   true,  false, false },
      { CT_CLASS_COLON,  false, true,  false },
      { CT_CONSTR_COLON, false, false, true  },
   };

   for (const auto &c : cases)
   {
      // 'x' stands alone on the middle line, so giving it another type disturbs neither brackets
      // nor newlines.
      parse("a;\nx\nb;\n");

      if (c.retype != CT_NONE)
      {
         find("x")->type = c.retype;
      }
      // The facts are returned by value, so they can still be read after the checks that follow
      // and up to the end of the loop.
      const newline_loop_facts_t facts = newlines_loop_start();

      EXPECT_EQ(c.annotations, facts.annotations) << c.retype;
      EXPECT_EQ(c.class_colons, facts.class_colons) << c.retype;
      EXPECT_EQ(c.constr_colons, facts.constr_colons) << c.retype;
      EXPECT_FALSE(newlines_side_by_side_possible()) << c.retype;
      newlines_loop_end();
   }
}


// Inside the newline loop the brace pairs of one walk of the per-token rules
// serve the next walk only while no brace was added, deleted or moved.
TEST_F(NewlinesTest, BracePairsServeTheNextWalkOnlyWhileNoBraceChanged)
{
   parse("x {\na; }\ny {\nb; }\n");
   // The walks below are called between the loop's start and end, because brace pairs are
   // remembered only there.
   newlines_loop_start();
   newlines_cleanup_braces(false);
   EXPECT_EQ("x {\na ;\n}\ny {\nb ;\n}\n", render());

   // another pass puts a new '}' behind "a ;" in place of the old one
   chunk_t *close = find("}");
   // The copy is made while the old brace is still in the list, so the new one gets its level,
   // parent and flags and fits the same opening brace.
   chunk_t copy   = *close;
   // The newline is looked up before the brace is deleted; afterwards there would be no chunk to
   // ask for its predecessor.
   chunk_t *nl    = chunk_get_prev(close);

   chunk_add_after(&copy, find(";"));
   chunk_del(close);
   chunk_del(nl);
   // Checks the state made by hand: a new brace directly behind 'a ;', and the old one gone
   // together with its newline. Without this state the next walk would prove nothing.
   ASSERT_EQ("x {\na ; }\ny {\nb ;\n}\n", render());

   // A pair remembered from the first walk would name the deleted brace. The walk has to find the
   // new one and give it a line of its own again.
   newlines_cleanup_braces(false);
   EXPECT_EQ("x {\na ;\n}\ny {\nb ;\n}\n", render());
   newlines_loop_end();
}

// Without a blank-line option the rules still force newlines that may carry
// no blank lines to one line end, at the file's edges too; a single line end
// inside the file is left alone and counts nothing.
TEST_F(NewlinesTest, BlankLineRulesWithoutOptionsOnlyNarrowWhatMayNotGrow)
{
   // One row: text, the single option to set, the text expected and the changes counted.
   const struct
   {
      const char *input;
      const char *setting;             //!< the one option set, or null
      const char *expected;
      int        changes;
   }
   cases[] =
   {
      { "a;\nb;\n",               nullptr,                       "a ;\nb ;\n",               0 },
      { "a;\n\n\nb;\n",           nullptr,                       "a ;\n\n\nb ;\n",           0 },
      { "a;\nb;\n",               "nl_end_of_file",              "a ;\nb ;\n",               1 },
      { "a;\nb;\n\n\n",           "nl_end_of_file",              "a ;\nb ;\n",               1 },
      { "void f()\n{\n\n\na;\n}\n", "eat_blanks_after_open_brace", "void f ( )\n{\na ;\n}\n", 1 },
      { "void f()\n{\na;\n}\n",     "eat_blanks_after_open_brace", "void f ( )\n{\na ;\n}\n", 0 },
   };

   for (const auto &c : cases)
   {
      // Rows share one test, so the option of the previous row has to be cleared here.
      test_support::reset_all_options();
      parse(c.input);

      // The null setting gets an empty branch of its own, since building a std::string from a null
      // pointer in the next condition is not allowed.
      if (c.setting == nullptr)
      {
      }
      else if (std::string(c.setting) == "nl_end_of_file")
      {
         options::nl_end_of_file = IARF_FORCE;
      }
      else
      {
         options::eat_blanks_after_open_brace = true;
      }
      // At the end of the file a forced newline counts one change even when it already is a single
      // line end, as the third row shows. Inside the file an unchanged single line end counts
      // nothing, as in the first and the last row.
      do_blank_lines();
      EXPECT_EQ(c.expected, render()) << c.input;
      EXPECT_EQ(c.changes, cpd.changes) << c.input;
   }
}




} // namespace

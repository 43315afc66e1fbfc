/*
 * Feeds short source texts through the brace pass and checks the levels, bracket types, parents,
 * flags and virtual braces it leaves on the chunks, after first checking the frame stack and the
 * list of saved frames by themselves. The fixture's parse() fills the global list g_cl by
 * tokenizing, cleaning up and running the pass in that order; a test then looks chunks up by text
 * or type, or compares the whole list as one string. Indexes given to the lookups start anew with
 * each parse, so a chunk pointer has to be fetched again after the next one. Results also sit in
 * the global cpd.error_count, and options set by a test stay in force until TearDown resets them.
 */
#include "brace_cleanup.h"

#include "chunk_list.h"
#include "frame_list.h"
#include "keywords.h"
#include "lang_pawn.h"
#include "logger.h"
#include "options.h"
#include "ParseFrame.h"
#include "quorvel.h"
#include "tokenize.h"
#include "tokenize_cleanup.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

namespace options = quorvel::options;


using test_support::clear_chunk_list;
using test_support::plain;


/**
 * Tokenizes, cleans up and runs the brace pass over a text; helpers find
 * chunks by text and describe them.
 */
class BraceTest : public test_support::ParsedListTest
{
protected:
   // Options are global, so one that a test in this suite changes has to be in the list below, or
   // its value carries over into later tests. TearDown runs even when a failed ASSERT left the
   // test early, which is why tests don't restore options themselves.
   void TearDown() override
   {
      ParsedListTest::TearDown();

      // The element type is spelled out so that options of different value types can stand in one
      // list as pointers to their common base.
      for (quorvel::GenericOption *opt : std::initializer_list<quorvel::GenericOption *>{
              &options::indent_namespace, &options::indent_namespace_single_indent,
              &options::indent_namespace_limit, &options::indent_else_if,
              &options::indent_using_block, &options::mod_pawn_semicolon,
              &options::tok_split_gte })
      {
         opt->reset();
      }
   }


   // The steps depend on each other: the brace pass reads the cleaned-up tokens, and the Pawn
   // prescan runs over a list that already has its levels. The error count is not zeroed in this
   // method, so a test that parses several texts and compares the count has to reset it itself.
   void parse(std::size_t lang, const std::string &text)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();

      // lang is a set of bits, hence the mask test instead of a comparison.
      if (lang & LANG_PAWN)
      {
         pawn_prescan();
      }
   }


   //! The n-th chunk (from 0) whose text is text.
   chunk_t *find(const std::string &text, std::size_t n = 0)
   {
      return(test_support::find_chunk(text, n));
   }


   //! The n-th chunk of a type.
   chunk_t *find_type(c_token_t type, std::size_t n = 0)
   {
      // A linear walk from the head, so matches come in the order of the source text, with
      // inserted virtual chunks at the place where they were linked in.
      for (chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
      {
         if (pc->type == type)
         {
            if (n == 0)
            {
               return(pc);
            }
            // n holds the number of matches still to pass over: find_type(CT_VBRACE_CLOSE, 1)
            // skips the first closer and returns the second.
            --n;
         }
      }
      // Fewer than n + 1 matches give null. Tests use this to prove that no second virtual brace
      // or semicolon was added.
      return(nullptr);
   }


   /**
    * The code chunks as "text:TYPE/PARENT:level:brace_level" joined by
    * blanks; a virtual brace shows as "{v" or "}v".
    */
   std::string describe()
   {
      std::string res;

      for (chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
      {
         // Layout chunks are left out so that the expected strings depend on the code alone and
         // not on where its lines break.
         if (  chunk_is_newline(pc)
            || chunk_is_comment(pc))
         {
            continue;
         }

         if (!res.empty())
         {
            res += " ";
         }
         std::string text = plain(pc);

         // Markers stand in for the text of virtual braces, so that an expected string shows where
         // they were put and tells them from real braces.
         if (chunk_is_token(pc, CT_VBRACE_OPEN))
         {
            text = "{v";
         }
         else if (chunk_is_token(pc, CT_VBRACE_CLOSE))
         {
            text = "}v";
         }
         // For "if (a) b;" the a gives "a:WORD/NONE:1:0", as one bracket is open around it but no
         // brace, and the b gives "b:WORD/NONE:1:1", as a virtual brace counts for both levels.
         res += text + ":" + get_token_name(pc->type) + "/" + get_token_name(pc->parent_type)
                + ":" + std::to_string(pc->level) + ":" + std::to_string(pc->brace_level);
      }
      return(res);
   }


   //! Levels only: "text:level:brace_level" of the code chunks.
   std::string levels()
   {
      // Leaves the types out, so a test of nesting alone keeps passing when a token or parent type
      // changes.
      std::string res;

      for (chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
      {
         if (  chunk_is_newline(pc)
            || chunk_is_comment(pc))
         {
            continue;
         }

         if (!res.empty())
         {
            res += " ";
         }
         std::string text = chunk_is_token(pc, CT_VBRACE_OPEN) ? "{v"
                            : chunk_is_token(pc, CT_VBRACE_CLOSE) ? "}v" : plain(pc);
         res += text + ":" + std::to_string(pc->level) + ":" + std::to_string(pc->brace_level);
      }
      return(res);
   }


   /**
    * Every chunk has all three levels set: the pp level differs from its
    * "not set" value; the level and brace level (which start at 0, so an
    * unset one cannot be told apart) are below the number of chunks, so no
    * counter wrapped below zero, and the brace level, which counts only the
    * braces among the brackets, is at most the level.
    */
   void expect_all_levels_set()
   {
      std::size_t count = 0;

      for (chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
      {
         // Counted in a first walk, because the bound must be known before the first chunk is
         // compared.
         count++;
      }

      for (chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
      {
         // A failed ASSERT returns from this method only: the scan stops at the first bad chunk,
         // while the calling test goes on.
         ASSERT_NE(pc->pp_level, PP_LEVEL_NOT_SET) << plain(pc) << " line " << pc->orig_line;
         // The strict comparison holds even at the extreme: five opening parentheses and nothing
         // else have the levels 0 to 4, all below the count of 5.
         ASSERT_LT(pc->level, count) << plain(pc) << " line " << pc->orig_line;
         ASSERT_LE(pc->brace_level, pc->level) << plain(pc) << " line " << pc->orig_line;
      }
   }

};


// ---------------------------------------------------------------------------
// Parse frame

TEST(ParseFrameTest, NewFrameHoldsOnlyTheDummy)
{
   // The bottom entry is a dummy of type CT_EOF, so top() has something to return before the first
   // push and size() starts at 1.
   ParseFrame frm;

   EXPECT_EQ(frm.size(), 1U);
   EXPECT_FALSE(frm.empty());
   EXPECT_EQ(frm.top().type, CT_EOF);
   EXPECT_EQ(frm.top().indent, 1U);
   EXPECT_EQ(frm.top().indent_tmp, 1U);
   EXPECT_EQ(frm.top().indent_tab, 1U);
   EXPECT_EQ(frm.top().pc, nullptr);
   EXPECT_EQ(frm.top().stage, brace_stage_e::NONE);

   // Popping with just the dummy left keeps it in place, yet poped() still reports it. A surplus
   // closer therefore can't drain the stack.
   frm.pop(__func__, __LINE__);
   EXPECT_EQ(frm.size(), 1U);
   EXPECT_EQ(frm.top().type, CT_EOF);
   EXPECT_EQ(frm.poped().type, CT_EOF);
}


TEST(ParseFrameTest, PushPopAndInheritance)
{
   // A pushed entry gets its values from three places: the chunk (type, level, line, directive
   // flag), the entry below it (indent_tab, indent_cont) and fixed defaults (indent and
   // brace_indent 0, parent CT_NONE).
   ParseFrame frm;
   chunk_t    a;
   chunk_t    b;

   a.type        = CT_BRACE_OPEN;
   a.orig_line   = 3;
   a.level       = 2;
   a.flags       = PCF_IN_PREPROC;
   b.type        = CT_PAREN_OPEN;
   b.orig_line   = 4;

   // Set on the dummy before the push, so that the 7 and the true found in the new entry can only
   // have come from the entry below.
   frm.top().indent_tab  = 7;
   frm.top().indent_cont = true;
   frm.push(&a, __func__, __LINE__, brace_stage_e::BRACE2);
   EXPECT_EQ(frm.top().type, CT_BRACE_OPEN);
   EXPECT_EQ(frm.top().level, 2U);
   EXPECT_EQ(frm.top().open_line, 3U);
   // The entry keeps the chunk's address, so the chunk has to live as long as the entry is used.
   EXPECT_EQ(frm.top().pc, &a);
   EXPECT_EQ(frm.top().stage, brace_stage_e::BRACE2);
   EXPECT_TRUE(frm.top().in_directive);
   EXPECT_EQ(frm.top().indent_tab, 7U);
   EXPECT_TRUE(frm.top().indent_cont);
   EXPECT_EQ(frm.top().parent, CT_NONE);
   EXPECT_EQ(frm.top().indent, 0U);
   EXPECT_EQ(frm.top().brace_indent, 0U);
   EXPECT_EQ(frm.top().pop_chunk, nullptr);

   frm.push(&b, __func__, __LINE__);
   EXPECT_EQ(frm.size(), 3U);
   // prev() counts down from the top: with the dummy, a and b on the stack, one step below b is a
   // and two steps below is the dummy.
   EXPECT_EQ(frm.prev().pc, &a);
   EXPECT_EQ(frm.prev(2).type, CT_EOF);

   frm.pop(__func__, __LINE__);
   // The removed entry stays readable through poped() after the pop.
   EXPECT_EQ(frm.poped().pc, &b);
   EXPECT_EQ(frm.top().pc, &a);

   // Pushing null is allowed and makes an entry without a chunk, whose type is CT_NONE.
   frm.push(nullptr);
   EXPECT_EQ(frm.top().pc, nullptr);
   EXPECT_EQ(frm.top().type, CT_NONE);
}


TEST(ParseFrameTest, BadIndexesThrow)
{
   ParseFrame       frm;
   const ParseFrame &cfrm = frm;

   // Valid distances run from 1 to size() - 1. A new frame has size 1, so no distance is valid,
   // not even the one that prev() takes by default.
   EXPECT_THROW(frm.prev(), std::invalid_argument);
   EXPECT_THROW(frm.prev(0), std::invalid_argument);
   EXPECT_THROW(cfrm.prev(1), std::invalid_argument);
   // at() reports a bad index with another exception type than prev(), so a handler for one
   // doesn't catch the other.
   EXPECT_THROW(frm.at(1), std::out_of_range);

   chunk_t a;
   frm.push(&a, __func__, __LINE__);
   // With two entries, prev(1) reaches the dummy, while prev(2) would look below the bottom.
   EXPECT_NO_THROW(frm.prev(frm.size() - 1));
   EXPECT_THROW(frm.prev(frm.size()), std::invalid_argument);

   try
   {
      frm.prev(0);
      // Reached only if prev(0) returned, so a missing exception fails the test instead of passing
      // unnoticed.
      FAIL();
   }
   catch (const std::invalid_argument &ex)
   {
      const std::string what = ex.what();
      // The text is searched up to the colon, because the line number behind it moves with edits
      // to that source.
      EXPECT_NE(what.find("ParseFrame.cpp:"), std::string::npos) << what;
      EXPECT_NE(what.find(" idx can't be zero"), std::string::npos) << what;
   }
}


TEST(ParseFrameTest, CopiesAreIndependent)
{
   ParseFrame frm;
   chunk_t    a;

   frm.push(&a, __func__, __LINE__);
   frm.level = 4;

   ParseFrame copy = frm;

   // Both the pop and the clear act on the source frame after the copy was taken. If the two
   // shared their entries, the copy would lose its second one here. The chunks themselves are not
   // copied: both frames point to the same a.
   frm.pop(__func__, __LINE__);
   frm.clear();
   EXPECT_EQ(copy.size(), 2U);
   EXPECT_EQ(copy.level, 4U);
   EXPECT_EQ(copy.top().pc, &a);
   // clear() goes back to the state of a new frame: just the dummy, level 0 and no conditional.
   EXPECT_EQ(frm.size(), 1U);
   EXPECT_EQ(frm.level, 0U);
   EXPECT_EQ(frm.in_ifdef, CT_NONE);
}


// ---------------------------------------------------------------------------
// Frame list

TEST(FrameListTest, PushPopAndSerialNumbers)
{
   std::vector<ParseFrame> frames;
   ParseFrame              frm;

   fl_pop(frames, frm);   // nothing saved: unchanged
   EXPECT_EQ(frm.size(), 1U);

   frm.level = 3;
   fl_push(frames, frm);
   // Read after the first push, this is the number that push gave to the live frame. The second
   // push saves a copy under it and moves the live frame on to first + 1. Just the step is
   // compared, so the test doesn't depend on where the numbering starts.
   const std::size_t first = frm.ref_no;
   frm.level = 5;
   fl_push(frames, frm);
   EXPECT_EQ(frm.ref_no, first + 1);
   EXPECT_EQ(frames.back().ref_no, first);

   // Frames come back last in, first out: level 5 was saved second and returns first, then level
   // 3.
   fl_pop(frames, frm);
   EXPECT_EQ(frm.level, 5U);
   fl_pop(frames, frm);
   EXPECT_EQ(frm.level, 3U);
   EXPECT_TRUE(frames.empty());
}


// ---------------------------------------------------------------------------
// Levels and bracket types

TEST_F(BraceTest, LevelsOfNestedBrackets)
{
   // An opener and its closer carry the level outside them, and their contents are one deeper. The
   // 1 in x[1] lies within "{", "(" and "[", so its level is 3, but its brace level is 1, as the
   // "{" is the only brace around it.
   parse(LANG_C, "int a[2] = { f(x[1], (y)) };\n");
   EXPECT_EQ(levels(),
             "int:0:0 a:0:0 [:0:0 2:1:0 ]:0:0 =:0:0 {:0:0 f:1:1 (:1:1 x:2:1 [:2:1 1:3:1 ]:2:1 ,:2:1 "
             "(:2:1 y:3:1 ):2:1 ):1:1 }:0:0 ;:0:0");
   EXPECT_EQ(find("{")->parent_type, CT_ASSIGN);
   expect_all_levels_set();
}


TEST_F(BraceTest, StatementParensAndForHeader)
{
   parse(LANG_C, "for (i = 0; i < n; i++) x++;\n");

   chunk_t *open = find("(");
   chunk_t *close = find(")");

   EXPECT_EQ(open->type, CT_SPAREN_OPEN);
   EXPECT_EQ(open->parent_type, CT_FOR);
   EXPECT_EQ(close->type, CT_SPAREN_CLOSE);
   EXPECT_EQ(close->parent_type, CT_FOR);
   // The flag covers what lies between the parentheses; neither the closer nor the code behind it
   // has it.
   EXPECT_FALSE(close->flags.test(PCF_IN_SPAREN));

   for (chunk_t *pc = open->next; pc != close; pc = pc->next)
   {
      EXPECT_TRUE(pc->flags.test(PCF_IN_SPAREN)) << plain(pc);
      EXPECT_TRUE(pc->flags.test(PCF_IN_FOR)) << plain(pc);
   }
   // The two semicolons of the header belong to the for and don't end a statement, otherwise the
   // body would be taken to start after the first one.
   EXPECT_EQ(find(";")->parent_type, CT_FOR);
   EXPECT_EQ(find(";", 1)->parent_type, CT_FOR);
   // The first i begins a statement. The second follows a header semicolon and begins just an
   // expression.
   EXPECT_TRUE(find("i")->flags.test(PCF_STMT_START));
   EXPECT_TRUE(find("i", 1)->flags.test(PCF_EXPR_START));
   EXPECT_FALSE(find("i", 1)->flags.test(PCF_STMT_START));
   EXPECT_EQ(find("<")->type, CT_COMPARE);

   // the body is braced virtually with the for as parent
   EXPECT_EQ(find_type(CT_VBRACE_OPEN)->parent_type, CT_FOR);
   EXPECT_EQ(find_type(CT_VBRACE_CLOSE)->parent_type, CT_FOR);
   // The header's parenthesis is closed by now, so the 1 comes from the virtual brace alone.
   EXPECT_EQ(find("x")->level, 1U);
}


TEST_F(BraceTest, ParenTypesByKeyword)
{
   struct case_t
   {
      std::size_t lang;
      const char  *text;
      const char  *paren;
      c_token_t   type;
      c_token_t   parent;
   };
   // The type of a parenthesis follows from the keyword in front of it. A plain call such as f(a)
   // has none, so it keeps CT_PAREN_OPEN and no parent.
   const case_t cases[] =
   {
      { LANG_C,    "while (a) b;\n",            "(", CT_SPAREN_OPEN, CT_WHILE       },
      { LANG_C,    "switch (a) { }\n",          "(", CT_SPAREN_OPEN, CT_SWITCH      },
      { LANG_C,    "if (a) { }\n",              "(", CT_SPAREN_OPEN, CT_IF          },
      { LANG_C,    "f(a);\n",                   "(", CT_PAREN_OPEN,  CT_NONE        },
      { LANG_JAVA, "synchronized (a) { }\n",    "(", CT_SPAREN_OPEN, CT_SYNCHRONIZED },
      { LANG_CPP,  "try { } catch (E e) { }\n", "(", CT_SPAREN_OPEN, CT_CATCH       },
      { LANG_D,    "version (X) { }\n",         "(", CT_SPAREN_OPEN, CT_D_VERSION_IF },
      { LANG_ECMA, "function (a) { }\n",        "(", CT_FPAREN_OPEN, CT_FUNCTION    },
   };

   for (const case_t &c : cases)
   {
      parse(c.lang, c.text);
      chunk_t *pc = find(c.paren);
      ASSERT_NE(pc, nullptr) << c.text;
      EXPECT_EQ(pc->type, c.type) << c.text << " got " << get_token_name(pc->type);
      EXPECT_EQ(pc->parent_type, c.parent) << c.text << " got " << get_token_name(pc->parent_type);
      // Relies on the enum placing each closing type directly after its opening type; reordering
      // c_token_t would break this check.
      EXPECT_EQ(chunk_skip_to_match(pc)->type, c.type + 1) << c.text;
   }
}


TEST_F(BraceTest, BraceParents)
{
   parse(LANG_ECMA, "var f = function (a) { };\n");
   EXPECT_EQ(find("{")->parent_type, CT_FUNCTION);
   EXPECT_EQ(find("}")->parent_type, CT_FUNCTION);

   parse(LANG_CPP, "int f() { return {1}; }\nint x = {2};\n");
   EXPECT_EQ(find("{", 1)->parent_type, CT_RETURN);
   // Openers and closers are numbered differently: the function's "{" comes first, but the first
   // "}" is the one of the returned list, which closes before the function does.
   EXPECT_EQ(find("}", 0)->parent_type, CT_RETURN);
   EXPECT_EQ(find("{", 2)->parent_type, CT_ASSIGN);
   // a brace after '=' does not start a new statement
   EXPECT_FALSE(find("2")->flags.test(PCF_STMT_START));
}


// ---------------------------------------------------------------------------
// Virtual braces of brace-less bodies

TEST_F(BraceTest, IfElseGetVirtualBraces)
{
   parse(LANG_C, "if (a) b; else c;\nd;\n");
   // A virtual pair has the level of the statement it belongs to, and its closer comes after the
   // body's semicolon, in front of the else.
   EXPECT_EQ(describe(),
             "if:IF/NONE:0:0 (:SPAREN_OPEN/IF:0:0 a:WORD/NONE:1:0 ):SPAREN_CLOSE/IF:0:0 "
             "{v:VBRACE_OPEN/IF:0:0 b:WORD/NONE:1:1 ;:SEMICOLON/NONE:1:1 }v:VBRACE_CLOSE/IF:0:0 "
             "else:ELSE/NONE:0:0 {v:VBRACE_OPEN/ELSE:0:0 c:WORD/NONE:1:1 ;:SEMICOLON/NONE:1:1 "
             "}v:VBRACE_CLOSE/ELSE:0:0 d:WORD/NONE:0:0 ;:SEMICOLON/NONE:0:0");
   EXPECT_TRUE(find("b")->flags.test(PCF_STMT_START));
   EXPECT_TRUE(find("c")->flags.test(PCF_STMT_START));
   // d can only start a statement because the else body was closed before it.
   EXPECT_TRUE(find("d")->flags.test(PCF_STMT_START));
   EXPECT_EQ(cpd.error_count, 0);
}


TEST_F(BraceTest, NestedBracelessStatementsCloseTogether)
{
   parse(LANG_C, "if (a) if (b) c; d;\n");
   // One semicolon ends both bodies. c stands at 2:2, then the two virtual closers follow at
   // levels 1 and 0, and d is back at 0.
   EXPECT_EQ(levels(),
             "if:0:0 (:0:0 a:1:0 ):0:0 {v:0:0 if:1:1 (:1:1 b:2:1 ):1:1 {v:1:1 c:2:2 ;:2:2 }v:1:1 "
             "}v:0:0 d:0:0 ;:0:0");
   EXPECT_EQ(find_type(CT_VBRACE_CLOSE, 0)->parent_type, CT_IF);
   EXPECT_EQ(find_type(CT_VBRACE_CLOSE, 1)->parent_type, CT_IF);
}


TEST_F(BraceTest, ElseIfFormsOneStatement)
{
   parse(LANG_C, "if (a) b; else if (c) d; else e;\n");
   // The "if" behind the else becomes CT_ELSEIF and the else opens no virtual brace of its own.
   // That is why the final e is at level 1 and not one deeper per link of the chain.
   EXPECT_EQ(find("if", 1)->type, CT_ELSEIF);
   EXPECT_EQ(find("(", 1)->type, CT_SPAREN_OPEN);
   EXPECT_EQ(find("(", 1)->parent_type, CT_ELSEIF);
   EXPECT_EQ(find_type(CT_VBRACE_OPEN, 1)->parent_type, CT_ELSEIF);
   EXPECT_EQ(find_type(CT_VBRACE_OPEN, 2)->parent_type, CT_ELSE);
   EXPECT_EQ(find("e")->level, 1U);

   // with indent_else_if an 'if' on the next line is the else body
   options::indent_else_if = true;
   parse(LANG_C, "if (a) b; else\nif (c) d;\n");
   // The option and the line break together make the difference: the "if" keeps its type and moves
   // to level 1, inside the virtual brace of the else.
   EXPECT_EQ(find("if", 1)->type, CT_IF);
   EXPECT_EQ(find("if", 1)->level, 1U);
   EXPECT_EQ(find_type(CT_VBRACE_OPEN, 1)->parent_type, CT_ELSE);
}


TEST_F(BraceTest, DoWhile)
{
   parse(LANG_C, "do x; while (a);\ny;\n");
   EXPECT_EQ(find("while")->type, CT_WHILE_OF_DO);
   // The first semicolon ends the body x; the second ends the whole do statement and is marked as
   // belonging to it.
   EXPECT_EQ(find(";", 1)->parent_type, CT_WHILE_OF_DO);
   EXPECT_EQ(find_type(CT_VBRACE_OPEN)->parent_type, CT_DO);
   EXPECT_EQ(find_type(CT_VBRACE_CLOSE)->parent_type, CT_DO);
   EXPECT_EQ(find("x")->level, 1U);
   EXPECT_EQ(find("y")->level, 0U);
   EXPECT_TRUE(find("y")->flags.test(PCF_STMT_START));
   EXPECT_EQ(cpd.error_count, 0);
}


TEST_F(BraceTest, StageErrorsAreCounted)
{
   struct case_t
   {
      std::size_t lang;
      const char  *text;
      int         errors;
   };
   const case_t cases[] =
   {
      { LANG_C,   "do { } x;\n",                   1 }, // no while after the do body
      { LANG_C,   "if x;\n",                       1 }, // no paren after if
      { LANG_CPP, "if constexpr (a) { }\n",        0 },
      { LANG_C,   "do { } while (a) x;\n",         1 }, // no semicolon after the condition
      { LANG_C,   "while (a) { }\n",               0 },
   };

   for (const case_t &c : cases)
   {
      // The counter is global and adds up over the rows, so without this reset a row would include
      // the errors of those before it.
      cpd.error_count = 0;
      parse(c.lang, c.text);
      EXPECT_EQ(cpd.error_count, c.errors) << c.text;
      // A counted error does not end the pass: the chunks behind it must have their levels as
      // well.
      expect_all_levels_set();
   }
}


TEST_F(BraceTest, BracedInitializerBodyKeepsItsSemicolon)
{
   // the virtual closing brace must follow the semicolon, so that making the
   // braces real gives 'if (a) { x = {1}; }'
   const char *texts[] =
   {
      "if (a) x = {1};\ny;\n",
      "if (a) int x{1};\ny;\n",
      "if (a) x = {1}, z = {2};\ny;\n",
   };

   for (const char *text : texts)
   {
      parse(LANG_CPP, text);
      // The closing brace of an initializer looks like the end of a body, but the statement runs
      // on to its semicolon. In the third text the comma after "{1}" even starts another variable,
      // so the closer has to wait until after "{2};".
      chunk_t *vclose = find_type(CT_VBRACE_CLOSE);
      ASSERT_NE(vclose, nullptr) << text;
      EXPECT_TRUE(chunk_is_token(vclose->prev, CT_SEMICOLON)) << text << ": " << describe();
      EXPECT_EQ(vclose->parent_type, CT_IF) << text;
      EXPECT_EQ(find("y")->level, 0U) << text;
      // A closer placed at the initializer's brace and another at the semicolon would show up here
      // as a second one.
      EXPECT_EQ(find_type(CT_VBRACE_CLOSE, 1), nullptr) << text;
   }
}


TEST_F(BraceTest, BodyAfterADirective)
{
   // the virtual brace follows the newline that ends the directive
   parse(LANG_C, "if (a)\n#define X 1\n   b;\nc;\n");
   chunk_t *vopen = find_type(CT_VBRACE_OPEN);
   ASSERT_NE(vopen, nullptr);
   EXPECT_TRUE(chunk_is_newline(vopen->prev));
   // Two chunks back stands the 1 of the #define, which proves that the brace lies beyond the
   // directive's line.
   EXPECT_TRUE(chunk_is_token(vopen->prev->prev, CT_NUMBER));
   EXPECT_FALSE(vopen->flags.test(PCF_IN_PREPROC));
   EXPECT_EQ(find("b")->level, 1U);
   EXPECT_EQ(find("c")->level, 0U);

   // after a pragma line it goes before the directive
   parse(LANG_C, "if (a)\n#pragma foo\n   b;\nc;\n");
   vopen = find_type(CT_VBRACE_OPEN);
   ASSERT_NE(vopen, nullptr);
   EXPECT_TRUE(chunk_is_token(vopen->next, CT_PREPROC)) << describe();
   EXPECT_FALSE(vopen->flags.test(PCF_IN_PREPROC));
   EXPECT_EQ(find("b")->level, 1U);
   EXPECT_EQ(find("c")->level, 0U);
}


TEST_F(BraceTest, CSharpCatchWhenAndUsing)
{
   parse(LANG_CS, "try { } catch (E e) when (x) { }\n");
   EXPECT_EQ(find("(")->type, CT_SPAREN_OPEN);
   // Brace 0 belongs to the try. The handler's brace takes the when as its parent, since that is
   // the last part of the header before it.
   EXPECT_EQ(find("{", 1)->parent_type, CT_WHEN);
   EXPECT_EQ(cpd.error_count, 0);
   // the filter's paren is a statement paren as well, closed as one
   EXPECT_EQ(find("(", 1)->type, CT_SPAREN_OPEN);
   EXPECT_EQ(find("(", 1)->parent_type, CT_WHEN);
   EXPECT_EQ(find(")", 1)->type, CT_SPAREN_CLOSE);
   EXPECT_TRUE(find("x")->flags.test(PCF_IN_SPAREN));
   EXPECT_FALSE(find("{", 1)->flags.test(PCF_IN_SPAREN));
   // a call of something named 'when' keeps its plain paren
   parse(LANG_CS, "when (x);\n");
   EXPECT_EQ(find("(")->type, CT_PAREN_OPEN);

   // stacked using statements share one block unless indent_using_block
   options::indent_using_block = false;
   parse(LANG_CS, "using (x) using (y) z();\nw();\n");
   ASSERT_NE(find_type(CT_VBRACE_OPEN), nullptr);
   // One virtual pair serves both headers, which puts z at level 1.
   EXPECT_EQ(find_type(CT_VBRACE_OPEN, 1), nullptr);
   EXPECT_EQ(find("z")->level, 1U);
   EXPECT_EQ(find("w")->level, 0U);
   options::indent_using_block = true;
   parse(LANG_CS, "using (x) using (y) z();\nw();\n");
   // Now the second using is the body of the first and each has its own pair, which puts z at
   // level 2. A single semicolon still closes both, so w returns to 0.
   EXPECT_NE(find_type(CT_VBRACE_OPEN, 1), nullptr);
   EXPECT_EQ(find("z")->level, 2U);
   EXPECT_EQ(find("w")->level, 0U);
}


TEST_F(BraceTest, SwitchLinks)
{
   parse(LANG_C, "switch (a) { case 1: break; default: break; }\ncase 2: break;\n");
   chunk_t *sw = find("switch");

   EXPECT_EQ(find("{")->parent_type, CT_SWITCH);
   // parent() is a link to the switch chunk itself and goes beyond the type in parent_type: it
   // tells which switch a case, default or break belongs to.
   EXPECT_EQ(find("{")->parent(), sw);
   EXPECT_EQ(find("case")->parent_type, CT_SWITCH);
   EXPECT_EQ(find("case")->parent(), sw);
   EXPECT_EQ(find("default")->parent(), sw);
   EXPECT_EQ(find("break")->parent(), sw);
   // at file level there is nothing to link to
   EXPECT_EQ(find("case", 1)->parent(), nullptr);
   // Index 2 is the break behind the closing brace; the two before it stand inside the switch.
   EXPECT_EQ(find("break", 2)->parent(), nullptr);
}


// ---------------------------------------------------------------------------
// Preprocessor

TEST_F(BraceTest, IfBranchWithoutElseLeavesNoTrace)
{
   parse(LANG_C, "#if X\nvoid f() {\n#endif\nint y;\n");
   // The brace opened inside the #if is never closed. With no #else, the state from before the #if
   // comes back at the #endif, so y is at level 0.
   EXPECT_EQ(find("y")->level, 0U);
   EXPECT_EQ(find("y")->brace_level, 0U);
   // The "#" of a conditional has the level outside, while the rest of the #if line already counts
   // as inside it.
   EXPECT_EQ(find("#")->pp_level, 0U);
   EXPECT_EQ(find("X")->pp_level, 1U);
   EXPECT_EQ(find("void")->pp_level, 1U);
   EXPECT_EQ(find("#", 1)->pp_level, 0U);
   EXPECT_EQ(find("y")->pp_level, 0U);
}


TEST_F(BraceTest, FirstBranchDecidesAfterEndif)
{
   parse(LANG_C, "#if X\nvoid f() {\n#else\nvoid g() {\n#endif\nint y;\n}\n");
   EXPECT_EQ(find("{", 1)->level, 0U);   // the else branch restarts from the #if
   // Both branches open a brace, but just the first one's state is carried past the #endif. One
   // brace is then open, and the single "}" balances it.
   EXPECT_EQ(find("y")->level, 1U);
   EXPECT_EQ(find("}")->level, 0U);
   EXPECT_EQ(find("#", 1)->pp_level, 0U);
   EXPECT_EQ(find("#", 2)->pp_level, 0U);
   EXPECT_EQ(find("#")->parent_type, CT_PP_IF);
   EXPECT_EQ(find("#", 1)->parent_type, CT_PP_ELSE);
   EXPECT_EQ(cpd.error_count, 0);
}


TEST_F(BraceTest, ElifChainAndNesting)
{
   parse(LANG_C,
         "#if A\n{\n#elif B\n{\n#elif C\n{ {\n#else\n#if D\n{\n#endif\n#endif\nx;\n}\n");
   // The branches open one, one and two braces, and the #else opens one in a nested #if. The first
   // branch decides, so x is at level 1 and not at 2 or more.
   EXPECT_EQ(find("x")->level, 1U);
   EXPECT_EQ(find("}")->level, 0U);
   // Braces are numbered over all branches: 0 for A, 1 for B, 2 and 3 for C. Index 3 is the inner
   // one of C, and its level 1 shows that C restarted from 0.
   EXPECT_EQ(find("{", 3)->level, 1U);
   EXPECT_EQ(find("{", 4)->level, 0U);   // '#if D' inside the else branch
}


TEST_F(BraceTest, DefineBodyHasItsOwnFrame)
{
   parse(LANG_C, "void f() {\n#define M { a(\nint x;\n}\n");
   // The macro body starts from the level around the directive, here 1. Its "{" puts a at 2, and
   // what it leaves open is dropped at the line's end, so int is back at 1.
   EXPECT_EQ(find("#")->level, 1U);
   EXPECT_EQ(find("#")->brace_level, 1U);
   EXPECT_EQ(find("M")->level, 1U);
   EXPECT_EQ(find("a")->level, 2U);
   EXPECT_EQ(find("int")->level, 1U);
   EXPECT_EQ(find("}")->level, 0U);
}


TEST_F(BraceTest, MismatchedCloserInsideDirectiveIsIgnored)
{
   parse(LANG_C, ")\n#define M )\nint x;\n");
   // Neither ")" has an opener, one at file level and one inside the directive. Both are passed
   // over without moving the level or counting as an error.
   EXPECT_EQ(find("int")->level, 0U);
   EXPECT_EQ(cpd.error_count, 0);
}


TEST_F(BraceTest, UnexpectedCloserEndsWithStatus1)
{
   // EXPECT_EXIT runs the statement in a child process and matches what that writes to stderr, so
   // the log has to be directed there inside the statement.
   EXPECT_EXIT({ log_init(stderr); parse(LANG_C, "void f( }\n"); },
               ::testing::ExitedWithCode(1), "Unexpected '}' for 'PAREN_OPEN', which was on line 1");
}


TEST_F(BraceTest, ConditionalWithoutIfEndsWithStatus70)
{
   // Both calls end the process with status 70, yet with different messages, as the two directives
   // notice the lack of an #if in different checks.
   EXPECT_EXIT(parse(LANG_C, "#endif\n"), ::testing::ExitedWithCode(70), "without corresponding #if");
   EXPECT_EXIT(parse(LANG_C, "#else\n"), ::testing::ExitedWithCode(70), "pp_level is ZERO");
}


// ---------------------------------------------------------------------------
// Namespaces

TEST_F(BraceTest, NamespaceBodies)
{
   parse(LANG_CPP, "namespace a {\nint f() { }\nint g;\n}\nint h;\n");
   EXPECT_EQ(find("{")->parent_type, CT_NAMESPACE);
   // Index 1, because the first "}" ends f.
   EXPECT_EQ(find("}", 1)->parent_type, CT_NAMESPACE);
   EXPECT_TRUE(find("g")->flags.test(PCF_IN_NAMESPACE));
   EXPECT_TRUE(find("}", 1)->flags.test(PCF_IN_NAMESPACE));
   EXPECT_FALSE(find("h")->flags.test(PCF_IN_NAMESPACE));
   // The flag starts behind the opening brace but includes the closing one, so the two braces
   // differ in it.
   EXPECT_FALSE(find("{")->flags.test(PCF_IN_NAMESPACE));

   // A using directive has no body: the keyword namespace and the semicolon both get the using as
   // their parent.
   parse(LANG_CPP, "using namespace std;\n");
   EXPECT_EQ(find("using")->type, CT_USING);
   EXPECT_EQ(find("namespace")->parent_type, CT_USING);
   EXPECT_EQ(find("std")->parent_type, CT_NAMESPACE);
   EXPECT_EQ(find(";")->parent_type, CT_USING);
}


TEST_F(BraceTest, NamespaceLongBlock)
{
   struct case_t
   {
      unsigned    limit;
      const char  *text;
      bool        long_block;
   };
   const case_t cases[] =
   {
      { 5, "namespace a {\n\n\n\n\n\n\n}\n",   true  },   // 6 lines between
      { 5, "namespace a {\n\n\n\n\n\n}\n",     false },   // 5 lines between
      { 0, "namespace a {\n\n\n\n\n\n\n\n}\n", false },
      { 5, "namespace a { int x; }\n",        false },   // braces on one line
   };

   for (const case_t &c : cases)
   {
      options::indent_namespace_limit = c.limit;
      parse(LANG_CPP, c.text);
      EXPECT_EQ(find("{")->flags.test(PCF_LONG_BLOCK), c.long_block) << c.text;
      EXPECT_EQ(find("}")->flags.test(PCF_LONG_BLOCK), c.long_block) << c.text;
   }
}


TEST_F(BraceTest, NestedNamespaceSingleIndent)
{
   const char *text = "namespace a {\nnamespace b {\nint x;\n}\n}\nint y;\n";

   parse(LANG_CPP, text);
   // Without the options each namespace brace counts, so x is two deep.
   EXPECT_EQ(find("x")->brace_level, 2U);

   options::indent_namespace               = true;
   options::indent_namespace_single_indent = true;
   parse(LANG_CPP, text);
   EXPECT_EQ(find("x")->brace_level, 1U);
   // With both options on, the inner pair adds nothing: its closer stays at 1 like x, and the
   // outer one returns to 0.
   EXPECT_EQ(find("}")->brace_level, 1U);
   EXPECT_EQ(find("}", 1)->brace_level, 0U);
   EXPECT_EQ(find("y")->brace_level, 0U);
}


// ---------------------------------------------------------------------------
// Pawn and D

TEST_F(BraceTest, PawnAndDCloseBodiesAtABrace)
{
   parse(LANG_D, "void f() { if (a) x }\n");
   chunk_t *vclose = find_type(CT_VBRACE_CLOSE);
   ASSERT_NE(vclose, nullptr);
   // The body has no semicolon. The function's real "}" ends it, and the virtual closer is put in
   // between, after x and at the function's inner level.
   EXPECT_EQ(plain(vclose->prev), "x");
   EXPECT_EQ(vclose->level, 1U);
   EXPECT_EQ(find("}")->level, 0U);
}


TEST_F(BraceTest, PawnVirtualSemicolons)
{
   parse(LANG_PAWN, "main()\n{\n   if (a)\n      b = 1\n   c = 2\n}\n");
   chunk_t *vsemi = find_type(CT_VSEMICOLON);
   ASSERT_NE(vsemi, nullptr) << describe();
   // In Pawn the line end finishes the statement. The virtual semicolon goes after the 1 and
   // closes the if body too, so c is back at the level of the function's body.
   EXPECT_EQ(plain(vsemi->prev), "1");
   EXPECT_EQ(find("c")->level, 1U);
   EXPECT_EQ(find("main")->type, CT_FUNC_DEF);
   EXPECT_EQ(find("{")->parent_type, CT_FUNC_DEF);
   EXPECT_EQ(find("}")->parent_type, CT_FUNC_DEF);
}


TEST_F(BraceTest, PawnDoWhileGetsItsSemicolon)
{
   parse(LANG_PAWN, "main()\n{\n   do\n      i--\n   while (i > 0)\n   j = 1\n}\n");
   EXPECT_EQ(find("while")->type, CT_WHILE_OF_DO);
   // Index 1, as the first ")" belongs to main().
   chunk_t *close = find(")", 1);
   ASSERT_NE(close, nullptr);
   ASSERT_TRUE(chunk_is_token(close->next, CT_VSEMICOLON)) << describe();
   EXPECT_EQ(close->next->parent_type, CT_WHILE_OF_DO);
   EXPECT_EQ(find("j")->level, 1U);
   EXPECT_EQ(cpd.error_count, 0);

   // a line end inside parentheses ends no statement
   parse(LANG_PAWN, "main()\n{\n   if (a)\n      f(1,\n        2)\n}\n");
   chunk_t *vsemi = find_type(CT_VSEMICOLON);
   ASSERT_NE(vsemi, nullptr) << describe();
   EXPECT_EQ(plain(vsemi->prev), ")");
   // The break after "1," lies within the call, so the sole virtual semicolon is the one after the
   // closing ")".
   EXPECT_EQ(find_type(CT_VSEMICOLON, 1), nullptr) << describe();
}


TEST_F(BraceTest, PawnPrescan)
{
   parse(LANG_PAWN, "forward f(a);\ng(b);\nnew x = 1 +\n  2\nh(c)\n   return c\n");
   // A name counts as a prototype after forward or when a semicolon ends its line. h has neither
   // and is followed by a body, which makes it a definition.
   EXPECT_EQ(find("f")->type, CT_FUNC_PROTO);
   EXPECT_EQ(find("g")->type, CT_FUNC_PROTO);
   EXPECT_EQ(find("h")->type, CT_FUNC_DEF);

   chunk_t *vsemi = find_type(CT_VSEMICOLON);
   ASSERT_NE(vsemi, nullptr);
   EXPECT_EQ(plain(vsemi->prev), "2");   // the '+' continues the line
   EXPECT_TRUE(vsemi->str.empty());

   chunk_t *vopen = find_type(CT_VBRACE_OPEN);
   ASSERT_NE(vopen, nullptr);
   // The body of h has no braces of its own, so a virtual pair is added with the function as its
   // parent.
   EXPECT_EQ(vopen->parent_type, CT_FUNC_DEF);
   EXPECT_EQ(find("return")->level, 1U);
   chunk_t *vclose = find_type(CT_VBRACE_CLOSE);
   ASSERT_NE(vclose, nullptr);
   EXPECT_EQ(vclose->level, 0U);

   // the one virtual semicolon of a declaration goes after its last code
   const char *decls[][2] =
   {
      { "new x = 1 +\n  2\n",          "2" },
      { "new x = 1 +\n// why\n  2\n",  "2" },
      { "new x = 1 +\n\n/* a */\n 2\n", "2" },
      { "const y = 4\n",               "4" },
   };

   for (const auto &d : decls)
   {
      parse(LANG_PAWN, d[0]);
      chunk_t *semi = find_type(CT_VSEMICOLON);
      ASSERT_NE(semi, nullptr) << d[0];
      // The step back passes over comments but would stop at a newline, so a semicolon placed on a
      // line of its own fails here.
      EXPECT_EQ(plain(chunk_get_prev_nc(semi)), d[1]) << d[0];
      EXPECT_EQ(find_type(CT_VSEMICOLON, 1), nullptr) << d[0];
   }
}


TEST_F(BraceTest, PawnScrubEmptiesSemicolonAfterIfBody)
{
   // With this option on, an added virtual semicolon has the text ";", which gives the scrub
   // something to remove.
   options::mod_pawn_semicolon = true;
   parse(LANG_PAWN, "main() {\n   if (a) { b(); }\n   c();\n}\n");

   chunk_t *brace = find("}");
   ASSERT_EQ(brace->parent_type, CT_IF);
   chunk_t *vsemi = pawn_add_vsemi_after(brace);
   ASSERT_TRUE(chunk_is_token(vsemi, CT_VSEMICOLON)) << describe();
   EXPECT_EQ(plain(vsemi), ";");
   // The scrub empties the text but leaves the chunk in the list, so vsemi is still valid
   // afterwards. The brace in front of it has CT_IF as its parent, and that decides the case.
   pawn_scrub_vsemi();
   EXPECT_TRUE(vsemi->str.empty());
   // the one after the function body keeps its text
   chunk_t *fsemi = pawn_add_vsemi_after(find("}", 1));
   EXPECT_EQ(plain(fsemi), ";");
   pawn_scrub_vsemi();
   EXPECT_EQ(plain(fsemi), ";");
}


// ---------------------------------------------------------------------------
// Robustness

TEST_F(BraceTest, DeepNestingDoesNotExhaustTheStack)
{
   const std::size_t depth = 100000;
   std::string       text;

   // Builds 20000 nested bodies. Handling that called itself once per body could run out of stack
   // at such depths.
   for (std::size_t i = 0; i < depth / 5; ++i)
   {
      text += "if (a) ";
   }
   text += "x;\ny;\n";
   parse(LANG_C, text);
   // One semicolon has to close all 20000 virtual braces, which y at level 0 confirms.
   EXPECT_EQ(find("x")->level, depth / 5);
   EXPECT_EQ(find("y")->level, 0U);

   // a D closing brace ends every body at once
   text = "void f() { ";

   for (std::size_t i = 0; i < depth; ++i)
   {
      text += "if (a) ";
   }
   text += "x }\ny;\n";
   parse(LANG_D, text);
   EXPECT_EQ(find("y")->level, 0U);
   EXPECT_EQ(find("}")->level, 0U);

   // open parentheses without end
   parse(LANG_C, std::string(depth, '('));
   // An opener carries the level outside itself, so the last of 100000 stands at 99999. The input
   // ends with all of them open, which must not stop the parse.
   EXPECT_EQ(g_cl.GetTail()->level, depth - 1);
}

} // namespace

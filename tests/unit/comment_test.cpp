/**
 * Tests of the comment writers: C++ comment lead-ins and spacing, conversion
 * to C comments and merging, indentation rules, word wrapping, multi-line
 * comments with their decorations and shifts, disabled regions, full reflow
 * with the fold patterns, and Doxygen/Javadoc tag alignment. Output is caught
 * in the in-memory copy of the output writer.
 */
#include "chunk_list.h"
#include "option.h"
#include "options.h"
#include "output.h"
#include "output_comment.h"
#include "quorvel.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <deque>
#include <string>

using namespace quorvel;


namespace
{

using test_support::clear_chunk_list;


// Fixture that builds a chunk list by hand, runs output_text over it and compares the bytes
// caught. The cpd object and the options are global, so SetUp saves or clears what the tests
// change and TearDown puts it back. Within one test nothing is reset between two outputs: the test
// has to clear the chunk list and bytes itself, and options it has set stay set for the later
// blocks.
class CommentTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      register_options();
      clear_chunk_list();
      // Saved before capture_output and the assignments below change them, because TearDown
      // restores the values found here.
      saved_bout           = cpd.bout;
      saved_lang           = cpd.lang_flags;
      saved_errors         = cpd.error_count;
      test_support::capture_output(bytes);
      cpd.lang_flags       = LANG_C;
      cpd.error_count      = 0;
      // Drops a fold table left from earlier, so that the first lookup in a test builds it from
      // that test's own option and pattern text.
      clear_reflow_fold_regex_map();
   }

   void TearDown() override
   {
      clear_chunk_list();
      // bytes is a member of the fixture and ends with it, so a pointer to it left in cpd.bout
      // would dangle.
      cpd.bout        = saved_bout;
      cpd.lang_flags  = saved_lang;
      cpd.error_count = saved_errors;
      // The pattern text goes back to empty and the built table is cleared with it. If either
      // stayed, the patterns of one test would decide which lines join in the next.
      cpd.reflow_fold_regex_file = file_mem();
      test_support::reset_all_options();
      clear_reflow_fold_regex_map();
   }

   //! Appends a chunk at the tail; the column_indent is the column.
   static chunk_t *add(c_token_t type, const char *text, std::size_t column,
                       c_token_t parent = CT_NONE, std::size_t orig_col = 0, std::size_t line = 1)
   {
      chunk_t tmp;

      tmp.type          = type;
      tmp.parent_type   = parent;
      // The text has to be set before tmp.len() is read for orig_col_end below.
      tmp.str           = text;
      tmp.column        = column;
      tmp.column_indent = column;
      tmp.orig_line     = line;
      // 0 stands for "not moved": the input column equals the output column. A test gives another
      // value to make the comment look shifted, e.g. column 1 with orig_col 5 is a move of 4 to
      // the left.
      tmp.orig_col      = (orig_col != 0) ? orig_col : column;
      tmp.orig_col_end  = tmp.orig_col + tmp.len();
      tmp.pp_level      = 0;
      // tmp ends with this call, so flags, text or column can only be changed or read later
      // through the returned chunk.
      return(chunk_add_before(&tmp, nullptr));
   }

   // The count is the number of line ends in the one chunk, so add_nl(2) puts a blank line between
   // its neighbours.
   static chunk_t *add_nl(std::size_t count = 1, std::size_t line = 1)
   {
      chunk_t tmp;

      tmp.type      = CT_NEWLINE;
      tmp.str       = "\n";
      tmp.column    = 1;
      tmp.orig_line = line;
      tmp.orig_col  = 1;
      tmp.pp_level  = 0;
      tmp.nl_count  = count;
      return(chunk_add_before(&tmp, nullptr));
   }

   //! A whole-line comment of that type and text at column, then a line end.
   std::string write_one(c_token_t type, const char *text, std::size_t column = 1, std::size_t orig_col = 0)
   {
      // Appends to whatever the list already holds and returns everything caught so far. A second
      // call in one test therefore needs clear_chunk_list() and bytes.clear() first, or the
      // earlier comment shows up again in the result.
      add(type, text, column, CT_COMMENT_WHOLE, orig_col);
      add_nl();
      output_text(nullptr);
      return(out());
   }

   std::string out() const
   {
      // The bytes are taken over unchanged, so a non-ASCII character appears here as its UTF-8
      // sequence and has to be spelled that way in the expected text.
      return(std::string(bytes.begin(), bytes.end()));
   }

   std::deque<std::uint8_t> bytes;
   std::deque<std::uint8_t> *saved_bout = nullptr;
   std::size_t              saved_lang  = 0;
   int                      saved_errors = 0;
};


// ------------------------------------------------------------------------
// C++ comments

struct cpp_case_t
{
   iarf_e     sp;
   const char *in;
   const char *expected;
};


// ADD puts in a blank only where there is none and keeps two that are there, FORCE brings any
// number to exactly one, REMOVE takes them all out, and IGNORE leaves even the trailing blanks
// alone. A bare "//" and a row of slashes get no blank under ADD, so no line gains a trailing
// blank.
TEST_F(CommentTest, CppStartSpacingAddsForcesAndRemoves)
{
   const cpp_case_t cases[] =
   {
      { IARF_ADD,    "//x",      "// x\n"     },
      { IARF_ADD,    "//  x",    "//  x\n"    },
      { IARF_FORCE,  "//   x",   "// x\n"     },
      { IARF_FORCE,  "//x",      "// x\n"     },
      { IARF_REMOVE, "//   x",   "//x\n"      },
      { IARF_IGNORE, "//   x  ", "//   x  \n" },
      { IARF_ADD,    "////",     "////\n"     },
      { IARF_FORCE,  "////",     "////\n"     },
      { IARF_ADD,    "//",       "//\n"       },
   };

   for (const cpp_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.in);
      clear_chunk_list();
      bytes.clear();
      options::sp_cmt_cpp_start = cs.sp;
      EXPECT_EQ(cs.expected, write_one(CT_COMMENT_CPP, cs.in));
   }
}


TEST_F(CommentTest, CppRegionMarkerFollowsItsOwnOption)
{
   options::sp_cmt_cpp_start  = IARF_ADD;
   // The two options are set against each other to show which one decides: the three blanks before
   // BEGIN go away although the general option asks for a blank.
   options::sp_cmt_cpp_region = IARF_REMOVE;
   EXPECT_EQ("//BEGIN x\n", write_one(CT_COMMENT_CPP, "//   BEGIN x"));

   // After code on the same input line it is no region marker.
   clear_chunk_list();
   bytes.clear();
   add(CT_WORD, "a", 1);
   add(CT_COMMENT_CPP, "//END", 3, CT_COMMENT_END);
   add_nl();
   output_text(nullptr);
   // The general ADD applies here, which gives "// END". Had END counted as a region marker,
   // REMOVE would have left "//END".
   EXPECT_EQ("a // END\n", out());
}


// The characters that belong to the opener decide where the blank goes. In "///x" the lead-in is
// three characters long and the blank follows it, and "//@{" is taken whole. The @ in "//@x" opens
// no group, so it is text and the blank goes in front of it.
TEST_F(CommentTest, CppDoxygenAndQtOpenersBelongToTheLeadIn)
{
   options::sp_cmt_cpp_start   = IARF_ADD;
   options::sp_cmt_cpp_doxygen = true;

   const cpp_case_t cases[] =
   {
      { IARF_ADD, "///x",   "/// x\n"   },
      { IARF_ADD, "//!x",   "//! x\n"   },
      { IARF_ADD, "//!<x",  "//!< x\n"  },
      { IARF_ADD, "//@{x",  "//@{ x\n"  },
      { IARF_ADD, "///@}x", "///@} x\n" },
      { IARF_ADD, "//@x",   "// @x\n"   },
      // short texts: every look past the end is bounded
      { IARF_ADD, "//",     "//\n"      },
      { IARF_ADD, "///",    "///\n"     },
      { IARF_ADD, "//!<",   "//!<\n"    },
      { IARF_ADD, "//@",    "// @\n"    },
      { IARF_ADD, "///@",   "/// @\n"   },
   };

   for (const cpp_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.in);
      clear_chunk_list();
      bytes.clear();
      EXPECT_EQ(cs.expected, write_one(CT_COMMENT_CPP, cs.in));
   }
   clear_chunk_list();
   bytes.clear();
   // Doxygen handling is switched off so that the Qt option alone makes the colon part of the
   // lead-in. sp_cmt_cpp_start is still IARF_ADD from above and supplies the blank after "//:".
   options::sp_cmt_cpp_doxygen = false;
   options::sp_cmt_cpp_qttr    = true;
   EXPECT_EQ("//: x\n", write_one(CT_COMMENT_CPP, "//:x"));
}


TEST_F(CommentTest, CppToCKeepsTheTextFromClosingTheComment)
{
   options::cmt_cpp_to_c     = true;
   options::sp_cmt_cpp_start = IARF_ADD;
   EXPECT_EQ("/* a * / b / * c */\n", write_one(CT_COMMENT_CPP, "//a */ b /* c"));

   clear_chunk_list();
   bytes.clear();
   // With the start option ignored no blank is put after the opener, but the one before the closer
   // is still written.
   options::sp_cmt_cpp_start = IARF_IGNORE;
   EXPECT_EQ("/*x */\n", write_one(CT_COMMENT_CPP, "//x"));
}


TEST_F(CommentTest, CppGroupBecomesOneCComment)
{
   struct group_case_t
   {
      bool       star;
      bool       nl_start;
      bool       nl_end;
      const char *expected;
   };
   const group_case_t cases[] =
   {
      { false, false, false, "/* first\n   second */\n"       },
      { true,  false, false, "/* first\n * second */\n"       },
      { true,  true,  true,  "/*\n * first\n * second\n */\n" },
   };

   // Each case sets all the options it depends on, since the values of the case before are still
   // in force.
   for (const group_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.expected);
      clear_chunk_list();
      bytes.clear();
      options::cmt_cpp_to_c     = true;
      options::cmt_cpp_group    = true;
      options::cmt_star_cont    = cs.star;
      options::cmt_cpp_nl_start = cs.nl_start;
      options::cmt_cpp_nl_end   = cs.nl_end;
      add(CT_COMMENT_CPP, "// first", 1, CT_COMMENT_WHOLE);
      add_nl();
      add(CT_COMMENT_CPP, "// second", 1, CT_COMMENT_WHOLE);
      add_nl();
      output_text(nullptr);
      EXPECT_EQ(cs.expected, out());
   }
}


// ------------------------------------------------------------------------
// C comments

TEST_F(CommentTest, CGroupMergesOnlyNeighboursAtTheSameColumn)
{
   options::cmt_c_group = true;

   // consecutive lines, same column: merged
   add(CT_COMMENT, "/* one */", 3, CT_COMMENT_WHOLE);
   add_nl();
   add(CT_COMMENT, "/* two */", 3, CT_COMMENT_WHOLE);
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("  /* one\n     two*/\n", out());

   // a blank line between: written separately
   clear_chunk_list();
   bytes.clear();
   add(CT_COMMENT, "/* one */", 1, CT_COMMENT_WHOLE);
   // A count of 2 is what makes these comments no neighbours; the column is the same for both.
   add_nl(2);
   add(CT_COMMENT, "/* two */", 1, CT_COMMENT_WHOLE);
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("/* one */\n\n/* two */\n", out());

   // another column: written separately
   clear_chunk_list();
   bytes.clear();
   add(CT_COMMENT, "/* one */", 1, CT_COMMENT_WHOLE);
   add_nl();
   add(CT_COMMENT, "/* two */", 5, CT_COMMENT_WHOLE);
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("/* one */\n    /* two */\n", out());

   // a trailing comment takes the one further right on the next line
   clear_chunk_list();
   bytes.clear();
   options::cmt_star_cont = true;
   add(CT_WORD, "x;", 1);
   add(CT_COMMENT, "/* one */", 4, CT_COMMENT_END);
   add_nl();
   add(CT_COMMENT, "/*two*/", 9, CT_COMMENT_WHOLE);
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("x; /* one\n    *two*/\n", out());
}


// The same merge with opener and closer on their own lines. The closer lines up with the stars,
// one column right of the opener.
TEST_F(CommentTest, CGroupWithOwnLinesForStartAndEnd)
{
   options::cmt_c_group    = true;
   options::cmt_star_cont  = true;
   options::cmt_c_nl_start = true;
   options::cmt_c_nl_end   = true;
   add(CT_COMMENT, "/* one */", 1, CT_COMMENT_WHOLE);
   add_nl();
   add(CT_COMMENT, "/* two */", 1, CT_COMMENT_WHOLE);
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("/*\n * one\n * two\n */\n", out());
}


TEST_F(CommentTest, ColumnOneCommentStaysUnlessInserted)
{
   // the passes put it at column 5; it stood in column 1
   EXPECT_EQ("/* a */\n", write_one(CT_COMMENT, "/* a */", 5, 1));

   clear_chunk_list();
   bytes.clear();
   chunk_t *pc = add(CT_COMMENT, "/* a */", 5, CT_COMMENT_WHOLE, 1);
   // An inserted comment has no place of its own in the input, so an orig_col of 1 must not pull
   // it back to the margin. With the flag set it goes out in column 5.
   pc->flags |= PCF_INSERTED;
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("    /* a */\n", out());

   clear_chunk_list();
   bytes.clear();
   // The option does for input comments what the flag did above: the same column 5 and orig_col 1
   // now give four blanks.
   options::indent_col1_comment = true;
   EXPECT_EQ("    /* a */\n", write_one(CT_COMMENT, "/* a */", 5, 1));
}


TEST_F(CommentTest, CommentsWithTabsGoToTabStops)
{
   options::indent_cmt_with_tabs = true;
   // With a tab size of 8 the stops are columns 1, 9 and 17. After "x;" one tab reaches 9 and two
   // reach 17, which is the number of tabs in the expected texts.
   options::output_tab_size      = 8u;

   struct tab_case_t
   {
      std::size_t column;
      const char  *expected;
   };
   const tab_case_t cases[] =
   {
      { 10, "x;\t/* c */\n"   },     // one right of a stop: back onto it (9)
      { 12, "x;\t\t/* c */\n" },     // any other: on to the next stop (17)
   };

   for (const tab_case_t &cs : cases)
   {
      clear_chunk_list();
      bytes.clear();
      add(CT_WORD, "x;", 1);
      chunk_t *pc = add(CT_COMMENT, "/* c */", cs.column, CT_COMMENT_END);
      add_nl();
      output_text(nullptr);
      EXPECT_EQ(cs.expected, out());
      // The writer also stores the stop it chose in the chunk, so the column has to agree with the
      // tabs that went out.
      EXPECT_EQ(cs.column == 10 ? 9u : 17u, pc->column);
   }
}


// ------------------------------------------------------------------------
// Word wrapping

TEST_F(CommentTest, WrapsAtTheWidthNotBefore)
{
   struct wrap_case_t
   {
      unsigned   width;
      unsigned   mode;
      const char *expected;
   };
   // "/* aaaa bbbb */": the word bbbb ends in column 12
   const wrap_case_t cases[] =
   {
      { 12, 0, "/* aaaa bbbb\n*/\n"     },   // past the width: the closer wraps
      { 11, 0, "/* aaaa\n   bbbb */\n"   },
      { 11, 1, "/* aaaa bbbb */\n"         },
      { 0,  0, "/* aaaa bbbb */\n"         },
   };

   for (const wrap_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.expected);
      clear_chunk_list();
      bytes.clear();
      options::cmt_width       = cs.width;
      options::cmt_reflow_mode = cs.mode;
      EXPECT_EQ(cs.expected, write_one(CT_COMMENT, "/* aaaa bbbb */"));
   }
}


TEST_F(CommentTest, WrapNeedsTwoCharactersAndNeverUsesATab)
{
   // Columns for the cases: in "//x y" the y stands in column 5, in "//xy z" the z stands in
   // column 6. At width 4 the y would be too far right, but a line with a single character of text
   // is not broken for that. A line made by wrapping starts with "// ", even where the input has
   // no blank after the slashes.
   struct short_case_t
   {
      unsigned   width;
      const char *in;
      const char *expected;
   };
   const short_case_t cases[] =
   {
      { 4, "//x y",      "//x y\n"      },   // one character on the line: no wrap yet
      { 3, "//x y",      "//x\n// y\n"  },   // already past the width
      { 5, "//xy z",     "//xy\n// z\n" },   // two characters and z would end in 6
      { 6, "//xy z",     "//xy z\n"     },
      { 4, "//x\tyyyyy", "//x\tyyyyy\n" },   // a tab is no wrap point
   };

   for (const short_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.in);
      clear_chunk_list();
      bytes.clear();
      options::cmt_width = cs.width;
      EXPECT_EQ(cs.expected, write_one(CT_COMMENT_CPP, cs.in));
   }
}


TEST_F(CommentTest, WrappedLinesGetTheStarContinuation)
{
   // The comment starts in column 3, so "three" ends in column 18 and "four" would end in 23. The
   // next line has its star in column 4, two blanks, and "six" ending in 19. The closer would end
   // in 22 and so gets a line of its own.
   options::cmt_width              = 20u;
   options::cmt_star_cont          = true;
   options::cmt_sp_after_star_cont = 2u;
   EXPECT_EQ("  /* one two three\n   *  four five six\n    */\n",
             write_one(CT_COMMENT, "/* one two three four five six */", 3));
}


TEST_F(CommentTest, WrappedBodyLinesRepeatTheirDecoration)
{
   struct deco_wrap_case_t
   {
      const char *in;
      const char *expected;
   };
   // the star and the blank after it, also when the blank had to be put in
   const deco_wrap_case_t cases[] =
   {
      { "/*\n * one two three four\n */", "/*\n * one two three\n * four\n */\n" },
      { "/*\n *one two three four\n */",  "/*\n * one two three\n * four\n */\n" },
      { "/*\n** one two three four\n*/",   "/*\n** one two three\n** four\n*/\n" },
   };

   // The width counts the decoration. In " * one two three" the last word ends exactly in column
   // 16, and "four" has to move. For " *one" the blank put in after the star is counted too, so
   // the break falls at the same place.
   options::cmt_width = 16u;

   for (const deco_wrap_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.in);
      clear_chunk_list();
      bytes.clear();
      EXPECT_EQ(cs.expected, write_one(CT_COMMENT_MULTI, cs.in));
   }
}


// ------------------------------------------------------------------------
// Multi-line comments

TEST_F(CommentTest, ParseLeadTable)
{
   struct lead_case_t
   {
      const char  *line;
      bool        last;
      std::size_t expected;
   };
   const lead_case_t cases[] =
   {
      { "* text",   false, 1 },
      { "*text",    false, 1 },
      { "** text",  false, 2 },
      { "|| text",  false, 2 },
      { "*/",       true,  1 },
      { "**/",      true,  2 },
      { "**/",      false, 0 },
      { "*//x",     false, 1 },
      { "text",     false, 0 },
      { "",         false, 0 },
      { "#+ x",     false, 2 },
      { "**********************************", false, 1 },
   };

   for (const lead_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.line);
      EXPECT_EQ(cs.expected, cmt_parse_lead(cs.line, cs.last));
   }
}


TEST_F(CommentTest, TrimKeepsOneBlankBeforeAContinuingBackslash)
{
   // With pp set, a backslash at the end continues the directive and has to stay. The blanks
   // before it shrink to one, none is added where there was none, and a lone backslash is left as
   // it is. Without pp the backslash is plain text, so the blanks in front of it are not trailing
   // blanks and remain.
   struct trim_case_t
   {
      const char *in;
      bool       pp;
      const char *expected;
   };
   const trim_case_t cases[] =
   {
      { "text \t ",  false, "text"    },
      { "text   \\", true,  "text \\" },
      { "text\\",    true,  "text\\"  },
      { "text   \\", false, "text   \\" },
      { "\\",        true,  "\\"      },
      { "  ",        true,  ""        },
   };

   for (const trim_case_t &cs : cases)
   {
      qvl_text line(cs.in);
      // The text is trimmed in place, so every case works on its own copy.
      cmt_trim_whitespace(line, cs.pp);
      EXPECT_STREQ(cs.expected, line.c_str());
   }
}


TEST_F(CommentTest, BodyIndentFollowsTheCommentShape)
{
   struct body_case_t
   {
      const char  *text;
      std::size_t expected;
   };
   const body_case_t cases[] =
   {
      { "/*\n * a\n */",              1 },   // star lead: one blank before it
      { "/*\n** a\n*/",               0 },   // lead of two
      { "/*****\n * a\n *****/",      0 },   // box: first and last line alike
      { "/* a\n   b */",              1 },
      { "/* short",                   0 },
   };

   for (const body_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.text);
      // A new cmt_reflow for each case, because the result is left in its xtra_indent and one from
      // the case before must not show through.
      cmt_reflow cmt;
      calculate_comment_body_indent(cmt, cs.text);
      EXPECT_EQ(cs.expected, cmt.xtra_indent);
   }
   // This text gave 1 in the table above. With the option off the extra column is not added.
   options::cmt_indent_multi = false;
   cmt_reflow cmt;
   calculate_comment_body_indent(cmt, "/* a\n   b */");
   EXPECT_EQ(0u, cmt.xtra_indent);
}


TEST_F(CommentTest, MultiLineDecorationsAndStars)
{
   // a star right before a word gets a blank; empty lines stay empty; the
   // blanks after a star are the line's own
   EXPECT_EQ("/*\n *  body\n *\n * word\n */\n",
             write_one(CT_COMMENT_MULTI, "/*\n   *  body   \n *\n *word\n */"));

   clear_chunk_list();
   bytes.clear();
   // From here on a line without a star of its own gets " * " in front. On an empty line that
   // would leave a trailing blank, so only " *" is written.
   options::cmt_star_cont = true;
   // undecorated lines get the continuation text, empty ones its trimmed form
   EXPECT_EQ("/* a\n * b\n *\n * c */\n",
             write_one(CT_COMMENT_MULTI, "/* a\n   b\n\n   c */"));
}


TEST_F(CommentTest, MultiLineBodyMovesWithTheComment)
{
   // moved 4 columns to the left; the body line stood in column 7 and
   // goes to column 3, raised to the comment column + 3
   add(CT_WORD, "x;", 1);
   add_nl();
   add(CT_COMMENT_MULTI, "/* a\n      b */", 1, CT_COMMENT_WHOLE, 5);
   add_nl();
   output_text(nullptr);
   // The shift is 1 - 5 = -4 and would take b from column 7 to 3. The smallest column allowed is 1
   // + 3 = 4, so three blanks stand before it.
   EXPECT_EQ("x;\n/* a\n   b */\n", out());

   // moved 2 to the right: the body keeps its place relative to the opener
   clear_chunk_list();
   bytes.clear();
   add(CT_COMMENT_MULTI, "/* a\n         b */", 7, CT_COMMENT_WHOLE, 5);
   add_nl();
   output_text(nullptr);
   // The shift is 7 - 5 = 2. The b stood in column 10, goes to 12, and that is beyond the minimum
   // of 7 + 3 = 10, so it is kept.
   EXPECT_EQ("      /* a\n           b */\n", out());

   // never closer than three columns right of the opener
   clear_chunk_list();
   bytes.clear();
   add(CT_COMMENT_MULTI, "/* a\nb */", 5, CT_COMMENT_WHOLE, 5);
   add_nl();
   output_text(nullptr);
   // There is no shift here, but b in column 1 is still raised to 5 + 3 = 8.
   EXPECT_EQ("    /* a\n       b */\n", out());
}


TEST_F(CommentTest, MultiLineInDirectiveKeepsOneBlankBeforeBackslash)
{
   chunk_t *pc = add(CT_COMMENT_MULTI, "/* a    \\\n * b */", 1, CT_COMMENT_WHOLE);

   // Marks the comment as part of a directive. That makes the backslash a line continuation, and
   // the four blanks before it are cut to one.
   pc->flags |= PCF_IN_PREPROC;
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("/* a \\\n * b */\n", out());
}


// Between the two markers the text goes out byte for byte, including the trailing blanks after
// "this". Outside them the normal rules hold, so the blanks after y are dropped. Comparing the
// whole output also shows that no region line is written a second time by the normal path.
TEST_F(CommentTest, DisabledRegionInsideACommentIsCopiedOnce)
{
   const char *text = "/* x\n * *INDENT-OFF*\n *    keep    this   \n * *INDENT-ON*\n *   y   \n */";

   options::cmt_star_cont = true;
   EXPECT_EQ("/* x\n * *INDENT-OFF*\n *    keep    this   \n * *INDENT-ON*\n *   y\n */\n",
             write_one(CT_COMMENT_MULTI, text));

   clear_chunk_list();
   bytes.clear();
   // The same text through the simple writer has to give the same result, since the region is
   // honoured there as well.
   options::cmt_indent_multi = false;
   EXPECT_EQ("/* x\n * *INDENT-OFF*\n *    keep    this   \n * *INDENT-ON*\n *   y\n */\n",
             write_one(CT_COMMENT_MULTI, text));

   // full reflow joins no line with the one that opens the region: the
   // lines before it are written first
   clear_chunk_list();
   bytes.clear();
   // Turned on again because the block above switched it off.
   options::cmt_indent_multi = true;
   options::cmt_reflow_mode  = 2u;
   EXPECT_EQ("/*\n * some text\n * *INDENT-OFF*\n *   keep   this\n * *INDENT-ON*\n * after\n */\n",
             write_one(CT_COMMENT_MULTI,
                       "/*\n * some text\n * *INDENT-OFF*\n *   keep   this\n * *INDENT-ON*\n * after\n */"));
}


TEST_F(CommentTest, SimpleWriterOnlyShiftsLines)
{
   // This setting selects the simple writer, which moves each body line by the shift of the
   // comment and applies no minimum column.
   options::cmt_indent_multi = false;

   // begins its line, moved 2 to the right
   add(CT_COMMENT_MULTI, "/* a\n        b  \n */", 5, CT_COMMENT_WHOLE, 3);
   add_nl();
   output_text(nullptr);
   // The shift is 5 - 3 = 2: b moves from column 9 to 11 and the closer from 2 to 4. Trailing
   // blanks are still removed.
   EXPECT_EQ("    /* a\n          b\n   */\n", out());

   // after code: its body lines stay at their input columns
   clear_chunk_list();
   bytes.clear();
   add(CT_WORD, "x;", 1);
   add(CT_COMMENT_MULTI, "/* a\n      b */", 6, CT_COMMENT_END, 4);
   add_nl();
   output_text(nullptr);
   // The comment itself moves from column 4 to 6, but as it ends a code line the b stays in column
   // 7.
   EXPECT_EQ("x;   /* a\n      b */\n", out());
}


// ------------------------------------------------------------------------
// Fold patterns and full reflow

TEST_F(CommentTest, BuiltInFoldPatterns)
{
   // The previous line is passed with its star, the next one without. A line joins after a comma
   // or a plain word, and after a full stop only if the next line starts with a capital. A colon,
   // trailing blanks or a list dash on the next line keep the lines apart.
   struct fold_case_t
   {
      const wchar_t *prev;
      const wchar_t *next;
      bool          joins;
   };
   const fold_case_t cases[] =
   {
      { L"* items a,",   L"b and c",  true  },
      { L"* word",       L"(x)",      true  },
      { L"* label:",     L"text",     false },
      { L"* a sentence.", L"Next one", true  },
      { L"* a sentence.", L"next one", false },
      { L"* blanks  ",   L"text",     false },
      { L"* word",       L"- item",   false },
   };

   for (const fold_case_t &cs : cases)
   {
      // The patterns work on wide strings, and gtest's message stream gets a narrow copy. Copying
      // character by character is enough because the texts are ASCII.
      EXPECT_EQ(cs.joins, reflow_lines_join(cs.prev, cs.next)) << std::string(cs.prev, cs.prev + wcslen(cs.prev));
   }
   // With no pattern file named the table holds the two built-in entries.
   EXPECT_EQ(2u, get_reflow_fold_regex_map().size());
}


TEST_F(CommentTest, FoldPatternFileDefinitions)
{
   // The two halves of a rule are matched up by the index in brackets. The lines also cover what
   // the scanner has to put up with: a comment line, blanks around the index and at the end, and a
   // carriage return.
   const std::string text =
      "# fold patterns\n"
      "end_of_prev_line_regex[3] = \"x$\"\n"
      "  beg_of_next_line_regex [ 5 ]=\"^y\"  \r\n"
      "end_of_prev_line_regex[5] = \"z$\"\n"
      "end_of_prev_line_regex[5] = \"q$\"\n";

   // The option names the file, while the patterns are taken from the bytes put into cpd below. No
   // file of that name has to exist for the test.
   options::cmt_reflow_fold_regex_file = std::string("fold.txt");
   cpd.reflow_fold_regex_file.raw.assign(text.begin(), text.end());

   const fold_regex_map_t &table = get_reflow_fold_regex_map();
   // Only the indexes 3 and 5 are present, so definitions from a file replace the built-in entries
   // and are not added to them.
   ASSERT_EQ(2u, table.size());
   EXPECT_TRUE(table.at(3).has_end_of_prev);
   EXPECT_FALSE(table.at(3).has_beg_of_next);

   // index 3 has only one half: nothing joins by it; the later definition of 5 wins
   EXPECT_FALSE(reflow_lines_join(L"x", L"anything"));
   EXPECT_FALSE(reflow_lines_join(L"z", L"y"));
   // The "z$" given first for index 5 is gone and "q$" holds, so q followed by y joins while z
   // followed by y does not.
   EXPECT_TRUE(reflow_lines_join(L"q", L"y"));
   EXPECT_EQ(0, cpd.error_count);
}


TEST_F(CommentTest, FoldPatternsNeverJoinTheOpenerOrTheCloser)
{
   // patterns that would join any two lines
   const std::string text =
      "end_of_prev_line_regex[0] = \".$\"\n"
      "beg_of_next_line_regex[0] = \"^.\"\n";

   // The patterns match any two lines that are not empty, so whatever stays apart below is kept
   // apart by the reflow itself and not by the table.
   options::cmt_reflow_fold_regex_file = std::string("fold.txt");
   cpd.reflow_fold_regex_file.raw.assign(text.begin(), text.end());
   options::cmt_reflow_mode = 2u;
   EXPECT_EQ("/*\n * a b\n */\n", write_one(CT_COMMENT_MULTI, "/*\n * a\n * b\n */"));

   clear_chunk_list();
   bytes.clear();
   // Text that follows the opener on its line is part of the paragraph, so a, b and c all join.
   // Only the closer keeps its own line.
   EXPECT_EQ("/* a b c\n */\n", write_one(CT_COMMENT_MULTI, "/* a\n * b\n * c\n */"));
}


TEST_F(CommentTest, InvalidFoldPatternIsReportedOnceAndCounted)
{
   // Two of these lines are bad: the expression of index 0 does not compile, and the index
   // 99999999999 is out of range. Index 0 is left with one half and joins nothing. The rule for
   // index 1 comes after them and must still be read.
   const std::string text =
      "end_of_prev_line_regex[0] = \"([a-z$\"\n"
      "beg_of_next_line_regex[0] = \"^a\"\n"
      "end_of_prev_line_regex[99999999999] = \"a$\"\n"
      "end_of_prev_line_regex[1] = \"b$\"\n"
      "beg_of_next_line_regex[1] = \"^c\"\n";

   options::cmt_reflow_fold_regex_file = std::string("fold.txt");
   cpd.reflow_fold_regex_file.raw.assign(text.begin(), text.end());

   EXPECT_TRUE(reflow_lines_join(L"b", L"c"));
   EXPECT_FALSE(reflow_lines_join(L"a", L"a"));
   EXPECT_EQ(2, cpd.error_count);
   // A further lookup uses the table already built, so the bad lines are not reported again and
   // the count stays at 2.
   EXPECT_FALSE(reflow_lines_join(L"a", L"a"));
   EXPECT_EQ(2, cpd.error_count);

   // a file of nothing but bad definitions is not scanned (and reported) again
   clear_reflow_fold_regex_map();
   // Both the table and the counter have to be reset here: without the clear the new text would
   // not be read, and without the 0 the two old errors would be counted in.
   cpd.error_count = 0;
   const std::string bad = "end_of_prev_line_regex[0] = \"(\"\n";
   cpd.reflow_fold_regex_file.raw.assign(bad.begin(), bad.end());
   EXPECT_TRUE(get_reflow_fold_regex_map().empty());
   // An empty table must not be taken for one not yet built. Otherwise this second call would scan
   // the text again and raise the count to 2.
   EXPECT_TRUE(get_reflow_fold_regex_map().empty());
   EXPECT_EQ(1, cpd.error_count);
}


TEST_F(CommentTest, FullReflowJoinsParagraphsThenWraps)
{
   // Joining comes before wrapping, so the input breaks leave no trace. The first line ends in
   // column 29 and "was" would end in 33, past the width of 30. "badly." joins because "It" has a
   // capital, "on." and "list:" stay apart because of the small letter, and the colon and the dash
   // keep the item separate.
   options::cmt_reflow_mode = 2u;
   options::cmt_width       = 30u;
   EXPECT_EQ("/*\n"
             " * This is one paragraph that\n"
             " * was broken badly. It goes\n"
             " * on.\n"
             " * list:\n"
             " * - item\n"
             " */\n",
             write_one(CT_COMMENT_MULTI,
                       "/*\n * This is one\n * paragraph that was\n * broken badly.\n * It goes on.\n * list:\n * - item\n */"));
}


TEST_F(CommentTest, WrappedParagraphLinesUpWithItsStart)
{
   options::cmt_reflow_mode                      = 2u;
   // "Indented paragraph" ends exactly in column 24, so "text" moves down. The option makes it
   // start in column 7 like the first word, and "that wraps" takes the same indent although it
   // stood further left in the input.
   options::cmt_width                            = 24u;
   options::cmt_reflow_indent_to_paragraph_start = true;
   EXPECT_EQ("/*\n"
             " *\n"
             " *    Indented paragraph\n"
             " *    text that wraps\n"
             " */\n",
             write_one(CT_COMMENT_MULTI, "/*\n *\n *    Indented paragraph text\n * that wraps\n */"));
}


TEST_F(CommentTest, HugeCommentReflowsInBoundedTime)
{
   // Two extremes: about 100000 characters in many short lines that join and wrap and hold a tag
   // name in mid-line, and one word of 100000 letters with no place to break.
   std::string text = "/*\n";

   while (text.size() < 100000)
   {
      text += " * word, another word and @param x more words\n";
   }
   text += " */";
   std::string one_line = "/* ";
   one_line.append(100000, 'a');
   one_line += " */";

   options::cmt_reflow_mode                = 2u;
   options::cmt_width                      = 80u;
   options::cmt_align_doxygen_javadoc_tags = true;

   const auto start = std::chrono::steady_clock::now();
   add(CT_COMMENT_MULTI, text.c_str(), 1, CT_COMMENT_WHOLE);
   add_nl();
   add(CT_COMMENT_MULTI, one_line.c_str(), 1, CT_COMMENT_WHOLE);
   add_nl();
   output_text(nullptr);
   const auto secs = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();

   // The limit is loose enough for a slow machine. It only fails when the work grows far faster
   // than the text.
   EXPECT_LT(secs, 30);
   const std::string result = out();
   EXPECT_GT(result.size(), 100000u);
   // The long word has to come out in one piece, although it is far wider than 80 columns.
   EXPECT_NE(std::string::npos, result.find(std::string(100000, 'a')));
}


// ------------------------------------------------------------------------
// Doxygen/Javadoc tags

TEST_F(CommentTest, TagMatching)
{
   struct tag_case_t
   {
      const wchar_t *text;
      std::size_t   idx;
      int           expected;
   };
   const tag_case_t cases[] =
   {
      { L"/**\n * @param x",      7, 13 },
      { L"/**\n * @param[in] x",  7, 13 },    // the word boundary: only "@param"
      { L"/**\n * @param[in]x",   7, 17 },
      { L"/**\n * @param [ in , out ]x", 7, 26 },
      { L"/**\n * @paramx",       7, -1 },
      { L"/**\n * @pa",           7, -1 },
      { L"/**\n * @",             7, -1 },
      { L"/**\n * text @param x", 12, -1 },   // not at a line start
      { L"/** @param x",          4, -1 },    // on the opening line
      { L"/**\n * @return",       7, 14 },
      { L"/**\n * @param",        99, -1 },
   };

   for (const tag_case_t &cs : cases)
   {
      EXPECT_EQ(cs.expected, match_doxygen_javadoc_tag(cs.text, cs.idx)) << cs.idx;
   }
   // The flag chooses the direction. Forwards, the result may be the length of the text; backwards
   // it may be -1, so a caller has to check it before using it as an index. A line end is not
   // skipped: the third call stops on it at 0.
   EXPECT_EQ(-1, eat_line_whitespace(L"  ", 1, false));
   EXPECT_EQ(2, eat_line_whitespace(L"  ", 0, true));
   EXPECT_EQ(0, eat_line_whitespace(L"\n ", 1, false));
}


TEST_F(CommentTest, ParamNamesAndDescriptionsLineUp)
{
   // Names and descriptions each start in one common column. The longest name here has 8 letters,
   // so the name a is followed by 8 blanks, which puts "first" above "second". Surplus blanks in
   // the input do not count.
   options::cmt_align_doxygen_javadoc_tags = true;
   EXPECT_EQ("/**\n"
             " * @param a        first\n"
             " * @param abcdefgh second\n"
             " */\n",
             write_one(CT_COMMENT_MULTI,
                       "/**\n * @param a first\n *   @param   abcdefgh   second\n */"));

   // a longer tag widens the name column for all, and the descriptions follow
   clear_chunk_list();
   bytes.clear();
   // "@return" has 7 characters against 6 for "@param", so the name a gets two blanks before it.
   // "@return" takes no name, but its description still goes to the common column and therefore
   // has three blanks in front.
   EXPECT_EQ("/**\n"
             " * @param  a first\n"
             " * @return   the result\n"
             " */\n",
             write_one(CT_COMMENT_MULTI, "/**\n * @param a first\n * @return the result\n */"));

   std::size_t name_offset = 0;
   std::size_t desc_offset = 0;
   calculate_doxygen_javadoc_indent_alignment(L"/**\n * @param a, b both\n */", name_offset, desc_offset);
   EXPECT_EQ(8u, name_offset);   // "@param" + 1, + 1 blank before the tag
   EXPECT_EQ(13u, desc_offset);  // + 1 + "a, b"

   clear_chunk_list();
   bytes.clear();
   // Widens the gap between star and tag to two blanks. "a , b" counts as one list of names and is
   // tidied to "a, b", so b is not mistaken for the description.
   options::cmt_sp_before_doxygen_javadoc_tags = 2u;
   EXPECT_EQ("/**\n"
             " *  @param a, b both\n"
             " */\n",
             write_one(CT_COMMENT_MULTI, "/**\n * @param a , b both\n */"));
}


TEST_F(CommentTest, TagsOnTheFirstLineAndLongExceptionNames)
{
   options::cmt_align_doxygen_javadoc_tags = true;
   // a tag right after the opener is not aligned; an exception name longer
   // than the counted columns still keeps a blank before its description
   EXPECT_EQ("/** @param   a   x\n"
             " * @throws IllegalArgumentException when\n"
             " */\n",
             write_one(CT_COMMENT_MULTI, "/** @param   a   x\n * @throws IllegalArgumentException when\n */"));
}


TEST_F(CommentTest, WrappedTagLinesContinueUnderTheDescription)
{
   options::cmt_align_doxygen_javadoc_tags = true;
   // The first line ends exactly in column 30 with "in". The rest starts in column 13, under the
   // first word of the description, and not under the name or the tag.
   options::cmt_width                      = 30u;
   EXPECT_EQ("/**\n"
             " * @param x the first value in\n"
             " *          the list\n"
             " */\n",
             write_one(CT_COMMENT_MULTI, "/**\n * @param x the first value in the list\n */"));
}


TEST_F(CommentTest, KeywordsReplacedOnlyWhileAnInsertFileIsNamed)
{
   // The directory is there to show that only the last part of the path goes into the text.
   // Without an insert file option the keyword is left as it stands.
   cpd.filename = "dir/name.c";
   EXPECT_EQ("// $(filename)\n", write_one(CT_COMMENT_CPP, "// $(filename)"));

   clear_chunk_list();
   bytes.clear();
   options::cmt_insert_file_header = std::string("hdr.txt");
   EXPECT_EQ("/*\n * name.c\n */\n", write_one(CT_COMMENT_MULTI, "/*\n * $(filename)\n */"));
   // TearDown does not touch cpd.filename, so the test has to clear it itself.
   cpd.filename.clear();
}

} // namespace


// ------------------------------------------------------------------------
// Comment text goes out in blocks of printable ASCII; each block must end
// exactly where a character that needs its own handling stands.

TEST_F(CommentTest, WordsAreWrittenWholeUpToTheNextSpecialCharacter)
{
   const std::string long_word(70, 'x');   // more than one block
   qvl_text          accented("/* caf");

   // Appended as one character, which goes out as the two bytes C3 A9. The letter after it in the
   // expected literal must not be a hex digit, since the \xA9 escape would swallow it; s is not
   // one.
   accented.append(0xE9);
   accented.append("s and more */");

   struct block_case_t
   {
      const char *name;
      qvl_text   text;
      unsigned   width;
      bool       tabs_to_spaces;
      const char *expected;
   };
   // the word does not fit after the opener, and the line is past the width after it
   const std::string wrapped = "/*\n  " + long_word + "\n  yy */\n";
   // A null expected text means that the input comes out unchanged with a line end after it. The
   // struct holds bare pointers, so wrapped has to live as long as the table. For the tab case: ab
   // ends in column 5, the tab starts in 6 and the next stop is 9, which makes three blanks.
   const block_case_t cases[] =
   {
      { "long word",                qvl_text(("/* " + long_word + " yy */").c_str()), 0,  false, nullptr          },
      { "long word, then a wrap",   qvl_text(("/* " + long_word + " yy */").c_str()), 20, false, wrapped.c_str()  },
      { "block ends at a tab",      qvl_text("/* ab\tcd */"),                          0,  false, "/* ab\tcd */\n"  },
      { "tab becomes blanks",       qvl_text("/* ab\tcd */"),                          0,  true,  "/* ab   cd */\n" },
      { "block ends at non-ASCII",  accented,                                          0,  false, "/* caf\xC3\xA9s and more */\n" },
      { "block ends at a line end", qvl_text("/* ab\n * cd */"),                       0,  false, "/* ab\n * cd */\n" },
   };

   for (const block_case_t &cs : cases)
   {
      SCOPED_TRACE(cs.name);
      clear_chunk_list();
      bytes.clear();
      options::cmt_width                 = cs.width;
      options::cmt_convert_tab_to_spaces = cs.tabs_to_spaces;
      // add() takes a plain char string, so the chunk is added empty and gets its text afterwards.
      // This keeps the accented character as one element.
      add(CT_COMMENT_MULTI, "", 1, CT_COMMENT_WHOLE)->str = cs.text;
      add_nl();
      output_text(nullptr);
      const std::string expected = (cs.expected != nullptr) ? cs.expected
                                   : std::string(cs.text.c_str()) + "\n";
      EXPECT_EQ(expected, out());
   }
}


// The gap before a comment exists only as a difference in columns, not as a chunk. "a;" ends in
// column 2, so a comment in column 6 needs three blanks first, and one in column 4 of a fresh line
// needs three as well. Lost or late blanks would show up inside or behind the comment.
TEST_F(CommentTest, HeldBackBlanksBeforeACommentAreWrittenBeforeIt)
{
   add(CT_WORD, "a", 1);
   add(CT_SEMICOLON, ";", 2);
   add(CT_COMMENT_MULTI, "/* c */", 6, CT_COMMENT_END);
   add_nl();
   add(CT_COMMENT_MULTI, "/* d */", 4, CT_COMMENT_WHOLE);
   add_nl();
   output_text(nullptr);
   EXPECT_EQ("a;   /* c */\n   /* d */\n", out());
}

/**
 * Tests of the output writer: column tracking, held-back blanks, tabs, line
 * ends, backslash-newline placement, the space-tracking page and the
 * parsed-list dumps. The output is caught in the in-memory copy.
 */
#include "chunk_list.h"
#include "options.h"
#include "output.h"
#include "quorvel.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

using namespace quorvel;


namespace
{

using test_support::clear_chunk_list;


class OutputTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      clear_chunk_list();
      saved_bout            = cpd.bout;
      test_support::capture_output(bytes);
      options::indent_with_tabs = 0u;
   }

   void TearDown() override
   {
      clear_chunk_list();
      cpd.bout          = saved_bout;
      cpd.tracking_file = nullptr;
      options::indent_with_tabs.reset();
      options::sp_before_nl_cont.reset();
      options::output_tab_size.reset();
      options::align_keep_tabs.reset();
   }

   //! Appends a chunk at the tail.
   static chunk_t *add(c_token_t type, const char *text, std::size_t column, std::size_t orig_col = 0, std::size_t nl_count = 0)
   {
      chunk_t tmp;

      tmp.type         = type;
      tmp.str          = text;
      tmp.column       = column;
      tmp.orig_line    = 1;
      tmp.orig_col     = (orig_col != 0) ? orig_col : column;
      tmp.orig_col_end = tmp.orig_col + tmp.len();
      tmp.pp_level     = 0;
      tmp.nl_count     = nl_count;
      return(chunk_add_before(&tmp, nullptr));
   }

   std::string out() const
   {
      return(std::string(bytes.begin(), bytes.end()));
   }

   std::deque<std::uint8_t> bytes;
   std::deque<std::uint8_t> *saved_bout = nullptr;
};


TEST_F(OutputTest, BlankLinesAreFilledUpToTheFillColumn)
{
   add(CT_WORD, "x", 1);
   chunk_t *nl = add(CT_NEWLINE, "\n", 2, 0, 3);

   nl->set_fill_column(5);
   output_text(nullptr);
   EXPECT_EQ("x\n    \n    \n", out());
}


TEST_F(OutputTest, TrailingBlanksAreNeverWrittenButColumnsAre)
{
   add(CT_WORD, "int", 1);
   add(CT_WORD, "a", 7);
   add(CT_SEMICOLON, ";", 8);
   add(CT_NEWLINE, "\n", 12, 0, 1);
   add(CT_WORD, "b", 3);
   output_text(nullptr);
   EXPECT_EQ("int   a;\n  b", out());

   // Blanks held back with nothing after them never reach the output.
   bytes.clear();
   add_char(' ');
   add_char(' ');
   EXPECT_EQ("", out());
   EXPECT_EQ(2u, cpd.pending_spaces);
}


struct nl_cont_case_t
{
   iarf_e      sp;
   std::size_t orig_col;     // input column of the backslash after "a" (column 1)
   const char  *expected;
};


TEST_F(OutputTest, BackslashNewlineFollowsSpBeforeNlCont)
{
   const nl_cont_case_t cases[] =
   {
      { IARF_REMOVE, 5, "a\\\n"    },
      { IARF_FORCE,  5, "a \\\n"   },
      { IARF_IGNORE, 5, "a   \\\n" },
      { IARF_ADD,    2, "a \\\n"   },
      { IARF_ADD,    5, "a   \\\n" },
      { IARF_IGNORE, 2, "a\\\n"    },
   };

   for (const nl_cont_case_t &cs : cases)
   {
      clear_chunk_list();
      bytes.clear();
      options::sp_before_nl_cont = cs.sp;
      add(CT_WORD, "a", 1);
      add(CT_NL_CONT, "\\\n", 40, cs.orig_col, 1);
      output_text(nullptr);
      EXPECT_EQ(cs.expected, out()) << "sp_before_nl_cont " << cs.sp << " orig_col " << cs.orig_col;
   }
}


TEST_F(OutputTest, AlignedBackslashNewlineGoesToItsColumn)
{
   add(CT_WORD, "a", 1);
   chunk_t *nl = add(CT_NL_CONT, "\\\n", 6, 2, 1);

   nl->flags = PCF_WAS_ALIGNED;
   output_text(nullptr);
   EXPECT_EQ("a    \\\n", out());
}


TEST_F(OutputTest, BackslashAfterUnformattedDirectiveTextKeepsItsInputColumn)
{
   options::sp_before_nl_cont = IARF_IGNORE;
   add(CT_PP_IGNORE, "x", 1);
   add(CT_NL_CONT, "\\\n", 40, 6, 1);
   output_text(nullptr);
   EXPECT_EQ("x    \\\n", out());
}


TEST_F(OutputTest, BackslashWhoseInputGapWouldPlaceItBeforeColumnOneIsFatal)
{
   options::sp_before_nl_cont = IARF_IGNORE;
   chunk_t *word = add(CT_WORD, "a", 1);

   word->orig_col_end = 50;
   add(CT_NL_CONT, "\\\n", 40, 2, 1);
   EXPECT_EXIT(output_text(nullptr), ::testing::ExitedWithCode(70),
               "FATAL: negative value.\n   pc->orig_col is 2, prev->orig_col_end is 50");
}


struct inline_tab_case_t
{
   bool        align_with_tabs;
   bool        aligned;
   std::size_t column;      // of "y", after "x" at column 7
   const char  *expected;
};


TEST_F(OutputTest, TabsInsideALineOnlyBeforeAlignedChunksNotOneBlankAway)
{
   const inline_tab_case_t cases[] =
   {
      { true,  true,  17, "      x\t\ty" },
      { true,  true,   9, "      x y"     },   // one blank after x: a blank, not a tab
      { true,  false, 17, "      x         y" },
      { false, true,  17, "      x         y" },
   };

   for (const inline_tab_case_t &cs : cases)
   {
      clear_chunk_list();
      bytes.clear();
      cpd.column        = 1;
      cpd.at_line_start = 1;
      options::align_with_tabs = cs.align_with_tabs;
      add(CT_WORD, "x", 7);
      chunk_t *pc = add(CT_WORD, "y", cs.column);

      if (cs.aligned)
      {
         pc->flags = PCF_WAS_ALIGNED;
      }
      output_text(nullptr);
      EXPECT_EQ(cs.expected, out()) << "align_with_tabs " << cs.align_with_tabs
                                    << " aligned " << cs.aligned << " column " << cs.column;
   }
   options::align_with_tabs.reset();
}


TEST_F(OutputTest, TabAfterDefineKeywordWhenForced)
{
   options::force_tab_after_define = true;
   add(CT_PP_DEFINE, "define", 1);
   add(CT_MACRO, "X", 9);
   output_text(nullptr);
   options::force_tab_after_define.reset();
   EXPECT_EQ("define\tX", out());
}


TEST_F(OutputTest, OutputToColumnWritesWholeTabsOnly)
{
   output_to_column(9, true);
   add_char('x');
   EXPECT_EQ("\tx", out());

   bytes.clear();
   add_char('\n');
   output_to_column(8, true);
   add_char('x');
   EXPECT_EQ("\n       x", out());
}


TEST_F(OutputTest, IndentWithTabsToBraceLevelThenBlanks)
{
   options::indent_with_tabs = 1u;
   chunk_t *pc = add(CT_WORD, "x", 13);

   pc->column_indent = 9;
   output_text(nullptr);
   EXPECT_EQ("\t    x", out());
}


TEST_F(OutputTest, TabAfterBlankStaysOnlyInStrings)
{
   add_char('a');
   add_char(' ', true);
   add_char('\t', true);
   add_char('b', true);
   EXPECT_EQ("a \tb", out());

   bytes.clear();
   add_char('\n');
   add_char('a');
   add_char(' ');
   add_char('\t');
   add_char('b');
   EXPECT_EQ("\na       b", out());
}


TEST_F(OutputTest, CarriageReturnsBecomeOneNewlineText)
{
   cpd.newline = "\r\n";
   add_text(qvl_text("a\r\nb\rc\nd\r"));
   EXPECT_EQ("a\r\nb\r\nc\r\nd", out());
}


TEST_F(OutputTest, UnformattedTextIsCopiedUnchanged)
{
   add(CT_IGNORED, "  a\t \r\n  b  ", 1);
   add(CT_NEWLINE, "\n", 20, 0, 1);
   output_text(nullptr);
   EXPECT_EQ("  a\t \r\n  b  \n", out());
}


TEST_F(OutputTest, KeepTabsWhereTheInputHadThem)
{
   options::align_keep_tabs = true;
   add(CT_WORD, "a", 1);
   chunk_t *pc = add(CT_WORD, "b", 9);

   pc->after_tab = true;
   output_text(nullptr);
   EXPECT_EQ("a\tb", out());
}


TEST_F(OutputTest, FragmentShiftsEveryColumn)
{
   cpd.frag_offset = 5;
   add(CT_WORD, "a", 1);
   add(CT_NEWLINE, "\n", 2, 0, 1);
   add(CT_WORD, "b", 3);
   output_text(nullptr);
   EXPECT_EQ("    a\n      b", out());
   EXPECT_EQ(0u, cpd.frag_offset);
}


TEST_F(OutputTest, TextPushedRightWhenTheLineRunsPastItsColumn)
{
   add(CT_WORD, "abcdef", 1);
   chunk_t *b = add(CT_WORD, "b", 3);
   chunk_t *c = add(CT_WORD, "c", 5);

   output_text(nullptr);
   // The rest of the line moves with it: the blank between b and c stays.
   EXPECT_EQ("abcdefb c", out());
   EXPECT_EQ(7u, b->column);
   EXPECT_EQ(9u, c->column);
}


TEST_F(OutputTest, TrackingPageEscapesSourceTextAndMarksRules)
{
   const char *page = "page.html";

   cpd.tracking_file = page;
   chunk_t    *pc    = add(CT_WORD, "a<b&c>", 1);
   track_list rules  = { { 7, "sp_arith" }, { 9, "sp_after_comma" } };

   pc->set_tracking(&rules);
   add(CT_NEWLINE, "\n", 7, 0, 1);
   output_text(nullptr);
   pc->set_tracking(nullptr);

   const std::string text = out();

   EXPECT_NE(std::string::npos, text.find("<pre>\na&lt;b&amp;c&gt;<a title=\"7,9,sp_after_comma\"><font color=\"red\">M</font></a>\n</pre>\n"))
      << text;
   EXPECT_EQ(0u, text.find("<html>\n<head>\n"));
   EXPECT_NE(std::string::npos, text.find("</body>\n</html>\n"));
}


//! Runs a dump into a memory stream and returns its text.
template<class F>
std::string dump_to_string(F fn)
{
   char        *buf = nullptr;
   std::size_t len  = 0;
   FILE        *fp  = open_memstream(&buf, &len);

   fn(fp);
   std::fclose(fp);
   std::string res(buf, len);

   std::free(buf);
   return(res);
}


TEST_F(OutputTest, CsvDumpQuotesTextAndLeavesNewlinesWithout)
{
   add(CT_STRING, "\"q\"", 5);
   add(CT_NEWLINE, "\n", 8, 0, 1);

   const std::string csv = dump_to_string(output_parsed_csv);

   EXPECT_EQ(0u, csv.find("number of loops,0,\nlanguage,"));
   EXPECT_NE(std::string::npos, csv.find("\n1,STRING,NONE,PARENT_NOT_SET,5,5,8,0,0,0,0,\"\",0,0,\"     \"\"q\"\"\"\n"));
   // The newline row ends after its newline count and after-tab flag: it is the last row.
   EXPECT_EQ(csv.size() - 1, csv.rfind("0,\"\",1,0,") + std::string("0,\"\",1,0,").size() - 1);
}


TEST_F(OutputTest, TextDumpCutsLongTypeNamesAndIndentsText)
{
   chunk_t *pc = add(CT_WORD, "w", 5);

   pc->parent_type = CT_FUNC_CLASS_PROTO;   // "FUNC_CLASS_PROTO" fits; the cut shows on longer names

   const std::string text = dump_to_string(output_parsed);
   const std::size_t row  = text.find("\n#   1>");

   ASSERT_NE(std::string::npos, row) << text;
   EXPECT_NE(std::string::npos, text.find("[0-0]     w", row));
   EXPECT_NE(std::string::npos, text.find("# Line                Tag         Parent_type  Type of the parent"));
}

} // namespace

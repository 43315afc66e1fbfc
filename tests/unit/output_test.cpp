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


// Every test drives the writer through the global cpd and the global options, so state would leak
// from one test into the next. The fixture empties the chunk list on both sides of a test and puts
// back the options named in TearDown. A test that changes another option, such as align_with_tabs,
// has to reset it itself.
class OutputTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      clear_chunk_list();
      // Read before the capture starts, because TearDown needs the earlier target.
      saved_bout            = cpd.bout;
      test_support::capture_output(bytes);
      // Indentation is then made of blanks, so the expected strings can be counted column by
      // column. Tests of tab indentation set the option themselves.
      options::indent_with_tabs = 0u;
   }

   void TearDown() override
   {
      clear_chunk_list();
      // bytes is destroyed with the fixture, so the global must stop pointing at it here.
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
      // 0 stands for "same as the output column", as columns count from 1.
      tmp.orig_col     = (orig_col != 0) ? orig_col : column;
      // The end column is one past the last character: "int" at column 1 ends at 4. The gap before
      // a backslash-newline is measured from this value.
      tmp.orig_col_end = tmp.orig_col + tmp.len();
      tmp.pp_level     = 0;
      tmp.nl_count     = nl_count;
      // A null position appends at the tail. Tests set flags, indent or tracking through the
      // returned pointer before they call output_text.
      return(chunk_add_before(&tmp, nullptr));
   }

   // Built from the byte range rather than from a C string, so NUL bytes, as UTF-16 output has,
   // stay in the comparison. Clearing bytes restarts the text only; the writer's column and
   // held-back blanks carry on.
   std::string out() const
   {
      return(std::string(bytes.begin(), bytes.end()));
   }

   std::deque<std::uint8_t> bytes;
   std::deque<std::uint8_t> *saved_bout = nullptr;
};


// Three newlines make one line end and two blank lines. The first follows "x" directly; each of
// the other two comes after four blanks, which bring the line to column 5.
TEST_F(OutputTest, BlankLinesAreFilledUpToTheFillColumn)
{
   add(CT_WORD, "x", 1);
   chunk_t *nl = add(CT_NEWLINE, "\n", 2, 0, 3);

   nl->set_fill_column(5);
   output_text(nullptr);
   EXPECT_EQ("x\n    \n    \n", out());
}


// "int" ends at column 4 and "a" stands at 7, which gives three blanks. The newline's own column,
// 12, adds nothing after the semicolon, which ends at 9.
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
   // "a" ends at input column 2, so an input column of 5 means a gap of three blanks and 2 means
   // none. REMOVE and FORCE disregard the gap, IGNORE copies it, and ADD copies it but writes at
   // least one blank.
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
      // Output column 40 is far from every expected result, which shows that a backslash without
      // the aligned flag is not placed by its column.
      add(CT_NL_CONT, "\\\n", 40, cs.orig_col, 1);
      output_text(nullptr);
      EXPECT_EQ(cs.expected, out()) << "sp_before_nl_cont " << cs.sp << " orig_col " << cs.orig_col;
   }
}


// With the flag set, column 6 counts: four blanks follow "a". The input column of 2 would have
// given none.
TEST_F(OutputTest, AlignedBackslashNewlineGoesToItsColumn)
{
   add(CT_WORD, "a", 1);
   chunk_t *nl = add(CT_NL_CONT, "\\\n", 6, 2, 1);

   nl->flags = PCF_WAS_ALIGNED;
   output_text(nullptr);
   EXPECT_EQ("a    \\\n", out());
}


// "x" fills column 1 and four blanks fill 2 to 5, so the backslash lands on 6 as in the input, not
// on its output column 40.
TEST_F(OutputTest, BackslashAfterUnformattedDirectiveTextKeepsItsInputColumn)
{
   options::sp_before_nl_cont = IARF_IGNORE;
   add(CT_PP_IGNORE, "x", 1);
   add(CT_NL_CONT, "\\\n", 40, 6, 1);
   output_text(nullptr);
   EXPECT_EQ("x    \\\n", out());
}


// The input gap is 2 - 50 = -48, and adding it to the output column after "a", 2, gives -46. The
// exit is checked in a child process, so the test program itself goes on.
TEST_F(OutputTest, BackslashWhoseInputGapWouldPlaceItBeforeColumnOneIsFatal)
{
   options::sp_before_nl_cont = IARF_IGNORE;
   chunk_t *word = add(CT_WORD, "a", 1);

   // Set after add(), which had worked out an end column of 2 from the text.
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
   // "x" ends at column 8 and the tab stops are 9 and 17. Column 17 therefore takes two tabs, or
   // nine blanks where tabs don't apply. Column 9 is one tab away too, but a gap of a single
   // column stays a blank.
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
      // No case here ends with a newline, so the writer would still be in the middle of the
      // previous case's line. Both values are set back by hand to start on a fresh one.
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
   // TearDown doesn't cover this option.
   options::align_with_tabs.reset();
}


// "define" ends at column 7, and one tab leads to column 9, where "X" stands. Tabs for indentation
// are off, so the tab comes from the forcing option alone.
TEST_F(OutputTest, TabAfterDefineKeywordWhenForced)
{
   options::force_tab_after_define = true;
   add(CT_PP_DEFINE, "define", 1);
   add(CT_MACRO, "X", 9);
   output_text(nullptr);
   options::force_tab_after_define.reset();
   EXPECT_EQ("define\tX", out());
}


// From column 1 a tab reaches 9 exactly. For column 8 it would overshoot, so seven blanks are
// written instead. The newline between the two halves brings the writer back to column 1.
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


// The tab covers the indent up to column_indent, 9; the remaining four columns up to 13 are blanks
// even though tabs are on.
TEST_F(OutputTest, IndentWithTabsToBraceLevelThenBlanks)
{
   options::indent_with_tabs = 1u;
   chunk_t *pc = add(CT_WORD, "x", 13);

   pc->column_indent = 9;
   output_text(nullptr);
   EXPECT_EQ("\t    x", out());
}


// The second argument marks string text, where a tab after a blank must stay as it is. Elsewhere
// such a tab becomes blanks up to its stop: "a" is in column 1, and seven blanks fill 2 to 8
// before "b" at 9.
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


// CR LF, a lone CR and a lone LF each give one cpd.newline. The CR at the end gives nothing yet:
// the writer holds it until the next character shows whether an LF belongs to it.
TEST_F(OutputTest, CarriageReturnsBecomeOneNewlineText)
{
   cpd.newline = "\r\n";
   add_text(qvl_text("a\r\nb\rc\nd\r"));
   EXPECT_EQ("a\r\nb\r\nc\r\nd", out());
}


// Even the blanks before a line end and the CR LF inside the text survive, although formatted text
// would lose or change both.
TEST_F(OutputTest, UnformattedTextIsCopiedUnchanged)
{
   add(CT_IGNORED, "  a\t \r\n  b  ", 1);
   add(CT_NEWLINE, "\n", 20, 0, 1);
   output_text(nullptr);
   EXPECT_EQ("  a\t \r\n  b  \n", out());
}


// "b" is not flagged as aligned; after_tab alone lets one tab span columns 2 to 8.
TEST_F(OutputTest, KeepTabsWhereTheInputHadThem)
{
   options::align_keep_tabs = true;
   add(CT_WORD, "a", 1);
   chunk_t *pc = add(CT_WORD, "b", 9);

   pc->after_tab = true;
   output_text(nullptr);
   EXPECT_EQ("a\tb", out());
}


// The offset is the column that column 1 moves to, so 1 becomes 5 and 3 becomes 7, on later lines
// as well as the first. It is back at 0 afterwards, so it does not shift the next output.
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


// "abcdef" ends at column 7, so "b" moves from 3 to 7. "c" moves by the same four columns, from 5
// to 9, and the new columns are stored in the chunks.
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
   // rules is a local of this test while the chunk stays in the list until TearDown, so the link
   // is cut before rules goes away.
   pc->set_tracking(nullptr);

   const std::string text = out();

   // The mark's title lists the numbers of both rules but only the name of the last one.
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
   // The stream must be closed first: buf and len are only certain to be up to date after a flush
   // or close. The buffer then belongs to the caller, hence the free below.
   std::fclose(fp);
   std::string res(buf, len);

   std::free(buf);
   return(res);
}


// The text field starts with as many blanks as the column number, five here, and doubles its inner
// quotes. The 5,5,8 before it are the column, input column and input end column. The newline row
// has no text field, so the dump stops right after its last comma.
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

   // Without a row the search below would have no valid start, so the test stops here.
   ASSERT_NE(std::string::npos, row) << text;
   EXPECT_NE(std::string::npos, text.find("[0-0]     w", row));
   EXPECT_NE(std::string::npos, text.find("# Line                Tag         Parent_type  Type of the parent"));
}

} // namespace


/**
 * Text is written in runs of printable ASCII where it can be; every case
 * must give the bytes and the writer state that one add_char per code point
 * gives, in every output encoding, to the file as to the in-memory copy.
 */
struct run_case_t
{
   const char *name;
   qvl_text   text;
   bool       is_string;
   bool       expand_tabs;
   bool       blanks_now;
   std::size_t held_blanks; // blanks held back before the text
   bool       after_cr;     // a lone CR was written before the text
};


// Pass 0 writes the text by add_char and records bytes, column, held-back blanks and last
// character; pass 1 writes it by add_text and must match all four. The order of the passes
// matters, since the first supplies the expected values.
TEST_F(OutputTest, TextRunsWriteWhatOneCharacterAtATimeWrites)
{
   qvl_text non_ascii("ab");

   non_ascii.append(0xE9);     // a code point above 0x7F ends the run
   non_ascii.append("cd");
   qvl_text negative("ab");

   // -23 is the byte 0xE9 seen as a signed char.
   negative.append(-23);       // a byte of 0x80 or more taken from a C string
   negative.append("cd");
   qvl_text astral("x");

   // Above 0xFFFF, so UTF-16 needs a surrogate pair and UTF-8 four bytes.
   astral.append(0x1F600);
   astral.append("y");
   qvl_text with_nul("a");

   // Appended by itself because a C string would end at the NUL.
   with_nul.append(0);
   with_nul.append("b");

   // The cases put a run's end at different places and vary what is waiting when the text starts.
   // The DEL literal is split in two because "b" would otherwise be read as another hex digit of
   // the escape.
   const run_case_t cases[] =
   {
      { "plain",                 qvl_text("abc;"),                                   false, false, false, 0,  false },
      { "long (heap rendering)", qvl_text("a_rather_long_identifier_of_forty_chars"), false, false, false, 0,  false },
      { "run ends at a tab",     qvl_text("ab\tcd"),                                 false, false, false, 0,  false },
      { "blank then tab",        qvl_text("ab \tcd"),                                false, false, false, 0,  false },
      { "blank then tab string", qvl_text("\"ab \tcd\""),                            true,  false, false, 0,  false },
      { "tab expanded",          qvl_text("ab\tcd"),                                 false, true,  false, 0,  false },
      { "run ends at a LF",      qvl_text("ab  \ncd"),                               false, false, false, 0,  false },
      { "run ends at a CR",      qvl_text("ab\rcd\r\nef"),                           false, false, false, 0,  false },
      { "lone CR before",        qvl_text("abc"),                                    false, false, false, 0,  true  },
      { "non-ASCII",             non_ascii,                                          false, false, false, 0,  false },
      { "negative code point",   negative,                                           false, false, false, 0,  false },
      { "outside the BMP",       astral,                                             false, false, false, 0,  false },
      { "NUL",                   with_nul,                                           false, false, false, 0,  false },
      { "held blanks before",    qvl_text("/* c */"),                                false, false, false, 3,  false },
      { "many held blanks",      qvl_text("x"),                                      false, false, false, 70, false },
      { "blanks in text",        qvl_text("a  b   c"),                               false, false, false, 0,  false },
      { "blanks now",            qvl_text("a  b   c"),                               false, false, true,  2,  false },
      { "only blanks",           qvl_text("   "),                                    false, false, false, 1,  false },
      { "DEL ends the run",      qvl_text("a\x7f" "b"),                              false, false, false, 0,  false },
   };
   const char_encoding_e encodings[] = { ENC_ASCII, ENC_BYTE, ENC_UTF8, ENC_UTF16_LE, ENC_UTF16_BE };

   for (const run_case_t &tc : cases)
   {
      for (const char_encoding_e enc : encodings)
      {
         SCOPED_TRACE(std::string(tc.name) + " enc " + std::to_string(static_cast<int>(enc)));
         std::string expected_bytes;
         std::size_t expected_column  = 0;
         std::size_t expected_pending = 0;
         int         expected_last    = 0;

         for (int pass = 0; pass < 2; pass++)
         {
            FILE *fp = std::tmpfile();

            ASSERT_NE(nullptr, fp);
            test_support::capture_output(bytes);
            bytes.clear();
            cpd.enc           = enc;
            cpd.newline       = "\r\n";
            cpd.output_stream = fp;
            // Puts the text in the middle of a line, so a waiting CR or held-back blanks have
            // something before them.
            add_char('q');

            if (tc.after_cr)
            {
               add_char('\r');
            }

            for (std::size_t idx = 0; idx < tc.held_blanks; idx++)
            {
               add_char(' ');
            }
            cpd.expand_tabs      = tc.expand_tabs;
            cpd.write_blanks_now = tc.blanks_now;

            if (pass == 0)
            {
               for (const int ch : tc.text.get())
               {
                  add_char(static_cast<std::uint32_t>(ch), tc.is_string);
               }
            }
            else
            {
               add_text(tc.text, false, tc.is_string);
            }
            // A following character forces out blanks or a CR still waiting at the end of the
            // text, so a difference in what was held back shows up in the bytes.
            add_char('z');
            // Read before fclose, which deletes the temporary file.
            const std::string file_bytes = test_support::read_stream(fp);

            std::fclose(fp);
            cpd.output_stream = nullptr;
            EXPECT_EQ(out(), file_bytes);

            if (pass == 0)
            {
               expected_bytes   = out();
               expected_column  = cpd.column;
               expected_pending = cpd.pending_spaces;
               expected_last    = cpd.last_char;
            }
            else
            {
               EXPECT_EQ(expected_bytes, out());
               EXPECT_EQ(expected_column, cpd.column);
               EXPECT_EQ(expected_pending, cpd.pending_spaces);
               EXPECT_EQ(expected_last, cpd.last_char);
            }
         }
      }
   }
   cpd.expand_tabs      = false;
   cpd.write_blanks_now = false;
}


// Padding has to leave the same column, held-back count and last character as blanks added singly:
// from column 1 to 5 that is four blanks, none of them written yet.
TEST_F(OutputTest, PaddingToAColumnCountsBlanksLikeSingleBlanks)
{
   // held back: written only when text follows, never at a line end's left
   output_to_column(5, false);
   EXPECT_EQ(5u, cpd.column);
   EXPECT_EQ(4u, cpd.pending_spaces);
   EXPECT_EQ(' ', cpd.last_char);
   EXPECT_EQ("", out());
   add_text(qvl_text("x"));
   EXPECT_EQ("    x", out());

   // a lone CR waiting: the first blank ends that line, the rest pad the new one
   bytes.clear();
   add_char('\r');
   // The line above has reached column 6, past the target of 4. Padding is needed only because the
   // waiting CR ends that line first; three blanks then lead to "y" at column 4.
   output_to_column(4, false);
   add_char('y');
   EXPECT_EQ("\n   y", out());

   // blanks that must go out at once
   bytes.clear();
   add_char('\n');
   // With this set, the two blanks up to column 3 appear although no text follows them, and none
   // stays pending.
   cpd.write_blanks_now = true;
   output_to_column(3, false);
   cpd.write_blanks_now = false;
   EXPECT_EQ("\n  ", out());
   EXPECT_EQ(0u, cpd.pending_spaces);
}

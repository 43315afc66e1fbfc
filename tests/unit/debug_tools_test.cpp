/**
 * The debugging aids: the line protocol that the pipeline asks for right
 * after tokenizing, the other protocols and listings, and the chunk-list
 * dump files.
 */
#include "chunk_list.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"
#include "qvl_tools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include <unistd.h>

using namespace quorvel;


namespace
{

// Points the logger at a temporary file and builds chunk lists by hand, so that a test can call
// one listing function and compare its exact text through logged(). The chunk list, the log
// stream, the LWUP severity, the line option and cpd.dump_file are shared by the whole process.
// SetUp() therefore starts from an empty list, and TearDown() puts these back for the tests that
// follow.
class DebugToolsTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      clear_list();
      m_log = std::tmpfile();
      ASSERT_NE(nullptr, m_log);
      // Flushed before the stream is switched, so that text still held by the logger does not turn
      // up in the new file.
      log_flush(false);
      log_init(m_log);
      // The tests look for headers at position 0 of the log, which a severity prefix would shift.
      log_show_sev(false);
      // Remembered before the severity is forced on, because TearDown() restores this value.
      m_wup_was_on = log_sev_on(LWUP);
      log_set_sev(LWUP, true);
      m_line = 1;
   }

   void TearDown() override
   {
      log_flush(false);
      log_set_sev(LWUP, m_wup_was_on);
      // The logger must leave m_log before the file is closed, or the next message would go to a
      // closed stream.
      log_init(stderr);
      std::fclose(m_log);
      clear_list();
      options::debug_line_number_to_protocol.reset();
      cpd.dump_file = nullptr;
   }

   static void clear_list()
   {
      // Takes the head again after each deletion instead of following next, as the deleted chunk
      // can no longer be asked for its neighbour.
      while (chunk_t *pc = chunk_get_head())
      {
         chunk_del(pc);
      }
   }

   //! Everything logged so far.
   std::string logged()
   {
      // Two buffers lie between a message and the file, the logger's own and that of stdio. Both
      // are emptied before reading starts.
      log_flush(false);
      std::fflush(m_log);
      std::rewind(m_log);
      std::string out;
      int         ch;

      while ((ch = std::fgetc(m_log)) != EOF)
      {
         out += static_cast<char>(ch);
      }
      // Leaves the position at the end, so that later messages are appended to the text just read.
      std::fseek(m_log, 0, SEEK_END);
      return(out);
   }

   //! Forgets what was logged so far.
   void clear_log()
   {
      log_flush(false);
      std::fflush(m_log);
      // ftruncate() works on the descriptor below stdio, so the buffers are flushed first. The
      // rewind afterwards matters as well: writing on at the old offset would leave a gap of null
      // bytes at the front.
      ASSERT_EQ(0, ftruncate(fileno(m_log), 0));
      std::rewind(m_log);
   }

   // Appends a chunk on the current line and returns the one in the list, not the local it was
   // built from, so callers can go on changing its fields. The end column is exclusive: "int" at
   // column 1 ends at 4, and a newline with empty text at column 7 ends at 7.
   chunk_t *add(c_token_t type, const char *text, std::size_t col)
   {
      chunk_t tmp;

      tmp.type         = type;
      tmp.str          = text;
      tmp.orig_line    = m_line;
      tmp.orig_col     = col;
      tmp.orig_col_end = col + tmp.len();
      tmp.column       = col;
      tmp.pp_level     = 0;

      if (type == CT_NEWLINE)
      {
         tmp.nl_count = 1;
      }
      chunk_t *pc = chunk_add_before(&tmp, nullptr);

      // Advanced only after the newline is stored, so that a newline belongs to the line it ends.
      if (type == CT_NEWLINE)
      {
         m_line++;
      }
      return(pc);
   }

   //! "int x;\nx = 1;\n" by hand.
   void two_lines()
   {
      add(CT_TYPE, "int", 1);
      add(CT_WORD, "x", 5);
      add(CT_SEMICOLON, ";", 6);
      add(CT_NEWLINE, "", 7);
      add(CT_WORD, "x", 1);
      add(CT_ASSIGN, "=", 3);
      add(CT_NUMBER, "1", 5);
      add(CT_SEMICOLON, ";", 6);
      add(CT_NEWLINE, "", 7);
   }

   //! The number in the header "Prot_...:(...)(N)" at the start of text.
   static std::size_t header_count(const std::string &text)
   {
      const std::size_t end   = text.find(")\n");
      const std::size_t start = text.rfind('(', end);

      return(static_cast<std::size_t>(std::stoul(text.substr(start + 1, end - start - 1))));
   }

   // Counts matches that do not overlap. The searched text must not be empty, because the position
   // would then never advance.
   static std::size_t count_of(const std::string &text, const std::string &what)
   {
      std::size_t n   = 0;
      std::size_t pos = 0;

      while ((pos = text.find(what, pos)) != std::string::npos)
      {
         n++;
         pos += what.size();
      }
      return(n);
   }

   // Owned by the fixture and open from SetUp() to TearDown().
   FILE        *m_log       = nullptr;
   bool        m_wup_was_on = false;
   // The line, counted from 1, that add() gives to the next chunk.
   std::size_t m_line       = 1;
};

} // namespace


TEST_F(DebugToolsTest, LineProtocolIsSilentWhileTheOptionIsZero)
{
   two_lines();
   // A line argument of 0 leaves the choice to the option, which is also 0 here, so not even a
   // header is written.
   prot_the_line("caller", 12, 0, 0);
   EXPECT_EQ("", logged());
}


TEST_F(DebugToolsTest, LineProtocolShowsTheChunksOfTheChosenLineAndCountsItself)
{
   two_lines();
   options::debug_line_number_to_protocol = 2;
   prot_the_line("caller", 12, 0, 0);

   const std::string first = logged();

   EXPECT_EQ(0u, first.find("Prot_the_line:(caller:12)("));
   EXPECT_NE(std::string::npos, first.find(" orig_line is 2, (1) text() 'x',  column is 1, pp_level is 0, type is WORD, parent_type is NONE, orig_col is 1, pc->flags: "));
   EXPECT_NE(std::string::npos, first.find(" orig_line is 2, (3) text() '1',  column is 5, pp_level is 0, type is NUMBER,"));
   EXPECT_NE(std::string::npos, first.find(" orig_line is 2, (5) <NL>(nl_count is 1),  column is 7,"));
   // nothing of line 1
   EXPECT_EQ(std::string::npos, first.find("'int'"));
   EXPECT_EQ(5u, count_of(first, " orig_line is 2, "));
   EXPECT_EQ('\n', first.back());

   // the next protocol shows the next count
   clear_log();
   prot_the_line("caller", 13, 0, 0);
   // The counter outlives a single test, so only the difference between two headers is compared
   // and never a fixed number.
   EXPECT_EQ(header_count(first) + 1, header_count(logged()));
}


TEST_F(DebugToolsTest, LineProtocolOfOneTokenOrOfAnEmptyLine)
{
   two_lines();
   // An explicit line works without the option being set. The last argument picks one chunk of
   // that line, here the second, while 0 shows them all.
   prot_the_line("f", 1, 2, 2);
   std::string text = logged();

   EXPECT_EQ(1u, count_of(text, " orig_line is "));
   EXPECT_NE(std::string::npos, text.find(" orig_line is 2, (2) text() '=', "));

   // a line that holds no chunk: the header and the final newline only
   clear_log();
   prot_the_line("f", 1, 9, 0);
   text = logged();
   EXPECT_EQ(0u, text.find("Prot_the_line:(f:1)("));
   EXPECT_EQ(std::string::npos, text.find(" orig_line is "));
   // The header ends in ")\n" and one more newline closes the protocol, which makes three
   // characters up to the end of the text.
   EXPECT_EQ(text.find(")\n") + 3, text.size());
}


TEST_F(DebugToolsTest, LineProtocolListsTrackedRules)
{
   chunk_t   *pc = add(CT_WORD, "a", 1);
   track_list rules = { { 7, "sp_after_x" }, { 9, "sp_before_y" } };

   pc->set_tracking(&rules);
   prot_the_line("f", 1, 1, 0);
   // The list of rules is a local of this test, so the chunk must let go of it before it goes out
   // of scope and before TearDown() deletes the chunk.
   pc->set_tracking(nullptr);

   const std::string text = logged();

   EXPECT_NE(std::string::npos, text.find(" Tracking info are: \n  number of track(s) 2\n"
                                          "  0, tracking number is 7\n  0, rule            is sp_after_x\n"
                                          "  1, tracking number is 9\n  1, rule            is sp_before_y\n"));
}


TEST_F(DebugToolsTest, QuorvelStartProtocolsTheChosenLine)
{
   cpd.lang_flags = LANG_C;
   options::debug_line_number_to_protocol = 2;
   quorvel_start(std::deque<int>({ 'a', ';', '\n', 'b', ';', '\n' }));
   quorvel_end();

   const std::string text = logged();
   const std::size_t at   = text.find("Prot_the_line:(quorvel_start:");

   // The name in the header shows which function asked for the protocol. Its line number is left
   // out of the search because it moves with the source. The later searches start here, so other
   // log text before the header cannot match.
   ASSERT_NE(std::string::npos, at);
   EXPECT_NE(std::string::npos, text.find(" orig_line is 2, (1) text() 'b', ", at));
   EXPECT_EQ(std::string::npos, text.find("text() 'a', ", at));
}


TEST_F(DebugToolsTest, ProtocolOfAllLinesNumbersLinesByTheirNewlines)
{
   two_lines();
   chunk_get_tail()->prev->prev->pp_level = 1;
   prot_all_lines("f", 3);

   const std::string text = logged();

   EXPECT_EQ(0u, text.find("Prot_all_lines:(f:3)("));
   EXPECT_NE(std::string::npos, text.find(" orig_line is 1,1, pp_level is 0, text() 'int',  column is 1, type is TYPE\n"));
   EXPECT_NE(std::string::npos, text.find(" orig_line is 1,4, pp_level is 0, <NL>(nl_count is 1),  column is 7, type is NEWLINE\n"));
   EXPECT_NE(std::string::npos, text.find(" orig_line is 2,1, pp_level is 0, text() 'x',  column is 1, type is WORD\n"));
   EXPECT_NE(std::string::npos, text.find(" orig_line is 2,3, pp_level is 1, text() '1', "));
}


TEST_F(DebugToolsTest, ExamineDataListings)
{
   two_lines();
   add(CT_SQUARE_OPEN, "[", 1);
   add(CT_SQUARE_CLOSE, "]", 2);

   struct
   {
      int         what;
      const char *expected;
   } const cases[] =
   {
      { 1, "\nf:\n1:(4),], orig_col=2, orig_col_end=3\n" },
      { 3, "\nf:3:(4)\n(1)int TYPE, col=1, column=1\n(1)x WORD, col=5, column=5\n(1); SEMICOLON, col=6, column=6\n"
           "(1)<NL> col=7\n\n(2)x WORD, col=1, column=1\n(2)= ASSIGN, col=3, column=3\n(2)1 NUMBER, col=5, column=5\n"
           "(2); SEMICOLON, col=6, column=6\n(2)<NL> col=7\n\n(3)[ SQUARE_OPEN, col=1, column=1\n"
           "(3)] SQUARE_CLOSE, col=2, column=2\n" },
      { 2, "\nf:2:(4)\n" },   // nothing on line 7
      { 9, "\nf:" },
   };

   for (const auto &c : cases)
   {
      SCOPED_TRACE(c.what);
      // The comparison below is with the whole log, so each listing needs an empty one.
      clear_log();
      examine_Data("f", 4, c.what);
      EXPECT_EQ(c.expected, logged());
   }
}


// ------------------------------------------------------------------------
// Dump files

namespace
{

// Gives each test a directory of its own and names the dump base "list" in it, so that dump_out(7)
// and dump_in(7) meet at "list.7".
class DumpFileTest : public DebugToolsTest
{
protected:
   void SetUp() override
   {
      DebugToolsTest::SetUp();
      // mkdtemp() overwrites the X characters in place, so this has to be a writable array and not
      // a pointer to a literal.
      char tmpl[] = "/tmp/qvl-dump-test.XXXXXX";
      ASSERT_NE(nullptr, mkdtemp(tmpl));
      m_dir  = tmpl;
      m_base = m_dir + "/list";
      // Only a pointer into m_base is kept, so m_base must not change while it is set.
      cpd.dump_file = m_base.c_str();
   }

   void TearDown() override
   {
      cpd.dump_file = nullptr;
      const std::string cmd = "rm -rf '" + m_dir + "'";
      EXPECT_EQ(0, std::system(cmd.c_str()));
      DebugToolsTest::TearDown();
   }

   static void write_dump(const std::string &name, const std::string &text)
   {
      FILE *fp = std::fopen(name.c_str(), "wb");

      ASSERT_NE(nullptr, fp);
      std::fputs(text.c_str(), fp);
      std::fclose(fp);
   }

   std::string m_dir;
   std::string m_base;
};

} // namespace


TEST_F(DumpFileTest, WrittenListReadsBackWithEveryField)
{
   // The text holds quotes, a double space and a line break, all of which must survive a format
   // that is itself made of lines.
   chunk_t *pc = add(CT_COMMENT_MULTI, "/* a  \"b\"\n * c */", 3);

   pc->orig_prev_sp  = 2;
   pc->column_indent = 3;
   pc->nl_count      = 1;
   pc->after_tab     = true;
   pc                = add(CT_TYPE, "int", 1);
   pc->level         = 2;
   pc->brace_level   = 1;
   pc->pp_level      = 1;
   add(CT_NEWLINE, "", 4);
   add(CT_VBRACE_OPEN, "", 5);

   std::deque<chunk_t> before;

   for (chunk_t *tmp = chunk_get_head(); tmp != nullptr; tmp = tmp->next)
   {
      // Copied by value, because clear_list() deletes the originals before the comparison. The
      // links inside the copies are stale from then on and are not used.
      before.push_back(*tmp);
   }
   dump_out(7);
   clear_list();
   dump_in(7);

   std::size_t idx = 0;

   for (chunk_t *tmp = chunk_get_head(); tmp != nullptr; tmp = tmp->next, idx++)
   {
      // Stops before reading past the copies if too many chunks come back. The count after the
      // loop catches too few.
      ASSERT_LT(idx, before.size());
      const chunk_t &want = before[idx];
      SCOPED_TRACE(want.text());
      EXPECT_EQ(want.type, tmp->type);
      EXPECT_EQ(want.orig_line, tmp->orig_line);
      EXPECT_EQ(want.orig_col, tmp->orig_col);
      EXPECT_EQ(want.orig_col_end, tmp->orig_col_end);
      EXPECT_EQ(want.orig_prev_sp, tmp->orig_prev_sp);
      EXPECT_EQ(want.column, tmp->column);
      EXPECT_EQ(want.column_indent, tmp->column_indent);
      EXPECT_EQ(want.nl_count, tmp->nl_count);
      EXPECT_EQ(want.level, tmp->level);
      EXPECT_EQ(want.brace_level, tmp->brace_level);
      EXPECT_EQ(want.pp_level, tmp->pp_level);
      EXPECT_EQ(want.after_tab, tmp->after_tab);
      EXPECT_TRUE(want.str.equals(tmp->str));
   }
   EXPECT_EQ(before.size(), idx);
}


TEST_F(DumpFileTest, DumpFileFormat)
{
   chunk_t *pc = add(CT_WORD, "x", 5);

   pc->level = 1;
   add(CT_NEWLINE, "", 6);
   dump_out(1);

   FILE *fp = std::fopen((m_base + ".1").c_str(), "rb");
   ASSERT_NE(nullptr, fp);
   std::string text;
   int         ch;

   while ((ch = std::fgetc(fp)) != EOF)
   {
      text += static_cast<char>(ch);
   }
   std::fclose(fp);

   // the addresses differ from run to run; everything else is fixed
   const std::size_t first_end = text.find("]\n");
   const std::size_t second    = text.find("[", first_end);
   ASSERT_NE(std::string::npos, second);
   // Fields without a special value are left out: the word has no nl_count line, and the newline
   // below has neither a level nor a text line.
   EXPECT_EQ("  type WORD\n  orig_line 1\n  orig_col 5\n  orig_col_end 6\n  column 5\n  level 1\n  text x\n",
             text.substr(first_end + 2, second - first_end - 2));
   // Compared up to the end of the file, so nothing may follow the last record.
   EXPECT_EQ("  type NEWLINE\n  orig_line 1\n  orig_col 6\n  orig_col_end 6\n  column 6\n  nl_count 1\n",
             text.substr(text.find("]\n", second) + 2));
}


TEST_F(DumpFileTest, NamedAfterTheInputWithoutADumpName)
{
   const std::string saved = cpd.filename;

   cpd.dump_file = nullptr;
   cpd.filename  = m_dir + "/input.c";
   add(CT_WORD, "x", 1);
   dump_out(2);
   // Restored before the check, so the global name is back whatever the result.
   cpd.filename = saved;
   EXPECT_EQ(0, access((m_dir + "/input.c.2").c_str(), R_OK));
}


TEST_F(DumpFileTest, ReaderStopsOnBadFiles)
{
   // EXPECT_EXIT runs the call in a child process, so the exit does not end the test program, and
   // matches the pattern against what the child writes to stderr.
   EXPECT_EXIT(dump_in(99), ::testing::ExitedWithCode(70), "FATAL: file not found '.*list\\.99'");

   write_dump(m_base + ".5", "[0x1]\n  type WORD\n  colour 3\n");
   EXPECT_EXIT(dump_in(5), ::testing::ExitedWithCode(70), "on line=3, for 'colour'");

   write_dump(m_base + ".6", "[0x1]\n  orig_line\n");
   // The key has no value. The empty pattern matches any message, so only the exit code counts.
   EXPECT_EXIT(dump_in(6), ::testing::ExitedWithCode(70), "");
}


TEST_F(DumpFileTest, ReaderSkipsLinesBeforeTheFirstChunk)
{
   // Besides skipping the junk, the reader must accept other letter case ("TYPE word"), read 0x10
   // as 16 and keep the space inside "a b". A field that is not listed, such as pp_level, comes
   // back as 0.
   write_dump(m_base + ".4", "junk line\n\n[0x1]\n  TYPE word\n  orig_line 0x10\n  orig_col 2\n  text a b\n");
   dump_in(4);

   chunk_t *pc = chunk_get_head();
   ASSERT_NE(nullptr, pc);
   EXPECT_EQ(nullptr, pc->next);
   EXPECT_EQ(CT_WORD, pc->type);
   EXPECT_EQ(16u, pc->orig_line);
   EXPECT_EQ(2u, pc->orig_col);
   EXPECT_EQ(0u, pc->pp_level);
   EXPECT_STREQ("a b", pc->text());
}

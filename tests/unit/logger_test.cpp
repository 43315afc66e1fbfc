// The logger, its severity mask, the function-entry stack and the rule traces.
#include "log_rules.h"
#include "logger.h"
#include "logmask.h"
#include "options.h"
#include "pcf_flags.h"
#include "quorvel_types.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>


namespace
{

//! Sends the log to a temporary file and reads back what reached it.
class LogCapture
{
public:
   LogCapture()
      : m_file(std::tmpfile())
   {
      // Starting the log anew for each capture gives the tests the default severities, and
      // switching the headers off lets them compare bare text.
      log_init(m_file);
      log_show_sev(false);
   }

   ~LogCapture()
   {
      // The order matters: buffered text must go out while m_file is still the target, and the log
      // must point elsewhere before the file is closed.
      log_flush(false);
      log_init(stderr);
      std::fclose(m_file);
   }

   //! What the stream holds now (without flushing the log buffer).
   std::string written()
   {
      const std::string out = test_support::read_stream(m_file);

      // Reading moves the file position. Going back to the end lets later log text append, and C
      // requires a repositioning between reading and writing on one stream.
      std::fseek(m_file, 0, SEEK_END);
      return(out);
   }

   //! Flushes the log buffer (ending the text with a newline) and reads.
   std::string flushed()
   {
      log_flush(true);
      return(written());
   }

private:
   // Owned here: opened by the constructor and closed by the destructor, while the logger merely
   // writes to it.
   FILE *m_file;
};


// Counts how often count_evaluation ran, which shows whether a macro evaluated its arguments. A
// test sets it to 0 before use.
int g_evaluated = 0;

const char *count_evaluation()
{
   g_evaluated++;
   return("arg");
}

} // namespace


TEST(LogLevels, Names)
{
   // These numbers are also the bit positions in the mask and the numbers in a mask string, so
   // renumbering a level changes what an existing mask string selects.
   EXPECT_EQ(0, LSYS);
   EXPECT_EQ(1, LERR);
   EXPECT_EQ(2, LWARN);
   EXPECT_EQ(25, LNEWLINE);
   EXPECT_EQ(66, LSPACE);
   EXPECT_EQ(86, LFLPAREN);
   EXPECT_EQ(93, LSETFLG);
   EXPECT_EQ(95, LCHUNK);
   EXPECT_EQ(98, LWUP98);
   EXPECT_EQ(99, LWUP);
   EXPECT_STREQ("SYS", get_log_sev_name(LSYS));
   EXPECT_STREQ("FILELIST", get_log_sev_name(LFILELIST));
   EXPECT_STREQ("WUP", get_log_sev_name(LWUP));
   // Values without a name give null, whether they lie in a gap, like 6, or past the last name,
   // like 100.
   EXPECT_EQ(nullptr, get_log_sev_name(static_cast<log_sev_t>(6)));
   EXPECT_EQ(nullptr, get_log_sev_name(static_cast<log_sev_t>(100)));

   // Strictly ascending order also rules out a severity listed twice. The loop starts at 1 because
   // each entry is compared with the one before it.
   for (std::size_t idx = 1; idx < LOG_SEV_NAME_COUNT; idx++)
   {
      EXPECT_LT(log_sev_names[idx - 1].sev, log_sev_names[idx].sev);
   }
   EXPECT_EQ(LWUP, log_sev_names[LOG_SEV_NAME_COUNT - 1].sev);
}


TEST(Logger, InitTurnsOnSysErrWarn)
{
   LogCapture cap;

   EXPECT_TRUE(log_sev_on(LSYS));
   EXPECT_TRUE(log_sev_on(LERR));
   EXPECT_TRUE(log_sev_on(LWARN));
   EXPECT_FALSE(log_sev_on(LNOTE));
   // 255 is the highest bit of the 256-bit mask, so it can be asked for and is simply off.
   EXPECT_FALSE(log_sev_on(static_cast<log_sev_t>(255)));

   log_set_sev(LNOTE, true);
   EXPECT_TRUE(log_sev_on(LNOTE));
   log_set_sev(LERR, false);
   EXPECT_FALSE(log_sev_on(LERR));

   log_mask_t mask;

   log_get_mask(mask);
   EXPECT_EQ(3u, mask.count());      // SYS, WARN and NOTE
   mask.reset();
   mask.set(200);
   // Setting a mask replaces the old one as a whole: bit 200 goes on and SYS, which was on, goes
   // off.
   log_set_mask(mask);
   EXPECT_TRUE(log_sev_on(static_cast<log_sev_t>(200)));
   EXPECT_FALSE(log_sev_on(LSYS));
}


TEST(Logger, LineIsWrittenAtItsEnd)
{
   LogCapture cap;

   log_fmt(LERR, "%s(%d): ", "func", 12);
   // A short piece without a line end waits in the buffer, so the next call can complete the line.
   EXPECT_EQ("", cap.written());
   log_fmt(LERR, "message %d\n", 7);
   EXPECT_EQ("func(12): message 7\n", cap.written());
}


TEST(Logger, OffSeverityIsNotFormatted)
{
   LogCapture cap;

   g_evaluated = 0;
   // The macro checks the severity before it evaluates its arguments, so the counter stays at 0. A
   // plain function call could not do that.
   LOG_FMT(LNOTE, "%s\n", count_evaluation());
   EXPECT_EQ(0, g_evaluated);
   // The function checks the severity too, so a direct call at a level that is off writes nothing.
   log_fmt(LNOTE, "never\n");
   LOG_FMT(LERR, "%s\n", count_evaluation());
   EXPECT_EQ(1, g_evaluated);
   EXPECT_EQ("arg\n", cap.written());
}


TEST(Logger, SeverityHeaders)
{
   LogCapture cap;

   log_set_sev(LNOTE, true);
   log_set_sev(LINFO, true);
   log_show_sev(true);

   // The header is the severity's number, 3 for LNOTE and 4 for LINFO.
   log_fmt(LNOTE, "x\n");
   EXPECT_EQ("<3>x\n", cap.written());

   // Two pieces of one line at the same severity share a single header.
   log_fmt(LNOTE, "a");
   log_fmt(LNOTE, "b\n");
   EXPECT_EQ("<3>x\n<3>ab\n", cap.written());

   // A change of severity inside a line closes it with a newline and starts the next one with its
   // own header.
   log_fmt(LNOTE, "a");
   log_fmt(LINFO, "b\n");
   EXPECT_EQ("<3>x\n<3>ab\n<3>a\n<4>b\n", cap.written());
}


TEST(Logger, EmptyTextAddsNothing)
{
   LogCapture cap;

   log_show_sev(true);
   log_fmt(LERR, "%s", "");
   const char *empty_format = "";

   log_fmt(LERR, empty_format);
   log_fmt(LERR, nullptr);
   // Nothing was buffered, so neither a header nor the newline of the forced flush appears.
   EXPECT_EQ("", cap.flushed());
   log_fmt(LERR, "a");
   // Empty text in the middle of a line neither ends it nor repeats the header.
   log_fmt(LERR, "%s", "");
   log_fmt(LERR, "b\n");
   EXPECT_EQ("<1>ab\n", cap.written());
}


TEST(Logger, ChangeOfSeverityEndsTheLine)
{
   LogCapture cap;

   log_fmt(LERR, "first");
   log_fmt(LWARN, "second");
   // Only "first" is out by now: the change of severity ended its line, while "second" still waits
   // for a line end or a flush.
   EXPECT_EQ("first\n", cap.written());
   EXPECT_EQ("first\nsecond\n", cap.flushed());
   // With an empty buffer the flush adds no second newline.
   log_flush(true);
   EXPECT_EQ("first\nsecond\n", cap.written());
}


TEST(Logger, HalfBufferIsWrittenInsideALine)
{
   LogCapture  cap;
   std::string text(200, 'h');

   // 200 characters are more than half of 256, so they go out without waiting for a line end, and
   // the newline follows by itself.
   log_fmt(LERR, "%s", text.c_str());
   EXPECT_EQ(text, cap.written());
   log_fmt(LERR, "\n");
   EXPECT_EQ(text + "\n", cap.written());
}


TEST(Logger, TextEqualToTheRoomIsNotCut)
{
   LogCapture  cap;
   std::string text(254, 'r');   // 256 bytes less the two kept free

   log_fmt(LERR, "%s\n", text.c_str());
   EXPECT_EQ(text + "\n", cap.written());

   // Growing far past 256 bytes is still no reason to cut: 30000 characters arrive whole.
   std::string big(30000, 'b');

   log_fmt(LERR, "%s\n", big.c_str());
   EXPECT_EQ(text + "\n" + big + "\n", cap.written());
}


TEST(Logger, OverLongTextIsCutWithAMark)
{
   // one more than the room of the largest buffer, far more, and a format
   // longer than the buffer's bound: each is cut, none ends the run
   const struct
   {
      std::size_t length;
      // When true, the long text is the format itself instead of an argument to "%s".
      bool        as_format;
   }
   cases[] = { { 32766, false }, { 70000, false }, { 40000, true } };

   for (const auto &c : cases)
   {
      LogCapture        cap;
      const std::string huge(c.length, 'z');
      const std::string fmt = huge + "\n";

      if (c.as_format)
      {
         log_fmt(LERR, fmt.c_str());
      }
      else
      {
         log_fmt(LERR, "%s\n", huge.c_str());
      }
      log_fmt(LERR, "after\n");
      const std::string out = cap.written();
      // The mark begins right after the kept text, so its position is also the number of
      // characters kept.
      const std::size_t mark = out.find("[... ");

      SCOPED_TRACE(c.length);
      ASSERT_NE(std::string::npos, mark);
      EXPECT_LT(mark, 32768u);
      EXPECT_EQ(std::string(mark, 'z'), out.substr(0, mark));
      // the mark counts what was cut, the line end is kept and logging goes on
      const std::string cut = std::to_string(c.length - mark);
      // The count covers the lost letters and not the newline. If 32700 of 70000 letters were
      // kept, the mark would have to say 37300.
      EXPECT_EQ("[... " + cut + " more bytes cut]\nafter\n", out.substr(mark));
   }
}


TEST(Logger, CutKeepsUtf8SequencesWhole)
{
   LogCapture        cap;
   std::string       text = "a";   // the sequences start at odd offsets

   // The size goes from 1 upwards in steps of two and ends at 40001 bytes, more than one call can
   // write uncut.
   while (text.size() < 40000)
   {
      text += "\xc3\xa9";   // a two-byte sequence, over and over
   }
   log_fmt(LERR, "%s", text.c_str());
   log_flush(true);
   const std::string out  = cap.written();
   const std::size_t mark = out.find("[... ");

   ASSERT_NE(std::string::npos, mark);
   // One "a" plus whole two-byte sequences has an odd length. An even position would mean that a
   // sequence was split.
   EXPECT_EQ(1u, mark % 2);
}


TEST(Logger, LongestTextThatFits)
{
   LogCapture  cap;
   // One character shorter than the shortest text in the cut test, so it must arrive without a
   // mark.
   std::string text(32765, 'k');

   log_fmt(LERR, "%s", text.c_str());
   // More than half the buffer: written at once, so the final flush has nothing to end.
   EXPECT_EQ(text, cap.flushed());
}


TEST(LogMask, FromString)
{
   log_mask_t mask;

   // Ranges include both ends, so this sets 3 + 4 + 1 = 8 bits.
   logmask_from_string("0-2,20-23,51", mask);
   EXPECT_EQ("0-2,20-23,51", logmask_to_string(mask));
   EXPECT_EQ(8u, mask.count());

   // A range without a start begins at 0, but one without an end, like "5-", sets just its first
   // number.
   logmask_from_string("-3", mask);
   EXPECT_EQ("0-3", logmask_to_string(mask));
   logmask_from_string("5-", mask);
   EXPECT_EQ("5", logmask_to_string(mask));
   // A descending range fills nothing in between, and only its two ends are set.
   logmask_from_string("3-1", mask);
   EXPECT_EQ("1,3", logmask_to_string(mask));
   logmask_from_string("1 - 3", mask);
   EXPECT_EQ("1-3", logmask_to_string(mask));
   logmask_from_string("", mask);
   EXPECT_EQ(0u, mask.count());

   logmask_from_string("A", mask);
   EXPECT_EQ(256u, mask.count());
   // The letter for all severities works in either case, and what follows it takes nothing away.
   logmask_from_string("a1", mask);
   EXPECT_EQ(256u, mask.count());
   EXPECT_EQ("0-255", logmask_to_string(mask));

   // Numbers above 255 have no bit: alone they are dropped, and as the end of a range they are
   // held at 255.
   logmask_from_string("300,7", mask);
   EXPECT_EQ("7", logmask_to_string(mask));
   logmask_from_string("250-300", mask);
   EXPECT_EQ("250-255", logmask_to_string(mask));
   // The "x" is no number, so "-3" is read as a range without a start and covers 0 to 3.
   logmask_from_string("1,x-3", mask);
   EXPECT_EQ("0-3", logmask_to_string(mask));

   mask.reset();
   mask.set(9);
   // Null leaves the mask as it was, unlike the empty string, which clears it.
   logmask_from_string(nullptr, mask);
   EXPECT_EQ("9", logmask_to_string(mask));

   // white space is what the character helpers call white space: a form feed
   // stops being one, and so ends a range, once the option says so
   logmask_from_string("1-\f3", mask);
   EXPECT_EQ("1-3", logmask_to_string(mask));
   quorvel::options::use_form_feed_no_more_as_whitespace_character = true;
   logmask_from_string("1-\f3", mask);
   // The option is global, so it is put back at once to keep it from reaching other tests.
   quorvel::options::use_form_feed_no_more_as_whitespace_character = false;
   EXPECT_EQ("1,3", logmask_to_string(mask));
}


TEST(LogMask, QuietThenLog)
{
   LogCapture cap;
   log_mask_t mask;

   logmask_from_string("", mask);      // -q
   log_set_mask(mask);
   EXPECT_FALSE(log_sev_on(LERR));
   // The string is not added to the earlier mask but replaces it, so ERR comes on while SYS and
   // WARN stay off.
   logmask_from_string("1", mask);     // -L 1
   log_set_mask(mask);
   EXPECT_TRUE(log_sev_on(LERR));
   EXPECT_FALSE(log_sev_on(LSYS));
   EXPECT_FALSE(log_sev_on(LWARN));
}


TEST(Logger, UnqualifiedFunctionName)
{
   EXPECT_STREQ("load_option_file", get_unqualified_func_name("quorvel::load_option_file"));
   EXPECT_STREQ("main", get_unqualified_func_name("main"));
   // Nothing follows the "::" here, and the result is an empty string, not null.
   EXPECT_STREQ("", get_unqualified_func_name("name::"));
}


namespace
{

void inner_c()
{
   // The guard enters its name and line on g_fq and takes them off when its scope ends, so it
   // needs a name to live through the call below.
   log_func guard("c", 30);

   log_func_stack_inline(LERR);
}


void inner_b()
{
   log_func guard("b", 20);

   inner_c();
}

} // namespace


TEST(Logger, FunctionEntryStack)
{
   LogCapture cap;

   // An entry left from elsewhere would show up in every expected text below, so the test stops
   // here if there is one.
   ASSERT_TRUE(g_fq.empty());
   {
      log_func guard("a", 10);

      inner_b();
      // The guards of inner_b and inner_c ended with their functions, which leaves only "a".
      EXPECT_EQ(1u, g_fq.size());
   }
   EXPECT_TRUE(g_fq.empty());
   // The newest entry comes first.
   EXPECT_EQ(" [CallStack: c:30, b:20, a:10]\n", cap.written());

   {
      log_func guard("only", 5);

      // With a single entry on the stack the label is printed alone.
      log_func_stack_inline(LERR);
   }
   EXPECT_EQ(" [CallStack: c:30, b:20, a:10]\n [CallStack:]\n", cap.written());

   {
      log_func ga("a", 1);
      log_func gb("b", 2);
      log_func gc("c", 3);

      // The last argument skips that many of the newest entries: with 1, "c:3" is left out.
      log_func_stack(LERR, "CallStack:", "\n", 1);
   }
   EXPECT_EQ(" [CallStack: c:30, b:20, a:10]\n [CallStack:]\nCallStack: b:2, a:1\n", cap.written());
}


TEST(Logger, FunctionEntryMacroUsesTheFunctionName)
{
   // The check of the line number expects this macro exactly three lines above it, so nothing may
   // be inserted between the two.
   LOG_FUNC_ENTRY();

   ASSERT_EQ(1u, g_fq.size());
   EXPECT_EQ(__LINE__ - 3, g_fq.back().line);
   EXPECT_NE(nullptr, g_fq.back().name);
}


TEST(LogRules, OptionRuleLine)
{
   LogCapture cap;

   // The qualifier is dropped from the function name before it is written.
   log_rule3(LERR, "quorvel::newlines_cleanup_braces", 42, "nl_brace_else");
   EXPECT_EQ("log_rule(newlines_cleanup_braces:42): rule is 'nl_brace_else'\n", cap.written());

   log_rule3(LNOTE, "f", 1, "not written");
   EXPECT_EQ("log_rule(newlines_cleanup_braces:42): rule is 'nl_brace_else'\n", cap.written());
}


TEST(LogRules, SpacingRuleTrace)
{
   LogCapture cap;
   chunk_t    first;
   chunk_t    second;

   // The spacing trace is written at LSPACE, which is off after log_init.
   log_set_sev(LSPACE, true);
   first.str         = "a";
   first.type        = CT_WORD;
   first.orig_line   = 3;
   first.orig_col    = 1;
   second.str        = "=";
   second.type       = CT_ASSIGN;
   second.orig_line  = 3;
   second.orig_col   = 3;
   log_rule2("do_space", 99, "sp_assign", &first, &second);
   EXPECT_EQ("do_space(99): first->orig_line is 3, first->orig_col is 1, first->text() is 'a', [WORD/NONE] <===>\n"
             "           second->orig_line is 3, second->orig_col is 3, second->text() is '=', [ASSIGN/NONE] : rule sp_assign[line 99]\n",
             cap.written());
   EXPECT_TRUE(g_fq.empty());

   // No trace is written when the second chunk is a newline. The new line number 100 tells this
   // call from the one before, which used 99.
   second.type = CT_NEWLINE;
   log_rule2("do_space", 100, "sp_assign", &first, &second);
   EXPECT_EQ(std::string::npos, cap.flushed().find("line 100"));
}


TEST(LogRules, TrackingNeedsTheTrackingFile)
{
   LogCapture cap;
   chunk_t    pc;

   log_set_sev(LSPACE, true);
   // Severity alone is not enough: without a tracking file the chunk gets no list and nothing is
   // logged.
   cpd.tracking_file = nullptr;
   log_rule4("sp_arith", &pc);
   EXPECT_EQ(nullptr, pc.tracking());
   EXPECT_EQ("", cap.flushed());
}


TEST(LogRules, TrackingRecordsRulesInOrder)
{
   LogCapture cap;
   chunk_t    pc;

   pc.str            = "x";
   pc.orig_line      = 4;
   cpd.tracking_file = "report.html";
   // This call uses up a number itself, so the first rule recorded gets before + 1.
   const std::size_t before = get_A_Number();

   log_rule4("sp_arith", &pc);
   ASSERT_NE(nullptr, pc.tracking());
   EXPECT_EQ(3u, pc.tracking()->capacity());

   chunk_t copy;

   // Assignment shares the tracking list between the chunks instead of duplicating it.
   copy = pc;
   log_rule4("sp_assign", &copy);   // shows on the source chunk too
   ASSERT_EQ(2u, pc.tracking()->size());
   EXPECT_EQ(before + 1, (*pc.tracking())[0].first);
   EXPECT_STREQ("sp_arith", (*pc.tracking())[0].second);
   EXPECT_EQ(before + 2, (*pc.tracking())[1].first);
   EXPECT_STREQ("sp_assign", (*pc.tracking())[1].second);

   // LSPACE is turned on only now, so the two rules above were recorded without it. The severity
   // governs the text, not the recording.
   log_set_sev(LSPACE, true);
   log_rule4("sp_before_semi", &pc);
   const std::string out = cap.written();

   EXPECT_NE(std::string::npos, out.find("rule is 'sp_before_semi', after 'x'', at line 4, tracking number is "
                                         + std::to_string(before + 3) + ", size is 3\n")) << out;
   EXPECT_EQ(0u, out.find("log_rule4("));
   cpd.tracking_file = nullptr;
}


TEST(LogRules, SequenceNumbers)
{
   // The counter is shared with log_rule4, so only differences from a first value can be checked.
   const std::size_t first = get_A_Number();

   EXPECT_EQ(first + 1, get_A_Number());
   EXPECT_EQ(first + 2, get_A_Number());
}


TEST(PcfFlagsLog, WrittenOnlyWhenOn)
{
   LogCapture cap;

   log_pcf_flags(LNOTE, PCF_IN_PREPROC);
   EXPECT_EQ("", cap.flushed());
   // The value is written in hex, here bits 46 and 0, followed by the names of the set flags, and
   // the call ends the line itself.
   log_pcf_flags(LERR, PCF_IN_PREPROC | PCF_WF_IF);
   EXPECT_EQ("[0x400000000001:IN_PREPROC,WF_IF]\n", cap.written());
}

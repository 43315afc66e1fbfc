/*
 * Exports the formatter's options as an INI style description for a graphical front end and checks
 * the text line by line. Most tests change an option if needed, take the whole export as a string
 * and cut out the section of one option by its readable name. The options are global, so the
 * export reflects their values at the moment it is made, and the fixture resets them around each
 * test. The last tests write to named files and check the exit status and error messages.
 */
#include "universalindentgui.h"

#include "options.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quorvel;

namespace
{

// Holds no state of its own. The helpers are static and work on the text they are given, so one
// export can serve many checks.
class UniversalIndent : public ::testing::Test
{
protected:
   // The options must be registered before they can be reset or exported. The reset then gives
   // known defaults.
   void SetUp() override
   {
      register_options();
      test_support::reset_all_options();
   }

   // A value set by one test would otherwise show up in the exports of the next.
   void TearDown() override
   {
      test_support::reset_all_options();
   }

   //! The whole export as text.
   static std::string export_text()
   {
      char   *buf = nullptr;
      size_t len  = 0;
      // buf and len are only reliable after a flush or close of the stream, so the close below
      // must come before the string is built. The buffer then belongs to the caller and has to be
      // freed.
      FILE   *mem = open_memstream(&buf, &len);

      EXPECT_NE(nullptr, mem);
      EXPECT_TRUE(print_universal_indent_cfg(mem));
      fclose(mem);
      std::string text(buf, len);
      free(buf);
      return(text);
   }

   // A final newline does not produce an extra empty line, while empty lines between sections are
   // kept: "a\n\nb\n" gives "a", "" and "b".
   static std::vector<std::string> lines_of(const std::string &text)
   {
      std::vector<std::string> lines;
      std::istringstream       in(text);
      std::string              line;

      while (std::getline(in, line))
      {
         lines.push_back(line);
      }
      return(lines);
   }

   //! The section of one option: from its "[...]" line up to the empty line.
   static std::string section(const std::string &text, const std::string &readable)
   {
      // The leading newline ties the match to the start of a line. It also means the header, which
      // opens the text, cannot be found this way.
      const auto start = text.find("\n[" + readable + "]\n");

      if (start == std::string::npos)
      {
         // A missing section gives an empty string, in which the searches for expected text then
         // fail.
         return("");
      }
      const auto end = text.find("\n\n", start + 1);
      // Skips the newline before the bracket and keeps the one that ends the last line, but not
      // the empty line. In "h\n\n[A]\nx=1\n\n[B]" start is 2 and end is 10, so 8 characters from
      // position 3 are taken: "[A]\nx=1\n". The last section runs to the end of the text.
      return(text.substr(start + 1, (end == std::string::npos ? text.size() : end + 1) - start - 1));
   }
};

} // namespace


// Each underscore becomes one blank, so two in a row give two blanks, and a letter at the start of
// a word is raised. Digits stay as they are.
TEST_F(UniversalIndent, ReadableNames)
{
   const std::pair<const char *, const char *> cases[] =
   {
      { "sp_arith",           "Sp Arith"           },
      { "utf8_bom",           "Utf8 Bom"           },
      { "include_category_0", "Include Category 0" },
      { "newlines",           "Newlines"           },
      { "a__b",               "A  B"               },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.second, universal_indent_readable_name(c.first));
   }
}


TEST_F(UniversalIndent, EscapingCoversHtmlAndTheQuotedValue)
{
   // The ampersand of an inserted entity is not escaped again: '<' gives "&lt;" and not
   // "&amp;lt;". A newline becomes a tag, which keeps the description on one line.
   EXPECT_EQ("a&lt;b&gt;c&amp;d<br/>e", universal_indent_escape("a<b>c&d\ne"));
   // A raw double quote would end the quoted value, a backslash would start
   // an escape in the front end's reader.
   EXPECT_EQ("extern &quot;C&quot; &#92;n", universal_indent_escape("extern \"C\" \\n"));
   EXPECT_EQ("", universal_indent_escape(""));
}


TEST_F(UniversalIndent, HeaderSection)
{
   const auto lines = lines_of(export_text());

   // The list below has 19 entries, so more than 18 lines are needed before lines[i] may be read.
   ASSERT_GT(lines.size(), 18u);
   // The number before each category is that of its first option: sp_arith, number 15, is in the
   // spacing group. An option added to a group therefore shifts the numbers of the groups after
   // it, and this list has to follow. Lines are compared by position, so the repeated
   // stringparaminquotes counts as well.
   const std::vector<std::string> expected =
   {
      "[header]",
      "categories=(0)General options|(15)Spacing options|(243)Indenting options"
      "|(343)Newline adding and removing options|(523)Blank line options"
      "|(572)Positioning options|(584)Line splitting options|(588)Code alignment options (not left column spaces/tabs)"
      "|(655)Comment modification options|(683)Code modifying options (non-whitespace)"
      "|(724)Preprocessor options|(739)Sort includes options|(742)Use or Do not Use options"
      "|(748)Warn levels - 1: error, 2: warning (default), 3: note",
      "cfgFileParameterEnding=cr",
      "configFilename=quorvel.cfg",
      "fileTypes=*.c|*.cpp|*.d|*.cs|*.vala|*.java|*.pawn|*.p|*.sma|*.inl|*.h|*.cxx|*.hpp"
      "|*.hxx|*.cc|*.cp|*.C|*.CPP|*.c++|*.di|*.m|*.mm|*.sqc|*.es",
      "indenterFileName=quorvel",
      "indenterName=Quorvel (C, C++, C#, ObjectiveC, D, Java, Pawn, VALA)",
      "inputFileName=indentinput",
      "inputFileParameter=\"-f \"",
      "", // manual, checked below
      "outputFileName=indentoutput",
      "outputFileParameter=\"-o \"",
      "stringparaminquotes=false",
      "parameterOrder=ipo",
      "showHelpParameter=-h",
      "stringparaminquotes=false",
      "useCfgFileParameter=\"-c \"",
      "version=Quorvel_d-0.73.0_f",
      "",
   };

   for (std::size_t i = 0; i < expected.size(); ++i)
   {
      // Index 9 is the manual line. Only its beginning and the page name are checked, and the
      // empty placeholder in the list is never compared.
      if (i == 9)
      {
         EXPECT_EQ(0u, lines[i].rfind("manual=http", 0)) << lines[i];
         EXPECT_NE(std::string::npos, lines[i].find("/config.txt")) << lines[i];
         continue;
      }
      EXPECT_EQ(expected[i], lines[i]) << "line " << i + 1;
   }
}


TEST_F(UniversalIndent, EveryOptionHasOneWellFormedSection)
{
   const std::string text  = export_text();
   const auto        lines = lines_of(text);
   std::size_t       sections = 0;
   std::size_t       enabled_true = 0;

   ASSERT_EQ('\n', text.back());
   // Sections are separated by exactly one empty line. The helper section() relies on this to find
   // their end.
   EXPECT_EQ(std::string::npos, text.find("\n\n\n"));

   for (std::size_t i = 0; i < lines.size(); ++i)
   {
      const std::string &l = lines[i];

      // The header is left out, as it is no option. It is also the first line, so lines[i - 1]
      // exists for the others.
      if (!l.empty() && l.front() == '[' && l != "[header]")
      {
         ++sections;
         EXPECT_TRUE(lines[i - 1].empty()) << l;
         EXPECT_EQ(0u, lines[i + 1].rfind("Category=", 0)) << l;
         // sections was already raised, so the first option is expected as (0). This also proves
         // that the numbers run without gaps in the order of the sections.
         EXPECT_EQ(0u, lines[i + 2].rfind("Description=\"<html>(" + std::to_string(sections - 1) + ")", 0)) << l;
      }

      if (l.rfind("Description=", 0) == 0)
      {
         // exactly the two quotes around the value, whatever the text holds
         std::size_t quotes = 0;

         for (char ch : l)
         {
            quotes += (ch == '"');
         }
         EXPECT_EQ(2u, quotes) << l;
         // The tail is 8 characters long: seven for the closing tag and one for the quote.
         EXPECT_EQ("</html>\"", l.substr(l.size() - 8)) << l;
         EXPECT_EQ(std::string::npos, l.find('\\')) << l;
      }
      // The comparison adds 0 or 1. The single hit expected below is indent_with_tabs.
      enabled_true += (l == "Enabled=true");
   }
   EXPECT_EQ(get_option_count(), sections);
   EXPECT_EQ(1u, enabled_true);
}


TEST_F(UniversalIndent, SectionsByType)
{
   options::sp_arith = IARF_FORCE;
   // Taken once for all checks below, so a later change of an option would not show in it. In the
   // first check, substr(1, size - 2) drops the first and last character of the description, which
   // the export does not carry.
   const std::string text = export_text();

   // line end, option 0, with its default shown
   EXPECT_EQ("[Newlines]\n"
             "Category=0\n"
             "Description=\"<html>(0)" +
             universal_indent_escape(std::string(options::newlines.description()).substr(1,
                                     std::string(options::newlines.description()).size() - 2)) +
             "<br/><br/>Default: auto</html>\"\n"
             "Enabled=false\n"
             "EditorType=multiple\n"
             "Choices=newlines=lf|newlines=crlf|newlines=cr|newlines=auto\n"
             "ChoicesReadable=\"(0)Newlines Unix|(0)Newlines Win|(0)Newlines Mac|(0)Newlines Auto\"\n"
             "ValueDefault=auto\n",
             section(text, "Newlines"));

   // iarf configured to force: the value follows the configuration, the
   // description shows no default (ignore)
   const std::string arith = section(text, "Sp Arith");
   EXPECT_NE(std::string::npos, arith.find("Category=1\n"));
   EXPECT_NE(std::string::npos, arith.find("Description=\"<html>(15)"));
   EXPECT_EQ(std::string::npos, arith.find("Default: "));
   // One search over several lines also fixes their order. Choices has five entries, but
   // ChoicesReadable only four: not_defined gets no readable text.
   EXPECT_NE(std::string::npos, arith.find(
                "Enabled=false\n"
                "EditorType=multiple\n"
                "Choices=sp_arith=ignore|sp_arith=add|sp_arith=remove|sp_arith=force|sp_arith=not_defined\n"
                "ChoicesReadable=\"(15)Ignore Sp Arith|(15)Add Sp Arith|(15)Remove Sp Arith|(15)Force Sp Arith\"\n"
                "ValueDefault=force\n"));

   // numbers: bounded and unbounded
   const std::string cols = section(text, "Indent Columns");
   // The call name of a number is in quotes, unlike that of a string further down.
   EXPECT_NE(std::string::npos, cols.find(
                "EditorType=numeric\nCallName=\"indent_columns=\"\nMinVal=0\nMaxVal=16\nValueDefault=8\n"));
   const std::string weight = section(text, "Mod Sort Oc Property Class Weight");
   EXPECT_NE(std::string::npos, weight.find(
                "EditorType=numeric\nCallName=\"mod_sort_oc_property_class_weight=\"\nMinVal=\nMaxVal=\nValueDefault=0\n"));

   // string: CallName before EditorType, value unquoted, default shown
   const std::string cmt = section(text, "Disable Processing Cmt");
   // Of the two blanks after the colon, one separates and the other is the first character of the
   // value itself.
   EXPECT_NE(std::string::npos, cmt.find("<br/><br/>Default:  *INDENT-OFF*</html>\"\n"));
   EXPECT_NE(std::string::npos, cmt.find(
                "Enabled=false\nCallName=disable_processing_cmt=\nEditorType=string\nValueDefault= *INDENT-OFF*\n"));

   // bool
   const std::string bom = section(text, "Utf8 Byte");
   EXPECT_NE(std::string::npos, bom.find(
                "Enabled=false\nEditorType=boolean\nTrueFalse=utf8_byte=true|utf8_byte=false\nValueDefault=false\n"));

   // token position
   const std::string pos = section(text, "Pos Bool");
   EXPECT_NE(std::string::npos, pos.find(
                "Choices=pos_bool=ignore|pos_bool=break|pos_bool=force|pos_bool=lead|pos_bool=trail"
                "|pos_bool=join|pos_bool=lead_break|pos_bool=lead_force|pos_bool=trail_break|pos_bool=trail_force\n"));
   // A readable choice is made of the option's number, the value and the option's name. 574 puts
   // pos_bool two places after the start of the positioning group at 572.
   EXPECT_NE(std::string::npos, pos.find("|(574)Lead Break Pos Bool|"));
   EXPECT_NE(std::string::npos, pos.find("|(574)Trail Force Pos Bool\"\nValueDefault=ignore\n"));

   // indent_with_tabs, the only enabled entry, with its own choices
   const std::size_t iwt_idx = [] {
      std::size_t idx = 0;

      for (auto *g : get_option_groups())
      {
         for (auto *opt : g->options)
         {
            if (opt == &options::indent_with_tabs)
            {
               return(idx);
            }
            ++idx;
         }
      }
      return(idx);
   }();
   const std::string iwt = section(text, "Indent With Tabs");
   // The whole list of choices is in quotes here, which the other multiple choice options do not
   // have.
   EXPECT_NE(std::string::npos, iwt.find(
                "Enabled=true\n"
                "EditorType=multiple\n"
                "Choices=\"indent_with_tabs=0|indent_with_tabs=1|indent_with_tabs=2\"\n"));
   EXPECT_NE(std::string::npos, iwt.find(
                "ChoicesReadable=\"(" + std::to_string(iwt_idx) + ")Spaces only|(" + std::to_string(iwt_idx)
                + ")Indent with tabs, align with spaces|(" + std::to_string(iwt_idx) + ")Indent and align with tabs\"\n"));
   EXPECT_NE(std::string::npos, iwt.find("ValueDefault=1\n"));
}


TEST_F(UniversalIndent, QuotesInADescriptionAreEscaped)
{
   const std::string text = export_text();
   const std::string sec  = section(text, "Indent Extern");

   // Stops with a clear message if the option has no section, instead of failing on the search for
   // its text.
   ASSERT_FALSE(sec.empty());
   EXPECT_NE(std::string::npos, sec.find("'extern &quot;C&quot;'"));
}


TEST_F(UniversalIndent, StringValueThatWouldBreakTheLineIsQuoted)
{
   options::disable_processing_cmt = std::string("<a> & \"b\"\\c\nd");
   options::enable_processing_cmt  = std::string(" plain <text> & more");
   const std::string text = export_text();

   EXPECT_NE(std::string::npos, section(text, "Disable Processing Cmt").find(
                "ValueDefault=\"<a> & \\\"b\\\"\\\\c\\nd\"\n"));
   // anything else stays as it is, leading blank included
   EXPECT_NE(std::string::npos, section(text, "Enable Processing Cmt").find(
                "ValueDefault= plain <text> & more\n"));
}


TEST_F(UniversalIndent, WriteFailureIsReportedWithStatusOne)
{
   // This device opens normally but fails on writing as if the disk were full. stdio buffers its
   // output, so the error may only appear at a flush. Where the device does not exist, this part
   // is skipped.
   FILE *full = fopen("/dev/full", "w");

   if (full != nullptr)
   {
      EXPECT_FALSE(print_universal_indent_cfg(full));
      fclose(full);

      testing::internal::CaptureStderr();
      EXPECT_EQ(1, universal_indent_cfg_to("/dev/full"));
      const std::string err = testing::internal::GetCapturedStderr();
      // rfind with position 0 tests for a prefix. The rest of the message is left open.
      EXPECT_EQ(0u, err.rfind("Unable to write /dev/full: ", 0)) << err;
   }

   testing::internal::CaptureStderr();
   // The directory is missing, so opening already fails, which has its own message but the same
   // status.
   EXPECT_EQ(1, universal_indent_cfg_to("/nonexistent-dir/x.ini"));
   const std::string err = testing::internal::GetCapturedStderr();
   EXPECT_EQ(0u, err.rfind("Unable to open /nonexistent-dir/x.ini for write: ", 0)) << err;
}


TEST_F(UniversalIndent, WritesTheNamedFile)
{
   // mkstemp replaces the X characters in place, so this has to be a writable array and not a
   // pointer to a literal.
   char path[] = "/tmp/qvl-uigui-XXXXXX";
   int  fd     = mkstemp(path);

   ASSERT_GE(fd, 0);
   // Only the name is needed from here on. The file already exists and is empty when the export
   // opens it.
   close(fd);
   EXPECT_EQ(0, universal_indent_cfg_to(path));

   FILE *in = fopen(path, "r");
   ASSERT_NE(nullptr, in);
   std::string got;
   char        buf[4096];
   size_t      n;

   while ((n = fread(buf, 1, sizeof(buf), in)) > 0)
   {
      got.append(buf, n);
   }
   fclose(in);
   // Removed before the comparison, so a mismatch leaves no file behind.
   unlink(path);
   EXPECT_EQ(export_text(), got);
}

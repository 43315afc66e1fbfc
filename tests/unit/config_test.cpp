// Tests of the configuration file reader and writer: line forms, quoting,
// directives, includes, diagnostics, the written layout and the round trip.
#include "keywords.h"
#include "option.h"
#include "options.h"
#include "quorvel.h"
#include "quorvel_types.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quorvel;

namespace
{

using test_support::reset_all_options;


// Walks the groups by index until get_option_group returns null, so the result follows group
// order. RoundTripOfEveryOption pairs this list by index with a second list of saved texts.
std::vector<GenericOption *> all_options()
{
   std::vector<GenericOption *> out;

   for (size_t g = 0; get_option_group(g) != nullptr; ++g)
   {
      for (GenericOption *opt : get_option_group(g)->options)
      {
         out.push_back(opt);
      }
   }
   return(out);
}


// The answer depends on cpd.lang_flags as well as on the word. The fixture sets the flags to 0, so
// a word that no directive added comes back as CT_WORD.
c_token_t keyword_type(const std::string &word)
{
   return(find_keyword_type(word.c_str(), word.size()));
}


//! The lines of a text; file_ext lines are left out, because the user
//! extension map lives for the whole process and earlier tests add to it.
std::vector<std::string> split_lines(const std::string &text)
{
   std::vector<std::string> lines;
   std::string              line;
   std::istringstream       in{ text };

   while (std::getline(in, line))
   {
      // The nine characters include the blank after file_ext. A line shorter than that is compared
      // as far as it goes and is kept.
      if (line.compare(0, 9, "file_ext ") != 0)
      {
         lines.push_back(line);
      }
   }
   return(lines);
}


// The reader and writer work on process-wide state: the options, the keyword table and cpd. The
// fixture puts that state at a known start before each test, clears it again afterwards, and gives
// each test a directory of its own for configuration files.
class ConfigTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      register_options();
      reset_all_options();
      clear_keyword_file();
      // No language: keyword lookups then see only what the directives add.
      m_saved_lang    = cpd.lang_flags;
      cpd.lang_flags  = 0;
      cpd.error_count = 0;
      // Line number 0 makes messages name the file alone, as in "my.cfg: ...". Tests that want
      // "my.cfg:9: ..." set the number themselves.
      cpd.line_number = 0;
      // This name differs on purpose from the "my.cfg" that line_err passes in, so an expected
      // message shows which of the two names it was built from.
      cpd.filename    = "test.cfg";
      cpd.newline     = "";

      // mkdtemp overwrites the six X characters in place, so this has to be a writable array and
      // not a pointer to a literal.
      char tmpl[] = "/tmp/qvl-config-test.XXXXXX";
      ASSERT_NE(nullptr, mkdtemp(tmpl));
      m_dir = tmpl;
   }

   void TearDown() override
   {
      // cpd outlives the test, so the language flags go back to what they were before SetUp
      // cleared them.
      cpd.lang_flags = m_saved_lang;
      reset_all_options();
      clear_keyword_file();
      cpd.error_count = 0;
      cpd.line_number = 0;
      cpd.filename.clear();
      cpd.newline = "";
      const std::string cmd = "rm -rf '" + m_dir + "'";
      EXPECT_EQ(0, std::system(cmd.c_str()));
   }

   // Writes a file below the test directory, making parent directories as needed, and returns its
   // full path. The stream is closed when the function returns, so the content is on disk before a
   // caller loads it.
   std::string write_file(const std::string &rel, const std::string &content)
   {
      const std::string path = m_dir + "/" + rel;
      const size_t      cut  = path.rfind('/');
      const std::string mk   = "mkdir -p '" + path.substr(0, cut) + "'";
      // A fatal ASSERT cannot be used here because the function returns a value; Google Test
      // allows those in void functions.
      EXPECT_EQ(0, std::system(mk.c_str()));
      // Binary mode keeps carriage returns, NUL bytes and byte order marks exactly as the test
      // gives them.
      std::ofstream out{ path, std::ios::binary };
      out << content;
      return(path);
   }

   //! Executes one line as the reader does and returns what went to stderr.
   static std::string line_err(const std::string &line, int &compat)
   {
      ::testing::internal::CaptureStderr();
      // compat goes in and comes out: a "using" line changes it, and later lines are read at the
      // level it holds. Tests of versions keep one variable across several calls for that reason.
      process_option_line(line, "my.cfg", compat);
      return(::testing::internal::GetCapturedStderr());
   }

   // Starts at level 0 on each call, so a "using" line given here has no effect on the next line.
   // Level 0 lies below the limits at which old option names stop being accepted.
   static std::string line_err(const std::string &line)
   {
      int compat = 0;

      return(line_err(line, compat));
   }

   // Loads a file and returns what went to stderr. Some tests call it for the load alone and drop
   // the text, which also keeps expected messages out of the test output.
   static std::string load_err(const std::string &path, bool *result = nullptr)
   {
      ::testing::internal::CaptureStderr();
      const bool ok = load_option_file(path.c_str());

      if (result != nullptr)
      {
         *result = ok;
      }
      return(::testing::internal::GetCapturedStderr());
   }

   // Returns the written configuration as a string by letting the writer print into a memory
   // stream.
   static std::string save(bool with_doc, bool only_not_default)
   {
      char   *buf = nullptr;
      size_t size = 0;
      FILE   *mem = open_memstream(&buf, &size);

      save_option_file(mem, with_doc, only_not_default);
      // open_memstream makes buf and size valid on a flush or close, so the stream is closed
      // before they are read. The buffer then belongs to the caller and is released with free.
      std::fclose(mem);
      std::string out{ buf, size };
      std::free(buf);
      return(out);
   }

   // Has no slash at the end; tests build expected message paths as m_dir + "/name".
   std::string m_dir;
   std::size_t m_saved_lang = 0;
};

} // namespace


// Blanks, tabs, commas, equal signs and a carriage return all separate words, in any mix. Names
// and values are matched without regard to case, and words after the value are ignored.
TEST_F(ConfigTest, AssignmentLineForms)
{
   const char *lines[] =
   {
      "sp_arith=add", "sp_arith add", "sp_arith = add", "sp_arith, add", "SP_ARITH = ADD",
      "\tsp_arith\t=\tadd\r", "sp_arith = add # trailing comment", "sp_arith = add extra words",
   };

   for (const char *line : lines)
   {
      // Back to the default before each line, so a value left by the previous form cannot make
      // this one pass.
      options::sp_arith.reset();
      EXPECT_EQ("", line_err(line)) << line;
      EXPECT_EQ(IARF_ADD, options::sp_arith()) << line;
   }
   EXPECT_EQ(0, cpd.error_count);

   // Nothing at all happens for empty and comment lines.
   const char *nothing[] = { "", "   ", "# sp_arith = add", "   #sp_arith = add", ",,==" };

   for (const char *line : nothing)
   {
      options::sp_arith.reset();
      EXPECT_EQ("", line_err(line)) << line;
      EXPECT_EQ(IARF_IGNORE, options::sp_arith()) << line;
   }
}


// A # starts a comment where a word could start, not inside a word. "add#c" is therefore one
// value, which the option refuses while keeping its old setting. The message takes its place from
// cpd, hence test.cfg:4 and not my.cfg.
TEST_F(ConfigTest, CommentGluedToTheValueIsPartOfIt)
{
   cpd.line_number = 4;
   EXPECT_EQ("Option<IARF>: at test.cfg:4: Expected one of 'ignore', 'add', 'remove', 'force', 'not_defined', for 'sp_arith'; got 'add#c'\n",
             line_err("sp_arith = add#c"));
   EXPECT_EQ(IARF_IGNORE, options::sp_arith());
   EXPECT_EQ(1, cpd.error_count);
}


TEST_F(ConfigTest, QuotingAndEscapes)
{
   // Inside quotes the separators and # are ordinary characters.
   EXPECT_EQ("", line_err("disable_processing_cmt = \"a, b = c # d\""));
   EXPECT_EQ("a, b = c # d", options::disable_processing_cmt());
   EXPECT_EQ("", line_err("disable_processing_cmt = ''"));
   EXPECT_EQ("", options::disable_processing_cmt());
   // Any of the three quote characters can open a string, and the other two are then plain text
   // within it.
   EXPECT_EQ("", line_err("disable_processing_cmt = `x \"y\" 'z'`"));
   EXPECT_EQ("x \"y\" 'z'", options::disable_processing_cmt());
   // The line holds "q\"r\\s" with its quotes; the backslash makes the next character literal,
   // which leaves q"r\s.
   EXPECT_EQ("", line_err("disable_processing_cmt = \"q\\\"r\\\\s\""));
   EXPECT_EQ("q\"r\\s", options::disable_processing_cmt());
   // The backslash works outside quotes too: here it keeps a blank and a comma in one word.
   EXPECT_EQ("", line_err("disable_processing_cmt = a\\ b\\,c"));
   EXPECT_EQ("a b,c", options::disable_processing_cmt());
   // A quote character in the middle of a word opens nothing, so the apostrophe and the # are both
   // kept.
   EXPECT_EQ("", line_err("disable_processing_cmt = it's#"));
   EXPECT_EQ("it's#", options::disable_processing_cmt());
   EXPECT_EQ(0, cpd.error_count);
}


// Three different endings give the same "unterminated" message: no closing quote, a backslash as
// the last character inside quotes, and a backslash as the last character of a bare word.
TEST_F(ConfigTest, SplitterDiagnostics)
{
   struct case_t
   {
      const char *line;
      const char *err;
   };
   const case_t cases[] =
   {
      { "disable_processing_cmt = \"abc",    "my.cfg:3: found unterminated quoted-string\n"        },
      { "disable_processing_cmt = \"abc\\",  "my.cfg:3: found unterminated quoted-string\n"        },
      { "disable_processing_cmt = abc\\",    "my.cfg:3: found unterminated quoted-string\n"        },
      { "disable_processing_cmt = \"abc\"x", "my.cfg:3: unexpected text following quoted-string\n" },
   };

   cpd.line_number = 3;

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.err, line_err(c.line)) << c.line;
      // A line that cannot be split is dropped as a whole, so the option still has its default.
      EXPECT_EQ(" *INDENT-OFF*", options::disable_processing_cmt()) << c.line;
   }
   EXPECT_EQ(4, cpd.error_count);

   // The version splitter cuts at dots. A run of dots counts as one separator and a dot at the end
   // adds no empty part, so "1..2." gives two parts.
   EXPECT_EQ(std::vector<std::string>({ "0", "69", "2" }), split_args("0.69.2", "f", is_varg_sep));
   EXPECT_EQ(std::vector<std::string>({ "1", "2" }), split_args("1..2.", "f", is_varg_sep));
   // A pair of quotes with nothing between them is an argument of its own, unlike two separators
   // in a row.
   EXPECT_EQ(std::vector<std::string>({ "a", "", "c" }), split_args("a '' c", "f", is_arg_sep));
}


// The count includes the first word: "SET BOOL" has two words where set needs three. Known names
// are reported in lower case, whereas an unknown option is reported as it was typed.
TEST_F(ConfigTest, ArgumentCounts)
{
   cpd.line_number = 9;
   EXPECT_EQ("my.cfg:9: sp_arith requires at least two arguments\n", line_err("SP_ARITH"));
   EXPECT_EQ("my.cfg:9: set requires at least three arguments\n", line_err("SET BOOL"));
   EXPECT_EQ("my.cfg:9: set requires at least three arguments\n", line_err("set"));
   EXPECT_EQ("my.cfg:9: file_ext requires at least three arguments\n", line_err("file_ext CPP"));
   EXPECT_EQ("my.cfg:9: type requires at least two arguments\n", line_err("type"));
   EXPECT_EQ("my.cfg:9: unknown option 'Foo_Bar'\n", line_err("Foo_Bar = 3"));
   EXPECT_EQ(6, cpd.error_count);
   cpd.line_number = 0;
   EXPECT_EQ("my.cfg: unknown option 'x'\n", line_err("x 1"));
}


TEST_F(ConfigTest, KeywordDirectives)
{
   EXPECT_EQ("", line_err("type my_int my_uint"));
   EXPECT_EQ(CT_TYPE, keyword_type("my_int"));
   EXPECT_EQ(CT_TYPE, keyword_type("my_uint"));

   // The escaped blank makes one keyword of two words, so "long" by itself stays an ordinary word.
   EXPECT_EQ("", line_err("type long\\ word"));
   EXPECT_EQ(CT_TYPE, keyword_type("long word"));
   EXPECT_EQ(CT_WORD, keyword_type("long"));

   // The macro directives take one word each; OTHER is ignored without a message. The type and set
   // directives take every word that follows.
   EXPECT_EQ("", line_err("macro-open BEGIN_MAP OTHER"));
   EXPECT_EQ(CT_MACRO_OPEN, keyword_type("BEGIN_MAP"));
   EXPECT_EQ(CT_WORD, keyword_type("OTHER"));
   EXPECT_EQ("", line_err("Macro-Close END_MAP"));
   EXPECT_EQ(CT_MACRO_CLOSE, keyword_type("END_MAP"));
   EXPECT_EQ("", line_err("macro-else ELSE_MAP"));
   EXPECT_EQ(CT_MACRO_ELSE, keyword_type("ELSE_MAP"));

   EXPECT_EQ("", line_err("set BOOL __AND__ __OR__"));
   EXPECT_EQ(CT_BOOL, keyword_type("__AND__"));
   EXPECT_EQ(CT_BOOL, keyword_type("__OR__"));
   EXPECT_EQ("", line_err("set paren_open MY_OPEN"));
   EXPECT_EQ(CT_PAREN_OPEN, keyword_type("MY_OPEN"));
   // A later line wins.
   EXPECT_EQ("", line_err("set type __AND__"));
   EXPECT_EQ(CT_TYPE, keyword_type("__AND__"));

   // NONE is refused with the same message as a name that does not exist, although CT_NONE is a
   // token type.
   EXPECT_EQ("my.cfg: set: unknown type 'NONE'\n", line_err("set NONE x_none"));
   EXPECT_EQ("my.cfg: set: unknown type 'nosuch'\n", line_err("set nosuch x_none"));
   EXPECT_EQ(CT_WORD, keyword_type("x_none"));
   EXPECT_EQ(2, cpd.error_count);
}


// The made-up extensions keep this test from changing how real file names are mapped, since the
// map is not reset between tests.
TEST_F(ConfigTest, FileExtensions)
{
   EXPECT_EQ("", line_err("file_ext CPP .qch .qcxx"));
   EXPECT_EQ(static_cast<size_t>(LANG_CPP), language_flags_from_filename("a.qch"));
   EXPECT_EQ(static_cast<size_t>(LANG_CPP), language_flags_from_filename("a.qcxx"));

   EXPECT_EQ("my.cfg: file_ext: unknown language 'COBOL'\n", line_err("file_ext COBOL .qcob .qcbl"));
   // An unknown language adds none of its extensions. The test pins down that the file is not
   // taken for C++, not which flags it gets.
   EXPECT_NE(static_cast<size_t>(LANG_CPP), language_flags_from_filename("a.qcob"));
   EXPECT_EQ(1, cpd.error_count);
}


TEST_F(ConfigTest, UsingVersionsAndRenamedOptions)
{
   // A level packs the version into one integer with ten bits each for minor and patch: 69 * 1024
   // = 70656, 71 * 1024 = 72704, and major 1 is 1024 * 1024. Levels thus compare in version order.
   EXPECT_EQ(70656, option_level(0, 69, 0));
   EXPECT_EQ(72704, option_level(0, 71, 0));
   EXPECT_EQ(1 << 20, option_level(1, 0, 0));

   struct case_t
   {
      const char *version;
      bool       lambda_renamed; // sp_cpp_lambda_paren still read into the new option
      bool       brace_dropped;  // sp_word_brace still skipped with a notice
   };
   // The versions sit on both sides of each limit. 0.68.9 is 68 * 1024 + 9 = 69641, still below
   // 70656 for 0.69, so the lambda name is accepted; the notice for sp_word_brace ends between
   // 0.70 and 0.71.
   const case_t cases[] =
   {
      { "0.68", true, true }, { "0.68.9", true, true }, { "0.69.2", false, true },
      { "0.70", false, true }, { "0.71", false, false }, { "1.0", false, false },
   };

   for (const auto &c : cases)
   {
      int compat = 0;
      EXPECT_EQ("", line_err(std::string("using ") + c.version, compat)) << c.version;
      cpd.error_count = 0;

      options::sp_cpp_lambda_square_paren.reset();
      const std::string lambda = line_err("sp_cpp_lambda_paren = force", compat);

      if (c.lambda_renamed)
      {
         EXPECT_EQ("my.cfg: option 'sp_cpp_lambda_paren' is deprecated; use 'sp_cpp_lambda_square_paren' instead\n", lambda);
         EXPECT_EQ(IARF_FORCE, options::sp_cpp_lambda_square_paren()) << c.version;
         // A deprecation notice is printed but is not counted as an error.
         EXPECT_EQ(0, cpd.error_count) << c.version;
      }
      else
      {
         EXPECT_EQ("my.cfg: unknown option 'sp_cpp_lambda_paren'\n", lambda) << c.version;
         EXPECT_EQ(IARF_IGNORE, options::sp_cpp_lambda_square_paren()) << c.version;
      }
      cpd.error_count = 0;
      const std::string brace = line_err("sp_word_brace = add", compat);

      if (c.brace_dropped)
      {
         EXPECT_EQ("my.cfg: option 'sp_word_brace' is deprecated; did you want to use 'sp_type_brace_init_lst' instead?\n", brace);
         // The notice names another option, but the value is not carried over to it, unlike the
         // renamed lambda option above.
         EXPECT_EQ(IARF_IGNORE, options::sp_type_brace_init_lst());
         EXPECT_EQ(0, cpd.error_count) << c.version;
      }
      else
      {
         EXPECT_EQ("my.cfg: unknown option 'sp_word_brace'\n", brace) << c.version;
      }
   }
}


// Each part needs at least one digit and has to fit its bits: minor and patch end at 1023 and
// major at 2047, so 1024 and 2048 are the first values refused. The quoted empty text counts as an
// argument and so gets this message, not the one about argument counts.
TEST_F(ConfigTest, UsingWithMalformedOrOutOfRangeVersions)
{
   const char *bad[] =
   {
      "1", "1.2.3.4", "a.b", "1.x", "-1.0", "0.-5", "0.1024", "0.1.1024", "2048.0",
      "99999999999.0", "0.99999999999", "\"\"",
   };

   for (const char *version : bad)
   {
      // A start value other than 0 shows that a refused version leaves the level alone instead of
      // clearing it.
      int compat = 5;
      cpd.error_count = 0;
      EXPECT_EQ("my.cfg: using requires a version number in the form MAJOR.MINOR[.PATCH]\n",
                line_err(std::string("using ") + version, compat)) << version;
      EXPECT_EQ(5, compat) << version;
      EXPECT_EQ(1, cpd.error_count) << version;
   }
   int compat = 0;
   EXPECT_EQ("", line_err("using 2047.1023.1023", compat));
   // The largest version gives 2^31 - 1, the top of a 32-bit int; the check for a positive value
   // below would catch a carry into the sign.
   EXPECT_EQ(option_level(2047, 1023, 1023), compat);
   EXPECT_GT(compat, 0);
   // Characters after the digits of a part are ignored.
   EXPECT_EQ("", line_err("using 0.69rc1", compat));
   EXPECT_EQ(option_level(0, 69, 0), compat);
}


TEST_F(ConfigTest, LoadFileLineEndsBomAndLastLine)
{
   const std::string lf   = write_file("lf.cfg", "sp_arith = add\n\n# comment\nindent_columns 4");
   const std::string crlf = write_file("crlf.cfg", "sp_arith = add\r\n\r\n# comment\r\nindent_columns 4\r\n");

   for (const std::string &path : { lf, crlf })
   {
      reset_all_options();
      bool ok = false;
      EXPECT_EQ("", load_err(path, &ok)) << path;
      EXPECT_TRUE(ok);
      EXPECT_EQ(IARF_ADD, options::sp_arith()) << path;
      EXPECT_EQ(4u, options::indent_columns()) << path;
      EXPECT_EQ(4u, cpd.line_number) << path;
   }

   // A byte order mark is not skipped. It becomes part of the first word, so that line names an
   // unknown option.
   const std::string bom = write_file("bom.cfg", "\xEF\xBB\xBFsp_arith = add\n");
   reset_all_options();
   EXPECT_EQ("" + bom + ":1: unknown option '\xEF\xBB\xBFsp_arith'\n", load_err(bom));
   EXPECT_EQ(IARF_IGNORE, options::sp_arith());
}


// An escaped line feed joins two lines and stays in the value without its backslash, in quotes and
// in bare words alike. Within a comment the backslash means nothing, so the assignments after both
// comments still take effect.
TEST_F(ConfigTest, EscapedLineFeedsJoinLinesButCommentsDoNot)
{
   const std::string path = write_file("nl.cfg",
                                       "# a comment that ends in a backslash \\\n"
                                       "sp_arith = add\n"
                                       "disable_processing_cmt = \"one\\\n"
                                       "two\"\n"
                                       "enable_processing_cmt = a\\\n"
                                       "b\n"
                                       "sp_assign = force   # trailing \\\n"
                                       "indent_columns = 2\n"
                                       "cmt_insert_file_header = \"last\\");

   EXPECT_EQ(path + ":9: found unterminated quoted-string\n", load_err(path));
   EXPECT_EQ(IARF_ADD, options::sp_arith());
   EXPECT_EQ("one\ntwo", options::disable_processing_cmt());
   EXPECT_EQ("a\nb", options::enable_processing_cmt());
   EXPECT_EQ(IARF_FORCE, options::sp_assign());
   EXPECT_EQ(2u, options::indent_columns());
   EXPECT_EQ("", options::cmt_insert_file_header());
   EXPECT_EQ(1, cpd.error_count);
}


TEST_F(ConfigTest, EmbeddedNulKeepsTheLineBoundaries)
{
   // The length is given because a constructor from a plain pointer would stop at the NUL. It adds
   // up as 14 + 1 + 4 + 1 for the first line and 18 + 1 for the second, 39 in all.
   const std::string path = write_file("nul.cfg", std::string("sp_arith = add\0junk\nindent_columns = 2\n", 39));

   load_err(path);
   EXPECT_EQ(2u, options::indent_columns());
   EXPECT_EQ(2u, cpd.line_number);
}


TEST_F(ConfigTest, UnreadableFile)
{
   // Starts as true so that the false checked below must come from the load.
   bool              ok   = true;
   const std::string path = m_dir + "/missing.cfg";

   EXPECT_EQ(path + ": file could not be opened: No such file or directory (2)\n\n", load_err(path, &ok));
   EXPECT_FALSE(ok);
   EXPECT_EQ(1, cpd.error_count);
}


TEST_F(ConfigTest, IncludeRelativeToTheIncludingFile)
{
   write_file("cfg/inc.cfg", "sp_arith = force\nindent_columns = 3\n");
   // A second inc.cfg one directory up with another value: sp_arith would be "remove" if the path
   // were not taken from the directory of base.cfg.
   write_file("inc.cfg", "sp_arith = remove\n");
   const std::string base = write_file("cfg/base.cfg", "indent_columns = 2\ninclude inc.cfg\nsp_assign = add\n");

   EXPECT_EQ("", load_err(base));
   EXPECT_EQ(IARF_FORCE, options::sp_arith());
   // Included lines take effect at the place of the include, so 3 replaces the 2 set just before
   // it.
   EXPECT_EQ(3u, options::indent_columns());
   EXPECT_EQ(IARF_ADD, options::sp_assign());
   EXPECT_EQ(3u, cpd.line_number);

   // An absolute path is read unchanged.
   reset_all_options();
   const std::string abs = write_file("abs.cfg", "include " + m_dir + "/inc.cfg\n");
   EXPECT_EQ("", load_err(abs));
   EXPECT_EQ(IARF_REMOVE, options::sp_arith());
}


TEST_F(ConfigTest, IncludeFailuresKeepTheIncludingFileGoing)
{
   const std::string base = write_file("base.cfg",
                                       "include nowhere.cfg\n"
                                       "include \"\"\n"
                                       "sp_arith = add\n"
                                       "bogus = 1\n");
   const std::string err = load_err(base);

   // The failed open is reported under the resolved path and without a line number; the empty path
   // is reported at the line of the include. Both count as errors, and reading goes on with the
   // next line.
   EXPECT_EQ(m_dir + "/nowhere.cfg: file could not be opened: No such file or directory (2)\n\n"
             + base + ":2: include: path cannot be empty\n"
             + base + ":4: unknown option 'bogus'\n",
             err);
   EXPECT_EQ(IARF_ADD, options::sp_arith());
   EXPECT_EQ(3, cpd.error_count);
}


// The level passes down into an included file but not back up. new.cfg reads at 0.71, where
// sp_word_brace is unknown, while the same line in base.cfg still gets the notice.
TEST_F(ConfigTest, UsingInAnIncludedFileStaysThere)
{
   write_file("new.cfg", "using 0.71\nsp_word_brace = add\n");
   const std::string base = write_file("base.cfg", "include new.cfg\nsp_word_brace = add\n");
   const std::string err  = load_err(base);

   EXPECT_EQ(m_dir + "/new.cfg:2: unknown option 'sp_word_brace'\n"
             + base + ":2: option 'sp_word_brace' is deprecated; did you want to use 'sp_type_brace_init_lst' instead?\n",
             err);

   // The including file's level is passed down to the included file.
   write_file("plain.cfg", "sp_cpp_lambda_paren = add\n");
   const std::string outer = write_file("outer.cfg", "using 0.69\ninclude plain.cfg\n");
   EXPECT_EQ(m_dir + "/plain.cfg:1: unknown option 'sp_cpp_lambda_paren'\n", load_err(outer));
}


// A file that is still being read is not opened again: the inner include is reported once, and the
// files already open are read to their ends.
TEST_F(ConfigTest, IncludeLoopsEndWithAnError)
{
   const std::string self = write_file("self.cfg", "sp_arith = add\ninclude self.cfg\nindent_columns = 5\n");
   const std::string err  = load_err(self);

   EXPECT_EQ(self + ": include loop: the file is already being read; it is not read again\n", err);
   EXPECT_EQ(IARF_ADD, options::sp_arith());
   EXPECT_EQ(5u, options::indent_columns());
   EXPECT_EQ(1, cpd.error_count);

   reset_all_options();
   cpd.error_count = 0;
   // a.cfg includes b.cfg, which includes a.cfg again. The second a.cfg is refused, then b.cfg
   // goes on to sp_assign and a.cfg to sp_arith.
   write_file("b.cfg", "include a.cfg\nsp_assign = remove\n");
   const std::string a = write_file("a.cfg", "include b.cfg\nsp_arith = force\n");
   load_err(a);
   EXPECT_EQ(IARF_REMOVE, options::sp_assign());
   EXPECT_EQ(IARF_FORCE, options::sp_arith());
   EXPECT_EQ(1, cpd.error_count);

   // The same file included twice, one after the other, is no loop.
   reset_all_options();
   cpd.error_count = 0;
   write_file("leaf.cfg", "indent_columns = 6\n");
   // The steps are 6, 1, 6. The final 6 shows that the second include was really read, so the loop
   // check must look at files being read now and not at files read before.
   const std::string twice = write_file("twice.cfg", "include leaf.cfg\nindent_columns = 1\ninclude leaf.cfg\n");
   EXPECT_EQ("", load_err(twice));
   EXPECT_EQ(6u, options::indent_columns());
   EXPECT_EQ(0, cpd.error_count);
}


TEST_F(ConfigTest, WriterDocumentedHead)
{
   const std::vector<std::string> lines = split_lines(save(true, false));

   // Fatal, because the checks below index into the list.
   ASSERT_GT(lines.size(), 20u);
   EXPECT_EQ("# Quorvel_d-0.73.0_f", lines[0]);
   EXPECT_EQ("", lines[1]);
   EXPECT_EQ("#", lines[2]);
   EXPECT_EQ("# General options", lines[3]);
   EXPECT_EQ("#", lines[4]);
   EXPECT_EQ("", lines[5]);
   EXPECT_EQ("# Line endings of the output text.", lines[6]);
   EXPECT_EQ("#", lines[7]);
   EXPECT_EQ("# Default: auto", lines[8]);
   EXPECT_EQ("newlines" + std::string(24, ' ') + "= auto" + std::string(4, ' ') + " # lf/crlf/cr/auto", lines[9]);
   EXPECT_EQ("", lines[10]);
   EXPECT_EQ("# Tab width assumed for the input's columns.", lines[11]);

   // An option whose default is the zero value has no default lines.
   const std::string text = save(true, false);
   // The line feed and the blank around the name tie the match to the start of the option's own
   // line and keep out longer names with the same beginning.
   const size_t      at   = text.find("\nsp_arith ");
   ASSERT_NE(std::string::npos, at);
   // Searching back to the nearest empty line limits the check to this option's description; other
   // options do have default lines.
   const size_t      desc = text.rfind("\n\n", at);
   EXPECT_EQ(std::string::npos, text.substr(desc, at - desc).find("Default"));
   EXPECT_NE(std::string::npos,
             text.find("\nsp_arith                        = ignore   # ignore/add/remove/force/not_defined\n"));
   EXPECT_NE(std::string::npos, text.find("\n# Meaning of the settings:\n#   Ignore - do not do any changes\n"));
   EXPECT_NE(std::string::npos, text.find("# the tokenStrings. These quotes are supported: \"'`\n"));
   EXPECT_NE(std::string::npos, text.find("\n# Warn levels - 1: error, 2: warning (default), 3: note\n#\n"));
   EXPECT_NE(std::string::npos, text.find("= 8        # unsigned number\n"));
   EXPECT_NE(std::string::npos, text.find("\ndisable_processing_cmt          = \" *INDENT-OFF*\"      # string\n"));
   EXPECT_EQ("# option(s) with 'not default' value: 0", lines[lines.size() - 2]);
   EXPECT_EQ("#", lines.back());
}


// Names are padded so that the equal sign follows 32 characters. The gap after a value is the
// distance of its length from 8, plus one, with quotes not counted: "trail_force" has 11
// characters and gets 3 + 1 blanks, "abcdefgh" gets 1 and "abc" gets 5 + 1.
TEST_F(ConfigTest, WriterPaddingOfNamesAndValues)
{
   options::pos_arith = TP_TRAIL_FORCE;
   options::cmt_insert_file_header = std::string("abcdefgh");
   options::cmt_insert_file_footer = std::string("abc");
   const std::string text = save(true, false);

   EXPECT_NE(std::string::npos, text.find("\npos_arith" + std::string(23, ' ') + "= trail_force    # ignore/break/"));
   EXPECT_NE(std::string::npos, text.find("\ncmt_insert_file_header          = \"abcdefgh\" # string\n"));
   EXPECT_NE(std::string::npos, text.find("\ncmt_insert_file_footer          = \"abc\"      # string\n"));
   // Names of 32 characters or more get exactly one blank.
   EXPECT_NE(std::string::npos, text.find("\nwarn_level_tabs_found_in_verbatim_string_literals = 2"));
   EXPECT_NE(std::string::npos, text.find("\nindent_func_def_param_paren_pos_threshold = 0"));
   EXPECT_NE(std::string::npos, text.find("# option(s) with 'not default' value: 3\n#\n"));
}


TEST_F(ConfigTest, WriterWithoutDocumentation)
{
   add_keyword("my_type", CT_TYPE);
   add_keyword("__AND__", CT_BOOL);
   options::sp_arith = IARF_ADD;
   const std::vector<std::string> lines = split_lines(save(false, false));

   // One head line, 753 options, two keywords and the two closing lines. Adding or removing an
   // option changes the 753 and the fixed indexes below.
   ASSERT_EQ(1u + 753u + 2u + 2u, lines.size());
   EXPECT_EQ("# Quorvel_d-0.73.0_f", lines[0]);
   EXPECT_EQ("newlines" + std::string(24, ' ') + "= auto", lines[1]);
   // The keyword starts after 33 characters on both lines: 9 + 24 here and 5 + 28 on the next.
   // __AND__ comes first although it was added second.
   EXPECT_EQ("set BOOL " + std::string(24, ' ') + "__AND__", lines[754]);
   EXPECT_EQ("type " + std::string(28, ' ') + "my_type", lines[755]);
   EXPECT_EQ("# option(s) with 'not default' value: 1", lines[756]);
   EXPECT_EQ("#", lines[757]);

   for (const std::string &line : lines)
   {
      EXPECT_FALSE(line.empty());
   }

   const std::vector<std::string> dump = split_lines(save(false, true));
   // With defaults left out, one option remains between the head and the closing lines. Keywords
   // are still written.
   ASSERT_EQ(1u + 1u + 2u + 2u, dump.size());
   EXPECT_EQ("sp_arith" + std::string(24, ' ') + "= add", dump[1]);
   EXPECT_EQ("# option(s) with 'not default' value: 1", dump[4]);
}


TEST_F(ConfigTest, WriterLineEndFollowsTheInput)
{
   cpd.newline = "\r\n";
   const std::string crlf = save(false, false);

   // 20 characters of head, 2 for the line end and 8 for "newlines" make the 30 compared.
   EXPECT_EQ("# Quorvel_d-0.73.0_f\r\nnewlines", crlf.substr(0, 30));
   EXPECT_NE(std::string::npos, crlf.find("= auto\r\n"));
   EXPECT_NE(std::string::npos, crlf.find("value: 0\r\n#\r\n"));
   EXPECT_STREQ("\r\n", get_eol_marker());

   cpd.newline = "\n";
   const std::string lf = save(false, false);
   EXPECT_EQ(std::string::npos, lf.find('\r'));
   EXPECT_STREQ("\n", get_eol_marker());

   // Lines ended by a carriage return alone would read back as one comment
   // line, so the written configuration ends its lines with line feeds.
   cpd.newline = "\r";
   const std::string cr = save(false, false);
   EXPECT_EQ(std::string::npos, cr.find('\r'));
   // The writer makes this choice by itself: get_eol_marker still returns the carriage return, as
   // the next check shows.
   EXPECT_EQ(lf, cr);

   // An empty newline text keeps the previous marker.
   EXPECT_STREQ("\r", get_eol_marker());
   cpd.newline = "";
   EXPECT_STREQ("\r", get_eol_marker());
   // Since an empty text keeps the previous marker, the clearing in TearDown would leave the
   // carriage return in force. This last step puts the line feed back.
   cpd.newline = "\n";
   EXPECT_STREQ("\n", get_eol_marker());
}


// A word is quoted if it is empty, holds a separator or a backslash, or starts with a # or a
// quote. Inside a word those last two mean nothing to the reader, so a'b and x#y stay bare.
TEST_F(ConfigTest, QuotingOfWordsForTheReader)
{
   const char *plain[] = { "abc", "a'b", "a\"b", "x#y", "-1", "__AND__" };

   for (const char *word : plain)
   {
      EXPECT_EQ(word, config_quote_word(word));
   }
   EXPECT_EQ("\"\"", config_quote_word(""));
   EXPECT_EQ("\"a b\"", config_quote_word("a b"));
   EXPECT_EQ("\"#x\"", config_quote_word("#x"));
   EXPECT_EQ("\"'x\"", config_quote_word("'x"));
   EXPECT_EQ("\"a\\\\b\"", config_quote_word("a\\b"));
   EXPECT_EQ("\"a=b,\\\"c\\\"\"", config_quote_word("a=b,\"c\""));

   const char *words[] = { "", "a b", "#x", "'x", "a\\b", "a=b,\"c\"", "tab\there", "x\ny" };

   for (const char *word : words)
   {
      // Reads each quoted word back through the reader's own splitter. Two arguments have to come
      // out even for the empty word, which would vanish without its quotes.
      const std::vector<std::string> back = split_args("type " + config_quote_word(word), "f", is_arg_sep);
      ASSERT_EQ(2u, back.size()) << word;
      EXPECT_EQ(word, back[1]);
   }
}


TEST_F(ConfigTest, RoundTripOfEveryOption)
{
   // Give every option a value other than its default that is valid for it.
   const std::string texts[] =
   {
      "a\\b \"quoted\" # not a comment",
      " leading and trailing blanks ",
      "line one\nline two\n",
      "",
      "back\\",
      "'single' `back` , = ;",
   };
   size_t      text_idx = 0;
   const auto  opts     = all_options();

   for (GenericOption *opt : opts)
   {
      switch (opt->type())
      {
      case OT_BOOL:
         ASSERT_TRUE(opt->read(opt->str() == "true" ? "false" : "true"));
         break;

      case OT_IARF:
         ASSERT_TRUE(opt->read(opt->str() == "force" ? "remove" : "force"));
         break;

      case OT_LINEEND:
         ASSERT_TRUE(opt->read("crlf"));
         break;

      case OT_TOKENPOS:
         ASSERT_TRUE(opt->read("lead_break"));
         break;

      case OT_NUM:
      case OT_UNUM:
      {
         // An option with an upper limit gets exactly that limit, which has to be accepted as
         // valid. One without a limit gets a negative number, so the minus sign is tested as well.
         const std::string max = opt->maxStr().empty() ? "-123456" : opt->maxStr();
         ASSERT_TRUE(opt->read(max.c_str())) << opt->name();
         break;
      }

      case OT_STRING:
         // Hands out the six texts in turn; the 6 has to match the length of the array.
         ASSERT_TRUE(opt->read(texts[text_idx++ % 6].c_str()));
         break;
      }
   }
   std::vector<std::string> expected;

   // The values are kept as text before the loop below resets the options, since the opts pointers
   // refer to the live options.
   for (GenericOption *opt : opts)
   {
      expected.push_back(opt->str());
   }
   // These three need quoting when written, for a blank, a leading # and a backslash; "plain" does
   // not.
   add_keyword("long word", CT_TYPE);
   add_keyword("#hash", CT_MACRO_OPEN);
   add_keyword("back\\slash", CT_BOOL);
   add_keyword("plain", CT_TYPE);

   for (bool with_doc : { false, true })
   {
      // The save has to come before the reset, or defaults would be written. The second pass saves
      // what the first one loaded, so the documented form is also a second trip for the same
      // values.
      const std::string path = write_file(with_doc ? "doc.cfg" : "plain.cfg", save(with_doc, false));

      reset_all_options();
      clear_keyword_file();
      EXPECT_EQ("", load_err(path)) << (with_doc ? "documented" : "plain");
      EXPECT_EQ(0, cpd.error_count);

      for (size_t idx = 0; idx < opts.size(); ++idx)
      {
         EXPECT_EQ(expected[idx], opts[idx]->str()) << opts[idx]->name();
      }
      EXPECT_EQ(CT_TYPE, keyword_type("long word"));
      EXPECT_EQ(CT_MACRO_OPEN, keyword_type("#hash"));
      EXPECT_EQ(CT_BOOL, keyword_type("back\\slash"));
      EXPECT_EQ(CT_TYPE, keyword_type("plain"));
   }
}

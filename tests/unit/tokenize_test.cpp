/*
 * Runs short source texts through the tokenizer and compares the chunk list it builds with an
 * expected one written as a single string. A test usually calls run(), which resets the per-file
 * state, tokenizes into the global list g_cl and renders it with describe(); nth() then picks out
 * single chunks to check positions, flags and parents. Tests about inserting, appending or
 * carried-over state call tokenize() directly, because run() would wipe what they look at. The
 * list, the run state in cpd and the options are global, so the fixture sets them up before each
 * test and puts them back afterwards. The marker finders and the position limit check are called
 * on texts of their own, without the list.
 */
#include "tokenize.h"

#include "chunk_list.h"
#include "keywords.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace
{

namespace options = quorvel::options;


using test_support::clear_chunk_list;
using test_support::code_points;


//! The chunk's text as plain bytes (code points above 127 as "<U+hex>").
std::string plain(const chunk_t *pc)
{
   // The text is built one code point at a time, so an expected string can be plain ASCII even
   // when the input is not: the code points 0xE9 and 'x' come out as "<U+E9>x".
   std::string res;

   for (std::size_t idx = 0; idx < pc->len(); idx++)
   {
      const int ch = pc->str[idx];

      if (ch < 128)
      {
         res.push_back(static_cast<char>(ch));
      }
      else
      {
         // Sixteen bytes are enough: "<U+", at most eight hex digits of a 32-bit value, ">" and
         // the closing NUL make 13.
         char buf[16];
         std::snprintf(buf, sizeof(buf), "<U+%X>", static_cast<unsigned>(ch));
         res += buf;
      }
   }
   return(res);
}


// Copies the pointers of the global list into a vector so that tests can index chunks and count
// them. The chunks still belong to the list, so take a new copy after the list has been cleared or
// filled again.
std::vector<chunk_t *> chunks()
{
   std::vector<chunk_t *> res;

   for (chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
   {
      res.push_back(pc);
   }
   return(res);
}


/**
 * The list as "TYPE text|TYPE text|...", a newline as "NEWLINE" (its text is
 * always empty), a chunk without text as its type alone; with positions
 * each followed by " @line:col-col_end".
 */
std::string describe(bool positions = false)
{
   std::string res;

   for (const chunk_t *pc : chunks())
   {
      // The bar goes in front of each chunk but the first, so the result has no bar at its end and
      // an empty list gives an empty string.
      if (!res.empty())
      {
         res += "|";
      }
      res += get_token_name(pc->type);

      if (pc->len() > 0)
      {
         res += " " + plain(pc);
      }

      if (positions)
      {
         // The end column is the one just after the chunk: "int" at the start of a line gives
         // "@1:1-4". A newline chunk ends where the next line begins, so one standing at column 14
         // gives "@1:14-1".
         res += " @" + std::to_string(pc->orig_line) + ":" + std::to_string(pc->orig_col)
                + "-" + std::to_string(pc->orig_col_end);
      }
   }
   return(res);
}


//! Keeps the run state and every option that the tests change as they were.
class TokenizeTest : public ::testing::Test
{
protected:
   // Called once by the test framework before the first test of the suite. The keyword set-up is
   // shared by all tests here, and TearDown() does not undo it.
   static void SetUpTestSuite()
   {
      init_keywords();
   }


   void SetUp() override
   {
      // Both values are read before the lines below overwrite them; TearDown() writes them back,
      // so tests of other suites in the same program find them as they were.
      m_lang   = cpd.lang_flags;
      m_errors = cpd.error_count;
      clear_chunk_list();
      reset_file_state();
      cpd.error_count = 0;
      // The default language for tests that call tokenize() themselves, such as
      // NonAsciiCodePoints; run() passes its own language on each call.
      cpd.lang_flags  = LANG_C;
   }


   // The framework calls this after a failed ASSERT too, which is why options are put back here
   // and not at the end of each test body.
   void TearDown() override
   {
      clear_chunk_list();
      reset_file_state();
      cpd.lang_flags  = m_lang;
      cpd.error_count = m_errors;

      // Every option that a test in this suite sets must stand in this list, or its value leaks
      // into the tests that run later. The element type is spelled out so that the address of each
      // option converts to a GenericOption pointer.
      for (quorvel::GenericOption *opt : std::initializer_list<quorvel::GenericOption *>{
              &options::newlines, &options::input_tab_size, &options::string_escape_char,
              &options::string_escape_char2, &options::string_replace_tab_chars,
              &options::disable_processing_nl_cont, &options::disable_processing_cmt,
              &options::enable_processing_cmt, &options::enable_digraphs,
              &options::processing_cmt_as_regex, &options::pp_ignore_define_body,
              &options::warn_level_tabs_found_in_verbatim_string_literals })
      {
         opt->reset();
      }
   }


   // Puts back the state that the tokenizer carries from one call to the next within a file: the
   // disabled region, the current directive, the line end counts and the tab warning.
   // cpd.error_count is left alone on purpose of the callers: it adds up over several run() calls,
   // and tests that need a fresh count set it to 0 themselves.
   static void reset_file_state()
   {
      cpd.processing_disabled   = false;
      cpd.directive_type        = CT_NONE;
      cpd.directive_token_count = 0;
      // Index 0 counts LF, index 1 CR LF and index 2 CR, the order in which LineEndChoice checks
      // them.
      cpd.line_end_counts[0]    = 0;
      cpd.line_end_counts[1]    = 0;
      cpd.line_end_counts[2]    = 0;
      cpd.verbatim_tab_warned   = false;
   }


   //! Tokenizes text as language lang and describes the list.
   std::string run(std::size_t lang, const std::string &text)
   {
      // The reset comes before tokenizing, not after it, so that a test can still read cpd once
      // run() has returned. It also keeps inputs apart: a table row that ends inside an INDENT-OFF
      // region would otherwise turn the next row into one IGNORED chunk.
      reset_file_state();
      test_support::tokenize_text(lang, text);
      return(describe());
   }


   // Gives the chunk at a place counted from 0, newlines included, or nullptr past the end; that
   // is why callers assert on the pointer before they read from it. Each call walks the whole list
   // again, which is fine for the short texts here.
   chunk_t *nth(std::size_t idx)
   {
      std::vector<chunk_t *> all = chunks();

      return((idx < all.size()) ? all[idx] : nullptr);
   }

private:
   std::size_t m_lang   = 0;
   int         m_errors = 0;
};


// One table row for TokenFormsOfEveryLanguage, compared as a whole string, so a chunk too many,
// one too few or a wrong type all show up.
struct token_case_t
{
   // A set of language flags, not a single choice: rows with LANG_OC | LANG_CPP check how the two
   // behave together.
   std::size_t lang;
   // A C string, so a text holding a NUL cannot be written as a row; such a text has to be built
   // as a deque of code points. "?\?=" is written with a backslash so that the compiler does not
   // take it for a trigraph.
   const char  *input;
   const char  *expected;
};


// One row per token form: the language, the input and the chunks it gives.
const token_case_t token_cases[] =
{
   // words, keywords, punctuators
   { LANG_C,    "int a;",                 "TYPE int|WORD a|SEMICOLON ;" },
   { LANG_C,    "class x",                "WORD class|WORD x" },
   { LANG_CPP,  "class x",                "CLASS class|WORD x" },
   { LANG_JAVA, "const_cast",             "WORD const_cast" },
   { LANG_JAVA, "@Override void f",       "ANNOTATION @Override|TYPE void|WORD f" },
   { LANG_JAVA, "@interface X",           "CLASS @interface|WORD X" },
   { LANG_JAVA, "a -> b",                 "WORD a|LAMBDA ->|WORD b" },
   { LANG_CPP,  "a -> b",                 "WORD a|MEMBER ->|WORD b" },
   { LANG_OC,   "@interface X",           "OC_INTF @interface|WORD X" },
   { LANG_CS,   "@class = 1",             "WORD @class|ASSIGN =|NUMBER 1" },
   { LANG_C,    "Foo\\u00e9bar int",      "WORD Foo\\u00e9bar|TYPE int" },
   { LANG_C,    "$x",                     "WORD $x" },
   { LANG_C,    "a<<=b",                  "WORD a|ASSIGN <<=|WORD b" },
   { LANG_C,    "a>>>=b",                 "WORD a|SHIFT >>|COMPARE >=|WORD b" },
   { LANG_JAVA, "a>>>=b",                 "WORD a|ASSIGN >>>=|WORD b" },
   { LANG_C,    "a<%b",                   "WORD a|ANGLE_OPEN <|ARITH %|WORD b" },
   { LANG_CS,   "a ?\?= b",               "WORD a|COMPARE ?\?=|WORD b" },
   { LANG_D,    "a !<> b",                "WORD a|COMPARE !<>|WORD b" },
   { LANG_C,    "a !< b",                 "WORD a|NOT !|ANGLE_OPEN <|WORD b" },
   // numbers
   { LANG_C,    "0x1F",                   "NUMBER 0x1F" },
   { LANG_CS,   "0x1F",                   "NUMBER 0x1F" },
   { LANG_C,    "0b1010",                 "NUMBER 0b1010" },
   { LANG_CPP,  "1'000'000",              "NUMBER 1'000'000" },
   { LANG_C,    "0FFh",                   "NUMBER 0FFh" },
   { LANG_C,    "0h;",                    "NUMBER 0h|SEMICOLON ;" },
   { LANG_C,    "089",                    "NUMBER 08|NUMBER 9" },
   { LANG_C,    "0777",                   "NUMBER 0777" },
   { LANG_C,    "0",                      "NUMBER 0" },
   { LANG_C,    "0.5",                    "NUMBER_FP 0.5" },
   { LANG_C,    "0x1.8p3",                "NUMBER_FP 0x1.8p3" },
   { LANG_C,    "1.5e-3f",                "NUMBER_FP 1.5e-3f" },
   { LANG_C,    "1e5",                    "NUMBER_FP 1e5" },
   { LANG_C,    "10i64",                  "NUMBER_FP 10i64" },
   { LANG_C,    "10ULL",                  "NUMBER 10ULL" },
   { LANG_C,    "0x10ULL",                "NUMBER 0x10ULL" },
   { LANG_CPP,  "10_km",                  "NUMBER 10_km" },
   { LANG_C,    ".5",                     "NUMBER_FP .5" },
   { LANG_D,    "1..5",                   "NUMBER 1|RANGE ..|NUMBER 5" },
   { LANG_CPP,  "1.max(2)",               "NUMBER 1|DOT .|WORD max|PAREN_OPEN (|NUMBER 2|PAREN_CLOSE )" },
   { LANG_C,    ".5(",                    "NUMBER_FP .5|PAREN_OPEN (" },
   { LANG_OC,   "@42",                    "NUMBER @42" },
   { LANG_C,    "0B11u",                  "NUMBER 0B11u" },
   { LANG_C,    "0x1p-3",                 "NUMBER_FP 0x1p-3" },
   { LANG_C,    "1.5L",                   "NUMBER_FP 1.5L" },
   { LANG_CS,   "100m",                   "NUMBER_FP 100m" },
   { LANG_CS,   "0b1010",                 "NUMBER 0b1010" },
   // comments
   { LANG_C,    "/* a */ /* b */",        "COMMENT /* a */ /* b */" },
   { LANG_C,    "/* a */\n/* b */",       "COMMENT /* a */|NEWLINE|COMMENT /* b */" },
   { LANG_C,    "/* a\nb */x",            "COMMENT_MULTI /* a\nb */|WORD x" },
   { LANG_C,    "/* open",                "COMMENT /* open" },
   { LANG_C,    "a/*",                    "WORD a|ARITH /|STAR *" },
   { LANG_C,    "// a \\\nb\nc",          "COMMENT_CPP // a \\\nb|NEWLINE|WORD c" },
   { LANG_C,    "// a \\\\\nb",           "COMMENT_CPP // a \\\\|NEWLINE|WORD b" },
   { LANG_CS,   "// a \\\nb",             "COMMENT_CPP // a \\|NEWLINE|WORD b" },
   { LANG_CPP,  "// a \\\nb",             "COMMENT_CPP // a \\\nb" },
   { LANG_OC,   "// a \\\nb",             "COMMENT_CPP // a \\\nb" },
   { LANG_JAVA, "// a \\\nb",             "COMMENT_CPP // a \\|NEWLINE|WORD b" },
   { LANG_ECMA, "// a \\\nb",             "COMMENT_CPP // a \\|NEWLINE|WORD b" },
   { LANG_D,    "// a \\\nb",             "COMMENT_CPP // a \\|NEWLINE|WORD b" },
   { LANG_VALA, "// a \\\nb",             "COMMENT_CPP // a \\|NEWLINE|WORD b" },
   { LANG_PAWN, "// a \\\nb",             "COMMENT_CPP // a \\|NEWLINE|WORD b" },
   { LANG_D,    "/+ a /+ b +/ c +/x",     "COMMENT /+ a /+ b +/ c +/|WORD x" },
   { LANG_C,    "/+ a +/",                "ARITH /|PLUS +|WORD a|PLUS +|ARITH /" },
   { LANG_C,    "x; // note   \n",        "WORD x|SEMICOLON ;|COMMENT_CPP // note|NEWLINE" },
   { LANG_C,    "// a\\ \n",              "COMMENT_CPP // a\\ |NEWLINE" },
   // a backslash-newline inside a comment's opener or closer: still one comment
   { LANG_C,    "/\\\n* c */x",           "COMMENT_MULTI /\\\n* c */|WORD x" },
   { LANG_CPP,  "/\\\r\n\\\n* c */",     "COMMENT_MULTI /\\\r\n\\\n* c */" },
   { LANG_OC,   "/\\ \n/ c\nx",          "COMMENT_CPP /\\ \n/ c|NEWLINE|WORD x" },
   { LANG_C,    "/* c *\\\n/x",           "COMMENT_MULTI /* c *\\\n/|WORD x" },
   { LANG_C,    "/* c *\\\nx */y",        "COMMENT_MULTI /* c *\\\nx */|WORD y" },
   { LANG_C,    "a /\\\nb",               "WORD a|ARITH /|NL_CONT \\\n|WORD b" },
   { LANG_JAVA, "a /\\\n* b",             "WORD a|ARITH /|NL_CONT \\\n|STAR *|WORD b" },
   // code placeholders
   { LANG_C,    "<#a#>",                  "WORD <#a#>" },
   { LANG_C,    "<#a",                    "ANGLE_OPEN <|POUND #|WORD a" },
   // strings of C and C++
   { LANG_C,    "\"a\\\"b\" x",           "STRING \"a\\\"b\"|WORD x" },
   { LANG_C,    "'a'",                    "STRING 'a'" },
   { LANG_C,    "\"a\"PRId64",            "STRING \"a\"|WORD PRId64" },
   { LANG_C,    "\"a\"L\"b\"",            "STRING \"a\"|STRING L\"b\"" },
   { LANG_CPP,  "\"a\"_x",                "STRING \"a\"_x" },
   { LANG_CPP,  "u8\"a\" U'b' L\"c\"",    "STRING u8\"a\"|STRING U'b'|STRING L\"c\"" },
   { LANG_CPP,  "R\"xy(a)xz\"b)xy\";",    "STRING R\"xy(a)xz\"b)xy\"|SEMICOLON ;" },
   { LANG_CPP,  "LR\"(a\nb)\"",           "STRING_MULTI LR\"(a\nb)\"" },
   { LANG_CPP,  "R\"ab(a)ab",             "WORD R|STRING \"ab(a)ab" },
   { LANG_CPP,  "R\"(a\rb)\"",             "STRING_MULTI R\"(a\rb)\"" },
   { LANG_C,    "\"a\nb\"",               "STRING_MULTI \"a\nb\"" },
   { LANG_C,    "\"a\\\nb\"",             "STRING_MULTI \"a\\\nb\"" },
   { LANG_C,    "\"open",                 "STRING \"open" },
   // C#
   { LANG_CS,   "$\"{a}\";",              "STRING $\"{a}\"|SEMICOLON ;" },
   { LANG_CS,   "@\"a\"\"b\";",           "STRING @\"a\"\"b\"|SEMICOLON ;" },
   { LANG_CS,   "$@\"x{a}\\y\";",         "STRING $@\"x{a}\\y\"|SEMICOLON ;" },
   { LANG_CS,   "$\"{f(\"}\")}\";",       "STRING $\"{f(\"}\")}\"|SEMICOLON ;" },
   { LANG_CS,   "$\"{{x}}\";",            "STRING $\"{{x}}\"|SEMICOLON ;" },
   { LANG_CS,   "\"a\\\"b\";",            "STRING \"a\\\"b\"|SEMICOLON ;" },
   { LANG_CS,   "'a'",                    "STRING 'a'" },
   { LANG_CS,   "$\"{\n\"x\"}\";",           "STRING_MULTI $\"{\n\"x\"}\"|SEMICOLON ;" },
   // Java text blocks stay one chunk, escaped quotes included
   { LANG_JAVA, "s = \"\"\"\n  a \\\"\"\" b\n  \"\"\";",
     "WORD s|ASSIGN =|STRING_MULTI \"\"\"\n  a \\\"\"\" b\n  \"\"\"|SEMICOLON ;" },
   { LANG_JAVA, "\"\"\"\nx + y\"\"\" + z", "STRING_MULTI \"\"\"\nx + y\"\"\"|PLUS +|WORD z" },
   { LANG_JAVA, "\"\" + \"a\"",            "STRING \"\"|PLUS +|STRING \"a\"" },
   // Vala
   { LANG_VALA, "\"\"\"a\"b\"\"\";",      "STRING \"\"\"a\"b\"\"\"|SEMICOLON ;" },
   { LANG_VALA, "@\"a$b\"",               "STRING @\"a$b\"" },
   // D
   { LANG_D,    "\\n\\t x",               "STRING \\n\\t|WORD x" },
   { LANG_D,    "\\&amp;\\x41\\101",      "STRING \\&amp;\\x41\\101" },
   { LANG_D,    "x\"0A\"",                "STRING x\"0A\"" },
   { LANG_D,    "r\"a\\\"",               "STRING r\"a\\\"" },
   { LANG_D,    "`a\\`",                  "STRING `a\\`" },
   { LANG_D,    "\"a\"c",                 "STRING \"a\"c" },
   // D token strings: one string to the matching brace, blanks at line ends kept
   { LANG_D,    "q{ a   \n b };",         "STRING_MULTI q{ a   \n b }|SEMICOLON ;" },
   { LANG_D,    "q{ {x} \"}\" '}' }y",    "STRING q{ {x} \"}\" '}' }|WORD y" },
   { LANG_D,    "q{ /* } */ /+ /+ } +/ +/ }", "STRING q{ /* } */ /+ /+ } +/ +/ }" },
   { LANG_D,    "q{ // }\n}",              "STRING_MULTI q{ // }\n}" },
   { LANG_D,    "q{ open",                "STRING q{ open" },
   { LANG_D,    "q {}",                   "WORD q|BRACE_OPEN {|BRACE_CLOSE }" },
   { LANG_CPP,  "q{}",                    "WORD q|BRACE_OPEN {|BRACE_CLOSE }" },
   // Objective-C
   { LANG_OC,   "@\"a\"",                 "STRING @\"a\"" },
   { LANG_OC,   "@R\"(a\")\"",            "STRING @R\"(a\")\"" },
   { LANG_OC,   "@R\"a\"",                "STRING @R\"a\"" },
   { LANG_OC,   "@[a]",                   "OC_AT @|SQUARE_OPEN [|WORD a|SQUARE_CLOSE ]" },
   // Pawn
   { LANG_PAWN, "\\\"a\\\"",              "STRING \\\"a\\\"" },
   { LANG_PAWN, "!\"a\\\"b\"",            "STRING !\"a\\\"b\"" },
   { LANG_PAWN, "!\\\"a\"",               "STRING !\\\"a\"" },
   { LANG_PAWN, "#define X%1 Y(%1)",      "PREPROC #|PP_DEFINE define|MACRO X%1|WORD Y|PAREN_OPEN (|WORD %1|PAREN_CLOSE )" },
   { LANG_PAWN, "#define X",              "PREPROC #|PP_DEFINE define|MACRO X" },
   // ECMAScript
   { LANG_ECMA, "a === b",                "WORD a|COMPARE ===|WORD b" },
   { LANG_ECMA, "`a\nb`;",               "STRING_MULTI `a\nb`|SEMICOLON ;" },
   { LANG_ECMA, "`a${b + `c${d}`}\\`e`;", "STRING `a${b + `c${d}`}\\`e`|SEMICOLON ;" },
   { LANG_ECMA, "`${ {a:\"}`\"} }`",     "STRING `${ {a:\"}`\"} }`" },
   { LANG_ECMA, "x = /a[/]b\\//gi;",   "WORD x|ASSIGN =|STRING /a[/]b\\//gi|SEMICOLON ;" },
   { LANG_ECMA, "return /x/.test(s)",     "RETURN return|STRING /x/|DOT .|WORD test|PAREN_OPEN (|WORD s|PAREN_CLOSE )" },
   { LANG_ECMA, "a / b / c",              "WORD a|ARITH /|WORD b|ARITH /|WORD c" },
   { LANG_ECMA, "(a) / 2 / 3",            "PAREN_OPEN (|WORD a|PAREN_CLOSE )|ARITH /|NUMBER 2|ARITH /|NUMBER 3" },
   { LANG_ECMA, "f(/x\ny)",              "WORD f|PAREN_OPEN (|ARITH /|WORD x|NEWLINE|WORD y|PAREN_CLOSE )" },
   { LANG_C,    "x = /a/;",               "WORD x|ASSIGN =|ARITH /|WORD a|ARITH /|SEMICOLON ;" },
   // C++ attributes
   { LANG_CPP,  "[[nodiscard]] int f();", "ATTRIBUTE [[nodiscard]]|TYPE int|WORD f|PAREN_OPEN (|PAREN_CLOSE )|SEMICOLON ;" },
   { LANG_CPP,  "[[using gnu : hot, cold]]", "ATTRIBUTE [[using gnu : hot, cold]]" },
   { LANG_CPP,  "[ [deprecated(\"]\")] ]", "ATTRIBUTE [ [deprecated(\"]\")] ]" },
   { LANG_CPP,  "a[b[1]]",                "WORD a|SQUARE_OPEN [|WORD b|SQUARE_OPEN [|NUMBER 1|SQUARE_CLOSE ]|SQUARE_CLOSE ]" },
   { LANG_CPP,  "[[x] y",                 "SQUARE_OPEN [|SQUARE_OPEN [|WORD x|SQUARE_CLOSE ]|WORD y" },
   { LANG_C,    "[[x]]",                  "SQUARE_OPEN [|SQUARE_OPEN [|WORD x|SQUARE_CLOSE ]|SQUARE_CLOSE ]" },
   { LANG_OC | LANG_CPP, "@[[x]]",         "OC_AT @|SQUARE_OPEN [|SQUARE_OPEN [|WORD x|SQUARE_CLOSE ]|SQUARE_CLOSE ]" },
   { LANG_OC | LANG_CPP, "y [[x]]",        "WORD y|ATTRIBUTE [[x]]" },
   { LANG_CPP,  "[[a,\n b]] x",            "ATTRIBUTE [[a,\n b]]|WORD x" },
   // preprocessor
   { LANG_C,    "#include <stdio.h>",     "PREPROC #|PP_INCLUDE include|STRING <stdio.h>" },
   { LANG_C,    "#define MAX(a, b)",      "PREPROC #|PP_DEFINE define|MACRO_FUNC MAX|PAREN_OPEN (|WORD a|COMMA ,|WORD b|PAREN_CLOSE )" },
   { LANG_C,    "#define MAX (a)",        "PREPROC #|PP_DEFINE define|MACRO MAX|PAREN_OPEN (|WORD a|PAREN_CLOSE )" },
   { LANG_C,    "#define H <a.h>",        "PREPROC #|PP_DEFINE define|MACRO H|STRING <a.h>" },
   { LANG_C,    "#if __has_include(<a.h>)", "PREPROC #|PP_IF if|CNG_HASINC __has_include|STRING (<a.h>)" },
   { LANG_C,    "#if int",                "PREPROC #|PP_IF if|WORD int" },
   { LANG_C,    "#pragma omp parallel for \\\n  collapse(2)\nx",
     "PREPROC #|PP_PRAGMA pragma|PREPROC_BODY omp parallel for|NL_CONT \\\n|PREPROC_BODY collapse(2)|NEWLINE|WORD x" },
   { LANG_C,    "#pragma a // c\n",       "PREPROC #|PP_PRAGMA pragma|PREPROC_BODY a|COMMENT_CPP // c|NEWLINE" },
   { LANG_C,    "#pragma a /* c */ b\n",  "PREPROC #|PP_PRAGMA pragma|PREPROC_BODY a|COMMENT /* c */|PREPROC_BODY b|NEWLINE" },
   { LANG_C,    "#pragma a /\\\n* c */\n", "PREPROC #|PP_PRAGMA pragma|PREPROC_BODY a|COMMENT_MULTI /\\\n* c */|NEWLINE" },
   { LANG_C,    "#pragma a\\  \n b\n",  "PREPROC #|PP_PRAGMA pragma|PREPROC_BODY a|NL_CONT \\\n|PREPROC_BODY b|NEWLINE" },
   { LANG_C,    "#pragma a \\ x\\y\n",  "PREPROC #|PP_PRAGMA pragma|PREPROC_BODY a \\ x\\y|NEWLINE" },
   { LANG_C,    "#pragma \\\nx\n",       "PREPROC #|PP_PRAGMA pragma|NL_CONT \\\n|PREPROC_BODY x|NEWLINE" },
   { LANG_C,    "a \\ b",                  "WORD a|UNKNOWN \\|WORD b" },
   { LANG_C,    "#pragma\n",              "PREPROC #|PP_PRAGMA pragma|NEWLINE" },
   { LANG_C,    "#region a b\n",          "PREPROC #|PP_REGION region|PREPROC_BODY a b|NEWLINE" },
   { LANG_C,    "# 1 \"file.c\"\n",       "PREPROC #|PP_OTHER 1|PREPROC_BODY \"file.c\"|NEWLINE" },
   { LANG_C,    "x = 1; # y",             "WORD x|ASSIGN =|NUMBER 1|SEMICOLON ;|POUND #|WORD y" },
   // a comment or continuation between the '#' and the keyword names no directive
   { LANG_C,    "#/**/define X 1",        "PREPROC #|COMMENT /**/|PP_DEFINE define|MACRO X|NUMBER 1" },
   { LANG_C,    "# \\\n define Y(a)",     "PREPROC #|NL_CONT \\\n|PP_DEFINE define|MACRO_FUNC Y|PAREN_OPEN (|WORD a|PAREN_CLOSE )" },
   { LANG_C,    "# // c\nx",               "PREPROC #|COMMENT_CPP // c|NEWLINE|WORD x" },
   { LANG_C,    "x = _Pragma(\"once\") y;", "WORD x|ASSIGN =|PP_PRAGMA _Pragma|PREPROC_BODY (\"once\") y;" },
   { LANG_C,    "__pragma(pack) x\ny",    "PP_PRAGMA __pragma|PREPROC_BODY (pack) x|NEWLINE|WORD y" },
   { LANG_C,    "#asm\nmov a, b\n#endasm\nx", "PREPROC #|PP_ASM asm|NEWLINE|IGNORED mov a, b|NEWLINE|PREPROC #|PP_OTHER endasm|NEWLINE|WORD x" },
   { LANG_C,    "#pragma asm\n  mov\n#pragma endasm\nx",
     "PREPROC #|PP_PRAGMA pragma|PREPROC_BODY asm|NEWLINE|IGNORED   mov|NEWLINE|PREPROC #|PP_PRAGMA pragma|PREPROC_BODY endasm|NEWLINE|WORD x" },
   // processing markers
   { LANG_C,    "/* *INDENT-OFF* */\nint  a ;\n/* *INDENT-ON* */\nint  b ;",
     "COMMENT /* *INDENT-OFF* */|NEWLINE|IGNORED int  a ;|NEWLINE|COMMENT /* *INDENT-ON* */|NEWLINE|TYPE int|WORD b|SEMICOLON ;" },
   { LANG_C,    "// *INDENT-OFF*\n  /* x */ y /* *INDENT-ON* */\n  /* x */ /* *INDENT-ON* */\nz",
     "COMMENT_CPP // *INDENT-OFF*|NEWLINE|IGNORED|IGNORED /* x */ y /* *INDENT-ON* */|NEWLINE|IGNORED|COMMENT /* x */ /* *INDENT-ON* */|NEWLINE|WORD z" },
   { LANG_C,    "/* *INDENT-ON* *INDENT-OFF* */ a",   "COMMENT /* *INDENT-ON* *INDENT-OFF* */|WORD a" },
   { LANG_C,    "/* *INDENT-ON*\n *INDENT-OFF* */ a",  "COMMENT_MULTI /* *INDENT-ON*\n *INDENT-OFF* */|IGNORED  a" },
   // garbage
   { LANG_C,    "a ` b",                  "WORD a|UNKNOWN `|WORD b" },
};


// The same input often stands under several languages, since the punctuators and keywords depend
// on the language. For example "a>>>=b" is "a", ">>>=", "b" in Java, but C has no such operator,
// so there the longest matches are ">>" and then ">=".
TEST_F(TokenizeTest, TokenFormsOfEveryLanguage)
{
   for (const token_case_t &tc : token_cases)
   {
      // EXPECT rather than ASSERT, so that one failing row does not hide the rows after it. The
      // language and the input are printed because the rows have no names.
      EXPECT_EQ(tc.expected, run(tc.lang, tc.input)) << "lang " << tc.lang << ", input '" << tc.input << "'";
   }
}


// The parent type does not appear in the string of describe(), so the token table cannot check it;
// this test looks at the string chunk itself.
TEST_F(TokenizeTest, StringParentTypes)
{
   // include sorting reads the parent: plain, L- and S-prefixed strings and
   // include names have it, whatever the directive; other forms have none
   struct parent_case_t
   {
      std::size_t lang;
      const char  *input;
      // Counted from 0 over all chunks: in x = "a"; the word and the assignment come first, so the
      // string is 2. In "#define H <a.h>" the '#', the keyword and the macro name come first, so
      // it is 3.
      std::size_t idx;       //!< the string's place in the list
      c_token_t   parent;
   };
   // The prefix alone does not decide. L"a" has no parent in C++, where it is read as one of that
   // language's string forms, while L'a' in Java has the include parent, as S"a" has in C.
   const parent_case_t cases[] =
   {
      { LANG_C,    "#include <stdio.h>",        2, CT_PP_INCLUDE },
      { LANG_C,    "#include \"a.h\"",          2, CT_PP_INCLUDE },
      { LANG_C,    "x = \"a\";",                2, CT_PP_INCLUDE },
      { LANG_C,    "x = S\"a\";",               2, CT_PP_INCLUDE },
      { LANG_JAVA, "x = L'a';",                 2, CT_PP_INCLUDE },
      { LANG_CPP,  "x = L\"a\";",               2, CT_NONE },
      { LANG_CPP,  "x = R\"(a)\";",             2, CT_NONE },
      { LANG_C,    "#define H <a.h>",           3, CT_NONE },
      { LANG_C,    "#if __has_include(<a.h>)",  3, CT_NONE },
      { LANG_CS,   "x = \"a\";",                2, CT_NONE },
      { LANG_OC,   "x = @\"a\";",               2, CT_NONE },
      { LANG_D,    "x = \"a\";",                2, CT_NONE },
      { LANG_PAWN, "x = !\"a\";",               2, CT_NONE },
      { LANG_VALA, "x = \"\"\"a\"\"\";",          2, CT_NONE },
   };

   for (const parent_case_t &tc : cases)
   {
      run(tc.lang, tc.input);
      const chunk_t *str = nth(tc.idx);

      // A fatal check, because the lines below read through the pointer; nth() gives nullptr when
      // the input split into fewer chunks than the row expects.
      ASSERT_NE(nullptr, str) << tc.input;
      EXPECT_EQ(CT_STRING, str->type) << tc.input << ": " << get_token_name(str->type);
      EXPECT_EQ(tc.parent, str->parent_type) << tc.input;
   }
}


// Code points are handed to tokenize() directly, so the test does not depend on how bytes are
// turned into code points. tokenize() adds to the list that is there, so the list is cleared by
// hand before each input.
TEST_F(TokenizeTest, NonAsciiCodePoints)
{
   // '-' before an e-acute: the punctuator alone, then a word
   clear_chunk_list();
   // A null reference means that the chunks are added at the end of the list. The é is expected to
   // join the x behind it in one word, and the '-' in front must not swallow it while looking for
   // a longer punctuator.
   tokenize(std::deque<int>{ '-', 0xE9, 'x' }, nullptr);
   EXPECT_EQ("MINUS -|WORD <U+E9>x", describe());

   // a code point above 127 after the first character: never a keyword
   clear_chunk_list();
   tokenize(std::deque<int>{ 'i', 'n', 't', ' ', 'i', 0x3B1 }, nullptr);
   EXPECT_EQ("TYPE int|WORD i<U+3B1>", describe());
}


// Each row changes one option, reads one input and puts the option back, so a row shows the effect
// of that option alone.
TEST_F(TokenizeTest, OptionDrivenForms)
{
   struct option_case_t
   {
      std::size_t                 lang;
      quorvel::GenericOption      *option;
      // Text in the form read() takes, whatever the type of the option: "true" for a switch, "34"
      // for a character given by its code, which is the double quote.
      const char                  *value;
      const char                  *input;
      const char                  *expected;
   };
   // With an escape character of 0 the backslash is plain text, so the second quote in "a\"b"
   // closes the string; the b that touches it stays in the same chunk and the last quote opens a
   // new string. With 34 as second escape character a doubled quote is an escaped one, so "a""b"
   // stays one string.
   const option_case_t cases[] =
   {
      { LANG_C,  &options::enable_digraphs,       "true",  "a<%b%>",       "WORD a|BRACE_OPEN <%|WORD b|BRACE_CLOSE %>" },
      { LANG_C,  &options::enable_digraphs,       "true",  "x ?\?= y",     "WORD x|POUND ?\?=|WORD y" },
      { LANG_C,  &options::enable_digraphs,       "true",  "%:define X",   "PREPROC %:|PP_DEFINE define|MACRO X" },
      { LANG_C,  &options::string_escape_char,    "0",     "\"a\\\"b\"",   "STRING \"a\\\"b|STRING \"" },
      { LANG_C,  &options::string_escape_char2,   "34",    "\"a\"\"b\" c", "STRING \"a\"\"b\"|WORD c" },
      { LANG_C,  &options::string_replace_tab_chars, "true", "\"a\tb\"",   "STRING \"a\\tb\"" },
      { LANG_PAWN, &options::string_replace_tab_chars, "true", "\"a\tb\"", "STRING \"a\tb\"" },
      { LANG_CS, &options::string_replace_tab_chars, "true", "\"a\tb\"",   "STRING \"a\\tb\"" },
      { LANG_CS, &options::string_replace_tab_chars, "true", "@\"a\tb\"",  "STRING @\"a\tb\"" },
      { LANG_C,  &options::pp_ignore_define_body, "true",  "#define A 1\nx",
        "PREPROC #|PP_DEFINE define|PP_IGNORE A|PP_IGNORE 1|NEWLINE|WORD x" },
      { LANG_C,  &options::pp_ignore_define_body, "true",  "#define F(x) (x) /* c */\n",
        "PREPROC #|PP_DEFINE define|MACRO_FUNC F|PAREN_OPEN (|WORD x|PAREN_CLOSE )|PP_IGNORE (x)|COMMENT /* c */|NEWLINE" },
      { LANG_C,  &options::disable_processing_nl_cont, "true", "#define A \\\n  x  y\nint  b;",
        "IGNORED #define A |NL_CONT \\\n|IGNORED   x  y|NEWLINE|TYPE int|WORD b|SEMICOLON ;" },
      { LANG_C,  &options::disable_processing_cmt, "",   "/* *INDENT-OFF* */ a", "COMMENT /* *INDENT-OFF* */|WORD a" },
      { LANG_C,  &options::newlines, "auto", "\"\x01\"", "STRING \"\x01\"" },
   };

   for (const option_case_t &tc : cases)
   {
      // Fatal, because a value that was refused would leave the default in force and the
      // comparison below would then say nothing about the option.
      ASSERT_TRUE(tc.option->read(tc.value)) << tc.option->name();
      EXPECT_EQ(tc.expected, run(tc.lang, tc.input)) << tc.option->name() << "=" << tc.value << ", input '" << tc.input << "'";
      // The next row may test another option and counts on this one having its default. If the
      // ASSERT above leaves the loop early, TearDown() does the reset.
      tc.option->reset();
   }
}


// Lines and columns are kept in 32 bits: a text whose size or expanded
// columns reach the limit must be refused, never numbered modulo 2^32. The
// check is run with small limits, the shape being the same as for 2^32-1.
TEST_F(TokenizeTest, TextThatPositionsCannotCountIsRefused)
{
   struct fit_case
   {
      const char  *text;
      std::size_t tab_size;
      // The first value that is too large: a column equal to it is already refused, as is a text
      // with that many code points.
      std::size_t limit;
      bool        fits;
   };
   // The two rows with tab size 4 differ by one CR. With it the column goes 1, 5, back to 1, 9
   // after eight letters and 13 after the last tab, which is below 14. Without it the column goes
   // 1, 5, 13, 17 and the text is refused.
   const fit_case cases[] = {
      { "abc",              8, 5,  true  },   // last column 4
      { "abcd",             8, 5,  false },   // column 5 reaches the limit
      { "abcd",             1, 4,  false },   // as many code points as the limit
      { "",                 8, 1,  true  },
      { "ab\ncd",           1, 8,  true  },   // small enough for the shortcut
      { "\t\t",             8, 17, false },   // the tabs end on columns 9 and 17
      { "\t\t",             8, 18, true  },
      { "\t\n\t",           8, 10, true  },   // a line end starts the column again
      { "\t\r\n\t",         8, 10, true  },
      { "\t\rxxxxxxxx\t",    4, 14, true  },   // CR alone ends a line: the last tab ends on 13
      { "\txxxxxxxx\t",      4, 14, false },   // without it the same tab reaches 17
   };

   for (const fit_case &fc : cases)
   {
      options::input_tab_size = static_cast<unsigned>(fc.tab_size);
      EXPECT_EQ(fc.fits, tokenize_text_fits(code_points(fc.text), fc.limit))
         << "'" << fc.text << "' tab " << fc.tab_size << " limit " << fc.limit;
   }
   // The real limit is tried with a small text only, since a text near it would need billions of
   // code points.
   EXPECT_TRUE(tokenize_text_fits(code_points("int x;\n"), TOKENIZE_POSITION_LIMIT));
}


// Checks the position fields of single chunks on one text that has tabs, indentation and a comment
// over two lines.
TEST_F(TokenizeTest, ChunkPositions)
{
   options::input_tab_size = 4;
   // The list is a, b, newline, ab, c, newline, x, the comment, w, so the places used below are 1
   // for b, 3 for ab, 4 for c, 6 for x, 7 for the comment and 8 for w. They shift if the text is
   // changed.
   run(LANG_C, "a\tb\nab\tc\n  x /* y\n z */ w");

   const chunk_t *b = nth(1);
   ASSERT_NE(nullptr, b);
   // The letter a ends at column 2 and the tab moves to the next stop, 1 + 4 = 5. The space before
   // b is counted in columns, 5 - 2 = 3, and not as one character.
   EXPECT_EQ(5u, b->orig_col);
   EXPECT_EQ(3u, b->orig_prev_sp);
   EXPECT_TRUE(b->after_tab);
   EXPECT_EQ(6u, b->orig_col_end);

   const chunk_t *ab = nth(3);
   ASSERT_NE(nullptr, ab);
   EXPECT_EQ(0u, ab->orig_prev_sp);   // first chunk after a line end
   EXPECT_EQ(2u, ab->orig_line);

   const chunk_t *c = nth(4);
   ASSERT_NE(nullptr, c);
   EXPECT_EQ(5u, c->orig_col);
   // The same tab stop as for b, but ab is one column longer, so only 5 - 3 = 2 columns lie
   // between.
   EXPECT_EQ(2u, c->orig_prev_sp);

   const chunk_t *x = nth(6);
   ASSERT_NE(nullptr, x);
   EXPECT_EQ(3u, x->orig_line);
   EXPECT_EQ(3u, x->orig_col);
   EXPECT_EQ(3u, x->column);
   // The two blanks before x are indentation: they show in orig_col, which is 3, but the space to
   // the previous chunk counts as 0 after a line end.
   EXPECT_EQ(0u, x->orig_prev_sp);
   EXPECT_FALSE(x->after_tab);

   const chunk_t *cmt = nth(7);
   ASSERT_NE(nullptr, cmt);
   EXPECT_EQ(CT_COMMENT_MULTI, cmt->type);
   EXPECT_EQ(1u, cmt->nl_count);
   EXPECT_EQ(1u, cmt->orig_prev_sp);
   // The last line of the comment is a blank, z, a blank and the two closing characters, which
   // take columns 1 to 5. The start column, by contrast, belongs to the line on which the comment
   // opens.
   EXPECT_EQ(6u, cmt->orig_col_end);   // on its last line

   const chunk_t *w = nth(8);
   ASSERT_NE(nullptr, w);
   EXPECT_EQ(4u, w->orig_line);
   EXPECT_EQ(7u, w->orig_col);

   for (const chunk_t *pc : chunks())
   {
      EXPECT_EQ(0u, pc->pp_level);
      EXPECT_EQ(0u, pc->level);
      EXPECT_FALSE(pc->flags.test(PCF_INSERTED));
   }
   const chunk_t *nl = nth(2);
   ASSERT_NE(nullptr, nl);
   EXPECT_EQ(CT_NEWLINE, nl->type);
   EXPECT_EQ(1u, nl->nl_count);
   // A newline chunk has no text of its own; the number of line ends is in nl_count. describe()
   // relies on this when it writes "NEWLINE" alone.
   EXPECT_EQ(0u, nl->len());
}


/*
 * Words and comments are read in runs of plain code points; a tab, a line
 * end, a '*', a backslash or a non-word character ends a run and is read on
 * its own. Every chunk as "TYPE text @line:col-col_end", text as code points.
 */
TEST_F(TokenizeTest, RunsOfPlainCodePointsKeepPositions)
{
   struct run_case_t
   {
      const char *input;
      const char *expected;
   };
   const run_case_t cases[] =
   {
      // a tab inside a block comment moves the column to the next tab stop
      { "/* a\tb */ x",            "COMMENT /* a\tb */ @1:1-13|WORD x @1:14-15" },
      // a tab inside a line comment and inside the blanks after a word
      { "ab\tc // d\te\nx",        "WORD ab @1:1-3|WORD c @1:5-6|COMMENT_CPP // d\te @1:7-14|NEWLINE @1:14-1|WORD x @2:1-2" },
      // stars inside a block comment that do not close it, a close at once after them
      { "/* a * b **/x",           "COMMENT /* a * b **/ @1:1-13|WORD x @1:13-14" },
      // a block comment over lines, CR LF and CR included
      { "/* a\r\nbc\rd */ x",      "COMMENT_MULTI /* a\r\nbc\rd */ @1:1-5|WORD x @3:6-7" },
      // a backslash at the end continues a line comment; two do not
      { "// a\\\nb\nx",            "COMMENT_CPP // a\\\nb @1:1-2|NEWLINE @2:2-1|WORD x @3:1-2" },
      { "// a\\\\\nx",             "COMMENT_CPP // a\\\\ @1:1-7|NEWLINE @1:7-1|WORD x @2:1-2" },
      // a universal character name inside a word, a word up to a non-word character
      { "ab\\u00e9cd+e",           "WORD ab\\u00e9cd @1:1-11|PLUS + @1:11-12|WORD e @1:12-13" },
      { "int intx in",             "TYPE int @1:1-4|WORD intx @1:5-9|WORD in @1:10-12" },
   };

   options::input_tab_size = 4;

   for (const run_case_t &c : cases)
   {
      // The string that run() returns has no positions and is dropped; the list stays in place,
      // and describe(true) reads it again with lines and columns.
      run(LANG_C, c.input);
      EXPECT_EQ(c.expected, describe(true)) << c.input;
   }
   // a code point beyond ASCII inside a word: one word, never a keyword
   run(LANG_C, "int\xC3\xA9 x");
   // "int" is a keyword in C, so the type shows whether the word was looked up with or without the
   // character behind it: cut off before that character it would be CT_TYPE.
   ASSERT_NE(nullptr, nth(0));
   EXPECT_EQ(CT_WORD, nth(0)->type);
   EXPECT_EQ(CT_WORD, nth(1)->type);
}


TEST_F(TokenizeTest, LineAndColumnOverEveryLineEnd)
{
   // CR, CR LF and LF each start one new line; a CR LF counts once
   run(LANG_C, "a\rb\r\nc\nd");
   const std::size_t lines[] = { 1, 2, 3, 4 };

   for (std::size_t idx = 0; idx < 4; idx++)
   {
      const chunk_t *pc = nth(idx * 2);
      ASSERT_NE(nullptr, pc);
      EXPECT_EQ(lines[idx], pc->orig_line) << plain(pc);
      EXPECT_EQ(1u, pc->orig_col) << plain(pc);
   }
   // line ends inside strings move the position but are not counted
   run(LANG_C, "\"a\r\nb\" c");
   EXPECT_EQ(CT_STRING_MULTI, nth(0)->type);
   EXPECT_EQ(1u, nth(0)->nl_count);
   EXPECT_EQ(2u, nth(1)->orig_line);
   // On the second line b is at column 1, the closing quote at 2 and the blank at 3. The text has
   // one CR LF, and it shows in the line number although the counter checked below stays at 0.
   EXPECT_EQ(4u, nth(1)->orig_col);
   // run() had set the counts back to 0, so the CR LF of the first text does not show up here.
   EXPECT_EQ(0u, cpd.line_end_counts[1]);
}


// Two line ends in a row make one chunk, and the tabs that follow belong to the space before b,
// not to the newline.
TEST_F(TokenizeTest, NewlineAfterTabAndBlankLines)
{
   run(LANG_C, "a\n\n\t\tb");
   const chunk_t *nl = nth(1);
   const chunk_t *b  = nth(2);

   ASSERT_NE(nullptr, b);
   EXPECT_EQ(2u, nl->nl_count);
   EXPECT_FALSE(nl->after_tab);
   EXPECT_TRUE(b->after_tab);
   EXPECT_EQ(0u, b->orig_prev_sp);
   // The test leaves input_tab_size at its default; with stops eight columns apart the two tabs go
   // from 1 to 9 and on to 17.
   EXPECT_EQ(17u, b->orig_col);
}


// Columns after a replaced tab follow the text as written to the chunk, not the tab in the input.
TEST_F(TokenizeTest, StringTabReplacementColumns)
{
   options::string_replace_tab_chars = true;
   run(LANG_C, "\"a\tb\" x");
   const chunk_t *x = nth(1);

   ASSERT_NE(nullptr, x);
   // the tab stood at column 3; the pair written for it ends at column 5
   EXPECT_EQ(7u, nth(0)->orig_col_end);
   // The quote and a take columns 1 and 2, the written pair 3 and 4, b and the closing quote 5 and
   // 6, so the string ends at 7 and x follows one blank later. Had the tab moved to the stop at 9,
   // x would be at 12.
   EXPECT_EQ(8u, x->orig_col);
}


TEST_F(TokenizeTest, EscapedTabIsNotReplaced)
{
   // a backslash before the tab uses up the escape; the closing quote ends the string
   options::string_replace_tab_chars = true;
   // Writing a backslash and a t for this tab would give two backslashes and a t, which reads as
   // an escaped backslash and a letter: another string. The tab is therefore expected to stay as
   // it is.
   EXPECT_EQ("STRING \"a\\\t\"|SEMICOLON ;", run(LANG_C, "\"a\\\t\";"));
}


// Replacing a tab means writing the escape character and a t. When that character is 0 there is
// nothing to write, so the tab is expected to stay and no code point 0 may get into the text.
TEST_F(TokenizeTest, NoNulFromAnEmptyEscapeCharacter)
{
   options::string_replace_tab_chars = true;
   options::string_escape_char       = 0;
   run(LANG_C, "\"a\tb\"");
   const chunk_t *str = nth(0);

   ASSERT_NE(nullptr, str);

   // Each code point is checked before the text is compared, since a NUL inside a string is hard
   // to see in the output of a failed comparison.
   for (std::size_t idx = 0; idx < str->len(); idx++)
   {
      EXPECT_NE(0, str->str[idx]);
   }
   EXPECT_EQ("\"a\tb\"", plain(str));
}


// Checks both the counts per kind of line end and the line end chosen from them. The counting goes
// on when the option fixes the choice: "cr" with one LF in the text still counts that LF.
TEST_F(TokenizeTest, LineEndChoice)
{
   struct le_case_t
   {
      const char *option;
      const char *input;
      const char *newline;
      // The expected counts in the order of cpd.line_end_counts: indexes 0, 1 and 2.
      unsigned   lf, crlf, cr;
      bool       nl_cont_unformatted = false;   //!< disable_processing_nl_cont
   };
   // With "auto" the most frequent kind wins. On a tie of LF and CR LF, two each, LF is chosen; on
   // a tie of CR LF and CR, two each, it is CR LF. A text without line ends gets LF.
   const le_case_t cases[] =
   {
      { "auto", "a\r\nb\r\nc\nd",     "\r\n", 1, 2, 0 },
      { "auto", "a\nb\nc\r\nd\r\ne",  "\n",   2, 2, 0 },
      { "auto", "a",                  "\n",   0, 0, 0 },
      { "auto", "a\rb\rc\nd",         "\r",   1, 0, 2 },
      { "auto", "a\r\rb\r\n\r\n",     "\r\n", 0, 2, 2 },
      { "cr",   "a\nb",               "\r",   1, 0, 0 },
      { "crlf", "a\nb",               "\r\n", 1, 0, 0 },
      { "lf",   "a\r\nb",             "\n",   0, 1, 0 },
      // block comments count their line ends, strings do not
      { "auto", "/*\r\n\r\n*/\"a\n\"\n",  "\r\n", 1, 2, 0 },
      // line ends of unformatted lines count: they are written with the choice
      { "auto", "/* *INDENT-OFF* */\r\nint  a;\r\n  \r\n", "\r\n", 0, 3, 0 },
      { "auto", "#define A \\\r\n  x\r\nint b;\r\n", "\r\n", 0, 2, 0, true },
      { "auto", "a \\\r\nb\rc\r", "\r", 0, 0, 2, true },
   };

   for (const le_case_t &tc : cases)
   {
      ASSERT_TRUE(options::newlines.read(tc.option));
      // Set for each row, not only for those that need it, so that a row with true does not carry
      // over to the next one.
      options::disable_processing_nl_cont = tc.nl_cont_unformatted;
      run(LANG_C, tc.input);
      EXPECT_EQ(tc.lf, cpd.line_end_counts[0]) << tc.input;
      EXPECT_EQ(tc.crlf, cpd.line_end_counts[1]) << tc.input;
      EXPECT_EQ(tc.cr, cpd.line_end_counts[2]) << tc.input;
      // The chosen line end is kept as code points, so it is copied into a byte string first; CR
      // and LF fit in a byte.
      EXPECT_STREQ(tc.newline, std::string(cpd.newline.get().begin(), cpd.newline.get().end()).c_str()) << tc.input;
   }
}


TEST_F(TokenizeTest, DirectiveFlags)
{
   run(LANG_C, "#define A 1 /* c */\nx");
   // These pointers are for the checks on this first text. After the next run() the chunks are
   // fetched again through chunks() and nth().
   const std::vector<chunk_t *> all = chunks();

   // The seven are '#', define, A, 1, the comment, the newline and x. Fatal, because the loop and
   // the lines after it index up to 6.
   ASSERT_EQ(7u, all.size());

   // The comment at place 4 is still on the line of the directive and has the flag; the newline
   // that ends the directive and all that follows do not.
   for (std::size_t idx = 0; idx < 5; idx++)
   {
      EXPECT_TRUE(all[idx]->flags.test(PCF_IN_PREPROC)) << idx;
   }
   EXPECT_EQ(CT_NEWLINE, all[5]->type);
   EXPECT_FALSE(all[5]->flags.test(PCF_IN_PREPROC));
   EXPECT_FALSE(all[6]->flags.test(PCF_IN_PREPROC));
   // The newline ends the directive in the state too. If it did not, x on the next line would be
   // read as part of the #define.
   EXPECT_EQ(CT_NONE, cpd.directive_type);
   EXPECT_EQ(0, cpd.directive_token_count);

   // a continued directive keeps its flag on the continuation
   run(LANG_C, "#define A \\\n 1\n");
   // Here the six are '#', define, A, the continuation, 1 and the newline: the line end after the
   // backslash does not end the directive, so the flag holds on both sides of it.
   ASSERT_EQ(6u, chunks().size());
   EXPECT_EQ(CT_NL_CONT, nth(3)->type);
   EXPECT_TRUE(nth(3)->flags.test(PCF_IN_PREPROC));
   EXPECT_TRUE(nth(4)->flags.test(PCF_IN_PREPROC));
   EXPECT_EQ(1u, nth(3)->nl_count);

   // '#' after nothing but block comments that close on its line starts a
   // directive; after code, a comment that began on an earlier line or a
   // continuation it does not
   EXPECT_EQ("COMMENT /**/|PREPROC #|PP_IF ifdef|WORD X", run(LANG_C, "/**/#ifdef X"));
   // The second '#' comes after a comment on a new line, so the rule is checked at the start of
   // each line and not just at the start of the text.
   EXPECT_EQ("COMMENT /* a */ /* b */|NEWLINE|COMMENT /* c */|PREPROC #|PP_ENDIF endif",
             run(LANG_C, "/* a */ /* b */\n/* c */ #endif"));
   EXPECT_EQ("COMMENT /**/|WORD y|POUND #|WORD x", run(LANG_C, "/**/ y # x"));
   EXPECT_EQ("COMMENT_MULTI /* a\n*/|POUND #|WORD x", run(LANG_C, "/* a\n*/ # x"));
   EXPECT_EQ("WORD a|NL_CONT \\\n|POUND #|WORD x", run(LANG_C, "a \\\n# x"));
}


// A character that starts no token becomes an UNKNOWN chunk and adds one to the error count;
// tokenizing goes on behind it. The punctuator flag is set for the '+' and not for the word.
TEST_F(TokenizeTest, PunctuatorFlagAndGarbage)
{
   run(LANG_C, "a+`");
   EXPECT_FALSE(nth(0)->flags.test(PCF_PUNCTUATOR));
   EXPECT_TRUE(nth(1)->flags.test(PCF_PUNCTUATOR));
   EXPECT_EQ(CT_UNKNOWN, nth(2)->type);
   EXPECT_EQ(1, cpd.error_count);
}


// Finding an Objective-C '@' in a C text adds LANG_OC to the language of the run, so the flags are
// read after run() to see the change. In Java the same character is garbage and the language stays
// as it was.
TEST_F(TokenizeTest, ObjectiveCPunctuatorWidensTheLanguage)
{
   EXPECT_EQ("OC_AT @|WORD x", run(LANG_C, "@ x"));
   EXPECT_EQ(LANG_C | LANG_OC, cpd.lang_flags);

   EXPECT_EQ("UNKNOWN @", run(LANG_JAVA, "@"));
   EXPECT_EQ(LANG_JAVA, cpd.lang_flags);
}


// With a reference chunk, tokenize() puts the new chunks in front of it in the order of the text,
// instead of adding them at the end.
TEST_F(TokenizeTest, InsertBeforeReference)
{
   run(LANG_C, "x");
   // The pointer stays usable because tokenize() is called directly and leaves the list in place;
   // another run() here would start a new list.
   chunk_t *ref = nth(0);

   tokenize(code_points("a b\n"), ref);
   EXPECT_EQ("WORD a|WORD b|NEWLINE|WORD x", describe());

   for (std::size_t idx = 0; idx < 3; idx++)
   {
      EXPECT_TRUE(nth(idx)->flags.test(PCF_INSERTED)) << idx;
   }
   // Only the new chunks carry the mark. The reference was there before and must be told apart
   // from them.
   EXPECT_FALSE(nth(3)->flags.test(PCF_INSERTED));
}


// The clean-up pass looks for embedded SQL only when some text may open it,
// and for trailing return types only when some '->' member exists; the
// records cover every chunk added since the list was last empty.
TEST_F(TokenizeTest, SqlCandidatesAndArrowMembersAreRecorded)
{
   // The records may say yes too often but must not say no when there is work to do, because the
   // pass is skipped then. A whole word EXEC or exec and a word starting with '$' count; EXECUTE,
   // exe, and a '$' inside a string or comment do not.
   const struct
   {
      const char *text;
      bool       candidates;
   } cases[] =
   {
      { "int x = a; // EXEC SQL\n", false },
      { "EXECUTE x; exe c;\n",      false },
      { "x;\nEXEC SQL SELECT;\n",  true  },
      { "exec",                     true  },
      { "a\n$b;\n",                 true  },
      { "\"$x\" '$'\n",              false },
   };

   for (const auto &c : cases)
   {
      run(LANG_C, c.text);
      EXPECT_EQ(c.candidates, tokenized_sql_start_candidates()) << c.text;
   }
   // the '->' members that trailing return types need
   const struct
   {
      std::size_t lang;
      const char  *text;
      // True only for an '->' read as a member operator. In Java the same two characters are a
      // LAMBDA, in a string or comment they are text, and "- >" with a blank is two tokens.
      bool        arrows;
   } arrow_cases[] =
   {
      { LANG_C,    "p->x;\n",            true  },
      { LANG_CPP,  "auto f() -> int;\n", true  },
      { LANG_C,    "a - > b; \"->\"\n",  false },
      { LANG_C,    "a.b // ->\n",        false },
      { LANG_JAVA, "f(x -> x);\n",       false },
   };

   for (const auto &c : arrow_cases)
   {
      run(c.lang, c.text);
      EXPECT_EQ(c.arrows, tokenized_arrow_members()) << c.text;
   }

   // a text inserted into a list keeps what the list already had and adds its own
   run(LANG_C, "$a x");
   // The inserted text has no candidate of its own, so a record that started afresh on each
   // tokenize() call would lose the one for $a.
   tokenize(code_points("b\n"), nth(1));
   EXPECT_TRUE(tokenized_sql_start_candidates());
   // A new list without a candidate, so the yes that follows can come only from the text inserted
   // next.
   run(LANG_C, "x");
   tokenize(code_points("EXEC SQL y;\n"), nth(0));
   EXPECT_TRUE(tokenized_sql_start_candidates());
   // The two records are independent: the SQL text adds no arrow, and the arrow inserted next is
   // what turns this one on.
   EXPECT_FALSE(tokenized_arrow_members());
   tokenize(code_points("p->q;\n"), nth(0));
   EXPECT_TRUE(tokenized_arrow_members());
}


TEST_F(TokenizeTest, StateCarriesOverBetweenCalls)
{
   run(LANG_C, "/* *INDENT-OFF* */\n");
   EXPECT_TRUE(cpd.processing_disabled);
   // Called directly, because run() would first clear processing_disabled and the text would be
   // split into tokens. With the state kept, the whole line is one IGNORED chunk, both blanks
   // included.
   tokenize(code_points("int  a;\n"), nullptr);
   EXPECT_EQ("COMMENT /* *INDENT-OFF* */|NEWLINE|IGNORED int  a;|NEWLINE", describe());
}


TEST_F(TokenizeTest, EnableMarkerInABlockCommentOpenedOnAnEarlierLine)
{
   // the marker's line stands inside a comment that an unformatted line
   // opened: the rest of that comment is unformatted text, then processing
   // is on again
   EXPECT_EQ("COMMENT /* *INDENT-OFF* */|NEWLINE|IGNORED x|NEWLINE|IGNORED /*|NEWLINE"
             "|IGNORED  *INDENT-ON*\n */|NEWLINE|WORD y",
             run(LANG_C, "/* *INDENT-OFF* */\nx\n/*\n *INDENT-ON*\n */\ny"));
   // The string alone does not prove that the region has ended in the state as well, which matters
   // for a text tokenized next.
   EXPECT_FALSE(cpd.processing_disabled);

   // an opener inside quotes or after '//', or one closed on its line,
   // leaves the marker's line outside any comment: processing stays off
   const char *const outside[] =
   {
      "/* *INDENT-OFF* */\nx = \"/*\";\n *INDENT-ON*\ny",
      "/* *INDENT-OFF* */\nx; // /*\n *INDENT-ON*\ny",
      "/* *INDENT-OFF* */\nx; /* a */\n *INDENT-ON*\ny",
   };

   for (const char *text : outside)
   {
      // In each of these texts the enable marker stands on a line of its own with no comment
      // around it. The marker text alone must not end the region, or plain code that happens to
      // hold it would.
      run(LANG_C, text);
      EXPECT_TRUE(cpd.processing_disabled) << text;
      cpd.processing_disabled = false;
   }
}


TEST_F(TokenizeTest, DisabledRegionWithoutEnableMarker)
{
   // With an empty marker text there is nothing to look for, so the region lasts to the end of the
   // text. Code that took the empty text as found everywhere would end it at once.
   options::enable_processing_cmt = std::string();
   EXPECT_EQ("COMMENT /* *INDENT-OFF* */|NEWLINE|IGNORED|IGNORED /* c */ x|NEWLINE|IGNORED y",
             run(LANG_C, "/* *INDENT-OFF* */\n  /* c */ x\ny"));

   // white space before a line end keeps the line end as a newline of its
   // own, and is itself kept in the unformatted text
   EXPECT_EQ("COMMENT /* *INDENT-OFF* */|NEWLINE|IGNORED  \f|NEWLINE|IGNORED y",
             run(LANG_C, "/* *INDENT-OFF* */\n \f\ny"));
   // Place 3 is the newline after the white space line. It counts one line end: the one before
   // that line is in a chunk of its own at place 1.
   EXPECT_EQ(1u, nth(3)->nl_count);

   // indentation before text that is no comment stays with that text
   EXPECT_EQ("COMMENT /* *INDENT-OFF* */|NEWLINE|IGNORED    x = 1;|NEWLINE|IGNORED y",
             run(LANG_C, "/* *INDENT-OFF* */\n   x = 1;\ny"));
}


TEST_F(TokenizeTest, CommentBeforeIgnoredDefineBody)
{
   // the blanks removed from a comment after an ignored body are not in its end column
   options::pp_ignore_define_body = true;
   // Place 4 is the comment, after '#', define, A and 1. It starts at column 13, and its four
   // characters end at 17; the three blanks behind it would make that 20.
   run(LANG_C, "#define A 1 // c   \n");
   const chunk_t *cmt = nth(4);

   ASSERT_NE(nullptr, cmt);
   EXPECT_EQ(CT_COMMENT_CPP, cmt->type);
   EXPECT_EQ(13u, cmt->orig_col);
   EXPECT_EQ(17u, cmt->orig_col_end);

   // The same text without the option, to show that the end column depends on it: here the removed
   // blanks are counted, so the end is 20.
   options::pp_ignore_define_body = false;
   run(LANG_C, "#define A 1 // c   \n");
   EXPECT_EQ(20u, nth(4)->orig_col_end);
}


TEST_F(TokenizeTest, VerbatimTabWarnedOncePerFile)
{
   options::string_replace_tab_chars = true;
   ASSERT_TRUE(options::warn_level_tabs_found_in_verbatim_string_literals.read("1"));
   // Two strings with a tab each, but the flag set by the first keeps the second quiet, so the
   // count below is 1 and not 2.
   run(LANG_CS, "@\"\t\" @\"\t\"");
   EXPECT_TRUE(cpd.verbatim_tab_warned);
   EXPECT_EQ(1, cpd.error_count);

   ASSERT_TRUE(options::warn_level_tabs_found_in_verbatim_string_literals.read("2"));
   // run() leaves the error count alone, so the 1 from above has to be cleared here. It does clear
   // the warned flag, so a count of 0 afterwards is due to the level and not to the earlier
   // warning.
   cpd.error_count = 0;
   run(LANG_CS, "@\"\t\"");
   EXPECT_EQ(0, cpd.error_count);
}


// ------------------------------------------------------------------------
// Processing markers

TEST_F(TokenizeTest, MarkerFinders)
{
   // The two finders give different ends of the marker's line. The disable line starts at index 3,
   // just after the first line end; the enable line starts at 21, its marker covers 24 to 34, and
   // the line ends at 38.
   const qvl_text text("ab\n// *INDENT-OFF* x\ncd *INDENT-ON* ef\ngh");

   EXPECT_EQ(3, find_disable_processing_comment_marker(text, 0));
   EXPECT_EQ(38, find_enable_processing_comment_marker(text, 0));
   // Index 10 is inside the marker, which starts at 6, so what is left of it no longer matches.
   // The search does not go back to the start of the line.
   EXPECT_EQ(-1, find_disable_processing_comment_marker(text, 10));
   EXPECT_EQ(-1, find_disable_processing_comment_marker(text, text.size()));

   const qvl_text at_end("x *INDENT-ON*");
   // There is no line end behind the marker, so the end of the text stands in for it.
   EXPECT_EQ(static_cast<int>(at_end.size()), find_enable_processing_comment_marker(at_end, 0));

   options::disable_processing_cmt = std::string();
   // An empty marker text switches the search off, though an empty string could be said to occur
   // anywhere.
   EXPECT_EQ(-1, find_disable_processing_comment_marker(text, 0));
}


// Plain markers are first looked for in the rendered bytes: a NUL, a line
// end or a code point beyond ASCII in the text or in the marker changes nothing.
TEST_F(TokenizeTest, MarkerFindersOverUnusualText)
{
   // Built from single code points because a C string would end at the 0. The marker behind the 0
   // must still be found, and the result is the start of the line, index 0.
   const std::deque<int> with_nul = { '/', '/', 0, ' ', '*', 'I', 'N', 'D', 'E', 'N', 'T', '-', 'O', 'F', 'F', '*' };
   const qvl_text        nul_text(with_nul, 0, with_nul.size());

   EXPECT_EQ(0, find_disable_processing_comment_marker(nul_text, 0));

   const qvl_text wide("// \xC3\xA9 *INDENT-ON*\n x");
   // The line end is at 17: three for the slashes and the blank, two for \xC3\xA9, one for the
   // blank and eleven for the marker.
   EXPECT_EQ(17, find_enable_processing_comment_marker(wide, 0));

   options::disable_processing_cmt = std::string("OFF\xC3\xA9");
   const qvl_text wide_marker("a\nb // OFF\xC3\xA9 c");
   // A marker that itself goes beyond ASCII is found as well; the result is the start of the
   // second line, index 2. The next check leaves out that last character, and the rest is not
   // enough.
   EXPECT_EQ(2, find_disable_processing_comment_marker(wide_marker, 0));
   EXPECT_EQ(-1, find_disable_processing_comment_marker(qvl_text("a\nb // OFF c"), 0));

   // the byte search around one letter of the marker: near misses, stars
   // only, the marker at either end or as the whole text
   const struct
   {
      const char *marker;
      const char *text;
      // The start of the line that holds the marker, not the place of the marker itself, or -1
      // when there is no full match. In "a\nbc *OFF*" the marker is at 5 but the result is 2.
      int        pos;
   } plain_cases[] =
   {
      { "*OFF*",   "x *OF *OFF *OFFF* y",   -1 },
      { "*OFF*",   "x *OF *OFF *OFF* y",    0  },
      { "*OFF*",   "*OFF*",                 0  },
      { "*OFF*",   "a\nbc *OFF*",           2  },
      { "*OFF*",   "*OFF",                  -1 },
      { "***",     "a\nb ** c",             -1 },
      { "***",     "a\nb * *** c",          2  },
      { "OO",      "xO\nOO",                3  },
      { "ab*",     "a\nb a*b* ab ab*",      2  },
   };

   for (const auto &c : plain_cases)
   {
      // An assignment replaces the marker text of the row before, so no reset is needed between
      // rows.
      options::disable_processing_cmt = std::string(c.marker);
      EXPECT_EQ(c.pos, find_disable_processing_comment_marker(qvl_text(c.text), 0)) << c.marker << " in " << c.text;
   }

   options::disable_processing_cmt = std::string("a\nb");
   // The match runs from index 1 to 3, over the line end at 2. The result is the start of the line
   // on which the match ends, 3, and not that of the line on which it begins, 0.
   EXPECT_EQ(3, find_disable_processing_comment_marker(qvl_text("xa\nb c"), 0));
   EXPECT_EQ(-1, find_disable_processing_comment_marker(qvl_text("xa b c"), 0));
}


// With the option on, the marker texts are patterns, so any number of blanks may stand after the
// colon. The positions follow the same rule as for plain markers: the start of the disable line,
// 2, and the end of the enable line, 24.
TEST_F(TokenizeTest, MarkersAsRegularExpressions)
{
   options::processing_cmt_as_regex = true;
   options::disable_processing_cmt  = std::string("fmt:\\s*off");
   options::enable_processing_cmt   = std::string("fmt:\\s*on");

   const qvl_text text("a\n// fmt:  off\n// fmt:on\nb");

   EXPECT_EQ(2, find_disable_processing_comment_marker(text, 0));
   EXPECT_EQ(24, find_enable_processing_comment_marker(text, 0));

   EXPECT_EQ("COMMENT_CPP // fmt: off|NEWLINE|IGNORED int  a;|NEWLINE|COMMENT_CPP // fmt: on|NEWLINE|TYPE int|WORD b",
             run(LANG_C, "// fmt: off\nint  a;\n// fmt: on\nint b"));

   // with the default texts the markers stay plain text even with the option
   options::disable_processing_cmt.reset();
   options::enable_processing_cmt.reset();
   // Read as a pattern, the default text would not mean itself: in "F*" the star allows no F at
   // all, so "INDENT-OF" could match. The -1 shows that the stars are compared as characters.
   EXPECT_EQ(-1, find_disable_processing_comment_marker(qvl_text("// INDENT-OF x"), 0));
   EXPECT_EQ(0, find_disable_processing_comment_marker(qvl_text("// *INDENT-OFF*("), 0));
}


// A pattern that does not compile must not stop the run: it is logged and counted once, and the
// marker is then treated as not found.
TEST_F(TokenizeTest, InvalidRegularExpressionIsReportedOnce)
{
   FILE *log = std::tmpfile();

   ASSERT_NE(nullptr, log);
   log_mask_t mask;
   // The log file and mask in use are saved before log_init() points the log at the temporary
   // file. Only EXPECT checks stand between here and the lines that put them back; a failing
   // ASSERT would return early and leave the log redirected.
   FILE       *old_file = log_get_file();

   log_get_mask(mask);
   log_init(log);

   options::processing_cmt_as_regex = true;
   options::disable_processing_cmt  = std::string("fmt:(off");

   // The parenthesis is never closed, so the pattern is invalid. The text has two comments in
   // which it could be looked for, yet the error count below is 1.
   EXPECT_NO_THROW(run(LANG_C, "// fmt:(off\nint  a;\n/* fmt:(off */ b"));
   EXPECT_EQ("COMMENT_CPP // fmt:(off|NEWLINE|TYPE int|WORD a|SEMICOLON ;|NEWLINE|COMMENT /* fmt:(off */|WORD b",
             describe());
   EXPECT_EQ(1, cpd.error_count);

   // the same pattern in the next file is not reported again; a new one is
   run(LANG_C, "// x\n");
   // Still 1 although run() has started a new file: the count is not reset by run(), so a second
   // report would make it 2. A different bad pattern then does.
   EXPECT_EQ(1, cpd.error_count);
   options::disable_processing_cmt = std::string("[");
   run(LANG_C, "// x\n");
   EXPECT_EQ(2, cpd.error_count);

   // The order matters: flush so that the messages are in the file, read them, and close last,
   // since a file from tmpfile() is deleted when it is closed.
   log_flush(true);
   const std::string text = test_support::read_stream(log);
   std::fclose(log);
   log_init(old_file);
   log_set_mask(mask);

   // The message has to name both the option and the pattern, so that a user can tell which
   // setting to correct.
   EXPECT_NE(std::string::npos, text.find("disable_processing_cmt"));
   EXPECT_NE(std::string::npos, text.find("invalid regular expression 'fmt:(off'"));
}


// ------------------------------------------------------------------------
// Throughput (checked by hand, not timed here): a large generated C text
// goes through in one pass without trouble.

TEST_F(TokenizeTest, LargeGeneratedText)
{
   std::string text;
   // The text is appended as it is and not used as a format, so "%d" reaches the tokenizer as an
   // operator and a word. The block mixes comments, number forms, an escaped quote and directives,
   // so each repetition goes through many of the readers.
   const char  *block =
      "/* block comment */\n"
      "static int func_%d(const char *s, unsigned long n)\n"
      "{\n"
      "\tint x = 0x1F + 042 + 1.5e3f; // trailing comment\n"
      "#if defined(FOO) && FOO > 2\n"
      "\tx <<= 2; s = \"str\\\"ing\"; x = (x >= 3) ? x : -x;\n"
      "#endif\n"
      "\treturn(x);\n"
      "}\n";

   // Whole blocks are added until the text has at least 262144 bytes, so it does not end in the
   // middle of a token.
   while (text.size() < (1u << 18))
   {
      text += block;
   }
   // The code points are made before the clock starts, so the time printed at the end is that of
   // tokenize() alone.
   const std::deque<int> data = code_points(text);
   const auto            start = std::chrono::steady_clock::now();

   cpd.lang_flags = LANG_C;
   tokenize(data, nullptr);
   const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
   std::size_t count = 0;
   std::size_t garbage = 0;

   for (const chunk_t *pc = g_cl.GetHead(); pc != nullptr; pc = pc->next)
   {
      count++;
      garbage += (pc->type == CT_UNKNOWN) ? 1 : 0;
   }
   // A rough lower bound, more than one chunk per ten bytes. It catches a run that stops early or
   // swallows much of the text in one comment, string or unformatted region, which the check for
   // garbage would not notice.
   EXPECT_GT(count, text.size() / 10);
   EXPECT_EQ(0u, garbage);
   EXPECT_EQ(0, cpd.error_count);
   std::printf("[ info     ] %zu bytes, %zu chunks in %lld ms\n", text.size(), count, static_cast<long long>(elapsed.count()));
}

} // namespace

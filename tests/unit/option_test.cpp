// Tests of the option classes: value texts, reading values (including
// references to other options), range checks and the warnings they write.
#include "option.h"
#include "options.h"
#include "quorvel_types.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorvel;

namespace
{

using test_support::reset_all_options;


// Fixture for tests that change options. The option objects and cpd are globals shared by the
// whole process, so both are put back before and after each test, and no test depends on what ran
// earlier. Tests mostly go through read_capturing, which finds an option by name and lets it parse
// a text, then check three things: the stderr text, the stored value and cpd.error_count.
class OptionTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      // Registration comes first because find_option looks names up in the registry. Repeating it
      // for each test is harmless, since a second call adds nothing.
      register_options();
      reset_all_options();
      cpd.error_count = 0;
      // The expected messages quote this number and the file name below, so a test that leaves
      // them alone sees "test.cfg:0".
      cpd.line_number = 0;
      cpd.filename    = "test.cfg";
   }

   void TearDown() override
   {
      // Options are restored here as well because tests without this fixture, such as the
      // catalogue tests, expect to find the defaults.
      reset_all_options();
      cpd.error_count = 0;
      cpd.line_number = 0;
      cpd.filename.clear();
   }

   //! Reads text into the named option and returns what went to stderr.
   static std::string read_capturing(const char *name, const char *text, bool &result)
   {
      GenericOption *opt = find_option(name);

      // A non-fatal check, as the ASSERT macros cannot be used in a function that returns a value.
      // The null test two lines down keeps an unknown name from being dereferenced.
      EXPECT_NE(nullptr, opt) << name;
      ::testing::internal::CaptureStderr();
      // Result is written on both paths, so a value left from an earlier call with the same
      // variable cannot leak into the next check.
      result = (opt != nullptr) && opt->read(text);
      return(::testing::internal::GetCapturedStderr());
   }
};

} // namespace


// Checks two rules for each type: accepted words match in any letter case, and a refused text
// leaves the target as it was.
TEST(OptionEnum, ConvertStringTable)
{
   struct case_t
   {
      const char *text;
      bool       ok;
      iarf_e     value;
   };
   // The value column is not compared in rows with ok set to false. The digit texts are words of
   // their own and not enumerator numbers: "1" gives IARF_FORCE, although that value carries the
   // bits of both add and remove.
   const case_t iarf_cases[] =
   {
      { "ignore", true, IARF_IGNORE }, { "I", true, IARF_IGNORE },
      { "add", true, IARF_ADD }, { "a", true, IARF_ADD }, { "2", true, IARF_ADD },
      { "t", true, IARF_ADD }, { "TRUE", true, IARF_ADD }, { "y", true, IARF_ADD },
      { "Yes", true, IARF_ADD },
      { "remove", true, IARF_REMOVE }, { "r", true, IARF_REMOVE }, { "0", true, IARF_REMOVE },
      { "f", true, IARF_REMOVE }, { "F", true, IARF_REMOVE }, { "false", true, IARF_REMOVE },
      { "n", true, IARF_REMOVE }, { "no", true, IARF_REMOVE },
      { "force", true, IARF_FORCE }, { "1", true, IARF_FORCE },
      { "not_defined", true, IARF_NOT_DEFINED },
      { "on", false, IARF_IGNORE }, { "", false, IARF_IGNORE }, { "3", false, IARF_IGNORE },
   };

   for (const auto &c : iarf_cases)
   {
      // A start value that no row expects, so a missing store in the accepted case and a stray
      // store in the refused case both show up.
      iarf_e out = static_cast<iarf_e>(99);
      EXPECT_EQ(c.ok, convert_string(c.text, out)) << c.text;

      if (c.ok)
      {
         EXPECT_EQ(c.value, out) << c.text;
      }
      else
      {
         EXPECT_EQ(99u, static_cast<unsigned>(out)) << "refused text changed the target: " << c.text;
      }
   }

   const char *bool_true[]  = { "true", "1", "t", "y", "yes", "YES", "True" };
   const char *bool_false[] = { "false", "0", "f", "n", "no", "NO" };

   for (const char *t : bool_true)
   {
      // Starts at the opposite of the expected result. If convert_string returned true without
      // storing, the combined check would fail.
      bool out = false;
      EXPECT_TRUE(convert_string(t, out) && out) << t;
   }

   for (const char *t : bool_false)
   {
      bool out = true;
      EXPECT_TRUE(convert_string(t, out) && !out) << t;
   }
   // "2" is an accepted text for iarf_e but not for bool, so the two word lists must stay
   // separate.
   bool untouched = true;
   EXPECT_FALSE(convert_string("2", untouched));
   EXPECT_TRUE(untouched);

   line_end_e le = LE_LF;
   EXPECT_TRUE(convert_string("CRLF", le));
   EXPECT_EQ(LE_CRLF, le);
   EXPECT_TRUE(convert_string("auto", le));
   EXPECT_EQ(LE_AUTO, le);
   // le still holds LE_AUTO from the conversion before, which is what the next check compares
   // with.
   EXPECT_FALSE(convert_string("unix", le));
   EXPECT_EQ(LE_AUTO, le);

   token_pos_e tp = TP_IGNORE;
   EXPECT_TRUE(convert_string("Lead_Break", tp));
   EXPECT_EQ(TP_LEAD_BREAK, tp);
   // Pins the number behind the name, so renumbering token_pos_e fails here even when the texts
   // still convert.
   EXPECT_EQ(5u, static_cast<unsigned>(tp));
   EXPECT_TRUE(convert_string("trail_force", tp));
   EXPECT_EQ(TP_TRAIL_FORCE, tp);
   // Only the underscore spelling is known; letter case is ignored but punctuation is not.
   EXPECT_FALSE(convert_string("lead-break", tp));
}


TEST(OptionEnum, PrintedNames)
{
   EXPECT_STREQ("lead_break", to_string(TP_LEAD_BREAK));
   EXPECT_STREQ("trail_force", to_string(TP_TRAIL_FORCE));
   EXPECT_STREQ("join", to_string(TP_JOIN));
   EXPECT_STREQ("not_defined", to_string(IARF_NOT_DEFINED));
   EXPECT_STREQ("force", to_string(IARF_FORCE));
   EXPECT_STREQ("crlf", to_string(LE_CRLF));
   EXPECT_STREQ("true", to_string(true));
   EXPECT_STREQ("false", to_string(false));

   const char *types[] = { "BOOL", "IARF", "LINEEND", "TOKENPOS", "NUM", "UNUM", "STRING" };

   // The enumerator number is the index into types, so both must keep the same order from 0 to
   // OT_STRING. A type inserted before OT_STRING needs its text inserted at the same place,
   // otherwise the later names shift and the last index runs past the array.
   for (int i = 0; i <= OT_STRING; ++i)
   {
      EXPECT_STREQ(types[i], to_string(static_cast<option_type_e>(i)));
   }
}


// The enumerations work as bit sets: IARF_FORCE contains both add and remove, which themselves
// share no bit. Code can therefore ask for "add or force" with a single mask.
TEST(OptionEnum, BitTestsSeeForceAsBoth)
{
   EXPECT_TRUE((IARF_FORCE & IARF_ADD).test(IARF_ADD));
   EXPECT_TRUE((IARF_FORCE & IARF_REMOVE).test_any());
   EXPECT_FALSE((IARF_ADD & IARF_REMOVE).test_any());
   EXPECT_TRUE((TP_LEAD_FORCE & TP_LEAD).test_any());
   // A trailing position with a break shares no bit with TP_LEAD, so the break part alone must not
   // count as leading.
   EXPECT_FALSE((TP_TRAIL_BREAK & TP_LEAD).test_any());
}


// EXPECT_EXIT runs each call in a child process and checks its exit code and its stderr text, so
// the exit does not stop the test program.
TEST(OptionEnumDeath, UnknownValueEndsTheProcess)
{
   EXPECT_EXIT(to_string(static_cast<iarf_e>(5)), ::testing::ExitedWithCode(70),
               "to_string: Unknown iarf_e '5'");
   // 3 is refused although the larger number 5 is TP_LEAD_BREAK. The known values have gaps, so a
   // plain upper limit would not be enough to recognise them.
   EXPECT_EXIT(to_string(static_cast<token_pos_e>(3)), ::testing::ExitedWithCode(70),
               "to_string: Unknown token_pos_e '3'");
   // 7 is the first number after the seven type names listed in the PrintedNames test.
   EXPECT_EXIT(to_string(static_cast<option_type_e>(7)), ::testing::ExitedWithCode(70),
               "to_string: Unknown option_type_e '7'");
}


// Addresses are compared, which shows that find_option returns the global object itself and not a
// copy. Writing through the result therefore changes what options::sp_arith() gives.
TEST_F(OptionTest, FindOptionIgnoresCase)
{
   EXPECT_EQ(&options::sp_arith, find_option("sp_arith"));
   EXPECT_EQ(&options::sp_arith, find_option("SP_ARITH"));
   EXPECT_EQ(&options::sp_arith, find_option("Sp_Arith"));
   // A name that merely starts with a known one does not match; the whole text has to agree.
   EXPECT_EQ(nullptr, find_option("sp_arithmetic"));
   EXPECT_EQ(nullptr, find_option(""));
   EXPECT_EQ(nullptr, find_option(nullptr));
}


TEST_F(OptionTest, TypeTextsAndDefaults)
{
   // An empty default text stands for the zero value of the type. IARF_IGNORE, 0, false and the
   // empty string all give "", while the current value from str() is still spelled out.
   EXPECT_EQ("", options::sp_arith.defaultStr());
   EXPECT_EQ("auto", options::newlines.defaultStr());
   EXPECT_EQ("", options::indent_continue.defaultStr());
   EXPECT_EQ("", options::cmt_insert_file_header.defaultStr());
   // The leading blank belongs to the value and is kept.
   EXPECT_EQ(" *INDENT-OFF*", options::disable_processing_cmt.defaultStr());
   EXPECT_EQ("true", options::indent_macro_brace.defaultStr());
   EXPECT_EQ("", options::indent_braces.defaultStr());
   EXPECT_EQ("1", options::input_tab_size.minStr());
   EXPECT_EQ("32", options::input_tab_size.maxStr());
   EXPECT_EQ("-1000", options::align_assign_thresh.minStr());
   // An option without bounds gives empty texts for both limits, whether it is a number such as
   // this one or an enumeration such as sp_arith.
   EXPECT_EQ("", options::debug_timeout.minStr());
   EXPECT_EQ("", options::sp_arith.maxStr());

   // possibleValues() is a list ended by a null pointer. Number and string options hold one
   // describing word instead of real choices, so index 1 is already the end here.
   EXPECT_STREQ("number", options::debug_timeout.possibleValues()[0]);
   EXPECT_EQ(nullptr, options::debug_timeout.possibleValues()[1]);
   EXPECT_STREQ("unsigned number", options::indent_columns.possibleValues()[0]);
   EXPECT_STREQ("string", options::cmt_insert_file_header.possibleValues()[0]);
   EXPECT_STREQ("not_defined", options::sp_arith.possibleValues()[4]);
   // Five iarf texts fill indexes 0 to 4, which puts the end marker at 5.
   EXPECT_EQ(nullptr, options::sp_arith.possibleValues()[5]);
   EXPECT_STREQ("trail_force", options::pos_arith.possibleValues()[9]);
}


TEST_F(OptionTest, AssignmentAndResetAndIsDefault)
{
   EXPECT_TRUE(options::indent_columns.isDefault());
   options::indent_columns = 4;
   EXPECT_EQ(4u, options::indent_columns());
   EXPECT_FALSE(options::indent_columns.isDefault());
   EXPECT_EQ("4", options::indent_columns.str());
   options::indent_columns.reset();
   EXPECT_EQ(8u, options::indent_columns());

   // isDefault() compares values and does not remember assignments, so storing the default text
   // again still counts as default.
   options::disable_processing_cmt = std::string(" *INDENT-OFF*");
   EXPECT_TRUE(options::disable_processing_cmt.isDefault());
   options::sp_arith = IARF_FORCE;
   EXPECT_EQ(IARF_FORCE, options::sp_arith());
   EXPECT_EQ("force", options::sp_arith.str());
}


TEST_F(OptionTest, EnumReadsTextsAndReferences)
{
   bool ok = false;

   EXPECT_EQ("", read_capturing("sp_arith", "add", ok));
   EXPECT_TRUE(ok);
   EXPECT_EQ(IARF_ADD, options::sp_arith());

   options::sp_assign = IARF_REMOVE;
   // "SP_ASSIGN" is no iarf word, so it is taken as an option name, found without regard to case,
   // and the current value of that option is stored.
   EXPECT_EQ("", read_capturing("sp_arith", "SP_ASSIGN", ok));
   EXPECT_TRUE(ok);
   EXPECT_EQ(IARF_REMOVE, options::sp_arith());
   // A copy, not a link.
   options::sp_assign = IARF_FORCE;
   EXPECT_EQ(IARF_REMOVE, options::sp_arith());
   EXPECT_EQ(0, cpd.error_count);

   cpd.line_number = 7;
   // A known option of another type is reported as a type conflict, and not as an unknown word.
   // The message names both options and the type of the referenced one.
   EXPECT_EQ("Option<IARF>: at test.cfg:7: sp_arith references option indent_columns with incompatible type UNUM\n",
             read_capturing("sp_arith", "indent_columns", ok));
   EXPECT_FALSE(ok);
   // Still the value copied from sp_assign earlier; a refused reading stores nothing.
   EXPECT_EQ(IARF_REMOVE, options::sp_arith());
   EXPECT_EQ(1, cpd.error_count);

   // The choices come from the list of possible values, each followed by a comma, including the
   // last one before "for".
   EXPECT_EQ("Option<IARF>: at test.cfg:7: Expected one of 'ignore', 'add', 'remove', 'force', 'not_defined', for 'sp_arith'; got 'on'\n",
             read_capturing("sp_arith", "on", ok));
   EXPECT_FALSE(ok);
   EXPECT_EQ(2, cpd.error_count);

   // No negation prefix for enumerations.
   read_capturing("sp_arith", "-sp_assign", ok);
   EXPECT_FALSE(ok);

   EXPECT_EQ("", read_capturing("pos_arith", "lead_break", ok));
   EXPECT_EQ(TP_LEAD_BREAK, options::pos_arith());
   // The reference gives what pos_arith holds at this moment, the TP_LEAD_BREAK read just above,
   // and not its default.
   EXPECT_EQ("", read_capturing("pos_bool", "pos_arith", ok));
   EXPECT_EQ(TP_LEAD_BREAK, options::pos_bool());
   EXPECT_EQ("", read_capturing("newlines", "CR", ok));
   EXPECT_EQ(LE_CR, options::newlines());
}


TEST_F(OptionTest, BoolReadsNegatedReferences)
{
   bool ok = false;

   options::indent_braces = true;
   const char *negations[] = { "~indent_braces", "!indent_braces", "-indent_braces" };

   for (const char *text : negations)
   {
      // Set to true again on each pass. Otherwise the second and third prefix would pass on the
      // false left by the first one.
      options::indent_class = true;
      EXPECT_EQ("", read_capturing("indent_class", text, ok)) << text;
      EXPECT_TRUE(ok);
      EXPECT_FALSE(options::indent_class()) << text;
   }
   EXPECT_EQ("", read_capturing("indent_class", "indent_braces", ok));
   EXPECT_TRUE(options::indent_class());

   // A bool set to its own negation toggles.
   EXPECT_EQ("", read_capturing("indent_class", "!indent_class", ok));
   // The old value was true, so the reference has to be evaluated before the target is
   // overwritten.
   EXPECT_FALSE(options::indent_class());
   EXPECT_EQ(0, cpd.error_count);

   // The prefix is removed before the name is looked up, which is why the message shows the bare
   // name indent_columns.
   EXPECT_EQ("Option<BOOL>: at test.cfg:0: indent_class references option indent_columns with incompatible type UNUM\n",
             read_capturing("indent_class", "-indent_columns", ok));
   EXPECT_FALSE(ok);

   // An empty text is an error for a bool, while number and string options accept it.
   EXPECT_EQ("Option<BOOL>: at test.cfg:0: Expected one of 'true', 'false', for 'indent_class'; got ''\n",
             read_capturing("indent_class", "", ok));
   EXPECT_FALSE(ok);

   // The refused text is quoted without its negation prefix.
   EXPECT_EQ("Option<BOOL>: at test.cfg:0: Expected one of 'true', 'false', for 'indent_class'; got 'nothing'\n",
             read_capturing("indent_class", "!nothing", ok));
   EXPECT_FALSE(options::indent_class());
   // One count for each of the three refused texts above: the wrong type, the empty text and the
   // unknown word.
   EXPECT_EQ(3, cpd.error_count);
}


TEST_F(OptionTest, NumberReadsAndRangeChecks)
{
   bool ok = false;

   EXPECT_EQ("Option<UNUM>: at test.cfg:0: requested value 0 for option 'input_tab_size' is less than the minimum value 1\n",
             read_capturing("input_tab_size", "0", ok));
   EXPECT_FALSE(ok);
   // A value outside the limits is not clamped to the nearest bound; the default 8 stays in place.
   EXPECT_EQ(8u, options::input_tab_size());
   EXPECT_EQ(1, cpd.error_count);

   EXPECT_EQ("Option<UNUM>: at test.cfg:0: requested value 40 for option 'input_tab_size' is greater than the maximum value 32\n",
             read_capturing("input_tab_size", "40", ok));
   EXPECT_EQ(8u, options::input_tab_size());
   EXPECT_EQ(2, cpd.error_count);

   // A negative number for an unsigned option is refused, not wrapped.
   EXPECT_NE("", read_capturing("indent_columns", "-3", ok));
   EXPECT_FALSE(ok);
   EXPECT_EQ(8u, options::indent_columns());

   // An empty text reads as 0, which passes here because the lower limit of indent_columns is 0.
   // The next reading shows that leading blanks are skipped.
   EXPECT_EQ("", read_capturing("indent_columns", "", ok));
   EXPECT_TRUE(ok);
   EXPECT_EQ(0u, options::indent_columns());
   EXPECT_EQ("", read_capturing("indent_columns", " 12", ok));
   EXPECT_EQ(12u, options::indent_columns());

   // Set explicitly so the results below do not rest on the default. Negated it gives -8, which
   // fits the -16 to 16 range of indent_label.
   options::output_tab_size = 8;
   EXPECT_EQ("", read_capturing("indent_label", "-output_tab_size", ok));
   EXPECT_TRUE(ok);
   EXPECT_EQ(-8, options::indent_label());
   EXPECT_EQ("", read_capturing("indent_columns", "output_tab_size", ok));
   EXPECT_EQ(8u, options::indent_columns());
   // Differs from the 8 stored just before, so the last check can tell a refused reading from one
   // that stored the referenced value without its sign.
   options::indent_columns = 3;
   // The negation is computed as a signed value before the range check. In unsigned arithmetic -8
   // would become a huge number and be reported as above the maximum.
   EXPECT_EQ("Option<UNUM>: at test.cfg:0: requested value -8 for option 'indent_columns' is less than the minimum value 0\n",
             read_capturing("indent_columns", "-output_tab_size", ok));
   EXPECT_FALSE(ok);
   EXPECT_EQ(3u, options::indent_columns());

   // int and unsigned options may reference each other.
   options::indent_continue = -4;
   EXPECT_EQ("", read_capturing("debug_timeout", "indent_continue", ok));
   EXPECT_EQ(-4, options::debug_timeout());

   EXPECT_EQ("Option<NUM>: at test.cfg:0: Expected number , for 'debug_timeout'; got 'soon'\n",
             read_capturing("debug_timeout", "soon", ok));
   // Digits followed by other characters are refused as a whole; the leading 12 is not used.
   EXPECT_EQ("Option<UNUM>: at test.cfg:0: Expected unsigned number , for 'indent_columns'; got '12abc'\n",
             read_capturing("indent_columns", "12abc", ok));
   EXPECT_EQ("Option<NUM>: at test.cfg:0: indent_label references option sp_arith with incompatible type IARF\n",
             read_capturing("indent_label", "sp_arith", ok));
   EXPECT_EQ(-4, options::debug_timeout());
}


TEST_F(OptionTest, BoundsAtTheEdges)
{
   struct case_t
   {
      const char *name;
      long       value;
      bool       ok;
   };
   // Rows give the last accepted value and the first refused one for a bound, for example 256 and
   // 257 for cmt_width. Options are not reset between rows.
   const case_t cases[] =
   {
      { "cmt_width", 256, true }, { "cmt_width", 257, false },
      { "indent_label", -16, true }, { "indent_label", -17, false },
      { "align_assign_thresh", -1000, true }, { "align_assign_thresh", 5001, false },
      { "warn_level_tabs_found_in_verbatim_string_literals", 0, false },
      { "warn_level_tabs_found_in_verbatim_string_literals", 3, true },
      { "cmt_multi_first_len_minimum", 20, true }, { "cmt_multi_first_len_minimum", 21, false },
      { "code_width", 10000, true }, { "code_width", 10001, false },
      { "debug_truncate", 960, true }, { "indent_func_const", 70, false },
      { "string_escape_char2", 255, true }, { "string_escape_char2", 256, false },
   };

   for (const auto &c : cases)
   {
      GenericOption *opt = find_option(c.name);
      // Stops the test on an unknown name, because opt is dereferenced on the next line.
      ASSERT_NE(nullptr, opt) << c.name;
      // The value a refused row must keep. For 257 on cmt_width this is "256" from the row before,
      // not the default.
      const std::string before = opt->str();
      bool              ok     = false;
      const std::string err    = read_capturing(c.name, std::to_string(c.value).c_str(), ok);

      EXPECT_EQ(c.ok, ok) << c.name << " " << c.value;
      // Output and result must agree: an accepted value writes nothing, and a refused one writes a
      // message.
      EXPECT_EQ(c.ok, err.empty()) << err;
      EXPECT_EQ(c.ok ? std::to_string(c.value) : before, opt->str()) << c.name;
   }
}


TEST_F(OptionTest, UnboundedIntRefusesValuesBeyond32Bits)
{
   bool ok = false;

   // 5 is neither the default 0 nor 1. The value 4294967297 is 2^32 + 1, so cutting it to 32 bits
   // would store 1 and look like a success.
   options::debug_timeout = 5;
   EXPECT_EQ("Option<NUM>: at test.cfg:0: requested value 4294967297 for option 'debug_timeout' is greater than the maximum value 2147483647\n",
             read_capturing("debug_timeout", "4294967297", ok));
   EXPECT_FALSE(ok);
   EXPECT_EQ(5, options::debug_timeout());
   EXPECT_EQ(1, cpd.error_count);

   // One below the smallest 32-bit int. Options that show no bounds are still held to the range of
   // int.
   EXPECT_NE("", read_capturing("mod_sort_oc_property_class_weight", "-2147483649", ok));
   EXPECT_FALSE(ok);
   // Beyond 64 bits the reading is clamped first and refused the same way.
   EXPECT_NE("", read_capturing("debug_timeout", "99999999999999999999999", ok));
   EXPECT_FALSE(ok);
   EXPECT_EQ(5, options::debug_timeout());

   // The limits themselves are accepted, so the comparisons with them must not be strict.
   EXPECT_EQ("", read_capturing("debug_timeout", "2147483647", ok));
   EXPECT_EQ(2147483647, options::debug_timeout());
   EXPECT_EQ("", read_capturing("mod_sort_oc_property_class_weight", "-2147483648", ok));
   // Written as a subtraction because 2147483648 does not fit in an int, which would give the
   // negated literal another type.
   EXPECT_EQ(-2147483647 - 1, options::mod_sort_oc_property_class_weight());
}


TEST_F(OptionTest, StringStoresEverything)
{
   bool ok = false;

   EXPECT_EQ("", read_capturing("cmt_insert_file_header", "", ok));
   EXPECT_TRUE(ok);
   EXPECT_EQ("", options::cmt_insert_file_header());
   // The name of an existing option is stored as plain text, since string options do not resolve
   // references.
   EXPECT_EQ("", read_capturing("cmt_insert_file_header", "sp_arith", ok));
   EXPECT_EQ("sp_arith", options::cmt_insert_file_header());
   // read() takes quotes, the hash sign and the leading blank literally, and str() returns them
   // without adding quotes or escapes.
   EXPECT_EQ("", read_capturing("disable_processing_cmt", " a \"b\" # c", ok));
   EXPECT_EQ(" a \"b\" # c", options::disable_processing_cmt.str());
   EXPECT_EQ(0, cpd.error_count);
}


TEST_F(OptionTest, WarningPrefixesAndCounting)
{
   ::testing::internal::CaptureStderr();
   {
      // The inner scopes matter: the line feed is written when the warning object ends, so each
      // object has to be gone before the captured text is fetched.
      OptionWarning w{ "a.cfg", OptionWarning::SEV_MINOR };
      w("minor %d", 1);
   }
   cpd.line_number = 12;
   {
      OptionWarning w{ "a.cfg" };
      w("major");
      // A second call on the same object continues the line, giving "major two" after one prefix.
      w(" %s", "two");
   }
   {
      // Built from an option, the prefix shows the option's type and takes file and line from cpd
      // instead of a given file name.
      OptionWarning w{ &options::indent_columns };
      w("x");
   }
   // The first line has no number because cpd.line_number was still 0 at that point.
   EXPECT_EQ("a.cfg: minor 1\na.cfg:12: major two\nOption<UNUM>: at test.cfg:12: x\n",
             ::testing::internal::GetCapturedStderr());
   // Three warnings were written but two counted, as SEV_MINOR leaves the error count alone.
   EXPECT_EQ(2, cpd.error_count);
}

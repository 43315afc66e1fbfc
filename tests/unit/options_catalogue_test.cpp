// Properties of the whole option catalogue: groups, names, types, defaults
// and bounds, checked over the registry rather than option by option.
#include "option.h"
#include "options.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace quorvel;

namespace
{

// Flattens the registry into one list, in group order, so that a test can check a rule on each
// option. It registers first, which lets a test run alone or in any order. The pointers refer to
// the registered option objects; the caller must not delete them.
std::vector<GenericOption *> all_options()
{
   register_options();
   std::vector<GenericOption *> out;

   // The walk ends at the first null group, so group numbers must run without a gap from 0.
   for (size_t g = 0; get_option_group(g) != nullptr; ++g)
   {
      for (GenericOption *opt : get_option_group(g)->options)
      {
         out.push_back(opt);
      }
   }
   return(out);
}

} // namespace


// Pins the layout of the registry: the order of the groups, their titles and sizes, and some of
// the first names. Adding an option to a group changes its count, the start numbers of the groups
// after it and the total of 753.
TEST(OptionsCatalogue, GroupsTitlesAndSizes)
{
   register_options();
   struct group_t
   {
      const char *title;
      size_t     count;
      const char *first;
   };
   // The row index is the group number, so the order of rows matters. A null first name means that
   // the name is not checked for that group.
   const group_t expected[] =
   {
      { "\nGeneral options\n",                                        15,  "newlines"                    },
      { "\nSpacing options\n",                                        228, "sp_arith"                    },
      { "\nIndenting options\n",                                      100, "indent_columns"              },
      { "\nNewline adding and removing options\n",                    180, nullptr                       },
      { "\nBlank line options\n",                                     49,  nullptr                       },
      { "\nPositioning options\n",                                    12,  "pos_arith"                   },
      { "\nLine splitting options\n",                                 4,   "code_width"                  },
      { "\nCode alignment options (not left column spaces/tabs)\n",   67,  nullptr                       },
      { "\nComment modification options\n",                          28,  "cmt_width"                   },
      { "\nCode modifying options (non-whitespace)\n",                41,  "mod_full_brace_do"           },
      { "\nPreprocessor options\n",                                   15,  "pp_indent"                   },
      { "\nSort includes options\n",                                  3,   "include_category_0"          },
      { "\nUse or Do not Use options\n",                              6,   "use_indent_func_call_param"  },
      { "\nWarn levels - 1: error, 2: warning (default), 3: note\n",  5,
        "warn_level_tabs_found_in_verbatim_string_literals" },
   };
   // How many options come before each group, which is the running sum of the counts: 15, then 15
   // + 228 = 243, then 243 + 100 = 343. These show at which group a shift begins.
   const size_t first_numbers[] = { 0, 15, 243, 343, 523, 572, 584, 588, 655, 683, 724, 739, 742, 748 };
   size_t       number          = 0;

   for (size_t g = 0; g < 14; ++g)
   {
      const OptionGroup *group = get_option_group(g);
      // Fatal, since the group is dereferenced in the checks below.
      ASSERT_NE(nullptr, group) << g;
      EXPECT_STREQ(expected[g].title, group->description);
      EXPECT_EQ(expected[g].count, group->options.size()) << group->description;
      // Compared before the size of this group is added, so number is still the index of its first
      // option.
      EXPECT_EQ(first_numbers[g], number) << group->description;

      if (expected[g].first != nullptr)
      {
         EXPECT_STREQ(expected[g].first, group->options.front()->name());
      }
      number += group->options.size();
   }
   // Groups are numbered 0 to 13, and asking for the next one gives null instead of failing. The
   // loop in all_options relies on this.
   EXPECT_EQ(nullptr, get_option_group(14));
   EXPECT_EQ(753u, number);
   // The total kept by the registry must agree with the sum found by walking the groups.
   EXPECT_EQ(753u, get_option_count());
   EXPECT_STREQ("debug_truncate", get_option_group(13)->options.back()->name());
}


// Callers register freely, so a repeated call must not append the options again. Doing so would
// raise the count above 753 or create a group 14.
TEST(OptionsCatalogue, RegistrationIsDoneOnce)
{
   register_options();
   register_options();
   EXPECT_EQ(753u, get_option_count());
   EXPECT_EQ(nullptr, get_option_group(14));
}


// Names are written in lower case because find_option ignores case: two names differing only in
// case could not be told apart by a lookup.
TEST(OptionsCatalogue, NamesAreUniqueLowerCaseAndFoundByName)
{
   std::set<std::string> names;

   for (GenericOption *opt : all_options())
   {
      const std::string name = opt->name();
      // insert() reports false in second when the name is already in the set, which exposes a
      // duplicate along with its name.
      EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;

      for (char ch : name)
      {
         // The casts are needed because islower and isdigit are undefined for negative values, and
         // plain char may be signed.
         EXPECT_TRUE(std::islower(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)) || ch == '_')
            << name;
      }
      // The round trip from object to name and back must end at the same object. With a duplicated
      // name, one of the two would get the other's address.
      EXPECT_EQ(opt, find_option(name.c_str()));

      // Descriptions begin and end with a line feed, hold text, and never
      // hold an empty first or last line.
      const std::string desc = opt->description();
      // Guards the indexing below. The shortest allowed text is a line feed, one character and a
      // line feed, where desc[1] and desc[size - 2] are the same character.
      ASSERT_GE(desc.size(), 3u) << name;
      EXPECT_EQ('\n', desc.front()) << name;
      EXPECT_EQ('\n', desc.back()) << name;
      EXPECT_NE('\n', desc[1]) << name;
      EXPECT_NE('\n', desc[desc.size() - 2]) << name;
   }
   EXPECT_EQ(753u, names.size());
}


// Counts the catalogue by type and by pair of limits, so a wrong type or bound is noticed even for
// an option that has no check of its own.
TEST(OptionsCatalogue, CountsPerTypeAndRange)
{
   std::map<option_type_e, size_t> per_type;
   std::map<std::string, size_t>   per_range;
   size_t                          unbounded_int = 0;

   for (GenericOption *opt : all_options())
   {
      per_type[opt->type()]++;

      // An empty minimum marks an option without bounds. The maximum must then be empty too, and
      // unsigned options are not allowed in this branch.
      if (opt->minStr().empty())
      {
         EXPECT_TRUE(opt->maxStr().empty()) << opt->name();
         EXPECT_NE(OT_UNUM, opt->type()) << "unbounded unsigned " << opt->name();

         if (opt->type() == OT_NUM)
         {
            ++unbounded_int;
         }
      }
      else
      {
         // The prefix keeps signed and unsigned options with equal limits apart. An option of any
         // other type that gained bounds would be counted as unsigned and upset the expected
         // totals.
         const char *t = (opt->type() == OT_NUM) ? "int " : "unsigned ";
         // Builds keys such as "int -16..16"; operator[] starts a new key at 0 before the
         // increment.
         per_range[t + opt->minStr() + ".." + opt->maxStr()]++;
      }
   }
   // The seven type counts add up to 753, the size of the catalogue, so a new option has to raise
   // exactly one of them.
   EXPECT_EQ(221u, per_type[OT_BOOL]);
   EXPECT_EQ(358u, per_type[OT_IARF]);
   EXPECT_EQ(1u, per_type[OT_LINEEND]);
   EXPECT_EQ(12u, per_type[OT_TOKENPOS]);
   EXPECT_EQ(29u, per_type[OT_NUM]);
   EXPECT_EQ(121u, per_type[OT_UNUM]);
   EXPECT_EQ(11u, per_type[OT_STRING]);
   // 29 signed options less these 10 leaves 19, which matches the 10 and 9 in the two int ranges
   // below. The unsigned ranges add up to 121 in the same way.
   EXPECT_EQ(10u, unbounded_int);

   const std::map<std::string, size_t> expected_ranges =
   {
      { "unsigned 0..16", 75 }, { "unsigned 0..5000", 15 }, { "unsigned 0..2", 11 },
      { "int -16..16", 10 }, { "unsigned 0..255", 9 }, { "int -1000..5000", 9 },
      { "unsigned 1..32", 2 }, { "unsigned 1..3", 1 }, { "unsigned 1..20", 1 },
      { "unsigned 0..41", 1 }, { "unsigned 0..69", 1 }, { "unsigned 0..160", 1 },
      { "unsigned 0..200", 1 }, { "unsigned 0..256", 1 }, { "unsigned 0..960", 1 },
      { "unsigned 0..10000", 1 },
   };
   // Comparing whole maps also catches a range that is not listed, which looking up the expected
   // keys alone would miss.
   EXPECT_EQ(expected_ranges, per_range);
}


// Options are not reset here, so the test also depends on other tests in the same program
// restoring what they changed.
TEST(OptionsCatalogue, DefaultsAreAtTheirValuesAndInsideTheirBounds)
{
   // Every option whose default is not its type's zero value; all others
   // must show an empty default text.
   const std::map<std::string, std::string> non_zero =
   {
      { "newlines", "auto" }, { "input_tab_size", "8" }, { "output_tab_size", "8" },
      { "string_escape_char", "92" }, { "disable_processing_cmt", " *INDENT-OFF*" },
      { "enable_processing_cmt", " *INDENT-ON*" },
      { "sp_pp_concat", "add" }, { "sp_after_type", "force" }, { "sp_angle_shift", "add" },
      { "sp_before_semi", "remove" }, { "sp_after_semi", "add" }, { "sp_after_semi_for", "force" },
      { "sp_before_vardef_square", "remove" }, { "sp_before_comma", "remove" },
      { "sp_paren_comma", "force" }, { "sp_before_case_colon", "remove" },
      { "sp_super_paren", "remove" }, { "sp_this_paren", "remove" }, { "sp_word_brace_ns", "add" },
      { "sp_not", "remove" }, { "sp_inv", "remove" }, { "sp_addr", "remove" },
      { "sp_member", "remove" }, { "sp_deref", "remove" }, { "sp_sign", "remove" },
      { "sp_incdec", "remove" }, { "sp_before_nl_cont", "add" },
      { "indent_columns", "8" }, { "indent_with_tabs", "1" }, { "indent_ctor_init_leading", "2" },
      { "indent_macro_brace", "true" }, { "indent_switch_pp", "true" }, { "indent_label", "1" },
      { "indent_access_spec", "1" }, { "indent_align_assign", "true" },
      { "indent_align_paren", "true" }, { "indent_oc_msg_prioritize_first_colon", "true" },
      { "indent_token_after_brace", "true" }, { "indent_compound_literal_return", "true" },
      { "indent_using_block", "true" },
      { "align_left_shift", "true" },
      { "cmt_indent_multi", "true" }, { "cmt_sp_before_doxygen_javadoc_tags", "1" },
      { "cmt_multi_check_last", "true" }, { "cmt_multi_first_len_minimum", "4" },
      { "cmt_insert_before_inlines", "true" },
      { "pp_indent_count", "1" }, { "pp_indent_case", "true" }, { "pp_indent_func_def", "true" },
      { "pp_indent_extern", "true" }, { "pp_indent_brace", "true" },
      { "use_indent_func_call_param", "true" }, { "use_options_overriding_for_qt_macros", "true" },
      { "warn_level_tabs_found_in_verbatim_string_literals", "2" },
   };
   // Counts the table entries that were met. Without it, a misspelt or removed name in the table
   // would go unnoticed, since the loop starts from the registered options.
   size_t seen = 0;

   for (GenericOption *opt : all_options())
   {
      const auto it = non_zero.find(opt->name());

      if (it != non_zero.end())
      {
         ++seen;
         EXPECT_EQ(it->second, opt->defaultStr()) << opt->name();
      }
      else
      {
         // A zero default has no text, so an option that gains a non-zero default fails here until
         // it is added to the table.
         EXPECT_EQ("", opt->defaultStr()) << opt->name();
      }
      // Checks the current value, while defaultStr() above describes the default; the two could
      // differ if an option had been changed.
      EXPECT_TRUE(opt->isDefault()) << opt->name();

      if (!opt->minStr().empty())
      {
         // str() gives the current value, which the check above ties to the default. The texts are
         // parsed because comparing them as strings would put "16" before "8".
         const long value = std::strtol(opt->str().c_str(), nullptr, 10);
         EXPECT_LE(std::strtol(opt->minStr().c_str(), nullptr, 10), value) << opt->name();
         EXPECT_GE(std::strtol(opt->maxStr().c_str(), nullptr, 10), value) << opt->name();
      }
   }
   // Equal only if each table entry matched a registered option.
   EXPECT_EQ(non_zero.size(), seen);
}


TEST(OptionsCatalogue, SpotChecksAcrossGroups)
{
   register_options();
   struct case_t
   {
      const char    *name;
      option_type_e type;
      const char    *value;
      const char    *min;
      const char    *max;
   };
   // The value column holds the text of str(), so zero values appear as "0", "false" or "ignore",
   // where defaultStr() would be empty. Empty min and max mean that there are no bounds.
   const case_t cases[] =
   {
      { "newlines", OT_LINEEND, "auto", "", "" },
      { "string_escape_char", OT_UNUM, "92", "0", "255" },
      { "tok_split_gte", OT_BOOL, "false", "", "" },
      { "sp_arith", OT_IARF, "ignore", "", "" },
      { "sp_num_before_tr_emb_cmt", OT_UNUM, "0", "0", "16" },
      { "force_tab_after_define", OT_BOOL, "false", "", "" },
      { "indent_continue", OT_NUM, "0", "-16", "16" },
      { "indent_func_throw", OT_UNUM, "0", "0", "41" },
      { "indent_func_def_param_paren_pos_threshold", OT_UNUM, "0", "0", "160" },
      { "indent_oc_msg_colon", OT_UNUM, "0", "0", "5000" },
      { "nl_max", OT_UNUM, "0", "0", "16" },
      { "nl_remove_extra_newlines", OT_UNUM, "0", "0", "2" },
      { "nl_inside_namespace", OT_UNUM, "0", "0", "16" },
      { "pos_class_colon", OT_TOKENPOS, "ignore", "", "" },
      { "code_width", OT_UNUM, "0", "0", "10000" },
      { "align_right_cmt_at_col", OT_UNUM, "0", "0", "200" },
      { "align_var_def_star_style", OT_UNUM, "0", "0", "2" },
      { "cmt_width", OT_UNUM, "0", "0", "256" },
      { "cmt_reflow_fold_regex_file", OT_STRING, "", "", "" },
      { "mod_add_long_ifdef_else_comment", OT_UNUM, "0", "0", "255" },
      { "mod_sort_oc_property_nullability_weight", OT_NUM, "0", "", "" },
      { "pp_indent_region", OT_NUM, "0", "-16", "16" },
      { "include_category_2", OT_STRING, "", "", "" },
      { "use_form_feed_no_more_as_whitespace_character", OT_BOOL, "false", "", "" },
      { "warn_level_tabs_found_in_verbatim_string_literals", OT_UNUM, "2", "1", "3" },
      { "debug_truncate", OT_UNUM, "0", "0", "960" },
      { "debug_line_number_to_protocol", OT_NUM, "0", "", "" },
   };

   for (const auto &c : cases)
   {
      // Held as const, which requires the queries used below to be callable without changing the
      // option.
      const GenericOption *opt = find_option(c.name);
      ASSERT_NE(nullptr, opt) << c.name;
      EXPECT_EQ(c.type, opt->type()) << c.name;
      // One side is a C string and the other a std::string, so the contents are compared and not
      // the addresses.
      EXPECT_EQ(c.value, opt->str()) << c.name;
      EXPECT_EQ(c.min, opt->minStr()) << c.name;
      EXPECT_EQ(c.max, opt->maxStr()) << c.name;
   }
   // The typed objects read their defaults directly.
   EXPECT_EQ(LE_AUTO, options::newlines());
   EXPECT_EQ(IARF_FORCE, options::sp_after_type());
   // input_tab_size yields an unsigned value and indent_label below a signed one; the literals
   // follow these types to avoid comparisons of mixed sign.
   EXPECT_EQ(8u, options::input_tab_size());
   EXPECT_EQ(1, options::indent_label());
   EXPECT_EQ(" *INDENT-ON*", options::enable_processing_cmt());
   EXPECT_TRUE(options::use_options_overriding_for_qt_macros());
}


// Descriptions are compared character by character, including blank lines, leading blanks and the
// outer line feeds, so reformatting them fails here.
TEST(OptionsCatalogue, QuotedDescriptionsAreKeptExactly)
{
   EXPECT_STREQ("\nThe maximum number of consecutive newlines (3 = 2 blank lines).\n",
                options::nl_max.description());
   // Adjacent literals join into one text. The blank before ">0" lines it up with "<=0" on the
   // next line and must be kept.
   EXPECT_STREQ("\nHow to indent goto labels.\n\n >0: Absolute column where 1 is the leftmost column\n"
                "<=0: Subtract from brace indent\n",
                options::indent_label.description());
   EXPECT_STREQ("\nHow to reflow comments.\n\n"
                "0: No reflowing (apart from the line wrapping due to cmt_width) (default)\n"
                "1: No touching at all\n"
                "2: Full reflow (enable cmt_indent_multi for indent with line wrapping due to cmt_width)\n",
                options::cmt_reflow_mode.description());
   // This description is searched for two pieces instead of being compared whole, so its other
   // wording may change without failing the test.
   const std::string fold = options::cmt_reflow_fold_regex_file.description();
   // The escapes belong to this C++ literal. The description itself must contain [\w,\]\)]$
   // between plain quotes, with single backslashes.
   EXPECT_NE(std::string::npos, fold.find("end_of_prev_line_regex[0] = \"[\\w,\\]\\)]$\""));
   EXPECT_NE(std::string::npos, fold.find("beg_of_next_line_regex[1] = \"^[A-Z]\""));
}

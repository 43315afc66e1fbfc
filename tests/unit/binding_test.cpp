/*
 * Calls the host-facing layer as a foreign host would: texts go in as integer addresses, and
 * results come back as addresses whose memory the caller frees. addr and take do the two
 * conversions, so the tests can compare plain strings. Options, keywords, log settings, the chunk
 * list and cpd belong to the whole process, so the fixture resets them around each test, and
 * several tests run one text after another to show that nothing carries over. Log messages are
 * checked by running a call inside logged, which turns one severity on and captures standard
 * output.
 */
#include "quorvel_emscripten.h"

#include "binding_decl.h"
#include "chunk_list.h"
#include "keywords.h"
#include "logger.h"
#include "options.h"
#include "options_for_QT.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace quorvel;

namespace
{

//! Takes a text the layer handed over and releases it as a host would.
std::string take(std::intptr_t addr)
{
   // Address 0 is how the layer says it has no result. The marker keeps that apart from an empty
   // text and makes a failed comparison readable.
   if (addr == 0)
   {
      return("<null>");
   }
   char        *p = reinterpret_cast<char *>(addr);
   // The copy has to be made before free, because the returned string must not refer to the
   // released buffer.
   std::string s(p);
   free(p);
   return(s);
}


// Only converts the pointer and copies nothing, so the text must stay alive until the call that
// receives the address has returned.
std::intptr_t addr(const char *text)
{
   return(reinterpret_cast<std::intptr_t>(text));
}


class Binding : public ::testing::Test
{
protected:
   // Each test starts with a silent log, default options and no added keywords, whatever ran
   // before it in the same process.
   void SetUp() override
   {
      binding::initialize();
      binding::quiet();
      binding::reset_options();
      binding::clear_keywords();
   }

   void TearDown() override
   {
      quorvel_end();
      binding::reset_options();
      binding::clear_keywords();
      binding::log_type_show_name(false);
      // logged reads the log from standard output, so the stream goes back to stderr here for
      // later tests. quiet runs last and leaves the severities off whatever log_init does to them.
      log_init(stderr);
      binding::quiet();
   }

   //! Runs fn with the log on standard output at sev and returns what it wrote.
   template<typename F>
   static std::string logged(log_sev_t sev, F fn)
   {
      binding::log_type_enable(sev, true);
      // With names shown each message starts with its severity number, which the expected texts
      // contain: LERR gives <1> and LWARN gives <2>.
      binding::log_type_show_name(true);
      testing::internal::CaptureStdout();
      fn();
      // The flush must come before the capture ends, or text still buffered by the log would be
      // missing from the result.
      log_flush(false);
      std::string out = testing::internal::GetCapturedStdout();
      binding::quiet();
      binding::log_type_show_name(false);
      return(out);
   }
};

} // namespace


// Compares the registry filled by dummyFcn with the names, values and overloads a host relies on.
// The vectors are compared whole, so order counts as well as content.
TEST_F(Binding, PublishedDeclarations)
{
   dummyFcn();
   const auto &reg = qvl_bind::registry();

   std::vector<std::string> enum_names;

   for (const auto &e : reg.enums)
   {
      enum_names.push_back(e.name);
   }
   EXPECT_EQ((std::vector<std::string>{ "OptionType", "IARF", "LineEnd", "TokenPos",
                                        "LogType", "TokenType", "Language" }), enum_names);

   EXPECT_EQ(7u, reg.find_enum("OptionType")->values.size());
   EXPECT_EQ((std::vector<std::pair<std::string, long long> >{
      { "IGNORE", 0 }, { "ADD", 1 }, { "REMOVE", 2 }, { "FORCE", 3 } }),
             reg.find_enum("IARF")->values);
   EXPECT_EQ(10u, reg.find_enum("TokenPos")->values.size());
   // Position and value are different things here: the entry at index 6 carries the value 5.
   EXPECT_EQ(std::make_pair(std::string("LEAD_BREAK"), 5LL), reg.find_enum("TokenPos")->values[6]);

   const auto &log_type = reg.find_enum("LogType")->values;
   // ASSERT rather than EXPECT, since front and back on an empty vector are undefined. 96 entries
   // reach up to the value 99, so the numbering has gaps and an index can't stand in for a value.
   ASSERT_EQ(96u, log_type.size());
   EXPECT_EQ(std::make_pair(std::string("SYS"), 0LL), log_type.front());
   EXPECT_EQ(std::make_pair(std::string("WUP"), 99LL), log_type.back());

   const auto &tokens = reg.find_enum("TokenType")->values;
   ASSERT_EQ(298u, tokens.size());
   std::set<std::string> token_names;

   for (const auto &t : tokens)
   {
      token_names.insert(t.first);
   }
   EXPECT_EQ(1u, token_names.count("NONE"));
   EXPECT_EQ(1u, token_names.count("WORD"));

   // Token names that must stay unpublished. A new internal token that slips into the published
   // list also changes the count of 298 above.
   for (const char *hidden : { "PARENT_NOT_SET", "FORM_FEED", "CONSTEXPR", "SHIFT", "CASE_ELLIPSIS",
                               "PPAREN_OPEN", "PPAREN_CLOSE", "LPAREN_OPEN", "LPAREN_CLOSE",
                               "MACRO_FUNC_CALL", "EXECUTION_CONTEXT" })
   {
      EXPECT_EQ(0u, token_names.count(hidden)) << hidden;
   }
   // The values are single bits, from 1 for C to 256 for ECMA, and must stay distinct powers of
   // two.
   EXPECT_EQ((std::vector<std::pair<std::string, long long> >{
      { "C", 1 }, { "CPP", 2 }, { "D", 4 }, { "CS", 8 }, { "JAVA", 16 }, { "OC", 32 },
      { "VALA", 64 }, { "PAWN", 128 }, { "ECMA", 256 } }),
             reg.find_enum("Language")->values);

   const auto *generic = reg.find_class("GenericOption");
   ASSERT_NE(nullptr, generic);
   EXPECT_EQ("", generic->base);
   EXPECT_EQ((std::vector<std::string>{ "type", "description", "name", "possible_values", "default",
                                        "min", "max", "is_default", "reset", "set", "value" }),
             generic->functions);

   // A derived option class declares only value and gets everything else through its base, so a
   // function added to GenericOption needs no entry here.
   for (const char *derived : { "OptionIARF", "OptionLineEnd", "OptionTokenPos", "OptionUnsigned",
                                "OptionSigned", "OptionString" })
   {
      const auto *c = reg.find_class(derived);
      ASSERT_NE(nullptr, c) << derived;
      EXPECT_EQ("GenericOption", c->base) << derived;
      EXPECT_EQ(std::vector<std::string>{ "value" }, c->functions) << derived;
   }
   EXPECT_EQ(nullptr, reg.find_class("OptionBool"));
   EXPECT_EQ((std::vector<std::string>{ "description", "options" }),
             reg.find_class("OptionGroup")->properties);
   EXPECT_EQ((std::vector<std::string>{ "strings", "options", "groups" }), reg.vectors);

   // Each count of arguments is an overload of its own, listed longest first. For show_config, 2,
   // 1 and 0 match the three ways the C++ function is called in the ShowConfig test.
   EXPECT_EQ((std::vector<std::size_t>{ 4, 3, 2 }), reg.function_arities("_quorvel"));
   EXPECT_EQ((std::vector<std::size_t>{ 3, 2 }), reg.function_arities("_debug"));
   EXPECT_EQ((std::vector<std::size_t>{ 2, 1, 0 }), reg.function_arities("show_config"));

   const std::pair<const char *, std::size_t> singles[] =
   {
      { "_initialize", 0 }, { "destruct", 0 }, { "get_version", 0 }, { "add_keyword", 2 },
      { "clear_keywords", 0 }, { "reset_options", 0 }, { "option_reset_value", 1 },
      { "option_set_value", 2 }, { "option_get_value", 1 }, { "_load_config", 1 },
      { "log_type_enable", 2 }, { "log_type_show_name", 1 }, { "quiet", 0 },
      { "get_options", 0 }, { "get_groups", 0 },
   };

   for (const auto &s : singles)
   {
      EXPECT_EQ(std::vector<std::size_t>{ s.second }, reg.function_arities(s.first)) << s.first;
   }
   // 15 single functions plus the overloads of _quorvel (3), show_config (3) and _debug (2) make
   // 23 entries, so a function published without being listed above fails here.
   EXPECT_EQ(15u + 3 + 3 + 2, reg.functions.size());

   // Declaring again does not pile up.
   dummyFcn();
   EXPECT_EQ(7u, qvl_bind::registry().enums.size());
}


// Covers the same options through three views: the flat list, the groups and access by name or by
// object. All of them must show the same state.
TEST_F(Binding, ListGetSetAndResetOptions)
{
   const auto all = binding::get_options();

   ASSERT_EQ(get_option_count(), all.size());
   EXPECT_EQ(&options::newlines, all.front());

   std::size_t in_groups = 0;

   for (const auto *g : binding::get_groups())
   {
      in_groups += g->options.size();
   }
   // The group sizes are added up and must equal the flat list, so an option registered without a
   // group shows up as a difference.
   EXPECT_EQ(all.size(), in_groups);
   EXPECT_EQ(14u, binding::get_groups().size());
   EXPECT_EQ("\nGeneral options\n", binding::group_description(*binding::get_groups()[0]));

   EXPECT_EQ("Quorvel_d-0.73.0_f", binding::get_version());

   // Names are looked up without regard to case: SP_ARITH sets the option that is then read back
   // as sp_arith.
   EXPECT_EQ(0, binding::option_set_value("SP_ARITH", "force"));
   EXPECT_EQ("force", binding::option_get_value("sp_arith"));
   EXPECT_EQ(0, binding::option_set_value("indent_columns", "3"));
   EXPECT_EQ(3u, options::indent_columns());

   // Resets a single option by name, while reset_options below puts every option back and takes
   // indent_columns from 3 to its default 8.
   EXPECT_EQ(0, binding::option_reset_value("sp_arith"));
   EXPECT_EQ("ignore", binding::option_get_value("sp_arith"));

   binding::reset_options();
   EXPECT_EQ(8u, options::indent_columns());

   // the member forms
   GenericOption &opt = options::input_tab_size;
   EXPECT_EQ("input_tab_size", binding::option_name(opt));
   EXPECT_EQ("1", binding::option_min(opt));
   EXPECT_EQ("32", binding::option_max(opt));
   // 4 lies within the range of 1 to 32 read just above. The refusal test uses 40 for the opposite
   // case.
   EXPECT_TRUE(binding::option_set(opt, "4"));
   EXPECT_EQ("4", binding::option_value(opt));
   EXPECT_EQ((std::vector<std::string>{ "true", "false" }),
             binding::option_possible_values(options::utf8_byte));
   EXPECT_EQ("auto", binding::option_default(options::newlines));
   // An option without a numeric range reports an empty minimum rather than a number.
   EXPECT_EQ("", binding::option_min(options::sp_arith));
   EXPECT_FALSE(binding::option_description(options::sp_arith).empty());
}


// Refused calls don't throw: setters and resets return -1, the getter returns an empty text, and
// the reason goes to the log.
TEST_F(Binding, RefusalsReturnMinusOneAndLog)
{
   struct refusal_t
   {
      const char *name;
      const char *value;
      const char *logged;
   };
   const refusal_t cases[] =
   {
      { "", "1", "<1>set_option: name string is empty\n" },
      { "indent_columns", "", "<1>set_option: value string is empty\n" },
      { "no_such_option", "1", "<1>Option no_such_option not found\n" },
      // the value is named before the option
      { "input_tab_size", "nonsense",
        "<1>Failed to set value nonsense for option: input_tab_size of type: UNUM\n" },
      { "input_tab_size", "40",
        "<1>Failed to set value 40 for option: input_tab_size of type: UNUM\n" },
      // found whatever the case, named as the option spells itself
      { "Input_Tab_Size", "40",
        "<1>Failed to set value 40 for option: input_tab_size of type: UNUM\n" },
   };

   for (const auto &c : cases)
   {
      testing::internal::CaptureStderr();   // the option's own warning
      // Started outside logged so that the option's own message on stderr stays apart from the log
      // text on standard output.
      const std::string out = logged(LERR, [&] {
         EXPECT_EQ(-1, binding::option_set_value(c.name, c.value)) << c.name;
      });
      // The text is dropped, but the call is needed: the test framework allows one capture per
      // stream at a time, and the next round starts another.
      testing::internal::GetCapturedStderr();
      EXPECT_NE(std::string::npos, out.find(c.logged)) << out;
   }
   // Refused values leave the option untouched. 40 is above the maximum of 32 and is not cut down
   // to it.
   EXPECT_EQ(8u, options::input_tab_size());

   // Reading an unknown name is logged as a warning, <2>, whereas setting or resetting one is an
   // error, <1>.
   std::string out = logged(LWARN, [] {
      EXPECT_EQ("", binding::option_get_value("no_such_option"));
   });
   EXPECT_EQ("<2>Option no_such_option not found\n", out);

   // Four refusals in one capture. The exact comparison checks the order of the messages and that
   // each call logs just one line.
   out = logged(LERR, [] {
      EXPECT_EQ("", binding::option_get_value(""));
      EXPECT_EQ(-1, binding::option_reset_value(""));
      EXPECT_EQ(-1, binding::option_reset_value("no_such_option"));
      binding::add_keyword("", CT_TYPE);
   });
   EXPECT_EQ("<1>get_option: input string is empty\n"
             "<1>reset_option: name string is empty\n"
             "<1>Option no_such_option not found\n"
             "<1>_add_keyword: input string is empty\n", out);
}


TEST_F(Binding, KeywordsAddAndClear)
{
   binding::add_keyword("my_type_word", CT_TYPE);
   // The second argument is the length of the word, 12 characters here, and must be kept in step
   // with the text.
   EXPECT_EQ(CT_TYPE, find_keyword_type("my_type_word", 12));
   // destruct drops the added keywords too, and adding one afterwards works without another
   // initialize.
   binding::destruct();
   EXPECT_NE(CT_TYPE, find_keyword_type("my_type_word", 12));
   binding::add_keyword("my_type_word", CT_TYPE);
   binding::clear_keywords();
   EXPECT_NE(CT_TYPE, find_keyword_type("my_type_word", 12));
}


TEST_F(Binding, LoadConfigFromText)
{
   binding::option_set_value("sp_assign", "add");   // not in the text: back to default
   binding::add_keyword("old_word", CT_TYPE);

   // last line without a line feed, a bad value on the third line
   char text[] = "sp_arith = force\n# comment\nindent_columns = abc\ntype new_word\nnewlines=crlf";

   testing::internal::CaptureStderr();
   // The result is 0 although one line holds a bad value: that line is reported on stderr and
   // skipped, and the lines after it still take effect.
   EXPECT_EQ(0, binding::load_config(addr(text)));
   const std::string err = testing::internal::GetCapturedStderr();

   EXPECT_EQ("force", binding::option_get_value("sp_arith"));
   EXPECT_EQ("ignore", binding::option_get_value("sp_assign"));
   EXPECT_EQ("8", binding::option_get_value("indent_columns"));
   EXPECT_EQ("crlf", binding::option_get_value("newlines"));
   // A type line in the text adds a keyword. old_word is gone because loading starts from cleared
   // keywords, as it does from default options.
   EXPECT_EQ(CT_TYPE, find_keyword_type("new_word", 8));
   EXPECT_NE(CT_TYPE, find_keyword_type("old_word", 8));
   // lines are not counted: the message names line 0
   EXPECT_NE(std::string::npos, err.find(":0: ")) << err;
   EXPECT_NE(std::string::npos, err.find("'abc'")) << err;
   // the line feeds of the host's text are cut
   EXPECT_STREQ("sp_arith = force", text);

   // a text ending in a line feed passes an empty last line, which is harmless
   char text2[] = "sp_bool = remove\n";
   // The second load starts from defaults again, so sp_arith falls back from force to ignore.
   EXPECT_EQ(0, binding::load_config(addr(text2)));
   EXPECT_EQ("remove", binding::option_get_value("sp_bool"));
   EXPECT_EQ("ignore", binding::option_get_value("sp_arith"));

   // Address 0 is refused with -1 and is not treated as an empty configuration.
   EXPECT_EQ(-1, binding::load_config(0));
}


// The first argument adds the descriptions, the second limits the output to options that differ
// from their default.
TEST_F(Binding, ShowConfig)
{
   binding::option_set_value("sp_arith", "force");
   const std::string all      = binding::show_config();
   const std::string doc      = binding::show_config(true);
   const std::string changed  = binding::show_config(false, true);

   EXPECT_EQ(all, binding::show_config(false, false));
   // The leading line feed ties the match to the start of a line, so a mention inside other text
   // doesn't count.
   EXPECT_NE(std::string::npos, all.find("\nsp_arith                        = force"));
   EXPECT_NE(std::string::npos, all.find("\nsp_assign "));
   EXPECT_GT(doc.size(), all.size());
   EXPECT_NE(std::string::npos, changed.find("\nsp_arith                        = force"));
   EXPECT_EQ(std::string::npos, changed.find("\nsp_assign "));
}


// Three runs with different line ends show that each run reads the options afresh and that a plain
// format leaves no chunks behind.
TEST_F(Binding, FormatTwiceWithDifferentOptions)
{
   const char *src = "int main()\n{\n\treturn 0;\n}\n";

   const std::string plain = take(binding::format(addr(src), binding::LANGUAGE_CPP));
   EXPECT_EQ(src, plain);

   binding::option_set_value("newlines", "crlf");
   EXPECT_EQ("int main()\r\n{\r\n\treturn 0;\r\n}\r\n", take(binding::format(addr(src), binding::LANGUAGE_CPP, false)));

   binding::option_set_value("newlines", "lf");
   EXPECT_EQ(plain, take(binding::format(addr(src), binding::LANGUAGE_CPP, false, false)));
   EXPECT_EQ(nullptr, chunk_get_head());
}


TEST_F(Binding, DeferredTextNeverLeaksIntoTheNextOne)
{
   const char *first  = "void f(int a)\n{\n\tif (a) { g(a); }\n}\n";
   const char *second = "int x;\n";

   // The second text is formatted alone first, which gives the reference for the run that follows
   // a kept list.
   const std::string alone = take(binding::format(addr(second), binding::LANGUAGE_C));

   // the host keeps the first list and then hands in another text
   EXPECT_EQ(first, take(binding::format(addr(first), binding::LANGUAGE_CPP, false, true)));
   // The fourth argument, true above, keeps the chunk list after the call. The next format has to
   // drop it before parsing.
   EXPECT_NE(nullptr, chunk_get_head());
   EXPECT_EQ(alone, take(binding::format(addr(second), binding::LANGUAGE_C)));
   EXPECT_EQ(nullptr, chunk_get_head());

   // and a dump after a deferred text shows only its own chunks
   take(binding::format(addr(first), binding::LANGUAGE_CPP, false, true));
   const std::string dump = take(binding::debug(addr(second), binding::LANGUAGE_C));
   // A chunk's text ends its line in the dump, so x must appear this way and f, found only in the
   // first text, must not.
   EXPECT_NE(std::string::npos, dump.find(" x\n")) << dump;
   EXPECT_EQ(std::string::npos, dump.find(" f\n")) << dump;
   EXPECT_EQ(nullptr, chunk_get_head());
}


TEST_F(Binding, PerFileStateStartsFreshForEachText)
{
   // a fragment sets an offset from its first chunk; the next whole text must not inherit it
   const char *frag  = "      int a;\n";
   const char *whole = "int b;\n";
   const std::string alone = take(binding::format(addr(whole), binding::LANGUAGE_C));

   take(binding::format(addr(frag), binding::LANGUAGE_C, true));
   EXPECT_EQ(alone, take(binding::format(addr(whole), binding::LANGUAGE_C, false)));
   EXPECT_EQ(0u, cpd.frag_offset);

   // an override left active by a text is given back before the next
   options::use_options_overriding_for_qt_macros = true;
   options::sp_after_comma = IARF_FORCE;
   // Switches the override on by hand, as a text that ends in the middle of one would leave it.
   save_set_options_for_QT(1);
   take(binding::format(addr(whole), binding::LANGUAGE_C));
   EXPECT_FALSE(QT_SIGNAL_SLOT_found);
   EXPECT_EQ(IARF_FORCE, options::sp_after_comma());

   // the error count is per text
   cpd.error_count = 5;
   take(binding::format(addr(whole), binding::LANGUAGE_C));
   EXPECT_EQ(0, cpd.error_count);
}


TEST_F(Binding, FormatEdgeCases)
{
   // language 0 means C++, with a warning
   std::string out = logged(LWARN, [] {
      EXPECT_EQ("a::b c;\n", take(binding::format(addr("a::b c;\n"), binding::LANGUAGE_NONE)));
   });
   EXPECT_NE(std::string::npos,
             out.find("<2>language of input file not defined, C++ will be assumed\n")) << out;
   // The assumed language is also stored, so later passes see C++ and not 0.
   EXPECT_EQ(binding::LANGUAGE_CPP, cpd.lang_flags);

   // no output bytes: 0, not an empty text
   EXPECT_EQ(0, binding::format(addr(""), binding::LANGUAGE_C));
   // but an empty text was parsed, so its dump exists: the header and no chunk
   const std::string empty_dump = take(binding::debug(addr(""), binding::LANGUAGE_C));
   EXPECT_NE(std::string::npos, empty_dump.find("# language                      = C\n")) << empty_dump;
   EXPECT_NE(std::string::npos, empty_dump.find("# Line ")) << empty_dump;
   // A chunk line in the dump starts with its line number and a >, for example "#  1>", so no
   // match means no chunk was listed.
   EXPECT_FALSE(std::regex_search(empty_dump, std::regex("\n# +[0-9]+>"))) << empty_dump;

   // no text at all
   EXPECT_EQ(0, binding::format(0, binding::LANGUAGE_C));
   EXPECT_EQ(0, binding::debug(0, binding::LANGUAGE_C, false));
   EXPECT_EQ(nullptr, chunk_get_head());
}


TEST_F(Binding, DebugReturnsTheParsedDump)
{
   const std::string dump = take(binding::debug(addr("int x = 1;\n"), binding::LANGUAGE_C, false));

   // rfind with position 0 can match only at the very start, which makes this a check for the
   // first line of the dump.
   EXPECT_EQ(0u, dump.rfind("# Quorvel_d-0.73.0_f\n", 0)) << dump;
   EXPECT_NE(std::string::npos, dump.find("# language                      = C\n")) << dump;
   EXPECT_NE(std::string::npos, dump.find("ASSIGN")) << dump;
   EXPECT_EQ(nullptr, chunk_get_head());

   // twice in a row, different texts: each dump has only its own chunks
   const std::string dump2 = take(binding::debug(addr("y;\n"), binding::LANGUAGE_C));
   // The second text has no assignment, so an ASSIGN here could come only from chunks of the first
   // one.
   EXPECT_EQ(std::string::npos, dump2.find("ASSIGN")) << dump2;
}

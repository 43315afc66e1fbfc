/*
 * Checks how a word becomes a token type, from the built-in table, the user's own keywords and
 * files of them, and how these keywords are printed back. The lookup depends on the language flags
 * and the current directive in the global run state, so the fixture saves that state and puts it
 * back, and a helper sets both before a lookup. User keywords are cleared around each test because
 * they take precedence over the table. Tests of messages send the log to a scratch file, which has
 * to be flushed before it is read and detached before it is closed.
 */
#include "keywords.h"

#include "logger.h"
#include "quorvel.h"

#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{

using test_support::read_stream;


//! Keeps the run state, the user keywords and the log as the test found them.
class KeywordsTest : public ::testing::Test
{
protected:
   // Runs once for all tests of the fixture. It must come before the first lookup, since it also
   // extends the C rows to C++ and Objective-C.
   static void SetUpTestSuite()
   {
      init_keywords();
   }

   void SetUp() override
   {
      // The values are saved before anything is changed, so TearDown can restore what was there
      // even if a test stops at a failed assertion.
      m_lang      = cpd.lang_flags;
      m_directive = cpd.directive_type;
      m_errors    = cpd.error_count;
      m_log_file  = log_get_file();
      log_get_mask(m_mask);
      clear_keyword_file();
      // Lookups start outside any directive unless a test says otherwise.
      cpd.directive_type = CT_NONE;
   }

   void TearDown() override
   {
      clear_keyword_file();
      stop_log_capture();
      cpd.lang_flags     = m_lang;
      cpd.directive_type = m_directive;
      cpd.error_count    = m_errors;
   }

   //! Sends the log to a scratch file with only the given severities on.
   void capture_log(std::initializer_list<log_sev_t> sevs)
   {
      // The scratch file has no name to clean up and disappears when it is closed.
      m_capture = std::tmpfile();
      ASSERT_NE(nullptr, m_capture);
      log_init(m_capture);
      // Starting from an empty mask keeps out severities that were on before. An empty list
      // therefore silences the log completely.
      log_mask_t none;
      log_set_mask(none);

      for (auto sev : sevs)
      {
         log_set_sev(sev, true);
      }
   }

   std::string captured()
   {
      // The log may still hold text in its buffer, so it is flushed before the file is read.
      log_flush(false);
      return(read_stream(m_capture));
   }

   // May be called without a capture, as TearDown does after every test. The file part is then
   // skipped and only the mask is restored.
   void stop_log_capture()
   {
      if (m_capture != nullptr)
      {
         // Pending text is written while the scratch file is still the target. The log is then
         // pointed back at its old file before the scratch file is closed, so that it does not
         // keep a closed stream.
         log_flush(false);
         log_init(m_log_file);
         std::fclose(m_capture);
         m_capture = nullptr;
      }
      log_set_mask(m_mask);
   }

   // Sets both parts of the run state on every call, so one lookup does not depend on the one
   // before. The state is left as the lookup leaves it, which lets a test check whether the word
   // changed the directive.
   c_token_t kw(const char *word, std::size_t lang, c_token_t directive = CT_NONE)
   {
      cpd.lang_flags     = lang;
      cpd.directive_type = directive;
      return(find_keyword_type(word, std::strlen(word)));
   }

   std::string write_file(const std::string &content)
   {
      // The process id keeps tests that ctest runs side by side off each other's files.
      std::string name = ::testing::TempDir() + "qvl_kw_" + std::to_string(getpid()) + "_"
                         + std::to_string(++m_file_no) + ".txt";
      // Binary mode writes the bytes exactly as given. The caller removes the file after use.
      FILE        *fp  = std::fopen(name.c_str(), "wb");

      // A fatal assertion cannot be used here, because the function returns a value.
      EXPECT_NE(nullptr, fp);
      std::fwrite(content.data(), 1, content.size(), fp);
      std::fclose(fp);
      return(name);
   }

   std::size_t m_lang      = 0;
   c_token_t   m_directive = CT_NONE;
   int         m_errors    = 0;
   FILE        *m_log_file = nullptr;
   FILE        *m_capture  = nullptr;
   log_mask_t  m_mask;
   int         m_file_no = 0;
};

// A header that may belong to C++ or Objective-C has several flags at once, and a row fits if it
// shares a language with them.
constexpr std::size_t C_HEADER = LANG_FLAG_HEADER | LANG_OC | LANG_CPP;

} // namespace


TEST_F(KeywordsTest, TableIsSorted)
{
   // Guards the order of the built-in rows, so a keyword added in the wrong place is noticed here
   // instead of as a failed lookup elsewhere.
   EXPECT_TRUE(keywords_are_sorted());
}


TEST_F(KeywordsTest, LookupByLanguage)
{
   // CT_WORD is the answer for a word that is no keyword in the given language. So class is a
   // plain word in C and a keyword in C++, and typeof has one type in C and another in C#.
   struct
   {
      const char  *word;
      std::size_t lang;
      c_token_t   expect;
   } const cases[] =
   {
      // C rows reach C++ and Objective-C through init_keywords
      { "bool",            LANG_CPP,            CT_TYPE             },
      { "typeof",          LANG_CPP,            CT_DECLTYPE         },
      { "__attribute__",   LANG_CPP,            CT_ATTRIBUTE        },
      { "__attribute__",   LANG_OC,             CT_ATTRIBUTE        },
      { "restrict",        C_HEADER,            CT_QUALIFIER        },
      { "class",           LANG_C,              CT_WORD             },
      { "class",           LANG_CPP,            CT_CLASS            },
      { "const_cast",      LANG_JAVA,           CT_WORD             },
      { "const_cast",      LANG_CPP,            CT_TYPE_CAST        },
      { "int",             LANG_PAWN,           CT_WORD             },
      { "int",             LANG_ECMA,           CT_TYPE             },
      { "static",          LANG_PAWN,           CT_QUALIFIER        },
      { "Q_OBJECT",        LANG_CPP,            CT_COMMENT_EMBED    },
      { "@end",            LANG_OC,             CT_OC_END           },
      { "@end",            LANG_CPP,            CT_WORD             },
      { "true",            LANG_VALA,           CT_WORD             },
      { "foreach_reverse", LANG_D,              CT_FOR              },
      { "unknownword",     LANG_CPP,            CT_WORD             },
      { "zzzzzzzzzzzzzzz", LANG_ALL,            CT_WORD             },
      { "@",               LANG_OC,             CT_WORD             },
      { "i",               LANG_CPP,            CT_WORD             },   // a prefix of "if"
      { "ifx",             LANG_CPP,            CT_WORD             },
      { "If",              LANG_CPP,            CT_WORD             },   // letter case counts
      // words with several rows: the first fitting one wins
      { "@interface",      LANG_OC,             CT_OC_INTF          },
      { "@interface",      LANG_JAVA,           CT_CLASS            },
      { "@interface",      C_HEADER,            CT_OC_INTF          },
      { "asm",             LANG_C,              CT_ASM              },
      { "asm",             LANG_JAVA,           CT_WORD             },
      { "assert",          LANG_JAVA,           CT_ASSERT           },
      { "assert",          LANG_D,              CT_FUNCTION         },
      { "assert",          LANG_PAWN,           CT_FUNCTION         },
      { "char",            LANG_PAWN,           CT_CHAR             },
      { "char",            LANG_C,              CT_TYPE             },
      { "native",          LANG_PAWN,           CT_NATIVE           },
      { "native",          LANG_JAVA,           CT_QUALIFIER        },
      { "package",         LANG_D,              CT_ACCESS           },
      { "package",         LANG_JAVA,           CT_PACKAGE          },
      { "synchronized",    LANG_ECMA,           CT_QUALIFIER        },
      { "synchronized",    LANG_JAVA,           CT_SYNCHRONIZED     },
      { "typeof",          LANG_C,              CT_DECLTYPE         },
      { "typeof",          LANG_CS,             CT_SIZEOF           },
      { "volatile",        LANG_CS,             CT_QUALIFIER        },
      { "volatile",        LANG_D,              CT_VOLATILE         },
      { "import",          LANG_JAVA,           CT_IMPORT           },
      { "import",          LANG_OC,             CT_WORD             },   // only as a directive
      { "else",            LANG_PAWN,           CT_ELSE             },
      { "defined",         LANG_PAWN,           CT_DEFINED          },
      { "defined",         LANG_C,              CT_WORD             },
      { "this",            LANG_OC | LANG_CPP,  CT_THIS             },
      { "self",            LANG_OC,             CT_THIS             },
   };

   for (const auto &c : cases)
   {
      // The lookup is repeated for the message to show the type that was really found. It gives
      // the same result, as the helper sets the state again.
      EXPECT_EQ(c.expect, kw(c.word, c.lang))
         << c.word << " in " << c.lang << ": " << get_token_name(kw(c.word, c.lang));
   }
}


TEST_F(KeywordsTest, LookupInsideDirectives)
{
   // CT_PREPROC is the state in which the name of the directive itself is looked up; a specific
   // type means that the lookup is in the rest of that directive. So int is a plain word after #if
   // but a type in the body of a #define, and define means nothing outside a directive.
   struct
   {
      const char  *word;
      std::size_t lang;
      c_token_t   directive;
      c_token_t   expect;
   } const cases[] =
   {
      { "define",    LANG_C,    CT_PREPROC,   CT_PP_DEFINE   },
      { "define",    LANG_C,    CT_NONE,      CT_WORD        },
      { "if",        LANG_CPP,  CT_PREPROC,   CT_PP_IF       },
      { "if",        LANG_CPP,  CT_PP_IF,     CT_PP_IF       },
      { "if",        LANG_CPP,  CT_PP_DEFINE, CT_IF          },   // a #define body is code
      { "int",       LANG_CPP,  CT_PP_IF,     CT_WORD        },
      { "int",       LANG_CPP,  CT_PP_DEFINE, CT_TYPE        },
      { "else",      LANG_C,    CT_PREPROC,   CT_PP_ELSE     },
      { "elif",      LANG_PAWN, CT_PREPROC,   CT_WORD        },
      { "elseif",    LANG_PAWN, CT_PREPROC,   CT_PP_ELSE     },
      { "defined",   LANG_C,    CT_PP_IF,     CT_PP_DEFINED  },
      { "defined",   LANG_PAWN, CT_PP_IF,     CT_WORD        },
      { "assert",    LANG_PAWN, CT_PREPROC,   CT_PP_ASSERT   },
      { "import",    LANG_OC,   CT_PREPROC,   CT_PP_INCLUDE  },
      { "import",    C_HEADER,  CT_PREPROC,   CT_PP_INCLUDE  },
      { "include",   LANG_CPP,  CT_PREPROC,   CT_PP_INCLUDE  },   // widened C row
      { "include",   LANG_JAVA, CT_PREPROC,   CT_WORD        },
      { "__has_include", LANG_OC, CT_PP_IF,   CT_CNG_HASINC  },
      { "asm",       LANG_C,    CT_PREPROC,   CT_PP_ASM      },
      { "property",  LANG_CS,   CT_PREPROC,   CT_PP_PROPERTY },
      { "region",    LANG_JAVA, CT_PREPROC,   CT_PP_REGION   },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.expect, kw(c.word, c.lang, c.directive))
         << c.word << " in " << c.lang << " directive " << get_token_name(c.directive);
   }
}


// Looking up these operators has a side effect: it sets the directive state to CT_PREPROC,
// although no "#" came before. The second call shows that this also happens inside a #define, and
// the last one that an ordinary word leaves the state alone.
TEST_F(KeywordsTest, PragmaOperatorsActAsDirectives)
{
   EXPECT_EQ(CT_PP_PRAGMA, kw("_Pragma", LANG_C, CT_NONE));
   EXPECT_EQ(CT_PREPROC, cpd.directive_type);
   EXPECT_EQ(CT_PP_PRAGMA, kw("__pragma", LANG_CPP, CT_PP_DEFINE));
   EXPECT_EQ(CT_PREPROC, cpd.directive_type);
   // the plain word only inside a directive
   EXPECT_EQ(CT_WORD, kw("pragma", LANG_C, CT_NONE));
   EXPECT_EQ(CT_NONE, cpd.directive_type);
}


TEST_F(KeywordsTest, LengthLimitsTheWord)
{
   cpd.lang_flags     = LANG_CPP;
   cpd.directive_type = CT_NONE;
   // The words are not terminated, so only the length decides what is read. Three bytes give int,
   // four give intx, and the if starts at offset 6, after the two blanks.
   const char text[] = "intx  if(";

   EXPECT_EQ(CT_TYPE, find_keyword_type(text, 3));
   EXPECT_EQ(CT_WORD, find_keyword_type(text, 4));
   EXPECT_EQ(CT_IF, find_keyword_type(text + 6, 2));
   // An empty word is neither a keyword nor a plain word, so the answer is CT_NONE instead of
   // CT_WORD.
   EXPECT_EQ(CT_NONE, find_keyword_type(text, 0));

   // a NUL inside the given length is part of the word, not its end
   const char with_nul[] = { 'i', 'n', 't', 0, 'x' };
   // All five bytes count. A comparison that stopped at the NUL would take this for int.
   EXPECT_EQ(CT_WORD, find_keyword_type(with_nul, sizeof(with_nul)));
}


// Words of no keyword's length and first byte are answered before the table
// is searched: the longest keywords, words one byte longer, far longer
// words and bytes beyond ASCII are still looked up right.
TEST_F(KeywordsTest, KeywordShapesDecideOnlyWhatTheTableCannotHold)
{
   cpd.lang_flags     = LANG_OC | LANG_C;
   cpd.directive_type = CT_NONE;
   // The changed words differ from a keyword by one byte. "__unsafe_unretainee" and "inx" keep the
   // length and first byte of a keyword, so only the full comparison can reject them. The word
   // that starts with byte C3 matters because such a byte is negative where char is signed.
   const struct
   {
      const char *word;
      bool       keyword;
   } cases[] =
   {
      { "API_DEPRECATED_WITH_REPLACEMENT",  true  },
      { "API_DEPRECATED_WITH_REPLACEMENTS", false },
      { "__unsafe_unretained",              true  },
      { "__unsafe_unretainee",              false },
      { "int",                              true  },
      { "inx",                              false },
      { "i",                                false },
      { "_",                                false },
      { "\xC3\xA9",                         false },
      { "a_name_far_longer_than_any_keyword_of_the_table", false },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.keyword, find_keyword_type(c.word, std::strlen(c.word)) != CT_WORD) << c.word;
   }
}


TEST_F(KeywordsTest, UserKeywordsComeFirstInExactCase)
{
   capture_log({ LDYNKW });
   // Gives a built-in type the meaning of a plain word. The user's entry wins outside and inside a
   // directive alike.
   add_keyword("int", CT_WORD);
   add_keyword("MyType", CT_TYPE);

   EXPECT_EQ(CT_WORD, kw("int", LANG_CPP));
   EXPECT_EQ(CT_WORD, kw("int", LANG_C, CT_PP_IF));
   // User keywords are tied to no language and no directive, so the same entry is found for Pawn
   // and for Java.
   EXPECT_EQ(CT_TYPE, kw("MyType", LANG_PAWN));
   EXPECT_EQ(CT_TYPE, kw("MyType", LANG_JAVA, CT_PREPROC));
   EXPECT_EQ(CT_WORD, kw("mytype", LANG_CPP));
   EXPECT_EQ(CT_WORD, kw("MyTyp", LANG_CPP));

   // Adding a word again replaces its type, and the log reports a change instead of an addition.
   add_keyword("MyType", CT_MACRO_OPEN);
   EXPECT_EQ(CT_MACRO_OPEN, kw("MyType", LANG_CPP));

   const std::string log = captured();
   // The number after the function name is part of the expected text, so these checks fail when
   // that number changes in the log.
   EXPECT_NE(std::string::npos, log.find("add_keyword(432): added 'int' as 'WORD'\n")) << log;
   EXPECT_NE(std::string::npos, log.find("add_keyword(432): added 'MyType' as 'TYPE'\n")) << log;
   EXPECT_NE(std::string::npos, log.find("add_keyword(425): changed 'MyType' to 'MACRO_OPEN'\n")) << log;

   // Clearing removes only the user's entries, and int is a type again.
   clear_keyword_file();
   EXPECT_EQ(CT_TYPE, kw("int", LANG_CPP));
   EXPECT_EQ(CT_WORD, kw("MyType", LANG_CPP));
}


TEST_F(KeywordsTest, KeywordFileAddsTypesAndReportsBadLines)
{
   const std::string name = write_file(
      "alpha\n"                    // 1
      "# only a comment\n"         // 2
      "   \t \n"                   // 3
      "beta # trailing comment\n"  // 4
      "two words\n"                // 5
      "9lives\n"                   // 6
      "\"gamma\"\n"                // 7: quotes are removed
      "_under#x y\n"               // 8: the comment cuts the second word
      "$dollar\n"                  // 9
      "\xc3\xa9t\xc3\xa9\n");      // 10: a UTF-8 word may start a keyword

   // Both severities are on, so that the messages about bad lines reach the scratch file.
   capture_log({ LWARN, LERR });
   cpd.error_count = 0;
   EXPECT_EQ(0, load_keyword_file(name.c_str()));
   EXPECT_EQ(2, cpd.error_count);

   for (const char *word : { "alpha", "beta", "gamma", "_under", "$dollar", "\xc3\xa9t\xc3\xa9" })
   {
      EXPECT_EQ(CT_TYPE, kw(word, LANG_JAVA)) << word;
   }
   // A line with two words is refused as a whole, so its first word is not added either.
   EXPECT_EQ(CT_WORD, kw("two", LANG_JAVA));
   EXPECT_EQ(CT_WORD, kw("9lives", LANG_JAVA));

   const std::string log = captured();
   // The message gives the file, the number of the line and its first word.
   EXPECT_NE(std::string::npos, log.find(name + ":5 Invalid line (starts with 'two')\n")) << log;
   EXPECT_NE(std::string::npos, log.find(name + ":6 Invalid line (starts with '9lives')\n")) << log;
   std::remove(name.c_str());
}


TEST_F(KeywordsTest, KeywordFileDiagnosticsFollowTheLogMaskButAlwaysCount)
{
   const std::string name = write_file("1bad\n");

   // With every severity off nothing is written, yet the error count still rises to 1, because
   // counting does not depend on the mask.
   capture_log({});
   cpd.error_count = 0;
   EXPECT_EQ(0, load_keyword_file(name.c_str()));
   EXPECT_EQ(1, cpd.error_count);
   EXPECT_EQ("", captured());
   std::remove(name.c_str());
}


TEST_F(KeywordsTest, KeywordFileLongLinesAreReadInPieces)
{
   // 300 letters: read as a piece of 255 and one of 45, each its own line.
   const std::string name = write_file(std::string(300, 'k') + "\n2bad\n");

   capture_log({ LWARN });
   cpd.error_count = 0;
   EXPECT_EQ(0, load_keyword_file(name.c_str()));
   EXPECT_EQ(1, cpd.error_count);
   // Both pieces have become keywords of their own, one with 255 letters and one with 45.
   EXPECT_EQ(CT_TYPE, kw(std::string(255, 'k').c_str(), LANG_C));
   EXPECT_EQ(CT_TYPE, kw(std::string(45, 'k').c_str(), LANG_C));

   const std::string log = captured();
   // The bad line is the second one in the file but is reported as 3, because the long line was
   // read in two pieces and each piece was counted.
   EXPECT_NE(std::string::npos, log.find(name + ":3 Invalid line (starts with '2bad')\n")) << log;
   std::remove(name.c_str());
}


TEST_F(KeywordsTest, MissingKeywordFileIs74)
{
   // The file is not created, so opening it must fail.
   const std::string name = ::testing::TempDir() + "qvl_no_such_keyword_file.txt";

   capture_log({ LERR });
   cpd.error_count = 0;
   // The return value tells a file that cannot be opened from one with bad lines, which gives 0.
   // The error is counted once.
   EXPECT_EQ(74, load_keyword_file(name.c_str()));
   EXPECT_EQ(1, cpd.error_count);

   const std::string log = captured();
   // Position 0 means that the message is the first thing in the log.
   EXPECT_EQ(0u, log.find("load_keyword_file: fopen(" + name + ") failed: ")) << log;
   // The message ends with the error number, and for a missing file that is ENOENT, which is 2.
   EXPECT_NE(std::string::npos, log.find("(2)\n")) << log;
}


TEST_F(KeywordsTest, PrintKeywordsWritesDirectivesInByteOrder)
{
   // The words are added in an order other than the expected one, so the output has to be sorted.
   // In byte order capitals come before small letters, and ELSE_M comes before END because L is
   // less than N.
   add_keyword("my_type", CT_TYPE);
   add_keyword("BEGIN", CT_MACRO_OPEN);
   add_keyword("END", CT_MACRO_CLOSE);
   add_keyword("ELSE_M", CT_MACRO_ELSE);
   add_keyword("flag", CT_BOOL);

   FILE *fp = std::tmpfile();
   ASSERT_NE(nullptr, fp);
   print_keywords(fp);
   const std::string out = read_stream(fp);
   std::fclose(fp);

   // The words are padded to a fixed column. For the macro lines that is after 32 characters, 11 +
   // 21 or 12 + 20, and for the set and type lines after 33, 9 + 24 or 5 + 28. Built-in keywords
   // are not printed.
   const std::string expect =
      "macro-open " + std::string(21, ' ') + "BEGIN\n"
      + "macro-else " + std::string(21, ' ') + "ELSE_M\n"
      + "macro-close " + std::string(20, ' ') + "END\n"
      + "set BOOL " + std::string(24, ' ') + "flag\n"
      + "type " + std::string(28, ' ') + "my_type\n";
   EXPECT_EQ(expect, out);
}


TEST_F(KeywordsTest, TokenPatternClasses)
{
   // Related types can have different classes: the while that ends a do loop is kept apart from an
   // ordinary while, and CT_D_VERSION from CT_D_VERSION_IF. Types without a pattern, such as
   // CT_RETURN and CT_NONE, give TPC_NONE.
   struct
   {
      c_token_t             type;
      token_pattern_class_e expect;
   } const cases[] =
   {
      { CT_WHILE,       TPC_PAREN_BODY     },
      { CT_WHILE_OF_DO, TPC_WHILE_OF_DO    },
      { CT_ELSEIF,      TPC_PAREN_BODY     },
      { CT_ELSE,        TPC_ELSE           },
      { CT_RETURN,      TPC_NONE           },
      { CT_DO,          TPC_BODY           },
      { CT_GETSET,      TPC_BODY           },
      { CT_CATCH,       TPC_OPT_PAREN_BODY },
      { CT_D_VERSION,   TPC_OPT_PAREN_BODY },
      { CT_D_VERSION_IF, TPC_PAREN_BODY    },
      { CT_LOCK,        TPC_PAREN_BODY     },
      { CT_NAMESPACE,   TPC_NAMESPACE      },
      { CT_INVARIANT,   TPC_INVARIANT      },
      { CT_NONE,        TPC_NONE           },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.expect, get_token_pattern_class(c.type)) << get_token_name(c.type);
   }
}

/*
 * Checks how language names, flag bits and file extensions map to each other, and how the user's
 * own extensions are stored and printed. Plain lookups run through arrays of cases, so a new case
 * is a new row. The user-extension tests fill the global g_ext_map through extension_add and then
 * look at file name lookups or at the printed text. The fixture sets that map aside and empties it
 * before a test and puts it back afterwards, so tests do not depend on their order.
 */
#include "quorvel.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

//! Starts and ends every test with an empty user extension map.
class LanguagesTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      // The copy has to come before the clear, or the former entries would be lost.
      m_saved = g_ext_map;
      g_ext_map.clear();
   }

   void TearDown() override
   {
      g_ext_map = m_saved;
   }

   std::map<std::string, std::string> m_saved;
};


std::string printed_extensions()
{
   // The temporary stream is open for update, so the same handle serves for writing and reading
   // back, and its file is gone after fclose.
   FILE *fp = std::tmpfile();

   EXPECT_NE(nullptr, fp);
   print_extensions(fp);
   const std::string res = test_support::read_stream(fp);
   std::fclose(fp);
   return(res);
}

} // namespace


TEST_F(LanguagesTest, FlagsFromName)
{
   // Case is ignored but the whole name must match, so "CPPX" and "C++" give 0. Combined names
   // carry the union of their parts: "oc+" is 0x20 | 0x2 = 0x22, and "c-header" adds 0x2000 to
   // that.
   struct
   {
      const char  *name;
      std::size_t flags;
   } const cases[] =
   {
      { "C",        0x1    },
      { "cpp",      0x2    },
      { "d",        0x4    },
      { "Cs",       0x8    },
      { "vala",     0x40   },
      { "JAVA",     0x10   },
      { "pawn",     0x80   },
      { "OC",       0x20   },
      { "oc+",      0x22   },
      { "cs+",      0xa    },
      { "ecma",     0x100  },
      { "c-header", 0x2022 },
      { "C++",      0      },
      { "",         0      },
      { "CPPX",     0      },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.flags, language_flags_from_name(c.name)) << c.name;
   }
   EXPECT_EQ(0u, language_flags_from_name(nullptr));
}


TEST_F(LanguagesTest, NameFromFlags)
{
   struct
   {
      std::size_t flags;
      const char  *name;
   } const cases[] =
   {
      { 0x22,   "OC+"      },
      { 0x2,    "CPP"      },
      { 0x3,    "C"        },     // first entry sharing a bit
      { 0xa,    "CS+"      },
      { 0x2022, "C-Header" },
      { 0x2020, "OC"       },     // no exact match: the first sharing a bit
      { 0x2002, "CPP"      },
      { 0x100,  "ECMA"     },
      { 0x1000, "???"      },
      { 0,      "???"      },
   };

   for (const auto &c : cases)
   {
      EXPECT_STREQ(c.name, language_name_from_flags(c.flags)) << std::hex << c.flags;
   }
}


TEST_F(LanguagesTest, FlagsFromFilename)
{
   // Exact spelling is tried before the case-blind step, which keeps "x.C" (C++) apart from "x.c"
   // (C). "x.CC" has no exact entry and is found as ".cc". A name that matches nothing, even an
   // empty one, counts as C.
   struct
   {
      const char  *file;
      std::size_t flags;
   } const cases[] =
   {
      { "x.C",           LANG_CPP                              },
      { "x.c",           LANG_C                                },
      { "x.CC",          LANG_CPP                              },   // case-blind step
      { "x.H",           LANG_CPP | LANG_OC | LANG_FLAG_HEADER },
      { "dir/x.h",       LANG_CPP | LANG_OC | LANG_FLAG_HEADER },
      { "x.cp",          LANG_CPP                              },
      { "x.cpp",         LANG_CPP                              },
      { "x.CPP",         LANG_CPP                              },
      { "x.c++",         LANG_CPP                              },
      { "x.inl",         LANG_PAWN                             },
      { "x.sma",         LANG_PAWN                             },
      { "x.p",           LANG_PAWN                             },
      { "x.mm",          LANG_OC | LANG_CPP                    },
      { "x.m",           LANG_OC                               },
      { "x.sqc",         LANG_C                                },
      { "x.es",          LANG_ECMA                             },
      { "x.di",          LANG_D                                },
      { "x.d",           LANG_D                                },
      { "x.cs",          LANG_CS                               },
      { "x.JAVA",        LANG_JAVA                             },
      { "x.vala",        LANG_VALA                             },
      { "Makefile",      LANG_C                                },
      { "x.txt",         LANG_C                                },
      { "",              LANG_C                                },
      { "xcpp",          LANG_C                                },   // the dot belongs to the extension
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.flags, language_flags_from_filename(c.file)) << c.file;
   }
}


TEST_F(LanguagesTest, UserExtensionsComeFirst)
{
   // The answer is the language's own spelling, "CPP", not the caller's. The entry overrides the
   // built-in ".p" alone, so ".pawn" stays PAWN.
   EXPECT_STREQ("CPP", extension_add(".p", "cpp"));
   EXPECT_EQ(LANG_CPP, language_flags_from_filename("x.p"));
   EXPECT_EQ(LANG_PAWN, language_flags_from_filename("x.pawn"));

   // an exact built-in match beats a case-blind user match
   EXPECT_STREQ("OC+", extension_add(".Xyz", "oc+"));
   EXPECT_EQ(LANG_OC | LANG_CPP, language_flags_from_filename("a.xyz"));
   EXPECT_STREQ("JAVA", extension_add(".C", "java"));
   EXPECT_EQ(LANG_JAVA, language_flags_from_filename("a.C"));
   // The user's ".C" fits this name only if case is ignored, so the exact built-in ".c" decides.
   EXPECT_EQ(LANG_C, language_flags_from_filename("a.c"));

   // a later file_ext for the same extension replaces the language
   EXPECT_STREQ("D", extension_add(".p", "D"));
   EXPECT_EQ(LANG_D, language_flags_from_filename("x.p"));

   // no language: refused, nothing stored
   const auto before = g_ext_map;
   EXPECT_EQ(nullptr, extension_add(".q", "cobol"));
   EXPECT_EQ(nullptr, extension_add(".q", nullptr));
   EXPECT_EQ(before, g_ext_map);
   EXPECT_EQ(LANG_C, language_flags_from_filename("x.q"));
}


TEST_F(LanguagesTest, PrintExtensions)
{
   EXPECT_EQ("", printed_extensions());

   extension_add(".tpp", "CPP");
   extension_add(".ipp", "cpp");
   extension_add(".pwn", "pawn");
   extension_add(".hh", "c-header");
   // Each language gets one line, and its extensions come out in sorted order: ".ipp" stands
   // before ".tpp" although it was added later.
   EXPECT_EQ("file_ext CPP .ipp .tpp\n"
             "file_ext PAWN .pwn\n"
             "file_ext C-Header .hh\n", printed_extensions());
}


TEST_F(LanguagesTest, PrintExtensionsQuotesWhatTheReaderWouldSplit)
{
   extension_add(".ch", "CPP");
   extension_add("with blank", "CPP");
   extension_add("a,b", "CPP");
   extension_add("", "D");
   // A comma, a blank or an empty extension brings quotes, while a plain ".ch" goes without.
   EXPECT_EQ("file_ext CPP .ch \"a,b\" \"with blank\"\n"
             "file_ext D \"\"\n", printed_extensions());
}


TEST_F(LanguagesTest, BuiltInExtensionWalk)
{
   int         idx = 0;
   std::string all;

   // The call advances idx itself, also when it returns null. The 24 extensions plus the null that
   // ends the loop therefore leave idx at 25.
   while (const char *ext = get_file_extension(idx))
   {
      all += ext;
      all += ' ';
   }
   EXPECT_EQ(".c .cpp .d .cs .vala .java .pawn .p .sma .inl .h .cxx .hpp .hxx .cc .cp "
             ".C .CPP .c++ .di .m .mm .sqc .es ", all);
   EXPECT_EQ(25, idx);
   EXPECT_EQ(nullptr, get_file_extension(idx));
   EXPECT_EQ(26, idx);
   int negative = -1;
   // An index below the range is answered with null and still moves on by one, from -1 to 0.
   EXPECT_EQ(nullptr, get_file_extension(negative));
   EXPECT_EQ(0, negative);
}


TEST_F(LanguagesTest, EndsWith)
{
   // The last argument tells whether case counts.
   EXPECT_TRUE(ends_with("file.cpp", ".cpp", true));
   EXPECT_FALSE(ends_with("file.CPP", ".cpp", true));
   EXPECT_TRUE(ends_with("file.CPP", ".cpp", false));
   EXPECT_FALSE(ends_with(".c", "x.c", false));      // ending longer than the text
   EXPECT_TRUE(ends_with("abc", "", true));
   EXPECT_TRUE(ends_with("abc", "abc", true));
}

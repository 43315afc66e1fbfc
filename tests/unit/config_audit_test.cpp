#include "keywords.h"

#include "quorvel.h"

#include <gtest/gtest.h>

#include <cstring>

/*
 * The script-binding layer has no start-up of its own: its initialisation
 * only registers the options. The keyword table must therefore already give
 * the C keywords to C++ and Objective-C before any start-up code runs.
 *
 * These tests deliberately do not call init_keywords(); they see what any
 * caller sees when run on their own (ctest runs every test in a process of
 * its own).
 */
TEST(KeywordTablePreparation, CKeywordsReachCppAndObjectiveCWithoutStartUp)
{
   const std::size_t saved_lang      = cpd.lang_flags;
   const c_token_t   saved_directive = cpd.directive_type;

   struct
   {
      const char  *word;
      std::size_t lang;
      c_token_t   type;
   } const cases[] =
   {
      { "unsigned",      LANG_CPP, CT_TYPE      },
      { "bool",          LANG_CPP, CT_TYPE      },
      { "typeof",        LANG_CPP, CT_DECLTYPE  },
      { "__attribute__", LANG_OC,  CT_ATTRIBUTE },
      { "inline",        LANG_OC,  CT_QUALIFIER },
      { "unsigned",      LANG_JAVA, CT_WORD     },
   };

   cpd.directive_type = CT_NONE;

   for (const auto &c : cases)
   {
      cpd.lang_flags = c.lang;
      EXPECT_EQ(c.type, find_keyword_type(c.word, std::strlen(c.word))) << c.word;
   }
   // Preparing the table again at start-up changes nothing.
   init_keywords();
   cpd.lang_flags = LANG_CPP;
   EXPECT_EQ(CT_TYPE, find_keyword_type("unsigned", 8));
   cpd.lang_flags = LANG_JAVA;
   EXPECT_EQ(CT_WORD, find_keyword_type("unsigned", 8));

   cpd.lang_flags     = saved_lang;
   cpd.directive_type = saved_directive;
}

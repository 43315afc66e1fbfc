#include "punctuators.h"

#include "options.h"
#include "quorvel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

namespace options = quorvel::options;


class PunctuatorsTest : public ::testing::Test
{
protected:
   void TearDown() override
   {
      options::enable_digraphs = false;
   }
};


struct punc_case_t
{
   const char  *input;
   std::size_t lang;
   bool        digraphs;
   const char  *expected_tag;   //!< null: no match
   c_token_t   expected_type;
};


TEST_F(PunctuatorsTest, LongestValidMatchPerLanguage)
{
   const punc_case_t cases[] =
   {
      { "<<=x",    LANG_C,    false, "<<=",    CT_ASSIGN       },
      { ">>>=",    LANG_C,    false, ">>",     CT_SHIFT        },
      { ">>>=",    LANG_JAVA, false, ">>>=",   CT_ASSIGN       },
      { ">>>a",    LANG_ECMA, false, ">>>",    CT_ARITH        },
      { "!<",      LANG_C,    false, "!",      CT_NOT          },
      { "!<>=",    LANG_D,    false, "!<>=",   CT_COMPARE      },
      { "!<>x",    LANG_D,    false, "!<>",    CT_COMPARE      },
      { "<=>",     LANG_CPP,  false, "<=>",    CT_COMPARE      },
      { "<=>",     LANG_C,    false, "<=",     CT_COMPARE      },
      { "->*",     LANG_CPP,  false, "->*",    CT_MEMBER       },
      { "->",      LANG_PAWN, false, "-",      CT_MINUS        },
      { "::",      LANG_PAWN, false, ":",      CT_COLON        },
      { "::",      LANG_CS,   false, "::",     CT_DC_MEMBER    },
      { "...",     LANG_JAVA, false, "...",    CT_ELLIPSIS     },
      { "...",     LANG_CS,   false, ".",      CT_DOT          },
      { "..",      LANG_D,    false, "..",     CT_RANGE        },
      { "=>",      LANG_CS,   false, "=>",     CT_LAMBDA       },
      { "=>",      LANG_C,    false, "=",      CT_ASSIGN       },
      { "?.",      LANG_CS,   false, "?.",     CT_NULLCOND     },
      { "??",      LANG_VALA, false, "??",     CT_COMPARE      },
      { "#",       LANG_JAVA, false, nullptr,  CT_NONE         },
      { "#",       LANG_PAWN, false, "#",      CT_POUND        },
      { "##",      LANG_CPP,  false, "##",     CT_PP           },
      { "#@",      LANG_OC,   false, "#@",     CT_POUND        },
      { "$",       LANG_D,    false, "$",      CT_COMPARE      },
      { "$",       LANG_C,    false, nullptr,  CT_NONE         },
      { "@",       LANG_C,    false, nullptr,  CT_NONE         },
      { "@",       LANG_OC,   false, "@",      CT_OC_AT        },
      { "===",     LANG_ECMA, false, "===",    CT_COMPARE      },
      { "===",     LANG_C,    false, "==",     CT_COMPARE      },
      { "[]",      LANG_C,    false, "[]",     CT_TSQUARE      },
      { "++",      LANG_C,    false, "++",     CT_INCDEC_AFTER },
      { "\f",      LANG_C,    false, "\f",     CT_FORM_FEED    },
      // digraphs and trigraphs need the option, except "%:@"
      { "<%",      LANG_C,    false, "<",      CT_ANGLE_OPEN   },
      { "<%",      LANG_C,    true,  "<%",     CT_BRACE_OPEN   },
      { "<%",      LANG_JAVA, true,  "<",      CT_ANGLE_OPEN   },
      { "%:@",     LANG_C,    false, "%:@",    CT_POUND        },
      { "%:%:",    LANG_CPP,  true,  "%:%:",   CT_PP           },
      { "%:%",     LANG_CPP,  true,  "%:",     CT_POUND        },
      { "<::>",    LANG_CPP,  true,  "<::>",   CT_TSQUARE      },
      { "<::",     LANG_CPP,  true,  "<:",     CT_SQUARE_OPEN  },
      { "?\?=",    LANG_C,    true,  "?\?=",   CT_POUND        },
      { "?\?=",    LANG_C,    false, "?",      CT_QUESTION     },
      { "?\?=",    LANG_CS,   false, "?\?=",   CT_COMPARE      },
      { "?\?=",    LANG_CS,   true,  "?\?=",   CT_COMPARE      },
      { "?\?=?\?=",  LANG_OC,   true,  "?\?=?\?=", CT_PP         },
      { "?\?!?\?!",  LANG_C,    true,  "?\?!?\?!", CT_BOOL       },
      { "?\?(?\?)x", LANG_C,    true,  "?\?(?\?)", CT_TSQUARE    },
      { "?\?/",    LANG_C,    true,  "?",      CT_QUESTION     },
   };

   for (const punc_case_t &tc : cases)
   {
      options::enable_digraphs = tc.digraphs;
      const chunk_tag_t *row = find_punctuator(tc.input, tc.lang);

      if (tc.expected_tag == nullptr)
      {
         EXPECT_EQ(nullptr, row) << "input '" << tc.input << "' lang " << tc.lang;
         continue;
      }
      ASSERT_NE(nullptr, row) << "input '" << tc.input << "' lang " << tc.lang;
      EXPECT_STREQ(tc.expected_tag, row->tag) << "input '" << tc.input << "' lang " << tc.lang;
      EXPECT_EQ(tc.expected_type, row->type) << "input '" << tc.input << "' lang " << tc.lang;
   }
}


TEST_F(PunctuatorsTest, NullEmptyAndUnknownInput)
{
   EXPECT_EQ(nullptr, find_punctuator(nullptr, LANG_ALL));
   EXPECT_EQ(nullptr, find_punctuator("", LANG_ALL));
   EXPECT_EQ(nullptr, find_punctuator("a+", LANG_ALL));
   EXPECT_EQ(nullptr, find_punctuator("`", LANG_ALL));
   EXPECT_EQ(nullptr, find_punctuator("\\", LANG_ALL));
   // the marker bits of a language set match nothing on their own
   EXPECT_EQ(nullptr, find_punctuator("+", LANG_FLAG_HEADER));
}


TEST_F(PunctuatorsTest, OnlySixCharactersAreExamined)
{
   options::enable_digraphs = true;
   const chunk_tag_t *row = find_punctuator("?\?=?\?=?\?=", LANG_C);

   ASSERT_NE(nullptr, row);
   EXPECT_STREQ("?\?=?\?=", row->tag);
}


TEST_F(PunctuatorsTest, TableShape)
{
   EXPECT_EQ(28u, punctuator_row_count(1));
   EXPECT_EQ(3u, punctuator_row_count(6));
   EXPECT_EQ(0u, punctuator_row_count(5));
   EXPECT_EQ(0u, punctuator_row_count(7));

   const std::vector<lookup_entry_t> &table = punc_table();


   // every group is sorted and its counts agree with its length
   for (std::size_t idx = 0; idx < table.size(); idx++)
   {
      const std::size_t left = static_cast<unsigned char>(table[idx].left_in_group);

      for (std::size_t sib = 1; sib <= left; sib++)
      {
         ASSERT_LT(idx + sib, table.size());
         EXPECT_LT(static_cast<unsigned char>(table[idx + sib - 1].ch),
                   static_cast<unsigned char>(table[idx + sib].ch));
         EXPECT_EQ(left - sib, static_cast<unsigned char>(table[idx + sib].left_in_group));
      }
      idx += left;
   }
}


TEST_F(PunctuatorsTest, EveryRowIsFoundUnderItsOwnLanguages)
{
   options::enable_digraphs = true;
   std::size_t rows = 0;

   for (const lookup_entry_t &node : punc_table())
   {
      for (const chunk_tag_t *tag : { node.tag, node.tag2 })
      {
         if (tag == nullptr)
         {
            continue;
         }
         rows++;
         const chunk_tag_t *found = find_punctuator(tag->tag, tag->lang_flags & LANG_ALL);

         ASSERT_NE(nullptr, found) << tag->tag;
         EXPECT_STREQ(tag->tag, found->tag);
      }
   }
   std::size_t total = 0;

   for (std::size_t len = 1; len <= 6; len++)
   {
      total += punctuator_row_count(len);
   }
   EXPECT_EQ(total, rows);
}

} // namespace

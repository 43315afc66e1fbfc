/**
 * Tests of the end of the per-file pipeline and of the fatal end of an
 * internal inconsistency.
 */
#include "options.h"
#include "options_for_QT.h"
#include "quorvel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace quorvel;


namespace
{

class PipelineTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      register_options();
      end_options_for_QT_file();
   }

   void TearDown() override
   {
      end_options_for_QT_file();
      options::use_options_overriding_for_qt_macros.reset();
      options::sp_inside_fparens.reset();
      options::sp_after_comma.reset();
   }
};


TEST_F(PipelineTest, EndOfFileGivesBackOptionsForcedByAnUnclosedQtMacro)
{
   options::use_options_overriding_for_qt_macros = true;
   options::sp_inside_fparens                    = IARF_ADD;
   options::sp_after_comma                       = IARF_FORCE;

   // The spacing pass met SIGNAL( and the file ended before its ')'.
   save_set_options_for_QT(1);
   ASSERT_EQ(IARF_REMOVE, options::sp_inside_fparens());

   quorvel_end();

   EXPECT_FALSE(QT_SIGNAL_SLOT_found);
   EXPECT_EQ(IARF_ADD, options::sp_inside_fparens());
   EXPECT_EQ(IARF_FORCE, options::sp_after_comma());
}


file_mem text_input(const std::string &text)
{
   file_mem fm;

   fm.raw.assign(text.begin(), text.end());
   fm.data.assign(text.begin(), text.end());
   fm.enc = ENC_ASCII;
   return(fm);
}


// The loop limit is on the file's whole change count, newline-loop changes
// included, and is looked at only when lines are split at all.
TEST(PipelineDeathTest, LoopLimitCountsEveryChangeOfTheFileOnlyWithCodeWidth)
{
   register_options();
   cpd.lang_flags = LANG_C;
   cpd.filename   = "limit.c";

   const file_mem fm = text_input("int a;\n");

   EXPECT_EXIT(
      {
         options::code_width                 = 80u;
         options::debug_max_number_of_loops = 5;
         cpd.changes                          = 6;
         quorvel_file(fm, nullptr, nullptr);
         std::exit(0);
      },
      ::testing::ExitedWithCode(70), "too many loops");

   options::code_width                 = 0u;
   options::debug_max_number_of_loops = 5;
   cpd.changes                          = 6;
   EXPECT_TRUE(quorvel_file(fm, nullptr, nullptr));
   EXPECT_EQ(0, cpd.changes);
   options::code_width.reset();
   options::debug_max_number_of_loops.reset();
}


// At the exact boundary: a change count equal to the limit goes on, one
// more ends the run; a limit of 0 or below is no limit. The list is empty,
// so the loop's own passes add no change to the count set here.
TEST(PipelineDeathTest, LoopLimitAtItsBoundary)
{
   register_options();
   cpd.lang_flags = LANG_C;

   const struct
   {
      int  limit;
      int  changes;
      bool ends;
   }
   cases[] =
   {
      { 5,  5,       false },
      { 5,  6,       true  },
      { 1,  1,       false },
      { 1,  2,       true  },
      { 0,  1000000, false },
      { -1, 1000000, false },
   };

   for (const auto &c : cases)
   {
      SCOPED_TRACE(std::to_string(c.limit) + " / " + std::to_string(c.changes));
      options::code_width                = 80u;
      options::debug_max_number_of_loops = c.limit;
      cpd.changes                        = c.changes;

      if (c.ends)
      {
         EXPECT_EXIT({ width_loop(); std::exit(0); },
                     ::testing::ExitedWithCode(70), "too many loops");
      }
      else
      {
         width_loop();
         EXPECT_EQ(c.changes, cpd.changes);
      }
   }
   cpd.changes = 0;
   options::code_width.reset();
   options::debug_max_number_of_loops.reset();
}


TEST(PipelineDeathTest, InternalInconsistencyEndsWithItsMessageAndStatus70)
{
   EXPECT_EXIT(
      {
         try
         {
            throw std::invalid_argument("ParseFrame::at:97 idx can't be zero");
         }
         catch (const std::exception &ex)
         {
            quorvel_internal_error(ex.what());
         }
      },
      ::testing::ExitedWithCode(70), "ParseFrame::at:97 idx can't be zero");
}


// A NUL anywhere but in the last place refuses the file, wherever it falls
// against the blocks in which the text is searched for one.
TEST(PipelineInputTest, EmbeddedNulRefusesTheFileAtEveryPlaceButTheLast)
{
   register_options();
   cpd.lang_flags = LANG_C;
   cpd.filename   = "nul.c";

   const std::size_t size = 3 * 4096 + 7;

   struct nul_case_t
   {
      std::size_t pos;      // where the NUL stands, size for none
      bool        accepted;
   };
   const nul_case_t cases[] =
   {
      { size,     true  },
      { size - 1, true  },
      { size - 2, false },
      { 0,        false },
      { 4095,     false },
      { 4096,     false },
      { 4097,     false },
      { 8191,     false },
      { 8192,     false },
      { 12288,    false },
   };

   for (const nul_case_t &c : cases)
   {
      std::string text(size, 'a');

      for (std::size_t idx = 50; idx < size; idx += 60)
      {
         text[idx] = '\n';
      }

      if (c.pos < size)
      {
         text[c.pos] = '\0';
      }
      const file_mem fm = text_input(text);

      cpd.error_count = 0;
      EXPECT_EQ(c.accepted, quorvel_file(fm, nullptr, nullptr)) << "NUL at " << c.pos;

      if (!c.accepted)
      {
         EXPECT_EQ(1, cpd.error_count) << "NUL at " << c.pos;
      }
      cpd.error_count = 0;
   }
}

} // namespace

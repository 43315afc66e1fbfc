#include "options_for_QT.h"

#include "options.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorvel;

namespace
{

//! Puts every option back to its default and the override to inactive.
class QtOverride : public ::testing::Test
{
protected:
   void SetUp() override
   {
      register_options();
      end_options_for_QT_file();
      test_support::reset_all_options();
      options::use_options_overriding_for_qt_macros = true;
   }

   void TearDown() override
   {
      end_options_for_QT_file();
      test_support::reset_all_options();
   }

   //! The text of every registered option, to prove nothing else moved.
   static std::vector<std::string> snapshot()
   {
      std::vector<std::string> all;

      for (std::size_t g = 0; get_option_group(g) != nullptr; ++g)
      {
         for (auto *opt : get_option_group(g)->options)
         {
            all.push_back(std::string(opt->name()) + "=" + opt->str());
         }
      }
      return(all);
   }

   static bool in_table(const GenericOption *opt)
   {
      for (std::size_t i = 0; i < options_for_QT_count(); ++i)
      {
         if (options_for_QT_option(i) == opt)
         {
            return(true);
         }
      }
      return(false);
   }
};

} // namespace


TEST_F(QtOverride, TableHoldsTheElevenOptionsInOrder)
{
   const std::vector<const GenericOption *> expected =
   {
      &options::sp_inside_fparen,        &options::sp_inside_fparens,
      &options::sp_paren_paren,          &options::sp_before_comma,
      &options::sp_after_comma,          &options::sp_before_byref,
      &options::sp_before_unnamed_byref, &options::sp_after_type,
      &options::sp_before_ptr_star,      &options::sp_before_unnamed_ptr_star,
      &options::sp_inside_angle,
   };

   ASSERT_EQ(expected.size(), options_for_QT_count());

   for (std::size_t i = 0; i < expected.size(); ++i)
   {
      EXPECT_EQ(expected[i], options_for_QT_option(i)) << i;
   }
   EXPECT_EQ(nullptr, options_for_QT_option(options_for_QT_count()));
}


TEST_F(QtOverride, SaveForcesRemoveAndRestoreGivesConfiguredValuesBack)
{
   // Configured values of every kind, one already remove.
   options::sp_inside_fparen = IARF_FORCE;
   options::sp_after_comma   = IARF_ADD;
   options::sp_after_type    = IARF_REMOVE;
   ASSERT_TRUE(options::sp_inside_angle.read("force"));
   options::sp_arith = IARF_FORCE;     // not in the table

   const auto before = snapshot();

   save_set_options_for_QT(3);
   EXPECT_TRUE(QT_SIGNAL_SLOT_found);
   EXPECT_EQ(3u, QT_SIGNAL_SLOT_level);

   for (std::size_t i = 0; i < options_for_QT_count(); ++i)
   {
      EXPECT_EQ(IARF_REMOVE, (*options_for_QT_option(i))()) << options_for_QT_option(i)->name();
   }

   // Nothing outside the table changed.
   const auto during = snapshot();
   ASSERT_EQ(before.size(), during.size());

   for (std::size_t g = 0, k = 0; get_option_group(g) != nullptr; ++g)
   {
      for (auto *opt : get_option_group(g)->options)
      {
         if (!in_table(opt))
         {
            EXPECT_EQ(before[k], during[k]);
         }
         ++k;
      }
   }

   restoreValues = true;
   restore_options_for_QT();
   EXPECT_FALSE(QT_SIGNAL_SLOT_found);
   EXPECT_FALSE(restoreValues);
   EXPECT_EQ(0u, QT_SIGNAL_SLOT_level);
   EXPECT_EQ(before, snapshot());
   EXPECT_EQ(IARF_REMOVE, options::sp_after_type());
}


TEST_F(QtOverride, SecondSaveBeforeRestoreKeepsTheConfiguredValues)
{
   options::sp_after_comma     = IARF_FORCE;
   options::sp_before_ptr_star = IARF_ADD;

   save_set_options_for_QT(4);
   save_set_options_for_QT(5);   // a nested macro: the level stays the outer one
   EXPECT_EQ(4u, QT_SIGNAL_SLOT_level);
   save_set_options_for_QT(2);   // a lower level wins, so the restore is not missed
   EXPECT_EQ(2u, QT_SIGNAL_SLOT_level);
   EXPECT_EQ(IARF_REMOVE, options::sp_after_comma());

   restore_options_for_QT();
   EXPECT_EQ(IARF_FORCE, options::sp_after_comma());
   EXPECT_EQ(IARF_ADD, options::sp_before_ptr_star());
}


TEST_F(QtOverride, RestoreWithoutSaveLeavesOptionsAlone)
{
   options::sp_paren_paren = IARF_FORCE;

   restore_options_for_QT();
   EXPECT_EQ(IARF_FORCE, options::sp_paren_paren());

   // A save/restore pair afterwards still works, and a second restore
   // after it does not write the "nothing recorded" marker.
   save_set_options_for_QT(1);
   restore_options_for_QT();
   restore_options_for_QT();
   EXPECT_EQ(IARF_FORCE, options::sp_paren_paren());
   EXPECT_EQ(IARF_IGNORE, options::sp_inside_fparens());
}


TEST_F(QtOverride, EndOfFileRestoresAnOverrideLeftOpen)
{
   options::sp_inside_fparens = IARF_ADD;

   save_set_options_for_QT(7);
   restoreValues = true;
   // The switch may be off by now (a later --set through the binding layer);
   // the options must be given back all the same.
   options::use_options_overriding_for_qt_macros = false;
   end_options_for_QT_file();

   EXPECT_FALSE(QT_SIGNAL_SLOT_found);
   EXPECT_FALSE(restoreValues);
   EXPECT_EQ(0u, QT_SIGNAL_SLOT_level);
   EXPECT_EQ(IARF_ADD, options::sp_inside_fparens());

   // Inactive: nothing happens.
   end_options_for_QT_file();
   EXPECT_EQ(IARF_ADD, options::sp_inside_fparens());
}


TEST_F(QtOverride, SaveAndRestoreUseTheCurrentValueAtEachSave)
{
   options::sp_before_byref = IARF_ADD;
   save_set_options_for_QT(1);
   restore_options_for_QT();

   // A value changed between two macros is what the second restore gives back.
   options::sp_before_byref = IARF_FORCE;
   save_set_options_for_QT(1);
   EXPECT_EQ(IARF_REMOVE, options::sp_before_byref());
   restore_options_for_QT();
   EXPECT_EQ(IARF_FORCE, options::sp_before_byref());
}


#ifndef NDEBUG
TEST_F(QtOverride, SaveWithTheSwitchOffIsAnInternalError)
{
   options::use_options_overriding_for_qt_macros = false;
   EXPECT_DEATH(save_set_options_for_QT(1), "use_options_overriding_for_qt_macros");
}
#endif

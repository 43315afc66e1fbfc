/**
 * Backups of replaced inputs and their MD5 sidecars: when a backup is
 * skipped, what the sidecar holds, the permission bits of both, and the
 * failures the driver must see.
 */
#include "backup.h"
#include "quorvel_types.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>


namespace
{

// Gives each test its own temporary folder with an input name in it, and puts back the
// process-wide state, the error count and the umask, that the tests change.
class BackupTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      // A writable array, because mkdtemp replaces the X characters in place.
      char tmpl[] = "/tmp/qvl-backup-test.XXXXXX";

      ASSERT_NE(nullptr, mkdtemp(tmpl));
      m_dir         = tmpl;
      m_name        = m_dir + "/x.c";
      // The count is global and may not start at zero, so tests compare against this value, such
      // as m_errors + 1 for one failure.
      m_errors      = cpd.error_count;
      // A fixed mask makes the permission tests independent of the user's shell. It also clears
      // group and other write bits on creation: 0666 would become 0644 unless the mode is set
      // explicitly.
      m_saved_umask = umask(022);
   }

   void TearDown() override
   {
      // Restored ahead of the folder removal, whose ASSERT returns early on failure.
      umask(m_saved_umask);
      cpd.error_count = m_errors;
      const std::string cmd = "rm -rf '" + m_dir + "'";
      ASSERT_EQ(0, std::system(cmd.c_str()));
   }

   // Replaces any earlier content. The ASSERTs leave only this helper, so the calling test carries
   // on after a failure here.
   static void write_file(const std::string &name, const std::string &text, mode_t mode = 0644)
   {
      FILE *fp = std::fopen(name.c_str(), "wb");

      ASSERT_NE(nullptr, fp);
      std::fwrite(text.data(), 1, text.size(), fp);
      std::fclose(fp);
      // Needed because fopen applies the umask to a new file and keeps the old bits of an existing
      // one.
      ASSERT_EQ(0, chmod(name.c_str(), mode));
   }

   static std::string read_file(const std::string &name)
   {
      std::string text;
      FILE        *fp = std::fopen(name.c_str(), "rb");

      if (fp == nullptr)
      {
         // Lets a test tell an absent file from an empty one, which gives "".
         return("<missing>");
      }
      // Must be int: in a char, EOF could not be told apart from a 0xFF byte.
      int ch;

      while ((ch = std::fgetc(fp)) != EOF)
      {
         text += static_cast<char>(ch);
      }
      std::fclose(fp);
      return(text);
   }

   static std::vector<std::uint8_t> bytes(const std::string &text)
   {
      return(std::vector<std::uint8_t>(text.begin(), text.end()));
   }

   static mode_t mode_of(const std::string &name)
   {
      struct stat st;

      if (stat(name.c_str(), &st) != 0)
      {
         // Cannot equal a real result, since those are masked to 07777 to drop the file type.
         return(static_cast<mode_t>(-1));
      }
      return(st.st_mode & 07777);
   }

   //! Puts the backup's modification time far back, so a rewrite shows.
   void age_backup()
   {
      // Access and modification time, in seconds since 1970. Any later write sets the current
      // time, so one second of resolution is enough and no test has to sleep.
      struct utimbuf old_times = { 1000000, 1000000 };

      ASSERT_EQ(0, utime(backup().c_str(), &old_times));
   }

   // Has meaning only after age_backup(); a missing backup also gives false.
   bool backup_was_rewritten() const
   {
      struct stat st;

      return(  stat(backup().c_str(), &st) == 0
            && st.st_mtime != 1000000);
   }

   // Spells out the name the backup code is expected to use, beside the input; digest() does the
   // same for the sidecar.
   std::string backup() const
   {
      return(m_name + ".qvl-backup~");
   }

   std::string digest() const
   {
      return(m_name + ".qvl-backup.md5~");
   }

   std::string m_dir;
   std::string m_name;
   int         m_errors      = 0;
   mode_t      m_saved_umask = 0;
};

// MD5 of "int x;\n"
const char *const INT_X_MD5 = "06c25fe0c80b8959051a62f8f034710a";

} // namespace


// The copy is made from the bytes passed in, whereas the sidecar call gets only a name and depends
// on the file on disk, so the input must exist by then.
TEST_F(BackupTest, FirstRunWritesBackupAndSidecarOfTheInput)
{
   write_file(m_name, "int x;\n");
   ASSERT_EQ(0, backup_copy_file(m_name.c_str(), bytes("int x;\n")));
   EXPECT_EQ("int x;\n", read_file(backup()));
   ASSERT_TRUE(backup_create_md5_file(m_name.c_str()));
   // one line: the digest, two blanks, the base name only
   EXPECT_EQ(std::string(INT_X_MD5) + "  x.c\n", read_file(digest()));
   EXPECT_EQ(m_errors, cpd.error_count);
}


TEST_F(BackupTest, EmptyInputGivesEmptyBackupAndTheEmptyDigest)
{
   write_file(m_name, "");
   ASSERT_EQ(0, backup_copy_file(m_name.c_str(), bytes("")));
   // Shows that a backup was made at all: without one, read_file would return "<missing>".
   EXPECT_EQ("", read_file(backup()));
   ASSERT_TRUE(backup_create_md5_file(m_name.c_str()));
   EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e  x.c\n", read_file(digest()));
}


// The sidecar counts as a match on its first 32 hex digits in either case, and the old backup must
// also equal the input byte for byte. If either check fails, the backup is written again, even
// when its content was already right, as in "no sidecar".
TEST_F(BackupTest, BackupIsSkippedOnlyWhenSidecarAndBackupBothHoldTheInput)
{
   struct
   {
      const char *label;
      const char *sidecar;   //!< null: no sidecar
      const char *old_backup; //!< null: no backup
      bool       rewritten;
   } const cases[] =
   {
      { "both match",                  "06c25fe0c80b8959051a62f8f034710a  x.c\n", "int x;\n",  false },
      { "upper-case digits match",     "06C25FE0C80B8959051A62F8F034710A  x.c\n", "int x;\n",  false },
      { "longer run matches first 32", "06c25fe0c80b8959051a62f8f034710aff\n",    "int x;\n",  false },
      { "31 digits never match",       "06c25fe0c80b8959051a62f8f034710  x.c\n",  "int x;\n",  true  },
      { "other digest",                "900150983cd24fb0d6963f7d28e17f72  x.c\n", "int x;\n",  true  },
      { "no sidecar",                  nullptr,                                   "int x;\n",  true  },
      { "sidecar but backup missing",  "06c25fe0c80b8959051a62f8f034710a  x.c\n", nullptr,     true  },
      { "sidecar but backup edited",   "06c25fe0c80b8959051a62f8f034710a  x.c\n", "int y;\n",  true  },
      { "sidecar but backup cut",      "06c25fe0c80b8959051a62f8f034710a  x.c\n", "int x;",    true  },
   };

   for (const auto &c : cases)
   {
      SCOPED_TRACE(c.label);
      // Clears what the previous row left; a failure is ignored because the file may not exist.
      unlink(backup().c_str());
      unlink(digest().c_str());
      write_file(m_name, "int x;\n");

      if (c.sidecar != nullptr)
      {
         write_file(digest(), c.sidecar);
      }

      if (c.old_backup != nullptr)
      {
         write_file(backup(), c.old_backup);
         // Has to follow the write, which would set a fresh time.
         age_backup();
      }
      ASSERT_EQ(0, backup_copy_file(m_name.c_str(), bytes("int x;\n")));
      EXPECT_EQ("int x;\n", read_file(backup()));

      // Without an old backup there is no aged time to compare, and the content check above is
      // enough.
      if (c.old_backup != nullptr)
      {
         EXPECT_EQ(c.rewritten, backup_was_rewritten());
      }
   }
}


// Follows the sidecar from run to run: the first describes the text with two blanks, so the second
// finds a different digest and saves again, and the third finds both files matching.
TEST_F(BackupTest, ThreeRunsOverOneFile)
{
   // first run: the original is saved and described
   write_file(m_name, "int  x;\n");
   ASSERT_EQ(0, backup_copy_file(m_name.c_str(), bytes("int  x;\n")));
   ASSERT_TRUE(backup_create_md5_file(m_name.c_str()));
   // the run replaced the input with its formatted text
   write_file(m_name, "int x;\n");

   // second run: the formatted text differs from the backup, which follows it
   ASSERT_EQ(0, backup_copy_file(m_name.c_str(), bytes("int x;\n")));
   EXPECT_EQ("int x;\n", read_file(backup()));
   // Without this renewal the third run would still meet the first digest and rewrite the backup.
   ASSERT_TRUE(backup_create_md5_file(m_name.c_str()));
   EXPECT_EQ(std::string(INT_X_MD5) + "  x.c\n", read_file(digest()));

   // third run: nothing to save
   age_backup();
   ASSERT_EQ(0, backup_copy_file(m_name.c_str(), bytes("int x;\n")));
   // Relies on the backup having been aged just before the call.
   EXPECT_FALSE(backup_was_rewritten());
}


// Old backup and sidecar start at 0644 with other content, so neither can be skipped. 0600 and
// 0640 must narrow them, while 0666 and 0755 must add bits, 0666 despite the 022 mask.
TEST_F(BackupTest, BackupAndSidecarTakeTheInputsPermissionBits)
{
   for (const mode_t mode : { mode_t(0600), mode_t(0640), mode_t(0666), mode_t(0755) })
   {
      // Printed in decimal on failure: 0600 shows as 384.
      SCOPED_TRACE(mode);
      write_file(m_name, "int x;\n", mode);
      // left over from earlier runs with wider bits
      write_file(backup(), "old\n", 0644);
      write_file(digest(), "0\n", 0644);

      ASSERT_EQ(0, backup_copy_file(m_name.c_str(), bytes("int x;\n")));
      ASSERT_TRUE(backup_create_md5_file(m_name.c_str()));
      EXPECT_EQ(mode, mode_of(backup()));
      EXPECT_EQ(mode, mode_of(digest()));
   }
}


TEST_F(BackupTest, BackupThatCannotBeWrittenIsReportedAndCounted)
{
   write_file(m_name, "int x;\n");
   // a folder where the backup belongs: even a privileged user cannot open it for writing
   ASSERT_EQ(0, mkdir(backup().c_str(), 0755));

   EXPECT_EQ(74, backup_copy_file(m_name.c_str(), bytes("int x;\n")));
   // One failed backup raises the count by exactly one.
   EXPECT_EQ(m_errors + 1, cpd.error_count);
}


// Following the link would replace "keep" with the input text. The call must fail with the same
// code as for a folder, and the link's target must keep its content.
TEST_F(BackupTest, BackupNameThatIsALinkIsNotWrittenThrough)
{
   const std::string victim = m_dir + "/victim";

   write_file(m_name, "int x;\n");
   write_file(victim, "keep\n");
   ASSERT_EQ(0, symlink(victim.c_str(), backup().c_str()));

   EXPECT_EQ(74, backup_copy_file(m_name.c_str(), bytes("int x;\n")));
   EXPECT_EQ("keep\n", read_file(victim));
}


// Same folder trick as for the backup, but this call reports failure as false instead of a code.
TEST_F(BackupTest, SidecarThatCannotBeWrittenIsReportedAndCounted)
{
   write_file(m_name, "int x;\n");
   ASSERT_EQ(0, mkdir(digest().c_str(), 0755));

   EXPECT_FALSE(backup_create_md5_file(m_name.c_str()));
   EXPECT_EQ(m_errors + 1, cpd.error_count);
}


// The input is deliberately never written here. Besides the error, no sidecar may appear, not even
// an empty one, which read_file would show as "".
TEST_F(BackupTest, UnreadableInputGivesNoSidecar)
{
   EXPECT_FALSE(backup_create_md5_file(m_name.c_str()));
   EXPECT_EQ(m_errors + 1, cpd.error_count);
   EXPECT_EQ("<missing>", read_file(digest()));
}

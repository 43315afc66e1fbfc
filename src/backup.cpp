/**
 * @file backup.cpp
 * Backups of inputs that are replaced in place, with an MD5 sidecar.
 *
 * The sidecar describes the backup: a later run skips the backup only when
 * the sidecar names the input's digest and the backup really holds the
 * input's bytes. Backup and sidecar take the permission bits of the input,
 * so a private file does not leave readable copies beside it.
 */
#include "backup.h"

#include "args.h"
#include "logger.h"
#include "md5.h"
#include "quorvel_types.h"
#include "qvl_tools.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace
{
const char *const BACKUP_SUFFIX = ".qvl-backup~";
const char *const MD5_SUFFIX    = ".qvl-backup.md5~";


//! The 16 digest bytes in 32 lower-case hex digits.
std::string hex_of(const std::uint8_t digest[16])
{
   char text[33];

   for (int idx = 0; idx < 16; idx++)
   {
      std::snprintf(text + idx * 2, 3, "%02x", digest[idx]);
   }
   return(std::string(text, 32));
}


//! The digest of data in hex, fed in pieces that fit MD5's length type.
std::string digest_hex(const std::vector<std::uint8_t> &data)
{
   MD5          md5;
   std::uint8_t digest[16];

   md5.Init();
   const std::uint8_t *pos  = data.data();
   std::size_t        left  = data.size();
   const std::size_t  piece = 1u << 30;

   while (left > 0)
   {
      const std::size_t n = (left < piece) ? left : piece;
      md5.Update(pos, static_cast<std::uint32_t>(n));
      pos  += n;
      left -= n;
   }
   md5.Final(digest);
   return(hex_of(digest));
}


//! The lower-cased run of hex digits that opens the sidecar's first line, at most 32.
std::string read_recorded_digest(const std::string &md5_name)
{
   std::string found;
   FILE        *thefile = std::fopen(md5_name.c_str(), "rb");

   if (thefile == nullptr)
   {
      return(found);
   }
   char line[128];

   if (std::fgets(line, sizeof(line), thefile) != nullptr)
   {
      for (const char *p = line; *p != 0 && qvl_isxdigit(static_cast<unsigned char>(*p)) && found.size() < 32; ++p)
      {
         found += static_cast<char>(qvl_tolower(static_cast<unsigned char>(*p)));
      }
   }
   std::fclose(thefile);
   return(found);
}


//! The file name holds exactly data.
bool file_holds(const std::string &name, const std::vector<std::uint8_t> &data)
{
   FILE *thefile = std::fopen(name.c_str(), "rb");

   if (thefile == nullptr)
   {
      return(false);
   }
   struct stat st;
   bool        same = (  fstat(fileno(thefile), &st) == 0
                      && S_ISREG(st.st_mode)
                      && static_cast<std::uint64_t>(st.st_size) == data.size());
   std::size_t pos = 0;
   std::uint8_t buf[4096];

   while (same)
   {
      const std::size_t len = std::fread(buf, 1, sizeof(buf), thefile);

      if (len == 0)
      {
         same = (  pos == data.size()
                && !std::ferror(thefile));
         break;
      }

      if (  len > data.size() - pos
         || std::memcmp(buf, data.data() + pos, len) != 0)
      {
         same = false;
         break;
      }
      pos += len;
   }
   std::fclose(thefile);
   return(same);
}


//! The permission bits a copy of filename gets: the input's own, else the usual ones.
mode_t copy_mode(const char *filename)
{
   struct stat st;

   if (stat(filename, &st) == 0)
   {
      return(st.st_mode & 0777);
   }
   const mode_t mask = umask(0);

   umask(mask);
   return(0666 & ~mask);
}


/**
 * Opens name for writing with the given permission bits, also when it
 * exists already (open applies the umask, and an existing file keeps its
 * old bits otherwise). A symbolic link planted under the name is not
 * followed. -1 with errno set on failure.
 */
int open_copy(const std::string &name, mode_t mode)
{
   const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);

   if (fd >= 0)
   {
      // Not fatal when it fails (a file system without permission bits).
      (void)fchmod(fd, mode);
   }
   return(fd);
}


//! Writes all of len bytes to fd; false with errno set when that fails.
bool write_all(int fd, const void *data, std::size_t len)
{
   const char *pos = static_cast<const char *>(data);

   while (len > 0)
   {
      const ssize_t done = write(fd, pos, len);

      if (done < 0)
      {
         if (errno == EINTR)
         {
            continue;
         }
         return(false);
      }

      if (done == 0)
      {
         errno = EIO;
         return(false);
      }
      pos += done;
      len -= static_cast<std::size_t>(done);
   }
   return(true);
}


//! Writes len bytes and closes fd; false with errno set when not all reached the file.
bool write_and_close(int fd, const void *data, std::size_t len)
{
   bool ok  = write_all(fd, data, len);
   int  err = ok ? 0 : errno;

   if (  close(fd) != 0
      && ok)
   {
      ok  = false;
      err = errno;
   }
   errno = err;
   return(ok);
}
} // namespace


int backup_copy_file(const char *filename, const std::vector<std::uint8_t> &data)
{
   const std::string computed    = digest_hex(data);
   const std::string md5_name    = std::string(filename) + MD5_SUFFIX;
   const std::string backup_name = std::string(filename) + BACKUP_SUFFIX;
   const std::string found       = read_recorded_digest(md5_name);

   // The sidecar alone proves nothing: the backup may have been removed or
   // edited since it was written.
   if (  found.size() == 32
      && found == computed
      && file_holds(backup_name, data))
   {
      LOG_FMT(LNOTE, "%s: MD5 match for %s\n", __func__, filename);
      return(0);
   }
   LOG_FMT(LNOTE, "%s: MD5 mismatch - backing up %s\n", __func__, filename);

   const int fd = open_copy(backup_name, copy_mode(filename));

   if (fd < 0)
   {
      const int err = errno;
      LOG_FMT(LERR, "fopen(%s) failed: %s (%d)\n", backup_name.c_str(), std::strerror(err), err);
      cpd.error_count++;
      return(74);
   }

   if (!write_and_close(fd, data.data(), data.size()))
   {
      const int err = errno;
      LOG_FMT(LERR, "fwrite(%s) failed: %s (%d)\n", backup_name.c_str(), std::strerror(err), err);
      cpd.error_count++;
      return(74);
   }
   return(0);
}


bool backup_create_md5_file(const char *filename)
{
   FILE *thefile = std::fopen(filename, "rb");

   if (thefile == nullptr)
   {
      const int err = errno;
      LOG_FMT(LERR, "%s: fopen(%s) failed: %s (%d)\n", __func__, filename, std::strerror(err), err);
      cpd.error_count++;
      return(false);
   }
   MD5          md5;
   std::uint8_t buf[4096];
   std::size_t  len;

   md5.Init();

   while ((len = std::fread(buf, 1, sizeof(buf), thefile)) > 0)
   {
      md5.Update(buf, static_cast<std::uint32_t>(len));
   }
   const bool read_failed = (std::ferror(thefile) != 0);

   std::fclose(thefile);

   if (read_failed)
   {
      LOG_FMT(LERR, "%s: fread(%s) failed\n", __func__, filename);
      cpd.error_count++;
      return(false);
   }
   std::uint8_t digest[16];

   md5.Final(digest);

   const std::string md5_name = std::string(filename) + MD5_SUFFIX;
   const std::string line     = hex_of(digest) + "  " + path_basename(filename) + "\n";
   const int         fd       = open_copy(md5_name, copy_mode(filename));

   if (fd < 0)
   {
      // Without its sidecar the backup would be written again next time,
      // but the caller must know it is not described.
      const int err = errno;
      LOG_FMT(LERR, "%s: fopen(%s) failed: %s (%d)\n", __func__, md5_name.c_str(), std::strerror(err), err);
      cpd.error_count++;
      return(false);
   }

   if (!write_and_close(fd, line.data(), line.size()))
   {
      const int err = errno;
      LOG_FMT(LERR, "%s: fwrite(%s) failed: %s (%d)\n", __func__, md5_name.c_str(), std::strerror(err), err);
      cpd.error_count++;
      return(false);
   }
   return(true);
}

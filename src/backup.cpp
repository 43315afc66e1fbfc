/**
 * @file backup.cpp
 * Backups of inputs that are replaced in place, with an MD5 sidecar.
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


namespace
{
const char *const BACKUP_SUFFIX = ".qvl-backup~";
const char *const MD5_SUFFIX    = ".qvl-backup.md5~";


//! The digest of data in 32 lower-case hex digits, fed in pieces that fit MD5's length type.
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

   char text[33];

   for (int idx = 0; idx < 16; idx++)
   {
      std::snprintf(text + idx * 2, 3, "%02x", digest[idx]);
   }
   return(std::string(text, 32));
}
} // namespace


int backup_copy_file(const char *filename, const std::vector<std::uint8_t> &data)
{
   const std::string computed = digest_hex(data);
   const std::string md5_name = std::string(filename) + MD5_SUFFIX;
   std::string       found;

   FILE *thefile = std::fopen(md5_name.c_str(), "rb");

   if (thefile != nullptr)
   {
      char line[128];

      if (std::fgets(line, sizeof(line), thefile) != nullptr)
      {
         for (const char *p = line; *p != 0 && qvl_isxdigit(*p) && found.size() < 32; ++p)
         {
            found += static_cast<char>(qvl_tolower(*p));
         }
      }
      std::fclose(thefile);
   }

   if (  found.size() == 32
      && found == computed)
   {
      LOG_FMT(LNOTE, "%s: MD5 match for %s\n", __func__, filename);
      return(0);
   }
   LOG_FMT(LNOTE, "%s: MD5 mismatch - backing up %s\n", __func__, filename);

   const std::string backup_name = std::string(filename) + BACKUP_SUFFIX;

   thefile = std::fopen(backup_name.c_str(), "wb");

   if (thefile == nullptr)
   {
      LOG_FMT(LERR, "fopen(%s) failed: %s (%d)\n", backup_name.c_str(), std::strerror(errno), errno);
      cpd.error_count++;
      return(74);
   }
   bool ok = data.empty()
             || std::fwrite(data.data(), data.size(), 1, thefile) == 1;

   // A backup that did not reach the disk is no backup.
   if (std::fclose(thefile) != 0)
   {
      ok = false;
   }

   if (!ok)
   {
      LOG_FMT(LERR, "fwrite(%s) failed: %s (%d)\n", backup_name.c_str(), std::strerror(errno), errno);
      cpd.error_count++;
      return(74);
   }
   return(0);
}


void backup_create_md5_file(const char *filename)
{
   FILE *thefile = std::fopen(filename, "rb");

   if (thefile == nullptr)
   {
      LOG_FMT(LERR, "%s: fopen(%s) failed: %s (%d)\n", __func__, filename, std::strerror(errno), errno);
      cpd.error_count++;
      return;
   }
   MD5          md5;
   std::uint8_t buf[4096];
   std::size_t  len;

   md5.Init();

   while ((len = std::fread(buf, 1, sizeof(buf), thefile)) > 0)
   {
      md5.Update(buf, static_cast<std::uint32_t>(len));
   }
   std::fclose(thefile);

   std::uint8_t digest[16];

   md5.Final(digest);

   const std::string md5_name = std::string(filename) + MD5_SUFFIX;

   thefile = std::fopen(md5_name.c_str(), "wb");

   if (thefile != nullptr)
   {
      for (const std::uint8_t byte : digest)
      {
         std::fprintf(thefile, "%02x", byte);
      }
      std::fprintf(thefile, "  %s\n", path_basename(filename));
      std::fclose(thefile);
   }
}

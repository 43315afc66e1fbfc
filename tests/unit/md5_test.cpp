/*
 * Checks the MD5 class against known digests and against itself. Data goes through Update, in one
 * call or in many, Final writes the 16 bytes, and these are compared as lower-case hex text. Init
 * has to stand between a Final and the next use of the same object. The lengths and piece sizes
 * are chosen around the 64-byte block, and one long input carries the length past 32 bits.
 */
#include "md5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Turns the 16 bytes of a digest into 32 lower-case hex digits, the form in which the expected
// values are written.
std::string hex(const std::uint8_t digest[16])
{
   std::string res;
   // Room for two hex digits and the terminating zero that snprintf writes.
   char        tmp[3];

   for (int idx = 0; idx < 16; idx++)
   {
      std::snprintf(tmp, sizeof(tmp), "%02x", digest[idx]);
      res += tmp;
   }
   return(res);
}


std::string calc_hex(const void *data, std::uint32_t len)
{
   std::uint8_t digest[16];

   MD5::Calc(data, len, digest);
   return(hex(digest));
}


//! Bytes (i * 7 + 3) & 0xff: a pattern with no run of equal bytes.
std::vector<std::uint8_t> pattern(size_t len)
{
   std::vector<std::uint8_t> res(len);

   for (size_t idx = 0; idx < len; idx++)
   {
      // The values step by 7 and wrap at 256: index 0 gives 3, index 1 gives 10, index 36 gives
      // 255 and index 37 gives 6. Because 7 is odd, a value comes back only after 256 bytes, so
      // swapped or repeated blocks show in the digest.
      res[idx] = static_cast<std::uint8_t>((idx * 7 + 3) & 0xff);
   }
   return(res);
}

} // namespace

// Builds in which hashing gigabytes takes far too long.
#if !defined(NDEBUG)
#define MD5_SLOW_BUILD    1
#elif defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above when the address sanitizer is on; Clang is asked through
// __has_feature in the branch below.
#define MD5_SLOW_BUILD    1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The question stands in an #if of its own, because a preprocessor without __has_feature could not
// parse the call next to the defined() test.
#define MD5_SLOW_BUILD    1
#endif
#endif



TEST(Md5, RfcTestSuite)
{
   struct
   {
      const char *text;
      const char *digest;
   } const cases[] =
   {
      { "",                                                                                 "d41d8cd98f00b204e9800998ecf8427e" },
      { "a",                                                                                "0cc175b9c0f1b6a831c399e269772661" },
      { "abc",                                                                              "900150983cd24fb0d6963f7d28e17f72" },
      { "message digest",                                                                   "f96b697d7cb7938d525a2f31aaf161d0" },
      { "abcdefghijklmnopqrstuvwxyz",                                                       "c3fcd3d76192e4007dfb496cca67e13b" },
      { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",                   "d174ab98d277d9f5a5611c2c9f419d9f" },
      { "12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a" },
   };

   for (const auto &c : cases)
   {
      // The length is measured with strlen, so a text with a zero byte inside could not be added
      // to this table.
      EXPECT_EQ(c.digest, calc_hex(c.text, static_cast<std::uint32_t>(std::strlen(c.text)))) << "text '" << c.text << "'";
   }
}


TEST(Md5, LengthsAroundThePaddingBoundaries)
{
   // At 56 bytes the length no longer fits in the last block; at 64 the
   // message fills a block exactly.
   struct
   {
      // A block has 64 bytes, and padding needs one marker byte and 8 length bytes: 55 + 1 + 8 =
      // 64 still fits, 56 needs a second block. 119 and 120 repeat this step one block later, as
      // 64 + 55 and 64 + 56.
      size_t     len;
      const char *digest;
   } const cases[] =
   {
      { 1,    "8666683506aacd900bbd5a74ac4edf68" },
      { 55,   "52c0e574e1198de5fe3f8f11440dcb1b" },
      { 56,   "46c9907fc908ee68b1e7b8e71286a518" },
      { 57,   "1c805dd236c35cab25fcb1bc73802c51" },
      { 63,   "a62f6d59e837867693f042f5b8f5a236" },
      { 64,   "7160b8fb5e9e4023d549c3971fbaeead" },
      { 65,   "70bd662e7aefbda85a0f7244167b7897" },
      { 119,  "e84905d4214f4d1ca56c2cdcc152b143" },
      { 120,  "e3eb5a6c8669ea01a8c185b8abc8a5dc" },
      { 127,  "acce2474d6cc8302120d09c818d17ef7" },
      { 128,  "10b2da1a82f16d99a81a7203fe9f02cb" },
      { 129,  "03fefbbcebe2959cf2270241aafe0250" },
      { 1000, "10046f077f2082ac19676b8079f1cb1a" },
   };

   for (const auto &c : cases)
   {
      const auto data = pattern(c.len);
      EXPECT_EQ(c.digest, calc_hex(data.data(), static_cast<std::uint32_t>(c.len))) << "length " << c.len;
   }
}


TEST(Md5, PiecewiseUpdatesMatchOneCall)
{
   const auto        data  = pattern(1000);
   const std::string whole = calc_hex(data.data(), 1000);

   // Every piece size from 1 to 130 crosses the block buffer differently.
   for (std::uint32_t piece = 1; piece <= 130; piece++)
   {
      MD5    md5;
      size_t pos = 0;

      while (pos < data.size())
      {
         // The last piece is cut to what is left: with piece size 130, seven full pieces make 910
         // bytes and the eighth has 90.
         std::uint32_t n = std::min<std::uint32_t>(piece, static_cast<std::uint32_t>(data.size() - pos));
         md5.Update(data.data() + pos, n);
         pos += n;
      }
      std::uint8_t digest[16];
      md5.Final(digest);
      EXPECT_EQ(whole, hex(digest)) << "piece size " << piece;
   }
}


TEST(Md5, ZeroLengthUpdatesChangeNothing)
{
   MD5 md5;

   md5.Update("", 0);
   md5.Update("ab", 2);
   // An empty update with a null pointer stands in the middle of the message, while 'ab' is
   // waiting in an unfinished block. The digest must still be that of "abc".
   md5.Update(nullptr, 0);
   md5.Update("c", 1);
   std::uint8_t digest[16];

   md5.Final(digest);
   EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", hex(digest));
}


TEST(Md5, InitStartsAFreshDigest)
{
   MD5 md5;

   md5.Update("garbage", 7);
   // Init has to drop both the 7 buffered bytes and their count; if either stayed, the digest
   // would not be that of "abc".
   md5.Init();
   md5.Update("abc", 3);
   std::uint8_t digest[16];

   md5.Final(digest);
   EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", hex(digest));

   // Reused after Final through Init.
   md5.Init();
   // Final directly after Init gives the digest of the empty message, which shows that nothing of
   // "abc" is left.
   md5.Final(digest);
   EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", hex(digest));
}


TEST(Md5, ReverseIsIdentityOnLittleEndianHosts)
{
   MD5          md5;
   std::uint8_t buf[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
   std::uint32_t probe = 0x01020304;
   std::uint8_t first;

   // The first byte in memory tells the byte order: 4 on a little-endian host, 1 on a big-endian
   // one.
   std::memcpy(&first, &probe, 1);
   md5.reverse_u32(buf, 2);

   if (first == 4)
   {
      const std::uint8_t expect[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
      EXPECT_EQ(0, std::memcmp(buf, expect, 8));
   }
   else if (first == 1)
   {
      // The bytes are turned round within each 32-bit word, while the two words keep their places.
      const std::uint8_t expect[8] = { 4, 3, 2, 1, 8, 7, 6, 5 };
      EXPECT_EQ(0, std::memcmp(buf, expect, 8));
   }
}


// The bit count is kept in two 32-bit halves: the low half wraps every
// 512 MiB, and the byte count passes 32 bits at 4 GiB. The digest was
// obtained with "head -c 4294967396 /dev/zero | md5sum". Hashing 4 GiB takes
// seconds even when optimised, so it runs only in optimised builds without
// sanitizers.
TEST(Md5, LongInputsFedInPieces)
{
#ifdef MD5_SLOW_BUILD
   GTEST_SKIP() << "hashes 4 GiB; runs only in optimised builds without sanitizers";
#else
   const std::vector<std::uint8_t> zeros(1 << 20, 0);

   struct
   {
      std::uint32_t mib;
      std::uint32_t tail;
      const char    *digest;
   } const cases[] =
   {
      { 4096, 100, "3601846a07f37ff8fbbeed3a1a7999b7" },  // 4 GiB + 100
   };

   for (const auto &c : cases)
   {
      MD5 md5;

      // 4096 pieces of 1 MiB make 2^32 bytes, more than the 32-bit length of one Update call can
      // hold. With the 100 bytes after them the message has 2^35 + 800 bits, so the high half ends
      // at 8 and the low half at 800.
      for (std::uint32_t idx = 0; idx < c.mib; idx++)
      {
         md5.Update(zeros.data(), static_cast<std::uint32_t>(zeros.size()));
      }
      md5.Update(zeros.data(), c.tail);
      std::uint8_t digest[16];
      md5.Final(digest);
      EXPECT_EQ(c.digest, hex(digest)) << c.mib << " MiB + " << c.tail;
   }
#endif
}

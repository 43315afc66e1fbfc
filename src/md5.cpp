/**
 * @file md5.cpp
 * MD5 as RFC 1321 defines it: 64-byte blocks, four rounds of sixteen steps,
 * the message padded with 0x80 and zeros and closed by its bit length.
 */
#include "md5.h"

#include <cstring>


namespace
{

// Computes MD5 digests incrementally. Update counts the message bits, hashes each full 64-byte
// block through transform and keeps the remainder in m_in; Final pads that remainder, appends the
// bit count and writes out the state. The position inside m_in is not stored but derived from the
// bit count, so the two must always change together. After Final the state is zeroed, and Init
// must run before the object is used again.
inline std::uint32_t rotl(std::uint32_t x, int n)
{
   // n must stay between 1 and 31, because a shift by 32 is undefined; the steps use 4 to 23.
   return((x << n) | (x >> (32 - n)));
}

inline std::uint32_t f1(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
   // A bitwise choice without a branch: where x has a 1 the result takes the bit of y, elsewhere
   // that of z.
   return(z ^ (x & (y ^ z)));
}

inline std::uint32_t f2(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
   // The same choice with z as the selector: 1 takes x, 0 takes y.
   return(f1(z, x, y));
}

inline std::uint32_t f3(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
   return(x ^ y ^ z);
}

inline std::uint32_t f4(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
   return(y ^ (x | ~z));
}

} // namespace

// Expands to two statements, so it cannot serve as an unbraced body. Only w changes; callers
// rotate the variable order (a, d, c, b) instead of moving values between steps.
#define MD5_STEP(f, w, x, y, z, data, s) \
   (w) += f((x), (y), (z)) + (data);     \
   (w)  = rotl((w), (s)) + (x)


MD5::MD5()
{
   // Find out the host's byte order by looking at how a known word is laid
   // out in memory.
   m_buf[0] = 0x01020304;
   std::uint8_t first;

   // Copies the byte at the lowest address: 4 on a little-endian host, 1 on a big-endian one.
   std::memcpy(&first, &m_buf[0], 1);
   m_big_endian    = (first == 1);
   m_need_byteswap = (first != 4);
   // Must come after the probe, which used m_buf[0] as scratch space.
   Init();
}


void MD5::Init()
{
   m_buf[0]  = 0x67452301;
   m_buf[1]  = 0xefcdab89;
   m_buf[2]  = 0x98badcfe;
   m_buf[3]  = 0x10325476;
   m_bits[0] = 0;
   m_bits[1] = 0;
   std::memset(m_in, 0, sizeof(m_in));
}


void MD5::reverse_u32(std::uint8_t *buf, int count)
{
   if (!m_need_byteswap)
   {
      return;
   }

   for (int idx = 0; idx < count; idx++, buf += 4)
   {
      if (m_big_endian)
      {
         std::uint8_t tmp = buf[0];
         buf[0] = buf[3];
         buf[3] = tmp;
         tmp    = buf[1];
         buf[1] = buf[2];
         buf[2] = tmp;
      }
      else
      {
         // Some other order: swap the bytes within each 16-bit half.
         std::uint8_t tmp = buf[0];
         buf[0] = buf[1];
         buf[1] = tmp;
         tmp    = buf[2];
         buf[2] = buf[3];
         buf[3] = tmp;
      }
   }
}


void MD5::Update(const void *data, std::uint32_t len)
{
   if (len == 0)
   {
      return;     // nothing to add, and data may then be null
   }
   const auto *p = static_cast<const std::uint8_t *>(data);

   // Update the bit count; the low half carries into the high half.
   std::uint32_t t = m_bits[0];

   // The shift turns bytes into bits and loses the top three bits of len; they are added to the
   // high word below.
   m_bits[0] = t + (len << 3);

   // Unsigned addition wraps, so a sum smaller than the old value means a carry.
   if (m_bits[0] < t)
   {
      m_bits[1]++;
   }
   m_bits[1] += len >> 29;

   // Uses the count from before this call: 80 bits give 10 bytes already waiting.
   std::uint32_t have = (t >> 3) & 0x3f;     // bytes already in m_in

   if (have != 0)
   {
      std::uint32_t room = 64 - have;

      // When len equals room the block is complete and must be hashed now, since the next call
      // will derive an empty buffer from the count.
      if (len < room)
      {
         std::memcpy(m_in + have, p, len);
         return;
      }
      std::memcpy(m_in + have, p, room);
      transform(m_in);
      p   += room;
      len -= room;
   }

   // Whole blocks straight from the caller's buffer.
   while (len >= 64)
   {
      transform(p);
      p   += 64;
      len -= 64;
   }
   // Keeps the tail of 0 to 63 bytes: 150 bytes given to a fresh object hash two blocks and leave
   // 22 here.
   std::memcpy(m_in, p, len);
}


void MD5::Final(std::uint8_t digest[16])
{
   // At most 63, because Update never leaves a full block waiting.
   std::uint32_t count = (m_bits[0] >> 3) & 0x3f;
   std::uint8_t  *p    = m_in + count;

   // There is always room for the 0x80 marker.
   *p++ = 0x80;

   std::uint32_t room = 64 - 1 - count;

   // The length needs 8 bytes: with 55 bytes waiting room is 8 and it just fits, with 56 room is 7
   // and a second block is needed.
   if (room < 8)
   {
      // No room for the length: finish this block and pad a new one.
      std::memset(p, 0, room);
      transform(m_in);
      // Only 56 bytes are cleared, as the length fills the last 8.
      std::memset(m_in, 0, 56);
   }
   else
   {
      std::memset(p, 0, room - 8);
   }
   // The bit count, low half first, as little-endian words.
   std::uint8_t len_bytes[8];

   for (int idx = 0; idx < 4; idx++)
   {
      // Shifting fixes the byte order whatever the host's own order is.
      len_bytes[idx]     = static_cast<std::uint8_t>(m_bits[0] >> (8 * idx));
      len_bytes[idx + 4] = static_cast<std::uint8_t>(m_bits[1] >> (8 * idx));
   }
   std::memcpy(m_in + 56, len_bytes, 8);
   transform(m_in);

   std::uint8_t out[16];

   std::memcpy(out, m_buf, 16);
   reverse_u32(out, 4);
   std::memcpy(digest, out, 16);

   // Leave no trace of the message behind.
   std::memset(m_buf, 0, sizeof(m_buf));
   std::memset(m_bits, 0, sizeof(m_bits));
   std::memset(m_in, 0, sizeof(m_in));
}


void MD5::Calc(const void *data, std::uint32_t length, std::uint8_t digest[16])
{
   MD5 md5;

   md5.Update(data, length);
   md5.Final(digest);
}


void MD5::transform(const std::uint8_t block[64])
{
   std::uint32_t in[16];

   // Copying allows a block at any alignment, as Update passes pointers straight into the caller's
   // data, and leaves that data unchanged when the words are reordered.
   std::memcpy(in, block, 64);
   reverse_u32(reinterpret_cast<std::uint8_t *>(in), 16);

   // The steps work on copies because the old state is added back at the end.
   std::uint32_t a = m_buf[0];
   std::uint32_t b = m_buf[1];
   std::uint32_t c = m_buf[2];
   std::uint32_t d = m_buf[3];

   // Round one takes the words in order, 0 to 15.
   MD5_STEP(f1, a, b, c, d, in[0] + 0xd76aa478, 7);
   MD5_STEP(f1, d, a, b, c, in[1] + 0xe8c7b756, 12);
   MD5_STEP(f1, c, d, a, b, in[2] + 0x242070db, 17);
   MD5_STEP(f1, b, c, d, a, in[3] + 0xc1bdceee, 22);
   MD5_STEP(f1, a, b, c, d, in[4] + 0xf57c0faf, 7);
   MD5_STEP(f1, d, a, b, c, in[5] + 0x4787c62a, 12);
   MD5_STEP(f1, c, d, a, b, in[6] + 0xa8304613, 17);
   MD5_STEP(f1, b, c, d, a, in[7] + 0xfd469501, 22);
   MD5_STEP(f1, a, b, c, d, in[8] + 0x698098d8, 7);
   MD5_STEP(f1, d, a, b, c, in[9] + 0x8b44f7af, 12);
   MD5_STEP(f1, c, d, a, b, in[10] + 0xffff5bb1, 17);
   MD5_STEP(f1, b, c, d, a, in[11] + 0x895cd7be, 22);
   MD5_STEP(f1, a, b, c, d, in[12] + 0x6b901122, 7);
   MD5_STEP(f1, d, a, b, c, in[13] + 0xfd987193, 12);
   MD5_STEP(f1, c, d, a, b, in[14] + 0xa679438e, 17);
   MD5_STEP(f1, b, c, d, a, in[15] + 0x49b40821, 22);

   // Round two advances five words at a time from word 1, modulo 16: 1, 6, 11, 0.
   MD5_STEP(f2, a, b, c, d, in[1] + 0xf61e2562, 5);
   MD5_STEP(f2, d, a, b, c, in[6] + 0xc040b340, 9);
   MD5_STEP(f2, c, d, a, b, in[11] + 0x265e5a51, 14);
   MD5_STEP(f2, b, c, d, a, in[0] + 0xe9b6c7aa, 20);
   MD5_STEP(f2, a, b, c, d, in[5] + 0xd62f105d, 5);
   MD5_STEP(f2, d, a, b, c, in[10] + 0x02441453, 9);
   MD5_STEP(f2, c, d, a, b, in[15] + 0xd8a1e681, 14);
   MD5_STEP(f2, b, c, d, a, in[4] + 0xe7d3fbc8, 20);
   MD5_STEP(f2, a, b, c, d, in[9] + 0x21e1cde6, 5);
   MD5_STEP(f2, d, a, b, c, in[14] + 0xc33707d6, 9);
   MD5_STEP(f2, c, d, a, b, in[3] + 0xf4d50d87, 14);
   MD5_STEP(f2, b, c, d, a, in[8] + 0x455a14ed, 20);
   MD5_STEP(f2, a, b, c, d, in[13] + 0xa9e3e905, 5);
   MD5_STEP(f2, d, a, b, c, in[2] + 0xfcefa3f8, 9);
   MD5_STEP(f2, c, d, a, b, in[7] + 0x676f02d9, 14);
   MD5_STEP(f2, b, c, d, a, in[12] + 0x8d2a4c8a, 20);

   // Round three advances three words at a time from word 5: 5, 8, 11, 14, 1.
   MD5_STEP(f3, a, b, c, d, in[5] + 0xfffa3942, 4);
   MD5_STEP(f3, d, a, b, c, in[8] + 0x8771f681, 11);
   MD5_STEP(f3, c, d, a, b, in[11] + 0x6d9d6122, 16);
   MD5_STEP(f3, b, c, d, a, in[14] + 0xfde5380c, 23);
   MD5_STEP(f3, a, b, c, d, in[1] + 0xa4beea44, 4);
   MD5_STEP(f3, d, a, b, c, in[4] + 0x4bdecfa9, 11);
   MD5_STEP(f3, c, d, a, b, in[7] + 0xf6bb4b60, 16);
   MD5_STEP(f3, b, c, d, a, in[10] + 0xbebfbc70, 23);
   MD5_STEP(f3, a, b, c, d, in[13] + 0x289b7ec6, 4);
   MD5_STEP(f3, d, a, b, c, in[0] + 0xeaa127fa, 11);
   MD5_STEP(f3, c, d, a, b, in[3] + 0xd4ef3085, 16);
   MD5_STEP(f3, b, c, d, a, in[6] + 0x04881d05, 23);
   MD5_STEP(f3, a, b, c, d, in[9] + 0xd9d4d039, 4);
   MD5_STEP(f3, d, a, b, c, in[12] + 0xe6db99e5, 11);
   MD5_STEP(f3, c, d, a, b, in[15] + 0x1fa27cf8, 16);
   MD5_STEP(f3, b, c, d, a, in[2] + 0xc4ac5665, 23);

   // Round four advances seven words at a time from word 0: 0, 7, 14, 5.
   MD5_STEP(f4, a, b, c, d, in[0] + 0xf4292244, 6);
   MD5_STEP(f4, d, a, b, c, in[7] + 0x432aff97, 10);
   MD5_STEP(f4, c, d, a, b, in[14] + 0xab9423a7, 15);
   MD5_STEP(f4, b, c, d, a, in[5] + 0xfc93a039, 21);
   MD5_STEP(f4, a, b, c, d, in[12] + 0x655b59c3, 6);
   MD5_STEP(f4, d, a, b, c, in[3] + 0x8f0ccc92, 10);
   MD5_STEP(f4, c, d, a, b, in[10] + 0xffeff47d, 15);
   MD5_STEP(f4, b, c, d, a, in[1] + 0x85845dd1, 21);
   MD5_STEP(f4, a, b, c, d, in[8] + 0x6fa87e4f, 6);
   MD5_STEP(f4, d, a, b, c, in[15] + 0xfe2ce6e0, 10);
   MD5_STEP(f4, c, d, a, b, in[6] + 0xa3014314, 15);
   MD5_STEP(f4, b, c, d, a, in[13] + 0x4e0811a1, 21);
   MD5_STEP(f4, a, b, c, d, in[4] + 0xf7537e82, 6);
   MD5_STEP(f4, d, a, b, c, in[11] + 0xbd3af235, 10);
   MD5_STEP(f4, c, d, a, b, in[2] + 0x2ad7d2bb, 15);
   MD5_STEP(f4, b, c, d, a, in[9] + 0xeb86d391, 21);

   // Adding to the previous state, modulo 2^32, chains each block to those before it, so blocks
   // must be hashed in message order.
   m_buf[0] += a;
   m_buf[1] += b;
   m_buf[2] += c;
   m_buf[3] += d;
}

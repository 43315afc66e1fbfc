/**
 * @file md5.h
 * The MD5 message digest of RFC 1321, used to tell whether a backup file
 * already holds the bytes of an input.
 */
#ifndef QUORVEL_MD5_H_INCLUDED
#define QUORVEL_MD5_H_INCLUDED

#include <cstdint>


class MD5
{
public:
   MD5();

   //! Starts a new digest; the constructor has already done this once.
   void Init();

   //! Adds len bytes; may be called any number of times between Init and Final.
   void Update(const void *data, std::uint32_t len);

   //! Pads the message, writes the 16 digest bytes and leaves the object spent.
   void Final(std::uint8_t digest[16]);

   //! Digest of one buffer in one go.
   static void Calc(const void *data, std::uint32_t length, std::uint8_t digest[16]);

   /**
    * Puts count 32-bit words of buf into little-endian byte order on a host
    * that is not little-endian (the adjustment is its own inverse).
    */
   void reverse_u32(std::uint8_t *buf, int count);

private:
   void transform(const std::uint8_t block[64]);

   std::uint32_t m_buf[4];    //!< the state words A, B, C, D
   std::uint32_t m_bits[2];   //!< bits hashed so far, low half first
   std::uint8_t  m_in[64];    //!< the partial block
   bool          m_need_byteswap;
   bool          m_big_endian;
};


#endif /* QUORVEL_MD5_H_INCLUDED */

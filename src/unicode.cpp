/**
 * @file unicode.cpp
 * Decoding of input bytes into code points and encoding of code points into
 * output bytes.
 */
#include "unicode.h"


void encode_utf8(int ch, std::vector<std::uint8_t> &res)
{
   if (ch < 0)
   {
      return;
   }
   const auto c = static_cast<std::uint32_t>(ch);

   if (c < 0x80)
   {
      res.push_back(static_cast<std::uint8_t>(c));
      return;
   }
   int extra;                 // number of continuation bytes

   if (c < 0x800)
   {
      res.push_back(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
      extra = 1;
   }
   else if (c <= 0xFFFF)
   {
      res.push_back(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
      extra = 2;
   }
   else if (c <= 0x1FFFFF)
   {
      res.push_back(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
      extra = 3;
   }
   else if (c <= 0x3FFFFFF)
   {
      res.push_back(static_cast<std::uint8_t>(0xF8 | (c >> 24)));
      extra = 4;
   }
   else
   {
      res.push_back(static_cast<std::uint8_t>(0xFC | (c >> 30)));
      extra = 5;
   }

   for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6)
   {
      res.push_back(static_cast<std::uint8_t>(0x80 | ((c >> shift) & 0x3F)));
   }
}

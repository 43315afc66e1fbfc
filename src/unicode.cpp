/**
 * @file unicode.cpp
 * Decoding of input bytes into code points and encoding of code points into
 * output bytes.
 */
#include "unicode.h"

#include <cstdio>


namespace
{

//! The UTF-8 bytes of ch in buf; returns how many (0 for a negative value).
size_t encode_utf8_buf(int ch, std::uint8_t buf[6])
{
   if (ch < 0)
   {
      return(0);
   }
   const auto c = static_cast<std::uint32_t>(ch);

   if (c < 0x80)
   {
      buf[0] = static_cast<std::uint8_t>(c);
      return(1);
   }
   size_t extra;              // number of continuation bytes

   if (c < 0x800)
   {
      buf[0] = static_cast<std::uint8_t>(0xC0 | (c >> 6));
      extra  = 1;
   }
   else if (c <= 0xFFFF)
   {
      buf[0] = static_cast<std::uint8_t>(0xE0 | (c >> 12));
      extra  = 2;
   }
   else if (c <= 0x1FFFFF)
   {
      buf[0] = static_cast<std::uint8_t>(0xF0 | (c >> 18));
      extra  = 3;
   }
   else if (c <= 0x3FFFFFF)
   {
      buf[0] = static_cast<std::uint8_t>(0xF8 | (c >> 24));
      extra  = 4;
   }
   else
   {
      buf[0] = static_cast<std::uint8_t>(0xFC | (c >> 30));
      extra  = 5;
   }

   for (size_t idx = 1; idx <= extra; idx++)
   {
      buf[idx] = static_cast<std::uint8_t>(0x80 | ((c >> (6 * (extra - idx))) & 0x3F));
   }
   return(extra + 1);
}


//! Whether the text holds neither NUL bytes nor bytes above 0x7F.
bool is_ascii(const std::vector<unsigned char> &data, size_t &non_ascii_cnt, size_t &zero_cnt)
{
   non_ascii_cnt = 0;
   zero_cnt      = 0;

   // without branches, so that the compiler can count many bytes at once
   for (unsigned char b : data)
   {
      non_ascii_cnt += b >> 7;
      zero_cnt      += (b == 0) ? 1 : 0;
   }
   return(  non_ascii_cnt == 0
         && zero_cnt == 0);
}


//! One code point per byte.
void decode_bytes(const std::vector<unsigned char> &in_data, std::deque<int> &out_data)
{
   // one range assignment fills the queue block by block
   out_data.assign(in_data.begin(), in_data.end());
}


/**
 * UTF-8 in the historical forms of up to six bytes; a leading mark is
 * skipped. Overlong forms, surrogates and values above 0x10FFFF pass.
 * False at a stray continuation byte, an FE or FF byte, a missing
 * continuation byte or a sequence cut short by the end of the data.
 */
bool decode_utf8(const std::vector<unsigned char> &in_data, std::deque<int> &out_data)
{
   out_data.clear();
   const size_t size = in_data.size();
   size_t       idx  = 0;

   if (  size > 2
      && in_data[0] == 0xEF
      && in_data[1] == 0xBB
      && in_data[2] == 0xBF)
   {
      idx = 3;
   }

   while (idx < size)
   {
      if (in_data[idx] < 0x80)
      {
         // a run of ASCII bytes, the bulk of nearly every text, in one go
         size_t end = idx + 1;

         while (  end < size
               && in_data[end] < 0x80)
         {
            end++;
         }
         out_data.insert(out_data.end(), in_data.begin() + static_cast<std::ptrdiff_t>(idx),
                         in_data.begin() + static_cast<std::ptrdiff_t>(end));
         idx = end;
         continue;
      }
      const unsigned char b = in_data[idx++];

      size_t        cnt;
      std::uint32_t value;

      if ((b & 0xE0) == 0xC0)
      {
         cnt   = 1;
         value = b & 0x1F;
      }
      else if ((b & 0xF0) == 0xE0)
      {
         cnt   = 2;
         value = b & 0x0F;
      }
      else if ((b & 0xF8) == 0xF0)
      {
         cnt   = 3;
         value = b & 0x07;
      }
      else if ((b & 0xFC) == 0xF8)
      {
         cnt   = 4;
         value = b & 0x03;
      }
      else if ((b & 0xFE) == 0xFC)
      {
         cnt   = 5;
         value = b & 0x01;
      }
      else
      {
         return(false);       // a stray continuation byte, FE or FF
      }

      if (cnt > size - idx)
      {
         return(false);       // cut short by the end of the data
      }

      for (size_t n = 0; n < cnt; n++)
      {
         const unsigned char cb = in_data[idx++];

         if ((cb & 0xC0) != 0x80)
         {
            return(false);
         }
         value = (value << 6) | (cb & 0x3F);
      }
      // At most 31 bits, so the value fits an int.
      out_data.push_back(static_cast<int>(value));
   }
   return(true);
}


//! The 16-bit word at idx in the given order, idx moved past it; -1 when fewer than 2 bytes are left.
int get_word(const std::vector<unsigned char> &in_data, size_t &idx, bool be)
{
   if (  idx >= in_data.size()
      || in_data.size() - idx < 2)
   {
      return(-1);
   }
   const int first  = in_data[idx];
   const int second = in_data[idx + 1];

   idx += 2;
   return(be ? ((first << 8) | second) : ((second << 8) | first));
}


/**
 * UTF-16 with a mark, or without one when the positions of the NUL bytes of
 * the first three words show the byte order. Sets enc to the order found.
 * False for an odd byte count, an unknown byte order, a lone surrogate or a
 * high surrogate without its low one.
 */
bool decode_utf16(const std::vector<unsigned char> &in_data, std::deque<int> &out_data,
                  char_encoding_e &enc)
{
   out_data.clear();
   const size_t size = in_data.size();

   if (  (size & 1) != 0
      || size < 2)
   {
      return(false);
   }
   size_t idx = 0;
   bool   be;

   if (  in_data[0] == 0xFE
      && in_data[1] == 0xFF)
   {
      enc = ENC_UTF16_BE;
      be  = true;
      idx = 2;
   }
   else if (  in_data[0] == 0xFF
           && in_data[1] == 0xFE)
   {
      enc = ENC_UTF16_LE;
      be  = false;
      idx = 2;
   }
   else
   {
      // No mark: guess the order from where the NUL bytes of ASCII text are.
      enc = ENC_ASCII;

      if (size < 6)
      {
         return(false);
      }

      if (  in_data[0] == 0
         && in_data[2] == 0
         && in_data[4] == 0)
      {
         enc = ENC_UTF16_BE;
         be  = true;
      }
      else if (  in_data[1] == 0
              && in_data[3] == 0
              && in_data[5] == 0)
      {
         enc = ENC_UTF16_LE;
         be  = false;
      }
      else
      {
         return(false);
      }
   }

   while (idx < size)
   {
      const int word = get_word(in_data, idx, be);

      if ((word & 0xFC00) != 0xD800)
      {
         if ((word & 0xFC00) == 0xDC00)
         {
            return(false);    // a low surrogate without its high one
         }
         out_data.push_back(word);
         continue;
      }
      const int low = get_word(in_data, idx, be);

      if (  low < 0
         || (low & 0xFC00) != 0xDC00)
      {
         return(false);
      }
      out_data.push_back(0x10000 + (((word & 0x3FF) << 10) | (low & 0x3FF)));
   }
   return(true);
}


//! The encoding named by a byte-order mark at the start of the data.
bool decode_bom(const std::vector<unsigned char> &in_data, char_encoding_e &enc)
{
   const size_t size = in_data.size();

   if (size < 2)
   {
      return(false);
   }

   if (  in_data[0] == 0xFE
      && in_data[1] == 0xFF)
   {
      enc = ENC_UTF16_BE;
      return(true);
   }

   if (  in_data[0] == 0xFF
      && in_data[1] == 0xFE)
   {
      enc = ENC_UTF16_LE;
      return(true);
   }

   if (  size > 2
      && in_data[0] == 0xEF
      && in_data[1] == 0xBB
      && in_data[2] == 0xBF)
   {
      enc = ENC_UTF8;
      return(true);
   }
   return(false);
}


//! One UTF-16 code unit, or a surrogate pair, in the given byte order.
void write_utf16(int ch, bool be)
{
   auto write_word = [be](int word)
   {
      if (be)
      {
         write_byte((word >> 8) & 0xFF);
         write_byte(word & 0xFF);
      }
      else
      {
         write_byte(word & 0xFF);
         write_byte((word >> 8) & 0xFF);
      }
   };

   if (  (ch >= 0 && ch < 0xD800)
      || (ch >= 0xE000 && ch <= 0xFFFF))
   {
      write_word(ch);
   }
   else if (  ch >= 0x10000
           && ch <= 0x10FFFF)
   {
      const int v = ch - 0x10000;
      write_word(0xD800 + (v >> 10));
      write_word(0xDC00 | (v & 0x3FF));
   }
   // Anything else has no UTF-16 form and is dropped.
}


void write_utf8(int ch)
{
   std::uint8_t buf[6];
   const size_t len = encode_utf8_buf(ch, buf);

   for (size_t idx = 0; idx < len; idx++)
   {
      write_byte(buf[idx]);
   }
}

} // namespace


void encode_utf8(int ch, std::vector<std::uint8_t> &res)
{
   std::uint8_t buf[6];
   const size_t len = encode_utf8_buf(ch, buf);

   res.insert(res.end(), buf, buf + len);
}


bool decode_unicode(const std::vector<unsigned char> &in_data, std::deque<int> &out_data,
                    char_encoding_e &enc, bool &has_bom)
{
   // A mark decides; there is no second guess when its decoding fails.
   if (decode_bom(in_data, enc))
   {
      has_bom = true;

      if (enc == ENC_UTF8)
      {
         return(decode_utf8(in_data, out_data));
      }
      return(decode_utf16(in_data, out_data, enc));
   }
   has_bom = false;

   size_t non_ascii_cnt;
   size_t zero_cnt;

   if (is_ascii(in_data, non_ascii_cnt, zero_cnt))
   {
      enc = ENC_ASCII;
      decode_bytes(in_data, out_data);
      return(true);
   }
   const size_t size = in_data.size();

   // ASCII text in UTF-16 has a NUL in about every second byte.
   if (  zero_cnt > size / 4
      && zero_cnt <= size / 2)
   {
      if (decode_utf16(in_data, out_data, enc))
      {
         return(true);
      }
   }

   if (decode_utf8(in_data, out_data))
   {
      enc = ENC_UTF8;
      return(true);
   }
   enc = ENC_BYTE;
   decode_bytes(in_data, out_data);
   return(true);
}


void write_byte(int ch)
{
   if (  ch < 0
      || ch > 0xFF)
   {
      return;
   }

   if (cpd.output_stream != nullptr)
   {
      // One call per output byte: the stream is only ever used by this
      // thread, so the per-call lock of fputc is pure overhead.
      putc_unlocked(ch, cpd.output_stream);
   }

   if (cpd.bout != nullptr)
   {
      cpd.bout->push_back(static_cast<std::uint8_t>(ch));
   }
}


void write_ascii_run(const char *bytes, size_t len)
{
   if (  cpd.enc == ENC_UTF16_LE
      || cpd.enc == ENC_UTF16_BE)
   {
      const bool be = (cpd.enc == ENC_UTF16_BE);

      for (size_t idx = 0; idx < len; idx++)
      {
         write_utf16(static_cast<unsigned char>(bytes[idx]), be);
      }
      return;
   }

   // Below 0x80 every 8-bit encoding writes the byte itself.
   if (cpd.output_stream != nullptr)
   {
      // Most runs are a short token: the inline putc beats fwrite's set-up.
      if (len <= 32)
      {
         for (size_t idx = 0; idx < len; idx++)
         {
            putc_unlocked(bytes[idx], cpd.output_stream);
         }
      }
      else
      {
         fwrite_unlocked(bytes, 1, len, cpd.output_stream);
      }
   }

   if (cpd.bout != nullptr)
   {
      cpd.bout->insert(cpd.bout->end(), bytes, bytes + len);
   }
}


void write_char(int ch)
{
   if (ch < 0)
   {
      return;
   }

   if (  ch < 0x80
      && cpd.enc != ENC_UTF16_LE
      && cpd.enc != ENC_UTF16_BE)
   {
      // the common case: one byte, the same in every 8-bit encoding
      write_byte(ch);
      return;
   }

   switch (cpd.enc)
   {
   case ENC_BYTE:
      write_byte(ch & 0xFF);
      break;

   case ENC_ASCII:
      // 0x80 to 0xFF pass as single bytes, larger values are dropped.
      if (ch <= 0xFF)
      {
         write_byte(ch);
      }
      break;

   case ENC_UTF8:
      write_utf8(ch);
      break;

   case ENC_UTF16_LE:
      write_utf16(ch, false);
      break;

   case ENC_UTF16_BE:
      write_utf16(ch, true);
      break;
   }
}


void write_string(const qvl_text &text)
{
   for (int ch : text.get())
   {
      write_char(ch);
   }
}


void write_bom()
{
   switch (cpd.enc)
   {
   case ENC_UTF8:
      write_byte(0xEF);
      write_byte(0xBB);
      write_byte(0xBF);
      break;

   case ENC_UTF16_LE:
      write_utf16(0xFEFF, false);
      break;

   case ENC_UTF16_BE:
      write_utf16(0xFEFF, true);
      break;

   case ENC_ASCII:
   case ENC_BYTE:
      break;
   }
}

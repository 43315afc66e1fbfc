/**
 * @file qvl_text.cpp
 * The text class: code points with their UTF-8 log rendering.
 */
#include "qvl_text.h"

#include "unicode.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>


namespace
{

constexpr int LF_SYMBOL = 0x2424; // shown for a line feed
constexpr int CR_SYMBOL = 0x240D; // shown for a carriage return


/**
 * Lower case of the C library's default locale. Values outside a byte stay
 * as they are instead of all becoming 0: otherwise two different characters
 * beyond a byte would count as a case pair and compare in reverse order.
 */
inline int qvl_text_tolower(int ch)
{
   return((ch >= 0 && ch <= 255) ? std::tolower(ch) : ch);
}


//! One byte of a C string or standard string as a code point (sign extension).
inline int byte_to_char(char byte)
{
   return(static_cast<signed char>(byte));
}


//! Appends the rendering of one code point to out (a string or the rendering buffer).
template<class Out>
inline void render_append(int ch, Out &out)
{
   if (ch >= 0 && ch < 0x80 && ch != '\n' && ch != '\r')
   {
      out.push_back(static_cast<char>(ch));
      return;
   }
   char         buf[8];
   const size_t len = qvl_text_render_char(ch, buf);

   out.append(buf, len);
}


//! Replaces out by the rendering of chars.
void render_into(const qvl_text::value_type &chars, qvl_render_bytes &out)
{
   out.clear();
   // nearly every text is ASCII, whose rendering has one byte per code point
   out.reserve(chars.size());

   for (const int ch : chars)
   {
      render_append(ch, out);
   }
}


//! Byte offset in the rendering of code point position idx.
size_t byte_offset(const qvl_text::value_type &chars, size_t idx)
{
   size_t offset = 0;

   for (size_t pos = 0; pos < idx; pos++)
   {
      offset += qvl_text_render_len(chars[pos]);
   }
   return(offset);
}


//! Code points of a NUL-terminated byte string.
qvl_text::value_type chars_of(const char *text)
{
   qvl_text::value_type chars;

   for (const char *ptr = text; *ptr != 0; ptr++)
   {
      chars.push_back(byte_to_char(*ptr));
   }
   return(chars);
}


//! Number of positions the substring rule copies from a source of size src_size.
size_t fix_len_idx(size_t src_size, size_t idx, size_t len)
{
   if (idx >= src_size)
   {
      return(0);
   }
   const size_t left = src_size - idx;

   return((left < len) ? left : len);
}


/**
 * The substring rule: dst becomes len code points, the first of them taken
 * from data at idx as far as data reaches, the rest 0.
 */
template<class Seq>
void assign_sub(qvl_text::value_type &dst, const Seq &data, size_t idx, size_t len)
{
   const size_t count = fix_len_idx(data.size(), idx, len);

   dst.resize(len);

   for (size_t pos = 0; pos < count; pos++)
   {
      dst[pos] = data[idx + pos];
   }
}


[[noreturn]] void throw_range(const char *func, int line, const char *what)
{
   throw std::out_of_range(std::string(func) + ":" + std::to_string(line) + what);
}

} // namespace


// ------------------------------------------------------------------------
// The code point storage

void qvl_code_points::copy_long(const qvl_code_points &ref)
{
   if (m_size <= INLINE_CAPACITY)
   {
      std::memcpy(m_inline, ref.data(), m_size * sizeof(int));
      return;
   }
   // exactly the room needed: nothing to keep, so no reallocation
   m_heap = static_cast<int *>(::operator new(m_size * sizeof(int)));
   m_cap  = m_size;
   std::memcpy(m_heap, ref.data(), m_size * sizeof(int));
}


qvl_code_points::qvl_code_points(qvl_code_points &&ref) noexcept
   : m_size(ref.m_size)
   , m_cap(ref.m_cap)
{
   if (ref.is_inline())
   {
      std::memcpy(m_inline, ref.m_inline, m_size * sizeof(int));
   }
   else
   {
      m_heap     = ref.m_heap;
      ref.m_cap  = INLINE_CAPACITY;
   }
   ref.m_size = 0;
}


qvl_code_points &qvl_code_points::operator=(const qvl_code_points &ref)
{
   if (&ref != this)
   {
      m_size = 0;
      reserve(ref.m_size);
      std::memcpy(data(), ref.data(), ref.m_size * sizeof(int));
      m_size = ref.m_size;
   }
   return(*this);
}


qvl_code_points &qvl_code_points::operator=(qvl_code_points &&ref) noexcept
{
   if (&ref == this)
   {
      return(*this);
   }
   release();
   m_size = ref.m_size;
   m_cap  = ref.m_cap;

   if (ref.is_inline())
   {
      std::memcpy(m_inline, ref.m_inline, m_size * sizeof(int));
   }
   else
   {
      m_heap    = ref.m_heap;
      ref.m_cap = INLINE_CAPACITY;
   }
   ref.m_size = 0;
   return(*this);
}


const int &qvl_code_points::at(size_t idx) const
{
   if (idx >= m_size)
   {
      throw std::out_of_range("qvl_code_points::at: index " + std::to_string(idx)
                              + " >= size " + std::to_string(m_size));
   }
   return(data()[idx]);
}


void qvl_code_points::resize(size_t new_size, int value)
{
   reserve(new_size);
   int *chars = data();

   for (size_t idx = m_size; idx < new_size; idx++)
   {
      chars[idx] = value;
   }
   m_size = static_cast<std::uint32_t>(new_size);
}


int *qvl_code_points::insert(const int *pos, int ch)
{
   const size_t idx = static_cast<size_t>(pos - data());

   reserve(m_size + 1);
   int *chars = data();

   std::memmove(chars + idx + 1, chars + idx, (m_size - idx) * sizeof(int));
   chars[idx] = ch;
   m_size++;
   return(chars + idx);
}


int *qvl_code_points::insert(const int *pos, const int *first, const int *last)
{
   const size_t idx   = static_cast<size_t>(pos - data());
   const size_t count = static_cast<size_t>(last - first);

   if (count == 0)
   {
      return(data() + idx);   // first may be null for an empty source
   }
   reserve(m_size + count);
   int *chars = data();

   std::memmove(chars + idx + count, chars + idx, (m_size - idx) * sizeof(int));
   std::memcpy(chars + idx, first, count * sizeof(int));
   m_size += static_cast<std::uint32_t>(count);
   return(chars + idx);
}


int *qvl_code_points::erase(const int *first, const int *last)
{
   int          *chars = data();
   const size_t idx    = static_cast<size_t>(first - chars);
   const size_t count  = static_cast<size_t>(last - first);

   std::memmove(chars + idx, chars + idx + count, (m_size - idx - count) * sizeof(int));
   m_size -= static_cast<std::uint32_t>(count);
   return(chars + idx);
}


void qvl_code_points::append(const int *first, size_t count)
{
   if (count == 0)
   {
      return;
   }
   const size_t needed = m_size + count;

   if (needed > m_cap)
   {
      // the capacity count single push_backs would reach (a text reused
      // for many tokens grows geometrically, never to an exact fit)
      size_t new_cap = m_cap;

      while (new_cap < needed)
      {
         new_cap *= 2;
      }
      reallocate(new_cap, needed);
   }
   std::memcpy(data() + m_size, first, count * sizeof(int));
   m_size = static_cast<std::uint32_t>(needed);
}


bool qvl_code_points::operator==(const qvl_code_points &ref) const
{
   return(  m_size == ref.m_size
         && std::memcmp(data(), ref.data(), m_size * sizeof(int)) == 0);
}


void qvl_code_points::reallocate(size_t new_cap, size_t needed)
{
   constexpr size_t max_cap = std::numeric_limits<std::uint32_t>::max();

   if (needed > max_cap)
   {
      throw std::length_error("qvl_code_points: too many code points");
   }

   if (new_cap > max_cap)
   {
      new_cap = max_cap;
   }
   int *fresh = static_cast<int *>(::operator new(new_cap * sizeof(int)));

   std::memcpy(fresh, data(), m_size * sizeof(int));
   release();
   m_heap = fresh;
   m_cap  = static_cast<std::uint32_t>(new_cap);
}


void qvl_code_points::release()
{
   if (!is_inline())
   {
      ::operator delete(m_heap);
      m_cap = INLINE_CAPACITY;
   }
}


// ------------------------------------------------------------------------
// The rendering storage

void qvl_render_bytes::copy_long(const qvl_render_bytes &ref)
{
   m_size      = 0;
   m_inline[0] = '\0';
   append(ref.c_str(), ref.m_size);
}


qvl_render_bytes::qvl_render_bytes(qvl_render_bytes &&ref) noexcept
   : m_size(ref.m_size)
   , m_cap(ref.m_cap)
{
   if (ref.is_inline())
   {
      std::memcpy(m_inline, ref.m_inline, m_size + 1);
   }
   else
   {
      m_heap    = ref.m_heap;
      ref.m_cap = INLINE_CAPACITY;
   }
   ref.m_size      = 0;
   ref.m_inline[0] = '\0';
}


qvl_render_bytes &qvl_render_bytes::operator=(const qvl_render_bytes &ref)
{
   if (&ref != this)
   {
      clear();
      append(ref.c_str(), ref.m_size);
   }
   return(*this);
}


qvl_render_bytes &qvl_render_bytes::operator=(qvl_render_bytes &&ref) noexcept
{
   if (&ref == this)
   {
      return(*this);
   }
   release();
   m_size = ref.m_size;
   m_cap  = ref.m_cap;

   if (ref.is_inline())
   {
      std::memcpy(m_inline, ref.m_inline, m_size + 1);
   }
   else
   {
      m_heap    = ref.m_heap;
      ref.m_cap = INLINE_CAPACITY;
   }
   ref.m_size      = 0;
   ref.m_inline[0] = '\0';
   return(*this);
}


void qvl_render_bytes::append(const char *bytes, size_t len)
{
   if (len == 0)
   {
      return;
   }

   if (m_size + len > m_cap)
   {
      grow(m_size + len);
   }
   char *buf = data();

   std::memcpy(buf + m_size, bytes, len);
   m_size     += static_cast<std::uint32_t>(len);
   buf[m_size] = '\0';
}


void qvl_render_bytes::append(size_t count, char byte)
{
   if (count == 0)
   {
      return;
   }

   if (m_size + count > m_cap)
   {
      grow(m_size + count);
   }
   char *buf = data();

   std::memset(buf + m_size, byte, count);
   m_size     += static_cast<std::uint32_t>(count);
   buf[m_size] = '\0';
}


void qvl_render_bytes::insert(size_t pos, const char *bytes, size_t len)
{
   if (len == 0)
   {
      return;
   }

   if (m_size + len > m_cap)
   {
      grow(m_size + len);
   }
   char *buf = data();

   // the NUL moves with the tail
   std::memmove(buf + pos + len, buf + pos, m_size - pos + 1);
   std::memcpy(buf + pos, bytes, len);
   m_size += static_cast<std::uint32_t>(len);
}


void qvl_render_bytes::erase(size_t pos, size_t len)
{
   if (len == 0)
   {
      return;
   }
   char *buf = data();

   std::memmove(buf + pos, buf + pos + len, m_size - pos - len + 1);
   m_size -= static_cast<std::uint32_t>(len);
}


void qvl_render_bytes::grow(size_t needed)
{
   const size_t twice = 2 * static_cast<size_t>(m_cap);

   reallocate((twice > needed) ? twice : needed);
}


void qvl_render_bytes::reallocate(size_t new_cap)
{
   // the NUL needs one byte more than the capacity counts
   constexpr size_t max_cap = std::numeric_limits<std::uint32_t>::max() - 1;

   if (new_cap > max_cap)
   {
      throw std::length_error("qvl_render_bytes: text too long");
   }
   char *fresh = static_cast<char *>(::operator new(new_cap + 1));

   std::memcpy(fresh, c_str(), m_size + 1);
   release();
   m_heap = fresh;
   m_cap  = static_cast<std::uint32_t>(new_cap);
}


void qvl_render_bytes::release()
{
   if (!is_inline())
   {
      ::operator delete(m_heap);
      m_cap = INLINE_CAPACITY;
   }
}


// ------------------------------------------------------------------------
// The rendering of one code point

size_t qvl_text_render_char(int ch, char *out)
{
   if (ch == '\n')
   {
      ch = LF_SYMBOL;
   }
   else if (ch == '\r')
   {
      ch = CR_SYMBOL;
   }

   if (ch < 0)
   {
      // A byte 0x80 to 0xFF taken from a C string: written back as that byte.
      out[0] = static_cast<char>(ch & 0xFF);
      return(1);
   }
   // UTF-8 of up to six bytes, encoded in place: this runs for every
   // character a text renders, so no buffer of the encoder in between.
   const auto   c   = static_cast<std::uint32_t>(ch);
   const size_t len = qvl_text_render_len(ch);

   if (len == 1)
   {
      out[0] = static_cast<char>(c);
      return(1);
   }
   static const std::uint8_t lead[7] = { 0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC };

   for (size_t idx = len - 1; idx > 0; idx--)
   {
      out[idx] = static_cast<char>(0x80 | ((c >> (6 * (len - 1 - idx))) & 0x3F));
   }
   out[0] = static_cast<char>(lead[len] | (c >> (6 * (len - 1))));
   return(len);
}


size_t qvl_text_render_len(int ch)
{
   if (ch == '\n' || ch == '\r')
   {
      return(3);
   }

   if (ch < 0x80)
   {
      return(1);           // negative values render as their low byte
   }

   if (ch < 0x800)
   {
      return(2);
   }

   if (ch < 0x10000)
   {
      return(3);
   }

   if (ch < 0x200000)
   {
      return(4);
   }

   if (ch < 0x4000000)
   {
      return(5);
   }
   return(6);
}


qvl_text::qvl_text(const char *ascii_text)
{
   set(ascii_text);
}


qvl_text::qvl_text(const std::string &ascii_text)
{
   set(ascii_text);
}


qvl_text::qvl_text(const qvl_text &ref, size_t idx, size_t len)
{
   set(ref, idx, len);
}


qvl_text::qvl_text(const value_type &data, size_t idx, size_t len)
{
   set(data, idx, len);
}


qvl_text::qvl_text(const std::deque<int> &data, size_t idx, size_t len)
{
   set(data, idx, len);
}


qvl_text &qvl_text::operator=(int ch)
{
   set(ch);
   return(*this);
}


qvl_text &qvl_text::operator=(const std::string &ascii_text)
{
   set(ascii_text);
   return(*this);
}


qvl_text &qvl_text::operator=(const char *ascii_text)
{
   set(ascii_text);
   return(*this);
}


void qvl_text::set(int ch)
{
   m_chars.clear();
   m_chars.push_back(ch);
   update_logtext();
}


void qvl_text::set(const qvl_text &ref)
{
   m_chars    = ref.m_chars;
   m_log_utf8 = ref.m_log_utf8;
}


void qvl_text::set(const std::string &ascii_text)
{
   m_chars.resize(ascii_text.size());

   for (size_t idx = 0; idx < ascii_text.size(); idx++)
   {
      m_chars[idx] = byte_to_char(ascii_text[idx]);
   }
   update_logtext();
}


void qvl_text::set(const char *ascii_text)
{
   m_chars = chars_of(ascii_text);
   update_logtext();
}


void qvl_text::set(const qvl_text &ref, size_t idx, size_t len)
{
   if (len == ref.size())
   {
      set(ref);
      return;
   }
   set(ref.m_chars, idx, len);
}


void qvl_text::set(const value_type &data, size_t idx, size_t len)
{
   if (&data == &m_chars)
   {
      // a substring of the text itself: resizing first would cut the source
      const value_type source(data);

      set(source, idx, len);
      return;
   }
   assign_sub(m_chars, data, idx, len);
   update_logtext();
}


void qvl_text::set(const std::deque<int> &data, size_t idx, size_t len)
{
   assign_sub(m_chars, data, idx, len);
   update_logtext();
}


void qvl_text::update_logtext()
{
   render_into(m_chars, m_log_utf8);
}


void qvl_text::append(int ch)
{
   render_append(ch, m_log_utf8);
   m_chars.push_back(ch);
}


void qvl_text::append(const qvl_text &ref)
{
   if (ref.m_chars.empty())
   {
      return;
   }

   if (&ref == this)
   {
      // a vector cannot insert a range of itself
      const qvl_text copy(ref);

      append(copy);
      return;
   }
   m_log_utf8.append(ref.m_log_utf8.c_str(), ref.m_log_utf8.size());
   m_chars.insert(m_chars.end(), ref.m_chars.begin(), ref.m_chars.end());
}


void qvl_text::append(const std::string &ascii_text)
{
   append(qvl_text(ascii_text));
}


void qvl_text::append(const char *ascii_text)
{
   append(qvl_text(ascii_text));
}


void qvl_text::append(const value_type &data, size_t idx, size_t len)
{
   append(qvl_text(data, idx, len));
}


void qvl_text::append(const std::deque<int> &data, size_t idx, size_t len)
{
   append(qvl_text(data, idx, len));
}


void qvl_text::append(const int *chars, size_t len)
{
   // The rendering goes in pieces through a local buffer, one append per
   // piece instead of one per code point (the tokenizer's words and comments
   // arrive here as whole runs). A piece of plain ASCII without line ends is
   // narrowed in one pass; any other piece is rendered code point by code
   // point.
   constexpr size_t PIECE = 64;
   char             piece[PIECE * 6];   // the longest rendering of each code point

   for (size_t done = 0; done < len; )
   {
      const size_t count = (len - done < PIECE) ? len - done : PIECE;
      const int    *from = chars + done;
      unsigned     other = 0;

      for (size_t idx = 0; idx < count; idx++)
      {
         const int ch = from[idx];

         piece[idx] = static_cast<char>(ch);
         other     |= static_cast<unsigned>(  static_cast<unsigned>(ch) >= 0x80U
                                           || ch == '\n'
                                           || ch == '\r');
      }
      size_t used = count;

      if (other != 0)
      {
         used = 0;

         for (size_t idx = 0; idx < count; idx++)
         {
            used += qvl_text_render_char(from[idx], piece + used);
         }
      }
      m_log_utf8.append(piece, used);
      done += count;
   }
   m_chars.append(chars, len);
}


qvl_text &qvl_text::operator+=(int ch)
{
   append(ch);
   return(*this);
}


qvl_text &qvl_text::operator+=(const qvl_text &ref)
{
   append(ref);
   return(*this);
}


qvl_text &qvl_text::operator+=(const std::string &ascii_text)
{
   append(ascii_text);
   return(*this);
}


qvl_text &qvl_text::operator+=(const char *ascii_text)
{
   append(ascii_text);
   return(*this);
}


bool qvl_text::equals(const qvl_text &ref) const
{
   return(m_chars == ref.m_chars);
}


int qvl_text::compare(const qvl_text &a, const qvl_text &b, size_t len, bool case_sensitive)
{
   size_t limit = len;

   if (a.size() < limit)
   {
      limit = a.size();
   }

   if (b.size() < limit)
   {
      limit = b.size();
   }

   for (size_t idx = 0; idx < limit; idx++)
   {
      const int ca = a.m_chars[idx];
      const int cb = b.m_chars[idx];

      if (ca == cb)
      {
         continue;
      }

      if (case_sensitive)
      {
         return(ca - cb);
      }
      const int diff = qvl_text_tolower(ca) - qvl_text_tolower(cb);

      if (diff == 0)
      {
         return(cb - ca);  // same letter: the lower-case one orders first
      }
      return(diff);
   }

   if (limit == len)
   {
      return(0);
   }
   return(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}


bool qvl_text::startswith(const char *text, size_t idx) const
{
   bool   compared = false;
   size_t pos      = idx;

   for ( ; pos < m_chars.size() && *text != 0; pos++, text++)
   {
      if (m_chars[pos] != byte_to_char(*text))
      {
         return(false);
      }
      compared = true;
   }
   return(compared && *text == 0);
}


bool qvl_text::startswith(const qvl_text &text, size_t idx) const
{
   size_t pos      = idx;
   size_t text_pos = 0;

   for ( ; pos < m_chars.size() && text_pos < text.size(); pos++, text_pos++)
   {
      if (m_chars[pos] != text.m_chars[text_pos])
      {
         return(false);
      }
   }
   return(text_pos > 0 && text_pos == text.size());
}


namespace
{

//! True when the code points of chars from pos equal the bytes of text (length len).
bool matches_at(const qvl_text::value_type &chars, size_t pos, const char *text, size_t len)
{
   for (size_t idx = 0; idx < len; idx++)
   {
      if (chars[pos + idx] != byte_to_char(text[idx]))
      {
         return(false);
      }
   }
   return(true);
}

} // namespace


int qvl_text::find(const char *text, size_t start) const
{
   const size_t len  = std::char_traits<char>::length(text);
   const size_t size = m_chars.size();

   if (len > size)
   {
      return(-1);
   }

   if (start + len - 1 >= size)     // unsigned: an empty pattern at 0 is not found
   {
      return(-1);
   }

   for (size_t idx = start; idx <= size - len; idx++)
   {
      if (matches_at(m_chars, idx, text, len))
      {
         return(static_cast<int>(idx));
      }
   }
   return(-1);
}


int qvl_text::rfind(const char *text, size_t start) const
{
   const size_t len  = std::char_traits<char>::length(text);
   const size_t size = m_chars.size();

   if (size < len || start < len - 1)   // unsigned: an empty pattern is not found
   {
      return(-1);
   }
   size_t idx = size - len;

   if (start < idx)
   {
      idx = start;
   }

   for ( ; ; idx--)
   {
      if (matches_at(m_chars, idx, text, len))
      {
         return(static_cast<int>(idx));
      }

      if (idx == 0)
      {
         break;
      }
   }
   return(-1);
}


void qvl_text::clear()
{
   m_log_utf8.clear();
   m_chars.clear();
}


void qvl_text::resize(size_t new_size)
{
   const size_t size = m_chars.size();

   if (size == new_size)
   {
      return;
   }

   if (new_size < size)
   {
      m_log_utf8.truncate(byte_offset(m_chars, new_size));
      m_chars.resize(new_size);
      return;
   }
   m_chars.resize(new_size, 0);
   m_log_utf8.append(new_size - size, '\0');   // each 0 code point renders as one 0 byte
}


void qvl_text::pop_back()
{
   if (m_chars.empty())
   {
      return;
   }
   m_chars.pop_back();
   update_logtext();
}


void qvl_text::pop_front()
{
   if (m_chars.empty())
   {
      return;
   }
   m_chars.erase(m_chars.begin());
   update_logtext();
}


void qvl_text::insert(size_t idx, int ch)
{
   if (idx >= m_chars.size())
   {
      throw_range(__func__, __LINE__, " - idx >= m_chars.size()");
   }
   std::string rendered;

   render_append(ch, rendered);
   m_log_utf8.insert(byte_offset(m_chars, idx), rendered.data(), rendered.size());
   m_chars.insert(m_chars.begin() + static_cast<std::ptrdiff_t>(idx), ch);
}


void qvl_text::insert(size_t idx, const qvl_text &ref)
{
   if (ref.m_chars.empty())
   {
      return;
   }

   if (idx >= m_chars.size())
   {
      throw_range(__func__, __LINE__, " - idx >= m_chars.size()");
   }

   if (&ref == this)
   {
      // a vector cannot insert a range of itself
      const qvl_text copy(ref);

      insert(idx, copy);
      return;
   }
   m_log_utf8.insert(byte_offset(m_chars, idx), ref.m_log_utf8.c_str(), ref.m_log_utf8.size());
   m_chars.insert(m_chars.begin() + static_cast<std::ptrdiff_t>(idx),
                  ref.m_chars.begin(), ref.m_chars.end());
}


void qvl_text::erase(size_t idx, size_t len)
{
   if (len == 0)
   {
      return;
   }

   if (idx + len > m_chars.size())
   {
      throw_range(__func__, __LINE__, " - idx + len >= m_chars.size()");
   }
   const size_t first = byte_offset(m_chars, idx);
   size_t       last  = first;

   for (size_t pos = idx; pos < idx + len; pos++)
   {
      last += qvl_text_render_len(m_chars[pos]);
   }
   m_log_utf8.erase(first, last - first);
   const auto begin = m_chars.begin() + static_cast<std::ptrdiff_t>(idx);

   m_chars.erase(begin, begin + static_cast<std::ptrdiff_t>(len));
}


int qvl_text::replace(const char *text, const qvl_text &by)
{
   const size_t len   = std::char_traits<char>::length(text);
   const size_t by_sz = by.size();
   int          count = 0;
   int          pos   = find(text, 0);

   while (pos >= 0)
   {
      const auto upos = static_cast<size_t>(pos);

      erase(upos, len);

      if (upos < m_chars.size())
      {
         insert(upos, by);
      }
      else
      {
         append(by);
      }
      count++;
      pos = find(text, upos + by_sz);
   }
   return(count);
}

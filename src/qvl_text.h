/**
 * @file qvl_text.h
 * The text type of the whole system: a sequence of code points with an
 * always-current NUL-terminated UTF-8 rendering beside it.
 *
 * In the rendering a line feed shows as U+2424 and a carriage return as
 * U+240D. Bytes taken from C strings and standard strings become code points
 * by sign extension of a signed char (0x80 to 0xFF give -128 to -1); no UTF-8
 * decoding takes place. A negative code point renders as its low byte, so a
 * text built from UTF-8 bytes renders back to those same bytes.
 */
#ifndef QUORVEL_QVL_TEXT_H_INCLUDED
#define QUORVEL_QVL_TEXT_H_INCLUDED

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>


/**
 * The code points of a text, contiguous, with the interface of a vector as
 * far as the text class and its readers need it. Up to INLINE_CAPACITY of
 * them live inside the object itself: nearly every chunk's text is that
 * short, and there are millions of chunks, each of which would otherwise
 * need an allocation of its own.
 */
class qvl_code_points
{
public:
   using value_type      = int;
   using size_type       = size_t;
   using difference_type = std::ptrdiff_t;
   using reference       = int &;
   using const_reference = const int &;
   using iterator        = int *;
   using const_iterator  = const int *;

   static constexpr size_t INLINE_CAPACITY = 4;

   qvl_code_points()
      : m_size(0)
      , m_cap(INLINE_CAPACITY)
   {
   }

   //! Exactly the room ref's code points need; a short text stays inline.
   qvl_code_points(const qvl_code_points &ref)
      : m_size(ref.m_size)
      , m_cap(INLINE_CAPACITY)
   {
      // Every chunk added to the list is a copy: a short text goes as one
      // whole inline buffer, without a call for its length. The source may
      // be a reused text on the heap (the tokenizer's work chunk), whose
      // buffer is never smaller than the inline one.
      if (ref.m_size <= INLINE_CAPACITY)
      {
         std::memcpy(m_inline, ref.data(), sizeof(m_inline));
      }
      else
      {
         copy_long(ref);
      }
   }

   qvl_code_points(qvl_code_points &&ref) noexcept;

   template<class It>
   qvl_code_points(It first, It last)
      : qvl_code_points()
   {
      for ( ; first != last; ++first)
      {
         push_back(*first);
      }
   }

   ~qvl_code_points()
   {
      release();
   }

   qvl_code_points &operator=(const qvl_code_points &ref);
   qvl_code_points &operator=(qvl_code_points &&ref) noexcept;

   size_t size() const
   {
      return(m_size);
   }

   bool empty() const
   {
      return(m_size == 0);
   }

   size_t capacity() const
   {
      return(m_cap);
   }

   int *data()
   {
      return(is_inline() ? m_inline : m_heap);
   }

   const int *data() const
   {
      return(is_inline() ? m_inline : m_heap);
   }

   int *begin()
   {
      return(data());
   }

   int *end()
   {
      return(data() + m_size);
   }

   const int *begin() const
   {
      return(data());
   }

   const int *end() const
   {
      return(data() + m_size);
   }

   int &operator[](size_t idx)
   {
      return(data()[idx]);
   }

   const int &operator[](size_t idx) const
   {
      return(data()[idx]);
   }

   //! std::out_of_range when idx is not below size().
   const int &at(size_t idx) const;

   const int &back() const
   {
      return(data()[m_size - 1]);
   }

   void push_back(int ch)
   {
      if (m_size == m_cap)
      {
         reallocate(2 * static_cast<size_t>(m_cap), m_size + 1);
      }
      data()[m_size++] = ch;
   }

   //! Appends count code points from first (not inside this sequence), growing as count push_backs would.
   void append(const int *first, size_t count);

   void pop_back()
   {
      m_size--;
   }

   void clear()
   {
      m_size = 0;
   }

   //! Room for cap code points; a copy gets exactly the room it needs.
   void reserve(size_t cap)
   {
      if (cap > m_cap)
      {
         reallocate(cap, cap);
      }
   }

   //! New positions get value.
   void resize(size_t new_size, int value = 0);

   //! Inserts ch before pos; returns the position of ch.
   int *insert(const int *pos, int ch);

   //! Inserts [first, last) (not a range of this sequence) before pos.
   int *insert(const int *pos, const int *first, const int *last);

   //! Removes [first, last); returns the position after the removed ones.
   int *erase(const int *first, const int *last);

   int *erase(const int *pos)
   {
      return(erase(pos, pos + 1));
   }

   bool operator==(const qvl_code_points &ref) const;

   bool operator!=(const qvl_code_points &ref) const
   {
      return(!(*this == ref));
   }

private:
   bool is_inline() const
   {
      return(m_cap == INLINE_CAPACITY);
   }

   //! Room for new_cap code points (at most what 32 bits count, at least needed), the present ones kept.
   void reallocate(size_t new_cap, size_t needed);

   void release();

   //! The copy of a text that is not inline (m_size set, m_cap inline).
   void copy_long(const qvl_code_points &ref);

   std::uint32_t m_size;
   std::uint32_t m_cap;    // INLINE_CAPACITY: the code points are in m_inline
   union
   {
      int m_inline[INLINE_CAPACITY];
      int *m_heap;
   };
};


/**
 * The bytes of a text's rendering, always followed by a NUL. Up to
 * INLINE_CAPACITY of them live inside the object (as many as a standard
 * string keeps there, in three quarters of its size): every chunk holds one.
 */
class qvl_render_bytes
{
public:
   static constexpr size_t INLINE_CAPACITY = 15;

   qvl_render_bytes()
      : m_size(0)
      , m_cap(INLINE_CAPACITY)
   {
      m_inline[0] = '\0';
   }

   //! A short rendering stays inline; a longer one gets a buffer as appending it would.
   qvl_render_bytes(const qvl_render_bytes &ref)
      : m_size(ref.m_size)
      , m_cap(INLINE_CAPACITY)
   {
      // A short rendering and its NUL go as one whole inline buffer; a
      // source on the heap (a reused text) has a larger buffer.
      if (ref.m_size <= INLINE_CAPACITY)
      {
         std::memcpy(m_inline, ref.c_str(), sizeof(m_inline));
      }
      else
      {
         copy_long(ref);
      }
   }

   qvl_render_bytes(qvl_render_bytes &&ref) noexcept;
   qvl_render_bytes &operator=(const qvl_render_bytes &ref);
   qvl_render_bytes &operator=(qvl_render_bytes &&ref) noexcept;

   ~qvl_render_bytes()
   {
      release();
   }

   size_t size() const
   {
      return(m_size);
   }

   const char *c_str() const
   {
      return(is_inline() ? m_inline : m_heap);
   }

   void clear()
   {
      m_size    = 0;
      data()[0] = '\0';
   }

   //! Room for cap bytes (the NUL not counted).
   void reserve(size_t cap)
   {
      if (cap > m_cap)
      {
         reallocate(cap);
      }
   }

   void push_back(char byte)
   {
      if (m_size == m_cap)
      {
         grow(m_size + 1);
      }
      char *buf = data();

      buf[m_size++] = byte;
      buf[m_size]   = '\0';
   }

   //! Appends len bytes from bytes, which must not lie inside this buffer.
   void append(const char *bytes, size_t len);

   //! Appends count copies of byte.
   void append(size_t count, char byte);

   //! Inserts len bytes from bytes (not inside this buffer) before pos.
   void insert(size_t pos, const char *bytes, size_t len);

   //! Removes len bytes from pos.
   void erase(size_t pos, size_t len);

   //! Keeps the first new_size bytes; new_size must not exceed size().
   void truncate(size_t new_size)
   {
      m_size            = static_cast<std::uint32_t>(new_size);
      data()[new_size] = '\0';
   }

private:
   bool is_inline() const
   {
      return(m_cap == INLINE_CAPACITY);
   }

   char *data()
   {
      return(is_inline() ? m_inline : m_heap);
   }

   //! Room for at least needed bytes, growing geometrically.
   void grow(size_t needed);

   //! Room for exactly new_cap bytes (not less than size()), the present ones kept.
   void reallocate(size_t new_cap);

   void release();

   //! The copy of a rendering that is not inline (m_size set, m_cap inline).
   void copy_long(const qvl_render_bytes &ref);

   std::uint32_t m_size;
   std::uint32_t m_cap;    // INLINE_CAPACITY: the bytes are in m_inline
   union
   {
      char m_inline[INLINE_CAPACITY + 1];
      char *m_heap;
   };
};


class qvl_text
{
public:
   using value_type = qvl_code_points;

   qvl_text() = default;
   qvl_text(const qvl_text &ref) = default;
   qvl_text(qvl_text &&ref) = default;
   qvl_text(const char *ascii_text);
   qvl_text(const std::string &ascii_text);
   qvl_text(const qvl_text &ref, size_t idx, size_t len);
   qvl_text(const value_type &data, size_t idx, size_t len);
   qvl_text(const std::deque<int> &data, size_t idx, size_t len);
   ~qvl_text() = default;

   qvl_text &operator=(const qvl_text &ref) = default;
   qvl_text &operator=(qvl_text &&ref) = default;
   qvl_text &operator=(int ch);
   qvl_text &operator=(const std::string &ascii_text);
   qvl_text &operator=(const char *ascii_text);

   void set(int ch);
   void set(const qvl_text &ref);
   void set(const std::string &ascii_text);
   void set(const char *ascii_text);
   //! Substring: a whole copy when len equals ref.size(), else len code points.
   void set(const qvl_text &ref, size_t idx, size_t len);
   void set(const value_type &data, size_t idx, size_t len);
   void set(const std::deque<int> &data, size_t idx, size_t len);

   void append(int ch);
   void append(const qvl_text &ref);
   void append(const std::string &ascii_text);
   void append(const char *ascii_text);
   void append(const value_type &data, size_t idx, size_t len);
   void append(const std::deque<int> &data, size_t idx, size_t len);
   //! Appends the len code points at chars (not inside this text), as len single appends would.
   void append(const int *chars, size_t len);

   void push_back(int ch)
   {
      append(ch);
   }

   qvl_text &operator+=(int ch);
   qvl_text &operator+=(const qvl_text &ref);
   qvl_text &operator+=(const std::string &ascii_text);
   qvl_text &operator+=(const char *ascii_text);

   //! Number of code points (not bytes).
   size_t size() const
   {
      return(m_chars.size());
   }

   bool empty() const
   {
      return(m_chars.empty());
   }

   //! The code points as a sequence.
   const value_type &get() const
   {
      return(m_chars);
   }

   //! The code point at idx; 0 when idx is not below size().
   int operator[](size_t idx) const
   {
      return((idx < m_chars.size()) ? m_chars[idx] : 0);
   }

   //! The code point at idx; std::out_of_range past the end.
   const int &at(size_t idx) const
   {
      return(m_chars.at(idx));
   }

   //! The last code point; the text must not be empty.
   const int &back() const
   {
      return(m_chars.back());
   }

   //! The NUL-terminated UTF-8 rendering; valid until the next change.
   const char *c_str() const
   {
      return(m_log_utf8.c_str());
   }

   //! Bytes of the rendering, the terminating NUL not counted.
   size_t render_size() const
   {
      return(m_log_utf8.size());
   }

   bool equals(const qvl_text &ref) const;

   /**
    * Orders a and b over at most len code points; not case_sensitive:
    * letters compare by their lower-case form and at equal letters the
    * lower-case one orders first.
    */
   static int compare(const qvl_text &a, const qvl_text &b, size_t len, bool case_sensitive);

   bool startswith(const char *text, size_t idx = 0) const;
   bool startswith(const qvl_text &text, size_t idx = 0) const;

   //! Index of the first occurrence of text at or after start; -1 when none.
   int find(const char *text, size_t start = 0) const;

   //! Index of the last occurrence of text beginning at or before start; -1 when none.
   int rfind(const char *text, size_t start = 0) const;

   void clear();
   void resize(size_t new_size);
   void pop_back();
   void pop_front();

   //! Inserts ch before idx; std::out_of_range unless idx < size().
   void insert(size_t idx, int ch);

   //! Inserts ref before idx; nothing for an empty ref, else std::out_of_range unless idx < size().
   void insert(size_t idx, const qvl_text &ref);

   //! Removes len code points from idx; std::out_of_range when idx + len > size().
   void erase(size_t idx, size_t len = 1);

   //! Replaces every occurrence of text by by; returns the count.
   int replace(const char *text, const qvl_text &by);

   //! Rebuilds the rendering from the code points.
   void update_logtext();

private:
   value_type       m_chars;
   qvl_render_bytes m_log_utf8; // the rendering
};


/**
 * Writes the rendering of one code point into out (at least 6 bytes):
 * LF and CR become U+2424 and U+240D, a negative value its low byte.
 * Returns the number of bytes written.
 */
size_t qvl_text_render_char(int ch, char *out);

//! Bytes of the rendering of one code point, computed without encoding it.
size_t qvl_text_render_len(int ch);

#endif /* QUORVEL_QVL_TEXT_H_INCLUDED */

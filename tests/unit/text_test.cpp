// The text class: code points with an always-current UTF-8 rendering.
#include "qvl_text.h"
#include "unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>


namespace
{

// The length comes from render_size(), because a text may hold 0 code points: a string made from
// c_str() alone would stop at the first 0 byte and hide a difference behind it.
std::string rendering(const qvl_text &t)
{
   return(std::string(t.c_str(), t.render_size()));
}


//! The rendering must always equal a full rebuild of the code points.
void expect_consistent(const qvl_text &t)
{
   // The rebuild works on a copy, so t itself stays as the edits under test left it and can still
   // be compared afterwards.
   qvl_text rebuilt(t);

   rebuilt.update_logtext();
   EXPECT_EQ(rendering(rebuilt), rendering(t));
   // render_size() does not count the terminator, so this index is one past the last rendered
   // byte. Every edit has to leave a 0 there for c_str() to be usable.
   EXPECT_EQ(0, t.c_str()[t.render_size()]);
}

} // namespace


TEST(Text, EmptyText)
{
   qvl_text t;

   EXPECT_EQ(0u, t.size());
   ASSERT_NE(nullptr, t.c_str());
   EXPECT_STREQ("", t.c_str());
   // Reading by index past the end gives 0, while at() throws for the same index.
   EXPECT_EQ(0, t[0]);
   EXPECT_THROW(t.at(0), std::out_of_range);
}


TEST(Text, LineEndsRenderAsSymbols)
{
   qvl_text t;

   t.append('\n');
   t.append('\r');
   EXPECT_EQ(2u, t.size());
   // The bytes are U+2424 and U+240D, the visible symbols for newline and carriage return, three
   // bytes each. Only the rendering is changed: the stored code point is still '\n', as the next
   // check shows.
   EXPECT_EQ("\xE2\x90\xA4\xE2\x90\x8D", rendering(t));
   EXPECT_EQ('\n', t[0]);
   expect_consistent(t);

   qvl_text s("a\r\nb");

   EXPECT_EQ(4u, s.size());
   // The literal is split before the b because b is a hex digit and would otherwise be read as
   // part of the \xA4 escape.
   EXPECT_STREQ("a\xE2\x90\x8D\xE2\x90\xA4" "b", s.c_str());
}


TEST(Text, BytesAreSignExtended)
{
   qvl_text t("\xC3\xA9");

   ASSERT_EQ(2u, t.size());
   // Each byte becomes one code point with the sign of a signed char: 0xC3 is 195, and 195 - 256 =
   // -61; 0xA9 is 169, and 169 - 256 = -87. UTF-8 is not decoded here, so one accented letter
   // counts as two code points.
   EXPECT_EQ(-61, t[0]);
   EXPECT_EQ(-87, t[1]);
   // A negative code point renders as its byte, so the bytes come back.
   EXPECT_STREQ("\xC3\xA9", t.c_str());
   expect_consistent(t);

   // The explicit length 3 is needed, since a std::string made from the bare literal would end at
   // the embedded 0.
   qvl_text s(std::string("x\0\xFF", 3));

   ASSERT_EQ(3u, s.size());
   EXPECT_EQ(0, s[1]);
   EXPECT_EQ(-1, s[2]);
   EXPECT_STREQ("x", s.c_str());   // the rendering ends at the 0 code point
   expect_consistent(s);

   qvl_text p("x\xC3");

   // The bytes of a search pattern have to be widened with the same sign as those of the text. As
   // 195 instead of -61 the last byte would not match.
   EXPECT_TRUE(p.startswith("x\xC3"));
   EXPECT_EQ(1, p.find("\xC3"));
}


TEST(Text, EncodesEveryLength)
{
   qvl_text t;

   // One code point for each encoded length from one to six bytes. 0x20AC, for example, splits
   // into the bits 0010, 000010 and 101100 and gives E2 82 AC. The five and six byte forms lie
   // beyond the range of today's UTF-8 but are still rendered.
   t.append(0x41);
   t.append(0xE9);
   t.append(0x20AC);
   t.append(0x1F600);
   t.append(0x200000);
   t.append(0x4000000);
   EXPECT_EQ(6u, t.size());
   EXPECT_EQ(std::string("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
                         "\xF8\x88\x80\x80\x80"
                         "\xFC\x84\x80\x80\x80\x80"), rendering(t));
   expect_consistent(t);

   // The predicted length and the number of bytes written must agree also for the special cases:
   // 10 renders as a three-byte symbol and -5 as a single byte. Eight bytes of buffer are enough,
   // as the longest form has six.
   for (int ch : { 0x41, 0xE9, 0x20AC, 0x1F600, 0x200000, 0x4000000, 10, -5 })
   {
      char buf[8];

      EXPECT_EQ(qvl_text_render_len(ch), qvl_text_render_char(ch, buf)) << ch;
   }
}


TEST(Text, ConstructAndAssign)
{
   qvl_text a("abc");
   qvl_text b(std::string("de"));
   qvl_text c(a);

   EXPECT_STREQ("abc", c.c_str());
   c = "xyz";
   EXPECT_STREQ("xyz", c.c_str());
   c = std::string("q");
   EXPECT_STREQ("q", c.c_str());
   c = 'Z';
   EXPECT_STREQ("Z", c.c_str());
   EXPECT_EQ(1u, c.size());
   c.set(b);
   EXPECT_TRUE(c.equals(b));
   EXPECT_FALSE(c.equals(a));
   // An int is taken as one whole code point, so the text holds a single element that renders to
   // three bytes.
   c.set(0x20AC);
   EXPECT_STREQ("\xE2\x82\xAC", c.c_str());
}


TEST(Text, Substrings)
{
   qvl_text src("hello world");
   qvl_text whole(src, 3, src.size());       // whole copy: idx not looked at

   EXPECT_STREQ("hello world", whole.c_str());

   qvl_text mid(src, 6, 5);

   EXPECT_STREQ("world", mid.c_str());

   qvl_text beyond(src, 20, 3);               // nothing copied, three 0 code points

   EXPECT_EQ(3u, beyond.size());
   EXPECT_EQ(0, beyond[0]);

   // Here the source is the code point storage of another text. Sources that are a std::deque are
   // covered by DequeSourcesMatchTextSources.
   qvl_text from_deque(src.get(), 0, 5);

   EXPECT_STREQ("hello", from_deque.c_str());

   // From index 6 only 11 - 6 = 5 code points are left, so five zeros make up the requested 10.
   // The comparison as a C string sees just "world", because it stops at the first of them.
   qvl_text tail(src.get(), 6, 10);           // the rest is filled with 0

   EXPECT_EQ(10u, tail.size());
   EXPECT_STREQ("world", tail.c_str());
   expect_consistent(tail);

   qvl_text app("x");

   app.append(src.get(), 0, 2);
   EXPECT_STREQ("xhe", app.c_str());
}


// A text used as its own source: the result is what a separate copy of the
// source would give, and the rendering stays whole.
TEST(Text, OwnTextAsSource)
{
   qvl_text sub("abcdef");

   sub.set(sub, 2, 3);
   EXPECT_STREQ("cde", sub.c_str());
   sub.set(sub.get(), 1, 2);
   EXPECT_STREQ("de", sub.c_str());
   // The range is the whole text, so this must leave it as it is; emptying the target before
   // reading the source would lose everything.
   sub.set(sub, 0, sub.size());
   EXPECT_STREQ("de", sub.c_str());
   expect_consistent(sub);

   // the tail of a long text lies in storage that a cut gives back
   qvl_text lng(std::string(600, 'a') + "tail");

   // The result has 4 code points but the source starts at 600, so the code points must be fetched
   // before the text is shortened.
   lng.set(lng, 600, 4);
   EXPECT_STREQ("tail", lng.c_str());

   qvl_text twice("x\n\xC3");

   // The source grows while it is read, so its length has to be fixed first. Three code points
   // become six, and the 1 + 3 + 1 = 5 rendered bytes become 10.
   twice += twice;
   EXPECT_EQ(6u, twice.size());
   EXPECT_EQ(rendering(qvl_text("x\n\xC3x\n\xC3")), rendering(twice));
   expect_consistent(twice);

   qvl_text inner("ab");

   // The insertion moves the second half of its own source. The result is "a", then the old "ab",
   // then "b".
   inner.insert(1, inner);
   EXPECT_STREQ("aabb", inner.c_str());
   expect_consistent(inner);
}


TEST(Text, Append)
{
   qvl_text t;

   t += 'a';
   t += "bc";
   t += std::string("d");
   t += qvl_text("\n");
   // Passed as an int, 0xE9 is the code point itself and renders as the two bytes C3 A9. The same
   // value as a signed char would be negative and render as one byte.
   t.push_back(0xE9);
   t.append(qvl_text());
   EXPECT_EQ(6u, t.size());
   EXPECT_STREQ("abcd\xE2\x90\xA4\xC3\xA9", t.c_str());
   expect_consistent(t);
   EXPECT_EQ(0xE9, t.back());
}


// A range of code points appended at once is the text that single appends make.
TEST(Text, AppendRangeMatchesSingleAppends)
{
   const std::vector<int> chars = { 'a', '\n', '\r', 0, -0x3F, 0xE9, 0x1F600, '\t', 'z' };
   // Length 0 must leave "xy" untouched. Length 5 ends right after -0x3F, which renders as the
   // single byte 0xC1, and the full length adds the code points with two and four byte renderings.
   const std::size_t      lens[] = { 0, 1, 5, chars.size() };

   for (const std::size_t len : lens)
   {
      qvl_text bulk("xy");
      qvl_text single("xy");

      bulk.append(chars.data(), len);

      for (std::size_t idx = 0; idx < len; idx++)
      {
         single.append(chars[idx]);
      }
      EXPECT_TRUE(bulk.equals(single)) << len;
      EXPECT_EQ(rendering(single), rendering(bulk)) << len;
      expect_consistent(bulk);
   }
   // past the inline room and on, many times over
   std::vector<int> many(1000, 'q');
   qvl_text         grown;

   for (int round = 0; round < 50; round++)
   {
      grown.append(many.data(), many.size());
   }
   // 50 rounds of 1000 code points, each rendered as one byte, so both sizes come to 50000.
   EXPECT_EQ(50000u, grown.size());
   EXPECT_EQ(50000u, grown.render_size());
   expect_consistent(grown);
}


// Appending a range renders it piece by piece: pieces of plain ASCII are
// narrowed at once, others rendered code point by code point. Ranges that
// cross piece boundaries, with the special code points in various pieces,
// give what single appends give, and the code points grow alike.
TEST(Text, LongRangeAppendsMatchSingleAppends)
{
   struct Case
   {
      std::size_t len;
      std::size_t special_at;   // where a special code point goes (len: none)
      int         special;
   };
   // The lengths and positions lie at and next to multiples of 64: with 64 and 63 the special code
   // point is the last of the first 64, with 65 and 64 it is the first one after them. 0x7F is the
   // highest code point that still takes one byte.
   const Case cases[] =
   {
      { 63, 63, 0 },   { 64, 64, 0 },     { 65, 65, 0 },   { 200, 200, 0 },
      { 64, 63, '\n' }, { 65, 64, '\r' },  { 130, 100, 0x1F600 },
      { 130, 0, -0x3F }, { 300, 128, 0xE9 }, { 129, 128, 0x7F },
   };

   for (const Case &cs : cases)
   {
      std::vector<int> chars;

      for (std::size_t idx = 0; idx < cs.len; idx++)
      {
         chars.push_back(static_cast<int>('a' + idx % 26));
      }

      // A position equal to the length means that there is no special code point; without this
      // test the write would go past the end of the vector.
      if (cs.special_at < cs.len)
      {
         chars[cs.special_at] = cs.special;
      }
      qvl_text bulk("x");
      qvl_text single("x");

      bulk.append(chars.data(), chars.size());

      for (const int ch : chars)
      {
         single.append(ch);
      }
      EXPECT_TRUE(bulk.equals(single)) << cs.len << " " << cs.special_at;
      EXPECT_EQ(rendering(single), rendering(bulk)) << cs.len << " " << cs.special_at;
      // The capacity is part of what is checked: a range append that reserved exactly the room it
      // needs would hold the right text and still fail here.
      EXPECT_EQ(single.get().capacity(), bulk.get().capacity()) << cs.len;
      expect_consistent(bulk);
   }
}


// A copy gets the room its text needs, also when the source is a text that
// once held a long text and keeps its large buffer (as a reused work text
// does): short copies are inline, long ones exact, and each is independent.
TEST(Text, CopiesOfAReusedTextAreExactAndIndependent)
{
   const std::size_t inline_points = qvl_code_points::INLINE_CAPACITY;
   const std::size_t inline_bytes  = qvl_render_bytes::INLINE_CAPACITY;
   const std::size_t lens[]        =
   {
      0, 1, inline_points, inline_points + 1, inline_bytes, inline_bytes + 1, 40, 1000
   };
   qvl_text          work;

   // The pass without reuse has to come first. work is one object for both passes, and once it has
   // grown to 2000 code points its large buffers would be there for every later length.
   for (const bool reused : { false, true })
   {
      for (const std::size_t len : lens)
      {
         work.clear();

         if (reused)
         {
            // grow the buffers beyond every length here, then start over
            const std::vector<int> lots(2000, 'w');

            work.append(lots.data(), lots.size());
            work.clear();
         }
         std::string text;

         for (std::size_t idx = 0; idx < len; idx++)
         {
            text += static_cast<char>('a' + idx % 26);
         }
         work = text;
         qvl_text copy(work);

         EXPECT_TRUE(copy.equals(work)) << reused << " " << len;
         EXPECT_EQ(text, rendering(copy)) << reused << " " << len;
         // A length within the inline room gives just that room, and a longer one gives exactly
         // len, however much room work has kept.
         EXPECT_EQ(std::max(len, inline_points), copy.get().capacity()) << reused << " " << len;
         expect_consistent(copy);

         // the copy owns its text
         work = "changed";
         EXPECT_EQ(text, rendering(copy)) << reused << " " << len;
         EXPECT_EQ(len, copy.size());
         // Beyond the inline room the copy is exactly full, so this append has to grow its storage
         // and carry the text over.
         copy.append('!');
         EXPECT_EQ(text + "!", rendering(copy));
         EXPECT_STREQ("changed", work.c_str());
      }
   }
}


TEST(Text, IndexAndAt)
{
   qvl_text t("ab");

   EXPECT_EQ('b', t[1]);
   EXPECT_EQ(0, t[2]);
   EXPECT_EQ(0, t[100]);
   EXPECT_EQ('a', t.at(0));
   EXPECT_THROW(t.at(2), std::out_of_range);
}


TEST(Text, EraseKeepsRendering)
{
   qvl_text t("ab");

   t.append(0x20AC);
   t.erase(2, 1);            // the last code point renders to three bytes
   EXPECT_STREQ("ab", t.c_str());
   expect_consistent(t);

   qvl_text u("a\nb\xC3");

   // Removes the newline and the b, that is two code points but 3 + 1 = 4 rendered bytes. What is
   // left is the a and the byte 0xC3, so the cut in the rendering must be worked out from rendered
   // lengths.
   u.erase(1, 2);
   EXPECT_EQ(2u, u.size());
   expect_consistent(u);
   u.erase(0, 0);
   EXPECT_EQ(2u, u.size());

   try
   {
      // 1 + 2 = 3 goes past the two code points left. A range that ends exactly at the end is
      // fine, as in t.erase(2, 1) on three code points above. The exception is caught by hand
      // because its message is checked too.
      u.erase(1, 2);
      ADD_FAILURE() << "no exception";
   }
   catch (const std::out_of_range &e)
   {
      EXPECT_NE(nullptr, std::strstr(e.what(), " - idx + len >= m_chars.size()"));
      EXPECT_EQ(0, std::strncmp(e.what(), "erase:", 6));
   }
   // A refused erase must leave the text as it was.
   EXPECT_EQ(2u, u.size());
}


TEST(Text, Insert)
{
   qvl_text t("ac");

   t.insert(1, 'b');
   EXPECT_STREQ("abc", t.c_str());
   t.insert(0, 0x20AC);
   EXPECT_STREQ("\xE2\x82\xAC" "abc", t.c_str());
   // Index 2 is byte 3 + 1 = 4 of the rendering, as the code point in front of "abc" takes three
   // bytes. Using the index as a byte offset would split that sequence.
   t.insert(2, qvl_text("\nX"));
   EXPECT_EQ(6u, t.size());
   expect_consistent(t);

   try
   {
      // An insert needs an existing code point to go in front of, so the end of the text is
      // refused and adding there is the job of append(). Only an empty text is accepted at that
      // index, as it changes nothing.
      t.insert(t.size(), 'z');
      ADD_FAILURE() << "no exception";
   }
   catch (const std::out_of_range &e)
   {
      EXPECT_EQ(0, std::strncmp(e.what(), "insert:", 7));
      EXPECT_NE(nullptr, std::strstr(e.what(), " - idx >= m_chars.size()"));
   }
   EXPECT_THROW(t.insert(t.size(), qvl_text("z")), std::out_of_range);
   EXPECT_NO_THROW(t.insert(t.size(), qvl_text()));
   EXPECT_EQ(6u, t.size());
}


TEST(Text, ResizePopClear)
{
   qvl_text t("ab");

   t.append(0x20AC);
   t.resize(3);
   EXPECT_EQ(3u, t.size());
   // Cuts two code points but four rendered bytes, one for the b and three for 0x20AC.
   t.resize(1);
   EXPECT_STREQ("a", t.c_str());
   expect_consistent(t);
   t.resize(3);
   EXPECT_EQ(3u, t.size());
   EXPECT_EQ(0, t[2]);
   expect_consistent(t);

   qvl_text p("x\ny");

   p.pop_front();
   EXPECT_STREQ("\xE2\x90\xA4y", p.c_str());
   p.pop_back();
   EXPECT_STREQ("\xE2\x90\xA4", p.c_str());
   p.pop_back();
   // The text is already empty after the pop before this one, so this call and the pop_front()
   // after it must do nothing.
   p.pop_back();
   p.pop_front();
   EXPECT_EQ(0u, p.size());
   EXPECT_STREQ("", p.c_str());

   qvl_text c("abc");

   c.clear();
   EXPECT_EQ(0u, c.size());
   EXPECT_STREQ("", c.c_str());
}


TEST(Text, FindAndRfind)
{
   qvl_text t("abcabc");

   EXPECT_EQ(0, t.find("abc"));
   EXPECT_EQ(3, t.find("abc", 1));
   // From index 4 only "bc" is left, which is shorter than the pattern.
   EXPECT_EQ(-1, t.find("abc", 4));
   EXPECT_EQ(-1, t.find("abcabcx"));
   // An empty pattern is never found, unlike in std::string, whose find() would return 0. The same
   // holds for rfind() and startswith() below.
   EXPECT_EQ(-1, t.find(""));
   EXPECT_EQ(-1, qvl_text("ab").find("abc"));

   EXPECT_EQ(3, t.rfind("abc", 5));
   EXPECT_EQ(0, t.rfind("abc", 2));
   // std::string::rfind() would return 0 here, as a match does begin at or before 1. In this class
   // the start must be at least 3 - 1 = 2 for a pattern of three.
   EXPECT_EQ(-1, t.rfind("abc", 1));       // start below the pattern length minus one
   EXPECT_EQ(2, t.rfind("c", 3));
   EXPECT_EQ(-1, t.rfind(""));
   EXPECT_EQ(-1, qvl_text("ab").rfind("abc", 5));
}


TEST(Text, Replace)
{
   qvl_text t("aa");

   // The new text contains the pattern, so the search has to go on behind what was put in.
   // Starting again at the same index would find the same a over and over.
   EXPECT_EQ(2, t.replace("a", qvl_text("ab")));
   EXPECT_STREQ("abab", t.c_str());

   qvl_text u("x--y--");

   EXPECT_EQ(2, u.replace("--", qvl_text("\n")));
   EXPECT_EQ(4u, u.size());
   expect_consistent(u);

   qvl_text v("none");

   EXPECT_EQ(0, v.replace("z", qvl_text("y")));
   EXPECT_STREQ("none", v.c_str());
}


TEST(Text, Compare)
{
   // With the last argument false, two code points that differ only in case give the second minus
   // the first: 65 - 97 = -32, so the lower case letter sorts first. With true, as further down,
   // it is the first minus the second: 97 - 65 = 32.
   EXPECT_EQ(-32, qvl_text::compare(qvl_text("a"), qvl_text("A"), 1, false));
   EXPECT_EQ(32, qvl_text::compare(qvl_text("Abc"), qvl_text("abd"), 3, false));
   // A text that ends first while all before it is equal counts as smaller and gives -1.
   EXPECT_EQ(-1, qvl_text::compare(qvl_text("ab"), qvl_text("abc"), 5, false));
   // Only the first two code points are looked at, so the differing third one has no effect.
   EXPECT_EQ(0, qvl_text::compare(qvl_text("abc"), qvl_text("abd"), 2, true));
   EXPECT_EQ('a' - 'A', qvl_text::compare(qvl_text("a"), qvl_text("A"), 1, true));
   // The first position whose code points differ decides, even when only the case differs.
   EXPECT_EQ('A' - 'a', qvl_text::compare(qvl_text("abc"), qvl_text("ABD"), 3, false));
   // The D is folded to lower case before the subtraction, so the result is 99 - 100 = -1.
   EXPECT_EQ('c' - 'd', qvl_text::compare(qvl_text("abc"), qvl_text("abD"), 3, false));
   EXPECT_EQ(0, qvl_text::compare(qvl_text("abc"), qvl_text("abc"), 3, true));
   EXPECT_EQ(0, qvl_text::compare(qvl_text("abc"), qvl_text("abc"), 10, true));
}


TEST(Text, StartsWith)
{
   qvl_text t("#define");

   EXPECT_TRUE(t.startswith("#"));
   EXPECT_TRUE(t.startswith("define", 1));
   EXPECT_FALSE(t.startswith("defined", 1));
   EXPECT_FALSE(t.startswith(""));
   EXPECT_FALSE(qvl_text().startswith(""));
   // Index 7 is the end of the text, where nothing is left to match.
   EXPECT_FALSE(t.startswith("e", 7));
   EXPECT_TRUE(t.startswith(qvl_text("#de")));
   EXPECT_FALSE(t.startswith(qvl_text()));
   // "ne" matches up to the end, but the pattern goes on, and a match must not run past the text.
   EXPECT_FALSE(t.startswith(qvl_text("ne!"), 5));
}


// The in-place encoder of the rendering must give the bytes of the output
// encoder for every length and at every length boundary.
TEST(Text, RenderingMatchesOutputEncoder)
{
   const int boundaries[] = { 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x1FFFFF, 0x200000,
                              0x3FFFFFF, 0x4000000, 0x7FFFFFFF };

   for (const int edge : boundaries)
   {
      for (int delta = -2; delta <= 2; delta++)
      {
         // The sum is made in a wider type, because 0x7FFFFFFF + 1 would overflow an int. Such
         // values are then skipped by the range test before the cast back.
         const long long value = static_cast<long long>(edge) + delta;

         if (value < 0 || value > 0x7FFFFFFF || value == '\n' || value == '\r')
         {
            continue;
         }
         const int                 ch = static_cast<int>(value);
         std::vector<std::uint8_t> expected;
         char                      buf[8];

         encode_utf8(ch, expected);
         const size_t len = qvl_text_render_char(ch, buf);

         ASSERT_EQ(expected.size(), len) << ch;
         EXPECT_EQ(std::string(expected.begin(), expected.end()), std::string(buf, len)) << ch;
         EXPECT_EQ(len, qvl_text_render_len(ch)) << ch;
      }
   }

   // A step of 7 has no factor in common with 64, so the low six bits, which make up the last byte
   // of a longer sequence, take every value on the way.
   for (int ch = 0; ch < 0x11000; ch += 7)
   {
      if (ch == '\n' || ch == '\r')
      {
         continue;
      }
      std::vector<std::uint8_t> expected;
      char                      buf[8];

      encode_utf8(ch, expected);
      const size_t len = qvl_text_render_char(ch, buf);

      // This has to stop the test on a difference, as the memcmp() after it reads len bytes from
      // expected.
      ASSERT_EQ(expected.size(), len) << ch;
      EXPECT_EQ(0, std::memcmp(expected.data(), buf, len)) << ch;
   }
}


// The decoded file text is a deque: substrings of it give what the same
// code points held by a text give.
TEST(Text, DequeSourcesMatchTextSources)
{
   const qvl_text        src("ab\ncd\xC3\xA9");
   const std::deque<int> deq(src.get().begin(), src.get().end());

   // The text has 7 code points, so idx runs up to 8 and len up to 9. That covers ranges inside,
   // ranges that start at or past the end, and ranges longer than what is left.
   for (size_t idx = 0; idx <= src.size() + 1; idx++)
   {
      for (size_t len = 0; len <= src.size() + 2; len++)
      {
         const qvl_text from_text(src.get(), idx, len);
         const qvl_text from_deque(deq, idx, len);

         EXPECT_TRUE(from_text.equals(from_deque)) << idx << " " << len;
         EXPECT_EQ(rendering(from_text), rendering(from_deque)) << idx << " " << len;

         qvl_text set_text("x");
         qvl_text set_deque("x");

         set_text.set(src.get(), idx, len);
         set_deque.set(deq, idx, len);
         EXPECT_EQ(rendering(set_text), rendering(set_deque));
         expect_consistent(set_deque);

         qvl_text app_text("y");
         qvl_text app_deque("y");

         app_text.append(src.get(), idx, len);
         app_deque.append(deq, idx, len);
         EXPECT_EQ(rendering(app_text), rendering(app_deque));
         expect_consistent(app_deque);
      }
   }
}


// The code point storage against a vector under the same random edits:
// the inline room, the change to allocated room and back through copies
// and moves must all keep the same code points.
TEST(Text, CodePointStorageMatchesVector)
{
   // A fixed seed makes each run take the same steps, so the step number printed on a failure can
   // be reached again.
   std::uint32_t seed = 12345;
   auto          next = [&seed](std::uint32_t limit)
   {
      // The multiplication wraps, which is well defined for unsigned values. The upper 16 bits are
      // used because the low bits of such a generator repeat after few steps. A result is
      // therefore at most 65535, and limit must not be 0.
      seed = seed * 1103515245u + 12345u;
      return((seed >> 16) % limit);
   };
   qvl_code_points  store;
   std::vector<int> model;

   for (int step = 0; step < 20000; step++)
   {
      const std::uint32_t op = next(9);
      const int           ch = static_cast<int>(next(0x110000)) - 200;

      // Two of the nine operations append, so the storage tends to fill up between the cuts.
      if (op == 0 || op == 1)
      {
         store.push_back(ch);
         model.push_back(ch);
      }
      else if (op == 2 && !model.empty())
      {
         // The emptiness test in the condition is needed for the model: pop_back() on an empty
         // vector is undefined.
         store.pop_back();
         model.pop_back();
      }
      else if (op == 3)
      {
         const size_t size = next(3) == 0 ? next(20) : next(8);

         store.resize(size, ch);
         model.resize(size, ch);
      }
      else if (op == 4)
      {
         // The + 1 lets the position be the end as well, and keeps the limit above 0 when the
         // model is empty.
         const size_t pos = next(static_cast<std::uint32_t>(model.size() + 1));

         store.insert(store.begin() + pos, ch);
         model.insert(model.begin() + static_cast<std::ptrdiff_t>(pos), ch);
      }
      else if (op == 5)
      {
         // The length may be 0, so inserting an empty range is tried too.
         const std::vector<int> extra(next(10), ch);
         const size_t           pos = next(static_cast<std::uint32_t>(model.size() + 1));

         store.insert(store.begin() + pos, extra.data(), extra.data() + extra.size());
         model.insert(model.begin() + static_cast<std::ptrdiff_t>(pos), extra.begin(), extra.end());
      }
      else if (op == 6 && !model.empty())
      {
         const size_t first = next(static_cast<std::uint32_t>(model.size()));
         // The count goes from 0 up to all that follows first, so an erase can be empty or reach
         // the end.
         const size_t count = next(static_cast<std::uint32_t>(model.size() - first + 1));

         store.erase(store.begin() + first, store.begin() + first + count);
         model.erase(model.begin() + static_cast<std::ptrdiff_t>(first),
                     model.begin() + static_cast<std::ptrdiff_t>(first + count));
      }
      else if (op == 7)
      {
         qvl_code_points copy(store);

         ASSERT_TRUE(copy == store);
         // The store is replaced by an empty one before the copy is moved back, so what it holds
         // afterwards can only have come through the copy and the move.
         store = qvl_code_points();
         EXPECT_TRUE(store.empty());
         store = std::move(copy);
      }
      else if (op == 8)
      {
         qvl_code_points moved(std::move(store));
         qvl_code_points other;

         other = moved;
         // store was moved from above and gets a whole new value here; nothing reads it in
         // between.
         store = other;
         EXPECT_TRUE(store == moved);
      }
      // The sizes must be compared first, as std::equal() reads as many elements from the store as
      // the model has.
      ASSERT_EQ(model.size(), store.size()) << step;
      ASSERT_TRUE(std::equal(model.begin(), model.end(), store.begin())) << step;

      // Clearing now and then tests clear() itself and lets the storage fill again from the start.
      if (next(50) == 0)
      {
         store.clear();
         model.clear();
      }
   }
   EXPECT_THROW(store.at(store.size()), std::out_of_range);
}


// The rendering buffer against a standard string over random edits that
// cross its inline size both ways, with copies and moves on the way.
TEST(Text, RenderingStorageMatchesString)
{
   std::uint32_t seed = 777;
   auto          next = [&seed](std::uint32_t limit)
   {
      seed = seed * 1103515245u + 12345u;
      return((seed >> 16) % limit);
   };
   qvl_render_bytes store;
   std::string      model;

   for (int step = 0; step < 20000; step++)
   {
      const std::uint32_t op    = next(8);
      const char          byte  = static_cast<char>('a' + next(26));
      // One time in three up to 39 bytes, otherwise up to 5, so that both small steps and large
      // jumps in size occur.
      const std::string   extra(next(3) == 0 ? next(40) : next(6), byte);

      if (op == 0)
      {
         store.push_back(byte);
         model.push_back(byte);
      }
      else if (op == 1)
      {
         store.append(extra.data(), extra.size());
         model.append(extra);
      }
      else if (op == 2)
      {
         // Puts 0 bytes in the middle of the content, so the size has to be kept apart from the
         // terminator.
         store.append(extra.size(), '\0');
         model.append(extra.size(), '\0');
      }
      else if (op == 3)
      {
         const size_t pos = next(static_cast<std::uint32_t>(model.size() + 1));

         store.insert(pos, extra.data(), extra.size());
         model.insert(pos, extra);
      }
      else if (op == 4 && !model.empty())
      {
         const size_t first = next(static_cast<std::uint32_t>(model.size()));
         const size_t count = next(static_cast<std::uint32_t>(model.size() - first + 1));

         store.erase(first, count);
         model.erase(first, count);
      }
      else if (op == 5)
      {
         // The new size is at most the current one, since truncate() is meant to shorten; for the
         // model resize() then only cuts.
         const size_t size = next(static_cast<std::uint32_t>(model.size() + 1));

         store.truncate(size);
         model.resize(size);
      }
      else if (op == 6)
      {
         qvl_render_bytes copy(store);

         store = qvl_render_bytes();
         ASSERT_EQ(0u, store.size());
         // An emptied buffer must still give a valid, terminated string.
         ASSERT_STREQ("", store.c_str());
         store = std::move(copy);
      }
      else if (op == 7)
      {
         qvl_render_bytes moved(std::move(store));
         qvl_render_bytes other;

         other = moved;
         store = other;
         // Asks for up to 19 bytes more than are in use. Neither content nor size may change by
         // it, which the checks below confirm.
         store.reserve(model.size() + next(20));
      }
      ASSERT_EQ(model.size(), store.size()) << step;
      // One byte more than the size is compared, which takes in the terminator. memcmp() is used
      // because a string comparison would stop at the first 0 byte inside the content.
      ASSERT_EQ(0, std::memcmp(model.data(), store.c_str(), model.size() + 1)) << step;

      if (next(60) == 0)
      {
         store.clear();
         model.clear();
      }
   }
}

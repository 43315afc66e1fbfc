/*
 * Checks the conversion between raw bytes and code points in both directions, with tables of
 * expected results and seeded random data. The decoding tests pass a buffer to decode_unicode and
 * compare the code points, the encoding and the mark flag it reports. The writing tests go through
 * the global cpd: the output of write_char, write_string and write_bom depends on cpd.enc, and the
 * bytes land in cpd.bout and cpd.output_stream. That state is shared, so a fixture redirects and
 * restores it, and cpd.enc must be set before the first write. The last test joins both halves and
 * expects its input back.
 */
#include "unicode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;
using Cps   = std::deque<int>;

namespace
{

//! Collects the output bytes in cpd.bout and puts the writer state back afterwards.
class UnicodeWriteTest : public ::testing::Test
{
protected:
   // The old values are saved before cpd is changed, otherwise TearDown would put the redirected
   // ones back. With no stream set, output goes to m_out alone.
   void SetUp() override
   {
      m_enc    = cpd.enc;
      m_bom    = cpd.bom;
      m_stream = cpd.output_stream;
      m_bout   = cpd.bout;
      cpd.output_stream = nullptr;
      cpd.bout          = &m_out;
   }

   // m_out dies with the fixture, so cpd.bout must stop pointing at it here. This also undoes
   // changes a test made to cpd.enc or to either target.
   void TearDown() override
   {
      cpd.enc           = m_enc;
      cpd.bom           = m_bom;
      cpd.output_stream = m_stream;
      cpd.bout          = m_bout;
   }

   // Returns just the bytes of this one character: the queue is emptied first, so calls in a loop
   // do not add up. cpd.enc stays at enc afterwards, until the next call or TearDown.
   Bytes written_as(char_encoding_e enc, int ch)
   {
      m_out.clear();
      cpd.enc = enc;
      write_char(ch);
      return(Bytes(m_out.begin(), m_out.end()));
   }

   // Receives the written bytes through cpd.bout. A test that makes several writes and compares
   // them together has to clear it itself.
   std::deque<std::uint8_t> m_out;
   // This and the next three members hold the values of cpd from before the test. They are set in
   // SetUp, not by a constructor.
   char_encoding_e          m_enc;
   bool                     m_bom;
   FILE                     *m_stream;
   std::deque<std::uint8_t> *m_bout;
};


// Lets a failed comparison print a name instead of a number. Two values outside the list would
// both give "?" and compare as equal, so a new encoding needs its own case here.
const char *enc_name(char_encoding_e enc)
{
   switch (enc)
   {
   case ENC_ASCII:    return("ASCII");
   case ENC_BYTE:     return("BYTE");
   case ENC_UTF8:     return("UTF8");
   case ENC_UTF16_LE: return("UTF16_LE");
   case ENC_UTF16_BE: return("UTF16_BE");
   }
   return("?");
}

} // namespace


// The rows sit on both sides of each length change: 0x80, 0x800, 0x10000, 0x200000 and 0x4000000
// are the first values to need one byte more. For example 0xE9 is binary 11 101001, so the lead
// byte is 0xC0 + 0x03 = 0xC3 and the continuation is 0x80 + 0x29 = 0xA9. The old five and six byte
// forms are accepted up to 0x7FFFFFFF, and negative values add nothing.
TEST(Unicode, EncodeUtf8)
{
   struct
   {
      int   ch;
      Bytes expect;
   } const cases[] =
   {
      { 0,          { 0x00 } },
      { 0x41,       { 0x41 } },
      { 0x7F,       { 0x7F } },
      { 0x80,       { 0xC2, 0x80 } },
      { 0xE9,       { 0xC3, 0xA9 } },
      { 0x7FF,      { 0xDF, 0xBF } },
      { 0x800,      { 0xE0, 0xA0, 0x80 } },
      { 0x2424,     { 0xE2, 0x90, 0xA4 } },
      { 0xD800,     { 0xED, 0xA0, 0x80 } },            // surrogates are not rejected
      { 0xFFFF,     { 0xEF, 0xBF, 0xBF } },
      { 0x10000,    { 0xF0, 0x90, 0x80, 0x80 } },
      { 0x1F600,    { 0xF0, 0x9F, 0x98, 0x80 } },
      { 0x10FFFF,   { 0xF4, 0x8F, 0xBF, 0xBF } },
      { 0x1FFFFF,   { 0xF7, 0xBF, 0xBF, 0xBF } },
      { 0x200000,   { 0xF8, 0x88, 0x80, 0x80, 0x80 } },
      { 0x3FFFFFF,  { 0xFB, 0xBF, 0xBF, 0xBF, 0xBF } },
      { 0x4000000,  { 0xFC, 0x84, 0x80, 0x80, 0x80, 0x80 } },
      { 0x7FFFFFFF, { 0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF } },
      { -1,         {} },
      { -200,       {} },
   };

   for (const auto &c : cases)
   {
      std::vector<std::uint8_t> res = { 0x55 };   // appends after what is there
      encode_utf8(c.ch, res);
      Bytes expect = { 0x55 };
      expect.insert(expect.end(), c.expect.begin(), c.expect.end());
      EXPECT_EQ(expect, Bytes(res.begin(), res.end())) << std::hex << "ch 0x" << c.ch;
   }
}


// Without a mark the expected order of preference shows in the rows: plain ASCII, a UTF-16 guess
// from the zero bytes, UTF-8, and single bytes as the last resort, which cannot fail. With a mark
// there is no fallback, so bad input gives false. The surrogate pair rows work out as 0xD83D -
// 0xD800 = 0x3D and 0xDE00 - 0xDC00 = 0x200, and 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
TEST(Unicode, DecodeDetectsTheEncoding)
{
   struct
   {
      const char      *what;
      Bytes           in;
      bool            ok;
      char_encoding_e enc;
      bool            bom;
      // For a failing row this is what was decoded before the bad place: the row with 'a' and then
      // 0xFF after the mark still expects the 'a'.
      Cps             out;
   } const cases[] =
   {
      { "empty",                  {},                                           true,  ENC_ASCII,    false, {} },
      { "plain ascii",            { 'a', 'b', '\n' },                           true,  ENC_ASCII,    false, { 'a', 'b', '\n' } },
      { "utf16le without mark",   { 0x61, 0, 0x62, 0, 0x63, 0 },                true,  ENC_UTF16_LE, false, { 'a', 'b', 'c' } },
      { "utf16be without mark",   { 0, 0x61, 0, 0x62, 0, 0x63 },                true,  ENC_UTF16_BE, false, { 'a', 'b', 'c' } },
      { "too short for utf16",    { 0x61, 0, 0x62, 0 },                         true,  ENC_UTF8,     false, { 'a', 0, 'b', 0 } },
      { "nul pattern not utf16",  { 0x61, 0, 0, 0x62, 0x63, 0, 0x64, 0 },       true,  ENC_UTF8,     false, { 'a', 0, 0, 'b', 'c', 0, 'd', 0 } },
      { "latin-1 byte",           { 'c', 'a', 0xE9, 't' },                      true,  ENC_BYTE,     false, { 'c', 'a', 0xE9, 't' } },
      { "utf8 without mark",      { 'c', 0xC3, 0xA9 },                          true,  ENC_UTF8,     false, { 'c', 0xE9 } },
      { "utf8 mark only",         { 0xEF, 0xBB, 0xBF },                         true,  ENC_UTF8,     true,  {} },
      { "utf8 mark and text",     { 0xEF, 0xBB, 0xBF, 0xE2, 0x82, 0xAC },       true,  ENC_UTF8,     true,  { 0x20AC } },
      { "ascii runs around utf8", { 0xC3, 0xA9, 'a', 'b', 0xC3, 0xA9, 'c' },    true,  ENC_UTF8,     false, { 0xE9, 'a', 'b', 0xE9, 'c' } },
      { "utf8 mark, bad byte",    { 0xEF, 0xBB, 0xBF, 'a', 0xFF },              false, ENC_UTF8,     true,  { 'a' } },
      { "utf8 mark, cut short",   { 0xEF, 0xBB, 0xBF, 0xE2, 0x82 },             false, ENC_UTF8,     true,  {} },
      { "utf8 cut short no mark", { 'a', 0xE2, 0x82 },                          true,  ENC_BYTE,     false, { 'a', 0xE2, 0x82 } },
      { "stray continuation",     { 0x80, 'a' },                                true,  ENC_BYTE,     false, { 0x80, 'a' } },
      { "bad continuation",       { 0xC3, 'a' },                                true,  ENC_BYTE,     false, { 0xC3, 'a' } },
      { "overlong nul passes",    { 0xC0, 0x80 },                               true,  ENC_UTF8,     false, { 0 } },
      { "six-byte form",          { 0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF },       true,  ENC_UTF8,     false, { 0x7FFFFFFF } },
      { "five-byte form",         { 0xF8, 0x88, 0x80, 0x80, 0x80 },             true,  ENC_UTF8,     false, { 0x200000 } },
      { "one FE byte",            { 0xFE },                                     true,  ENC_BYTE,     false, { 0xFE } },
      { "two bytes EF BB",        { 0xEF, 0xBB },                               true,  ENC_BYTE,     false, { 0xEF, 0xBB } },
      { "utf16le mark only",      { 0xFF, 0xFE },                               true,  ENC_UTF16_LE, true,  {} },
      { "utf16le mark",           { 0xFF, 0xFE, 0x61, 0x00, 0xE9, 0x00 },       true,  ENC_UTF16_LE, true,  { 'a', 0xE9 } },
      { "utf16be mark",           { 0xFE, 0xFF, 0x00, 0x61, 0x20, 0xAC },       true,  ENC_UTF16_BE, true,  { 'a', 0x20AC } },
      { "utf16le pair",           { 0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE },       true,  ENC_UTF16_LE, true,  { 0x1F600 } },
      { "utf16be pair",           { 0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00 },       true,  ENC_UTF16_BE, true,  { 0x1F600 } },
      { "utf16 odd length",       { 0xFF, 0xFE, 0x61 },                         false, ENC_UTF16_LE, true,  {} },
      { "utf16 high at the end",  { 0xFF, 0xFE, 'a', 0, 0x3D, 0xD8 },           false, ENC_UTF16_LE, true,  { 'a' } },
      { "utf16 lone low",         { 0xFF, 0xFE, 0x00, 0xDE },                   false, ENC_UTF16_LE, true,  {} },
      { "utf16 high, no low",     { 0xFF, 0xFE, 0x3D, 0xD8, 0x61, 0x00 },       false, ENC_UTF16_LE, true,  {} },
      // a UTF-16 guess that fails to decode falls back to the byte decoders
      { "utf16 guess, lone low",  { 0x61, 0, 0x62, 0, 0x63, 0, 0x00, 0xDC },    true,  ENC_BYTE,     false, { 'a', 0, 'b', 0, 'c', 0, 0, 0xDC } },
   };

   for (const auto &c : cases)
   {
      Cps             out = { 99, 98 };   // stale content must go
      char_encoding_e enc = ENC_BYTE;
      // Starts as the opposite of the expected flag, so a decoder that forgets to set it fails in
      // each row.
      bool            bom = !c.bom;

      EXPECT_EQ(c.ok, decode_unicode(c.in, out, enc, bom)) << c.what;
      EXPECT_EQ(c.bom, bom) << c.what;
      EXPECT_EQ(c.out, out) << c.what;

      // A failed decode still has to report the encoding its mark announced. Only a failure
      // without a mark would leave the encoding open.
      if (c.ok || c.bom)
      {
         EXPECT_STREQ(enc_name(c.enc), enc_name(enc)) << c.what;
      }
   }
}


TEST(Unicode, DecodeLongTextsKeepEveryCodePoint)
{
   // ASCII runs of every length up to several blocks of the queue, with
   // multi-byte forms between them, and the same with a Latin-1 byte that
   // makes the whole text bytes
   std::mt19937 rng(777);

   // The first pass expects UTF-8, the second turns the same kind of text into bytes. Both draw
   // from one generator, so their texts differ, but a fixed seed repeats them on each run.
   for (const bool latin1 : { false, true })
   {
      Bytes in;
      Cps   want;

      for (int run = 0; run < 300; run++)
      {
         // Each tenth run has up to 2999 characters, the others up to 39, so long stretches and
         // frequent switches to multi-byte forms both occur. A length of 0 puts two multi-byte
         // forms side by side.
         const std::size_t len = rng() % ((run % 10 == 0) ? 3000 : 40);

         for (std::size_t idx = 0; idx < len; idx++)
         {
            // Gives 0x20 to 0x7E, printable ASCII. There is no NUL among them that could suggest
            // UTF-16.
            const unsigned char ch = static_cast<unsigned char>(' ' + rng() % 95);
            in.push_back(ch);
            want.push_back(ch);
         }
         // These three bytes are one code point, so in grows by three and want by one.
         in.insert(in.end(), { 0xE2, 0x82, 0xAC });
         want.push_back(0x20AC);
      }

      if (latin1)
      {
         // 0xE9 announces a three byte form, but the text ends there, so it is not valid UTF-8.
         // The failure shows only at the very end, after all the earlier text was decoded as
         // UTF-8. That result has to be thrown away, and want is rebuilt with one entry per byte:
         // each 0x20AC becomes 0xE2, 0x82, 0xAC.
         in.push_back(0xE9);
         want.assign(in.begin(), in.end());
      }
      // The starting values are all wrong on purpose: a stale element, an encoding neither pass
      // expects and a mark that is not there.
      Cps             out = { 7 };
      char_encoding_e enc = ENC_ASCII;
      bool            bom = true;

      ASSERT_TRUE(decode_unicode(in, out, enc, bom));
      EXPECT_FALSE(bom);
      EXPECT_STREQ(enc_name(latin1 ? ENC_BYTE : ENC_UTF8), enc_name(enc));
      EXPECT_EQ(want, out);
   }
   // Pure ASCII of some length has to be reported as ENC_ASCII, not as the UTF-8 it would also be.
   Bytes plain(5000, 'x');
   Cps   out;
   char_encoding_e enc = ENC_BYTE;
   bool            bom = true;

   plain.back() = '\n';
   ASSERT_TRUE(decode_unicode(plain, out, enc, bom));
   EXPECT_STREQ(enc_name(ENC_ASCII), enc_name(enc));
   EXPECT_EQ(Cps(plain.begin(), plain.end()), out);
}


TEST(Unicode, DecodeNeverReadsPastTheBuffer)
{
   // Random short buffers, many with a mark in front: under the sanitizers
   // any read beyond the data shows. Without a mark decoding always succeeds
   // and gives at most one code point per byte.
   std::mt19937 rng(12345);
   // The first entry is empty, so a quarter of the rounds start without a chosen mark. The fixed
   // seed makes a failing round repeatable.
   const Bytes  marks[] = { {}, { 0xEF, 0xBB, 0xBF }, { 0xFF, 0xFE }, { 0xFE, 0xFF } };

   for (int round = 0; round < 20000; round++)
   {
      const Bytes &mark = marks[round % 4];
      Bytes       in(mark);
      // 0 to 11 bytes after the mark, which covers empty input, a mark alone and sequences cut off
      // at the end.
      const int   len = static_cast<int>(rng() % 12);

      for (int idx = 0; idx < len; idx++)
      {
         // Bias towards the interesting bytes: NUL, lead and continuation bytes, surrogates.
         static const unsigned char pick[] = { 0x00, 0x61, 0x80, 0xBF, 0xC3, 0xD8, 0xDC, 0xE2, 0xF0, 0xFC, 0xFE, 0xFF };
         // About one byte in three is fully random, the others come from pick. sizeof(pick) is the
         // number of entries because each is one byte.
         in.push_back((rng() % 3 == 0) ? static_cast<unsigned char>(rng()) : pick[rng() % sizeof(pick)]);
      }
      Cps             out;
      char_encoding_e enc = ENC_ASCII;
      bool            bom = false;
      const bool      ok  = decode_unicode(in, out, enc, bom);

      // Goes by the reported flag and not by the chosen mark, since random bytes can happen to
      // form a mark themselves.
      if (!bom)
      {
         ASSERT_TRUE(ok);
      }
      // Holds for failed decodes too, as a code point uses up at least one input byte.
      ASSERT_LE(out.size(), in.size());
   }
}


// The encodings differ in what they do with a value that does not fit. ASCII drops anything above
// 0xFF, BYTE keeps the low eight bits (0x1E9 gives 0xE9, 0x1F600 gives 0x00), and UTF-16 writes
// nothing for lone surrogates or values above 0x10FFFF. For 0x10FFFF, taking off 0x10000 leaves
// 0xFFFFF, whose halves of ten bits give 0xDBFF and 0xDFFF, low byte first in the LE row.
TEST_F(UnicodeWriteTest, WriteCharPerEncoding)
{
   struct
   {
      char_encoding_e enc;
      int             ch;
      Bytes           expect;
   } const cases[] =
   {
      { ENC_UTF16_BE, 0x1F600,  { 0xD8, 0x3D, 0xDE, 0x00 } },
      { ENC_UTF16_LE, 0x1F600,  { 0x3D, 0xD8, 0x00, 0xDE } },
      { ENC_ASCII,    0x1F600,  {} },
      { ENC_BYTE,     0x1F600,  { 0x00 } },
      { ENC_UTF8,     0x1F600,  { 0xF0, 0x9F, 0x98, 0x80 } },
      { ENC_ASCII,    'a',      { 'a' } },
      { ENC_ASCII,    0xE9,     { 0xE9 } },
      { ENC_ASCII,    0x100,    {} },
      { ENC_BYTE,     0xE9,     { 0xE9 } },
      { ENC_BYTE,     0x1E9,    { 0xE9 } },
      { ENC_UTF8,     0xE9,     { 0xC3, 0xA9 } },
      { ENC_UTF8,     0,        { 0x00 } },
      { ENC_UTF16_LE, 'a',      { 'a', 0x00 } },
      { ENC_UTF16_BE, 0x20AC,   { 0x20, 0xAC } },
      { ENC_UTF16_LE, 0xFFFF,   { 0xFF, 0xFF } },
      { ENC_UTF16_LE, 0x10FFFF, { 0xFF, 0xDB, 0xFF, 0xDF } },
      { ENC_UTF16_LE, 0xD800,   {} },
      { ENC_UTF16_BE, 0xDFFF,   {} },
      { ENC_UTF16_BE, 0x110000, {} },
      { ENC_UTF8,     -1,       {} },
      { ENC_BYTE,     -1,       {} },
      { ENC_UTF16_LE, -5,       {} },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.expect, written_as(c.enc, c.ch)) << enc_name(c.enc) << std::hex << " 0x" << c.ch;
   }
}


// A mark is written for UTF-8 and both UTF-16 forms, and nothing for ASCII and BYTE, which have
// none.
TEST_F(UnicodeWriteTest, WriteBomAndString)
{
   const struct
   {
      char_encoding_e enc;
      Bytes           expect;
   } cases[] =
   {
      { ENC_ASCII,    { 'h', 'i' } },
      { ENC_BYTE,     { 'h', 'i' } },
      { ENC_UTF8,     { 0xEF, 0xBB, 0xBF, 'h', 'i' } },
      { ENC_UTF16_LE, { 0xFF, 0xFE, 'h', 0, 'i', 0 } },
      { ENC_UTF16_BE, { 0xFE, 0xFF, 0, 'h', 0, 'i' } },
   };

   for (const auto &c : cases)
   {
      // The queue is cleared once per row and not between the two calls, because mark and text are
      // compared as one sequence.
      m_out.clear();
      cpd.enc = c.enc;
      write_bom();
      write_string(qvl_text("hi"));
      EXPECT_EQ(c.expect, Bytes(m_out.begin(), m_out.end())) << enc_name(c.enc);
   }
}


TEST_F(UnicodeWriteTest, WriteByteGoesToEachTargetThatIsSet)
{
   // The temporary file is removed by the system when it is closed, so nothing is left to clean
   // up.
   FILE *fp = std::tmpfile();

   ASSERT_NE(nullptr, fp);

   // both targets
   cpd.output_stream = fp;
   write_byte(0x41);
   // 0xFF is the largest value accepted. It also is what -1 would become if it were cut to a byte,
   // so the expected lists hold it exactly once.
   write_byte(0xFF);
   // out of range values are ignored
   write_byte(-1);
   write_byte(256);
   // only the stream
   cpd.bout = nullptr;
   write_byte(0x42);
   // neither
   cpd.output_stream = nullptr;
   // With no target the byte is lost without an error: 0x43 is in neither expected list.
   write_byte(0x43);
   // only the copy
   cpd.bout = &m_out;
   write_byte(0x44);

   EXPECT_EQ(Bytes({ 0x41, 0xFF, 0x44 }), Bytes(m_out.begin(), m_out.end()));

   // Going from writing to reading on one stream needs a repositioning call in between. It also
   // flushes the buffered bytes.
   std::rewind(fp);
   Bytes file_bytes;
   // Has to be an int: in a signed char the 0xFF written above would look like EOF and end the
   // loop early.
   int   ch;

   while ((ch = std::fgetc(fp)) != EOF)
   {
      file_bytes.push_back(static_cast<unsigned char>(ch));
   }
   // cpd.output_stream was set to null above, so closing the file leaves no pointer to it behind.
   std::fclose(fp);
   EXPECT_EQ(Bytes({ 0x41, 0xFF, 0x42 }), file_bytes);
}


// Decoding and then writing in the reported encoding must give the same bytes, so a file without
// changes keeps its encoding and its mark.
TEST_F(UnicodeWriteTest, DecodedTextWritesBackUnchanged)
{
   const Bytes inputs[] =
   {
      { 'c', 'a', 0xE9, 't', '\n' },                                   // bytes
      { 'x', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80, '\n' },               // UTF-8
      { 0xEF, 0xBB, 0xBF, 'a', 0xE2, 0x82, 0xAC },                     // UTF-8 with mark
      { 0xFF, 0xFE, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE, '\n', 0 },         // UTF-16 LE
      { 0xFE, 0xFF, 0, 'a', 0xD8, 0x3D, 0xDE, 0x00, 0, '\n' },         // UTF-16 BE
      { 'a', 0, 'b', 0, 'c', 0, '\n', 0 },                             // UTF-16 LE, no mark
   };

   for (const auto &in : inputs)
   {
      Cps             cps;
      char_encoding_e enc;
      bool            bom;

      ASSERT_TRUE(decode_unicode(in, cps, enc, bom));
      m_out.clear();
      cpd.enc = enc;

      // The mark is not part of the code points, it is only reported in bom. It has to be written
      // first here, or the rows with a mark would come back without their leading bytes.
      if (bom)
      {
         write_bom();
      }

      for (int ch : cps)
      {
         write_char(ch);
      }
      EXPECT_EQ(in, Bytes(m_out.begin(), m_out.end())) << enc_name(enc);
   }
}

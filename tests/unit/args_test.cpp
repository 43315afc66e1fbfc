/*
 * Pins down how Args finds options and marks them consumed, how SplitLine cuts a text into
 * arguments, and how two path helpers divide a path. Option tests build an ArgvFixture, hand its
 * argc and argv to Args, query options, then check which indexes were marked and what Unused still
 * returns. Params and Unused take an index by reference and move it forward, so passing the same
 * variable again continues the walk. SplitLine writes into the buffer it is given, so its tests
 * pass writable arrays or go through split, which makes a copy.
 */
#include "args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

//! Owns modifiable copies of the argument texts for an Args under test.
struct ArgvFixture
{
   explicit ArgvFixture(std::vector<std::string> texts)
      : storage(std::move(texts))
   {
      for (auto &s : storage)
      {
         // Points into storage, so storage must not grow or be reassigned afterwards. A copied
         // fixture would still point at the strings of the source. An empty text is fine, as s[0]
         // is then its terminator.
         ptrs.push_back(&s[0]);
      }
      // Closes the list like a real argv; argc() counts storage and so leaves this entry out.
      ptrs.push_back(nullptr);
   }

   int argc() const
   {
      return(static_cast<int>(storage.size()));
   }

   char **argv()
   {
      return(ptrs.data());
   }

   std::vector<std::string> storage;
   std::vector<char *>      ptrs;
};


// Runs SplitLine on a private copy of the line and returns the arguments as strings, which stay
// valid after the copy is gone.
std::vector<std::string> split(const std::string &line, size_t limit)
{
   std::vector<char>   buf(line.begin(), line.end());
   // The iterator range carries no terminator, so it is added here.
   buf.push_back(0);
   std::vector<char *> args(limit + 1, nullptr);
   const size_t        count = Args::SplitLine(buf.data(), args.data(), limit);

   std::vector<std::string> res;

   for (size_t idx = 0; idx < count; idx++)
   {
      res.emplace_back(args[idx]);
   }
   return(res);
}

} // namespace


// A value in a separate argument is consumed with its option: indexes 1 and 2 are marked, 0 and 3
// stay free for the caller.
TEST(Args, ParamConsumesOptionAndValueLeavingFileNames)
{
   ArgvFixture fx({ "prog", "-c", "a.cfg", "x.c" });
   Args        args(fx.argc(), fx.argv());

   EXPECT_STREQ("a.cfg", args.Param("-c"));
   EXPECT_FALSE(args.GetUsed(0));
   EXPECT_TRUE(args.GetUsed(1));
   EXPECT_TRUE(args.GetUsed(2));
   EXPECT_FALSE(args.GetUsed(3));

   size_t idx = 1;
   EXPECT_STREQ("x.c", args.Unused(idx));
   // Index 3 was returned, so the cursor stands one past it; at the end it stays at 4 however
   // often Unused is called.
   EXPECT_EQ(4u, idx);
   EXPECT_EQ(nullptr, args.Unused(idx));
   EXPECT_EQ(4u, idx);
}


// A trailing option without a value yields an empty string, not null, so a caller can tell it from
// an absent option. The index must still move past it, or a loop over Params would find it again.
TEST(Args, ParamAsLastArgumentGivesEmptyValue)
{
   ArgvFixture fx({ "prog", "x.c", "-c" });
   Args        args(fx.argc(), fx.argv());
   size_t      idx = 0;

   const char *value = args.Params("-c", idx);
   ASSERT_NE(nullptr, value);
   EXPECT_STREQ("", value);
   EXPECT_GE(idx, 3u);
   EXPECT_TRUE(args.GetUsed(2));
   EXPECT_EQ(nullptr, args.Params("-c", idx));
}


// Three spellings of a value are accepted: separate ("-t" "a", index 0 to 3), attached ("-tb", to
// 4) and after an equals sign ("-t=c", to 5, sign dropped). A failed search leaves the index
// alone.
TEST(Args, ParamsWalksRepeatedOptionsInOrder)
{
   ArgvFixture fx({ "prog", "-t", "a", "-tb", "-t=c", "file" });
   Args        args(fx.argc(), fx.argv());
   size_t      idx = 0;

   EXPECT_STREQ("a", args.Params("-t", idx));
   EXPECT_EQ(3u, idx);
   EXPECT_STREQ("b", args.Params("-t", idx));
   EXPECT_EQ(4u, idx);
   EXPECT_STREQ("c", args.Params("-t", idx));
   EXPECT_EQ(5u, idx);
   const size_t before = idx;
   EXPECT_EQ(nullptr, args.Params("-t", idx));
   EXPECT_EQ(before, idx);

   size_t unused = 1;
   EXPECT_STREQ("file", args.Unused(unused));
   EXPECT_EQ(nullptr, args.Unused(unused));
}


// "--check" must not match the longer "--checks", nor mark it, while Param takes "--prefix" as the
// start of "--prefixes" and returns the rest, "es".
TEST(Args, PresentIsExactButParamMatchesPrefixes)
{
   ArgvFixture fx({ "prog", "--checks", "--prefixes" });
   Args        args(fx.argc(), fx.argv());

   EXPECT_FALSE(args.Present("--check"));
   EXPECT_FALSE(args.GetUsed(1));
   EXPECT_STREQ("es", args.Param("--prefix"));
   EXPECT_TRUE(args.GetUsed(2));
   EXPECT_TRUE(args.Present("--checks"));
   EXPECT_TRUE(args.GetUsed(1));
}


TEST(Args, NullTokensAndOutOfRangeIndexes)
{
   ArgvFixture fx({ "prog", "a" });
   Args        args(fx.argc(), fx.argv());
   size_t      idx = 0;

   EXPECT_FALSE(args.Present(nullptr));
   EXPECT_EQ(nullptr, args.Param(nullptr));
   EXPECT_EQ(nullptr, args.Params(nullptr, idx));
   EXPECT_EQ(0u, idx);

   // The program path and indexes past the end are never marked.
   args.SetUsed(0);
   // With two arguments, 2 is the first index out of range; 1000 lies far beyond it.
   args.SetUsed(2);
   args.SetUsed(1000);
   EXPECT_FALSE(args.GetUsed(0));
   EXPECT_FALSE(args.GetUsed(2));
   EXPECT_FALSE(args.GetUsed(1000));

   // Present may match the program path itself without marking it.
   EXPECT_TRUE(args.Present("prog"));
   size_t unused = 0;
   EXPECT_STREQ("prog", args.Unused(unused));
}


// Nineteen names after the program path take the indexes past 8 and 16, so marks that spill onto a
// neighbour would show up. Odd indexes are marked and only the even names may come back.
TEST(Args, UsedBitsCoverManyArguments)
{
   std::vector<std::string> texts = { "prog" };

   for (int idx = 1; idx < 20; idx++)
   {
      texts.push_back("f" + std::to_string(idx));
   }
   ArgvFixture fx(texts);
   Args        args(fx.argc(), fx.argv());

   for (size_t idx = 1; idx < 20; idx += 2)
   {
      args.SetUsed(idx);
   }

   for (size_t idx = 1; idx < 20; idx++)
   {
      EXPECT_EQ(idx % 2 == 1, args.GetUsed(idx)) << idx;
   }
   size_t      unused = 1;
   std::string seen;

   // Ends because Unused moves the index past each name it returns and gives null after the last.
   while (const char *name = args.Unused(unused))
   {
      seen += std::string(name) + " ";
   }
   EXPECT_EQ("f2 f4 f6 f8 f10 f12 f14 f16 f18 ", seen);
}


TEST(Args, SplitLine)
{
   struct
   {
      const char               *line;
      // Most arguments to produce: the same line gives two with limit 2, while 3 and 9 both give
      // all three.
      size_t                   limit;
      std::vector<std::string> expect;
   } const cases[] =
   {
      { "  a \"b c\" d\\ e",  2, { "a", "b c" } },
      { "  a \"b c\" d\\ e",  3, { "a", "b c", "d e" } },
      { "  a \"b c\" d\\ e",  9, { "a", "b c", "d e" } },
      { "'it\"s'",            5, { "its" } },
      { "`x y` 'p q'",        5, { "x y", "p q" } },
      { "",                   5, {} },
      { " \t \n ",            5, {} },
      { "word\\",             5, { "word" } },           // a trailing backslash is dropped
      { "\"open quote runs", 5, { "open quote runs" } },
      { "a\\\"b",             5, { "a\"b" } },
      { "\"\" x",             5, { "", "x" } },          // empty quotes make an empty argument
      { "a\tb\rc\nd",         5, { "a", "b", "c", "d" } },
   };

   for (const auto &c : cases)
   {
      EXPECT_EQ(c.expect, split(c.line, c.limit)) << "line '" << c.line << "' limit " << c.limit;
   }
}


// Splitting stops once the limit is reached. "two" sits at offset 4 of the text and its terminator
// at 7, so args[1] + 4 is offset 8, where "three four" must still be whole.
TEST(Args, SplitLineLeavesTheRestUntouched)
{
   char   text[]  = "one two three four";
   char   *args[2] = {};
   size_t count    = Args::SplitLine(text, args, 2);

   ASSERT_EQ(2u, count);
   EXPECT_STREQ("one", args[0]);
   EXPECT_STREQ("two", args[1]);
   EXPECT_STREQ("three four", args[1] + 4);
}


TEST(Args, SplitLineRejectsNullAndZeroLimit)
{
   char text[] = "a b";
   char *args[2] = {};

   EXPECT_EQ(0u, Args::SplitLine(nullptr, args, 2));
   EXPECT_EQ(0u, Args::SplitLine(text, args, 0));
   EXPECT_STREQ("a b", text);
}


TEST(Args, PathHelpers)
{
   struct
   {
      const char *path;
      const char *base;
      // Length up to and including the last separator of either kind: "dir\sub/" is 8. Adding it
      // to the path gives the base name.
      int        dir_len;
   } const cases[] =
   {
      { "dir\\sub/f.c", "f.c", 8 },
      { "f.c",          "f.c", 0 },
      { "/abs/x.h",     "x.h", 5 },
      { "dir/",         "",    4 },
      { "c:\\a\\b.cpp", "b.cpp", 5 },
      { "",             "",    0 },
   };

   for (const auto &c : cases)
   {
      EXPECT_STREQ(c.base, path_basename(c.path)) << c.path;
      EXPECT_EQ(c.dir_len, path_dirname_len(c.path)) << c.path;
   }
   EXPECT_STREQ("", path_basename(nullptr));
   EXPECT_EQ(0, path_dirname_len(nullptr));
}

// The tokenizer cursor reads the text through a window that slides along it;
// these tests read texts far longer than the window, in every direction the
// readers go, and tokens that stand across its edges.
#include "tokenize.h"

#include "chunk_list.h"
#include "keywords.h"
#include "options.h"
#include "quorvel.h"
#include "qvl_tools.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace options = quorvel::options;

constexpr std::size_t WINDOW = tok_ctx::WINDOW;


//! A text of size code points: printable ones with line ends and tabs between.
std::deque<int> sample_text(std::size_t size)
{
   std::deque<int> text;

   for (std::size_t idx = 0; idx < size; idx++)
   {
      const std::size_t kind = (idx * 7919) % 97;
      text.push_back(  (kind == 0) ? '\n'
                     : (kind == 1) ? '\r'
                     : (kind == 2) ? '\t'
                     : static_cast<int>(33 + (idx * 31) % 90));
   }
   return(text);
}


//! The position after taking ch at pos, as the tokenizer counts lines and columns.
tok_info model_step(tok_info pos, int ch)
{
   pos.idx++;

   if (ch == '\t')
   {
      pos.col = calc_next_tab_column(pos.col, options::input_tab_size());
   }
   else if (ch == '\r' || (ch == '\n' && pos.last_ch != '\r'))
   {
      pos.row++;
      pos.col = 1;
   }
   else if (ch != '\n')
   {
      pos.col++;
   }
   pos.last_ch = static_cast<std::size_t>(ch);
   return(pos);
}


std::size_t expected_at(const std::deque<int> &text, std::size_t idx)
{
   return((idx < text.size()) ? static_cast<std::size_t>(text[idx]) : 0);
}


void expect_same_position(const tok_info &want, const tok_info &got)
{
   EXPECT_EQ(want.idx, got.idx);
   EXPECT_EQ(want.row, got.row) << "at " << want.idx;
   EXPECT_EQ(want.col, got.col) << "at " << want.idx;
   EXPECT_EQ(want.last_ch, got.last_ch) << "at " << want.idx;
}


/**
 * Random walks over text: runs of get(), look-ahead by up to three windows,
 * reads anywhere, and jumps back to positions saved long before, each
 * checked against the text itself and a model of the position.
 */
void walk(const std::deque<int> &text, unsigned seed)
{
   tok_ctx                ctx(text);
   tok_info               model;
   std::vector<tok_info>  saved{ model };
   std::mt19937           rng(seed);

   for (int step = 0; step < 4000 && !::testing::Test::HasFailure(); step++)
   {
      switch (rng() % 7)
      {
      case 6:
      {
         std::size_t       count = 0;
         const int * const run   = ctx.contiguous(count);

         ASSERT_EQ(model.idx < text.size(), count > 0) << "run at " << model.idx;
         ASSERT_LE(model.idx + count, text.size());

         for (std::size_t n = 0; n < count; n++)
         {
            ASSERT_EQ(text[model.idx + n], run[n]) << model.idx << "+" << n;
         }
         break;
      }

      case 0:
      case 1:
      {
         const std::size_t count = 1 + rng() % 700;

         for (std::size_t n = 0; n < count; n++)
         {
            const std::size_t want = expected_at(text, model.idx);

            ASSERT_EQ(want, ctx.get()) << "get at " << model.idx;

            if (model.idx < text.size())
            {
               model = model_step(model, text[model.idx]);
            }
         }
         expect_same_position(model, ctx.c);
         break;
      }

      case 2:
      {
         const std::size_t ahead = rng() % (3 * WINDOW);

         ASSERT_EQ(expected_at(text, model.idx + ahead), ctx.peek(ahead)) << model.idx << "+" << ahead;
         ASSERT_EQ(expected_at(text, model.idx), ctx.peek());
         break;
      }

      case 3:
      {
         const std::size_t idx = rng() % (text.size() + 10);

         ASSERT_EQ(expected_at(text, idx), ctx.at(idx)) << idx;
         break;
      }

      case 4:
         saved.push_back(model);
         break;

      default:
      {
         // back to a position saved earlier, often windows behind
         model = saved[rng() % saved.size()];
         ctx.restore(model);
         ASSERT_EQ(expected_at(text, model.idx), ctx.peek()) << "after restore to " << model.idx;
         break;
      }
      }
      ASSERT_EQ(model.idx < text.size(), ctx.more());
   }
}


TEST(TokenizerCursor, EveryReadGivesTheTextWhereverTheWindowStands)
{
   // shorter than, as long as, and just and far longer than the window
   for (const std::size_t size : { std::size_t(0), std::size_t(1), WINDOW - 1, WINDOW, WINDOW + 1, 5 * WINDOW + 7 })
   {
      SCOPED_TRACE(size);
      const std::deque<int> text = sample_text(size);

      walk(text, static_cast<unsigned>(size) + 1);
   }
}


TEST(TokenizerCursor, EndOfTextGivesZeroAndChangesNothing)
{
   for (const std::size_t size : { std::size_t(0), WINDOW, 2 * WINDOW + 3 })
   {
      SCOPED_TRACE(size);
      const std::deque<int> text = sample_text(size);
      tok_ctx               ctx(text);

      while (ctx.more())
      {
         ctx.get();
      }
      const tok_info end = ctx.c;

      EXPECT_EQ(size, end.idx);
      EXPECT_EQ(0u, ctx.get());
      EXPECT_EQ(0u, ctx.peek());
      EXPECT_EQ(0u, ctx.peek(WINDOW));
      expect_same_position(end, ctx.c);

      if (size > 0)
      {
         // the start is still readable from the end
         EXPECT_EQ(static_cast<std::size_t>(text[0]), ctx.at(0));
      }
   }
}


// ------------------------------------------------------------------------
// Tokens across the window's edges

class TokenizeAcrossWindowTest : public test_support::ParsedListTest
{
protected:
   /**
    * Tokenizes text as language lang and describes the chunks from number
    * first on as "TYPE text|..." with the line and column of each.
    */
   static std::string tokenize_and_describe(std::size_t lang, const std::string &text, std::size_t first)
   {
      test_support::tokenize_text(lang, text);
      std::string res;
      std::size_t idx = 0;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next, idx++)
      {
         if (idx < first)
         {
            continue;
         }
         res += get_token_name(pc->type);
         res += " " + test_support::plain(pc);
         res += " @" + std::to_string(pc->orig_line) + ":" + std::to_string(pc->orig_col)
                + "-" + std::to_string(pc->orig_col_end) + "|";
      }
      return(res);
   }
};


/**
 * Exactly len code points (len > 3) of lines "x;", the last of them followed
 * by a line of blanks: 3 chunks a line, the tail starts a line of its own.
 */
std::string filler(std::size_t len, std::size_t &chunks, std::size_t &lines)
{
   std::string res;

   chunks = 0;

   while (res.size() + 4 <= len)
   {
      res    += "x;\n";
      chunks += 3;
   }
   lines = chunks / 3 + 1;
   res.append(len - res.size() - 1, ' ');
   res += "\n";   // one newline chunk with the line before
   return(res);
}


struct across_case_t
{
   const char  *name;
   std::size_t lang;
   std::string tail;
};


TEST_F(TokenizeAcrossWindowTest, TokenReadsTheSameWhereverItStands)
{
   const std::string long_body(3 * WINDOW, 'b');
   std::string       long_comment = "/*";

   for (std::size_t line = 0; long_comment.size() < 2 * WINDOW; line++)
   {
      long_comment += " comment line " + std::to_string(line) + "\n";
   }
   long_comment += "*/";

   const across_case_t cases[] =
   {
      // the closing delimiter is compared with the opening one, windows behind
      { "raw string",           LANG_CPP, "R\"ab(" + long_body + ")a)ab\" x;\n"                                    },
      { "unterminated raw",     LANG_CPP, "R\"ab(" + long_body + "\n"                                              },
      { "block comment",        LANG_C,   long_comment + " y\n"                                                    },
      // runs of plain code points taken at once, longer than the window
      { "long block comment",   LANG_C,   "/*" + long_body + "*/ y\n"                                              },
      { "long line comment",    LANG_C,   "// " + long_body + "\\\n" + long_body + "\nq\n"                        },
      { "long word",            LANG_C,   long_body + " q\n"                                                       },
      { "string escapes",       LANG_C,   "\"a\\\"b\\\\\" z\n"                                                     },
      { "continued directive",  LANG_C,   "#define X \\\n  1\n"                                                    },
      { "digraph and number",   LANG_C,   "a<<=0x1F;\n"                                                            },
      { "no final newline",     LANG_C,   "end"                                                                    },
      { "CR LF line ends",      LANG_C,   "a\r\nb\r\n"                                                             },
   };

   for (const across_case_t &c : cases)
   {
      SCOPED_TRACE(c.name);
      const std::string alone = tokenize_and_describe(c.lang, c.tail, 0);

      ASSERT_FALSE(alone.empty());

      // the first window move comes near WINDOW, the next one
      // WINDOW - WINDOW_BACK further on
      for (const std::size_t edge : { WINDOW, 2 * WINDOW - tok_ctx::WINDOW_BACK })
      {
         for (std::size_t start = edge - 4; start <= edge + 2; start++)
         {
            SCOPED_TRACE(start);
            std::size_t       skip  = 0;
            std::size_t       lines = 0;
            const std::string pad   = filler(start, skip, lines);
            const std::string got   = tokenize_and_describe(c.lang, pad + c.tail, skip);

            ASSERT_EQ(start, pad.size());
            // the same chunks, only lines further down
            std::string want;
            std::size_t pos = 0;

            while (pos < alone.size())
            {
               const std::size_t bar   = alone.find('|', pos);
               const std::string item  = alone.substr(pos, bar - pos);
               const std::size_t at    = item.rfind(" @");
               const std::size_t colon = item.find(':', at);
               const std::size_t line  = std::stoul(item.substr(at + 2, colon - at - 2));

               want += item.substr(0, at) + " @" + std::to_string(line + lines) + item.substr(colon) + "|";
               pos   = bar + 1;
            }
            ASSERT_EQ(want, got);
         }
      }
   }
}

} // namespace

/**
 * Helpers that several unit-test files share: emptying the chunk list,
 * tokenizing a text into it, finding chunks by their text, catching the
 * output writer's bytes, reading back a scratch stream and putting every
 * option back to its default.
 */
#ifndef QUORVEL_TEST_SUPPORT_H_INCLUDED
#define QUORVEL_TEST_SUPPORT_H_INCLUDED

#include "chunk_list.h"
#include "keywords.h"
#include "option.h"
#include "quorvel.h"
#include "tokenize.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include <gtest/gtest.h>

namespace test_support
{

//! Deletes every chunk of the list.
inline void clear_chunk_list()
{
   while (chunk_t *pc = chunk_get_head())
   {
      chunk_del(pc);
   }
}


//! The bytes of a text as code points, one a byte.
inline std::deque<int> code_points(const std::string &text)
{
   std::deque<int> res;

   for (const char ch : text)
   {
      res.push_back(static_cast<unsigned char>(ch));
   }
   return(res);
}


//! The chunk's text, each code point cut to one byte.
inline std::string plain(const chunk_t *pc)
{
   std::string res;

   for (std::size_t idx = 0; idx < pc->len(); idx++)
   {
      res.push_back(static_cast<char>(pc->str[idx]));
   }
   return(res);
}


//! The n-th chunk (from 0) whose text is text, or nullptr.
inline chunk_t *find_chunk(const std::string &text, std::size_t n = 0)
{
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      if (plain(pc) == text)
      {
         if (n == 0)
         {
            return(pc);
         }
         --n;
      }
   }
   return(nullptr);
}


/**
 * Empties the list, clears the preprocessor and disabled-region state of
 * the last file and tokenizes text as language lang into the list.
 */
inline void tokenize_text(std::size_t lang, const std::string &text)
{
   clear_chunk_list();
   cpd.lang_flags            = lang;
   cpd.processing_disabled   = false;
   cpd.directive_type        = CT_NONE;
   cpd.directive_token_count = 0;
   tokenize(code_points(text), nullptr);
}


/**
 * Sends the output writer's bytes to bytes only (no stream) and starts it
 * as at the top of a file: UTF-8 without BOM, "\n" line ends, column 1,
 * nothing held back, no tab expansion.
 */
inline void capture_output(std::deque<std::uint8_t> &bytes)
{
   cpd.bout             = &bytes;
   cpd.output_stream    = nullptr;
   cpd.newline          = "\n";
   cpd.enc              = ENC_UTF8;
   cpd.bom              = false;
   cpd.frag_offset      = 0;
   cpd.tracking_file    = nullptr;
   cpd.last_char        = 0;
   cpd.pending_spaces   = 0;
   cpd.column           = 1;
   cpd.at_line_start    = 1;
   cpd.write_blanks_now = false;
   cpd.expand_tabs      = false;
}


//! Everything a stream holds, read from its start (what is buffered first goes out).
inline std::string read_stream(FILE *fp)
{
   std::string res;
   char        buf[512];
   std::size_t got;

   std::fflush(fp);
   std::rewind(fp);

   while ((got = std::fread(buf, 1, sizeof(buf), fp)) > 0)
   {
      res.append(buf, got);
   }
   return(res);
}


//! Puts every registered option back to its default.
inline void reset_all_options()
{
   for (std::size_t g = 0; quorvel::OptionGroup *group = quorvel::get_option_group(g); g++)
   {
      for (quorvel::GenericOption *opt : group->options)
      {
         opt->reset();
      }
   }
}


/**
 * Base of the tests that parse texts into the global chunk list: keywords
 * ready, an empty list at both ends, and the language and error count put
 * back as they were.
 */
class ParsedListTest : public ::testing::Test
{
protected:
   static void SetUpTestSuite()
   {
      init_keywords();
   }


   void SetUp() override
   {
      m_lang   = cpd.lang_flags;
      m_errors = cpd.error_count;
      clear_chunk_list();
      cpd.error_count = 0;
   }


   void TearDown() override
   {
      clear_chunk_list();
      cpd.lang_flags  = m_lang;
      cpd.error_count = m_errors;
   }

private:
   std::size_t m_lang   = 0;
   int         m_errors = 0;
};

} // namespace test_support

#endif /* QUORVEL_TEST_SUPPORT_H_INCLUDED */

/**
 * A fixture for the tests of the marking helpers: a text goes through the
 * tokenizer, its clean-up and the brace pass, and the chunks are found by
 * their text and described by type and parent type.
 */
#ifndef QUORVEL_MARKING_FIXTURE_H_INCLUDED
#define QUORVEL_MARKING_FIXTURE_H_INCLUDED

#include "brace_cleanup.h"
#include "chunk_list.h"
#include "quorvel.h"
#include "tokenize_cleanup.h"

#include "test_support.h"

#include <string>

namespace marking_test
{

class MarkingTest : public test_support::ParsedListTest
{
protected:
   //! Tokenizes text as language lang and runs the clean-up and the brace pass.
   void parse(std::size_t lang, const std::string &text)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();
      cpd.stage = qvl_stage_e::FIX_SYMBOLS;
   }


   //! The n-th chunk (from 0) whose text is text; fails the test when missing.
   chunk_t *find(const std::string &text, std::size_t n = 0)
   {
      chunk_t *pc = test_support::find_chunk(text, n);

      EXPECT_NE(pc, nullptr) << "no chunk '" << text << "' #" << n;
      return(pc);
   }


   //! "TYPE/PARENT" of a chunk, "null" for none.
   static std::string desc(const chunk_t *pc)
   {
      if (pc == nullptr)
      {
         return("null");
      }
      return(std::string(get_token_name(pc->type)) + "/" + get_token_name(pc->parent_type));
   }


   //! The text of a chunk with its line and column, "null" for none.
   static std::string where(const chunk_t *pc)
   {
      if (pc == nullptr)
      {
         return("null");
      }
      return("'" + test_support::plain(pc) + "'@" + std::to_string(pc->orig_line)
             + ":" + std::to_string(pc->orig_col));
   }
};

} // namespace marking_test

#endif /* QUORVEL_MARKING_FIXTURE_H_INCLUDED */

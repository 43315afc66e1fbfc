/**
 * A fixture for the tests of declaration marking: a text goes through the
 * tokenizer, its clean-up, the brace pass and the symbol pass, warnings
 * are caught, and a table of chunk expectations is checked.
 */
#ifndef QUORVEL_DECL_FIXTURE_H_INCLUDED
#define QUORVEL_DECL_FIXTURE_H_INCLUDED

#include "test_support.h"

#include "brace_cleanup.h"
#include "combine.h"
#include "language_tools.h"
#include "logger.h"
#include "pcf_flags.h"
#include "tokenize_cleanup.h"

#include <cstdio>
#include <string>
#include <vector>

namespace decl_test
{

//! What one chunk must be after marking; CT_NONE and empty flag sets are not checked.
struct chunk_expectation
{
   const char  *text;
   std::size_t nth;
   c_token_t   type;
   c_token_t   parent;
   pcf_flags_t set;
   pcf_flags_t unset;
};


struct decl_case
{
   const char                     *name;
   std::size_t                    lang;
   const char                     *text;
   std::vector<chunk_expectation> expect;
};


class MarkedDeclTest : public test_support::ParsedListTest
{
protected:
   void SetUp() override
   {
      ParsedListTest::SetUp();
      log_get_mask(m_mask);
      m_old_log = log_get_file();
      m_capture = std::tmpfile();
      log_init(m_capture);
      log_mask_t none;
      log_set_mask(none);
      log_set_sev(LWARN, true);
   }


   void TearDown() override
   {
      log_init(m_old_log != nullptr ? m_old_log : stderr);
      log_set_mask(m_mask);
      std::fclose(m_capture);
      ParsedListTest::TearDown();
   }


   //! Tokenizes text and runs the passes up to and including the symbol pass.
   void mark(std::size_t lang, const std::string &text)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();
      fix_symbols();
   }


   //! What was logged since the last call.
   std::string warnings()
   {
      log_flush(true);
      const std::string text = test_support::read_stream(m_capture);

      std::fclose(m_capture);
      m_capture = std::tmpfile();
      log_init(m_capture);
      return(text);
   }


   void check(const decl_case &dc)
   {
      SCOPED_TRACE(dc.name);
      mark(dc.lang, dc.text);

      for (const chunk_expectation &ex : dc.expect)
      {
         SCOPED_TRACE(std::string("chunk '") + ex.text + "' #" + std::to_string(ex.nth));
         chunk_t *pc = test_support::find_chunk(ex.text, ex.nth);

         ASSERT_NE(pc, nullptr);

         if (ex.type != CT_NONE)
         {
            EXPECT_STREQ(get_token_name(pc->type), get_token_name(ex.type));
         }

         if (ex.parent != CT_NONE)
         {
            EXPECT_STREQ(get_token_name(pc->parent_type), get_token_name(ex.parent));
         }
         EXPECT_TRUE(pc->flags.test(ex.set)) << pcf_flags_str(pc->flags);
         EXPECT_FALSE(pc->flags.test_any(ex.unset)) << pcf_flags_str(pc->flags);
      }
   }

private:
   log_mask_t m_mask;
   FILE       *m_old_log = nullptr;
   FILE       *m_capture = nullptr;
};


const pcf_flags_t NOF   = pcf_flags_t();
const pcf_flags_t VDEF  = PCF_VAR_DEF;
const pcf_flags_t V1ST  = PCF_VAR_1ST;
const pcf_flags_t VBOTH = PCF_VAR_DEF | PCF_VAR_1ST;


} // namespace decl_test

#endif /* QUORVEL_DECL_FIXTURE_H_INCLUDED */

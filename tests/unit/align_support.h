/**
 * Helpers of the alignment and line-width tests: a text is tokenized, run
 * through the brace pass and given its input columns; the test then marks
 * the chunks the aligner needs by hand and renders the list back to text
 * from the chunks' columns.
 */
#ifndef QUORVEL_ALIGN_SUPPORT_H_INCLUDED
#define QUORVEL_ALIGN_SUPPORT_H_INCLUDED

#include "brace_cleanup.h"
#include "chunk_list.h"
#include "options.h"
#include "space.h"
#include "test_support.h"
#include "tokenize_cleanup.h"

#include <string>
#include <utility>
#include <vector>

namespace align_support
{

//! Marking a test gives a chunk: its type, flags and parent type (CT_NONE: kept).
struct Mark
{
   const char  *text;
   std::size_t n;
   c_token_t   type;
   pcf_flags_t flags;
   c_token_t   parent;
};

//! An option setting of a case: name and value as a configuration file writes them.
using Setting = std::pair<const char *, const char *>;

//! One row of an aligner table: options, input, marking and expected output.
struct AlignCase
{
   const char           *name;
   std::vector<Setting> settings;
   const char           *input;
   std::vector<Mark>    marks;
   const char           *expected;
};


//! The flags of a variable name as marking leaves them.
inline pcf_flags_t var_1st()
{
   return(pcf_flags_t(PCF_VAR_DEF) | PCF_VAR_1ST);
}


/**
 * Base of the aligner tests: every option back to its default before and
 * after each test, C as the language.
 */
class AlignTest : public test_support::ParsedListTest
{
protected:
   static void SetUpTestSuite()
   {
      test_support::ParsedListTest::SetUpTestSuite();
      quorvel::register_options();
   }


   void SetUp() override
   {
      ParsedListTest::SetUp();
      test_support::reset_all_options();
   }


   void TearDown() override
   {
      test_support::reset_all_options();
      ParsedListTest::TearDown();
   }


   //! Parses text and gives every chunk its input column.
   void load(const std::string &text, std::size_t lang = LANG_C)
   {
      test_support::tokenize_text(lang, text);
      tokenize_cleanup();
      brace_cleanup();

      // Every chunk at its input column, each line indented to its first
      // chunk: what the aligners meet when the space rules keep the input.
      bool line_start = true;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         pc->column = pc->orig_col;

         if (line_start)
         {
            pc->column_indent = pc->column;
         }
         line_start = chunk_is_newline(pc);
      }
   }


   //! The n-th chunk (from 0) with this text; fails the test when missing.
   chunk_t *at(const std::string &text, std::size_t n = 0)
   {
      chunk_t *pc = test_support::find_chunk(text, n);

      EXPECT_NE(nullptr, pc) << "no chunk '" << text << "' #" << n;
      return(pc);
   }


   //! Gives the n-th chunk with this text a type (and optionally flags).
   chunk_t *mark(const std::string &text, c_token_t type, std::size_t n = 0)
   {
      chunk_t *pc = at(text, n);

      if (pc != nullptr)
      {
         pc->type = type;
      }
      return(pc);
   }


   //! Adds flags to the n-th chunk with this text.
   chunk_t *flag(const std::string &text, pcf_flags_t flags, std::size_t n = 0)
   {
      chunk_t *pc = at(text, n);

      if (pc != nullptr)
      {
         pc->flags |= flags;
      }
      return(pc);
   }


   //! Sets the options and marks the chunks of a case.
   void prepare(const AlignCase &tc, std::size_t lang = LANG_C)
   {
      apply(tc.settings);
      load(tc.input, lang);

      for (const Mark &mk : tc.marks)
      {
         chunk_t *pc = at(mk.text, mk.n);

         ASSERT_NE(nullptr, pc);

         if (mk.type != CT_NONE)
         {
            pc->type = mk.type;
         }

         if (mk.parent != CT_NONE)
         {
            pc->parent_type = mk.parent;
         }
         pc->flags |= mk.flags;
      }
   }


   //! The whole pipeline's output for text (language lang) under the current options.
   static std::string format(const std::string &text, std::size_t lang = LANG_C)
   {
      file_mem fm;

      fm.raw.assign(text.begin(), text.end());
      fm.data.assign(text.begin(), text.end());
      fm.enc         = ENC_ASCII;
      cpd.lang_flags = lang;
      cpd.filename   = "test.c";
      cpd.frag       = false;
      FILE *fp = std::tmpfile();

      EXPECT_NE(nullptr, fp);

      if (fp == nullptr)
      {
         return("");
      }
      quorvel_file(fm, fp, nullptr);
      const std::string out = test_support::read_stream(fp);

      std::fclose(fp);
      return(out);
   }


   //! Sets the options of a table row.
   static void apply(const std::vector<Setting> &settings)
   {
      for (const Setting &st : settings)
      {
         quorvel::GenericOption *opt = quorvel::find_option(st.first);

         ASSERT_NE(nullptr, opt) << st.first;
         ASSERT_TRUE(opt->read(st.second)) << st.first << "=" << st.second;
      }
   }


   //! The list written back at the chunks' columns (blanks only).
   static std::string render()
   {
      std::string out;
      std::size_t col = 1;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         if (chunk_is_token(pc, CT_NEWLINE))
         {
            out.append(pc->nl_count, '\n');
            col = 1;
            continue;
         }

         if (chunk_is_token(pc, CT_NL_CONT))
         {
            while (col < pc->column)
            {
               out += ' ';
               col++;
            }
            out += "\\\n";
            col  = 1;
            continue;
         }

         while (col < pc->column)
         {
            out += ' ';
            col++;
         }

         if (  col > pc->column
            && !out.empty()
            && out.back() != '\n')
         {
            out += ' ';   // overlap: keep the texts apart so the test sees it
         }
         const std::string txt = test_support::plain(pc);

         out += txt;
         col  = pc->column + pc->len();
      }
      return(out);
   }
};

} // namespace align_support

#endif /* QUORVEL_ALIGN_SUPPORT_H_INCLUDED */

/**
 * Helpers of the spacing tests: parse a text as the tokenizer and the brace
 * pass leave it, give chosen chunks the token types, parents and flags that
 * the marking passes would give them, run the spacing pass and read the
 * first line back as it would be written.
 */
#ifndef QUORVEL_SPACE_SUPPORT_H_INCLUDED
#define QUORVEL_SPACE_SUPPORT_H_INCLUDED

#include "brace_cleanup.h"
#include "chunk_list.h"
#include "combine.h"
#include "option.h"
#include "options.h"
#include "options_for_QT.h"
#include "pcf_flags.h"
#include "quorvel.h"
#include "space.h"
#include "tokenize_cleanup.h"

#include "test_support.h"

#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace space_support
{

//! The token type named name (without "CT_"); CT_NONE, with a test failure, when there is none.
inline c_token_t type_named(const std::string &name)
{
   for (std::size_t idx = 0; idx < CT_TOKEN_COUNT; ++idx)
   {
      if (name == token_names[idx])
      {
         return(static_cast<c_token_t>(idx));
      }
   }
   ADD_FAILURE() << "no token type " << name;
   return(CT_NONE);
}


//! The chunk flag named name (without "PCF_").
inline pcf_flags_t flag_named(const std::string &name)
{
   for (std::size_t idx = 0; idx < PCF_NAME_COUNT; ++idx)
   {
      if (name == pcf_names[idx])
      {
         return(pcf_flags_t(static_cast<pcf_flag_e>(1ULL << idx)));
      }
   }
   ADD_FAILURE() << "no chunk flag " << name;
   return(pcf_flags_t());
}


/**
 * Applies marks written as blank-separated entries TEXT[#n]=TYPE[/PARENT][+FLAG...]:
 * the n-th chunk (from 0) whose text is TEXT gets that type, parent type and
 * flags. TYPE "-" keeps the type.
 */
inline void apply_marks(const std::string &marks)
{
   std::istringstream in(marks);
   std::string        entry;

   while (in >> entry)
   {
      const std::size_t eq = entry.rfind('=');

      if (  eq == std::string::npos
         || eq == 0)
      {
         ADD_FAILURE() << "bad mark " << entry;
         continue;
      }
      std::string       text = entry.substr(0, eq);
      std::string       rest = entry.substr(eq + 1);
      std::size_t       nth  = 0;
      const std::size_t hash = text.rfind('#');

      if (  hash != std::string::npos
         && hash > 0
         && hash + 1 < text.size()
         && std::isdigit(static_cast<unsigned char>(text[hash + 1])))
      {
         nth  = std::stoul(text.substr(hash + 1));
         text = text.substr(0, hash);
      }
      chunk_t *pc = test_support::find_chunk(text, nth);

      if (pc == nullptr)
      {
         ADD_FAILURE() << "no chunk '" << text << "' #" << nth;
         continue;
      }
      std::string flags;
      const std::size_t plus = rest.find('+');

      if (plus != std::string::npos)
      {
         flags = rest.substr(plus);
         rest  = rest.substr(0, plus);
      }
      std::string       parent;
      const std::size_t slash = rest.find('/');

      if (slash != std::string::npos)
      {
         parent = rest.substr(slash + 1);
         rest   = rest.substr(0, slash);
      }

      if (rest != "-")
      {
         pc->type = type_named(rest);
      }

      if (!parent.empty())
      {
         pc->parent_type = type_named(parent);
      }
      std::size_t pos = 0;

      while (pos < flags.size())
      {
         const std::size_t next = flags.find('+', pos + 1);
         const std::string name = flags.substr(pos + 1, (next == std::string::npos) ? std::string::npos : next - pos - 1);
         pc->flags |= flag_named(name);
         pos        = (next == std::string::npos) ? flags.size() : next;
      }
   }
}


//! Parses text (one line is enough) of language lang as far as the brace pass and the comment positions.
inline void parse(std::size_t lang, const std::string &text)
{
   test_support::tokenize_text(lang, text);
   tokenize_cleanup();
   brace_cleanup();
   mark_comments();
}


/**
 * Output line n (from 1) as the chunk columns place it, each line's first
 * chunk at its column; a backslash-newline shows as its backslash and ends
 * the line; chunks without text (virtual braces) show nothing.
 */
inline std::string output_line(std::size_t n = 1)
{
   chunk_t *pc = chunk_get_head();

   for (std::size_t line_no = 1; line_no < n && pc != nullptr; pc = pc->next)
   {
      if (chunk_is_newline(pc))
      {
         ++line_no;
      }
   }
   std::string line;
   std::size_t col = 1;

   for ( ; pc != nullptr && pc->type != CT_NEWLINE; pc = pc->next)
   {
      if (pc->len() == 0)
      {
         continue;   // nothing is written for a virtual brace
      }

      while (col < pc->column)
      {
         line += ' ';
         ++col;
      }

      if (pc->type == CT_NL_CONT)
      {
         line += '\\';
         break;
      }
      line += test_support::plain(pc);
      col  += pc->len();
   }
   return(line);
}


//! Parses text, applies the marks, runs the spacing pass and answers output line n.
inline std::string spaced(std::size_t lang, const std::string &text, const std::string &marks = "", std::size_t n = 1)
{
   parse(lang, text);
   apply_marks(marks);
   space_text();
   return(output_line(n));
}


//! Sets an option from its configuration text; a test failure when it does not take it.
inline void set_option(const char *name, const char *value)
{
   quorvel::GenericOption *opt = quorvel::find_option(name);

   ASSERT_NE(nullptr, opt) << name;
   ASSERT_TRUE(opt->read(value)) << name << " = " << value;
}


//! Sets every "name=value" of a blank-separated list.
inline void set_options(const std::string &assignments)
{
   std::istringstream in(assignments);
   std::string        item;

   while (in >> item)
   {
      const std::size_t eq = item.find('=');

      ASSERT_NE(std::string::npos, eq) << item;
      set_option(item.substr(0, eq).c_str(), item.substr(eq + 1).c_str());
   }
}


/**
 * Base of the spacing tests: options at their defaults, keywords ready, the
 * Qt override inactive and the list empty at both ends.
 */
class SpacingTest : public test_support::ParsedListTest
{
protected:
   void SetUp() override
   {
      test_support::ParsedListTest::SetUp();
      quorvel::register_options();
      end_options_for_QT_file();
      test_support::reset_all_options();
      space_forget_file();
   }


   void TearDown() override
   {
      end_options_for_QT_file();
      test_support::reset_all_options();
      space_forget_file();
      test_support::ParsedListTest::TearDown();
   }
};

} // namespace space_support

#endif /* QUORVEL_SPACE_SUPPORT_H_INCLUDED */

/**
 * @file output_comment.cpp
 * The comment writers: single-line C comments, C++ comments (kept or turned
 * into C comments, alone or merged), multi-line C comments with their
 * decorations, word wrapping at cmt_width, full reflow with fold patterns and
 * the alignment of Doxygen/Javadoc tags.
 *
 * Everything is written through the column-tracking character writer of the
 * output writer. Line buffers are plain vectors of code points; regular
 * expressions only ever see bounded pieces of a comment (a line end, a line
 * start), so a huge comment costs linear time and no deep recursion.
 */
#include "output_comment.h"

#include "align_tab_column.h"
#include "chunk_list.h"
#include "logger.h"
#include "options.h"
#include "output.h"
#include "qvl_tools.h"
#include "tokenize.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quorvel;


namespace
{
using line_t = std::vector<int>;

/**
 * Longest piece of a line that a fold or tag pattern is applied to. Real
 * patterns look at a few characters at a line's end or start; the bound
 * keeps the regular expression engine's work and recursion small whatever
 * the comment's length.
 */
constexpr std::size_t PATTERN_PIECE_MAX = 512;


inline bool is_blank_or_tab(int ch)
{
   return(  ch == ' '
         || ch == '\t');
}


inline bool is_line_break(int ch)
{
   return(  ch == '\n'
         || ch == '\r');
}


inline bool is_lead_char(int ch)
{
   return(  ch == '*'
         || ch == '|'
         || ch == '\\'
         || ch == '#'
         || ch == '+');
}


//! Any insert file is named: comments have their keywords replaced.
bool kw_subst_wanted()
{
   return(  !options::cmt_insert_file_header().empty()
         || !options::cmt_insert_file_footer().empty()
         || !options::cmt_insert_func_header().empty()
         || !options::cmt_insert_class_header().empty()
         || !options::cmt_insert_oc_msg_header().empty());
}


//! The code points of text from idx on (len of them, clipped to its end).
qvl_text sub_text(const qvl_text &text, std::size_t idx, std::size_t len = std::string::npos)
{
   qvl_text out;

   if (idx < text.size())
   {
      const std::size_t avail = text.size() - idx;
      out.set(text.get(), idx, (len < avail) ? len : avail);
   }
   return(out);
}


template<class Seq>
int next_up_seq(const Seq &text, std::size_t idx, const qvl_text &pattern)
{
   std::size_t pos = idx;

   while (  pos < text.size()
         && qvl_isspace(text[pos]))
   {
      pos++;
   }

   if (pattern.empty())
   {
      return(-1);
   }

   for (std::size_t k = 0; k < pattern.size(); k++)
   {
      if (  pos + k >= text.size()
         || text[pos + k] != pattern[k])
      {
         return(-1);
      }
   }
   return(static_cast<int>(pos - idx));
}


template<class Seq>
bool next_word_exceeds_limit_seq(const Seq &text, std::size_t idx)
{
   std::size_t length = 0;
   std::size_t pos    = idx;

   while (  pos < text.size()
         && qvl_isspace(text[pos]))
   {
      pos++;
      length++;
   }

   while (  pos < text.size()
         && !qvl_isspace(text[pos]))
   {
      pos++;
      length++;
   }
   return(cpd.column + length - 1 > options::cmt_width());
}


//! Number of white-space characters at the end of text.
std::size_t trailing_ws(const qvl_text &text)
{
   std::size_t cnt = 0;

   while (  cnt < text.size()
         && qvl_isspace(text[text.size() - 1 - cnt]))
   {
      cnt++;
   }
   return(cnt);
}


//! Starts a continuation line: line end, indent, the extra blank.
void start_continuation_line(const cmt_reflow &cmt)
{
   add_char('\n');
   cmt_output_indent(cmt.brace_col, cmt.base_col, cmt.column);

   if (cmt.xtra_indent != 0)
   {
      add_char(' ');
   }
}


template<class Seq>
void add_comment_text_seq(const Seq &text, cmt_reflow &cmt, bool esc_close, std::size_t cont_indent)
{
   const std::size_t len   = text.size();
   std::size_t       idx   = 0;
   bool              was_star  = false;
   bool              was_slash = false;
   bool              in_word   = false;
   std::size_t       ch_cnt    = 0;
   const std::size_t width     = options::cmt_width();

   if (  len >= 2
      && text[0] == '/'
      && text[1] == '/')
   {
      add_text("//");
      idx = 2;

      while (  idx < len
            && qvl_isspace(text[idx]))
      {
         add_char(static_cast<std::uint32_t>(text[idx]));
         idx++;
      }
   }

   for ( ; idx < len; idx++)
   {
      const int ch = text[idx];

      if (  !esc_close
         && ch > ' '
         && ch < 0x7F)
      {
         // Printable ASCII up to the next blank, line end or other
         // character: part of one word, never a place to wrap, so it goes
         // out as one block.
         char        run[64];
         std::size_t cnt = 0;

         do
         {
            run[cnt] = static_cast<char>(text[idx + cnt]);
            cnt++;
         } while (  cnt < sizeof(run)
                 && idx + cnt < len
                 && text[idx + cnt] > ' '
                 && text[idx + cnt] < 0x7F);

         if (!in_word)
         {
            cmt.word_count++;
            in_word = true;
         }
         add_printable_run(run, cnt);
         was_star  = (run[cnt - 1] == '*');
         was_slash = (run[cnt - 1] == '/');
         ch_cnt   += cnt;
         idx      += cnt - 1;
         continue;
      }

      if (ch == '\n')
      {
         start_continuation_line(cmt);
         const int nxt = next_up_seq(text, idx + 1, cmt.cont_text);

         if (nxt < 0)
         {
            add_text(cmt.cont_text);
         }
         else
         {
            // The text brings its own lead: only the blanks before it go.
            idx += static_cast<std::size_t>(nxt);
         }
         in_word = false;
         ch_cnt  = 0;
         continue;
      }

      if (  ch == ' '
         && cmt.reflow
         && width != 0
         && (  cpd.column > width
            || (  ch_cnt > 1
               && next_word_exceeds_limit_seq(text, idx))))
      {
         // Wrap here; the blank itself is not written.
         start_continuation_line(cmt);

         if (  idx + 2 < len
            && text[idx + 1] == '*'
            && text[idx + 2] == '/')
         {
            // The comment's end goes on the new line without continuation text.
            output_to_column(cmt.column + options::cmt_sp_after_star_cont(), false);
         }
         else
         {
            add_text(cmt.cont_text);
            const std::size_t col = cpd.column;
            const std::size_t t   = trailing_ws(cmt.cont_text);
            const std::size_t k   = (cont_indent != 0) ? cont_indent : options::cmt_sp_after_star_cont();
            const std::size_t tgt = (col + k < t) ? col + k : col + k - t;

            output_to_column(tgt, false);
         }
         in_word = false;
         ch_cnt  = 0;
         continue;
      }

      if (  esc_close
         && (  (ch == '/' && was_star)
            || (ch == '*' && was_slash)))
      {
         // Keep the text from closing (or opening) a comment.
         add_char(' ');
      }

      if (qvl_isspace(ch))
      {
         in_word = false;
      }
      else if (!in_word)
      {
         cmt.word_count++;
         in_word = true;
      }
      add_char(static_cast<std::uint32_t>(ch));
      was_star  = (ch == '*');
      was_slash = (ch == '/');
      ch_cnt++;
   }
}


template<class Seq>
void trim_whitespace_seq(Seq &line, bool in_preproc)
{
   std::size_t size = line.size();

   while (  size > 0
         && is_blank_or_tab(line[size - 1]))
   {
      size--;
   }

   if (  in_preproc
      && size > 1
      && line[size - 1] == '\\')
   {
      // Several blanks before a continuing backslash shrink to one.
      std::size_t keep = size - 1;

      while (  keep > 0
            && is_blank_or_tab(line[keep - 1]))
      {
         keep--;
      }

      if (keep != size - 1)
      {
         line.resize(keep);
         line.push_back(' ');
         line.push_back('\\');
         return;
      }
   }
   line.resize(size);
}


//! Inner text of a C comment: without its "/*" and "*/".
qvl_text c_comment_inner(const qvl_text &str)
{
   if (str.size() < 4)
   {
      return(qvl_text());
   }
   return(sub_text(str, 2, str.size() - 4));
}


//! Text of a C++ comment after "//" and after one white-space character.
qvl_text cpp_comment_body(const qvl_text &str)
{
   std::size_t idx = 2;

   if (qvl_isspace(str[idx]))
   {
      idx++;
   }
   return(sub_text(str, idx));
}


//! The comment's text from idx on with its leading white space dropped.
qvl_text skip_leading_ws(const qvl_text &str, std::size_t idx)
{
   while (  idx < str.size()
         && qvl_isspace(str[idx]))
   {
      idx++;
   }
   return(sub_text(str, idx));
}


//! The byte at idx of a text's rendering, 0 past its end.
inline char render_byte(const qvl_text &str, std::size_t idx)
{
   return((idx < str.render_size()) ? str.c_str()[idx] : '\0');
}


std::wstring to_wide(const qvl_text &text)
{
   std::wstring out;

   out.reserve(text.size());

   for (const int ch : text.get())
   {
      out.push_back(static_cast<wchar_t>(ch));
   }
   return(out);
}
} // namespace


// ------------------------------------------------------------------------
// Shared pieces

void output_cmt_start(cmt_reflow &cmt, chunk_t *pc)
{
   cmt.pc          = pc;
   cmt.column      = pc->column;
   cmt.brace_col   = pc->column_indent;
   cmt.base_col    = pc->column_indent;
   cmt.word_count  = 0;
   cmt.xtra_indent = 0;
   cmt.cont_text.clear();
   cmt.reflow = false;

   if (kw_subst_wanted())
   {
      LOG_FMT(LCONTTEXT, "%s(%d): cmt_insert_file\n", __func__, __LINE__);
      do_kw_subst(pc);
   }
   else
   {
      LOG_FMT(LCONTTEXT, "%s(%d): no cmt_insert_file\n", __func__, __LINE__);
   }

   if (cmt.brace_col == 0)
   {
      cmt.brace_col = std::size_t{ pc->brace_level } * options::output_tab_size() + 1;
   }

   if (  (  pc->parent_type == CT_COMMENT_START
         || pc->parent_type == CT_COMMENT_WHOLE)
      && !options::indent_col1_comment()
      && pc->orig_col == 1
      && !pc->flags.test(PCF_INSERTED))
   {
      // A comment that began in column 1 stays there.
      cmt.column    = 1;
      cmt.base_col  = 1;
      cmt.brace_col = 1;
   }

   if (  options::indent_cmt_with_tabs()
      && (  pc->parent_type == CT_COMMENT_END
         || pc->parent_type == CT_COMMENT_WHOLE))
   {
      cmt.column = align_tab_column(cmt.column - 1);
      pc->column = cmt.column;
   }
   cmt.base_col = cmt.column;

   cmt_output_indent(cmt.brace_col, cmt.base_col, cmt.column);
}


bool comment_split_by_splice(const chunk_t *pc)
{
   const qvl_text    &str = pc->str;
   const std::size_t len  = str.size();

   if (  len >= 2
      && str[0] == '/'
      && str[1] == '\\')
   {
      return(true);
   }
   return(  len >= 3
         && str[len - 1] == '/'
         && is_line_break(str[len - 2])
         && pc->type != CT_COMMENT_CPP);
}


bool can_combine_comment(chunk_t *pc, const cmt_reflow &cmt)
{
   if (  pc == nullptr
      || pc->parent_type == CT_COMMENT_START
      || comment_split_by_splice(pc))
   {
      return(false);
   }
   chunk_t *next = chunk_get_next(pc);

   if (  next == nullptr
      || next->nl_count != 1)
   {
      return(false);
   }
   chunk_t *cand = chunk_get_next(next);

   if (  cand == nullptr
      || cand->type != pc->type
      || comment_split_by_splice(cand))
   {
      return(false);
   }
   return(  (  cand->column == 1
            && pc->column == 1)
         || (  cand->column == cmt.base_col
            && pc->column == cmt.base_col)
         || (  cand->column > cmt.base_col
            && pc->parent_type == CT_COMMENT_END));
}


void add_comment_text(const qvl_text &text, cmt_reflow &cmt, bool esc_close, std::size_t cont_indent)
{
   add_comment_text_seq(text.get(), cmt, esc_close, cont_indent);
}


int next_up(const qvl_text &text, std::size_t idx, const qvl_text &pattern)
{
   return(next_up_seq(text.get(), idx, pattern));
}


bool next_word_exceeds_limit(const qvl_text &text, std::size_t idx)
{
   return(next_word_exceeds_limit_seq(text.get(), idx));
}


void cmt_trim_whitespace(qvl_text &line, bool in_preproc)
{
   trim_whitespace_seq(line, in_preproc);
}


// ------------------------------------------------------------------------
// Single-line C comments and C++ comments

chunk_t *output_comment_c(chunk_t *first)
{
   if (first == nullptr)
   {
      return(nullptr);
   }
   cmt_reflow cmt;

   output_cmt_start(cmt, first);
   cmt.reflow = (options::cmt_reflow_mode() != 1);

   if (  !options::cmt_c_group()
      || !can_combine_comment(first, cmt))
   {
      cmt.cont_text = options::cmt_star_cont() ? " * " : "   ";
      add_comment_text(first->str, cmt, false, 0);
      return(first);
   }
   // A run of C comments on consecutive lines becomes one comment.
   cmt.cont_text = options::cmt_star_cont() ? " *" : "  ";
   add_text("/*");

   if (options::cmt_c_nl_start())
   {
      add_comment_text("\n", cmt, false, 0);
   }
   chunk_t *pc = first;

   while (can_combine_comment(pc, cmt))
   {
      qvl_text tmp = c_comment_inner(pc->str);

      if (  cpd.last_char == '*'
         && tmp[0] != ' ')
      {
         add_text(" ");
      }
      cmt_trim_whitespace(tmp, false);
      add_comment_text(tmp, cmt, false, 0);
      add_comment_text("\n", cmt, false, 0);
      pc = chunk_get_next(chunk_get_next(pc));
   }
   qvl_text tmp = c_comment_inner(pc->str);

   if (  cpd.last_char == '*'
      && tmp[0] == '/')
   {
      add_text(" ");
   }
   cmt_trim_whitespace(tmp, false);
   add_comment_text(tmp, cmt, false, 0);

   if (options::cmt_c_nl_end())
   {
      cmt.cont_text = " ";
      add_comment_text("\n", cmt, false, 0);
   }
   add_comment_text("*/", cmt, false, 0);
   return(pc);
}


chunk_t *output_comment_cpp(chunk_t *first)
{
   if (first == nullptr)
   {
      return(nullptr);
   }
   cmt_reflow cmt;

   output_cmt_start(cmt, first);
   cmt.reflow = (options::cmt_reflow_mode() != 1);

   const qvl_text &str = first->str;
   qvl_text       leadin("//");

   if (options::sp_cmt_cpp_doxygen())
   {
      // Doxygen openers ("///", "//!", "//!<", "//@{") belong to the lead-in.
      // Every look at a byte is bounded: the comment may be just "//".
      char after;
      char after_next;

      if (  render_byte(str, 2) == '/'
         || render_byte(str, 2) == '!')
      {
         leadin.append(render_byte(str, 2));

         if (render_byte(str, 3) == '<')
         {
            leadin.append('<');
            after      = '\0';
            after_next = '\0';
         }
         else
         {
            after      = render_byte(str, 3);
            after_next = render_byte(str, 4);
         }
      }
      else
      {
         after      = render_byte(str, 2);
         after_next = render_byte(str, 3);
      }

      if (  after == '@'
         && (  after_next == '{'
            || after_next == '}'))
      {
         leadin.append('@');
         leadin.append(after_next);
      }
   }

   if (  options::sp_cmt_cpp_qttr()
      && (  str[2] == ':'
         || str[2] == '='
         || str[2] == '~'))
   {
      // Qt translator comments
      leadin.append(str[2]);
   }

   if (!options::cmt_cpp_to_c())
   {
      iarf_e         sp   = options::sp_cmt_cpp_start();
      const chunk_t *prev = chunk_get_prev(first);

      if (  (  prev == nullptr
            || prev->orig_line != first->orig_line)
         && options::sp_cmt_cpp_region() != IARF_IGNORE)
      {
         const qvl_text body = skip_leading_ws(str, 2);

         if (  body.startswith("BEGIN")
            || body.startswith("END"))
         {
            sp = options::sp_cmt_cpp_region();
         }
      }
      cmt.cont_text = leadin;

      if (sp != IARF_REMOVE)
      {
         cmt.cont_text.append(' ');
      }

      if (sp == IARF_IGNORE)
      {
         add_comment_text(str, cmt, false, 0);
         return(first);
      }
      add_comment_text(sub_text(str, 0, leadin.size()), cmt, false, 0);

      qvl_text rest = (sp & IARF_REMOVE) ? skip_leading_ws(str, leadin.size())
                                         : sub_text(str, leadin.size());

      if (!rest.empty())
      {
         if (  (sp & IARF_ADD)
            && !qvl_isspace(rest[0])
            && rest[0] != '/')
         {
            add_comment_text(" ", cmt, false, 0);
         }
         add_comment_text(rest, cmt, false, 0);
      }
      return(first);
   }
   // Turned into a C comment, alone or merged with its neighbours.
   cmt.cont_text = options::cmt_star_cont() ? " * " : "   ";
   add_text("/*");

   if (  !options::cmt_cpp_group()
      || !can_combine_comment(first, cmt))
   {
      if (  !qvl_isspace(str[2])
         && (options::sp_cmt_cpp_start() & IARF_ADD))
      {
         add_text(" ");
      }
      add_comment_text(sub_text(str, 2), cmt, true, 0);
      add_text(" */");
      return(first);
   }

   if (options::cmt_cpp_nl_start())
   {
      add_comment_text("\n", cmt, false, 0);
   }
   else
   {
      add_text(" ");
   }
   chunk_t *pc = first;

   while (can_combine_comment(pc, cmt))
   {
      const qvl_text tmp = cpp_comment_body(pc->str);

      if (  cpd.last_char == '*'
         && tmp[0] == '/')
      {
         add_text(" ");
      }
      add_comment_text(tmp, cmt, true, 0);
      add_comment_text("\n", cmt, false, 0);
      pc = chunk_get_next(chunk_get_next(pc));
   }
   const qvl_text tmp = cpp_comment_body(pc->str);

   if (  cpd.last_char == '*'
      && tmp[0] == '/')
   {
      add_text(" ");
   }
   add_comment_text(tmp, cmt, true, 0);

   if (options::cmt_cpp_nl_end())
   {
      cmt.cont_text.clear();
      add_comment_text("\n", cmt, false, 0);
   }
   add_comment_text(" */", cmt, false, 0);
   return(pc);
}


// ------------------------------------------------------------------------
// Multi-line comments: shape, decorations

namespace
{
template<class Seq>
std::size_t cmt_parse_lead_seq(const Seq &line, bool is_last)
{
   std::size_t idx = 0;

   while (  idx < 32
         && idx < line.size())
   {
      const int ch = line[idx];

      if (  idx > 0
         && ch == '/')
      {
         // "*//" or "* /": the comment's end, unless a second slash follows
         std::size_t nxt = idx + 1;

         while (  nxt < line.size()
               && qvl_isspace(line[nxt]))
         {
            nxt++;
         }

         if (  nxt < line.size()
            && line[nxt] == '/')
         {
            return(1);
         }
         break;
      }

      if (!is_lead_char(ch))
      {
         break;
      }
      idx++;
   }

   if (idx > 30)
   {
      return(1);
   }

   if (  idx > 0
      && (  idx >= line.size()
         || qvl_isspace(line[idx])))
   {
      return(idx);
   }

   if (  idx == 1
      && line[0] == '*')
   {
      return(1);
   }

   if (  is_last
      && idx > 0)
   {
      return(idx);
   }
   return(0);
}
} // namespace


std::size_t cmt_parse_lead(const qvl_text &line, bool is_last)
{
   return(cmt_parse_lead_seq(line.get(), is_last));
}


void calculate_comment_body_indent(cmt_reflow &cmt, const qvl_text &str)
{
   cmt.xtra_indent = 0;

   if (!options::cmt_indent_multi())
   {
      return;
   }
   const std::size_t len = str.size();

   std::size_t last_len = 0;

   if (  options::cmt_multi_check_last()
      && len > 1)
   {
      // the last line: from its first non-blank character to the end
      for (std::size_t idx = len - 1; idx > 0; idx--)
      {
         if (is_line_break(str[idx]))
         {
            std::size_t first = idx + 1;

            while (  first < len
                  && is_blank_or_tab(str[first]))
            {
               first++;
            }
            last_len = len - first;
            break;
         }
      }
   }
   // the first line without its trailing blanks
   std::size_t first_len = 0;
   std::size_t idx       = 0;

   while (  idx < len
         && !is_line_break(str[idx]))
   {
      idx++;
   }

   if (idx < len)
   {
      first_len = idx;

      while (  first_len > 0
            && is_blank_or_tab(str[first_len - 1]))
      {
         first_len--;
      }
   }
   // the lead width of the second line
   std::size_t width = 0;

   if (idx < len)
   {
      if (  str[idx] == '\r'
         && str[idx + 1] == '\n')
      {
         idx++;
      }
      idx++;

      while (  idx + 1 < len
            && is_blank_or_tab(str[idx]))
      {
         idx++;
      }

      for ( ; idx + 1 < len; idx++)
      {
         const int ch = str[idx];

         if (is_lead_char(ch))
         {
            width++;
            continue;
         }

         if (  !is_blank_or_tab(ch)
            && !is_line_break(ch)
            && !(  width == 1
                && str[idx - 1] == '*'))
         {
            width = 0;
         }
         break;
      }
   }

   if (  last_len == first_len
      && (  first_len > options::cmt_multi_first_len_minimum()
         || first_len == width))
   {
      return;
   }
   cmt.xtra_indent = (width != 2) ? 1 : 0;
}


// ------------------------------------------------------------------------
// Fold patterns

namespace
{
fold_regex_map_t           s_fold_map;
bool                       s_fold_scanned = false;     // the file below was scanned and gave nothing
std::vector<unsigned char> s_fold_scanned_text;
std::string                s_fold_scanned_name;


//! Compiles a pattern; an invalid one is reported, counted and answers false.
bool compile_fold_pattern(const std::wstring &pattern, std::wregex &out,
                          const std::string &file, std::size_t line_no, const char *side, const std::string &index)
{
   try
   {
      out.assign(pattern, std::regex_constants::ECMAScript);
      return(true);
   }
   catch (const std::regex_error &err)
   {
      std::string narrow;

      for (const wchar_t wc : pattern)
      {
         narrow.push_back(static_cast<char>(wc));
      }
      LOG_FMT(LERR, "%s:%zu: %s_line_regex[%s] = \"%s\" is not a valid regular expression; the definition is ignored\n",
              file.c_str(), line_no, side, index.c_str(), narrow.c_str());
      LOG_FMT(LNOTE, "%s:%zu: %s\n", file.c_str(), line_no, err.what());
      cpd.error_count++;
      return(false);
   }
}


//! Reads the definitions of one line of the fold-pattern file into the table.
void scan_fold_line(const std::wstring &line, const std::string &file, std::size_t line_no)
{
   static const std::wregex definition(
      L"\\s*(?:(?:(beg_of_next)|(end_of_prev))_line_regex)\\s*\\[\\s*([0-9]+)\\s*\\]\\s*=\\s*\"(.*)\"\\s*(?=\\r\\n|\\r|\\n|$)",
      std::regex_constants::ECMAScript);

   if (line.find(L"_line_regex") == std::wstring::npos)
   {
      return;
   }

   if (line.size() > 4 * PATTERN_PIECE_MAX)
   {
      LOG_FMT(LERR, "%s:%zu: a fold pattern definition of %zu characters is too long; it is ignored\n",
              file.c_str(), line_no, line.size());
      cpd.error_count++;
      return;
   }
   std::wsmatch match;

   if (  !std::regex_search(line, match, definition)
      || !(match[1].matched || match[2].matched)
      || !match[3].matched
      || !match[4].matched)
   {
      return;
   }
   const bool        beg_side = match[1].matched;
   const char        *side    = beg_side ? "beg_of_next" : "end_of_prev";
   std::string       index_text;

   for (const wchar_t wc : match.str(3))
   {
      index_text.push_back(static_cast<char>(wc));
   }
   errno = 0;
   char            *end  = nullptr;
   const long long value = std::strtoll(index_text.c_str(), &end, 10);

   if (  errno != 0
      || value > INT_MAX)
   {
      LOG_FMT(LERR, "%s:%zu: the index of %s_line_regex[%s] is too large; the definition is ignored\n",
              file.c_str(), line_no, side, index_text.c_str());
      cpd.error_count++;
      return;
   }
   std::wregex compiled;

   if (!compile_fold_pattern(match.str(4), compiled, file, line_no, side, index_text))
   {
      return;
   }
   fold_pair_t &entry = s_fold_map[static_cast<unsigned>(value)];

   if (beg_side)
   {
      entry.beg_of_next_line = compiled;
      entry.has_beg_of_next  = true;
   }
   else
   {
      entry.end_of_prev_line = compiled;
      entry.has_end_of_prev  = true;
   }
}


//! Regular-expression search that answers false instead of throwing.
bool search_piece(const std::wstring &piece, const std::wregex &re, std::wsmatch &match,
                  std::regex_constants::match_flag_type flags = std::regex_constants::match_default)
{
   try
   {
      return(std::regex_search(piece, match, re, flags));
   }
   catch (const std::regex_error &)
   {
      return(false);
   }
}
} // namespace


const fold_regex_map_t &get_reflow_fold_regex_map()
{
   if (!s_fold_map.empty())
   {
      return(s_fold_map);
   }
   const std::string file = options::cmt_reflow_fold_regex_file();

   if (file.empty())
   {
      fold_pair_t pair0;
      pair0.end_of_prev_line = std::wregex(L"[\\w,\\]\\)]$", std::regex_constants::ECMAScript);
      pair0.beg_of_next_line = std::wregex(L"^[\\w,\\[\\(]", std::regex_constants::ECMAScript);
      pair0.has_end_of_prev  = true;
      pair0.has_beg_of_next  = true;

      fold_pair_t pair1;
      pair1.end_of_prev_line = std::wregex(L"\\.$", std::regex_constants::ECMAScript);
      pair1.beg_of_next_line = std::wregex(L"^[A-Z]", std::regex_constants::ECMAScript);
      pair1.has_end_of_prev  = true;
      pair1.has_beg_of_next  = true;

      s_fold_map[0] = pair0;
      s_fold_map[1] = pair1;
      return(s_fold_map);
   }
   const std::vector<unsigned char> &raw = cpd.reflow_fold_regex_file.raw;

   if (  s_fold_scanned
      && s_fold_scanned_name == file
      && s_fold_scanned_text == raw)
   {
      // Scanned before and nothing usable in it: do not report it again.
      return(s_fold_map);
   }
   // One byte per character; definitions never span lines.
   std::wstring line;
   std::size_t  line_no = 1;

   for (std::size_t idx = 0; idx <= raw.size(); idx++)
   {
      if (  idx == raw.size()
         || raw[idx] == '\n'
         || raw[idx] == '\r')
      {
         scan_fold_line(line, file, line_no);
         line.clear();

         if (idx < raw.size())
         {
            if (  raw[idx] == '\r'
               && idx + 1 < raw.size()
               && raw[idx + 1] == '\n')
            {
               idx++;
            }
            line_no++;
         }
         continue;
      }
      line.push_back(static_cast<wchar_t>(raw[idx]));
   }
   s_fold_scanned      = s_fold_map.empty();
   s_fold_scanned_name = file;
   s_fold_scanned_text = raw;
   return(s_fold_map);
}


void clear_reflow_fold_regex_map()
{
   s_fold_map.clear();
   s_fold_scanned = false;
   s_fold_scanned_text.clear();
   s_fold_scanned_name.clear();
}


bool reflow_lines_join(const std::wstring &prev_line, const std::wstring &next_line)
{
   return(reflow_lines_join(get_reflow_fold_regex_map(), prev_line, next_line));
}


bool reflow_lines_join(const fold_regex_map_t &table, const std::wstring &prev_line, const std::wstring &next_line)
{
   std::wsmatch match;

   for (const auto &entry : table)
   {
      const fold_pair_t &pair = entry.second;

      if (  !pair.has_end_of_prev
         || !pair.has_beg_of_next)
      {
         continue;
      }

      // The first match found in the current line must end at its end ...
      if (  !search_piece(prev_line, pair.end_of_prev_line, match)
         || static_cast<std::size_t>(match.position(0) + match.length(0)) != prev_line.size())
      {
         continue;
      }

      // ... and the next line must begin with a match.
      if (  search_piece(next_line, pair.beg_of_next_line, match)
         && match.position(0) == 0)
      {
         return(true);
      }
   }
   return(false);
}


// ------------------------------------------------------------------------
// Doxygen/Javadoc tags

int eat_line_whitespace(const std::wstring &text, int idx, bool forward)
{
   const int size = static_cast<int>(text.size());

   if (forward)
   {
      while (  idx >= 0
            && idx < size
            && qvl_isspace(static_cast<int>(text[static_cast<std::size_t>(idx)]))
            && !is_line_break(static_cast<int>(text[static_cast<std::size_t>(idx)])))
      {
         idx++;
      }
   }
   else
   {
      while (  idx >= 0
            && idx < size
            && qvl_isspace(static_cast<int>(text[static_cast<std::size_t>(idx)]))
            && !is_line_break(static_cast<int>(text[static_cast<std::size_t>(idx)])))
      {
         idx--;
      }
   }
   return(idx);
}


bool javaparam_tag_is_start_of_line(const std::wstring &text, int idx)
{
   int pos = idx - 1;

   while (true)
   {
      pos = eat_line_whitespace(text, pos, false);

      if (  pos < 0
         || is_line_break(static_cast<int>(text[static_cast<std::size_t>(pos)])))
      {
         return(true);
      }

      if (text[static_cast<std::size_t>(pos)] != L'*')
      {
         return(false);
      }
      pos--;
   }
}


int match_doxygen_javadoc_tag(const std::wstring &text, std::size_t idx)
{
   static const std::wregex tag_re(
      L"(@(?:author|deprecated|exception|param(?:\\s*\\[\\s*(?:in\\s*,\\s*out|in|out)\\s*\\])?|return|see|since|throws|version)\\b)",
      std::regex_constants::ECMAScript);
   static const wchar_t *const known[] =
   {
      L"@author", L"@deprecated", L"@exception", L"@param", L"@param[in]", L"@param[in,out]",
      L"@param[out]", L"@return", L"@see", L"@since", L"@throws", L"@version",
   };

   if (  idx >= text.size()
      || text[idx] != L'@')
   {
      return(-1);
   }
   // The tag lies on the rest of its line; a bounded piece of it is enough.
   std::size_t end = idx;

   while (  end < text.size()
         && end - idx < PATTERN_PIECE_MAX
         && !is_line_break(static_cast<int>(text[end])))
   {
      end++;
   }
   const bool   cut = (  end < text.size()
                      && !is_line_break(static_cast<int>(text[end])));
   std::wsmatch match;
   const auto   flags = std::regex_constants::match_continuous
                        | (cut ? std::regex_constants::match_not_eow : std::regex_constants::match_default);
   std::wstring piece(text, idx, end - idx);

   if (  !search_piece(piece, tag_re, match, flags)
      || !match[1].matched
      || match.position(1) != 0)
   {
      return(-1);
   }
   std::wstring tag;

   for (const wchar_t wc : match.str(1))
   {
      if (!qvl_isspace(static_cast<int>(wc)))
      {
         tag.push_back(wc);
      }
   }
   bool is_known = false;

   for (const wchar_t *name : known)
   {
      if (tag == name)
      {
         is_known = true;
         break;
      }
   }

   if (  !is_known
      || !javaparam_tag_is_start_of_line(text, static_cast<int>(idx)))
   {
      return(-1);
   }
   return(static_cast<int>(idx + static_cast<std::size_t>(match.length(1))));
}


void calculate_doxygen_javadoc_indent_alignment(const std::wstring &text, std::size_t &name_offset, std::size_t &desc_offset)
{
   name_offset = 0;
   desc_offset = 0;

   if (!options::cmt_align_doxygen_javadoc_tags())
   {
      return;
   }
   const int size = static_cast<int>(text.size());

   for (int idx = 0; idx < size; )
   {
      const int end = match_doxygen_javadoc_tag(text, static_cast<std::size_t>(idx));

      if (end <= idx)
      {
         idx++;
         continue;
      }
      std::size_t tag_width = 1;

      for (int k = idx; k < end; k++)
      {
         if (!qvl_isspace(static_cast<int>(text[static_cast<std::size_t>(k)])))
         {
            tag_width++;
         }
      }

      if (tag_width > name_offset)
      {
         name_offset = tag_width;
      }
      int         pos        = eat_line_whitespace(text, end, true);
      std::size_t name_width = 0;

      if (text.compare(static_cast<std::size_t>(idx), 6, L"@param") == 0)
      {
         name_width = 1;

         while (true)
         {
            while (  pos < size
                  && !qvl_isspace(static_cast<int>(text[static_cast<std::size_t>(pos)]))
                  && text[static_cast<std::size_t>(pos)] != L',')
            {
               name_width++;
               pos++;
            }
            pos = eat_line_whitespace(text, pos, true);

            if (  pos >= size
               || text[static_cast<std::size_t>(pos)] != L',')
            {
               break;
            }
            name_width += 2;
            pos         = eat_line_whitespace(text, pos + 1, true);
         }
      }

      if (name_width > desc_offset)
      {
         desc_offset = name_width;
      }
      idx = pos + 1;
   }

   if (name_offset != 0)
   {
      name_offset += options::cmt_sp_before_doxygen_javadoc_tags();
      desc_offset += name_offset;
   }
}


// ------------------------------------------------------------------------
// Multi-line comment writers

namespace
{

//! A character that counts as content when lines are joined.
template<class Seq>
bool is_content_char(const Seq &text, std::size_t idx, bool in_preproc, std::size_t line_end)
{
   const int ch = text[idx];

   if (  qvl_isspace(ch)
      || ch == '*')
   {
      return(false);
   }

   if (  in_preproc
      && ch == '\\'
      && (  idx + 1 >= line_end
         || is_line_break(text[idx + 1])))
   {
      return(false);
   }
   return(true);
}


//! Copies the characters from pos on that are neither white space nor stop into line.
std::size_t copy_word(const qvl_text &str, std::size_t pos, line_t &line, int stop)
{
   while (  pos < str.size()
         && !qvl_isspace(str[pos])
         && str[pos] != stop)
   {
      line.push_back(str[pos]);
      pos++;
   }
   return(pos);
}


void pad_line(line_t &line, std::size_t length)
{
   while (line.size() < length)
   {
      line.push_back(' ');
   }
}


/**
 * Lays out an aligned tag at the end of the line buffer, with its names and
 * the first word of its description. Returns the index after what it took.
 */
std::size_t place_tag(const qvl_text &str, const std::wstring &wtext, std::size_t at, std::size_t end,
                      line_t &line, std::size_t name_offset, std::size_t desc_offset)
{
   std::wstring tag;

   for (std::size_t k = at; k < end; k++)
   {
      if (!qvl_isspace(str[k]))
      {
         tag.push_back(static_cast<wchar_t>(str[k]));
      }
   }

   while (  !line.empty()
         && qvl_isspace(line.back()))
   {
      line.pop_back();
   }
   const std::size_t lead = line.size();

   pad_line(line, line.size() + options::cmt_sp_before_doxygen_javadoc_tags());

   for (const wchar_t wc : tag)
   {
      line.push_back(static_cast<int>(wc));
   }
   std::size_t pos = end;

   if (  tag.find(L"@param") != std::wstring::npos
      || tag.find(L"@exception") != std::wstring::npos
      || tag.find(L"@throws") != std::wstring::npos)
   {
      const bool is_param = (tag.find(L"@param") != std::wstring::npos);

      pad_line(line, lead + name_offset);

      while (true)
      {
         pos = static_cast<std::size_t>(eat_line_whitespace(wtext, static_cast<int>(pos), true));
         pos = copy_word(str, pos, line, ',');

         if (!is_param)
         {
            break;
         }
         const std::size_t nxt = static_cast<std::size_t>(eat_line_whitespace(wtext, static_cast<int>(pos), true));

         if (str[nxt] != ',')
         {
            break;
         }
         line.push_back(',');
         line.push_back(' ');
         pos = nxt + 1;
      }
   }
   pos = static_cast<std::size_t>(eat_line_whitespace(wtext, static_cast<int>(pos), true));

   if (  pos < str.size()
      && !qvl_isspace(str[pos]))
   {
      pad_line(line, lead + desc_offset);

      // A name longer than the names counted for the columns (those of
      // @throws and @exception are not) must not run into the description.
      if (  !line.empty()
         && !qvl_isspace(line.back()))
      {
         line.push_back(' ');
      }
      pos = copy_word(str, pos, line, 0);
   }
   else
   {
      pad_line(line, lead + desc_offset);
   }
   return(pos);
}


//! Writes a region for which processing is switched off, as it stands.
void write_disabled_region(const qvl_text &str, std::size_t from, std::size_t to)
{
   if (to > from)
   {
      add_text(sub_text(str, from, to - from));
   }
}


/**
 * When the character just read (at idx - 1) stands between a disable and an
 * enable marker, writes the text from there up to the enable marker as it
 * stands, each character once, moves idx to the enable marker, finds the
 * next pair of markers and returns true.
 */
bool skip_disabled_region(const qvl_text &str, std::size_t &idx, int &disable_pos, int &enable_pos)
{
   if (  disable_pos >= 0
      && disable_pos <= static_cast<int>(idx - 1)
      && static_cast<int>(idx - 1) < enable_pos)
   {
      const std::size_t from = (static_cast<std::size_t>(disable_pos) > idx - 1)
                               ? static_cast<std::size_t>(disable_pos) : idx - 1;
      write_disabled_region(str, from, static_cast<std::size_t>(enable_pos));
      idx         = static_cast<std::size_t>(enable_pos);
      disable_pos = find_disable_processing_comment_marker(str, idx);
      enable_pos  = find_enable_processing_comment_marker(str, idx);
      return(true);
   }
   return(false);
}


//! Where the input line of str that begins at from ends: its first line break, or the end.
std::size_t input_line_end(const qvl_text &str, std::size_t from)
{
   while (  from < str.size()
         && !is_line_break(str[from]))
   {
      from++;
   }
   return(from);
}


/**
 * True when str[from, to) holds a processing marker. Such a line is written
 * as it stands: a blank put after its star, or one taken from before it,
 * would hide the marker from the next run.
 */
bool holds_processing_marker(const qvl_text &str, std::size_t from, std::size_t to)
{
   if (to <= from)
   {
      return(false);
   }
   const qvl_text piece = sub_text(str, from, to - from);

   return(  find_disable_processing_comment_marker(piece, 0) >= 0
         || find_enable_processing_comment_marker(piece, 0) >= 0);
}


//! A line's first character makes it a decorated line (" * text", "| text").
bool begins_with_decoration(const line_t &line)
{
   const int ch = line[0];

   if (  ch == '*'
      || ch == '|'
      || ch == '#'
      || ch == '+')
   {
      return(true);
   }
   return(  ch == '\\'
         && !(  line.size() > 1
             && qvl_isalpha(line[1])));
}


std::wstring wide_piece_back(const line_t &line, std::size_t from)
{
   if (line.size() - from > PATTERN_PIECE_MAX)
   {
      from = line.size() - PATTERN_PIECE_MAX;
   }
   std::wstring out;

   for (std::size_t k = from; k < line.size(); k++)
   {
      out.push_back(static_cast<wchar_t>(line[k]));
   }
   return(out);
}
} // namespace


void output_comment_multi(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return;
   }
   cmt_reflow cmt;

   output_cmt_start(cmt, pc);
   cmt.reflow = (options::cmt_reflow_mode() != 1);

   const qvl_text    &str       = pc->str;
   const std::size_t size       = str.size();
   const std::size_t cmt_col    = cmt.base_col;
   const int         col_diff   = static_cast<int>(pc->orig_col) - static_cast<int>(cmt.base_col);
   const bool        in_preproc = pc->flags.test(PCF_IN_PREPROC);
   const bool        full_reflow = (options::cmt_reflow_mode() == 2);
   // the fold table is built once per process; each comment only looks at it
   const fold_regex_map_t *folds = full_reflow ? &get_reflow_fold_regex_map() : nullptr;
   const bool        align_tags  = options::cmt_align_doxygen_javadoc_tags();

   calculate_comment_body_indent(cmt, str);
   cmt.cont_text = options::cmt_star_cont() ? "* " : "  ";

   std::wstring wtext;
   std::size_t  name_offset = 0;
   std::size_t  desc_offset = 0;

   if (align_tags)
   {
      wtext = to_wide(str);
      calculate_doxygen_javadoc_indent_alignment(wtext, name_offset, desc_offset);
   }
   std::size_t para_indent = 0;

   int disable_pos = find_disable_processing_comment_marker(str, 0);
   int enable_pos  = find_enable_processing_comment_marker(str, 0);
   // Without any marker in the comment no line needs to be looked at for one.
   const bool any_marker = (disable_pos >= 0 || enable_pos >= 0);

   line_t      line;
   std::size_t piece_start = 0;   // where the current input line begins in the buffer
   std::size_t raw_start   = 0;   // where the current input line begins in str
   std::size_t line_count  = 0;
   std::size_t ccol        = pc->column;
   bool        tag_line    = false;
   std::size_t cmt_idx     = 0;

   while (cmt_idx < size)
   {
      int ch = str[cmt_idx++];

      if (  disable_pos >= 0
         && skip_disabled_region(str, cmt_idx, disable_pos, enable_pos))
      {
         line_count = 0;
         raw_start  = cmt_idx;
         continue;
      }

      if (ch == '\r')
      {
         ch = '\n';

         if (str[cmt_idx] == '\n')
         {
            cmt_idx++;
         }
      }

      if (line.empty())
      {
         if (ch == ' ')
         {
            ccol++;
            continue;
         }

         if (ch == '\t')
         {
            ccol = calc_next_tab_column(ccol, options::input_tab_size());
            continue;
         }
      }
      bool append = true;

      if (  ch == '@'
         && align_tags)
      {
         const int end = match_doxygen_javadoc_tag(wtext, cmt_idx - 1);

         if (end > static_cast<int>(cmt_idx - 1))
         {
            tag_line = true;
            cmt_idx  = place_tag(str, wtext, cmt_idx - 1, static_cast<std::size_t>(end), line, name_offset, desc_offset);
            append   = false;
         }
      }
      else if (  ch == '\n'
              && full_reflow
              && cmt_idx < size)
      {
         // the last content character of the current line ...
         int last = -1;

         for (std::size_t k = line.size(); k > 0; k--)
         {
            // Nor is the slash of the opening "/*": cutting the line after it
            // would tear the opener apart.
            if (  is_content_char(line, k - 1, in_preproc, line.size())
               && !(  line_count == 0
                   && k == 1))
            {
               last = static_cast<int>(k - 1);
               break;
            }
         }
         // ... and the first of the next line
         std::size_t next_end = cmt_idx;

         while (  next_end < size
               && !is_line_break(str[next_end]))
         {
            next_end++;
         }
         int first = -1;

         for (std::size_t k = cmt_idx; k < next_end; k++)
         {
            // The slash of the closing "*/" is no content: no fold pattern
            // may join the closer into the text and so tear it apart.
            if (  is_content_char(str.get(), k, in_preproc, next_end)
               && !(  k + 1 == size
                   && str[k] == '/'))
            {
               first = static_cast<int>(k);
               break;
            }
         }

         if (  options::cmt_reflow_indent_to_paragraph_start()
            && first >= 0
            && (  last <= 0
               || tag_line))
         {
            // Wrapped lines of the paragraph line up with its first word: the
            // distance from the star on its line (or the line start).
            std::size_t k = static_cast<std::size_t>(first);

            while (  k > 0
                  && str[k - 1] != '*'
                  && !is_line_break(str[k - 1]))
            {
               k--;
            }
            para_indent = static_cast<std::size_t>(first) - k;
         }

         // A region switched off by a marker starts at a line start; joining
         // would pass over that start and write the region ahead of the line
         // that is still in the buffer.
         const bool region_next = (  disable_pos >= static_cast<int>(cmt_idx)
                                  && disable_pos <= first
                                  && disable_pos < enable_pos);

         // A line holding a marker is never joined with its neighbour.
         const bool marker_near = (  any_marker
                                  && (  holds_processing_marker(str, raw_start, cmt_idx)
                                     || holds_processing_marker(str, cmt_idx, next_end)));

         if (  last >= 0
            && first >= 0
            && !region_next
            && !marker_near
            && !folds->empty())
         {
            std::wstring next_piece;

            for (std::size_t k = static_cast<std::size_t>(first);
                 k < next_end && next_piece.size() < PATTERN_PIECE_MAX; k++)
            {
               next_piece.push_back(static_cast<wchar_t>(str[k]));
            }

            if (reflow_lines_join(*folds, wide_piece_back(line, piece_start), next_piece))
            {
               // One paragraph: the line break becomes a blank.
               line.resize(static_cast<std::size_t>(last) + 1);
               cmt_idx = static_cast<std::size_t>(first);
               ch      = ' ';
               line.push_back(ch);
               piece_start = line.size();
               continue;
            }
         }
      }

      if (append)
      {
         line.push_back(ch);
      }
      const bool ends_with_nl = (  append
                                && ch == '\n');

      if (  !ends_with_nl
         && cmt_idx < size)
      {
         continue;
      }
      // The line is complete.
      line_count++;

      if (ends_with_nl)
      {
         line.pop_back();
         trim_whitespace_seq(line, in_preproc);
      }
      const std::size_t raw_end = input_line_end(str, raw_start);

      if (  any_marker
         && holds_processing_marker(str, raw_start, raw_end))
      {
         // Written as it stands, so the next run finds the marker again.
         add_text(sub_text(str, raw_start, raw_end - raw_start));

         if (ends_with_nl)
         {
            add_char('\n');
         }
      }
      else if (line_count == 1)
      {
         // output_cmt_start indented the first line
         add_comment_text_seq(line, cmt, false, 0);

         if (ends_with_nl)
         {
            add_char('\n');
         }
      }
      else
      {
         if (static_cast<long long>(ccol) >= col_diff)
         {
            ccol = static_cast<std::size_t>(static_cast<long long>(ccol) - col_diff);
         }

         if (ccol < cmt_col + 3)
         {
            ccol = cmt_col + 3;
         }

         if (line.empty())
         {
            if (options::cmt_star_cont())
            {
               cmt.column = cmt_col + options::cmt_sp_before_star_cont();
               cmt_output_indent(cmt.brace_col, cmt.base_col, cmt.column);

               if (cmt.xtra_indent != 0)
               {
                  add_char(' ');
               }
               qvl_text lead = cmt.cont_text;
               cmt_trim_whitespace(lead, false);
               add_text(lead);
            }
            add_char('\n');
         }
         else
         {
            if (!begins_with_decoration(line))
            {
               if (options::cmt_star_cont())
               {
                  cmt.column = cmt_col + options::cmt_sp_before_star_cont();
                  cmt_output_indent(cmt.brace_col, cmt.base_col, cmt.column);

                  if (cmt.xtra_indent != 0)
                  {
                     add_char(' ');
                  }
                  add_text(cmt.cont_text);
                  output_to_column(ccol + options::cmt_sp_after_star_cont(), false);
               }
               else
               {
                  cmt.column = ccol;
                  cmt_output_indent(cmt.brace_col, cmt.base_col, cmt.column);
               }
            }
            else
            {
               cmt.column = cmt_col + options::cmt_sp_before_star_cont();
               cmt_output_indent(cmt.brace_col, cmt.base_col, cmt.column);

               if (cmt.xtra_indent != 0)
               {
                  add_char(' ');
               }
               const std::size_t lead = cmt_parse_lead_seq(line, cmt_idx >= size);

               if (lead > 0)
               {
                  // Wrapped lines repeat the decoration and the blank after it.
                  const std::size_t with_blank = (  lead < line.size()
                                                 && is_blank_or_tab(line[lead])) ? lead + 1 : lead;
                  cmt.cont_text.clear();

                  for (std::size_t k = 0; k < with_blank; k++)
                  {
                     cmt.cont_text.append(line[k]);
                  }

                  if (  line.size() > 1
                     && line[0] == '*'
                     && qvl_isalnum(line[1]))
                  {
                     line.insert(line.begin() + 1, ' ');

                     // its wrapped lines get the blank the line now has
                     cmt.cont_text.append(' ');
                  }
               }
               else if (language_is_set(LANG_D))
               {
                  // The line has a decoration of its own: the lead kept from
                  // an earlier line only gives it its width, never its
                  // characters, which would be added to the user's text.
                  for (std::size_t k = 0; k < cmt.cont_text.size(); k++)
                  {
                     add_char(' ');
                  }
               }
            }
            add_comment_text_seq(line, cmt, false, tag_line ? desc_offset : para_indent);

            if (ends_with_nl)
            {
               add_text("\n");
            }
         }
      }
      line.clear();
      piece_start = 0;
      raw_start   = cmt_idx;
      tag_line    = false;
      ccol        = 1;
   }
}


void output_comment_multi_simple(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return;
   }
   cmt_reflow cmt;

   output_cmt_start(cmt, pc);

   const qvl_text    &str = pc->str;
   const std::size_t size = str.size();
   const chunk_t     *prev = chunk_get_prev(pc);

   // Only a comment that begins its line moves its body lines along with it.
   int col_diff = 0;

   if (  prev == nullptr
      || chunk_is_newline(prev))
   {
      col_diff = static_cast<int>(pc->column) - static_cast<int>(pc->orig_col);
   }
   int disable_pos = find_disable_processing_comment_marker(str, 0);
   int enable_pos  = find_enable_processing_comment_marker(str, 0);
   const bool any_marker = (disable_pos >= 0 || enable_pos >= 0);

   line_t      line;
   std::size_t line_count = 0;
   std::size_t ccol       = pc->column;
   std::size_t cmt_idx    = 0;
   std::size_t raw_start  = 0;   // where the current input line begins in str

   while (cmt_idx < size)
   {
      int ch = str[cmt_idx++];

      if (  disable_pos >= 0
         && skip_disabled_region(str, cmt_idx, disable_pos, enable_pos))
      {
         line.clear();
         raw_start = cmt_idx;
         continue;
      }

      if (  line.empty()
         && (  ccol < cmt.base_col
            || options::cmt_convert_tab_to_spaces()))
      {
         if (ch == ' ')
         {
            ccol++;
            continue;
         }

         if (ch == '\t')
         {
            ccol = calc_next_tab_column(ccol, options::input_tab_size());
            continue;
         }
      }

      if (ch == '\r')
      {
         ch = '\n';

         if (str[cmt_idx] == '\n')
         {
            cmt_idx++;
         }
      }
      line.push_back(ch);

      if (  ch != '\n'
         && cmt_idx < size)
      {
         continue;
      }
      line_count++;
      const std::size_t raw_end = input_line_end(str, raw_start);

      if (  any_marker
         && holds_processing_marker(str, raw_start, raw_end))
      {
         // Written as it stands, so the next run finds the marker again.
         add_text(sub_text(str, raw_start, raw_end - raw_start));

         if (ch == '\n')
         {
            add_char('\n');
         }
         line.clear();
         raw_start = cmt_idx;
         ccol      = 1;
         continue;
      }

      if (ch == '\n')
      {
         line.pop_back();
         trim_whitespace_seq(line, false);
         line.push_back('\n');
      }

      if (!line.empty())
      {
         if (  line.size() != 1
            || line[0] != '\n')
         {
            if (line_count > 1)
            {
               const long long moved = static_cast<long long>(ccol) + col_diff;
               ccol = (moved < 0) ? 0 : static_cast<std::size_t>(moved);
            }
            cmt.column = ccol;
            cmt_output_indent(cmt.brace_col, cmt.base_col, cmt.column);
         }

         for (const int lc : line)
         {
            add_char(static_cast<std::uint32_t>(lc));
         }
         line.clear();
      }
      raw_start = cmt_idx;
      ccol      = 1;
   }
}

/**
 * @file output.cpp
 * The output writer and the parsed-list dumps.
 *
 * output_text walks the chunk list once and writes every chunk at the column
 * the passes gave it. Everything goes through add_char, which keeps the
 * output column, holds back blanks until it knows what follows them (so no
 * line ever ends in blanks it did not ask for) and hands each character to
 * the encoder. Nothing here allocates per character.
 */
#include "output.h"
#include "output_comment.h"

#include "args.h"
#include "braces.h"
#include "chunk_list.h"
#include "indent.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "option.h"
#include "options.h"
#include "punctuators.h"
#include "quorvel.h"
#include "qvl_tools.h"
#include "unicode.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace quorvel;


namespace
{
/**
 * True while the space-tracking page is written and the text being written
 * is source text: '&', '<' and '>' must then become entities so the page
 * shows the source instead of interpreting it. Each entity still counts as
 * the one column the character takes in the output.
 */
bool s_html_escape = false;

/**
 * Set after a backslash-newline that splits a token: the first chunk of the
 * next line is the rest of that token and must start in column 1.
 */
bool s_splice_pending = false;


inline void emit_char(int ch)
{
   if (s_html_escape)
   {
      const char *entity = nullptr;

      switch (ch)
      {
      case '&':
         entity = "&amp;";
         break;

      case '<':
         entity = "&lt;";
         break;

      case '>':
         entity = "&gt;";
         break;

      default:
         break;
      }

      if (entity != nullptr)
      {
         for (const char *p = entity; *p != 0; ++p)
         {
            write_char(*p);
         }
         return;
      }
   }
   write_char(ch);
}


//! Writes markup of the tracking page through the column-tracking writer, unescaped.
void add_markup(const char *text)
{
   const bool saved = s_html_escape;

   s_html_escape = false;
   add_text(text);
   s_html_escape = saved;
}


/**
 * Writes ch as add_char does when it is a printable ASCII character and no
 * lone CR waits: the held-back blanks, then ch, one column on. Returns
 * false, writing nothing, for any other character.
 */
inline bool put_printable(int ch)
{
   if (  ch <= ' '
      || ch >= 0x7F
      || cpd.last_char == '\r')
   {
      return(false);
   }
   add_spaces();
   emit_char(ch);
   cpd.column++;
   cpd.last_char = ch;
   return(true);
}


/**
 * add_text of " " until the column reaches column. When blanks are held
 * back and no lone CR waits, that only counts them, so it is done at once.
 */
inline void pad_with_blanks(std::size_t column)
{
   if (  cpd.column < column
      && !cpd.write_blanks_now
      && cpd.last_char != '\r')
   {
      // the count wraps exactly as one increment per blank would
      cpd.pending_spaces = static_cast<decltype(cpd.pending_spaces)>(cpd.pending_spaces + (column - cpd.column));
      cpd.column         = column;
      cpd.last_char      = ' ';
      return;
   }

   while (cpd.column < column)
   {
      add_text(" ");
   }
}


//! Starts a new output line after a line end was written.
inline void reset_line_state()
{
   cpd.column         = 1;
   cpd.at_line_start  = 1;
   cpd.pending_spaces = 0;
}
} // namespace


void add_spaces()
{
   static const char blanks[] = "                                ";
   constexpr std::size_t max_run = sizeof(blanks) - 1;

   while (cpd.pending_spaces > 0)
   {
      const std::size_t run = (cpd.pending_spaces < max_run) ? cpd.pending_spaces : max_run;

      write_ascii_run(blanks, run);
      cpd.pending_spaces = static_cast<decltype(cpd.pending_spaces)>(cpd.pending_spaces - run);
   }
}


void add_char(std::uint32_t ch, bool is_string)
{
   if (  ch < 0x7F
      && put_printable(static_cast<int>(ch)))
   {
      return;
   }

   // A lone CR written before: it ends the line now that something else follows.
   if (  cpd.last_char == '\r'
      && ch != '\n')
   {
      write_string(cpd.newline);
      reset_line_state();
   }

   if (ch == '\n')
   {
      // Held-back blanks before a line end are written: this is how the
      // blank-line fill reaches the output.
      add_spaces();
      write_string(cpd.newline);
      reset_line_state();
      cpd.last_char = '\n';
      return;
   }

   if (ch == '\r')
   {
      reset_line_state();
      cpd.last_char = '\r';
      return;
   }

   if (  ch == '\t'
      && (  cpd.expand_tabs
         || (  !is_string
            && cpd.last_char == ' '
            && options::indent_with_tabs() == 0)))
   {
      const std::size_t endcol = next_tab_column(cpd.column);

      while (cpd.column < endcol)
      {
         add_char(' ');
      }
      return;
   }

   if (  ch == ' '
      && !cpd.write_blanks_now)
   {
      cpd.pending_spaces++;
      cpd.column++;
   }
   else
   {
      add_spaces();
      emit_char(static_cast<int>(ch));

      if (ch == '\t')
      {
         cpd.column = next_tab_column(cpd.column);
      }
      else
      {
         cpd.column++;
      }
   }
   cpd.last_char = static_cast<int>(ch);
}


void add_text(const char *ascii_text)
{
   for (const char *p = ascii_text; *p != 0; ++p)
   {
      // A byte of 0x80 or more becomes negative here; the encoder drops it.
      add_char(static_cast<std::uint32_t>(static_cast<int>(static_cast<signed char>(*p))));
   }
}


void add_printable_run(const char *bytes, std::size_t len)
{
   if (len == 0)
   {
      return;
   }

   if (  cpd.last_char == '\r'
      || s_html_escape)
   {
      // a lone CR before must end its line first; entities go one by one
      for (std::size_t idx = 0; idx < len; idx++)
      {
         add_char(static_cast<std::uint32_t>(bytes[idx]));
      }
      return;
   }
   add_spaces();
   write_ascii_run(bytes, len);
   cpd.column   += len;
   cpd.last_char = bytes[len - 1];
}


/**
 * add_text of a text that is not ignored, taken from its rendering. Only
 * valid when every code point renders as one byte (no line end, nothing
 * above 0x7F) and no entity escaping is on: then each rendering byte below
 * 0x80 is its code point. Runs of printable ASCII go to the encoder as one
 * block; every other character takes the full add_char path.
 */
void add_text_runs(const qvl_text &text, bool is_string)
{
   const char        *bytes = text.c_str();
   const std::size_t count  = text.render_size();
   std::size_t       idx    = 0;

   while (idx < count)
   {
      std::size_t end = idx;

      // a char of 0x80 or more is negative here and ends the run
      while (  end < count
            && bytes[end] > ' '
            && bytes[end] < 0x7F)
      {
         end++;
      }

      if (end > idx)
      {
         add_printable_run(bytes + idx, end - idx);
         idx = end;
      }

      if (idx < count)
      {
         add_char(static_cast<std::uint32_t>(text[idx]), is_string);
         idx++;
      }
   }
}


void add_text(const qvl_text &text, bool is_ignored, bool is_string)
{
   if (  !is_ignored
      && !s_html_escape
      && text.render_size() == text.size())
   {
      add_text_runs(text, is_string);
      return;
   }

   for (const int ch : text.get())
   {
      if (is_ignored)
      {
         emit_char(ch);
      }
      else if (!put_printable(ch))
      {
         add_char(static_cast<std::uint32_t>(ch), is_string);
      }
   }
}


void output_to_column(std::size_t column, bool allow_tabs)
{
   cpd.at_line_start = 0;

   if (allow_tabs)
   {
      // A tab only when the whole tab still ends at or before the target.
      while (next_tab_column(cpd.column) <= column)
      {
         add_text("\t");
      }
   }

   pad_with_blanks(column);
}


void cmt_output_indent(std::size_t brace_col, std::size_t base_col, std::size_t column)
{
   const std::size_t iwt = options::indent_cmt_with_tabs() ? 2
                           : (options::indent_with_tabs() ? 1 : 0);
   std::size_t       tab_col = (iwt == 0) ? 0 : ((iwt == 1) ? brace_col : base_col);

   // A comment moved left of its brace level (kept under the comment on the
   // line above) must not be pushed back right by the tabs: the code after
   // it on the same line was placed from the comment's own column.
   if (tab_col > column)
   {
      tab_col = column;
   }

   cpd.at_line_start = 0;

   if (  iwt == 2
      || (  cpd.column == 1
         && iwt == 1))
   {
      while (next_tab_column(cpd.column) <= tab_col)
      {
         add_text("\t");
      }
   }

   pad_with_blanks(column);
}


namespace
{
/**
 * True when the text a ends in, read on with the text b, would make one
 * token of the two: a word or number running on, a prefix before a quote,
 * a decimal point, or a longer punctuator or a comment opener.
 */
bool texts_join_as_one_token(const qvl_text &a, const qvl_text &b)
{
   if (  a.size() == 0
      || b.size() == 0)
   {
      return(false);
   }
   const std::size_t last  = static_cast<std::size_t>(a[a.size() - 1]);
   const std::size_t first = static_cast<std::size_t>(b[0]);
   const bool        last_digit  = (last >= '0' && last <= '9');
   const bool        first_digit = (first >= '0' && first <= '9');

   if (  CharTable::IsKw2(last)
      && (  CharTable::IsKw2(first)
         || first == '"'
         || first == '\''))
   {
      return(true);
   }

   if (  (last_digit && first == '.')
      || (last == '.' && first_digit)
      || (last == '/' && (first == '/' || first == '*')))
   {
      return(true);
   }
   // Punctuators (at most six characters): the longest one read across the
   // break is longer than a.
   if (a.size() > 6)
   {
      return(false);
   }
   char        both[16];
   std::size_t len = 0;

   for (std::size_t idx = 0; idx < a.size(); idx++)
   {
      const int ch = a[idx];

      if (  ch <= ' '
         || ch >= 127)
      {
         return(false);
      }
      both[len++] = static_cast<char>(ch);
   }
   const std::size_t a_len = len;

   for (std::size_t idx = 0; idx < b.size() && len < 12; idx++)
   {
      const int ch = b[idx];

      if (  ch <= ' '
         || ch >= 127)
      {
         break;
      }
      both[len++] = static_cast<char>(ch);
   }
   both[len] = 0;
   const chunk_tag_t *tag = find_punctuator(both, cpd.lang_flags);

   return(  tag != nullptr
         && std::strlen(tag->tag) > a_len);
}


/**
 * True for a backslash-newline that stands inside a token: no blank before
 * the backslash, the next line's text starts in its first column, and the
 * two pieces read on as one token. Such a splice is written back exactly
 * as it stood; a blank before the backslash or an indented next line would
 * split the token.
 */
bool nl_cont_splits_token(const chunk_t *pc)
{
   const chunk_t *prev = pc->prev;
   const chunk_t *next = pc->next;

   return(  prev != nullptr
         && next != nullptr
         && prev->nl_count == 0
         && next->nl_count == 0
         && prev->orig_line == pc->orig_line
         && prev->orig_col_end == pc->orig_col
         && next->orig_line == pc->orig_line + 1
         && next->orig_col == 1
         && texts_join_as_one_token(prev->str, next->str));
}


//! Sets the column of a backslash-newline and pads the line up to it.
void output_nl_cont(chunk_t *pc)
{
   if (nl_cont_splits_token(pc))
   {
      pc->column       = cpd.column;
      s_splice_pending = true;
      output_to_column(pc->column, false);
      return;
   }

   if (pc->flags.test(PCF_WAS_ALIGNED))
   {
      // The backslash aligner placed it.
      output_to_column(pc->column, options::indent_with_tabs() == 2);
      return;
   }
   const iarf_e sp = options::sp_before_nl_cont();

   if (sp & IARF_REMOVE)
   {
      // REMOVE: directly after the text; FORCE: exactly one blank after it.
      pc->column = cpd.column + ((sp == IARF_FORCE) ? 1 : 0);
   }
   else
   {
      chunk_t *prev = chunk_get_prev(pc);

      if (chunk_is_token(prev, CT_PP_IGNORE))
      {
         // The directive's text is written as it stood: so is the backslash.
         pc->column = pc->orig_col;
      }
      else
      {
         // Skip chunks that a pass made (they have no input position).
         while (  prev != nullptr
               && prev->orig_col == 0
               && prev->nl_count == 0)
         {
            prev = chunk_get_prev(prev);
         }

         if (  prev != nullptr
            && prev->nl_count == 0)
         {
            const int gap = static_cast<int>(pc->orig_col) - static_cast<int>(prev->orig_col_end);

            if (static_cast<long long>(cpd.column) + gap < 0)
            {
               std::fprintf(stderr, "FATAL: negative value.\n   pc->orig_col is %u, prev->orig_col_end is %u\n",
                            pc->orig_col, prev->orig_col_end);
               quorvel_fatal_exit(70);
            }
            pc->column = static_cast<std::size_t>(static_cast<long long>(cpd.column) + gap);

            if (  sp == IARF_ADD
               && pc->column < cpd.column + 1)
            {
               pc->column = cpd.column + 1;
            }
         }
      }
   }
   output_to_column(pc->column, false);
}


//! Writes a chunk that is neither newline, comment nor unformatted text.
void output_chunk_text(chunk_t *pc)
{
   cpd.write_blanks_now = chunk_is_token(pc, CT_STRING_MULTI);
   bool allow_tabs;

   if (cpd.at_line_start)
   {
      const std::size_t iwt = options::indent_with_tabs();

      if (iwt == 1)
      {
         std::size_t lvlcol;

         if (  chunk_is_token(pc, CT_BRACE_CLOSE)
            || chunk_is_token(pc, CT_CASE_COLON)
            || chunk_is_token(pc, CT_PREPROC))
         {
            lvlcol = pc->column;
         }
         else
         {
            lvlcol = (pc->column_indent < pc->column) ? pc->column_indent : pc->column;
         }

         if (lvlcol > 1)
         {
            // Tabs up to the brace level, blanks for the rest of it.
            output_to_column(lvlcol, true);
         }
      }
      allow_tabs = (iwt == 2);
   }
   else
   {
      chunk_t *prev = chunk_get_prev(pc);

      // After a multi-line comment the chunk's column cannot know where the
      // comment's last line ends: the blank it had after the '*/' stays.
      const std::size_t keep_gap = (  chunk_is_token(prev, CT_COMMENT_MULTI)
                                   && prev->nl_count != 0
                                   && pc->orig_col > prev->orig_col_end) ? 1 : 0;

      if (pc->column < cpd.column + keep_gap)
      {
         // The text written so far reaches past where this chunk was to begin.
         reindent_line(pc, cpd.column + keep_gap);
      }

      allow_tabs = (  options::align_with_tabs()
                   && pc->flags.test(PCF_WAS_ALIGNED)
                   && (  prev == nullptr
                      || pc->column != prev->column + prev->len() + 1));

      if (  options::align_keep_tabs()
         && pc->after_tab)
      {
         allow_tabs = true;
      }
   }
   output_to_column(pc->column, allow_tabs);
   add_text(pc->str, false, chunk_is_token(pc, CT_STRING));

   if (  chunk_is_token(pc, CT_PP_DEFINE)
      && options::force_tab_after_define())
   {
      add_char('\t');
   }
   cpd.at_line_start    = 0;
   cpd.write_blanks_now = false;
}


//! The red mark of the tracking page after a chunk whose spacing rules were recorded.
void output_tracking_mark(const chunk_t *pc)
{
   char num[32];

   add_markup("<a title=\"");

   for (const track_item &item : *pc->tracking())
   {
      std::snprintf(num, sizeof(num), "%zu", item.first);
      add_markup(num);
      add_markup(",");
   }
   add_markup(pc->tracking()->back().second != nullptr ? pc->tracking()->back().second : "");
   add_markup("\"><font color=\"red\">M</font></a>");
}
} // namespace


void output_text(FILE *pfile)
{
   const bool tracking = (cpd.tracking_file != nullptr);

   cpd.output_stream = pfile;
   cpd.at_line_start = 1;
   cpd.column        = 1;
   s_html_escape     = false;
   s_splice_pending  = false;

   if (cpd.bom)
   {
      write_bom();
   }

   if (cpd.frag_offset != 0)
   {
      // Consumed by the first call, so a second call does not shift again.
      const std::size_t shift = cpd.frag_offset - 1;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
      {
         pc->column        += shift;
         pc->column_indent += shift;
      }
      cpd.frag_offset = 0;
   }

   if (tracking)
   {
      add_markup("<html>\n");
      add_markup("<head>\n");
      add_markup("   <meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>\n");
      add_markup("   <title>Quorvel: where do the Spaces options work</title>\n");
      add_markup("</head>\n");
      add_markup("<body lang=\"en-US\">\n");
      add_markup("<p>\n");
      add_markup("</p>\n");
      add_markup("<pre>\n");
      s_html_escape = true;
   }
   const bool log_text = log_sev_on(LCONTTEXT);

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (log_text)
      {
         log_fmt(LCONTTEXT, "%s(%d): text() is '%s', type is %s, orig_line is %u, column is %u, nl_count is %u\n",
                 __func__, __LINE__, pc->text(), get_token_name(pc->type), pc->orig_line, pc->column, pc->nl_count);
      }
      cpd.expand_tabs = (  options::cmt_convert_tab_to_spaces()
                        && chunk_is_comment(pc));

      if (s_splice_pending)
      {
         // The rest of a token split by a backslash-newline: it goes on in
         // column 1 as it stood, whatever indentation the line was given.
         s_splice_pending = false;
         reindent_line(pc, 1);
      }

      if (  chunk_is_comment(pc)
         && comment_split_by_splice(pc))
      {
         // Only its first line moves: the rest of the comment stands as it was.
         output_chunk_text(pc);
      }
      else
      {
         switch (pc->type)
         {
         case CT_NEWLINE:
            for (std::size_t cnt = 0; cnt < pc->nl_count; cnt++)
            {
               if (  cnt > 0
                  && pc->fill_column() > 1)
               {
                  output_to_column(pc->fill_column(), options::indent_with_tabs() == 2);
               }
               add_char('\n');
            }
            cpd.at_line_start = 1;
            cpd.column        = 1;
            break;

         case CT_NL_CONT:
            output_nl_cont(pc);
            add_char('\\');
            add_char('\n');
            cpd.at_line_start = 1;
            cpd.column        = 1;
            break;

         case CT_COMMENT_MULTI:
            if (options::cmt_indent_multi())
            {
               output_comment_multi(pc);
            }
            else
            {
               output_comment_multi_simple(pc);
            }
            break;

         case CT_COMMENT_CPP:
         {
            const bool saved = cpd.write_blanks_now;
            cpd.write_blanks_now = true;
            pc                   = output_comment_cpp(pc);
            cpd.write_blanks_now = saved;
            break;
         }

         case CT_COMMENT:
            pc = output_comment_c(pc);
            break;

         case CT_JUNK:
         case CT_IGNORED:
            // Text for which processing was switched off goes out unchanged.
            add_text(pc->str, true, false);
            break;

         default:
            if (pc->len() != 0)
            {
               output_chunk_text(pc);
            }
            break;
         }
      }

      if (  pc->tracking() != nullptr
         && !pc->tracking()->empty())
      {
         output_tracking_mark(pc);
      }
   }

   // A lone CR is held back to see whether a line feed follows; at the end of
   // the text nothing follows, and it would be lost.
   if (cpd.last_char == '\r')
   {
      write_string(cpd.newline);
      reset_line_state();
      cpd.last_char = '\n';
   }

   if (tracking)
   {
      s_html_escape = false;
      add_markup("</pre>\n");
      add_markup("</body>\n");
      add_markup("</html>\n");
   }
}


// ------------------------------------------------------------------------
// Comment keyword substitution

namespace
{

bool is_function_chunk(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_FUNC_DEF)
         || chunk_is_token(pc, CT_FUNC_PROTO)
         || chunk_is_token(pc, CT_FUNC_CLASS_DEF)
         || chunk_is_token(pc, CT_FUNC_CLASS_PROTO)
         || chunk_is_token(pc, CT_OC_MSG_DECL));
}


chunk_t *get_next_function(chunk_t *pc)
{
   for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      if (is_function_chunk(tmp))
      {
         return(tmp);
      }
   }
   return(nullptr);
}


//! The name after the next class keyword.
chunk_t *get_next_class(chunk_t *pc)
{
   return(chunk_get_next(chunk_search_next_cat(pc, CT_CLASS)));
}


chunk_t *get_prev_category(chunk_t *pc)
{
   return(chunk_search_prev_cat(pc, CT_OC_CATEGORY));
}


chunk_t *get_next_scope(chunk_t *pc)
{
   return(chunk_search_next_cat(pc, CT_OC_SCOPE));
}


chunk_t *get_prev_oc_class(chunk_t *pc)
{
   return(chunk_search_prev_cat(pc, CT_OC_CLASS));
}


//! Appends a line to a multi-line result; the first line has no line feed before it.
void add_result_line(qvl_text &out, const char *text)
{
   if (!out.empty())
   {
      out.append('\n');
   }
   out.append(text);
}


bool kw_fcn_filename(chunk_t *, qvl_text &out)
{
   out.append(path_basename(cpd.filename.c_str()));
   return(true);
}


bool kw_fcn_class(chunk_t *cmt, qvl_text &out)
{
   chunk_t *tmp = nullptr;

   if (language_is_set(LANG_CPP | LANG_OC))
   {
      chunk_t *fcn = get_next_function(cmt);

      tmp = chunk_is_token(fcn, CT_OC_MSG_DECL) ? get_prev_oc_class(cmt) : get_next_class(cmt);
   }

   if (tmp == nullptr)
   {
      tmp = get_next_class(cmt);
   }

   if (tmp == nullptr)
   {
      return(false);
   }
   out.append(tmp->str);

   while (chunk_is_token(chunk_get_next(tmp), CT_DC_MEMBER))
   {
      tmp = chunk_get_next(chunk_get_next(tmp));

      if (tmp == nullptr)
      {
         break;
      }
      out.append("::");
      out.append(tmp->str);
   }
   return(true);
}


bool kw_fcn_message(chunk_t *cmt, qvl_text &out)
{
   chunk_t *fcn = get_next_function(cmt);

   if (fcn == nullptr)
   {
      return(false);
   }
   out.append(fcn->str);
   chunk_t *word = nullptr;

   for (chunk_t *tmp = chunk_get_next_ncnnl(fcn);
        tmp != nullptr && tmp->type != CT_BRACE_OPEN && tmp->type != CT_SEMICOLON;
        tmp = chunk_get_next_ncnnl(tmp))
   {
      if (tmp->type == CT_WORD)
      {
         word = tmp;
      }
      else if (tmp->type == CT_OC_COLON)
      {
         if (word != nullptr)
         {
            out.append(word->str);
         }
         out.append(":");
         word = nullptr;
      }
   }
   return(true);
}


bool kw_fcn_category(chunk_t *cmt, qvl_text &out)
{
   chunk_t *category = get_prev_category(cmt);

   if (category != nullptr)
   {
      out.append("(");
      out.append(category->str);
      out.append(")");
   }
   return(true);
}


bool kw_fcn_scope(chunk_t *cmt, qvl_text &out)
{
   chunk_t *scope = get_next_scope(cmt);

   if (scope == nullptr)
   {
      return(false);
   }
   out.append(scope->str);
   return(true);
}


bool kw_fcn_function(chunk_t *cmt, qvl_text &out)
{
   chunk_t *fcn = get_next_function(cmt);

   if (fcn == nullptr)
   {
      return(false);
   }

   if (fcn->parent_type == CT_OPERATOR)
   {
      out.append("operator ");
   }

   if (chunk_is_token(chunk_get_prev(fcn), CT_DESTRUCTOR))
   {
      out.append("~");
   }
   out.append(fcn->str);
   return(true);
}


//! One "@param" line: with the parameter's name when one was seen.
void add_param_line(qvl_text &out, const chunk_t *word)
{
   qvl_text line("@param");

   if (word != nullptr)
   {
      line.append(" ");
      line.append(word->str);
      line.append(" TODO");
   }

   if (!out.empty())
   {
      out.append('\n');
   }
   out.append(line);
}


bool kw_fcn_javaparam(chunk_t *cmt, qvl_text &out)
{
   chunk_t *fcn = get_next_function(cmt);

   if (fcn == nullptr)
   {
      return(false);
   }

   if (fcn->type == CT_OC_MSG_DECL)
   {
      chunk_t *prev = fcn;

      for (chunk_t *tmp = chunk_get_next_ncnnl(fcn);
           tmp != nullptr && tmp->type != CT_BRACE_OPEN && tmp->type != CT_SEMICOLON;
           tmp = chunk_get_next_ncnnl(tmp))
      {
         if (prev->type == CT_PAREN_CLOSE)
         {
            add_param_line(out, tmp);
         }
         prev = tmp;
      }
   }
   else
   {
      const int level = static_cast<int>(fcn->level);
      chunk_t   *fpo  = chunk_get_next_type(fcn, CT_FPAREN_OPEN, level);
      chunk_t   *fpc  = (fpo != nullptr) ? chunk_get_next_type(fpo, CT_FPAREN_CLOSE, level) : nullptr;

      if (fpc == nullptr)
      {
         return(true);
      }
      chunk_t    *first = chunk_get_next_ncnnl(fpo);
      const bool empty  = (  first == fpc
                          || (  chunk_is_str(first, "void", 4)
                             && chunk_get_next_ncnnl(first) == fpc));

      if (!empty)
      {
         chunk_t *word = nullptr;

         for (chunk_t *tmp = chunk_get_next(fpo); tmp != nullptr; tmp = chunk_get_next(tmp))
         {
            if (tmp->type == CT_WORD)
            {
               word = tmp;
            }
            else if (  tmp->type == CT_COMMA
                    || tmp == fpc)
            {
               add_param_line(out, word);
               word = nullptr;

               if (tmp == fpc)
               {
                  break;
               }
            }
         }
      }
   }
   // A return value unless the declaration returns void.
   chunk_t *ret = chunk_get_prev_ncnnl(fcn);

   if (  chunk_is_token(ret, CT_PAREN_CLOSE)
      && ret->parent_type == CT_OC_MSG_DECL)
   {
      ret = chunk_get_prev_ncnnl(ret);
   }

   if (  ret != nullptr
      && !chunk_is_str(ret, "void", 4))
   {
      add_result_line(out, "@return TODO");
   }
   return(true);
}


bool kw_fcn_fclass(chunk_t *cmt, qvl_text &out)
{
   chunk_t *fcn = get_next_function(cmt);

   if (fcn == nullptr)
   {
      return(false);
   }

   if (fcn->flags.test(PCF_IN_CLASS))
   {
      if (fcn->level == 0)
      {
         return(false);
      }
      // the class body, then the class keyword in front of it
      chunk_t *brace = chunk_get_prev_type(fcn, CT_BRACE_OPEN, static_cast<int>(fcn->level - 1));
      chunk_t *cls   = (brace != nullptr) ? chunk_get_prev_type(brace, CT_CLASS, static_cast<int>(brace->level)) : nullptr;
      chunk_t *name  = chunk_get_next_ncnnl(cls);

      if (name == nullptr)
      {
         return(false);
      }

      while (  chunk_is_token(chunk_get_next(name), CT_DC_MEMBER)
            && chunk_get_next(chunk_get_next(name)) != nullptr)
      {
         name = chunk_get_next(chunk_get_next(name));
      }
      out.append(name->str);
      return(true);
   }
   // an out-of-class definition names its class in front of "::"; the
   // word operator or a destructor's '~' stands between them and the name
   chunk_t *tmp = chunk_get_prev_ncnnl(fcn);

   if (  chunk_is_token(tmp, CT_OPERATOR)
      || chunk_is_token(tmp, CT_DESTRUCTOR))
   {
      tmp = chunk_get_prev_ncnnl(tmp);
   }

   if (  chunk_is_token(tmp, CT_DC_MEMBER)
      || chunk_is_token(tmp, CT_MEMBER))
   {
      tmp = chunk_get_prev_ncnnl(tmp);

      if (tmp != nullptr)
      {
         out.append(tmp->str);
         return(true);
      }
   }
   return(false);
}


struct kw_subst_t
{
   const char *tag;
   bool       (*func)(chunk_t *cmt, qvl_text &out);
};


const kw_subst_t kw_subst_table[] =
{
   { "$(filename)",  kw_fcn_filename  },
   { "$(class)",     kw_fcn_class     },
   { "$(message)",   kw_fcn_message   },
   { "$(category)",  kw_fcn_category  },
   { "$(scope)",     kw_fcn_scope     },
   { "$(function)",  kw_fcn_function  },
   { "$(javaparam)", kw_fcn_javaparam },
   { "$(fclass)",    kw_fcn_fclass    },
};

} // namespace


void do_kw_subst(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return;
   }

   for (const kw_subst_t &kw : kw_subst_table)
   {
      const int pos = pc->str.find(kw.tag);

      if (pos < 0)
      {
         continue;
      }
      qvl_text result;

      if (!kw.func(pc, result))
      {
         continue;
      }

      if (result.find("\n") >= 0)
      {
         // Continuation lines repeat what stands before the keyword on its
         // line (" * " in a block comment, the opener on the first line).
         const int nl_pos = pc->str.rfind("\n", static_cast<std::size_t>(pos));

         if (nl_pos != 0)
         {
            qvl_text prefix("\n");

            for (int idx = nl_pos + 1; idx < pos && !qvl_isalnum(pc->str[static_cast<std::size_t>(idx)]); idx++)
            {
               prefix.append(pc->str[static_cast<std::size_t>(idx)]);
            }
            result.replace("\n", prefix);
         }
      }
      pc->str.replace(kw.tag, result);
   }
}


// ------------------------------------------------------------------------
// The comment writers live in output_comment.cpp.


// ------------------------------------------------------------------------
// Comments after long #if groups

namespace
{

/**
 * The #if line from its directive word on, spaced as it will be written:
 * comments left out, a backslash-newline joined with one blank.
 */
void generate_if_conditional_as_text(qvl_text &dst, chunk_t *ifdef)
{
   dst.clear();
   std::size_t column = 0;   // 0: the next chunk gets no padding

   for (chunk_t *pc = ifdef; pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  chunk_is_token(pc, CT_NEWLINE)
         || chunk_is_token(pc, CT_COMMENT_MULTI)
         || chunk_is_token(pc, CT_COMMENT_CPP))
      {
         break;
      }

      if (chunk_is_token(pc, CT_NL_CONT))
      {
         dst   += " ";
         column = 0;
      }
      else if (  chunk_is_token(pc, CT_COMMENT)
              || chunk_is_token(pc, CT_COMMENT_EMBED))
      {
         // left out; its width becomes padding of the next chunk
      }
      else
      {
         for (std::size_t col = column; column != 0 && col < pc->column; col++)
         {
            dst += " ";
         }
         dst   += pc->str;
         column = pc->column + pc->len();
      }
   }
}

} // namespace


void add_long_preprocessor_conditional_block_comment()
{
   log_func log_fe(__func__, __LINE__);
   chunk_t *pp_start = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (chunk_is_token(pc, CT_PREPROC))
      {
         pp_start = pc;
      }

      if (  !chunk_is_token(pc, CT_PP_IF)
         || pp_start == nullptr)
      {
         continue;
      }
      chunk_t     *br_open  = pc;
      chunk_t     *if_hash  = pp_start;
      chunk_t     *pp_last  = pp_start;
      std::size_t nl_count  = 0;
      qvl_text    cond_text;
      bool        have_text = false;

      // The count runs from the #if on; an #else does not restart it.
      for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
      {
         if (chunk_is_token(tmp, CT_PREPROC))
         {
            pp_last = tmp;
         }
         else if (chunk_is_newline(tmp))
         {
            nl_count += tmp->nl_count;
         }
         else if (  pp_last->pp_level == if_hash->pp_level
                 && (  chunk_is_token(tmp, CT_PP_ENDIF)
                    || chunk_is_token(tmp, CT_PP_ELSE)))
         {
            const bool is_endif = chunk_is_token(tmp, CT_PP_ENDIF);
            chunk_t    *after   = chunk_get_next(tmp);

            // Only a directive with nothing behind its word gets a comment.
            if (  after == nullptr
               || chunk_is_token(after, CT_NEWLINE))
            {
               const char     *name = is_endif ? "mod_add_long_ifdef_endif_comment" : "mod_add_long_ifdef_else_comment";
               const unsigned nl_min = is_endif
                                       ? options::mod_add_long_ifdef_endif_comment()
                                       : options::mod_add_long_ifdef_else_comment();

               log_rule3(LPPIF, __func__, __LINE__, name);

               if (  nl_min != 0
                  && nl_count > nl_min)
               {
                  if (!have_text)
                  {
                     generate_if_conditional_as_text(cond_text, br_open);
                     have_text = true;
                  }
                  LOG_FMT(LPPIF, "%s(%d): %zu line ends after the #if of orig_line %u: '%s'\n",
                          __func__, __LINE__, nl_count, br_open->orig_line, cond_text.c_str());
                  const c_token_t cmt_type = language_is_set(LANG_CPP) ? CT_COMMENT_CPP : CT_COMMENT;

                  insert_comment_after(tmp, cmt_type, cond_text);
               }
            }

            if (is_endif)
            {
               break;
            }
         }
      }
   }
}


// ------------------------------------------------------------------------
// Parsed-list dumps

namespace
{
//! Writes count blanks.
void write_blanks(FILE *pfile, std::size_t count)
{
   static const char blanks[] = "                                                                ";
   const std::size_t chunk    = sizeof(blanks) - 1;

   while (count > 0)
   {
      const std::size_t n = (count < chunk) ? count : chunk;
      std::fwrite(blanks, 1, n, pfile);
      count -= n;
   }
}


//! The chunk's text as the dumps show it, or null when it has none.
const char *dump_text(const chunk_t *pc)
{
   if (chunk_is_token(pc, CT_NL_CONT))
   {
      return("\\");
   }

   if (  chunk_is_token(pc, CT_NEWLINE)
      || pc->len() == 0)
   {
      return(nullptr);
   }
   return(pc->text());
}
} // namespace


void output_parsed(FILE *pfile)
{
   save_option_file(pfile, false, true);

   const std::string eol = get_eol_marker();

   std::fprintf(pfile, "# -=====-%s", eol.c_str());
   std::fprintf(pfile, "# number of loops               = %d\n", cpd.changes);
   std::fprintf(pfile, "# -=====-%s", eol.c_str());
   std::fprintf(pfile, "# language                      = %s\n", language_name_from_flags(cpd.lang_flags));
   std::fprintf(pfile, "# -=====-%s", eol.c_str());
   std::fputs("# Line                Tag         Parent_type  Type of the parent         Columns Br/Lvl/pp      Flag   Nl  Text", pfile);

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      std::fprintf(pfile, "%s# %3u>%19.19s|%19.19s|%19.19s[%3u/%3u/%3u/%3d][%u/%u/%u]",
                   eol.c_str(), pc->orig_line, get_token_name(pc->type),
                   get_token_name(pc->parent_type), get_token_name(get_type_of_the_parent(pc)),
                   pc->column, pc->orig_col, pc->orig_col_end, static_cast<int>(pc->orig_prev_sp),
                   pc->brace_level, pc->level, pc->pp_level);
      std::fprintf(pfile, "[%11llx]", static_cast<unsigned long long>(static_cast<std::uint64_t>(pc->flags)));
      std::fprintf(pfile, "[%u-%d]", pc->nl_count, pc->after_tab ? 1 : 0);

      const char *text = dump_text(pc);

      if (text != nullptr)
      {
         write_blanks(pfile, pc->column);
         std::fputs(text, pfile);
      }
   }

   std::fprintf(pfile, "%s# -=====-%s", eol.c_str(), eol.c_str());
   std::fflush(pfile);
}


void output_parsed_csv(FILE *pfile)
{
   const std::string eol = get_eol_marker();

   std::fprintf(pfile, "number of loops,%d,\n", cpd.changes);
   std::fprintf(pfile, "language,%s,\n", language_name_from_flags(cpd.lang_flags));
   std::fputs("Line,Tag,Parent_type,Type of the parent,Column,Orig Col Strt,Orig Col End,Orig Sp Before,Br,Lvl,pp,Flags,Nl Before,Nl After,Text,", pfile);

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      std::fprintf(pfile, "%s%u,%s,%s,%s,%u,%u,%u,%d,%u,%u,%u,",
                   eol.c_str(), pc->orig_line, get_token_name(pc->type),
                   get_token_name(pc->parent_type), get_token_name(get_type_of_the_parent(pc)),
                   pc->column, pc->orig_col, pc->orig_col_end, static_cast<int>(pc->orig_prev_sp),
                   pc->brace_level, pc->level, pc->pp_level);

      // Only the flag names: the part between the first ':' and the first ']'.
      const std::string flag_text = pcf_flags_str(pc->flags);
      std::string       names;
      const std::size_t colon = flag_text.find(':');

      if (colon != std::string::npos)
      {
         const std::size_t close = flag_text.find(']', colon);
         names = flag_text.substr(colon + 1, (close == std::string::npos) ? std::string::npos : close - colon - 1);
      }
      std::fprintf(pfile, "\"%s\",", names.c_str());
      std::fprintf(pfile, "%u,%d,", pc->nl_count, pc->after_tab ? 1 : 0);

      const char *text = dump_text(pc);

      if (text != nullptr)
      {
         std::fputc('"', pfile);
         write_blanks(pfile, pc->column);

         for (const char *p = text; *p != 0; ++p)
         {
            if (*p == '"')
            {
               std::fputc('"', pfile);
            }
            std::fputc(*p, pfile);
         }
         std::fputc('"', pfile);
      }
   }
   std::fflush(pfile);
}

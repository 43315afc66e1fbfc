/**
 * @file tokenize.cpp
 * The tokenizer: the driver, the cursor, white space and line ends,
 * preprocessor bookkeeping, disabled regions, and the readers for comments,
 * strings, code placeholders, numbers, words, attributes and punctuators.
 *
 * The tokenizer is the first pass over every byte of every file, so the
 * readers work directly on the cursor, copy code points into the work
 * chunk's text one by one and never rescan the text from its start.
 * Regular expressions are only used when the configuration asks for them.
 */
#include "tokenize.h"

#include "chunk_list.h"
#include "keywords.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "punctuators.h"
#include "quorvel.h"
#include "qvl_tools.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>


namespace options = quorvel::options;

#define LCURRENT    LTOK


// ------------------------------------------------------------------------
// The cursor

tok_ctx::tok_ctx(const std::deque<int> &text)
   : data_size(text.size())
   , m_text(text)
   , m_buf(std::min(WINDOW, text.size()))
{
   fill_window(0);
}


void tok_ctx::fill_window(std::size_t start) const
{
   const std::size_t len   = std::min(WINDOW, data_size - start);
   const auto        first = m_text.begin() + static_cast<std::ptrdiff_t>(start);

   std::copy(first, first + static_cast<std::ptrdiff_t>(len), m_buf.begin());
   m_win_start = start;
   m_win_len   = len;
}


const int *tok_ctx::contiguous_after_move(std::size_t &count) const
{
   if (!more())
   {
      count = 0;
      return(nullptr);
   }
   fill_window((c.idx > WINDOW_BACK) ? c.idx - WINDOW_BACK : 0);
   count = m_win_start + m_win_len - c.idx;
   return(m_buf.data() + (c.idx - m_win_start));
}


std::size_t tok_ctx::at_outside_window(std::size_t idx) const
{
   if (idx >= data_size)
   {
      return(0);
   }

   if (  idx >= c.idx
      && idx - c.idx < WINDOW - WINDOW_BACK)
   {
      // the position has moved on: the window follows it, keeping a little
      // of what lies behind for the readers that step back
      fill_window((c.idx > WINDOW_BACK) ? c.idx - WINDOW_BACK : 0);
      return(static_cast<std::size_t>(m_buf[idx - m_win_start]));
   }
   return(static_cast<std::size_t>(m_text[idx]));
}


std::size_t tok_ctx::get_outside_window()
{
   if (!more())
   {
      return(0);
   }
   return(advance(at_outside_window(c.idx)));
}


void tok_ctx::advance_over_tab()
{
   c.col = calc_next_tab_column(c.col, options::input_tab_size());
}




namespace
{

// ------------------------------------------------------------------------
// Small helpers

//! Appends one code point to a chunk's text.
inline void take(tok_ctx &ctx, chunk_t &pc)
{
   pc.str.append(static_cast<int>(ctx.get()));
}


/**
 * The number of code points from the cursor on that plain(ch) accepts,
 * stopping before the first tab or line end: those move the cursor in
 * their own way, all others by one column. The run may also stop where the
 * cursor's window does; the readers then go on with the next run.
 */
template<typename Plain>
inline std::size_t plain_run(const tok_ctx &ctx, Plain plain)
{
   std::size_t       avail = 0;
   const int         *at   = ctx.contiguous(avail);
   std::size_t       run   = 0;

   for ( ; run < avail; run++)
   {
      const auto ch = static_cast<std::size_t>(at[run]);

      if (  ch == '\t'
         || ch == '\n'
         || ch == '\r'
         || !plain(ch))
      {
         break;
      }
   }
   return(run);
}


/**
 * Takes count code points found by plain_run at once, with the cursor
 * where count single takes would leave it. Readers of long texts (words,
 * comments) spend most of their time here, one call per text instead of
 * two per code point.
 */
inline void take_run(tok_ctx &ctx, chunk_t &pc, std::size_t count)
{
   if (count == 0)
   {
      return;
   }
   std::size_t       avail = 0;
   const int * const at    = ctx.contiguous(avail);   // the run plain_run found

   pc.str.append(at, count);
   ctx.c.idx    += count;
   ctx.c.col    += count;
   ctx.c.last_ch = static_cast<std::size_t>(at[count - 1]);
}


//! qvl_isspace with a quick answer for the common case: nothing above ' ' is white space.
inline bool is_space(std::size_t ch)
{
   return(  ch <= ' '
         && qvl_isspace(static_cast<int>(ch)) != 0);
}


inline bool is_line_end(std::size_t ch)
{
   return(  ch == '\n'
         || ch == '\r');
}


inline bool is_blank_or_tab(std::size_t ch)
{
   return(  ch == ' '
         || ch == '\t');
}


inline bool is_bin(std::size_t ch)
{
   return(  ch == '0'
         || ch == '1');
}


inline bool is_bin_(std::size_t ch)
{
   return(  is_bin(ch)
         || ch == '_'
         || ch == '\'');
}


inline bool is_oct(std::size_t ch)
{
   return(  ch >= '0'
         && ch <= '7');
}


inline bool is_oct_(std::size_t ch)
{
   return(  is_oct(ch)
         || ch == '_'
         || ch == '\'');
}


inline bool is_dec(std::size_t ch)
{
   return(  ch >= '0'
         && ch <= '9');
}


inline bool is_dec_(std::size_t ch)
{
   return(  is_dec(ch)
         || ch == '_'
         || ch == '\'');
}


inline bool is_hex(std::size_t ch)
{
   return(  is_dec(ch)
         || (ch >= 'a' && ch <= 'f')
         || (ch >= 'A' && ch <= 'F'));
}


inline bool is_hex_(std::size_t ch)
{
   return(  is_hex(ch)
         || ch == '_'
         || ch == '\'');
}


inline std::size_t to_upper_ascii(std::size_t ch)
{
   return((ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch);
}


/**
 * Which traces are on, read once per tokenize call: the readers trace on
 * every token, and the log mask does not change while a text is read.
 */
struct tok_log_t
{
   bool rules  = false;   //!< option-rule lines (LCURRENT)
   bool settyp = false;   //!< type changes (LSETTYP)
};

tok_log_t tok_log;

//! The option-rule trace of the readers.
#define tok_rule(rule)                                      \
   do                                                       \
   {                                                        \
      if (tok_log.rules)                                    \
      {                                                     \
         log_rule3(LCURRENT, __func__, __LINE__, (rule));   \
      }                                                     \
   } while (0)


//! language_is_set, inline: asked several times for every token.
inline bool lang_is(std::size_t lang)
{
   return((cpd.lang_flags & lang) != 0);
}


/**
 * Types the work chunk. The common setter is taken only when its log is on:
 * it would log nothing else, and the tokenizer sets a type on every token.
 */
inline void set_work_type(chunk_t &pc, c_token_t type, const char *func, int line)
{
   if (tok_log.settyp)
   {
      set_chunk_type_real(&pc, type, func, line);
   }
   else
   {
      pc.type = type;
   }
}

#define set_type(pc, type)    set_work_type((pc), (type), __func__, __LINE__)


//! Empties the work chunk's text (readers empty it before they fill it).
inline void empty_text(chunk_t &pc)
{
   if (pc.len() > 0)
   {
      pc.str.clear();
   }
}


inline bool chunk_type_is(const chunk_t *pc, c_token_t type)
{
   return(  pc != nullptr
         && pc->type == type);
}


// ------------------------------------------------------------------------
// Processing markers

/**
 * A compiled marker pattern. The pattern is compiled once per distinct
 * option value; an invalid pattern is reported once and then never matches.
 */
struct marker_regex_t
{
   bool         compiled = false;
   bool         valid    = false;
   std::string  pattern;
   std::wregex  re;
};


marker_regex_t disable_marker_regex;
marker_regex_t enable_marker_regex;


const std::wregex *get_marker_regex(marker_regex_t &cache, const std::string &pattern, const char *option_name)
{
   if (  !cache.compiled
      || cache.pattern != pattern)
   {
      cache.compiled = true;
      cache.valid    = false;
      cache.pattern  = pattern;
      std::wstring wide;

      wide.reserve(pattern.size());

      for (const char byte : pattern)
      {
         wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
      }

      try
      {
#if defined(__GLIBCXX__)
         // The library's default matcher recurses once per character of
         // the comment, so a pattern such as '.*' overflows the stack on a
         // long comment; its polynomial matcher does not. It refuses
         // back-references, which the default matcher then serves.
         try
         {
            cache.re.assign(wide, std::regex::ECMAScript | std::regex_constants::__polynomial);
         }
         catch (const std::regex_error &err)
         {
            if (err.code() != std::regex_constants::error_complexity)
            {
               throw;
            }
            cache.re.assign(wide, std::regex::ECMAScript);
         }
#else
         cache.re.assign(wide, std::regex::ECMAScript);
#endif
         cache.valid = true;
      }
      catch (const std::regex_error &err)
      {
         LOG_FMT(LERR, "%s(%d): option '%s' holds the invalid regular expression '%s' (%s); the marker is not used\n",
                 __func__, __LINE__, option_name, pattern.c_str(), err.what());
         cpd.error_count++;
      }
   }
   return(cache.valid ? &cache.re : nullptr);
}


/**
 * False when plain marker cannot occur in text. Every comment is searched
 * for both markers, nearly always in vain; a byte search of the rendering
 * settles that far faster than comparing code points at every position.
 * It decides only for a marker of ASCII characters other than NUL and the
 * line ends: each of those renders as its own single byte, so a match among
 * the code points is a match among the bytes. Otherwise true (undecided).
 */
bool rendering_may_hold(const qvl_text &text, const std::string &marker)
{
   for (const char byte : marker)
   {
      const auto ch = static_cast<unsigned char>(byte);

      if (  ch == 0
         || ch >= 0x80
         || ch == '\n'
         || ch == '\r')
      {
         return(true);
      }
   }
   const char        *bytes = text.c_str();
   const std::size_t size   = text.render_size();
   const std::size_t len    = marker.size();

   if (len > size)
   {
      return(false);
   }
   // Look for one character of the marker and compare around each find: a
   // letter, as comments are full of the stars and blanks that markers
   // usually begin with.
   const std::size_t anchor_at = marker.find_first_not_of("* \t");
   const std::size_t anchor    = (anchor_at == std::string::npos) ? 0 : anchor_at;
   const std::size_t starts    = size - len + 1;   // the possible match positions

   for (std::size_t from = 0; from < starts; )
   {
      const void *hit = std::memchr(bytes + from + anchor, marker[anchor], starts - from);

      if (hit == nullptr)
      {
         return(false);
      }
      const std::size_t at = static_cast<std::size_t>(static_cast<const char *>(hit) - bytes) - anchor;

      if (std::memcmp(bytes + at, marker.data(), len) == 0)
      {
         return(true);
      }
      from = at + 1;
   }
   return(false);
}


/**
 * Searches text from start on for the marker held by an option, as a
 * regular expression when processing_cmt_as_regex is set and the option
 * differs from its default, else as plain text. Returns the position of the
 * match and its length in match_len, or -1.
 */
int find_marker(const qvl_text &text, std::size_t start, const std::string &marker,
                const std::string &default_marker, marker_regex_t &cache,
                const char *option_name, std::size_t &match_len)
{
   match_len = 0;

   if (  marker.empty()
      || start >= text.size())
   {
      return(-1);
   }
   log_rule_B("processing_cmt_as_regex");

   if (  options::processing_cmt_as_regex()
      && marker != default_marker)
   {
      const std::wregex *re = get_marker_regex(cache, marker, option_name);

      if (re == nullptr)
      {
         return(-1);
      }
      std::wstring wide;

      wide.reserve(text.size() - start);

      for (std::size_t idx = start; idx < text.size(); idx++)
      {
         wide.push_back(static_cast<wchar_t>(text[idx]));
      }

      try
      {
         std::wsmatch match;

         if (std::regex_search(wide, match, *re))
         {
            match_len = static_cast<std::size_t>(match.length(0));
            return(static_cast<int>(start + static_cast<std::size_t>(match.position(0))));
         }
      }
      catch (const std::regex_error &err)
      {
         // the search itself gave up (too complex for the engine): no marker
         LOG_FMT(LWARN, "%s(%d): searching option '%s' failed (%s)\n",
                 __func__, __LINE__, option_name, err.what());
      }
      return(-1);
   }
   if (!rendering_may_hold(text, marker))
   {
      return(-1);
   }
   const int pos = text.find(marker.c_str(), start);

   if (pos >= 0)
   {
      match_len = marker.size();
   }
   return(pos);
}


int find_enable_marker_raw(const qvl_text &text, std::size_t start, std::size_t &match_len)
{
   log_rule_B("enable_processing_cmt");
   const std::string marker = options::enable_processing_cmt();

   return(find_marker(text, start, marker, options::enable_processing_cmt.default_value(),
                      enable_marker_regex, "enable_processing_cmt", match_len));
}


/**
 * While processing is off: the unformatted lines read so far end inside a
 * block comment, so an enable marker on a later line stands in that
 * comment. Processing is switched off only at the end of a comment or a
 * directive, outside any comment, so each switch starts it false.
 */
bool g_off_in_block_comment = false;


//! Switches processing off for a disabled region that starts now.
void start_disabled_region()
{
   cpd.processing_disabled = true;
   g_off_in_block_comment  = false;
}


/**
 * Follows block comments through a piece of unformatted text: a '/' '*'
 * outside a comment opens one, a '*' '/' inside closes it; a '//' comment
 * ends the look at the line, and quoted text is passed over.
 */
void track_block_comments(const qvl_text &text)
{
   const std::size_t size = text.size();

   for (std::size_t idx = 0; idx < size; idx++)
   {
      const int ch   = text[idx];
      const int next = (idx + 1 < size) ? text[idx + 1] : 0;

      if (g_off_in_block_comment)
      {
         if (  ch == '*'
            && next == '/')
         {
            g_off_in_block_comment = false;
            idx++;
         }
         continue;
      }

      if (ch == '/')
      {
         if (next == '/')
         {
            return;
         }

         if (next == '*')
         {
            g_off_in_block_comment = true;
            idx++;
         }
         continue;
      }

      if (  ch == '"'
         || ch == '\'')
      {
         for (idx++; idx < size && text[idx] != ch; idx++)
         {
            if (text[idx] == '\\')
            {
               idx++;
            }
         }
      }
   }
}


/**
 * Switches processing off or on after a comment was read, as the markers in
 * its text say.
 */
void check_processing_markers(const chunk_t &pc)
{
   if (!cpd.processing_disabled)
   {
      const int disable_pos = find_disable_processing_comment_marker(pc.str, 0);

      if (disable_pos >= 0)
      {
         const int enable_pos = find_enable_processing_comment_marker(pc.str, 0);

         if (enable_pos < disable_pos)
         {
            if (log_sev_on(LBCTRL))
            {
               const std::string marker = options::disable_processing_cmt();
               log_fmt(LBCTRL, "%s(%d): Found '%s' on line %u\n",
                       __func__, __LINE__, marker.c_str(), pc.orig_line);
            }
            start_disabled_region();
         }
      }
   }
   else if (find_enable_processing_comment_marker(pc.str, 0) >= 0)
   {
      if (log_sev_on(LBCTRL))
      {
         const std::string marker = options::enable_processing_cmt();
         log_fmt(LBCTRL, "%s(%d): Found '%s' on line %u\n",
                 __func__, __LINE__, marker.c_str(), pc.orig_line);
      }
      cpd.processing_disabled = false;
   }
}


// ------------------------------------------------------------------------
// Comments

/**
 * Takes the rest of a line into a chunk as for a '//' comment: a line end
 * after an odd number of backslashes continues it, and each continuation
 * raises nl_count. Those line ends are not counted in the run state's
 * line-end counts. Only the languages whose preprocessor splices lines (C,
 * C++, Objective-C) continue a comment so; elsewhere it ends at its line end,
 * or the code of the next line would be taken for comment text.
 */
//! The languages whose preprocessor splices a line ending in a backslash to the next.
bool lang_splices_lines()
{
   return(  lang_is(LANG_C | LANG_CPP | LANG_OC)
         && !lang_is(LANG_CS));
}


/**
 * The number of code points of the backslash-newline that starts `off` code
 * points ahead (the backslash, the white space after it, the line end), 0
 * when none starts there.
 */
std::size_t splice_len_at(const tok_ctx &ctx, std::size_t off)
{
   if (ctx.peek(off) != '\\')
   {
      return(0);
   }
   std::size_t at = off + 1;

   while (  is_space(ctx.peek(at))
         && !is_line_end(ctx.peek(at)))
   {
      at++;
   }

   if (ctx.peek(at) == '\n')
   {
      return(at + 1 - off);
   }

   if (ctx.peek(at) == '\r')
   {
      return(at + 1 - off + (ctx.peek(at + 1) == '\n' ? 1 : 0));
   }
   return(0);
}


/**
 * The offset after the backslash-newlines that start `off` code points ahead
 * (`off` itself when none does). Only the languages that splice lines have any.
 */
std::size_t skip_splices(const tok_ctx &ctx, std::size_t off)
{
   if (!lang_splices_lines())
   {
      return(off);
   }

   for (std::size_t len = splice_len_at(ctx, off); len > 0; len = splice_len_at(ctx, off))
   {
      off += len;
   }
   return(off);
}


/**
 * Takes `count` code points of backslash-newlines that split a comment's
 * opener or closer into the comment's text, raising its nl_count at each line
 * end. Like every backslash-newline, their line ends are not counted in the
 * run state's line-end counts.
 */
void take_splices(tok_ctx &ctx, chunk_t &pc, std::size_t count)
{
   for ( ; count > 0; count--)
   {
      const std::size_t ch = ctx.peek();

      take(ctx, pc);

      if (  ch == '\n'
         || (  ch == '\r'
            && ctx.peek() != '\n'))
      {
         pc.nl_count++;
      }
   }
}


void read_line_comment_rest(tok_ctx &ctx, chunk_t &pc)
{
   const bool backslash_continues = lang_splices_lines();

   while (true)
   {
      std::size_t bs_count = 0;

      while (ctx.more())
      {
         const std::size_t run = plain_run(ctx, [](std::size_t ch) { return(ch != '\\'); });

         if (run > 0)
         {
            take_run(ctx, pc, run);
            bs_count = 0;
            continue;
         }
         const std::size_t ch = ctx.peek();

         if (is_line_end(ch))
         {
            break;
         }

         if (  ch == '\\'
            && backslash_continues)
         {
            bs_count++;
         }
         else
         {
            bs_count = 0;
         }
         take(ctx, pc);
      }

      if (  (bs_count & 1) == 0
         || !ctx.more())
      {
         break;
      }

      if (ctx.peek() == '\r')
      {
         take(ctx, pc);
      }

      if (ctx.peek() == '\n')
      {
         take(ctx, pc);
      }
      pc.nl_count++;
   }
}


//! One code point of a block comment, counting a line end it holds.
void take_block_comment_char(tok_ctx &ctx, chunk_t &pc)
{
   const std::size_t ch = ctx.get();

   pc.str.append(static_cast<int>(ch));

   if (ch == '\n')
   {
      set_type(pc, CT_COMMENT_MULTI);
      pc.nl_count++;
      cpd.line_end_counts[quorvel::LE_LF]++;
   }
   else if (ch == '\r')
   {
      set_type(pc, CT_COMMENT_MULTI);
      pc.nl_count++;

      if (ctx.peek() == '\n')
      {
         take(ctx, pc);
         cpd.line_end_counts[quorvel::LE_CRLF]++;
      }
      else
      {
         cpd.line_end_counts[quorvel::LE_CR]++;
      }
   }
}


bool parse_comment(tok_ctx &ctx, chunk_t &pc)
{
   if (ctx.peek() != '/')
   {
      return(false);
   }
   // A backslash-newline may stand between the two characters of the opener
   // in the languages that splice lines: the compiler still sees a comment.
   const std::size_t second_at = skip_splices(ctx, 1);
   const std::size_t second    = ctx.peek(second_at);

   if (  second != '/'
      && second != '*'
      && (second != '+' || !lang_is(LANG_D)))
   {
      return(false);
   }
   ctx.save();
   empty_text(pc);
   take(ctx, pc);
   take_splices(ctx, pc, second_at - 1);
   take(ctx, pc);

   if (second == '/')
   {
      set_type(pc, CT_COMMENT_CPP);
      read_line_comment_rest(ctx, pc);
   }
   else if (!ctx.more())
   {
      // a lone "/*" or "/+" at the very end is no comment
      ctx.restore();
      empty_text(pc);
      return(false);
   }
   else if (second == '+')
   {
      set_type(pc, CT_COMMENT);
      std::size_t depth = 1;

      while (  depth > 0
            && ctx.more())
      {
         if (  ctx.peek() == '+'
            && ctx.peek(1) == '/')
         {
            take(ctx, pc);
            take(ctx, pc);
            depth--;
            continue;
         }

         if (  ctx.peek() == '/'
            && ctx.peek(1) == '+')
         {
            take(ctx, pc);
            take(ctx, pc);
            depth++;
            continue;
         }
         take_block_comment_char(ctx, pc);
      }
   }
   else
   {
      set_type(pc, (pc.nl_count > 0) ? CT_COMMENT_MULTI : CT_COMMENT);

      while (ctx.more())
      {
         const std::size_t run = plain_run(ctx, [](std::size_t ch) { return(ch != '*'); });

         if (run > 0)
         {
            take_run(ctx, pc, run);
            continue;
         }
         const std::size_t close_at = (ctx.peek() == '*') ? skip_splices(ctx, 1) : 0;

         if (  close_at > 0
            && ctx.peek(close_at) == '/')
         {
            take(ctx, pc);
            take_splices(ctx, pc, close_at - 1);
            take(ctx, pc);

            if (pc.nl_count > 0)
            {
               set_type(pc, CT_COMMENT_MULTI);
            }

            // block comments separated only by blanks on one line make one chunk
            tok_info          after_close;
            const std::size_t len_after_close = pc.len();

            ctx.save(after_close);

            while (is_blank_or_tab(ctx.peek()))
            {
               take(ctx, pc);
            }

            if (  ctx.peek() == '/'
               && ctx.peek(1) == '*')
            {
               take(ctx, pc);
               take(ctx, pc);
               continue;
            }
            ctx.restore(after_close);
            pc.str.resize(len_after_close);
            break;
         }
         take_block_comment_char(ctx, pc);
      }
   }
   check_processing_markers(pc);
   return(true);
}


// ------------------------------------------------------------------------
// Code placeholders

bool parse_code_placeholder(tok_ctx &ctx, chunk_t &pc)
{
   if (  ctx.peek() != '<'
      || ctx.peek(1) != '#')
   {
      return(false);
   }
   ctx.save();
   empty_text(pc);
   take(ctx, pc);
   take(ctx, pc);

   std::size_t last = 0;   // the '#' of the opening "<#" does not count

   while (ctx.more())
   {
      const std::size_t ch = ctx.get();

      pc.str.append(static_cast<int>(ch));

      if (  ch == '>'
         && last == '#')
      {
         set_type(pc, CT_WORD);
         return(true);
      }
      last = ch;
   }
   ctx.restore();
   empty_text(pc);
   return(false);
}


// ------------------------------------------------------------------------
// Suffixes, strings

/**
 * Joins a word that directly follows a number or string (a user-defined
 * literal suffix, '1.5f', '0x10ULL'). For a string, an 'L' or 'S' that
 * starts the next string is no suffix, and neither is a format macro name
 * beginning with "PRI" or "SCN".
 */
void parse_suffix(tok_ctx &ctx, chunk_t &pc, bool for_string)
{
   if (!CharTable::IsKw1(ctx.peek()))
   {
      return;
   }

   if (for_string)
   {
      const std::size_t ch  = ctx.peek();
      const std::size_t ch1 = ctx.peek(1);

      if (  (ch == 'L' && (ch1 == '"' || ch1 == '\''))
         || (ch == 'S' && ch1 == '"'))
      {
         return;
      }
   }
   const std::size_t old_len = pc.len();
   tok_info          before;

   ctx.save(before);
   std::size_t taken = 0;

   while (  ctx.more()
         && CharTable::IsKw2(ctx.peek()))
   {
      take(ctx, pc);
      taken++;
   }

   if (  for_string
      && taken > 3
      && (  pc.str.startswith("PRI", old_len)
         || pc.str.startswith("SCN", old_len)))
   {
      ctx.restore(before);
      pc.str.resize(old_len);
   }
}


/**
 * A quoted string whose opening quote stands quote_idx code points ahead;
 * the closing quote is the opening one's partner in the character table.
 */
bool parse_string(tok_ctx &ctx, chunk_t &pc, std::size_t quote_idx, bool allow_escape)
{
   const std::size_t escape_char  = options::string_escape_char();
   const std::size_t escape_char2 = options::string_escape_char2();
   // Without an escape character a tab cannot be written as an escape
   // sequence, so it is left alone.
   const bool        replace_tabs = allow_escape
                                    && options::string_replace_tab_chars()
                                    && !lang_is(LANG_PAWN)
                                    && escape_char != 0;

   empty_text(pc);

   for (std::size_t idx = 0; idx < quote_idx; idx++)
   {
      take(ctx, pc);
   }
   set_type(pc, CT_STRING);
   const std::size_t end_ch = CharTable::Get(ctx.peek()) & 0xff;

   take(ctx, pc);   // the opening quote

   bool escaped = false;

   while (ctx.more())
   {
      const std::size_t tab_col = ctx.c.col;
      const std::size_t ch      = ctx.get();

      if (  ch == '\t'
         && replace_tabs
         && !escaped)
      {
         pc.str.append(static_cast<int>(escape_char));
         pc.str.append('t');
         ctx.c.col = tab_col + 2;
         continue;
      }
      pc.str.append(static_cast<int>(ch));

      if (ch == '\n')
      {
         pc.nl_count++;
         set_type(pc, CT_STRING_MULTI);
      }
      else if (  ch == '\r'
              && ctx.peek() != '\n')
      {
         pc.nl_count++;
         set_type(pc, CT_STRING_MULTI);
      }

      if (escaped)
      {
         escaped = false;
         continue;
      }

      if (allow_escape)
      {
         if (  escape_char != 0
            && ch == escape_char)
         {
            escaped = true;
            continue;
         }

         if (  escape_char2 != 0
            && ch == escape_char2
            && ctx.peek() == end_ch)
         {
            escaped = true;
            continue;
         }
      }

      if (ch == end_ch)
      {
         break;
      }
   }
   parse_suffix(ctx, pc, true);
   return(true);
}


//! The len code points of the text from index a equal those from index b.
bool tag_compare(const tok_ctx &ctx, std::size_t a, std::size_t b, std::size_t len)
{
   if (a != b)
   {
      for (std::size_t idx = 0; idx < len; idx++)
      {
         if (  a + idx >= ctx.data_size
            || b + idx >= ctx.data_size
            || ctx.at(a + idx) != ctx.at(b + idx))
         {
            return(false);
         }
      }
   }
   return(true);
}


/**
 * A raw string R"delim( ... )delim" whose opening quote stands quote_idx
 * code points ahead. Declines when no '(' follows the delimiter or the text
 * ends before the closing delimiter.
 */
bool parse_cr_string(tok_ctx &ctx, chunk_t &pc, std::size_t quote_idx)
{
   ctx.save();
   empty_text(pc);

   for (std::size_t idx = 0; idx <= quote_idx; idx++)
   {
      take(ctx, pc);
   }
   const std::size_t delim_idx = ctx.c.idx;

   while (  ctx.more()
         && ctx.peek() != '(')
   {
      take(ctx, pc);
   }

   if (!ctx.more())
   {
      ctx.restore();
      empty_text(pc);
      return(false);
   }
   const std::size_t delim_len = ctx.c.idx - delim_idx;

   set_type(pc, CT_STRING);

   while (ctx.more())
   {
      if (  ctx.peek() == ')'
         && ctx.peek(delim_len + 1) == '"'
         && tag_compare(ctx, delim_idx, ctx.c.idx + 1, delim_len))
      {
         for (std::size_t idx = 0; idx < delim_len + 2; idx++)
         {
            take(ctx, pc);
         }
         parse_suffix(ctx, pc, false);
         return(true);
      }
      const std::size_t ch = ctx.get();

      pc.str.append(static_cast<int>(ch));

      // a lone CR ends a line too (a CR LF counts once, at its LF)
      if (  ch == '\n'
         || (ch == '\r' && ctx.peek() != '\n'))
      {
         pc.nl_count++;
         set_type(pc, CT_STRING_MULTI);
      }
   }
   ctx.restore();
   empty_text(pc);
   return(false);
}


//! C# string state bits.
enum cs_string_t : unsigned int
{
   CS_STRING_NONE         = 0,
   CS_STRING_STRING       = 1,   //!< a string was opened
   CS_STRING_VERBATIM     = 2,   //!< '@'
   CS_STRING_INTERPOLATED = 4,   //!< '$'
};


//! One open C# string; a string inside an interpolation hole pushes another.
struct CsStringParseState
{
   unsigned int type        = CS_STRING_NONE;
   int          brace_depth = 0;
};


/**
 * At '$', '@', "$@" or a double quote: takes the prefix and the quote and
 * answers the string's bits; CS_STRING_NONE (nothing taken) otherwise.
 */
unsigned int parse_cs_string_start(tok_ctx &ctx, chunk_t &pc)
{
   unsigned int type   = CS_STRING_NONE;
   std::size_t  offset = 0;

   if (ctx.peek(offset) == '$')
   {
      type |= CS_STRING_INTERPOLATED;
      offset++;
   }

   if (ctx.peek(offset) == '@')
   {
      type |= CS_STRING_VERBATIM;
      offset++;
   }

   if (ctx.peek(offset) != '"')
   {
      return(CS_STRING_NONE);
   }
   type |= CS_STRING_STRING;
   set_type(pc, CT_STRING);

   for (std::size_t idx = 0; idx <= offset; idx++)
   {
      take(ctx, pc);
   }
   return(type);
}


void warn_verbatim_tab(const chunk_t &pc)
{
   cpd.verbatim_tab_warned = true;
   tok_rule("warn_level_tabs_found_in_verbatim_string_literals");
   const log_sev_t sev = static_cast<log_sev_t>(options::warn_level_tabs_found_in_verbatim_string_literals());

   LOG_FMT(sev, "%s(%d): %s: orig_line is %u, orig_col is %u, Detected non-replaceable tab char in literal string\n",
           __func__, __LINE__, cpd.filename.c_str(), pc.orig_line, pc.orig_col);
   LOG_FMT(sev, "%s(%d): Warning is given if doing tab-to-\\t replacement and we have found one in a C# verbatim string literal.\n",
           __func__, __LINE__);

   if (sev == LERR)
   {
      cpd.error_count++;
   }
}


bool parse_cs_string(tok_ctx &ctx, chunk_t &pc)
{
   const unsigned int first = parse_cs_string_start(ctx, pc);

   if (first == CS_STRING_NONE)
   {
      return(false);
   }
   // Reused between calls: a nested interpolation must not cost an allocation per string.
   static std::vector<CsStringParseState> states;

   states.clear();
   states.push_back(CsStringParseState{ first, 0 });

   const bool replace_tabs = options::string_replace_tab_chars();

   while (ctx.more())
   {
      if (states.back().brace_depth > 0)
      {
         // inside an interpolation hole
         if (ctx.peek() == '}')
         {
            take(ctx, pc);

            if (ctx.peek() == '}')
            {
               take(ctx, pc);
            }
            else
            {
               states.back().brace_depth--;
            }
            continue;
         }
         // the nested start types the chunk anew; a line end already read
         // still makes it a multi-line string
         const c_token_t    type_so_far = pc.type;
         const unsigned int nested      = parse_cs_string_start(ctx, pc);

         if (nested != CS_STRING_NONE)
         {
            if (type_so_far == CT_STRING_MULTI)
            {
               set_type(pc, CT_STRING_MULTI);
            }
            states.push_back(CsStringParseState{ nested, 0 });
            continue;
         }
      }
      CsStringParseState &top = states.back();
      const bool         verbatim = (top.type & CS_STRING_VERBATIM) != 0;
      const std::size_t  ch_col   = ctx.c.col;
      const std::size_t  ch       = ctx.get();

      if (ch == '\n')
      {
         pc.str.append(static_cast<int>(ch));
         set_type(pc, CT_STRING_MULTI);
         pc.nl_count++;
         continue;
      }

      if (ch == '\r')
      {
         pc.str.append(static_cast<int>(ch));
         set_type(pc, CT_STRING_MULTI);
         continue;
      }

      if (top.brace_depth > 0)
      {
         pc.str.append(static_cast<int>(ch));
         continue;
      }

      if (  ch == '\t'
         && replace_tabs)
      {
         if (!verbatim)
         {
            pc.str.append('\\');
            pc.str.append('t');
            ctx.c.col = ch_col + 2;
            continue;
         }
         pc.str.append(static_cast<int>(ch));

         if (!cpd.verbatim_tab_warned)
         {
            warn_verbatim_tab(pc);
         }
         continue;
      }
      pc.str.append(static_cast<int>(ch));

      if (  ch == '\\'
         && !verbatim)
      {
         if (  ctx.peek() == '"'
            || ctx.peek() == '\\')
         {
            take(ctx, pc);
         }
      }
      else if (ch == '"')
      {
         if (  verbatim
            && ctx.peek() == '"')
         {
            take(ctx, pc);
         }
         else
         {
            states.pop_back();

            if (states.empty())
            {
               break;
            }
         }
      }
      else if (  ch == '{'
              && (top.type & CS_STRING_INTERPOLATED) != 0)
      {
         if (ctx.peek() == '{')
         {
            take(ctx, pc);
         }
         else
         {
            top.brace_depth++;
         }
      }
   }
   return(true);
}


//! Vala """...""": no escapes; every CR and LF counts as a line break.
void parse_verbatim_string(tok_ctx &ctx, chunk_t &pc)
{
   set_type(pc, CT_STRING);
   empty_text(pc);
   take(ctx, pc);
   take(ctx, pc);
   take(ctx, pc);

   std::size_t quotes = 0;

   while (ctx.more())
   {
      const std::size_t ch = ctx.get();

      pc.str.append(static_cast<int>(ch));

      if (ch == '"')
      {
         if (++quotes == 3)
         {
            break;
         }
         continue;
      }
      quotes = 0;

      if (is_line_end(ch))
      {
         set_type(pc, CT_STRING_MULTI);
         pc.nl_count++;
      }
   }
}


//! Java text block """...""": a backslash escapes the next character (so \""" does not
//! close it); the whole block is one chunk so no later pass can touch its inside.
void parse_java_text_block(tok_ctx &ctx, chunk_t &pc)
{
   set_type(pc, CT_STRING);
   empty_text(pc);
   take(ctx, pc);
   take(ctx, pc);
   take(ctx, pc);

   std::size_t quotes  = 0;
   bool        escaped = false;

   while (ctx.more())
   {
      const std::size_t ch = ctx.get();

      pc.str.append(static_cast<int>(ch));

      if (is_line_end(ch))
      {
         set_type(pc, CT_STRING_MULTI);
         pc.nl_count++;
         quotes  = 0;
         escaped = false;
         continue;
      }

      if (escaped)
      {
         escaped = false;
         quotes  = 0;
         continue;
      }

      if (ch == '\\')
      {
         escaped = true;
         quotes  = 0;
         continue;
      }

      if (ch == '"')
      {
         if (++quotes == 3)
         {
            break;
         }
         continue;
      }
      quotes = 0;
   }
}


//! Takes one code point of a D token string, counting a line end it holds.
void take_token_string_char(tok_ctx &ctx, chunk_t &pc)
{
   const std::size_t ch = ctx.get();

   pc.str.append(static_cast<int>(ch));

   if (  ch == '\n'
      || (  ch == '\r'
         && ctx.peek() != '\n'))
   {
      pc.nl_count++;
      set_type(pc, CT_STRING_MULTI);
   }
}


/**
 * A D token string q{ ... }: one string up to the brace that matches the
 * opening one. Its text is the string's value, blanks and line ends
 * included, so it is kept as one chunk that no pass reformats. Braces
 * inside strings, character literals and comments of its text do not count.
 * An unterminated token string runs to the end of the text.
 */
void d_parse_token_string(tok_ctx &ctx, chunk_t &pc)
{
   empty_text(pc);
   set_type(pc, CT_STRING);
   take(ctx, pc);   // q
   take(ctx, pc);   // {
   std::size_t depth = 1;

   while (ctx.more())
   {
      const std::size_t ch = ctx.peek();

      if (  ch == '"'
         || ch == '`'
         || ch == '\'')
      {
         // a nested literal: up to its closing quote, or the line end for
         // a character literal
         take(ctx, pc);

         while (ctx.more())
         {
            const std::size_t inner = ctx.peek();

            if (  ch == '\''
               && is_line_end(inner))
            {
               break;
            }
            take_token_string_char(ctx, pc);

            if (inner == ch)
            {
               break;
            }

            if (  inner == '\\'
               && ch != '`'
               && ctx.more())
            {
               take_token_string_char(ctx, pc);
            }
         }
         continue;
      }

      if (  ch == '/'
         && ctx.peek(1) == '/')
      {
         while (  ctx.more()
               && !is_line_end(ctx.peek()))
         {
            take(ctx, pc);
         }
         continue;
      }

      if (  ch == '/'
         && (  ctx.peek(1) == '*'
            || ctx.peek(1) == '+'))
      {
         // block comments; '/+' ones nest
         const std::size_t mark  = ctx.peek(1);
         std::size_t       level = 1;

         take(ctx, pc);
         take(ctx, pc);

         while (  ctx.more()
               && level > 0)
         {
            if (  ctx.peek() == mark
               && ctx.peek(1) == '/')
            {
               level--;
               take(ctx, pc);
               take(ctx, pc);
            }
            else if (  mark == '+'
                    && ctx.peek() == '/'
                    && ctx.peek(1) == '+')
            {
               level++;
               take(ctx, pc);
               take(ctx, pc);
            }
            else
            {
               take_token_string_char(ctx, pc);
            }
         }
         continue;
      }
      take_token_string_char(ctx, pc);

      if (ch == '{')
      {
         depth++;
      }
      else if (  ch == '}'
              && --depth == 0)
      {
         break;
      }
   }
}


//! D strings, including token strings and a run of escape sequences outside quotes.
bool d_parse_string(tok_ctx &ctx, chunk_t &pc)
{
   const std::size_t ch = ctx.peek();

   if (  ch == 'q'
      && ctx.peek(1) == '{')
   {
      d_parse_token_string(ctx, pc);
      return(true);
   }

   if (  ch == '"'
      || ch == '\'')
   {
      return(parse_string(ctx, pc, 0, true));
   }

   if (ch == '`')
   {
      return(parse_string(ctx, pc, 0, false));
   }

   // q"(...)" and q"EOS ... EOS" (delimited strings) are one string with
   // their prefix: apart, the spacing rules would put a blank after the q.
   if (  (ch == 'r' || ch == 'x' || ch == 'q')
      && ctx.peek(1) == '"')
   {
      return(parse_string(ctx, pc, 1, false));
   }

   if (ch != '\\')
   {
      return(false);
   }
   empty_text(pc);

   while (ctx.peek() == '\\')
   {
      take(ctx, pc);
      const std::size_t esc = ctx.peek();

      if (esc == '&')
      {
         // a named character entity
         take(ctx, pc);

         while (qvl_isalpha(static_cast<int>(ctx.peek())))
         {
            take(ctx, pc);
         }

         if (ctx.peek() == ';')
         {
            take(ctx, pc);
         }
      }
      else if (is_oct(esc))
      {
         for (std::size_t idx = 0; idx < 3 && is_oct(ctx.peek()); idx++)
         {
            take(ctx, pc);
         }
      }
      else if (  esc == 'U'
              || esc == 'u'
              || esc == 'x')
      {
         std::size_t count = (esc == 'U') ? 8 : (esc == 'u') ? 4 : 2;

         take(ctx, pc);

         while (  count-- > 0
               && ctx.more())
         {
            take(ctx, pc);
         }
      }
      else if (ctx.more())
      {
         take(ctx, pc);
      }
   }
   set_type(pc, CT_STRING);
   return(true);
}


// ------------------------------------------------------------------------
// Numbers

bool parse_number(tok_ctx &ctx, chunk_t &pc)
{
   if (  !is_dec(ctx.peek())
      && !(ctx.peek() == '.' && is_dec(ctx.peek(1))))
   {
      return(false);
   }
   bool is_float = false;
   bool is_hex_number = false;
   const std::size_t start_len = pc.len();

   // the integer part
   if (  ctx.peek() == '0'
      && !lang_is(LANG_CS))
   {
      take(ctx, pc);

      // an MS hexadecimal constant such as 0FFh ends its word in 'h'
      std::size_t word_len = 0;

      while (CharTable::IsKw2(ctx.peek(word_len)))
      {
         word_len++;
      }

      if (  word_len > 0
         && ctx.peek(word_len - 1) == 'h')
      {
         is_hex_number = true;

         for (std::size_t idx = 0; idx < word_len; idx++)
         {
            take(ctx, pc);
         }
      }
      else
      {
         const std::size_t ch = to_upper_ascii(ctx.peek());

         if (ch == 'X')
         {
            is_hex_number = true;
            take(ctx, pc);

            while (is_hex_(ctx.peek()))
            {
               take(ctx, pc);
            }
         }
         else if (ch == 'B')
         {
            take(ctx, pc);

            while (is_bin_(ctx.peek()))
            {
               take(ctx, pc);
            }
         }
         else if (is_dec(ch))
         {
            take(ctx, pc);

            while (is_oct_(ctx.peek()))
            {
               take(ctx, pc);
            }
         }
      }
   }
   else
   {
      while (is_dec_(ctx.peek()))
      {
         take(ctx, pc);
      }
   }

   // the fraction
   if (  ctx.peek() == '.'
      && ctx.peek(1) != '.')
   {
      // a member call on a number such as 1.max(2) ends the number before the '.';
      // a number that starts with the '.' (such as .5) has nothing before it to end
      std::size_t word_end = 1;

      while (CharTable::IsKw2(ctx.peek(word_end)))
      {
         word_end++;
      }

      if (  ctx.peek(word_end) == '('
         && pc.len() > start_len)
      {
         set_type(pc, CT_NUMBER);
         return(true);
      }
      take(ctx, pc);
      is_float = true;

      if (is_hex_number)
      {
         while (is_hex_(ctx.peek()))
         {
            take(ctx, pc);
         }
      }
      else
      {
         while (is_dec_(ctx.peek()))
         {
            take(ctx, pc);
         }
      }
   }

   // the exponent
   const std::size_t exp_ch = ctx.peek();

   if (  exp_ch == 'e'
      || exp_ch == 'E'
      || exp_ch == 'p'
      || exp_ch == 'P')
   {
      is_float = true;
      take(ctx, pc);

      if (  ctx.peek() == '+'
         || ctx.peek() == '-')
      {
         take(ctx, pc);
      }

      while (is_dec_(ctx.peek()))
      {
         take(ctx, pc);
      }
   }

   // suffix letters
   while (true)
   {
      const std::size_t ch = to_upper_ascii(ctx.peek());

      if (  ch == 'D'
         || ch == 'F'
         || ch == 'I'
         || ch == 'M')
      {
         is_float = true;
      }
      else if (  ch != 'L'
              && ch != 'U')
      {
         break;
      }
      take(ctx, pc);
   }

   if (  (ctx.peek() == '3' && ctx.peek(1) == '2')
      || (ctx.peek() == '6' && ctx.peek(1) == '4'))
   {
      take(ctx, pc);
      take(ctx, pc);
   }
   set_type(pc, is_float ? CT_NUMBER_FP : CT_NUMBER);
   parse_suffix(ctx, pc, false);
   return(true);
}


// ------------------------------------------------------------------------
// Words

void parse_word(tok_ctx &ctx, chunk_t &pc, bool skip_lookup)
{
   empty_text(pc);
   take(ctx, pc);

   while (ctx.more())
   {
      const std::size_t run = plain_run(ctx, [&skip_lookup](std::size_t ch)
      {
         if (  ch == '\\'
            || !CharTable::IsKw2(ch))
         {
            return(false);
         }

         if (ch > 127)
         {
            skip_lookup = true;
         }
         return(true);
      });

      if (run > 0)
      {
         take_run(ctx, pc, run);
         continue;
      }
      const std::size_t ch = ctx.peek();

      if (  ch == '\\'
         && (ctx.peek(1) == 'u' || ctx.peek(1) == 'U'))
      {
         // a universal character name
         take(ctx, pc);
         take(ctx, pc);
         skip_lookup = true;
         continue;
      }

      if (!CharTable::IsKw2(ch))
      {
         break;
      }

      if (ch > 127)
      {
         skip_lookup = true;
      }
      take(ctx, pc);
   }
   set_type(pc, CT_WORD);

   if (skip_lookup)
   {
      return;
   }

   // the name of a #define
   if (  cpd.directive_type == CT_PP_DEFINE
      && cpd.directive_token_count == 1)
   {
      if (ctx.peek() == '(')
      {
         set_type(pc, CT_MACRO_FUNC);
      }
      else
      {
         set_type(pc, CT_MACRO);
         tok_rule("pp_ignore_define_body");

         if (options::pp_ignore_define_body())
         {
            // the rest of the directive is left alone
            cpd.directive_type = CT_PP_IGNORE;
         }
      }
      return;
   }

   if (  lang_is(LANG_JAVA)
      && pc.str[0] == '@'
      && !(pc.len() == 10 && pc.str.startswith("@interface", 0)))
   {
      set_type(pc, CT_ANNOTATION);
      return;
   }
   const char      *word = pc.text();
   const c_token_t type  = find_keyword_type(word, std::strlen(word));

   set_type(pc, type);

   if (type == CT_COMMENT_CPP)
   {
      // a user keyword that starts a comment: the rest of the line joins it
      read_line_comment_rest(ctx, pc);
   }
}


// ------------------------------------------------------------------------
// C++ attributes

/**
 * The length of an attribute specifier sequence "[[ ... ]]" at the cursor
 * (white space and line ends inside included), 0 when there is none. Only
 * looks ahead.
 */
std::size_t parse_attribute_specifier_sequence(tok_ctx &ctx)
{
   std::size_t nested = 0;
   std::size_t parens = 0;
   std::size_t offset = 0;
   std::size_t ch1    = ctx.peek(offset++);

   while (ch1 != 0)
   {
      std::size_t ch2 = ctx.peek(offset++);

      while (  ch2 == ' '
            || ch2 == '\t'
            || ch2 == '\n'
            || ch2 == '\r')
      {
         ch2 = ctx.peek(offset++);
      }

      if (  nested == 0
         && ch2 != '[')
      {
         return(0);
      }

      if (ch1 == '(')
      {
         parens++;
         ch1 = ch2;
         continue;
      }

      if (ch1 == ')')
      {
         if (parens == 0)
         {
            return(0);
         }
         parens--;
         ch1 = ch2;
         continue;
      }

      if (  ch1 != '['
         && ch1 != ']')
      {
         ch1 = ch2;
         continue;
      }

      if (ch2 != ch1)
      {
         // a single bracket is only allowed inside parentheses
         if (parens == 0)
         {
            return(0);
         }
         ch1 = ch2;
         continue;
      }

      if (ch1 == '[')
      {
         if (  nested != 0
            && parens == 0)
         {
            return(0);
         }
         nested++;
      }
      else if (--nested == 0)
      {
         return(offset);
      }
      ch1 = ctx.peek(offset++);
   }
   return(0);
}


void extract_attribute_specifier_sequence(tok_ctx &ctx, chunk_t &pc, std::size_t length)
{
   empty_text(pc);

   for (std::size_t idx = 0; idx < length; idx++)
   {
      take(ctx, pc);
   }
   set_type(pc, CT_ATTRIBUTE);
}


// ------------------------------------------------------------------------
// White space, line ends, continuations

bool parse_whitespace(tok_ctx &ctx, chunk_t &pc)
{
   std::size_t line_ends = 0;
   std::size_t width     = 0;
   std::size_t last      = 0;
   bool        taken     = false;

   while (  ctx.more()
         && is_space(ctx.peek()))
   {
      const std::size_t col = ctx.c.col;

      last  = ctx.get();
      taken = true;

      switch (last)
      {
      case ' ':
         width++;
         break;

      case '\t':
         width += ctx.c.col - col;
         break;

      case '\n':
         cpd.line_end_counts[quorvel::LE_LF]++;
         line_ends++;
         width = 0;
         break;

      case '\r':
         if (ctx.expect('\n'))
         {
            last = '\n';
            cpd.line_end_counts[quorvel::LE_CRLF]++;
         }
         else
         {
            cpd.line_end_counts[quorvel::LE_CR]++;
         }
         line_ends++;
         width = 0;
         break;

      default:
         // vertical tab, form feed: no width
         break;
      }
   }

   if (!taken)
   {
      return(false);
   }
   empty_text(pc);
   set_type(pc, (line_ends > 0) ? CT_NEWLINE : CT_WHITESPACE);
   pc.nl_count     = line_ends;
   pc.orig_prev_sp = static_cast<unsigned int>(width);
   pc.after_tab    = (last == '\t');
   return(true);
}


//! A backslash followed by blanks and a line end: a CT_NL_CONT.
bool parse_bs_newline(tok_ctx &ctx, chunk_t &pc)
{
   ctx.save();
   ctx.get();   // the backslash

   while (  ctx.more()
         && is_space(ctx.peek()))
   {
      const std::size_t ch = ctx.get();

      if (is_line_end(ch))
      {
         if (ch == '\r')
         {
            ctx.expect('\n');
         }
         pc.str = "\\";
         set_type(pc, CT_NL_CONT);
         pc.nl_count = 1;
         return(true);
      }
   }
   ctx.restore();
   return(false);
}


/**
 * Blanks and tabs followed by one line end. The line end is counted for the
 * choice of the output newline: the CT_NEWLINE made of it is written with
 * that choice, so a file whose lines are all unformatted keeps its own line
 * ends.
 */
bool parse_newline(tok_ctx &ctx)
{
   ctx.save();

   while (is_blank_or_tab(ctx.peek()))
   {
      ctx.get();
   }

   if (is_line_end(ctx.peek()))
   {
      if (ctx.expect('\n'))
      {
         cpd.line_end_counts[quorvel::LE_LF]++;
      }
      else
      {
         ctx.get();

         if (ctx.expect('\n'))
         {
            cpd.line_end_counts[quorvel::LE_CRLF]++;
         }
         else
         {
            cpd.line_end_counts[quorvel::LE_CR]++;
         }
      }
      return(true);
   }
   ctx.restore();
   return(false);
}


//! One or more line ends (each possibly after blanks) in unformatted text.
bool parse_off_newlines(tok_ctx &ctx, chunk_t &pc)
{
   std::size_t line_ends = 0;

   while (parse_newline(ctx))
   {
      line_ends++;
   }

   if (line_ends == 0)
   {
      return(false);
   }
   empty_text(pc);
   set_type(pc, CT_NEWLINE);
   pc.nl_count = line_ends;
   return(true);
}


/**
 * With disable_processing_nl_cont: every line piece that ends in a
 * backslash-newline, and the line that follows such a continuation (or a
 * multi-line comment), stays unformatted.
 */
bool parse_macro(tok_ctx &ctx, chunk_t &pc, const chunk_t *prev_pc)
{
   if (parse_off_newlines(ctx, pc))
   {
      return(true);
   }

   if (parse_comment(ctx, pc))
   {
      return(true);
   }
   ctx.save();
   empty_text(pc);
   const bool continued = chunk_type_is(prev_pc, CT_NL_CONT)
                          || chunk_type_is(prev_pc, CT_COMMENT_MULTI);

   while (ctx.more())
   {
      const std::size_t ch      = ctx.peek();
      const bool        nl      = is_line_end(ch);
      const bool        nl_cont = ch == '\\' && is_line_end(ctx.peek(1));

      if (  (nl_cont || (continued && nl))
         && pc.len() > 0)
      {
         set_type(pc, CT_IGNORED);
         return(true);
      }

      if (nl)
      {
         break;
      }
      take(ctx, pc);
   }
   empty_text(pc);
   ctx.restore();
   return(false);
}


//! Takes the rest of the line (up to a CR or LF, not included).
void take_rest_of_line(tok_ctx &ctx, chunk_t &pc)
{
   while (  ctx.more()
         && !is_line_end(ctx.peek()))
   {
      take(ctx, pc);
   }
}


//! The line ends a disabled asm region ("#endasm", or "#pragma" with "endasm").
bool is_asm_end_line(const qvl_text &line)
{
   if (line.find("#endasm", 0) >= 0)
   {
      return(true);
   }
   return(  (line.find("#pragma ", 0) >= 0 || line.find("#pragma\t", 0) >= 0)
         && (line.find(" endasm", 0) >= 0 || line.find("\tendasm", 0) >= 0));
}


//! One piece of a disabled region.
bool parse_ignored(tok_ctx &ctx, chunk_t &pc)
{
   if (parse_off_newlines(ctx, pc))
   {
      return(true);
   }
   ctx.save();
   empty_text(pc);
   take_rest_of_line(ctx, pc);

   if (is_asm_end_line(pc.str))
   {
      LOG_FMT(LBCTRL, "%s(%d): Found the end of an asm block on line %u\n",
              __func__, __LINE__, pc.orig_line);
      cpd.processing_disabled = false;
      ctx.restore();
      empty_text(pc);
      return(false);
   }
   std::size_t match_len = 0;

   tok_rule("enable_processing_cmt");

   if (  !options::enable_processing_cmt().empty()
      && find_enable_marker_raw(pc.str, 0, match_len) < 0)
   {
      track_block_comments(pc.str);
      set_type(pc, CT_IGNORED);
      return(true);
   }
   ctx.restore();
   empty_text(pc);

   if (  g_off_in_block_comment
      && !options::enable_processing_cmt().empty())
   {
      // The marker stands in a block comment that began on an earlier
      // line: the rest of that comment stays unformatted, and processing
      // is on again after it.
      while (ctx.more())
      {
         const std::size_t ch = ctx.peek();

         if (  ch == '*'
            && ctx.peek(1) == '/')
         {
            take(ctx, pc);
            take(ctx, pc);
            break;
         }

         if (  ch == '\n'
            || (  ch == '\r'
               && ctx.peek(1) != '\n'))
         {
            pc.nl_count++;
         }
         take(ctx, pc);
      }
      LOG_FMT(LBCTRL, "%s(%d): Found the enable marker on line %u\n",
              __func__, __LINE__, pc.orig_line);
      cpd.processing_disabled = false;
      g_off_in_block_comment  = false;
      set_type(pc, CT_IGNORED);
      return(true);
   }

   if (  is_space(ctx.peek())
      && !is_line_end(ctx.peek()))
   {
      // Only up to the line end: a line break swallowed here would be lost
      // from the output, and a form feed or vertical tab may precede it.
      ctx.save();

      while (  is_space(ctx.peek())
            && !is_line_end(ctx.peek()))
      {
         ctx.get();
      }
      const std::size_t next   = ctx.peek();
      const std::size_t second = ctx.peek(1);

      if (  next != '/'
         || (  second != '/'
            && second != '*'
            && (second != '+' || !lang_is(LANG_D))))
      {
         // No comment follows: the indentation belongs to the unformatted
         // text of the line, which is written without a column of its own.
         ctx.restore();
         take_rest_of_line(ctx, pc);
         track_block_comments(pc.str);
      }
      set_type(pc, CT_IGNORED);
      return(true);
   }

   if (parse_comment(ctx, pc))
   {
      if (!cpd.processing_disabled)
      {
         return(true);
      }
      take_rest_of_line(ctx, pc);
      track_block_comments(pc.str);
      set_type(pc, CT_IGNORED);
      return(true);
   }
   take_rest_of_line(ctx, pc);

   if (pc.len() == 0)
   {
      return(false);
   }
   track_block_comments(pc.str);
   set_type(pc, CT_IGNORED);
   return(true);
}


/**
 * The rest of a pragma, region or other directive line as one
 * CT_PREPROC_BODY chunk, up to a line end, a comment or a backslash-newline.
 */
bool parse_directive_body(tok_ctx &ctx, chunk_t &pc)
{
   empty_text(pc);
   ctx.save();

   tok_info    before_last;
   std::size_t held_blanks = 0;

   while (ctx.more())
   {
      const std::size_t ch = ctx.peek();

      if (  ch == ' '
         && pc.len() > 0
         && pc.str.back() == '\\')
      {
         // blanks after a backslash may belong to a backslash-newline
         held_blanks++;
         ctx.get();
         continue;
      }

      if (is_line_end(ch))
      {
         if (  pc.len() > 0
            && pc.str.back() == '\\')
         {
            // leave the backslash, its blanks and the line end to the NL_CONT reader
            ctx.restore(before_last);
            pc.str.resize(pc.len() - 1);
         }
         held_blanks = 0;
         break;
      }

      if (  ch == '/'
         && (  ctx.peek(skip_splices(ctx, 1)) == '/'
            || ctx.peek(skip_splices(ctx, 1)) == '*'))
      {
         break;
      }

      for ( ; held_blanks > 0; held_blanks--)
      {
         pc.str.append(' ');
      }
      ctx.save(before_last);
      take(ctx, pc);
   }

   for ( ; held_blanks > 0; held_blanks--)
   {
      pc.str.append(' ');
   }

   if (pc.len() == 0)
   {
      ctx.restore();
      return(false);
   }
   set_type(pc, CT_PREPROC_BODY);
   return(true);
}


//! A Pawn #define or #emit pattern: everything up to white space.
bool parse_pawn_pattern(tok_ctx &ctx, chunk_t &pc)
{
   empty_text(pc);

   while (  ctx.more()
         && !is_space(ctx.peek()))
   {
      if (  ctx.peek() == '\\'
         && is_line_end(ctx.peek(1)))
      {
         break;
      }
      take(ctx, pc);
   }

   if (pc.len() == 0)
   {
      return(false);
   }
   set_type(pc, CT_MACRO);
   return(true);
}


// ------------------------------------------------------------------------
// Reader groups of parse_next

//! C and C++: u8, u, U and L prefixes, each optionally followed by R, and a bare R.
bool parse_c_prefixed_string(tok_ctx &ctx, chunk_t &pc)
{
   const std::size_t ch     = ctx.peek();
   std::size_t       prefix = 0;

   if (  ch == 'u'
      && ctx.peek(1) == '8')
   {
      prefix = 2;
   }
   else if (  ch == 'u'
           || ch == 'U'
           || ch == 'L')
   {
      prefix = 1;
   }
   else if (ch != 'R')
   {
      return(false);
   }

   if (  ctx.peek(prefix) == 'R'
      && ctx.peek(prefix + 1) == '"')
   {
      return(parse_cr_string(ctx, pc, prefix + 1));
   }

   if (  prefix > 0
      && (ctx.peek(prefix) == '"' || ctx.peek(prefix) == '\''))
   {
      return(parse_string(ctx, pc, prefix, true));
   }
   return(false);
}


bool parse_pawn_tokens(tok_ctx &ctx, chunk_t &pc)
{
   if (  cpd.directive_token_count == 1
      && (cpd.directive_type == CT_PP_DEFINE || cpd.directive_type == CT_PP_EMIT)
      && parse_pawn_pattern(ctx, pc))
   {
      return(true);
   }
   const std::size_t ch  = ctx.peek();
   const std::size_t ch1 = ctx.peek(1);

   if (  ch == '\\'
      && ch1 == '"')
   {
      return(parse_string(ctx, pc, 1, false));   // raw string
   }

   if (  ch == '!'
      && ch1 == '"')
   {
      return(parse_string(ctx, pc, 1, true));    // packed string
   }

   if (  (ch == '\\' || ch == '!')
      && (ch1 == '\\' || ch1 == '!')
      && ctx.peek(2) == '"')
   {
      return(parse_string(ctx, pc, 2, false));
   }

   if (  cpd.directive_type == CT_PP_DEFINE
      && ch == '%'
      && is_dec(ch1))
   {
      // a macro parameter such as %1
      empty_text(pc);
      take(ctx, pc);
      take(ctx, pc);
      set_type(pc, CT_WORD);
      return(true);
   }
   return(false);
}


/**
 * An ECMAScript template string: backquotes around text with escapes and
 * ${...} holes, which may hold strings and further template strings.
 */
bool parse_ecma_template(tok_ctx &ctx, chunk_t &pc)
{
   if (ctx.peek() != '`')
   {
      return(false);
   }
   const std::size_t escape_char = options::string_escape_char();
   // brace depth of every open template: 0 in its text, above 0 in a hole
   static std::vector<std::size_t> depths;

   depths.clear();
   depths.push_back(0);
   empty_text(pc);
   set_type(pc, CT_STRING);
   take(ctx, pc);

   while (ctx.more())
   {
      const std::size_t ch = ctx.get();

      pc.str.append(static_cast<int>(ch));

      if (  ch == '\n'
         || (ch == '\r' && ctx.peek() != '\n'))
      {
         set_type(pc, CT_STRING_MULTI);
         pc.nl_count++;
         continue;
      }

      if (depths.back() == 0)
      {
         if (  escape_char != 0
            && ch == escape_char)
         {
            if (  ctx.more()
               && !is_line_end(ctx.peek()))
            {
               take(ctx, pc);
            }
         }
         else if (ch == '`')
         {
            depths.pop_back();

            if (depths.empty())
            {
               break;
            }
         }
         else if (  ch == '$'
                 && ctx.peek() == '{')
         {
            take(ctx, pc);
            depths.back() = 1;
         }
         continue;
      }

      if (ch == '{')
      {
         depths.back()++;
      }
      else if (ch == '}')
      {
         depths.back()--;
      }
      else if (ch == '`')
      {
         depths.push_back(0);
      }
      else if (  ch == '"'
              || ch == '\'')
      {
         // a plain string inside a hole, so that its braces and backquotes count for nothing
         while (  ctx.more()
               && !is_line_end(ctx.peek()))
         {
            const std::size_t inner = ctx.get();

            pc.str.append(static_cast<int>(inner));

            if (  escape_char != 0
               && inner == escape_char)
            {
               if (  ctx.more()
                  && !is_line_end(ctx.peek()))
               {
                  take(ctx, pc);
               }
            }
            else if (inner == ch)
            {
               break;
            }
         }
      }
   }
   return(true);
}


/**
 * An ECMAScript regular expression literal /.../flags, read as a string
 * where a '/' cannot be a division: at the start, after an operator or an
 * opening bracket, or after a keyword such as return. It ends at an
 * unescaped '/' outside a character class; a line end first means it was
 * none.
 */
bool parse_ecma_regex(tok_ctx &ctx, chunk_t &pc, const chunk_t *prev_pc)
{
   if (ctx.peek() != '/')
   {
      return(false);
   }
   const chunk_t *prev = prev_pc;

   while (  prev != nullptr
         && (chunk_is_comment(prev) || chunk_is_newline(prev)))
   {
      prev = prev->prev;
   }

   if (prev != nullptr)
   {
      const c_token_t type = prev->type;
      bool            operand_expected;

      if (prev->flags.test(PCF_PUNCTUATOR))
      {
         operand_expected = type != CT_PAREN_CLOSE
                            && type != CT_SQUARE_CLOSE
                            && type != CT_BRACE_CLOSE
                            && type != CT_INCDEC_AFTER;
      }
      else
      {
         operand_expected = type == CT_RETURN
                            || type == CT_SIZEOF
                            || type == CT_IN
                            || type == CT_NEW
                            || type == CT_DELETE
                            || type == CT_THROW
                            || type == CT_CASE
                            || type == CT_ELSE
                            || type == CT_DO;
      }

      if (!operand_expected)
      {
         return(false);
      }
   }
   ctx.save();
   empty_text(pc);
   take(ctx, pc);
   bool in_class = false;

   while (ctx.more())
   {
      const std::size_t ch = ctx.peek();

      if (is_line_end(ch))
      {
         break;
      }
      take(ctx, pc);

      if (ch == '\\')
      {
         if (  ctx.more()
            && !is_line_end(ctx.peek()))
         {
            take(ctx, pc);
         }
      }
      else if (ch == '[')
      {
         in_class = true;
      }
      else if (ch == ']')
      {
         in_class = false;
      }
      else if (  ch == '/'
              && !in_class)
      {
         // the flags
         while (CharTable::IsKw2(ctx.peek()))
         {
            take(ctx, pc);
         }
         set_type(pc, CT_STRING);
         return(true);
      }
   }
   ctx.restore();
   empty_text(pc);
   return(false);
}


//! Strings of every language but D (C# reads its double-quoted strings earlier).
bool parse_other_strings(tok_ctx &ctx, chunk_t &pc, const chunk_t *prev_pc)
{
   const std::size_t ch  = ctx.peek();
   const std::size_t ch1 = ctx.peek(1);

   if (  (ch == 'L' || ch == 'S')
      && (ch1 == '"' || ch1 == '\''))
   {
      parse_string(ctx, pc, 1, true);
      set_chunk_parent(&pc, CT_PP_INCLUDE);
      return(true);
   }

   if (  ch == '"'
      || ch == '\'')
   {
      parse_string(ctx, pc, 0, true);
      set_chunk_parent(&pc, CT_PP_INCLUDE);
      return(true);
   }

   if (ch == '<')
   {
      if (cpd.directive_type == CT_PP_INCLUDE)
      {
         parse_string(ctx, pc, 0, true);
         set_chunk_parent(&pc, CT_PP_INCLUDE);
         return(true);
      }

      if (  cpd.directive_type == CT_PP_DEFINE
         && chunk_type_is(prev_pc, CT_MACRO))
      {
         // "#define NAME <file>": an include name
         return(parse_string(ctx, pc, 0, false));
      }
   }

   if (  ch == '('
      && (chunk_type_is(prev_pc, CT_CNG_HASINC) || chunk_type_is(prev_pc, CT_CNG_HASINCN)))
   {
      return(parse_string(ctx, pc, 0, false));
   }
   return(false);
}


//! Objective-C and Vala: @"..", @'..', @R"(..)" and @ followed by a number.
bool parse_at_forms(tok_ctx &ctx, chunk_t &pc)
{
   if (ctx.peek() != '@')
   {
      return(false);
   }
   const std::size_t ch1 = ctx.peek(1);

   if (  ch1 == '"'
      || ch1 == '\'')
   {
      return(parse_string(ctx, pc, 1, true));
   }

   if (  ch1 == 'R'
      && ctx.peek(2) == '"')
   {
      if (parse_cr_string(ctx, pc, 2))
      {
         return(true);
      }
      return(parse_string(ctx, pc, 2, false));
   }

   if (is_dec(ch1))
   {
      empty_text(pc);
      take(ctx, pc);
      return(parse_number(ctx, pc));
   }
   return(false);
}


bool parse_punctuator(tok_ctx &ctx, chunk_t &pc)
{
   char        buf[7];
   std::size_t count = 0;

   for ( ; count < 6; count++)
   {
      const std::size_t ch = ctx.peek(count);

      // a code point above 127 can match no punctuator character
      if (  ch == 0
         || ch > 127)
      {
         break;
      }
      buf[count] = static_cast<char>(ch);
   }
   buf[count] = 0;

   const chunk_tag_t *punc = find_punctuator(buf, cpd.lang_flags);

   if (  punc == nullptr
      && lang_is(LANG_C | LANG_CPP))
   {
      punc = find_punctuator(buf, cpd.lang_flags | LANG_OC);

      if (punc != nullptr)
      {
         // an Objective-C-only punctuator: the file is Objective-C from now on
         cpd.lang_flags |= LANG_OC;
      }
   }

   if (punc == nullptr)
   {
      return(false);
   }
   empty_text(pc);

   for (const char *p = punc->tag; *p != 0; p++)
   {
      take(ctx, pc);
   }
   set_type(pc, punc->type);
   pc.flags |= PCF_PUNCTUATOR;
   return(true);
}

} // namespace


// ------------------------------------------------------------------------
// Marker finders

int find_disable_processing_comment_marker(const qvl_text &text, std::size_t start)
{
   log_rule_B("disable_processing_cmt");
   const std::string marker = options::disable_processing_cmt();
   std::size_t       match_len = 0;
   int               pos       = find_marker(text, start, marker, options::disable_processing_cmt.default_value(),
                                             disable_marker_regex, "disable_processing_cmt", match_len);

   if (pos < 0)
   {
      return(-1);
   }

   if (  !options::processing_cmt_as_regex()
      || marker == options::disable_processing_cmt.default_value())
   {
      pos += static_cast<int>(match_len);
   }

   // back to the start of the marker's line
   while (  pos > 0
         && text[static_cast<std::size_t>(pos) - 1] != '\n')
   {
      pos--;
   }
   return(pos);
}


int find_enable_processing_comment_marker(const qvl_text &text, std::size_t start)
{
   std::size_t match_len = 0;
   int         pos       = find_enable_marker_raw(text, start, match_len);

   if (pos < 0)
   {
      return(-1);
   }
   pos += static_cast<int>(match_len);

   // on to the end of the marker's line
   while (  static_cast<std::size_t>(pos) < text.size()
         && text[static_cast<std::size_t>(pos)] != '\n')
   {
      pos++;
   }
   return(pos);
}


// ------------------------------------------------------------------------
// The reader order

bool parse_next(tok_ctx &ctx, chunk_t &pc, const chunk_t *prev_pc)
{
   if (!ctx.more())
   {
      return(false);
   }
   pc.type      = CT_NONE;
   pc.orig_line = ctx.c.row;
   pc.orig_col  = ctx.c.col;
   pc.column    = ctx.c.col;
   pc.nl_count  = 0;
   pc.flags     = pcf_flags_t();

   if (  cpd.processing_disabled
      && parse_ignored(ctx, pc))
   {
      return(true);
   }
   tok_rule("disable_processing_nl_cont");

   if (  options::disable_processing_nl_cont()
      && parse_macro(ctx, pc, prev_pc))
   {
      return(true);
   }

   if (parse_whitespace(ctx, pc))
   {
      return(true);
   }

   if (  cpd.directive_type >= CT_PP_PRAGMA
      && cpd.directive_type <= CT_PP_OTHER
      && parse_directive_body(ctx, pc))
   {
      return(true);
   }

   if (  ctx.peek() == '\\'
      && parse_bs_newline(ctx, pc))
   {
      return(true);
   }

   if (parse_comment(ctx, pc))
   {
      return(true);
   }

   if (parse_code_placeholder(ctx, pc))
   {
      return(true);
   }

   if (lang_is(LANG_CS))
   {
      if (parse_cs_string(ctx, pc))
      {
         return(true);
      }

      if (  ctx.peek() == '@'
         && CharTable::IsKw1(ctx.peek(1)))
      {
         // a verbatim identifier such as @class
         parse_word(ctx, pc, true);
         return(true);
      }
   }

   if (  lang_is(LANG_VALA)
      && ctx.peek() == '"'
      && ctx.peek(1) == '"'
      && ctx.peek(2) == '"')
   {
      parse_verbatim_string(ctx, pc);
      return(true);
   }

   if (  lang_is(LANG_JAVA)
      && ctx.peek() == '"'
      && ctx.peek(1) == '"'
      && ctx.peek(2) == '"')
   {
      parse_java_text_block(ctx, pc);
      return(true);
   }

   if (  lang_is(LANG_C | LANG_CPP)
      && parse_c_prefixed_string(ctx, pc))
   {
      return(true);
   }

   if (  lang_is(LANG_PAWN)
      && parse_pawn_tokens(ctx, pc))
   {
      return(true);
   }

   if (parse_number(ctx, pc))
   {
      return(true);
   }

   if (lang_is(LANG_D))
   {
      if (d_parse_string(ctx, pc))
      {
         return(true);
      }
   }
   else if (parse_other_strings(ctx, pc, prev_pc))
   {
      return(true);
   }

   if (  lang_is(LANG_ECMA)
      && (parse_ecma_template(ctx, pc) || parse_ecma_regex(ctx, pc, prev_pc)))
   {
      return(true);
   }

   if (  lang_is(LANG_OC | LANG_VALA)
      && parse_at_forms(ctx, pc))
   {
      return(true);
   }
   const std::size_t ch = ctx.peek();

   if (  CharTable::IsKw1(ch)
      || (ch == '\\' && (ctx.peek(1) == 'u' || ctx.peek(1) == 'U'))
      || (ch == '@' && CharTable::IsKw1(ctx.peek(1))))
   {
      parse_word(ctx, pc, false);
      return(true);
   }

   if (  ch == '['
      && lang_is(LANG_CPP)
      && !(lang_is(LANG_OC) && chunk_type_is(prev_pc, CT_OC_AT)))
   {
      const std::size_t length = parse_attribute_specifier_sequence(ctx);

      if (length > 0)
      {
         extract_attribute_specifier_sequence(ctx, pc, length);
         return(true);
      }
   }

   if (parse_punctuator(ctx, pc))
   {
      return(true);
   }
   // no reader takes this code point
   empty_text(pc);
   take(ctx, pc);
   set_type(pc, CT_UNKNOWN);
   LOG_FMT(LWARN, "%s:%u Garbage in col %d: %x\n",
           cpd.filename.c_str(), pc.orig_line, static_cast<int>(ctx.c.col), static_cast<unsigned int>(pc.str[0]));
   cpd.error_count++;
   return(true);
}


// ------------------------------------------------------------------------
// The driver

namespace
{

/**
 * The directive bookkeeping on a chunk just added to the list. line_start
 * tells that nothing but blanks and comments that open and close on the
 * line stand before pc on its line: a '#' there starts a directive, as in
 * '/' '*' a '*' '/' '#ifdef X'.
 */
void track_directive(chunk_t *pc, bool line_start)
{
   if (pc->type == CT_NEWLINE)
   {
      // a newline ends any directive
      cpd.directive_type        = CT_NONE;
      cpd.directive_token_count = 0;
   }

   if (pc->type == CT_PP_ASM)
   {
      LOG_FMT(LBCTRL, "Found a directive %s on line %u\n", "#asm", pc->orig_line);
      start_disabled_region();
   }

   if (cpd.directive_type != CT_NONE)
   {
      chunk_flags_set(pc, PCF_IN_PREPROC);

      if (  !chunk_is_comment(pc)
         && !chunk_is_newline(pc))
      {
         cpd.directive_token_count++;
      }

      if (  cpd.directive_type == CT_PP_PRAGMA
         && pc->str.startswith("asm", 0))
      {
         LOG_FMT(LBCTRL, "Found a pragma %s on line %u\n", "asm", pc->orig_line);
         start_disabled_region();
      }

      if (cpd.directive_type == CT_PREPROC)
      {
         // The first chunk after the '#' names the directive. A comment or a
         // backslash-newline between them names nothing and keeps its type:
         // the keyword after it is still the directive's first token.
         if (  chunk_is_comment(pc)
            || pc->type == CT_NL_CONT)
         {
            return;
         }

         if (  pc->type < CT_PP_DEFINE
            || pc->type > CT_PP_OTHER)
         {
            set_chunk_type(pc, CT_PP_OTHER);
         }
         cpd.directive_type = pc->type;
      }
      else if (cpd.directive_type == CT_PP_IGNORE)
      {
         if (  pc->type != CT_NL_CONT
            && !chunk_is_comment(pc))
         {
            set_chunk_type(pc, CT_PP_IGNORE);
         }
      }
      else if (  cpd.directive_type == CT_PP_DEFINE
              && pc->type == CT_PAREN_CLOSE)
      {
         tok_rule("pp_ignore_define_body");

         if (options::pp_ignore_define_body())
         {
            // the body of a function-like macro is left alone
            cpd.directive_type = CT_PP_IGNORE;
         }
      }
   }
   else if (  pc->type == CT_POUND
           && line_start)
   {
      // a '#' first on its line starts a directive
      set_chunk_type(pc, CT_PREPROC);
      chunk_flags_set(pc, PCF_IN_PREPROC);
      cpd.directive_type = CT_PREPROC;
   }
}


void log_added_chunk(const chunk_t *pc)
{
   if (!log_sev_on(LWUP))
   {
      return;
   }

   if (pc->type == CT_NEWLINE)
   {
      log_fmt(LWUP, "%s(%d): orig_line is %u, orig_col is %u, <Newline>, nl is %u\n",
              "tokenize", __LINE__, pc->orig_line, pc->orig_col, pc->nl_count);
   }
   else
   {
      char buf[chunk_t::ELIDED_BUF_SIZE];
      log_fmt(LWUP, "%s(%d): orig_line is %u, orig_col is %u, text() '%s', type is %s, orig_col_end is %u\n",
              "tokenize", __LINE__, pc->orig_line, pc->orig_col, pc->elided_text(buf),
              get_token_name(pc->type), pc->orig_col_end);
   }
}


//! Chooses the newline text of the output from option newlines and the counts.
void choose_newline()
{
   log_rule3(LLINEENDS, "tokenize", __LINE__, "newlines");
   const quorvel::line_end_e le     = options::newlines();
   const std::uint32_t       lf     = cpd.line_end_counts[quorvel::LE_LF];
   const std::uint32_t       crlf   = cpd.line_end_counts[quorvel::LE_CRLF];
   const std::uint32_t       cr     = cpd.line_end_counts[quorvel::LE_CR];
   const bool                is_auto = (le == quorvel::LE_AUTO);

   if (  le == quorvel::LE_LF
      || (is_auto && lf >= crlf && lf >= cr))
   {
      cpd.newline = "\n";
      LOG_FMT(LLINEENDS, "Using LF line endings\n");
   }
   else if (  le == quorvel::LE_CRLF
           || (is_auto && crlf >= lf && crlf >= cr))
   {
      cpd.newline = "\r\n";
      LOG_FMT(LLINEENDS, "Using CRLF line endings\r\n");
   }
   else
   {
      cpd.newline = "\r";
      LOG_FMT(LLINEENDS, "Using CR line endings\n");
   }
}


//! Some chunk added since the list was last empty may open embedded SQL.
bool g_sql_start_candidates = false;


//! Some chunk added since the list was last empty is a CT_MEMBER "->".
bool g_arrow_members = false;


//! pc's text could open embedded SQL (the clean-up pass's test of a line start).
bool may_start_sql(const chunk_t *pc)
{
   return(  (  pc->len() > 0
            && pc->str[0] == '$')
         || chunk_is_str_case(pc, "EXEC", 4));
}

} // namespace


bool tokenized_sql_start_candidates()
{
   return(g_sql_start_candidates);
}


bool tokenized_arrow_members()
{
   return(g_arrow_members);
}


bool tokenize_text_fits(const std::deque<int> &text, std::size_t limit)
{
   const std::size_t size = text.size();

   if (size >= limit)
   {
      return(false);
   }
   // No code point moves the column by more than one tab stop and the line
   // by more than one, so only a huge text needs the exact walk.
   const std::size_t tab = std::max<std::size_t>(options::input_tab_size(), 1);

   if (size <= (limit - 2) / tab)
   {
      return(true);
   }
   std::size_t col     = 1;
   int         last_ch = 0;

   for (const int ch : text)
   {
      if (ch == '\t')
      {
         col = calc_next_tab_column(col, options::input_tab_size());
      }
      else if (  ch == '\r'
              || (ch == '\n' && last_ch != '\r'))
      {
         col = 1;
      }
      else if (ch != '\n')
      {
         col++;
      }
      last_ch = ch;

      if (col >= limit)
      {
         return(false);
      }
   }
   return(true);
}


void tokenize(const std::deque<int> &text, chunk_t *ref)
{
   tok_ctx     ctx(text);
   chunk_t     chunk;
   chunk_t     *last_added   = nullptr;
   std::size_t held_width    = 0;
   bool        held_tab      = false;
   // only blanks and one-line block comments so far on the current line
   bool        line_start    = true;

   cpd.stage       = qvl_stage_e::TOKENIZE;
   tok_log.rules   = log_sev_on(LCURRENT);

   if (chunk_get_head() == nullptr)
   {
      g_sql_start_candidates = false;
      g_arrow_members        = false;
   }
   tok_log.settyp  = log_sev_on(LSETTYP);

   while (ctx.more())
   {
      chunk.reset();
      chunk.pp_level = 0;

      if (!parse_next(ctx, chunk, last_added))
      {
         LOG_FMT(LERR, "%s:%zu Bailed before the end?\n", cpd.filename.c_str(), ctx.c.row);
         cpd.error_count++;
         break;
      }

      if (  lang_is(LANG_JAVA)
         && chunk.type == CT_MEMBER
         && chunk.str.startswith("->", 0))
      {
         set_chunk_type(&chunk, CT_LAMBDA);
      }

      if (chunk.type == CT_WHITESPACE)
      {
         // white space is no chunk: its width and tab mark go to the next one
         held_width = chunk.orig_prev_sp;
         held_tab   = chunk.after_tab;
         continue;
      }
      chunk.orig_prev_sp = static_cast<unsigned int>(held_width);
      held_width         = 0;

      if (chunk.type == CT_NEWLINE)
      {
         held_tab        = chunk.after_tab;
         chunk.after_tab = false;
         chunk.str.clear();
      }
      else if (chunk.type == CT_NL_CONT)
      {
         held_tab        = chunk.after_tab;
         chunk.after_tab = false;
         chunk.str       = "\\\n";
      }
      else
      {
         chunk.after_tab = held_tab;
         held_tab        = false;
      }
      // trailing blanks go, except one that a backslash keeps
      std::size_t stripped = 0;

      if (chunk.type != CT_IGNORED)
      {
         std::size_t len = chunk.len();

         while (  len > 0
               && (chunk.str[len - 1] == ' ' || chunk.str[len - 1] == '\t'))
         {
            if (  len > 1
               && chunk.str[len - 2] == '\\')
            {
               break;
            }
            len--;
            stripped++;
         }

         if (stripped > 0)
         {
            chunk.str.resize(len);
         }
      }
      chunk.orig_col_end = ctx.c.col;

      if (  chunk_is_comment(&chunk)
         && chunk_type_is(last_added, CT_PP_IGNORE))
      {
         chunk.orig_col_end -= stripped;
      }

      if (ref != nullptr)
      {
         chunk.flags |= PCF_INSERTED;
      }
      else
      {
         chunk.flags &= ~static_cast<std::uint64_t>(PCF_INSERTED);
      }
      last_added = chunk_add_before(&chunk, ref);

      if (  !g_sql_start_candidates
         && may_start_sql(last_added))
      {
         g_sql_start_candidates = true;
      }

      if (  last_added->type == CT_MEMBER
         && chunk_is_str(last_added, "->", 2))
      {
         g_arrow_members = true;
      }

      track_directive(last_added, line_start);
      line_start = (  last_added->type == CT_NEWLINE
                   || (  line_start
                      && last_added->type == CT_COMMENT));
      log_added_chunk(last_added);
   }
   choose_newline();
}

/**
 * @file tokenize.h
 * The tokenizer: turns decoded code points into chunks of the global chunk
 * list, and finds the processing-disable and -enable markers in comments.
 */
#ifndef QUORVEL_TOKENIZE_H_INCLUDED
#define QUORVEL_TOKENIZE_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>
#include <deque>
#include <vector>


/**
 * Splits text into chunks. With ref null every chunk is appended at the tail
 * of the list and PCF_INSERTED is cleared on it; otherwise every chunk is
 * inserted right before ref and carries PCF_INSERTED. Tokenizer state that
 * lives in the run state (directive type, disabled processing, line-end
 * counts) carries over from one call to the next within a file.
 */
void tokenize(const std::deque<int> &text, chunk_t *ref);


/**
 * Whether the tokenizer can take text: fewer than limit code points, and no
 * line or column (tabs expanded with option input_tab_size) that reaches
 * limit. The chunk record counts lines and columns in 32 bits, so a text
 * that fails the check with TOKENIZE_POSITION_LIMIT is refused like an
 * unreadable file rather than numbered wrongly.
 */
bool tokenize_text_fits(const std::deque<int> &text, std::size_t limit);

//! The first line, column or code point count that the chunk record cannot hold.
constexpr std::size_t TOKENIZE_POSITION_LIMIT = 0xFFFFFFFFu;


/**
 * Looks for the disable marker (option disable_processing_cmt) in text from
 * start on. Returns the start of the line holding it, or -1 when the option
 * is empty, start is not inside the text or the marker is absent.
 * With processing_cmt_as_regex and a non-default option the marker is an
 * ECMAScript regular expression; an invalid one is reported once and never
 * matches.
 */
int find_disable_processing_comment_marker(const qvl_text &text, std::size_t start);


/**
 * Looks for the enable marker (option enable_processing_cmt) in text from
 * start on. Returns the position of the next line feed at or after the end
 * of the marker (the text's size when none), or -1 as for the disable
 * marker.
 */
int find_enable_processing_comment_marker(const qvl_text &text, std::size_t start);


/**
 * False when no chunk that tokenize added since the list was last empty has
 * a text that can open embedded SQL: "EXEC" in any case, or a text that
 * begins with '$'. The clean-up pass reads every line start's text for
 * them otherwise; no pass before it makes such a text.
 */
bool tokenized_sql_start_candidates();


/**
 * False when no chunk that tokenize added since the list was last empty is
 * a CT_MEMBER "->": the trailing return types are looked for only among
 * those, and no pass makes another one ('.' and '?.' are the only chunks
 * that become members later).
 */
bool tokenized_arrow_members();


//! One position of the tokenizer cursor.
struct tok_info
{
   std::size_t last_ch = 0;  //!< the last code point taken by get()
   std::size_t idx     = 0;  //!< index of the next code point
   std::size_t row     = 1;  //!< 1-based input line of the next code point
   std::size_t col     = 1;  //!< 1-based input column of the next code point
};


/**
 * The cursor over the text of one tokenize call. Readers that may fail save
 * the position first and restore it before declining, so a failed reader
 * consumes nothing.
 *
 * The readers look ahead freely and read most code points more than once, so
 * an access should be a plain index into contiguous memory; copying the whole
 * text into a flat buffer, though, would hold it twice while the chunks of a
 * big file are made. The cursor therefore reads
 * through a window: a contiguous copy of the code points around the current
 * position, slid along as the position moves. An access outside the window
 * that lies a little ahead of the position moves the window there; any other
 * (far ahead, or behind the position) is read from the text itself, so no
 * access pattern makes the window thrash.
 */
class tok_ctx
{
public:
   //! The cursor at the start of text, which must outlive it.
   explicit tok_ctx(const std::deque<int> &text);

   tok_ctx(const tok_ctx &)            = delete;
   tok_ctx &operator=(const tok_ctx &) = delete;


   //! Code points remain.
   bool more() const
   {
      return(c.idx < data_size);
   }


   //! The code point at index idx of the text, 0 past its end.
   std::size_t at(std::size_t idx) const
   {
      const std::size_t off = idx - m_win_start;   // wraps for idx before the window

      if (off < m_win_len)
      {
         return(static_cast<std::size_t>(m_buf[off]));
      }
      return(at_outside_window(idx));
   }


   /**
    * The code points from the position on that stand side by side in
    * memory, count set to how many: at least one while text remains, none
    * (and null) at its end. For readers that scan a run of code points at
    * once; the run may end before the text does, where the window ends.
    * Valid until the next access moves the window.
    */
   const int *contiguous(std::size_t &count) const
   {
      const std::size_t off = c.idx - m_win_start;

      if (off < m_win_len)
      {
         count = m_win_len - off;

         // a short rest of the window is worth moving it for, unless the text ends there
         if (  count >= WINDOW_BACK
            || m_win_start + m_win_len == data_size)
         {
            return(m_buf.data() + off);
         }
      }
      return(contiguous_after_move(count));
   }


   //! The current code point, 0 when no text is left.
   std::size_t peek() const
   {
      return(at(c.idx));
   }


   //! The code point n places ahead, 0 past the end.
   std::size_t peek(std::size_t n) const
   {
      return(at(c.idx + n));
   }


   //! Takes the current code point and moves the position; 0 at the end.
   std::size_t get()
   {
      const std::size_t off = c.idx - m_win_start;

      if (off < m_win_len)
      {
         return(advance(static_cast<std::size_t>(m_buf[off])));
      }
      return(get_outside_window());
   }


   //! Takes the current code point when it is ch.
   bool expect(std::size_t ch)
   {
      if (peek() == ch)
      {
         get();
         return(true);
      }
      return(false);
   }


   void save()
   {
      s = c;
   }


   void save(tok_info &info) const
   {
      info = c;
   }


   void restore()
   {
      c = s;
   }


   void restore(const tok_info &info)
   {
      c = info;
   }


   //! Code points in the window (the whole text when it is no longer).
   static constexpr std::size_t WINDOW = std::size_t(1) << 14;
   //! Code points the window keeps behind the position when it moves.
   static constexpr std::size_t WINDOW_BACK = WINDOW / 8;

   const std::size_t data_size;  //!< number of code points of the text
   tok_info          c;          //!< the current position
   tok_info          s;          //!< the position kept by save() and restore()

private:
   std::size_t at_outside_window(std::size_t idx) const;

   //! contiguous() with the window moved to the position first.
   const int *contiguous_after_move(std::size_t &count) const;

   //! get() at a position outside the window or at the end.
   std::size_t get_outside_window();

   //! Moves the position over ch, the code point at it.
   std::size_t advance(std::size_t ch)
   {
      c.idx++;

      switch (ch)
      {
      case '\t':
         advance_over_tab();
         break;

      case '\n':
         if (c.last_ch != '\r')
         {
            c.row++;
            c.col = 1;
         }
         break;

      case '\r':
         c.row++;
         c.col = 1;
         break;

      default:
         c.col++;
         break;
      }
      c.last_ch = ch;
      return(ch);
   }

   //! The column after a tab: the next input tab stop.
   void advance_over_tab();

   //! Copies the code points from index start on into the window.
   void fill_window(std::size_t start) const;

   const std::deque<int>    &m_text;
   mutable std::vector<int> m_buf;             //!< the window
   mutable std::size_t      m_win_start = 0;   //!< index of m_buf[0] in the text
   mutable std::size_t      m_win_len   = 0;
};


/**
 * Fills the work chunk pc with the next token; prev_pc is the chunk that the
 * running tokenize call added last (null before the first). False only when
 * no text is left.
 */
bool parse_next(tok_ctx &ctx, chunk_t &pc, const chunk_t *prev_pc);

#endif /* QUORVEL_TOKENIZE_H_INCLUDED */

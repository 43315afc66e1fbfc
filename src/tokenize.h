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


/**
 * Splits text into chunks. With ref null every chunk is appended at the tail
 * of the list and PCF_INSERTED is cleared on it; otherwise every chunk is
 * inserted right before ref and carries PCF_INSERTED. Tokenizer state that
 * lives in the run state (directive type, disabled processing, line-end
 * counts) carries over from one call to the next within a file.
 */
void tokenize(const std::deque<int> &text, chunk_t *ref);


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
 */
class tok_ctx
{
public:
   //! The cursor over size code points at text (kept contiguous for cheap look-ahead).
   tok_ctx(const int *text, std::size_t size)
      : data(text)
      , data_size(size)
   {
   }

   tok_ctx(const tok_ctx &)            = delete;
   tok_ctx &operator=(const tok_ctx &) = delete;


   //! Code points remain.
   bool more() const
   {
      return(c.idx < data_size);
   }


   //! The current code point, 0 when no text is left.
   std::size_t peek() const
   {
      return(more() ? static_cast<std::size_t>(data[c.idx]) : 0);
   }


   //! The code point n places ahead, 0 past the end.
   std::size_t peek(std::size_t n) const
   {
      const std::size_t idx = c.idx + n;

      return((idx < data_size) ? static_cast<std::size_t>(data[idx]) : 0);
   }


   //! Takes the current code point and moves the position; 0 at the end.
   std::size_t get();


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


   const int   *data;      //!< the text
   std::size_t data_size;  //!< number of code points of the text
   tok_info    c;          //!< the current position
   tok_info    s;          //!< the position kept by save() and restore()
};


/**
 * Fills the work chunk pc with the next token; prev_pc is the chunk that the
 * running tokenize call added last (null before the first). False only when
 * no text is left.
 */
bool parse_next(tok_ctx &ctx, chunk_t &pc, const chunk_t *prev_pc);

#endif /* QUORVEL_TOKENIZE_H_INCLUDED */

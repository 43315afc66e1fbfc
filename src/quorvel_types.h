/**
 * @file quorvel_types.h
 * The chunk record, the stage enumerations, the loaded file record and the
 * global run state `cpd`; the language flags come with language_tools.h.
 */
#ifndef QUORVEL_TYPES_H_INCLUDED
#define QUORVEL_TYPES_H_INCLUDED

#include "language_tools.h"
#include "log_levels.h"
#include "pcf_flags.h"
#include "qvl_text.h"
#include "token_enum.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <utime.h>


namespace quorvel
{
namespace limits
{
//! Rows of the brace-initialiser column table cp_data_t::al.
static constexpr std::size_t AL_SIZE = 8000;
} // namespace limits
} // namespace quorvel


/** The processing stage that the run state records (cp_data_t::stage). */
enum class qvl_stage_e : unsigned int
{
   TOKENIZE,
   HEADER,
   TOKENIZE_CLEANUP,
   BRACE_CLEANUP,
   FIX_SYMBOLS,
   MARK_COMMENTS,
   COMBINE_LABELS,
   OTHER,
   CLEANUP,
};

//! The name of a stage ("TOKENIZE", ...), "?????" for any other value.
const char *get_qvl_stage_name(qvl_stage_e stage);


/** The stage of a complex statement on the brace pass's paren stack. */
enum class brace_stage_e : unsigned int
{
   NONE,
   PAREN1,      //!< expected paren after if/catch (C++)/for/switch/synchronized/while
   OP_PAREN1,   //!< optional paren after catch (C#)
   WOD_PAREN,   //!< while of do parens
   WOD_SEMI,    //!< semicolon after while of do
   BRACE_DO,    //!< do
   BRACE2,      //!< if/else/for/switch/while body
   ELSE,        //!< expecting 'else' after 'if'
   ELSEIF,      //!< expecting 'if' after 'else'
   WHILE,       //!< expecting 'while' after 'do'
   CATCH,       //!< expecting 'catch' or 'finally' after 'try'
   CATCH_WHEN,  //!< optional 'when' after 'catch'
};

//! The name of a brace stage ("NONE", ...), "?????" for any other value.
const char *get_brace_stage_name(brace_stage_e stage);


/** The encoding of a loaded file and of the output. */
enum char_encoding_e : int
{
   ENC_ASCII,      //!< logged as "ASCII"
   ENC_BYTE,       //!< logged as "BYTES"
   ENC_UTF8,       //!< logged as "UTF-8"
   ENC_UTF16_LE,   //!< logged as "UTF-16-LE"
   ENC_UTF16_BE,   //!< logged as "UTF-16-BE"
};

//! The logged name of an encoding ("ASCII", "BYTES", ...), "?????" for any other value.
const char *get_char_encoding_name(char_encoding_e enc);


struct chunk_t;


/** Alignment scratch record of a chunk (filled and read by the aligners). */
struct chunk_align_t
{
   // Pointers first and the small fields packed behind them: every aligned
   // chunk's side record carries this. The styles are the aligner's
   // three-valued star style, so 32 bits hold them.
   chunk_t       *next;        //!< next chunk of the same finished alignment group
   chunk_t       *ref;         //!< the chunk in front of the aligned item
   chunk_t       *start;       //!< the chunk handed to the aligner for this entry
   std::uint32_t star_style;   //!< first chunk of a group: style for a leading '*'
   std::uint32_t amp_style;    //!< first chunk of a group: style for a leading '&'
   int           gap;          //!< the group's minimum gap in columns
   int           col_adj;      //!< columns left of the group's alignment column
   bool          right_align;  //!< first chunk of a group: the group was right-aligned
};


/** Re-indentation reference of a chunk (filled and read by the indenter). */
struct chunk_indent_t
{
   chunk_t *ref;    //!< the chunk whose column a line start follows (null: none)
   int     delta;   //!< columns added to ref's column
};


//! One recorded spacing rule: (tracking number, rule name owned by the list).
using track_item = std::pair<std::size_t, const char *>;
//! The spacing rules recorded on a chunk, shared by copies, never owned by a chunk.
using track_list = std::vector<track_item>;


/**
 * The fields of a chunk that only a few passes use: the parent link, the
 * aligner and indenter scratch, space tracking and blank-line filling. Most
 * chunks never need them, so they live outside the chunk record (see
 * chunk_extra_ref).
 */
struct chunk_extra_t
{
   chunk_t        *parent;       //!< a related earlier chunk (the #if of an #else, the switch of a case)
   chunk_align_t  align;
   chunk_indent_t indent;
   track_list     *tracking;     //!< shared, not owned; null unless space tracking
   std::uint32_t  fill_column;   //!< CT_NEWLINE: fill blank lines with white space up to here
};

//! The values a chunk without a side record reads: every field zero or null.
extern const chunk_extra_t chunk_extra_defaults;

//! A side record that is a copy of init; exits like any lack of memory.
chunk_extra_t *chunk_extra_allocate(const chunk_extra_t &init);

//! Gives a side record from chunk_extra_allocate back.
void chunk_extra_release(chunk_extra_t *rec);


/**
 * The owning link from a chunk to its side record. Absent, it reads as
 * chunk_extra_defaults; the first write creates the record. A copy gets a
 * record of its own with the same values, so a copied chunk behaves as if
 * the fields were in the chunk itself.
 */
class chunk_extra_ref
{
public:
   chunk_extra_ref() = default;

   chunk_extra_ref(const chunk_extra_ref &other)
      : m_rec(other.m_rec != nullptr ? chunk_extra_allocate(*other.m_rec) : nullptr)
   {
   }

   chunk_extra_ref &operator=(const chunk_extra_ref &other)
   {
      if (other.m_rec == nullptr)
      {
         reset();
      }
      else if (m_rec == nullptr)
      {
         m_rec = chunk_extra_allocate(*other.m_rec);
      }
      else if (m_rec != other.m_rec)
      {
         *m_rec = *other.m_rec;
      }
      return(*this);
   }

   ~chunk_extra_ref()
   {
      reset();
   }

   //! Back to the defaults: releases the record.
   void reset()
   {
      if (m_rec != nullptr)
      {
         chunk_extra_release(m_rec);
         m_rec = nullptr;
      }
   }

   bool present() const
   {
      return(m_rec != nullptr);
   }

   const chunk_extra_t &get() const
   {
      return(m_rec != nullptr ? *m_rec : chunk_extra_defaults);
   }

   //! The record for writing, created with the defaults if absent.
   chunk_extra_t &edit()
   {
      if (m_rec == nullptr)
      {
         m_rec = chunk_extra_allocate(chunk_extra_defaults);
      }
      return(*m_rec);
   }

private:
   chunk_extra_t *m_rec = nullptr;
};


/**
 * One token of the source text and node of the global chunk list.
 *
 * Copies (copy constructor, assignment) copy every field unchanged, the list
 * links and the tracking pointer included (the side record is copied, not
 * shared); chunk_dup clears the links.
 */
struct chunk_t
{
   chunk_t()
   {
      reset();
   }

   chunk_t(const chunk_t &other)            = default;
   chunk_t &operator=(const chunk_t &other) = default;
   ~chunk_t()                               = default;

   //! Puts every field to its reset value (pp_level 999) and empties the text.
   void reset();

   //! Number of code points of str.
   std::size_t len() const
   {
      return(str.size());
   }

   //! The NUL-terminated UTF-8 rendering of str; LF shows as U+2424, CR as U+240D.
   const char *text() const
   {
      return(str.c_str());
   }

   /**
    * The text for a log line, shortened as option debug_truncate asks.
    * buf must hold at least ELIDED_BUF_SIZE bytes.
    */
   const char *elided_text(char *buf) const;

   //! Size of the buffer that elided_text needs.
   static constexpr std::size_t ELIDED_BUF_SIZE = 1000;

   //! The chunk that chunk_set_parent linked to this one; null when none.
   chunk_t *parent() const
   {
      return(extra.get().parent);
   }

   void set_parent(chunk_t *pc)
   {
      if (pc != nullptr || extra.present())
      {
         extra.edit().parent = pc;
      }
   }

   //! The alignment scratch (all null and zero until an aligner writes it).
   const chunk_align_t &align() const
   {
      return(extra.get().align);
   }

   chunk_align_t &edit_align()
   {
      return(extra.edit().align);
   }

   //! The re-indentation reference (none until the indenter writes it).
   const chunk_indent_t &indent() const
   {
      return(extra.get().indent);
   }

   chunk_indent_t &edit_indent()
   {
      return(extra.edit().indent);
   }

   //! The spacing rules recorded on the chunk: shared, not owned; null unless space tracking.
   track_list *tracking() const
   {
      return(extra.get().tracking);
   }

   void set_tracking(track_list *list)
   {
      if (list != nullptr || extra.present())
      {
         extra.edit().tracking = list;
      }
   }

   //! CT_NEWLINE: fill blank lines with white space up to this column (0: not).
   std::size_t fill_column() const
   {
      return(extra.get().fill_column);
   }

   void set_fill_column(std::size_t col)
   {
      if (col != 0 || extra.present())
      {
         extra.edit().fill_column = static_cast<std::uint32_t>(col);
      }
   }

   // The record is two cache lines (the pool puts each on a line boundary):
   // what every walk over the list tests (links, flags, types, levels, line)
   // fills the first, the text the second. No padding is left between small
   // fields. Lines and columns fit 32 bits: the driver refuses a text that
   // they cannot count (tokenize_text_fits).
   chunk_t         *next;
   chunk_t         *prev;
   pcf_flags_t     flags;
   c_token_t       type;
   c_token_t       parent_type;
   std::uint32_t   level;          //!< nesting depth of (), {}, [], <>
   std::uint32_t   brace_level;    //!< nesting depth of braces only
   std::uint32_t   pp_level;       //!< nesting depth of #if; 999 not set
   std::uint32_t   orig_line;      //!< 1-based input line; 0 not set
   std::uint32_t   orig_col;       //!< 1-based input column; 0 not set
   std::uint32_t   orig_col_end;   //!< input column just after the last character
   std::uint32_t   column;         //!< 1-based output column
   std::uint32_t   column_indent;  //!< first chunk of a line: the line's indentation column
   std::uint32_t   nl_count;       //!< line breaks the chunk stands for or contains

   chunk_extra_ref extra;          //!< parent, align, indent, tracking, fill_column: read them through the accessors
   unsigned int    orig_prev_sp;   //!< columns of white space in front on the input line
   bool            after_tab;      //!< the white space in front ended with a tab
   std::uint16_t   space_memo;     //!< the space rules' answer for this chunk and the next (see space.cpp)

   qvl_text        str;
};

//! The pp_level value that means "not set".
constexpr std::size_t PP_LEVEL_NOT_SET = 999;

/**
 * The shortening rule of chunk_t::elided_text with an explicit limit:
 * returns text itself when limit is 0 or text is not longer than limit,
 * else fills buf (ELIDED_BUF_SIZE bytes) with a prefix of text followed
 * by " ... <The string is truncated>" and returns buf.
 */
const char *elide_text(const char *text, std::size_t limit, char *buf);


/** One row of the brace-initialiser column table. */
struct al_entry_t
{
   std::size_t col;
   c_token_t   type;
   std::size_t len;
};


/** One loaded file: its bytes and its decoded code points. */
struct file_mem
{
   std::vector<unsigned char> raw;          //!< the bytes as read
   std::deque<int>            data;         //!< the decoded code points
   bool                       bom = false;  //!< the bytes began with a byte-order mark
   char_encoding_e            enc = ENC_ASCII;
   struct utimbuf             times = {};   //!< modtime: the file's time when loaded
};


/** The global run state shared by every stage. */
struct cp_data_t
{
   std::deque<std::uint8_t> *bout = nullptr; //!< copy of the output for --check/--if-changed (owned)
   FILE                     *output_stream = nullptr;
   int                      last_char = 0;
   bool                     check = false;
   qvl_stage_e              stage = qvl_stage_e::TOKENIZE;
   int                      check_failures = 0;
   bool                     if_changed = false;
   int                      error_count = 0;
   std::string              filename;

   file_mem                 file_header;
   file_mem                 file_footer;
   file_mem                 func_header;
   file_mem                 oc_msg_header;
   file_mem                 class_header;
   file_mem                 reflow_fold_regex_file;

   std::size_t              lang_flags = 0; //!< lang_flag_e bits of the current input
   bool                     lang_fixed = false;
   bool                     processing_disabled = false;
   unsigned int             line_number = 0;
   std::size_t              column = 0;
   std::size_t              pending_spaces = 0; //!< blanks the output writer holds back (no count of them may wrap)
   int                      ifdef_over_whole_file = 0;

   bool                     frag = false;
   std::uint32_t            frag_offset = 0;

   std::uint32_t            line_end_counts[3] = {}; //!< LF, CRLF, CR
   qvl_text                 newline;
   int                      at_line_start = 0;
   c_token_t                directive_type = CT_NONE;
   int                      directive_token_count = 0;

   bool                     write_blanks_now = false;
   bool                     expand_tabs = false;
   bool                     bom = false;
   char_encoding_e          enc = ENC_ASCII;

   int                      changes = 0;
   int                      pass_count = 0;

   al_entry_t               al[quorvel::limits::AL_SIZE] = {};
   std::size_t              al_cnt = 0;
   bool                     al_designators = false;

   bool                     verbatim_tab_warned = false;
   int                      level = 0;

   const char               *dump_file = nullptr;
   const char               *tracking_file = nullptr;
};

//! The one run-state record (defined in quorvel.cpp).
extern cp_data_t cpd;


// In line here, where the run state is known: rules ask it for every chunk.
inline bool language_is_set(std::size_t lang)
{
   return((cpd.lang_flags & lang) != 0);
}

#endif /* QUORVEL_TYPES_H_INCLUDED */

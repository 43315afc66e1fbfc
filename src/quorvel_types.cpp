/**
 * @file quorvel_types.cpp
 * Names of the stages and encodings, and the chunk record.
 */
#include "quorvel_types.h"

#include "options.h"

#include <cstring>


namespace
{

//! The option that shortens chunk texts in log lines (0: no shortening).
std::size_t option_debug_truncate()
{
   return(quorvel::options::debug_truncate());
}

const char *const qvl_stage_names[] =
{
   "TOKENIZE",
   "HEADER",
   "TOKENIZE_CLEANUP",
   "BRACE_CLEANUP",
   "FIX_SYMBOLS",
   "MARK_COMMENTS",
   "COMBINE_LABELS",
   "OTHER",
   "CLEANUP",
};

const char *const brace_stage_names[] =
{
   "NONE",
   "PAREN1",
   "OP_PAREN1",
   "WOD_PAREN",
   "WOD_SEMI",
   "BRACE_DO",
   "BRACE2",
   "ELSE",
   "ELSEIF",
   "WHILE",
   "CATCH",
   "CATCH_WHEN",
};

const char *const char_encoding_names[] =
{
   "ASCII",
   "BYTES",
   "UTF-8",
   "UTF-16-LE",
   "UTF-16-BE",
};

template<typename T, std::size_t N>
const char *name_or_unknown(const char *const (&table)[N], T value, const char *unknown)
{
   const auto idx = static_cast<std::size_t>(value);

   return((idx < N) ? table[idx] : unknown);
}

const char TRUNCATED_SUFFIX[] = " ... <The string is truncated>";

} // namespace


const char *get_qvl_stage_name(qvl_stage_e stage)
{
   return(name_or_unknown(qvl_stage_names, stage, "?????"));
}


const char *get_brace_stage_name(brace_stage_e stage)
{
   return(name_or_unknown(brace_stage_names, stage, "?????"));
}


const char *get_char_encoding_name(char_encoding_e enc)
{
   return(name_or_unknown(char_encoding_names, static_cast<unsigned int>(enc), "?????"));
}


void chunk_t::reset()
{
   next          = nullptr;
   prev          = nullptr;
   extra.reset();
   type          = CT_NONE;
   parent_type   = CT_NONE;
   orig_line     = 0;
   orig_col      = 0;
   orig_col_end  = 0;
   orig_prev_sp  = 0;
   flags         = PCF_NONE;
   column        = 0;
   column_indent = 0;
   nl_count      = 0;
   level         = 0;
   brace_level   = 0;
   pp_level      = PP_LEVEL_NOT_SET;
   after_tab     = false;
   space_memo    = 0;
   str.clear();
}


const char *elide_text(const char *text, std::size_t limit, char *buf)
{
   const std::size_t text_len = std::strlen(text);

   if (limit == 0 || text_len <= limit)
   {
      return(text);
   }
   constexpr std::size_t suffix_len = sizeof(TRUNCATED_SUFFIX) - 1;
   // Keep `limit` bytes when the text is long enough for that plus the suffix,
   // else `limit - 30` bytes so the result is never longer than the text;
   // when limit is below 30 that keeps nothing.
   std::size_t keep = limit;

   if (text_len < limit + suffix_len)
   {
      keep = (limit > suffix_len) ? limit - suffix_len : 0;
   }

   // The buffer holds the kept bytes, the suffix and the terminating NUL.
   if (keep + suffix_len + 1 > chunk_t::ELIDED_BUF_SIZE)
   {
      keep = chunk_t::ELIDED_BUF_SIZE - suffix_len - 1;
   }
   std::memset(buf, 0, chunk_t::ELIDED_BUF_SIZE);
   std::memcpy(buf, text, keep);
   std::memcpy(buf + keep, TRUNCATED_SUFFIX, suffix_len + 1);
   return(buf);
}


const char *chunk_t::elided_text(char *buf) const
{
   return(elide_text(text(), option_debug_truncate(), buf));
}

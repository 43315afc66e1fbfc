/**
 * @file qvl_tools.cpp
 * Tab-stop arithmetic and the debugging aids.
 */
#include "qvl_tools.h"

#include "args.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "output.h"
#include "quorvel.h"
#include "quorvel_types.h"
#include "unicode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <strings.h>


// Computes the next tab stop, and writes the chunk list out as log text or as numbered dump files
// that can be read back into chunks. The protocol functions walk the list from a start chunk or
// its head, and share one running protocol number and one position counter, which each of them
// sets back before its walk. dump_out and dump_in form a pair: both derive the file name from the
// same number, and the reader accepts just the keys the writer produces, so a change to one needs
// the matching change in the other.
std::size_t calc_next_tab_column(std::size_t col, std::size_t tabsize)
{
   if (col == 0)
   {
      col = 1;
   }

   if (tabsize == 0)
   {
      // the option is bounded to 1 and more; never divide by zero
      tabsize = 1;
   }
   const std::size_t frag = cpd.frag_offset;

   // Columns are moved by frag - 1 before the rounding and back after it, so stops are laid out as
   // if the text began at column frag. With tabsize 8 and frag 4, column 1 becomes 4, the stop is
   // 9, and the result is 9 - 3 = 6.
   if (frag != 0)
   {
      col += frag - 1;
   }
   // Columns count from 1, so with tabsize 8 the stops are 9, 17 and so on: column 5 gives (4 / 8
   // + 1) * 8 + 1 = 9. A column already on a stop moves to the following one, 9 giving 17.
   std::size_t result = ((col - 1) / tabsize + 1) * tabsize + 1;

   if (frag != 0)
   {
      result -= frag - 1;
   }
   return(result);
}


std::size_t next_tab_column(std::size_t col)
{
   log_rule3(LINDENT, __func__, __LINE__, "output_tab_size");
   return(calc_next_tab_column(col, quorvel::options::output_tab_size()));
}


// ------------------------------------------------------------------------
// Debugging aids

namespace
{

//! Protocols written so far; each header shows its own number.
std::size_t counter = 0;

//! Position of a chunk within its input line during one protocol.
std::size_t tokenCounter = 0;


//! The kind of a chunk as the protocols show it.
void log_chunk_kind(const chunk_t *pc)
{
   switch (pc->type)
   {
   case CT_VBRACE_OPEN:
      LOG_FMT(LWUP, "<VBRACE_OPEN>, ");
      break;

   case CT_NEWLINE:
      LOG_FMT(LWUP, "<NL>(nl_count is %u), ", pc->nl_count);
      break;

   case CT_VBRACE_CLOSE:
      LOG_FMT(LWUP, "<CT_VBRACE_CLOSE>, ");
      break;

   case CT_SPACE:
      LOG_FMT(LWUP, "<CT_SPACE>, ");
      break;

   case CT_IGNORED:
      LOG_FMT(LWUP, "<IGNORED> ");
      break;

   default:
      LOG_FMT(LWUP, "text() '%s', ", pc->text());
      break;
   }
}


//! The name of dump file number n.
std::string dump_file_name(unsigned int n)
{
   // The configured dump name wins over the name of the current input; a base of "a.c" with n = 3
   // gives "a.c.3".
   const std::string base = (cpd.dump_file != nullptr) ? std::string(cpd.dump_file) : cpd.filename;

   return(base + "." + std::to_string(n));
}


//! One whole line without its line end; false at the end of the file.
bool read_dump_line(FILE *fp, std::string &line)
{
   line.clear();
   char buf[256];
   bool got = false;

   // fgets delivers at most 255 bytes at a time, so a longer line arrives in pieces that are
   // joined until one ends in a line feed. got becomes true on the first piece, which tells a
   // blank line, or a last line without a line feed, from the end of the file.
   while (std::fgets(buf, sizeof(buf), fp) != nullptr)
   {
      got   = true;
      line += buf;

      if (  !line.empty()
         && line.back() == '\n')
      {
         break;
      }
   }

   while (  !line.empty()
         && (line.back() == '\n' || line.back() == '\r'))
   {
      line.pop_back();
   }
   return(got);
}


//! The text of a dump line back as code points; the shown line-end marks become line ends again.
void set_dump_text(chunk_t &chunk, const std::string &value)
{
   // The bytes are decoded first because setting a text from a standard string would sign-extend
   // each byte instead: the three bytes of U+2424 would become three negative code points and
   // never match below. enc and bom merely receive results that are not used here.
   const std::vector<unsigned char> bytes(value.begin(), value.end());
   std::deque<int>                  cps;
   char_encoding_e                  enc = ENC_ASCII;
   bool                             bom = false;

   decode_unicode(bytes, cps, enc, bom);

   for (int &ch : cps)
   {
      if (ch == 0x2424)
      {
         ch = '\n';
      }
      else if (ch == 0x240D)
      {
         ch = '\r';
      }
   }
   chunk.str.set(cps, 0, cps.size());
}


void append_dumped_chunk(const chunk_t &chunk)
{
   // The list keeps a copy, so dump_in can reset and refill the same chunk variable for the next
   // entry.
   chunk_add_before(&chunk, nullptr);
}

} // namespace


void prot_the_line(const char *func, int line, unsigned int orig_line, std::size_t token_nr)
{
   prot_the_line_pc(chunk_get_head(), func, line, orig_line, token_nr);
}


void prot_the_line_pc(chunk_t *start, const char *func, int line, unsigned int orig_line, std::size_t token_nr)
{
   if (orig_line == 0)
   {
      const int wanted = quorvel::options::debug_line_number_to_protocol();

      if (wanted <= 0)
      {
         return;
      }
      orig_line = static_cast<unsigned int>(wanted);
   }
   counter++;
   tokenCounter = 0;
   LOG_FMT(LWUP, "Prot_the_line:(%s:%d)(%zu)\n", func, line, counter);

   for (chunk_t *pc = start; pc != nullptr; pc = pc->next)
   {
      if (pc->orig_line != orig_line)
      {
         continue;
      }
      // Counting comes before the token_nr filter, so the number shown is the position among the
      // line's chunks from start on. With token_nr 3 the first two are counted and skipped, and
      // the third is logged as (3).
      tokenCounter++;

      if (  token_nr != 0
         && tokenCounter != token_nr)
      {
         continue;
      }
      LOG_FMT(LWUP, " orig_line is %d, (%zu) ", static_cast<int>(orig_line), tokenCounter);
      log_chunk_kind(pc);
      LOG_FMT(LWUP, " column is %u, pp_level is %u, type is %s, parent_type is %s, orig_col is %u,",
              pc->column, pc->pp_level, get_token_name(pc->type), get_token_name(pc->parent_type), pc->orig_col);

      if (pc->type == CT_IGNORED)
      {
         LOG_FMT(LWUP, "\n");
      }
      else
      {
         LOG_FMT(LWUP, " pc->flags: ");
         log_pcf_flags(LWUP, pc->flags);
      }

      // tracking() may be null, so it is tested before the container is looked into.
      if (  pc->tracking() != nullptr
         && !pc->tracking()->empty())
      {
         LOG_FMT(LWUP, " Tracking info are: \n");
         LOG_FMT(LWUP, "  number of track(s) %zu\n", pc->tracking()->size());

         for (std::size_t idx = 0; idx < pc->tracking()->size(); idx++)
         {
            const track_item &item = (*pc->tracking())[idx];

            LOG_FMT(LWUP, "  %zu, tracking number is %zu\n", idx, item.first);
            LOG_FMT(LWUP, "  %zu, rule            is %s\n", idx, item.second);
         }
      }
   }
   LOG_FMT(LWUP, "\n");
}


void prot_all_lines(const char *func, int line)
{
   counter++;
   tokenCounter = 0;
   LOG_FMT(LWUP, "Prot_all_lines:(%s:%d)(%zu)\n", func, line, counter);
   // The line number is worked out from the newline chunks passed so far, not taken from
   // orig_line.
   std::size_t lineNumber = 1;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      tokenCounter++;
      LOG_FMT(LWUP, " orig_line is %zu,%zu, pp_level is %u, ", lineNumber, tokenCounter, pc->pp_level);
      log_chunk_kind(pc);

      if (pc->type == CT_NEWLINE)
      {
         tokenCounter  = 0;
         lineNumber   += pc->nl_count;
      }
      LOG_FMT(LWUP, " column is %u, type is %s\n", pc->column, get_token_name(pc->type));
   }
}


// n is just a label in the log header; the source itself goes to stderr through the normal output
// routine.
void prot_the_source(int n)
{
   counter++;
   LOG_FMT(LWUP, "Prot_the_source:(%d)(%zu)\n", n, counter);
   output_text(stderr);
}


// what selects the report: 1 lists the closing and paired square brackets, 2 and 4 list the chunks
// of one fixed line, 3 lists all chunks, and other values leave just the heading. run is only
// echoed to tell calls apart.
void examine_Data(const char *func, int run, int what)
{
   LOG_FMT(LWUP, "\n%s:", func);

   // 0 means no line filter, as in case 3.
   std::size_t only_line = 0;

   switch (what)
   {
   case 1:
      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         if (  pc->type == CT_SQUARE_CLOSE
            || pc->type == CT_TSQUARE)
         {
            LOG_FMT(LWUP, "\n");
            LOG_FMT(LWUP, "1:(%d),", run);
            LOG_FMT(LWUP, "%s, orig_col=%u, orig_col_end=%u\n", pc->text(), pc->orig_col, pc->orig_col_end);
         }
      }
      return;

   case 2:
      LOG_FMT(LWUP, "2:(%d)\n", run);
      only_line = 7;
      break;

   case 3:
      LOG_FMT(LWUP, "3:(%d)\n", run);
      break;

   case 4:
      LOG_FMT(LWUP, "4:(%d)\n", run);
      only_line = 6;
      break;

   default:
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      if (  only_line != 0
         && pc->orig_line != only_line)
      {
         continue;
      }

      if (pc->type == CT_NEWLINE)
      {
         LOG_FMT(LWUP, "(%u)<NL> col=%u\n\n", pc->orig_line, pc->orig_col);
      }
      else
      {
         LOG_FMT(LWUP, "(%u)%s %s, col=%u, column=%u\n",
                 pc->orig_line, pc->text(), get_token_name(pc->type), pc->orig_col, pc->column);
      }
   }
}


// A file that cannot be opened is passed over silently, unlike in dump_in. Fields that are 0 are
// left out, while type and the three orig_ positions are written for each chunk.
void dump_out(unsigned int n)
{
   const std::string name = dump_file_name(n);
   FILE              *fp  = std::fopen(name.c_str(), "wb");

   if (fp == nullptr)
   {
      return;
   }

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      // The leading bracket is what dump_in uses to start a new chunk; the address after it is not
      // read back.
      std::fprintf(fp, "[%p]\n", static_cast<void *>(pc));
      std::fprintf(fp, "  type %s\n", get_token_name(pc->type));
      std::fprintf(fp, "  orig_line %u\n", pc->orig_line);
      std::fprintf(fp, "  orig_col %u\n", pc->orig_col);
      std::fprintf(fp, "  orig_col_end %u\n", pc->orig_col_end);

      if (pc->orig_prev_sp != 0)
      {
         std::fprintf(fp, "  orig_prev_sp %u\n", pc->orig_prev_sp);
      }

      if (pc->column != 0)
      {
         std::fprintf(fp, "  column %u\n", pc->column);
      }

      if (pc->column_indent != 0)
      {
         std::fprintf(fp, "  column_indent %u\n", pc->column_indent);
      }

      if (pc->nl_count != 0)
      {
         std::fprintf(fp, "  nl_count %u\n", pc->nl_count);
      }

      if (pc->level != 0)
      {
         std::fprintf(fp, "  level %u\n", pc->level);
      }

      if (pc->brace_level != 0)
      {
         std::fprintf(fp, "  brace_level %u\n", pc->brace_level);
      }

      if (pc->pp_level != 0)
      {
         std::fprintf(fp, "  pp_level %u\n", pc->pp_level);
      }

      if (pc->after_tab)
      {
         std::fprintf(fp, "  after_tab %d\n", pc->after_tab ? 1 : 0);
      }

      if (pc->type != CT_NEWLINE)
      {
         // Line feeds and carriage returns inside the text are rendered as visible marks, so the
         // entry stays on one line of the dump.
         std::fprintf(fp, "  text %s\n", pc->text());
      }
   }
   std::fclose(fp);
}


void dump_in(unsigned int n)
{
   const std::string name = dump_file_name(n);
   FILE              *fp  = std::fopen(name.c_str(), "r");

   if (fp == nullptr)
   {
      std::fprintf(stderr, "FATAL: file not found '%s'\n", name.c_str());
      quorvel_fatal_exit(70);
   }
   // Every key that dump_out writes is read back; a field dump_out leaves
   // out because it is 0 stays 0 (pp_level included, which a fresh chunk
   // would otherwise leave unset and the list refuse).
   chunk_t     chunk;
   // A chunk is complete only when the next header or the end of the file is reached; this flag
   // says that one is being filled.
   bool        in_chunk = false;
   std::string line;
   int         line_no = 0;

   while (read_dump_line(fp, line))
   {
      line_no++;

      // Keys are written with an indent, so a text that itself begins with a bracket is not taken
      // for a header.
      if (  !line.empty()
         && line[0] == '[')
      {
         if (in_chunk)
         {
            append_dumped_chunk(chunk);
         }
         chunk.reset();
         chunk.pp_level = 0;
         in_chunk       = true;
         continue;
      }

      if (!in_chunk)
      {
         continue;
      }
      // The splitter gets its own writable, NUL-terminated copy, which keeps line whole for the
      // text branch.
      std::vector<char> work(line.begin(), line.end());

      work.push_back(0);
      char              *args[2] = { nullptr, nullptr };
      const std::size_t count    = Args::SplitLine(work.data(), args, 2);

      if (  count >= 1
         && strcasecmp(args[0], "text") == 0)
      {
         // The text is the rest of the line after "text" and one blank,
         // taken as written: it may hold blanks and quotes, or be empty.
         const std::size_t key_pos = line.find_first_not_of(" \t");
         // 4 is the length of "text". For "  text  a" key_pos is 2 and pos 6; one blank is skipped
         // and " a" remains. With nothing after the key, pos equals the line's size and substr
         // gives an empty string.
         std::size_t       pos     = key_pos + 4;

         if (  pos < line.size()
            && (line[pos] == ' ' || line[pos] == '\t'))
         {
            pos++;
         }

         // This relies on the type line coming before the text line, the order in which dump_out
         // writes them.
         if (chunk.type != CT_NEWLINE)
         {
            set_dump_text(chunk, line.substr(pos));
         }
         continue;
      }

      // Every key other than text needs exactly one value.
      if (count != 2)
      {
         std::fclose(fp);
         quorvel_fatal_exit(70);
      }
      const char *key   = args[0];
      const char *value = args[1];

      // Handled ahead of the number conversion because its value is a token name, which strtol
      // would turn into 0.
      if (strcasecmp(key, "type") == 0)
      {
         chunk.type = find_token_name(value);
         continue;
      }
      // Base 0 takes decimal as dumped, but in a hand-edited file 0x10 reads as 16 and 010 as 8.
      const std::size_t number = static_cast<std::size_t>(std::strtol(value, nullptr, 0));

      if (strcasecmp(key, "orig_line") == 0)
      {
         chunk.orig_line = number;
      }
      else if (strcasecmp(key, "orig_col") == 0)
      {
         chunk.orig_col = number;
      }
      else if (strcasecmp(key, "orig_col_end") == 0)
      {
         chunk.orig_col_end = number;
      }
      else if (strcasecmp(key, "orig_prev_sp") == 0)
      {
         chunk.orig_prev_sp = static_cast<unsigned int>(number);
      }
      else if (strcasecmp(key, "column") == 0)
      {
         chunk.column = number;
      }
      else if (strcasecmp(key, "column_indent") == 0)
      {
         chunk.column_indent = number;
      }
      else if (strcasecmp(key, "nl_count") == 0)
      {
         chunk.nl_count = number;
      }
      else if (strcasecmp(key, "level") == 0)
      {
         chunk.level = number;
      }
      else if (strcasecmp(key, "brace_level") == 0)
      {
         chunk.brace_level = number;
      }
      else if (strcasecmp(key, "pp_level") == 0)
      {
         chunk.pp_level = number;
      }
      else if (strcasecmp(key, "after_tab") == 0)
      {
         chunk.after_tab = (number != 0);
      }
      else
      {
         // An unknown key ends the run, so a field newly added to dump_out needs its own branch
         // above.
         std::fprintf(stderr, "on line=%d, for '%s'\n", line_no, key);
         std::fclose(fp);
         quorvel_fatal_exit(70);
      }
   }

   // No header follows the last chunk, so it is added here; a file without any header adds
   // nothing.
   if (in_chunk)
   {
      append_dumped_chunk(chunk);
   }
   std::fclose(fp);
}

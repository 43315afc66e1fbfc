/**
 * @file quorvel.h
 * The token-type names and the entry of the formatter.
 */
#ifndef QUORVEL_H_INCLUDED
#define QUORVEL_H_INCLUDED

#include "quorvel_types.h"

#include <cstdio>
#include <deque>
#include <string>


//! The name of a token type without "CT_"; "???" outside 0 to 308.
const char *get_token_name(c_token_t token);

/**
 * The token type whose name equals text without regard to case, searching
 * the values 1 to 308 in increasing order; CT_NONE for a null or empty text
 * and for a text that names no type.
 */
c_token_t find_token_name(const char *text);

//! The entry of the formatter (main only calls it).
int quorvel_main(int argc, char *argv[]);


// ------------------------------------------------------------------------
// Per-file pipeline and file driver

/**
 * Ends the process with status after a fatal condition: flushes the log and
 * removes the temporary file of an output being written, so an existing
 * file is never left half replaced. Every fatal exit should come here.
 */
[[noreturn]] void quorvel_fatal_exit(int status);

/**
 * Ends the process with status 70 after an internal inconsistency that a
 * pass reported by throwing: the message goes to standard error (after the
 * log), then quorvel_fatal_exit. quorvel_main sends every exception here.
 */
[[noreturn]] void quorvel_internal_error(const char *what);

//! Tokenizes text into the (empty) chunk list and runs the early passes.
void quorvel_start(const std::deque<int> &data);

//! The newline passes of the pipeline, repeated while they change something (at most four times).
void newline_loop();

/**
 * Alignment and indentation, then, with code_width set, splitting long lines
 * while that changes something. Ends the process with 70 once the file's
 * change counter exceeds a positive debug_max_number_of_loops.
 */
void width_loop();

/**
 * Formats one loaded input and writes it to pfout (null: only to the
 * in-memory copy cpd.bout). parsed_file names the parsed-list dump (null
 * none, "-" standard output). With defer_end the caller calls quorvel_end.
 * False when the text was refused (embedded NUL): nothing was written.
 */
bool quorvel_file(const file_mem &fm, FILE *pfout, const char *parsed_file, bool defer_end = false);

//! Deletes every chunk and resets the per-file fields of the run state.
void quorvel_end();

//! Loads and decodes a file: 0 when done, -1 otherwise.
int load_mem_file(const char *filename, file_mem &fm);

//! load_mem_file relative to the configuration file's folder first, then as written.
int load_mem_file_config(const char *filename, file_mem &fm);

//! Loads the insert files named by options; the OR of the results.
int load_header_files();

//! Reads and decodes all of standard input; false when that fails.
bool read_stdin(file_mem &fm);

//! prefix + "/" (with a prefix) + filename + suffix, never cut.
std::string make_output_filename(const char *filename, const char *prefix, const char *suffix);

//! Creates the missing folders of a path (mode 0750); the last component is the file name.
void make_folders(const std::string &filename);

//! The base of the temporary name of an in-place replacement: filename + ".quorvel".
std::string fix_filename(const char *filename);

//! True when both files exist and hold the same bytes.
bool file_content_matches(const std::string &filename1, const std::string &filename2);

//! The --check comparison of cpd.bout with the input's bytes; with report the verdict is printed.
bool bout_content_matches(const file_mem &fm, bool report);

//! Formats one file; errors are counted.
void do_source_file(const char *filename, const char *outname, const char *parsed_file, bool no_backup, bool keep_mtime);

//! Formats every file named in a list file ("-": standard input).
void process_source_list(const char *source_list, const char *prefix, const char *suffix, bool no_backup, bool keep_mtime);


// ------------------------------------------------------------------------
// Header, footer and function-header insertion

void add_file_header();
void add_file_footer();
void add_func_header(c_token_t type, const file_mem &fm);
void add_msg_header(c_token_t type, const file_mem &fm);


// ------------------------------------------------------------------------
// Character table (tokenizer)

/**
 * The character class table: which characters may start or continue a
 * word, and which bracket or quote closes (or opens) which.
 *
 * An entry holds the partner character in its low byte (0 when none), bit
 * KW1 when the character may start a word and bit KW2 when it may continue
 * one. Every code point above 127 may start and continue a word.
 */
class CharTable
{
public:
   static constexpr std::uint64_t KW1 = 0x100;
   static constexpr std::uint64_t KW2 = 0x200;

   //! Indexed by a 7-bit character code.
   static constexpr std::uint64_t chars[128] =
   {
      // 0x00 .. 0x1f: control characters
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      //    !     "     #      $     %     &     '     (     )     *     +     ,     -     .     /
      0, 0, 0x22, 0, 0x300, 0, 0, 0x27, 0x29, 0x28, 0, 0, 0, 0, 0, 0,
      // 0 .. 9                                                            :  ;  <     =  >     ?
      0x200, 0x200, 0x200, 0x200, 0x200, 0x200, 0x200, 0x200, 0x200, 0x200, 0, 0, 0x3e, 0, 0x3c, 0,
      // @ A .. O
      0x200, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300,
      0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300,
      // P .. Z                                                          [     \  ]     ^  _
      0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300,
      0x300, 0x300, 0x300, 0x5d, 0, 0x5b, 0, 0x300,
      // ` a .. o
      0x60, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300,
      0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300,
      // p .. z                                                          {     |  }     ~  DEL
      0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300, 0x300,
      0x300, 0x300, 0x300, 0x7d, 0, 0x7b, 0, 0,
   };


   //! The entry of ch; KW1 | KW2 for any code above 127.
   static std::size_t Get(std::size_t ch)
   {
      return((ch < 128) ? chars[ch] : (KW1 | KW2));
   }


   //! ch may start a word.
   static bool IsKw1(std::size_t ch)
   {
      return((Get(ch) & KW1) != 0);
   }


   //! ch may continue a word.
   static bool IsKw2(std::size_t ch)
   {
      return((Get(ch) & KW2) != 0);
   }
};


// ------------------------------------------------------------------------
// Languages and file extensions

#include <map>

/**
 * The user extension map of the file_ext directive: extension to canonical
 * language name, in byte order of the extension.
 */
extern std::map<std::string, std::string> g_ext_map;

//! The lang_flag_e bits of a language name, without regard to case; 0 when none.
std::size_t language_flags_from_name(const char *name);

/**
 * The name of the language with exactly these flags, else of the first one
 * that shares a bit with them, else "???".
 */
const char *language_name_from_flags(std::size_t lang);

/**
 * The language of a file from the ending of its name: user extensions
 * before built-in ones, exact case before any case; C when nothing matches.
 */
std::size_t language_flags_from_filename(const char *filename);

/**
 * Maps an extension to a language (file_ext). Returns the canonical name
 * stored, or null when lang_text names no language (nothing is stored).
 */
const char *extension_add(const char *ext_text, const char *lang_text);

//! Writes a "file_ext" line per language that has user extensions.
void print_extensions(FILE *pfile);

//! The built-in extension at idx (null past the end); idx is incremented either way.
const char *get_file_extension(int &idx);

//! Whether text ends with ending, in exact case or without regard to case.
bool ends_with(const char *text, const char *ending, bool case_sensitive = true);


#endif /* QUORVEL_H_INCLUDED */

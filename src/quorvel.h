/**
 * @file quorvel.h
 * The token-type names and the entry of the formatter.
 */
#ifndef QUORVEL_H_INCLUDED
#define QUORVEL_H_INCLUDED

#include "quorvel_types.h"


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

/**
 * @file language_tools.h
 * The language flags and the test that every language-dependent rule asks.
 */
#ifndef QUORVEL_LANGUAGE_TOOLS_H_INCLUDED
#define QUORVEL_LANGUAGE_TOOLS_H_INCLUDED

#include <cstddef>
#include <cstdint>


/** One bit per language and a few marker bits. */
enum lang_flag_e : std::uint64_t
{
   LANG_C            = 0x0001,
   LANG_CPP          = 0x0002,
   LANG_D            = 0x0004,
   LANG_CS           = 0x0008,
   LANG_JAVA         = 0x0010,
   LANG_OC           = 0x0020,
   LANG_VALA         = 0x0040,
   LANG_PAWN         = 0x0080,
   LANG_ECMA         = 0x0100,

   LANG_ALL_BUT_PAWN = 0x017F,
   LANG_ALL          = 0x0FFF,   //!< every language (keyword and punctuator tables)

   LANG_FLAG_HEADER  = 0x2000,   //!< the input is a header ("C-Header" only)
   LANG_FLAG_DIGRAPH = 0x4000,   //!< a digraph or trigraph punctuator
   LANG_FLAG_PP      = 0x8000,   //!< a keyword only inside a preprocessor directive
};


/**
 * True when lang and the current input's language (cpd.lang_flags) have a
 * bit in common, so a mask of several languages asks for any of them.
 * Defined in line in quorvel_types.h, next to the run state.
 */
inline bool language_is_set(std::size_t lang);

#endif /* QUORVEL_LANGUAGE_TOOLS_H_INCLUDED */

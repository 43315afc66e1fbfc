/**
 * @file option_enum.h
 * The value enumerations of the options (ignore/add/remove/force, line ends,
 * token positions) and the option value types, with their text forms.
 */
#ifndef QUORVEL_OPTION_ENUM_H_INCLUDED
#define QUORVEL_OPTION_ENUM_H_INCLUDED

#include "pcf_flags.h"

#include <string>


namespace quorvel
{

//! The value type of an option, as type() answers it.
enum option_type_e
{
   OT_BOOL     = 0,
   OT_IARF     = 1,
   OT_LINEEND  = 2,
   OT_TOKENPOS = 3,
   OT_NUM      = 4,
   OT_UNUM     = 5,
   OT_STRING   = 6,
};

/**
 * Ignore / add / remove / force, used as a bit set: force is add | remove,
 * so a test for the add or the remove bit is also true for force.
 */
enum iarf_e : unsigned int
{
   IARF_IGNORE      = 0,
   IARF_ADD         = 1,
   IARF_REMOVE      = 2,
   IARF_FORCE       = 3,
   //! No value held (the saved slots of a temporary override).
   IARF_NOT_DEFINED = 4,
};

//! The line end written for every newline.
enum line_end_e : unsigned int
{
   LE_LF   = 0,
   LE_CRLF = 1,
   LE_CR   = 2,
   LE_AUTO = 3,
};

//! The number of concrete line-end styles (LF, CRLF, CR).
constexpr unsigned line_end_styles = 3;

//! Where a token goes at a line break, used as a bit set.
enum token_pos_e : unsigned int
{
   TP_IGNORE      = 0,
   TP_BREAK       = 1,
   TP_FORCE       = 2,
   TP_LEAD        = 4,
   TP_TRAIL       = 8,
   TP_JOIN        = 16,
   TP_LEAD_BREAK  = TP_LEAD | TP_BREAK,
   TP_LEAD_FORCE  = TP_LEAD | TP_FORCE,
   TP_TRAIL_BREAK = TP_TRAIL | TP_BREAK,
   TP_TRAIL_FORCE = TP_TRAIL | TP_FORCE,
};

using iarf_flags_t      = flags<iarf_e>;
using token_pos_flags_t = flags<token_pos_e>;

//! Two option values combined form a set, so that `value & IARF_ADD` tests a bit.
constexpr iarf_flags_t operator&(iarf_e a, iarf_e b)
{
   return(iarf_flags_t(a) & b);
}


constexpr iarf_flags_t operator|(iarf_e a, iarf_e b)
{
   return(iarf_flags_t(a) | b);
}


constexpr token_pos_flags_t operator&(token_pos_e a, token_pos_e b)
{
   return(token_pos_flags_t(a) & b);
}


constexpr token_pos_flags_t operator|(token_pos_e a, token_pos_e b)
{
   return(token_pos_flags_t(a) | b);
}

//! The value names of each type, null-terminated, in value order.
extern const char *const bool_values[];
extern const char *const iarf_values[];
extern const char *const line_end_values[];
extern const char *const token_pos_values[];

/**
 * Parses one of the accepted texts (letter case ignored) into out.
 * @return false, with out untouched, for any other text
 */
bool convert_string(const char *text, bool &out);
bool convert_string(const char *text, iarf_e &out);
bool convert_string(const char *text, line_end_e &out);
bool convert_string(const char *text, token_pos_e &out);

/**
 * The printed name of a value. A value outside its enumeration is an
 * internal inconsistency that ends the process with status 70.
 */
const char *to_string(option_type_e val);
const char *to_string(bool val);
const char *to_string(iarf_e val);
const char *to_string(line_end_e val);
const char *to_string(token_pos_e val);

} // namespace quorvel

#endif /* QUORVEL_OPTION_ENUM_H_INCLUDED */

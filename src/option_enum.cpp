/**
 * @file option_enum.cpp
 * Text forms of the option value enumerations.
 */
#include "option_enum.h"

#include "logger.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>


namespace quorvel
{

// Translates option values between text and enumeration values, in both directions. Reading goes
// through the accepted-text tables, which may hold several spellings for one value; a shared
// template searches them, and the type of the output argument picks the table. Writing yields one
// fixed spelling per value, which the reading side accepts again. Text that matches nothing is
// reported by a false return, but a value without a text ends the process.
const char *const bool_values[] =
{
   "true", "false", nullptr,
};

// to_string() uses the enumerator as index into this list, so the order must follow the numeric
// values of iarf_e, with "not_defined" last before the terminator.
const char *const iarf_values[] =
{
   "ignore", "add", "remove", "force", "not_defined", nullptr,
};

const char *const line_end_values[] =
{
   "lf", "crlf", "cr", "auto", nullptr,
};

// Not indexed by value, unlike the two lists above: to_string() searches token_pos_texts instead,
// so a new position has to be entered in both places.
const char *const token_pos_values[] =
{
   "ignore", "break", "force", "lead", "trail", "join",
   "lead_break", "lead_force", "trail_break", "trail_force", nullptr,
};

namespace
{

template<typename V>
struct accepted_text_t
{
   const char *text;
   V          value;
};

// The order matters: a text listed twice takes its first meaning.
const accepted_text_t<bool> bool_texts[] =
{
   { "true",  true  }, { "1",     true  }, { "t",  true  }, { "y", true  }, { "yes", true },
   { "false", false }, { "0",     false }, { "f",  false }, { "n", false }, { "no",  false },
};

// "1" means force and "2" means add; "f" is remove because it is tested first.
const accepted_text_t<iarf_e> iarf_texts[] =
{
   { "ignore",      IARF_IGNORE      }, { "i",      IARF_IGNORE },
   { "add",         IARF_ADD         }, { "a",      IARF_ADD    }, { "2", IARF_ADD }, { "t", IARF_ADD },
   { "true",        IARF_ADD         }, { "y",      IARF_ADD    }, { "yes", IARF_ADD },
   { "remove",      IARF_REMOVE      }, { "r",      IARF_REMOVE }, { "0", IARF_REMOVE },
   { "f",           IARF_REMOVE      }, { "false",  IARF_REMOVE }, { "n", IARF_REMOVE },
   { "no",          IARF_REMOVE      },
   { "force",       IARF_FORCE       }, { "1",      IARF_FORCE  },
   { "not_defined", IARF_NOT_DEFINED },
};

const accepted_text_t<line_end_e> line_end_texts[] =
{
   { "lf", LE_LF }, { "crlf", LE_CRLF }, { "cr", LE_CR }, { "auto", LE_AUTO },
};

const accepted_text_t<token_pos_e> token_pos_texts[] =
{
   { "ignore",      TP_IGNORE      }, { "break",       TP_BREAK       },
   { "force",       TP_FORCE       }, { "lead",        TP_LEAD        },
   { "trail",       TP_TRAIL       }, { "join",        TP_JOIN        },
   { "lead_break",  TP_LEAD_BREAK  }, { "lead_force",  TP_LEAD_FORCE  },
   { "trail_break", TP_TRAIL_BREAK }, { "trail_force", TP_TRAIL_FORCE },
};


// N is deduced from the array, so the tables need no terminating entry. The first match wins and
// letter case is ignored: "YES" passes "true", "1", "t" and "y" before it matches "yes". On
// failure out keeps its old value.
template<typename V, size_t N>
bool convert_from_table(const accepted_text_t<V> (&table)[N], const char *text, V &out)
{
   if (text == nullptr)
   {
      return(false);
   }

   for (const auto &entry : table)
   {
      if (strcasecmp(entry.text, text) == 0)
      {
         out = entry.value;
         return(true);
      }
   }

   return(false);
}


// Never returns, which is why the to_string() functions may end with this call and no return
// statement.
[[noreturn]] void unknown_value(const char *type_name, int value)
{
   std::fprintf(stderr, "%s: Unknown %s '%d'\n", "to_string", type_name, value);
   // Pending log output is flushed before the process ends.
   log_flush(true);
   std::exit(70);
}

} // namespace


bool convert_string(const char *text, bool &out)
{
   return(convert_from_table(bool_texts, text, out));
}


bool convert_string(const char *text, iarf_e &out)
{
   return(convert_from_table(iarf_texts, text, out));
}


bool convert_string(const char *text, line_end_e &out)
{
   return(convert_from_table(line_end_texts, text, out));
}


bool convert_string(const char *text, token_pos_e &out)
{
   return(convert_from_table(token_pos_texts, text, out));
}


const char *to_string(option_type_e val)
{
   // Without a default label, compilers can warn about an enumerator that has no case; a value
   // outside the enumeration drops to the call below.
   switch (val)
   {
   case OT_BOOL:
      return("BOOL");

   case OT_IARF:
      return("IARF");

   case OT_LINEEND:
      return("LINEEND");

   case OT_TOKENPOS:
      return("TOKENPOS");

   case OT_NUM:
      return("NUM");

   case OT_UNUM:
      return("UNUM");

   case OT_STRING:
      return("STRING");
   }
   unknown_value("option_type_e", static_cast<int>(val));
}


const char *to_string(bool val)
{
   return(val ? "true" : "false");
}


const char *to_string(iarf_e val)
{
   // The cast makes one comparison cover both ends: -1 turns into a huge unsigned number and fails
   // the test, so the array is not read out of range.
   if (static_cast<unsigned>(val) <= IARF_NOT_DEFINED)
   {
      return(iarf_values[val]);
   }
   unknown_value("iarf_e", static_cast<int>(val));
}


const char *to_string(line_end_e val)
{
   if (static_cast<unsigned>(val) <= LE_AUTO)
   {
      return(line_end_values[val]);
   }
   unknown_value("line_end_e", static_cast<int>(val));
}


const char *to_string(token_pos_e val)
{
   // A search works whatever numbers the enumerators have, with no need for them to be
   // consecutive.
   for (const auto &entry : token_pos_texts)
   {
      if (entry.value == val)
      {
         return(entry.text);
      }
   }

   unknown_value("token_pos_e", static_cast<int>(val));
}

} // namespace quorvel

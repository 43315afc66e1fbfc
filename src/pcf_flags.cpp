/**
 * @file pcf_flags.cpp
 * The names of the chunk flags and the text form of a flag set.
 */
#include "pcf_flags.h"

#include "logger.h"

#include <cstdio>


// Turns a chunk flag set into readable log text, using each bit's number as the index into this
// name table. The entries must keep the bit order of pcf_flag_e: a swapped pair still compiles but
// mislabels both flags.
const char *const pcf_names[PCF_NAME_COUNT] =
{
   "IN_PREPROC",      // 0
   "IN_STRUCT",       // 1
   "IN_ENUM",         // 2
   "IN_FCN_DEF",      // 3
   "IN_FCN_CALL",     // 4
   "IN_SPAREN",       // 5
   "IN_TEMPLATE",     // 6
   "IN_TYPEDEF",      // 7
   "IN_CONST_ARGS",   // 8
   "IN_ARRAY_ASSIGN", // 9
   "IN_CLASS",        // 10
   "IN_CLASS_BASE",   // 11
   "IN_NAMESPACE",    // 12
   "IN_FOR",          // 13
   "IN_OC_MSG",       // 14
   "IN_WHERE_SPEC",   // 15
   "IN_DECLTYPE",     // 16
   "FORCE_SPACE",     // 17
   "STMT_START",      // 18
   "EXPR_START",      // 19
   "DONT_INDENT",     // 20
   "ALIGN_START",     // 21
   "WAS_ALIGNED",     // 22
   "VAR_TYPE",        // 23
   "VAR_DEF",         // 24
   "VAR_1ST",         // 25
   "VAR_INLINE",      // 26
   "RIGHT_COMMENT",   // 27
   "OLD_FCN_PARAMS",  // 28
   "LVALUE",          // 29
   "ONE_LINER",       // 30
   "EMPTY_BODY",      // 31
   "ANCHOR",          // 32
   "PUNCTUATOR",      // 33
   "INSERTED",        // 34
   "LONG_BLOCK",      // 35
   "OC_BOXED",        // 36
   "KEEP_BRACE",      // 37
   "OC_RTYPE",        // 38
   "OC_ATYPE",        // 39
   "WF_ENDIF",        // 40
   "IN_QT_MACRO",     // 41
   "IN_FCN_CTOR",     // 42
   "IN_TRY_BLOCK",    // 43
   "INCOMPLETE",      // 44
   "IN_LAMBDA",       // 45
   "WF_IF",           // 46
};


// The hex value comes first, so bit 47, which has no name, still shows. PCF_IN_PREPROC |
// PCF_IN_ENUM (0x5) gives "[0x5:IN_PREPROC,IN_ENUM]"; an empty set gives "[0x0:]".
std::string pcf_flags_str(pcf_flags_t f)
{
   // A 64-bit value needs at most 16 hex digits, so 21 bytes are used, terminator included.
   char hex[32];

   std::snprintf(hex, sizeof(hex), "[0x%llx:", static_cast<unsigned long long>(f.raw()));
   std::string out = hex;
   bool        first = true;

   for (std::size_t bit = 0; bit < PCF_NAME_COUNT; bit++)
   {
      if (f.test_any(pcf_bit(bit)))
      {
         if (!first)
         {
            out += ',';
         }
         out  += pcf_names[bit];
         first = false;
      }
   }
   out += ']';
   return(out);
}


void log_pcf_flags(log_sev_t sev, pcf_flags_t f)
{
   // Avoids building the string when the severity is off.
   if (!log_sev_on(sev))
   {
      return;
   }
   // The temporary string lives until the call returns, which keeps the c_str() pointer valid.
   log_fmt(sev, "%s\n", pcf_flags_str(f).c_str());
}

/**
 * @file logmask.cpp
 * Parsing and printing of the severity mask.
 */
#include "logmask.h"

#include "qvl_tools.h"

#include <cctype>
#include <cstdlib>


// Converts the severity mask to and from its text form. The parser makes one pass over the text,
// remembering the previous number and whether a dash followed it, so a range is filled in only
// once its upper end is read. The printer goes the other way and joins neighbouring set bits into
// ranges.
void logmask_from_string(const char *text, log_mask_t &mask)
{
   if (text == nullptr)
   {
      return;
   }
   mask.reset();

   const char *ptr = text;

   if (*ptr == 'A' || *ptr == 'a')
   {
      mask.set();
      ptr++;
   }
   bool was_dash   = false;
   long last_level = -1;            // the previous number; -1: none

   while (*ptr != 0)
   {
      const auto byte = static_cast<unsigned char>(*ptr);

      if (qvl_isspace(byte))
      {
         ptr++;
      }
      else if (std::isdigit(byte))
      {
         char                *end  = nullptr;
         const unsigned long level = std::strtoul(ptr, &end, 10);

         if (level <= static_cast<unsigned long>(LOG_SEV_MAX))
         {
            mask.set(level);
         }

         if (was_dash)
         {
            // Both ends are set as single numbers, so only the gap is filled: "3-6" adds 4 and 5
            // here, "-2" starts from -1 and adds 0 and 1, and a descending "6-3" adds nothing.
            for (long idx = last_level + 1;
                 idx < static_cast<long>(level) && idx <= LOG_SEV_MAX;
                 idx++)
            {
               mask.set(static_cast<size_t>(idx));
            }
            was_dash = false;
         }
         // Clamping to one past the last severity keeps the cast to long in range and makes a
         // range that starts too high stay empty.
         last_level = (level > static_cast<unsigned long>(LOG_SEV_MAX))
                      ? LOG_SEV_MAX + 1 : static_cast<long>(level);
         ptr = end;
      }
      else if (*ptr == '-')
      {
         was_dash = true;
         ptr++;
      }
      else
      {
         was_dash   = false;
         last_level = -1;
         ptr++;
      }
   }
}


std::string logmask_to_string(const log_mask_t &mask)
{
   std::string out;
   size_t      idx = 0;

   while (idx < mask.size())
   {
      if (!mask.test(idx))
      {
         idx++;
         continue;
      }
      size_t last = idx;

      while (last + 1 < mask.size() && mask.test(last + 1))
      {
         last++;
      }

      if (!out.empty())
      {
         out += ',';
      }
      out += std::to_string(idx);

      if (last > idx)
      {
         out += '-';
         out += std::to_string(last);
      }
      // Bit last + 1 is clear or past the end, so the scan resumes there.
      idx = last + 1;
   }
   return(out);
}

/**
 * @file args.cpp
 * The command-line argument store, the line splitter and the path helpers.
 */
#include "args.h"

#include "qvl_tools.h"

#include <cstring>


namespace
{

// Looks options up directly in argv and records in a bitmap which arguments were consumed. Present
// and Params set the bits and Unused returns what is still unmarked, so option look-ups must come
// before the leftovers are taken as file names. SplitLine works apart from that store and rewrites
// the caller's text in place. The path helpers return a pointer into the given path or a length,
// and allocate nothing.
inline bool arg_isspace(char ch)
{
   return(qvl_isspace(ch) != 0);
}

} // namespace


// A negative argc counts as no arguments. The bitmap size is computed from m_argc, so m_argc must
// stay declared before m_used_bits. The trailing () zeroes the bytes, which is what makes every
// argument start as unused.
Args::Args(int argc, char **argv)
   : m_argc(argc > 0 ? static_cast<std::size_t>(argc) : 0)
   , m_argv(argv)
   , m_used_bits(new std::uint8_t[m_argc / 8 + 1]())
{
}


Args::~Args()
{
   delete[] m_used_bits;
   m_used_bits = nullptr;
   m_argc      = 0;
}


bool Args::Present(const char *token)
{
   if (token == nullptr)
   {
      return(false);
   }

   for (std::size_t idx = 0; idx < m_argc; idx++)
   {
      if (std::strcmp(token, m_argv[idx]) == 0)
      {
         // Only the first match is marked, so a repeated option is still returned by Unused.
         SetUsed(idx);
         return(true);
      }
   }
   return(false);
}


const char *Args::Param(const char *token)
{
   // Each call starts from 0 again, so repeated calls give the same first value; use Params to
   // step through several.
   std::size_t index = 0;

   return(Params(token, index));
}


const char *Args::Params(const char *token, std::size_t &index)
{
   if (token == nullptr)
   {
      return(nullptr);
   }
   const std::size_t token_len = std::strlen(token);

   for (std::size_t idx = index; idx < m_argc; idx++)
   {
      const char *arg = m_argv[idx];

      if (std::strncmp(token, arg, token_len) != 0)
      {
         continue;
      }
      SetUsed(idx);

      if (arg[token_len] != 0)
      {
         // The value is glued to the option: -fFILE or --name=value.
         index = idx + 1;
         // With token "-f" and argument "-fa.c" this points at "a.c"; with "--prefix=out" it
         // points at "=out" and the '=' is then skipped. The result lies inside argv and is not a
         // copy.
         const char *value = arg + token_len;

         if (*value == '=')
         {
            value++;
         }
         return(value);
      }

      // The next argument is taken whatever it looks like, even if it begins with a dash. A match
      // at 3 marks 3 and 4 and sets index to 5.
      if (idx + 1 < m_argc)
      {
         index = idx + 2;
         SetUsed(idx + 1);
         return(m_argv[idx + 1]);
      }
      // The empty text tells an option without a value apart from null, which means the option was
      // not found.
      index = m_argc;
      return("");
   }
   return(nullptr);
}


bool Args::GetUsed(std::size_t idx) const
{
   if (  m_used_bits == nullptr
      || idx == 0
      || idx >= m_argc)
   {
      return(false);
   }
   return((m_used_bits[idx >> 3] & (1u << (idx & 0x07))) != 0);
}


void Args::SetUsed(std::size_t idx)
{
   if (  m_used_bits == nullptr
      || idx == 0
      || idx >= m_argc)
   {
      return;
   }
   // Argument 10 lives in byte 1 (10 >> 3), bit 2 (10 & 7).
   m_used_bits[idx >> 3] |= static_cast<std::uint8_t>(1u << (idx & 0x07));
}


const char *Args::Unused(std::size_t &index) const
{
   if (m_used_bits == nullptr)
   {
      index = m_argc;
      return(nullptr);
   }

   for (std::size_t idx = index; idx < m_argc; idx++)
   {
      if (!GetUsed(idx))
      {
         index = idx + 1;
         return(m_argv[idx]);
      }
   }
   index = m_argc;
   return(nullptr);
}


std::size_t Args::SplitLine(char *text, char *args[], std::size_t num_args)
{
   if (  text == nullptr
      || num_args == 0)
   {
      return(0);
   }
   char        *dest        = text;   // never ahead of text
   char        cur_quote    = 0;
   bool        in_backslash = false;
   bool        in_arg       = false;
   std::size_t argc         = 0;

   while (*text != 0)
   {
      const char ch = *text;

      if (!in_arg)
      {
         if (arg_isspace(ch))
         {
            text++;
            continue;
         }

         if (argc >= num_args)
         {
            // Only reachable through a caller's bad limit; never store beyond it.
            break;
         }
         in_arg       = true;
         // The entry points into text itself, so the caller's buffer must outlive args.
         args[argc++] = dest;
      }

      if (in_backslash)
      {
         in_backslash = false;
         *dest++      = ch;
      }
      else if (ch == '\\')
      {
         in_backslash = true;
      }
      else if (ch == cur_quote)
      {
         cur_quote = 0;
      }
      else if (  ch == '\''
              || ch == '"'
              || ch == '`')
      {
         cur_quote = ch;
      }
      else if (cur_quote != 0)
      {
         *dest++ = ch;
      }
      else if (arg_isspace(ch))
      {
         *dest++ = 0;
         in_arg  = false;

         // The last argument has just been terminated, so returning here needs no further write.
         // With num_args 1, "ab cd" yields "ab" and leaves "cd" alone.
         if (argc == num_args)
         {
            // The rest of the text stays unsplit and untouched.
            return(argc);
         }
      }
      else
      {
         *dest++ = ch;
      }
      text++;
   }
   *dest = 0;
   return(argc);
}


const char *path_basename(const char *path)
{
   if (path == nullptr)
   {
      return("");
   }
   const char *last = path;

   for (const char *p = path; *p != 0; p++)
   {
      if (  *p == '/'
         || *p == '\\')
      {
         // A path that ends in a separator leaves last on the terminator, which gives an empty
         // name.
         last = p + 1;
      }
   }
   return(last);
}


int path_dirname_len(const char *path)
{
   if (path == nullptr)
   {
      return(0);
   }
   // The subtraction is valid because path_basename returns a pointer into path for any non-null
   // path; null had to be handled above. "src/args.cpp" gives 4.
   return(static_cast<int>(path_basename(path) - path));
}

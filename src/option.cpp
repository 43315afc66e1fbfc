/**
 * @file option.cpp
 * The option classes, the registry, and reading option values from text.
 */
#include "option.h"

#include "args.h"
#include "keywords.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"
#include "quorvel_types.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include <sys/stat.h>


namespace quorvel
{

namespace
{

// Both containers are function-local statics so that they exist before the
// first registration, whatever the order of static initialisation.
std::vector<OptionGroup> &option_groups()
{
   // Groups keep the order in which they were begun, and save_option_file walks them by index, so
   // registration order is also the order of the written configuration file.
   static std::vector<OptionGroup> groups;

   return(groups);
}


std::unordered_map<std::string, GenericOption *> &option_map()
{
   // Maps a name to the registered object without owning it. Nothing here deletes or removes an
   // option, so a registered option must live as long as lookups can happen.
   static std::unordered_map<std::string, GenericOption *> map;

   return(map);
}

// Set by the first log_config call even when the LNOTE severity is off at that moment, so turning
// that severity on later does not bring the file name into the log.
bool config_name_logged = false;

} // namespace


// ---- OptionWarning ----------------------------------------------------------

OptionWarning::OptionWarning(const char *filename, Severity severity)
{
   // A minor warning, such as the one for a deprecated option name, is printed but leaves the
   // error count alone; other severities add one to it.
   if (severity != SEV_MINOR)
   {
      ++cpd.error_count;
   }

   // Line number 0 means that no line has been read yet. load_option_file sets it before opening a
   // file, so a failed open is reported with the file name alone.
   if (cpd.line_number != 0)
   {
      std::fprintf(stderr, "%s:%u: ", filename, cpd.line_number);
   }
   else
   {
      std::fprintf(stderr, "%s: ", filename);
   }
}


// For a problem with an option's value. The place comes from the run state rather than from a
// parameter, so cpd.filename and cpd.line_number must be current when the warning is made.
OptionWarning::OptionWarning(const GenericOption *option, Severity severity)
{
   if (severity != SEV_MINOR)
   {
      ++cpd.error_count;
   }
   std::fprintf(stderr, "Option<%s>: at %s:%d: ",
                to_string(option->type()), cpd.filename.c_str(),
                static_cast<int>(cpd.line_number));
}


// One message is put together over the object's lifetime: the constructor prints the place,
// operator() the text, and this destructor ends the line and flushes the log. Keep the object in a
// narrow scope, or output that follows lands on the same line.
OptionWarning::~OptionWarning()
{
   std::fprintf(stderr, "\n");
   log_flush(true);
}


void OptionWarning::operator()(const char *fmt, ...)
{
   va_list args;

   va_start(args, fmt);
   std::vfprintf(stderr, fmt, args);
   va_end(args);
}


// ---- GenericOption ----------------------------------------------------------

void GenericOption::warnUnexpectedValue(const char *value) const
{
   OptionWarning     w{ this };
   const char *const *values = possibleValues();

   // A list with a single entry names a kind of value, giving "Expected number , for ...", while
   // longer lists are quoted and joined, as in "Expected one of 'a', 'b', for ...". The list must
   // end with a null pointer, which both this test and the loop rely on.
   if (values[0] != nullptr && values[1] == nullptr)
   {
      w("Expected %s ", values[0]);
   }
   else
   {
      w("Expected one of ");

      for (const char *const *v = values; *v != nullptr; ++v)
      {
         w("%s'%s'", (v == values) ? "" : ", ", *v);
      }
   }
   w(", for '%s'; got '%s'", name(), value);
}


void GenericOption::warnIncompatibleReference(const GenericOption *other) const
{
   OptionWarning w{ this };

   w("%s references option %s with incompatible type %s",
     name(), other->name(), to_string(other->type()));
}


// ---- Option<T> --------------------------------------------------------------

namespace
{

// Selects the types that Option<T>::read hands to read_enum. A new enum type has to be added here,
// in type(), in possibleValues() and to the explicit instantiations; in type() and
// possibleValues() an unlisted type falls through to the string branch.
template<typename T>
constexpr bool is_enum_option_v = std::is_same<T, iarf_e>::value
                                  || std::is_same<T, line_end_e>::value
                                  || std::is_same<T, token_pos_e>::value;

template<typename T>
constexpr bool is_number_option_v = std::is_same<T, int>::value
                                    || std::is_same<T, unsigned>::value;

// One-entry lists for types without a fixed set of values. The single entry makes
// warnUnexpectedValue use its singular wording, and save_option_file prints the same word in the
// comment after the value.
const char *const number_values[]   = { "number", nullptr };
const char *const unumber_values[]  = { "unsigned number", nullptr };
const char *const string_values[]   = { "string", nullptr };

} // namespace


// The tag is chosen at compile time and must match T exactly, because the read functions compare
// tags before they cast a GenericOption down to Option<T>. Two types sharing a tag would make
// those casts wrong.
template<typename T>
option_type_e Option<T>::type() const
{
   if constexpr (std::is_same<T, bool>::value)
   {
      return(OT_BOOL);
   }
   else if constexpr (std::is_same<T, iarf_e>::value)
   {
      return(OT_IARF);
   }
   else if constexpr (std::is_same<T, line_end_e>::value)
   {
      return(OT_LINEEND);
   }
   else if constexpr (std::is_same<T, token_pos_e>::value)
   {
      return(OT_TOKENPOS);
   }
   else if constexpr (std::is_same<T, int>::value)
   {
      return(OT_NUM);
   }
   else if constexpr (std::is_same<T, unsigned>::value)
   {
      return(OT_UNUM);
   }
   else
   {
      return(OT_STRING);
   }
}


template<typename T>
const char *const *Option<T>::possibleValues() const
{
   if constexpr (std::is_same<T, bool>::value)
   {
      return(bool_values);
   }
   else if constexpr (std::is_same<T, iarf_e>::value)
   {
      return(iarf_values);
   }
   else if constexpr (std::is_same<T, line_end_e>::value)
   {
      return(line_end_values);
   }
   else if constexpr (std::is_same<T, token_pos_e>::value)
   {
      return(token_pos_values);
   }
   else if constexpr (std::is_same<T, int>::value)
   {
      return(number_values);
   }
   else if constexpr (std::is_same<T, unsigned>::value)
   {
      return(unumber_values);
   }
   else
   {
      return(string_values);
   }
}


// Gives the plain value without quoting or escaping. save_option_file adds the quotes for string
// options, so other callers get the text exactly as it is stored.
template<typename T>
std::string Option<T>::str() const
{
   if constexpr (std::is_same<T, std::string>::value)
   {
      return(m_value);
   }
   else if constexpr (is_number_option_v<T>)
   {
      return(std::to_string(m_value));
   }
   else
   {
      return(to_string(m_value));
   }
}


// Answers an empty string when the default equals the type's zero value: false, 0, an empty string
// or the enumerator with value 0. save_option_file then leaves out the "Default:" line.
template<typename T>
std::string Option<T>::defaultStr() const
{
   if (m_default == T{})
   {
      return(std::string());
   }

   if constexpr (std::is_same<T, std::string>::value)
   {
      return(m_default);
   }
   else if constexpr (is_number_option_v<T>)
   {
      return(std::to_string(m_default));
   }
   else
   {
      return(to_string(m_default));
   }
}


// Compares values and keeps no record of assignments, so an option explicitly set to its default
// still counts as default and is left out when just the changed options are written.
template<typename T>
bool Option<T>::isDefault() const
{
   return(m_value == m_default);
}


template<typename T>
void Option<T>::reset()
{
   m_value = m_default;
}


template<typename T>
bool Option<T>::validate(long value)
{
   // Without bounds a number must still fit the value type: keeping only the
   // low 32 bits of a larger number would store a value nobody asked for.
   if constexpr (is_number_option_v<T>)
   {
      // The limits are widened to long so that the comparison happens before any narrowing cast.
      // For an unsigned option lo is 0, so a requested -1 is refused as below the minimum instead
      // of wrapping to a huge number.
      constexpr long lo = static_cast<long>(std::numeric_limits<T>::min());
      constexpr long hi = static_cast<long>(std::numeric_limits<T>::max());

      if (value < lo)
      {
         OptionWarning w{ this };
         w("requested value %ld for option '%s' is less than the minimum value %ld",
           value, name(), lo);
         return(false);
      }

      if (value > hi)
      {
         OptionWarning w{ this };
         w("requested value %ld for option '%s' is greater than the maximum value %ld",
           value, name(), hi);
         return(false);
      }
   }
   else
   {
      (void)value;
   }
   return(true);
}


// Tries the text as a value of the enum first and as the name of another option second, so a word
// that is both is taken as the value. Returns false after a warning when neither fits.
template<typename V>
bool read_enum(const char *in, Option<V> &option)
{
   assert(in);

   if (convert_string(in, option.m_value))
   {
      return(true);
   }
   const GenericOption *other = find_option(in);

   if (other == nullptr)
   {
      option.warnUnexpectedValue(in);
      return(false);
   }

   // Equal tags are the condition for the static_cast below. Two different enum types are refused
   // even if their value names look alike.
   if (other->type() != option.type())
   {
      option.warnIncompatibleReference(other);
      return(false);
   }
   // Copies the other option's present value. It is no lasting link: a later change of the other
   // option does not reach this one, so the order of lines in the configuration file matters.
   option.m_value = (*static_cast<const Option<V> *>(other))();
   return(true);
}


// Accepts a decimal number or the name of a numeric option, optionally with a leading '-'. Both
// ways pass through validate before the cast to T, and a refused number leaves the stored value as
// it was.
template<typename T>
bool read_number(const char *in, Option<T> &option)
{
   assert(in);

   char *end = nullptr;
   const long value = std::strtol(in, &end, 10);

   // The whole text must be used up to count as a number. With "12abc" the end pointer stops at
   // 'a', so the text goes on to the option lookup and, unless an option has that name, ends in a
   // warning.
   if (end != nullptr && *end == '\0')
   {
      // A number, even one that strtol clamped: validate refuses what does
      // not fit.
      if (!option.validate(value))
      {
         return(false);
      }
      option.m_value = static_cast<T>(value);
      return(true);
   }
   bool       invert = false;
   const char *rest  = in;

   // A negative literal such as "-4" was already handled above, so a minus sign seen here belongs
   // to a reference like "-name" and is cut off before the lookup.
   if (*rest == '-')
   {
      invert = true;
      ++rest;
   }
   const GenericOption *other = find_option(rest);

   if (other == nullptr)
   {
      option.warnUnexpectedValue(rest);
      return(false);
   }
   log_config();
   LOG_FMT(LNOTE, "%s(%d): line_number is %d, option(%s) %s, ref(%s) %s\n",
           "read_number", 496, static_cast<int>(cpd.line_number),
           to_string(option.type()), option.name(),
           to_string(other->type()), other->name());

   // Held as long so that int and unsigned options can refer to each other. The check against the
   // target's range comes after the sign change, not here.
   long ref_value = 0;

   if (other->type() == OT_NUM)
   {
      ref_value = (*static_cast<const Option<int> *>(other))();
   }
   else if (other->type() == OT_UNUM)
   {
      ref_value = static_cast<long>((*static_cast<const Option<unsigned> *>(other))());
   }
   else
   {
      option.warnIncompatibleReference(other);
      return(false);
   }

   // If the referenced option holds 8, "-name" gives -8. An int option stores that; an unsigned
   // one is refused by validate because -8 lies below 0.
   if (invert)
   {
      ref_value = -ref_value;
   }

   if (!option.validate(ref_value))
   {
      return(false);
   }
   option.m_value = static_cast<T>(ref_value);
   return(true);
}


// Picks the reading rules by type at compile time. True means a value was stored; false means that
// the text was refused and a warning printed. String options take any text, the empty one
// included.
template<typename T>
bool Option<T>::read(const char *in)
{
   assert(in);

   if constexpr (std::is_same<T, bool>::value)
   {
      if (convert_string(in, m_value))
      {
         return(true);
      }
      bool       invert = false;
      const char *rest  = in;

      // Any of the three signs negates a referenced boolean: if the option behind "~name" holds
      // true, false is stored. A literal value was tried first, so the signs matter just for
      // references.
      if (*rest == '~' || *rest == '!' || *rest == '-')
      {
         invert = true;
         ++rest;
      }
      // The empty text is no reference; it goes straight to the warning.
      const GenericOption *other = (*in != '\0') ? find_option(rest) : nullptr;

      if (other == nullptr)
      {
         warnUnexpectedValue(rest);
         return(false);
      }

      if (other->type() != OT_BOOL)
      {
         warnIncompatibleReference(other);
         return(false);
      }
      const bool ref_value = (*static_cast<const Option<bool> *>(other))();

      m_value = invert ? !ref_value : ref_value;
      return(true);
   }
   else if constexpr (is_enum_option_v<T>)
   {
      return(read_enum(in, *this));
   }
   else if constexpr (is_number_option_v<T>)
   {
      return(read_number(in, *this));
   }
   else
   {
      m_value = in;
      return(true);
   }
}


// The member templates are defined in this source file, so other translation units can link just
// against the instances listed here. A new value type needs its own line, plus one for read_enum
// or read_number if it uses them.
template class Option<bool>;
template class Option<iarf_e>;
template class Option<line_end_e>;
template class Option<token_pos_e>;
template class Option<int>;
template class Option<unsigned>;
template class Option<std::string>;

template bool read_enum<iarf_e>(const char *in, Option<iarf_e> &option);
template bool read_enum<line_end_e>(const char *in, Option<line_end_e> &option);
template bool read_enum<token_pos_e>(const char *in, Option<token_pos_e> &option);
template bool read_number<int>(const char *in, Option<int> &option);
template bool read_number<unsigned>(const char *in, Option<unsigned> &option);


// ---- Registry ---------------------------------------------------------------

void begin_option_group(const char *description)
{
   // Opens the group that following register_option calls fill. The push can move the stored
   // groups, so a pointer obtained earlier from get_option_group must not be used after it.
   option_groups().push_back(OptionGroup{ description, {} });
}


// Needs an open group, so begin_option_group has to run first. The option goes into the last group
// begun and into the name map under its name exactly as spelled.
void register_option(GenericOption *option)
{
   assert(!option_groups().empty());

   option_groups().back().options.push_back(option);
   // A second option of the same name would keep the first mapping.
   option_map().emplace(option->name(), option);
}


// Lower-cases the request but not the registered names, so lookups ignore ASCII case as long as
// options are registered in lower case. Null and unknown names both give null.
GenericOption *find_option(const char *name)
{
   if (name == nullptr)
   {
      return(nullptr);
   }
   std::string key{ name };

   for (char &ch : key)
   {
      if (ch >= 'A' && ch <= 'Z')
      {
         ch = static_cast<char>(ch - 'A' + 'a');
      }
   }
   const auto it = option_map().find(key);

   return((it != option_map().end()) ? it->second : nullptr);
}


// Null past the last group doubles as the end mark for callers that count the index up from 0, as
// save_option_file does.
OptionGroup *get_option_group(std::size_t index)
{
   if (index >= option_groups().size())
   {
      return(nullptr);
   }
   return(&option_groups()[index]);
}


// Counts distinct names, since it asks the map; two options registered under one name count once
// here although both stand in their groups.
std::size_t get_option_count()
{
   return(option_map().size());
}


void log_config()
{
   if (!config_name_logged && log_sev_on(LNOTE))
   {
      LOG_FMT(LNOTE, "log_config: the configuration file is: %s\n", cpd.filename.c_str());
   }
   config_name_logged = true;
}


// ---- Configuration file reader ----------------------------------------------

namespace
{

// The largest parts that fit the compatibility level: major uses the bits
// from 20 up (without reaching the sign bit), minor and patch 10 bits each.
constexpr long VERSION_MAJOR_MAX = 2047;
constexpr long VERSION_PART_MAX  = 1023;


//! The identity of a configuration file that is being read.
struct open_config_t
{
   // Device and inode together identify the file itself, so a loop is noticed even when the same
   // file is reached through another relative path or a symbolic link.
   dev_t dev;
   ino_t ino;
};

// The files being read right now, outermost first: an include of one of
// them would read it again without end.
std::vector<open_config_t> open_configs;


// Changes the letters A to Z and nothing else, independent of the locale. process_option_line
// applies it to the first word alone, so commands and option names ignore case while their
// arguments keep it.
std::string lower_ascii(std::string text)
{
   for (char &ch : text)
   {
      if (ch >= 'A' && ch <= 'Z')
      {
         ch = static_cast<char>(ch - 'A' + 'a');
      }
   }
   return(text);
}


// Each of the three marks can open a quoted word, and the same mark has to close it; the other two
// are then ordinary text, as in "it's".
bool is_quote_char(char ch)
{
   return(ch == '"' || ch == '\'' || ch == '`');
}


//! Reads one version part: leading digits after an optional sign.
bool read_version_part(const std::string &text, long &out)
{
   const char *start = text.c_str();
   char       *end   = nullptr;

   errno = 0;
   const long value = std::strtol(start, &end, 10);

   // Refuses text without leading digits and numbers outside int, because the caller casts the
   // parts to int. A negative number still passes here and is turned down by version_is_valid.
   if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX)
   {
      return(false);
   }
   out = value;
   return(true);
}


/**
 * True when the line ends with a backslash that escapes its line feed: the
 * backslash belongs to a word (quoted or not), not to a comment. Such a
 * line would be refused on its own; the writer produces it for a value that
 * holds a line feed, so the reader joins it with the next line.
 */
bool ends_with_escaped_newline(const std::string &text)
{
   const size_t len = text.size();
   size_t       idx = 0;

   if (len == 0 || text[len - 1] != '\\')
   {
      return(false);
   }

   // Steps over words, quotes, escapes and comments by the same rules as split_args with
   // is_arg_sep. The two must change together; otherwise lines would be joined that the splitter
   // sees differently.
   while (true)
   {
      while (idx < len && is_arg_sep(static_cast<unsigned char>(text[idx])))
      {
         ++idx;
      }

      if (idx >= len || text[idx] == '#')
      {
         return(false);
      }

      if (is_quote_char(text[idx]))
      {
         const char quote = text[idx++];

         while (idx < len && text[idx] != quote)
         {
            if (text[idx] == '\\')
            {
               // An escape with nothing after it can apply just to the line feed that read_line
               // cut off. A line ending in two backslashes does not get here: the first escapes
               // the second, and the walk ends without an open escape.
               if (idx + 1 >= len)
               {
                  return(true);
               }
               ++idx;
            }
            ++idx;
         }

         if (idx >= len)
         {
            return(false);   // unterminated without a final escape
         }
         ++idx;

         if (idx < len && !is_arg_sep(static_cast<unsigned char>(text[idx])))
         {
            return(false);   // refused for other reasons
         }
      }
      else
      {
         while (idx < len && !is_arg_sep(static_cast<unsigned char>(text[idx])))
         {
            if (text[idx] == '\\')
            {
               if (idx + 1 >= len)
               {
                  return(true);
               }
               ++idx;
            }
            ++idx;
         }
      }
   }
}


//! Reads one line without its line feed; false at the end of the file.
bool read_line(FILE *pf, std::string &line)
{
   // getline keeps bytes after an embedded NUL, so no line feed is lost.
   char          *buf = nullptr;
   size_t        cap  = 0;
   // getline allocates and grows the buffer itself. It is freed below even at the end of the file,
   // since a failed call may have allocated it too.
   const ssize_t got  = getline(&buf, &cap, pf);

   line.clear();

   if (got > 0)
   {
      const size_t len = static_cast<size_t>(got);
      // A last line without a line feed is kept whole. In a file with CR LF endings the carriage
      // return stays in the text, where is_arg_sep treats it as white space.
      line.assign(buf, (buf[len - 1] == '\n') ? len - 1 : len);
   }
   std::free(buf);
   return(got > 0);
}

} // namespace


// Packs a version into one int so that versions compare with a plain '<'. 0.69.0 becomes 69 * 1024
// = 70656 and 1.0.0 becomes 1048576. The order holds for parts that version_is_valid accepts.
int option_level(int major, int minor, int patch)
{
   // Unsigned arithmetic: no signed overflow and no shift of a negative
   // number, whatever the caller passes.
   const unsigned level = (static_cast<unsigned>(major) << 20)
                          | (static_cast<unsigned>(minor) << 10)
                          | static_cast<unsigned>(patch);

   // Clearing the top bit keeps the result from being negative for any input.
   return(static_cast<int>(level & static_cast<unsigned>(INT_MAX)));
}


// Keeps each part inside its own bits. A minor part of 1024 would spill over: 0.1024.0 would give
// 1048576, the same level as 1.0.0.
bool version_is_valid(long major, long minor, long patch)
{
   return(  major >= 0 && major <= VERSION_MAJOR_MAX
         && minor >= 0 && minor <= VERSION_PART_MAX
         && patch >= 0 && patch <= VERSION_PART_MAX);
}


// Since '=' and ',' count like white space, "name = value", "name=value" and "name,value" split
// into the same two words. A value containing one of these characters has to be quoted or escaped.
bool is_arg_sep(int ch)
{
   return(  std::isspace(static_cast<unsigned char>(ch))
         || ch == ','
         || ch == '=');
}


bool is_varg_sep(int ch)
{
   return(ch == '.');
}


// The path must not be empty; the include command checks that before calling.
bool is_path_relative(const std::string &path)
{
   assert(!path.empty());
   return(path[0] != '/');
}


// Splits text into words at runs of separators. Runs merge, so an empty word can come just from a
// pair of quotes. The result is empty for blank or comment text and also after an error, which has
// been reported by then, so callers may simply stop.
std::vector<std::string> split_args(std::string text, const char *filename, bool (*is_sep)(int))
{
   std::vector<std::string> args;
   const size_t             len = text.size();
   size_t                   idx = 0;

   while (true)
   {
      while (idx < len && is_sep(static_cast<unsigned char>(text[idx])))
      {
         ++idx;
      }

      // A '#' starts a comment just where a word could begin; inside a word, as in a#b, it is
      // ordinary text.
      if (idx >= len || text[idx] == '#')
      {
         break;   // end of the text, or the rest is a comment
      }
      std::string word;

      if (is_quote_char(text[idx]))
      {
         const char quote  = text[idx++];
         bool       closed = false;

         while (idx < len)
         {
            if (text[idx] == '\\')
            {
               if (idx + 1 >= len)
               {
                  break;
               }
               // The character after a backslash is taken literally, whichever it is: \" gives a
               // quote, a backslash before a real line feed gives that line feed, and \n gives the
               // letter n.
               word += text[idx + 1];
               idx  += 2;
            }
            else if (text[idx] == quote)
            {
               closed = true;
               ++idx;
               break;
            }
            else
            {
               word += text[idx++];
            }
         }

         if (!closed)
         {
            OptionWarning w{ filename };
            w("found unterminated quoted-string");
            return(std::vector<std::string>());
         }

         // A closing quote must be followed by a separator or the end, so "ab"cd is an error and
         // not one joined word.
         if (idx < len && !is_sep(static_cast<unsigned char>(text[idx])))
         {
            OptionWarning w{ filename };
            w("unexpected text following quoted-string");
            return(std::vector<std::string>());
         }
      }
      else
      {
         while (idx < len && !is_sep(static_cast<unsigned char>(text[idx])))
         {
            if (text[idx] == '\\')
            {
               if (idx + 1 >= len)
               {
                  OptionWarning w{ filename };
                  w("found unterminated quoted-string");
                  return(std::vector<std::string>());
               }
               word += text[idx + 1];
               idx  += 2;
            }
            else
            {
               word += text[idx++];
            }
         }
      }
      args.push_back(std::move(word));
   }
   return(args);
}


// Carries out one logical line. compat is a reference because a "using" line changes it for the
// lines that follow in the same file. Problems are reported on the spot and the line is dropped;
// the caller gets no result.
void process_option_line(const std::string &line, const char *filename, int &compat)
{
   const std::vector<std::string> args = split_args(line, filename, is_arg_sep);

   if (args.empty())
   {
      return;
   }
   const std::string cmd = lower_ascii(args[0]);

   // The counts include the command word itself: "set" and "file_ext" need a type or language plus
   // at least one entry. The two-word minimum below is checked before the command is recognised,
   // so an unknown word standing alone gets that message too.
   if (cmd == "set" || cmd == "file_ext")
   {
      if (args.size() < 3)
      {
         OptionWarning w{ filename };
         w("%s requires at least three arguments", cmd.c_str());
         return;
      }
   }
   else if (args.size() < 2)
   {
      OptionWarning w{ filename };
      w("%s requires at least two arguments", cmd.c_str());
      return;
   }

   if (cmd == "type")
   {
      for (size_t idx = 1; idx < args.size(); ++idx)
      {
         add_keyword(args[idx], CT_TYPE);
      }
   }
   else if (cmd == "macro-open")
   {
      add_keyword(args[1], CT_MACRO_OPEN);
   }
   else if (cmd == "macro-close")
   {
      add_keyword(args[1], CT_MACRO_CLOSE);
   }
   else if (cmd == "macro-else")
   {
      add_keyword(args[1], CT_MACRO_ELSE);
   }
   else if (cmd == "set")
   {
      const c_token_t token = find_token_name(args[1].c_str());

      if (token == CT_NONE)
      {
         OptionWarning w{ filename };
         w("%s: unknown type '%s'", cmd.c_str(), args[1].c_str());
         return;
      }
      LOG_FMT(LNOTE, "%s:%d set '%s':", filename,
              static_cast<int>(cpd.line_number), args[1].c_str());

      for (size_t idx = 2; idx < args.size(); ++idx)
      {
         LOG_FMT(LNOTE, " '%s'", args[idx].c_str());
         add_keyword(args[idx], token);
      }
      LOG_FMT(LNOTE, "\n");
   }
   else if (cmd == "include")
   {
      // Reading the included file restarts cpd.line_number from 0. The saved number is put back
      // afterwards so that later messages about this file name the right line.
      const unsigned int save_line_number = cpd.line_number;

      if (args[1].empty())
      {
         OptionWarning w{ filename };
         w("include: path cannot be empty");
         return;
      }
      std::string path;

      if (is_path_relative(args[1]))
      {
         // Relative to the folder of the including file.
         const int dir_len = path_dirname_len(filename);
         path.assign(filename, static_cast<size_t>(dir_len > 0 ? dir_len : 0));
      }
      // Nothing is inserted between folder and name, so the prefix taken from the including file's
      // name has to bring its own trailing slash.
      path += args[1];
      // Problems with the included file have been reported already.
      (void)load_option_file(path.c_str(), compat);
      cpd.line_number = save_line_number;
   }
   else if (cmd == "file_ext")
   {
      for (size_t idx = 2; idx < args.size(); ++idx)
      {
         const char *lang_name = extension_add(args[idx].c_str(), args[1].c_str());

         if (lang_name == nullptr)
         {
            OptionWarning w{ filename };
            w("file_ext: unknown language '%s'", args[1].c_str());
            // All entries on the line share one language, so the first refusal ends the loop and
            // the warning appears once instead of once per extension.
            break;
         }
         LOG_FMT(LNOTE, "%s:%d file_ext '%s' => '%s'\n", filename,
                 static_cast<int>(cpd.line_number), args[idx].c_str(), lang_name);
      }
   }
   else if (cmd == "using")
   {
      const std::vector<std::string> vargs = split_args(args[1], filename, is_varg_sep);
      long                           part[3] = { 0, 0, 0 };
      // Two parts leave the patch at 0, so 0.73 means 0.73.0. The count check also guards the
      // array: with any other number of words ok is false and the loop does not run.
      bool                           ok      = (vargs.size() == 2 || vargs.size() == 3);

      for (size_t idx = 0; ok && idx < vargs.size(); ++idx)
      {
         ok = read_version_part(vargs[idx], part[idx]);
      }

      // A part that does not fit the level would corrupt the others.
      if (!ok || !version_is_valid(part[0], part[1], part[2]))
      {
         OptionWarning w{ filename };
         w("%s requires a version number in the form MAJOR.MINOR[.PATCH]", cmd.c_str());
         return;
      }
      compat = option_level(static_cast<int>(part[0]), static_cast<int>(part[1]),
                            static_cast<int>(part[2]));
   }
   else if (compat < option_level(0, 69, 0) && cmd == "sp_cpp_lambda_paren")
   {
      {
         // The inner block ends this warning's line before the value is read, because read may
         // print a warning of its own. At level 0.69.0 (70656) or later this branch is skipped and
         // the name goes through the ordinary lookup.
         OptionWarning w{ filename, OptionWarning::SEV_MINOR };
         w("option '%s' is deprecated; use '%s' instead",
           cmd.c_str(), options::sp_cpp_lambda_square_paren.name());
      }
      options::sp_cpp_lambda_square_paren.read(args[1].c_str());
   }
   else if (compat < option_level(0, 71, 0) && cmd == "sp_word_brace")
   {
      // Just a hint is printed here; the value on the line is not applied to any option.
      OptionWarning w{ filename, OptionWarning::SEV_MINOR };
      w("option '%s' is deprecated; did you want to use '%s' instead?",
        cmd.c_str(), options::sp_type_brace_init_lst.name());
   }
   else
   {
      GenericOption *option = find_option(cmd.c_str());

      if (option == nullptr)
      {
         OptionWarning w{ filename };
         w("unknown option '%s'", args[0].c_str());
         return;
      }
      // The result does not matter here: a refusal has been reported.
      (void)option->read(args[1].c_str());
   }
}


// Reads a file line by line, and is entered again through "include". compat comes by value, so a
// "using" line in an included file does not affect the including one. True means the file was
// read; refused lines inside it do not turn the result to false.
bool load_option_file(const char *filename, int compat)
{
   cpd.line_number = 0;
   FILE *pf = std::fopen(filename, "r");

   if (pf == nullptr)
   {
      // Saved first because the output in the OptionWarning constructor may overwrite errno.
      const int err = errno;
      OptionWarning w{ filename };
      w("file could not be opened: %s (%d)\n", std::strerror(err), err);
      return(false);
   }
   struct stat st;
   const bool  known = (fstat(fileno(pf), &st) == 0);

   // A folder opens for reading but gives no line: refuse it like a file
   // that cannot be opened instead of reading nothing and reporting success.
   if (known && S_ISDIR(st.st_mode))
   {
      std::fclose(pf);
      OptionWarning w{ filename };
      w("file could not be opened: %s (%d)\n", std::strerror(EISDIR), EISDIR);
      return(false);
   }

   if (known)
   {
      for (const open_config_t &open : open_configs)
      {
         if (open.dev == st.st_dev && open.ino == st.st_ino)
         {
            std::fclose(pf);
            OptionWarning w{ filename };
            w("include loop: the file is already being read; it is not read again");
            return(false);
         }
      }
      // Pushed after the early returns and popped at the end under the same condition, so the list
      // stays balanced. A file that has been finished may be included again; one still being read
      // may not.
      open_configs.push_back(open_config_t{ st.st_dev, st.st_ino });
   }
   std::string line;
   std::string next;

   while (read_line(pf, line))
   {
      ++cpd.line_number;

      // A backslash before the line feed keeps the line feed in the line, so
      // a value may hold line feeds (the writer escapes them that way).
      while (ends_with_escaped_newline(line) && read_line(pf, next))
      {
         ++cpd.line_number;
         // The backslash stays in front of the line feed, and split_args later turns the pair into
         // a plain line feed. If the file ends after the backslash, the line goes on unjoined and
         // split_args reports it as unterminated.
         line += '\n';
         line += next;
      }
      process_option_line(line, filename, compat);
   }
   std::fclose(pf);

   if (known)
   {
      open_configs.pop_back();
   }
   return(true);
}


// ---- Configuration file writer ----------------------------------------------

const char *const CONFIG_VERSION_TEXT = "Quorvel_d-0.73.0_f";

namespace
{

const char DOC_TEXT_END[] =
   "\n"
   "# Meaning of the settings:\n"
   "#   Ignore - do not do any changes\n"
   "#   Add    - makes sure there is 1 or more space/brace/newline/etc\n"
   "#   Force  - makes sure there is exactly 1 space/brace/newline/etc,\n"
   "#            behaves like Add in some contexts\n"
   "#   Remove - removes space/brace/newline/etc\n"
   "#\n"
   "#\n"
   "# - Token(s) can be treated as specific type(s) with the 'set' option:\n"
   "#     `set tokenType tokenString [tokenString...]`\n"
   "#\n"
   "#     Example:\n"
   "#       `set BOOL __AND__ __OR__`\n"
   "#\n"
   "#     tokenTypes are defined in src/token_enum, use them without the\n"
   "#     'CT_' prefix: 'CT_BOOL' => 'BOOL'\n"
   "#\n"
   "#\n"
   "# - Token(s) can be treated as type(s) with the 'type' option.\n"
   "#     `type tokenString [tokenString...]`\n"
   "#\n"
   "#     Example:\n"
   "#       `type int c_uint_8 Rectangle`\n"
   "#\n"
   "#     This can also be achieved with `set TYPE int c_uint_8 Rectangle`\n"
   "#\n"
   "#\n"
   "# To embed whitespace in tokenStrings use the '\\' escape character, or quote\n"
   "# the tokenStrings. These quotes are supported: \"'`\n"
   "#\n"
   "#\n"
   "# - Support for the auto detection of languages through the file ending can be\n"
   "#   added using the 'file_ext' command.\n"
   "#     `file_ext langType langString [langString..]`\n"
   "#\n"
   "#     Example:\n"
   "#       `file_ext CPP .ch .cxx .cpp.in`\n"
   "#\n"
   "#     langTypes are defined in quorvel_types in the lang_flag_e enum, use\n"
   "#     them without the 'LANG_' prefix: 'LANG_CPP' => 'CPP'\n"
   "#\n"
   "#\n"
   "# - Custom macro-based indentation can be set up using 'macro-open',\n"
   "#   'macro-else' and 'macro-close'.\n"
   "#     `(macro-open | macro-else | macro-close) tokenString`\n"
   "#\n"
   "#     Example:\n"
   "#       `macro-open  BEGIN_TEMPLATE_MESSAGE_MAP`\n"
   "#       `macro-open  BEGIN_MESSAGE_MAP`\n"
   "#       `macro-close END_MESSAGE_MAP`\n"
   "#\n"
   "#\n";


//! Writes a text that begins and ends with a line feed as "# " comment lines.
void print_description(FILE *pfile, const char *text, const char *eol)
{
   // Skips the line feed that descriptions begin with, so "\nText\n" gives the single line "#
   // Text" without an empty comment line before it.
   const char *ptr = (*text != '\0') ? text + 1 : text;

   while (*ptr != '\0')
   {
      const char   *nl  = std::strchr(ptr, '\n');
      const size_t len = (nl != nullptr) ? static_cast<size_t>(nl - ptr) : std::strlen(ptr);

      if (len > 0)
      {
         std::fprintf(pfile, "# %.*s%s", static_cast<int>(len), ptr, eol);
      }
      else
      {
         std::fprintf(pfile, "#%s", eol);
      }

      if (nl == nullptr)
      {
         break;
      }
      ptr = nl + 1;
   }
}


//! The text between double quotes, escaped so that the reader gives it back.
std::string quote_for_config(const std::string &text)
{
   std::string out;

   out.reserve(text.size() + 2);
   out += '"';

   for (char ch : text)
   {
      // Exactly these three characters need a backslash inside double quotes: a"b is written as
      // "a\"b". An escaped line feed splits the value over two lines of the file, which
      // load_option_file joins again.
      if (ch == '\\' || ch == '"' || ch == '\n')
      {
         out += '\\';
      }
      out += ch;
   }
   out += '"';
   return(out);
}

} // namespace


// Quotes a word just where the reader would otherwise split, drop or alter it. a#b stays bare
// since '#' matters at the start alone, a=b gets quotes, and an empty word becomes "" because it
// would vanish without them.
std::string config_quote_word(const std::string &word)
{
   bool needs_quotes = word.empty() || is_quote_char(word[0]) || word[0] == '#';

   for (size_t idx = 0; !needs_quotes && idx < word.size(); ++idx)
   {
      needs_quotes = (word[idx] == '\\') || is_arg_sep(static_cast<unsigned char>(word[idx]));
   }
   return(needs_quotes ? quote_for_config(word) : word);
}


const char *get_eol_marker()
{
   // The returned pointer refers to this static string, and a later call may rebuild it.
   // save_option_file therefore copies the text. With cpd.newline empty, the marker keeps its last
   // value, a line feed at first.
   static std::string marker = "\n";

   if (!cpd.newline.empty())
   {
      marker.clear();

      for (size_t idx = 0; idx < cpd.newline.size(); ++idx)
      {
         marker += static_cast<char>(cpd.newline[idx]);
      }
   }
   return(marker.c_str());
}


// Writes the options in registration order as lines the reader accepts. with_doc adds
// descriptions, defaults and possible values; only_not_default leaves out unchanged options. The
// closing count covers changed options in either mode.
void save_option_file(FILE *pfile, bool with_doc, bool only_not_default)
{
   int         count_changed = 0;
   std::string eol_marker    = get_eol_marker();

   // The reader ends a line only at a line feed: with carriage returns alone
   // the whole file would be one comment line, and every value written here
   // would be lost without a word when it is read back.
   if (eol_marker.find('\n') == std::string::npos)
   {
      eol_marker = "\n";
   }
   const char *eol = eol_marker.c_str();

   std::fprintf(pfile, "# %s%s", CONFIG_VERSION_TEXT, eol);

   for (size_t g = 0; get_option_group(g) != nullptr; ++g)
   {
      const OptionGroup *group      = get_option_group(g);
      bool              first_shown = true;

      for (const GenericOption *option : group->options)
      {
         const std::string val = option->str();

         if (!option->isDefault())
         {
            ++count_changed;
         }
         else if (only_not_default)
         {
            continue;
         }

         if (with_doc)
         {
            assert(option->description() != nullptr);
            assert(*option->description() != 0);

            // The group heading waits for the first option that is really written, so a group
            // whose options were all skipped leaves no empty heading behind.
            if (first_shown)
            {
               std::fprintf(pfile, "%s#%s", eol, eol);
               print_description(pfile, group->description, eol);
               std::fprintf(pfile, "#%s", eol);
            }
            std::fprintf(pfile, "%s", eol);
            print_description(pfile, option->description(), eol);
            const std::string def = option->defaultStr();

            if (!def.empty())
            {
               std::fprintf(pfile, "#%s# Default: %s%s", eol, def.c_str(), eol);
            }
         }
         first_shown = false;

         const size_t name_len = std::strlen(option->name());
         const int    pad      = (name_len < limits::MAX_OPTION_NAME_LEN)
                                 ? static_cast<int>(limits::MAX_OPTION_NAME_LEN - name_len) : 1;

         // A precision of zero prints nothing of the " " argument, so the width alone yields pad
         // blanks. This lines up the equals signs; a name at or above the length limit still gets
         // one blank.
         std::fprintf(pfile, "%s%*.s= ", option->name(), pad, " ");

         // Strings are quoted even when a bare word would do, which also keeps an empty value
         // present as a second word; without it the reader would complain about a missing
         // argument.
         if (option->type() == OT_STRING)
         {
            std::fputs(quote_for_config(val).c_str(), pfile);
         }
         else
         {
            std::fputs(val.c_str(), pfile);
         }

         if (with_doc)
         {
            const int len  = static_cast<int>(val.size());
            const int gap  = (len < 8) ? 8 - len : len - 8;

            std::fprintf(pfile, "%*.s # ", gap, " ");
            const char *const *values = option->possibleValues();

            for (const char *const *v = values; *v != nullptr; ++v)
            {
               std::fprintf(pfile, "%s%s", (v == values) ? "" : "/", *v);
            }
         }
         std::fputs(eol, pfile);
      }
   }

   if (with_doc)
   {
      std::fputs(DOC_TEXT_END, pfile);
   }
   print_keywords(pfile);
   print_extensions(pfile);
   std::fprintf(pfile, "# option(s) with 'not default' value: %d%s#%s", count_changed, eol, eol);
}

} // namespace quorvel

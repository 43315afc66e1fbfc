/**
 * @file option.cpp
 * The option classes, the registry, and reading option values from text.
 */
#include "option.h"

#include "logger.h"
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


namespace quorvel
{

namespace
{

// Both containers are function-local statics so that they exist before the
// first registration, whatever the order of static initialisation.
std::vector<OptionGroup> &option_groups()
{
   static std::vector<OptionGroup> groups;

   return(groups);
}


std::unordered_map<std::string, GenericOption *> &option_map()
{
   static std::unordered_map<std::string, GenericOption *> map;

   return(map);
}

bool config_name_logged = false;

} // namespace


// ---- OptionWarning ----------------------------------------------------------

OptionWarning::OptionWarning(const char *filename, Severity severity)
{
   if (severity != SEV_MINOR)
   {
      ++cpd.error_count;
   }

   if (cpd.line_number != 0)
   {
      std::fprintf(stderr, "%s:%u: ", filename, cpd.line_number);
   }
   else
   {
      std::fprintf(stderr, "%s: ", filename);
   }
}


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

template<typename T>
constexpr bool is_enum_option_v = std::is_same<T, iarf_e>::value
                                  || std::is_same<T, line_end_e>::value
                                  || std::is_same<T, token_pos_e>::value;

template<typename T>
constexpr bool is_number_option_v = std::is_same<T, int>::value
                                    || std::is_same<T, unsigned>::value;

const char *const number_values[]   = { "number", nullptr };
const char *const unumber_values[]  = { "unsigned number", nullptr };
const char *const string_values[]   = { "string", nullptr };

} // namespace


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

   if (other->type() != option.type())
   {
      option.warnIncompatibleReference(other);
      return(false);
   }
   option.m_value = (*static_cast<const Option<V> *>(other))();
   return(true);
}


template<typename T>
bool read_number(const char *in, Option<T> &option)
{
   assert(in);

   char *end = nullptr;
   const long value = std::strtol(in, &end, 10);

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
   option_groups().push_back(OptionGroup{ description, {} });
}


void register_option(GenericOption *option)
{
   assert(!option_groups().empty());

   option_groups().back().options.push_back(option);
   // A second option of the same name would keep the first mapping.
   option_map().emplace(option->name(), option);
}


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


OptionGroup *get_option_group(std::size_t index)
{
   if (index >= option_groups().size())
   {
      return(nullptr);
   }
   return(&option_groups()[index]);
}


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

} // namespace quorvel

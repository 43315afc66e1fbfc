/**
 * @file option.h
 * The option classes, the option registry, reading option values from text,
 * and the configuration file reader and writer.
 *
 * Every option is one global object (see options.h); a stage reads it by
 * calling it, options::sp_arith(), which is an inline return of the stored
 * value. Looking an option up by name goes through the registry and is only
 * done while reading configuration text.
 */
#ifndef QUORVEL_OPTION_H_INCLUDED
#define QUORVEL_OPTION_H_INCLUDED

#include "option_enum.h"

#include <cassert>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>


namespace quorvel
{

namespace limits
{
//! Names shorter than this are padded so that "=" stands in this column.
static constexpr std::size_t MAX_OPTION_NAME_LEN = 32;
} // namespace limits

class GenericOption;


/**
 * A diagnostic about an option or a configuration file, written straight to
 * standard error: the constructor writes the prefix, each call appends text,
 * the destructor ends the line. An error (SEV_ERROR) counts one in
 * cpd.error_count; SEV_MINOR (deprecation notices) counts nothing.
 */
class OptionWarning
{
public:
   enum Severity
   {
      SEV_ERROR = 0,
      SEV_MINOR = 1,
   };

   //! Prefix "%s:%u: " with the configuration line number, or "%s: " when it is 0.
   OptionWarning(const char *filename, Severity severity = SEV_ERROR);

   //! Prefix "Option<%s>: at %s:%d: " with the option's type and the configuration position.
   OptionWarning(const GenericOption *option, Severity severity = SEV_ERROR);

   OptionWarning(const OptionWarning &) = delete;
   OptionWarning &operator=(const OptionWarning &) = delete;

   ~OptionWarning();

   void operator()(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
};


//! The interface that every option shares, whatever its value type.
class GenericOption
{
public:
   GenericOption(const char *name, const char *description)
      : m_name{name}
      , m_description{description}
   {
   }

   GenericOption(const GenericOption &) = delete;
   GenericOption &operator=(const GenericOption &) = delete;

   virtual ~GenericOption() = default;

   virtual option_type_e type() const = 0;

   //! Null-terminated list of the value names.
   virtual const char *const *possibleValues() const = 0;

   //! The text of the default; empty when the default is the type's zero value.
   virtual std::string defaultStr() const = 0;

   //! The lower bound in decimal; empty without bounds.
   virtual std::string minStr() const
   {
      return(std::string());
   }

   //! The upper bound in decimal; empty without bounds.
   virtual std::string maxStr() const
   {
      return(std::string());
   }

   virtual bool isDefault() const = 0;

   virtual void reset() = 0;

   /**
    * Sets the value from text: an accepted value text, a number, or the name
    * of another option whose value is copied.
    * @return false, with the value unchanged and one error counted, on refusal
    */
   virtual bool read(const char *value) = 0;

   //! The text of the current value.
   virtual std::string str() const = 0;

   const char *name() const
   {
      return(m_name);
   }

   const char *description() const
   {
      return(m_description);
   }

   //! Reports a value that is neither an accepted text nor an option name.
   void warnUnexpectedValue(const char *value) const;

   //! Reports a reference to an option of an unusable type.
   void warnIncompatibleReference(const GenericOption *other) const;

protected:
   const char *m_name;
   const char *m_description;
};


template<typename T>
class Option;

template<typename V>
bool read_enum(const char *value, Option<V> &option);

template<typename T>
bool read_number(const char *value, Option<T> &option);


/**
 * An option holding a value of type T: bool, iarf_e, line_end_e,
 * token_pos_e, int, unsigned or std::string.
 */
template<typename T>
class Option : public GenericOption
{
   template<typename V>
   friend bool read_enum(const char *value, Option<V> &option);

   template<typename V>
   friend bool read_number(const char *value, Option<V> &option);

public:
   Option(const char *name, const char *description, T val = T{})
      : GenericOption{name, description}
      , m_value{val}
      , m_default{val}
   {
   }

   option_type_e type() const override;
   const char *const *possibleValues() const override;
   std::string defaultStr() const override;
   bool isDefault() const override;
   void reset() override;
   bool read(const char *value) override;
   std::string str() const override;

   /**
    * Checks a number before the number reader stores it. Without bounds
    * every value that the value type can hold is accepted.
    */
   virtual bool validate(long value);

   //! The current value (a text option returns a copy).
   T operator()() const
   {
      return(m_value);
   }

   //! Sets the value without any check.
   Option &operator=(T val)
   {
      m_value = val;
      return(*this);
   }

   //! The default value fixed at construction.
   const T &default_value() const
   {
      return(m_default);
   }

protected:
   T       m_value;
   const T m_default;
};

extern template class Option<bool>;
extern template class Option<iarf_e>;
extern template class Option<line_end_e>;
extern template class Option<token_pos_e>;
extern template class Option<int>;
extern template class Option<unsigned>;
extern template class Option<std::string>;


/**
 * A number option whose value must lie in [min_v, max_v]. A value outside is
 * refused with a warning, checked on the 64-bit reading before it is
 * narrowed to T.
 */
template<typename T, T min_v, T max_v>
class BoundedOption : public Option<T>
{
public:
   BoundedOption(const char *name, const char *description, T val = T{})
      : Option<T>{name, description, val}
   {
      constexpr long min     = static_cast<long>(min_v);
      constexpr long max     = static_cast<long>(max_v);
      const long     opt_val = static_cast<long>(val);

      assert(opt_val >= min && opt_val <= max);
      (void)min;
      (void)max;
      (void)opt_val;
   }

   using Option<T>::operator=;

   std::string minStr() const override
   {
      return(std::to_string(min_v));
   }

   std::string maxStr() const override
   {
      return(std::to_string(max_v));
   }

   bool validate(long value) override
   {
      if (value < static_cast<long>(min_v))
      {
         OptionWarning w{ this };
         w("requested value %ld for option '%s' is less than the minimum value %ld",
           value, this->name(), static_cast<long>(min_v));
         return(false);
      }

      if (value > static_cast<long>(max_v))
      {
         OptionWarning w{ this };
         w("requested value %ld for option '%s' is greater than the maximum value %ld",
           value, this->name(), static_cast<long>(max_v));
         return(false);
      }
      return(true);
   }
};


//! A titled section of options, in registration order; the options are not owned.
struct OptionGroup
{
   const char                  *description;
   std::vector<GenericOption *> options;
};


//! Starts a new, empty group; the following registrations fill it.
void begin_option_group(const char *description);

//! Appends the option to the last group and maps its name to it.
void register_option(GenericOption *option);

//! The option of that name, ignoring letter case; nullptr when there is none.
GenericOption *find_option(const char *name);

//! The index-th group; nullptr when there is no such group.
OptionGroup *get_option_group(std::size_t index);

//! The number of registered option names.
std::size_t get_option_count();

//! Logs once per process which configuration file is being read.
void log_config();


// ---- Configuration file reader ----------------------------------------------

/**
 * The compatibility level of a version: major << 20 | minor << 10 | patch.
 * The parts must lie in 0..2047, 0..1023 and 0..1023 (see version_is_valid).
 */
int option_level(int major, int minor, int patch);

//! True when the parts of a version fit the compatibility level.
bool version_is_valid(long major, long minor, long patch);

//! White space, ',' or '=': the separators of a configuration line.
bool is_arg_sep(int ch);

//! '.': the separator of the parts of a version number.
bool is_varg_sep(int ch);

//! True when the (non-empty) path does not start with '/'.
bool is_path_relative(const std::string &path);

/**
 * Splits a configuration line into words: quotes (' " `) hold a word with
 * separators in it, a backslash escapes the next character, a "#" where a
 * word would begin starts a comment.
 * @return the words; empty when there are none or the line was refused
 */
std::vector<std::string> split_args(std::string text, const char *filename, bool (*is_sep)(int));

//! Splits and executes one configuration line; `using` may change compat.
void process_option_line(const std::string &line, const char *filename, int &compat);

/**
 * Reads a whole configuration file.
 * @return false only when the file cannot be opened (or is already being
 *         read, which would make an include loop)
 */
bool load_option_file(const char *filename, int compat = 0);


// ---- Configuration file writer ----------------------------------------------

//! The version text in the first line of a written configuration.
extern const char *const CONFIG_VERSION_TEXT;

//! The line end of the current input, one byte per code point; "\n" before any input.
const char *get_eol_marker();

/**
 * The form in which a word is written so that the configuration reader
 * reads back exactly that word: unchanged when it needs no quoting, else
 * between double quotes with '\\', '"' and line feeds escaped.
 */
std::string config_quote_word(const std::string &word);

/**
 * Writes the options as a configuration file, with or without their
 * documentation, optionally only those that differ from their default,
 * followed by the user keywords and file extensions.
 */
void save_option_file(FILE *pfile, bool with_doc = false, bool only_not_default = false);

} // namespace quorvel

#endif /* QUORVEL_OPTION_H_INCLUDED */

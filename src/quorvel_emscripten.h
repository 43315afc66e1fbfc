/**
 * @file quorvel_emscripten.h
 * The library surface for a script host: options, keywords, configuration
 * text and formatting of a text buffer, without a command line.
 *
 * Texts handed across as numbers are addresses of NUL-terminated byte
 * strings in the library's memory; a returned address belongs to the host,
 * which releases it with free(). In a native build nothing calls these
 * functions except the tests.
 */
#ifndef QUORVEL_EMSCRIPTEN_H_INCLUDED
#define QUORVEL_EMSCRIPTEN_H_INCLUDED

#include "log_levels.h"
#include "option.h"
#include "quorvel_types.h"

#include <cstdint>
#include <string>
#include <vector>


namespace binding
{

/**
 * The language bits as the host passes them: the values of lang_flag_e,
 * held in 32 bits, which is what a host's enumeration values can carry.
 */
enum language_e : unsigned int
{
   LANGUAGE_NONE = 0,
   LANGUAGE_C    = LANG_C,
   LANGUAGE_CPP  = LANG_CPP,
   LANGUAGE_D    = LANG_D,
   LANGUAGE_CS   = LANG_CS,
   LANGUAGE_JAVA = LANG_JAVA,
   LANGUAGE_OC   = LANG_OC,
   LANGUAGE_VALA = LANG_VALA,
   LANGUAGE_PAWN = LANG_PAWN,
   LANGUAGE_ECMA = LANG_ECMA,
};

//! Registers the options, starts the log on standard output; call once first.
void initialize();

//! Forgets the user keywords.
void destruct();

std::string get_version();

//! Defines a user keyword; an empty word is refused with a log line.
void add_keyword(const std::string &tag, c_token_t type);

void clear_keywords();

//! Every option back to its default.
void reset_options();

//! 0 after resetting the named option; -1 for an empty or unknown name.
int option_reset_value(const std::string &name);

//! 0 when the option accepted the value; -1 otherwise.
int option_set_value(const std::string &name, const std::string &value);

//! The option's value as text; empty for an empty or unknown name.
std::string option_get_value(const std::string &name);

/**
 * Loads a configuration from text (its line feeds are overwritten with 0
 * bytes), starting from the defaults and no user keywords.
 * @return 0; -1 for a null address
 */
int load_config(std::intptr_t cfg);

//! The configuration as the configuration writer writes it.
std::string show_config(bool with_doc, bool only_not_default);
std::string show_config(bool with_doc);
std::string show_config();

void log_type_enable(log_sev_t sev, bool value);
void log_type_show_name(bool value);

//! Nothing is logged any more.
void quiet();

//! Every option, group by group.
std::vector<quorvel::GenericOption *> get_options();

std::vector<quorvel::OptionGroup *> get_groups();

/**
 * Formats a text as the language says (0: C++). Whatever an earlier call
 * left behind (a deferred chunk list, per-file state) is cleared first.
 * With defer the chunk list stays after formatting.
 * @return the address of the formatted text, 0 when there is none
 */
std::intptr_t format(std::intptr_t file, language_e lang, bool frag, bool defer);
std::intptr_t format(std::intptr_t file, language_e lang, bool frag);
std::intptr_t format(std::intptr_t file, language_e lang);

//! Formats the text and returns the address of its parsed-list dump, 0 when there is none.
std::intptr_t debug(std::intptr_t file, language_e lang, bool frag);
std::intptr_t debug(std::intptr_t file, language_e lang);


// The members the option classes publish, as free functions.
std::string              option_description(const quorvel::GenericOption &opt);
std::string              option_name(const quorvel::GenericOption &opt);
std::vector<std::string> option_possible_values(const quorvel::GenericOption &opt);
std::string              option_default(const quorvel::GenericOption &opt);
std::string              option_min(const quorvel::GenericOption &opt);
std::string              option_max(const quorvel::GenericOption &opt);
bool                     option_set(quorvel::GenericOption &opt, const std::string &value);
std::string              option_value(const quorvel::GenericOption &opt);
std::string              group_description(const quorvel::OptionGroup &group);

} // namespace binding


/**
 * Declares every published function, enumeration, class and list type.
 * The host build runs it at load time; natively it fills the declaration
 * registry of binding_decl.h (emptied first), which only the tests read.
 */
void dummyFcn();

#endif /* QUORVEL_EMSCRIPTEN_H_INCLUDED */

/**
 * @file universalindentgui.h
 * Writes the description of every option in the INI-style configuration
 * format of the Universal Indent GUI front end (--universalindent).
 */
#ifndef QUORVEL_UNIVERSALINDENTGUI_H_INCLUDED
#define QUORVEL_UNIVERSALINDENTGUI_H_INCLUDED

#include "option.h"

#include <cstdio>
#include <string>
#include <vector>


//! Every option group in registry order.
std::vector<quorvel::OptionGroup *> get_option_groups();

/**
 * Writes one choices line: key, "=", then name=value for every value name
 * of the option, joined by "|", and a line feed.
 */
void print_option_choices(FILE *out, quorvel::GenericOption *option, const char *key);

/**
 * The text of a description for the HTML of a quoted INI value: line feeds
 * become <br/>, the HTML specials become entities, and the double quote and
 * the backslash, which would end or escape the quoted value, become
 * character references.
 */
std::string universal_indent_escape(const std::string &text);

//! The option's name with underscores as blanks and each word's first character upper case.
std::string universal_indent_readable_name(const char *name);

/**
 * Writes the whole description to out: the header section, then one
 * section per option with its current value.
 * @return false when a write to out failed (the text is then incomplete)
 */
bool print_universal_indent_cfg(FILE *out);

/**
 * The --universalindent mode: writes the description to the file
 * out_name (created or truncated), or to standard output when out_name is
 * null. Reports a file that cannot be opened ("Unable to open %s for
 * write: %s (%d)\n") or a failed write ("Unable to write %s: %s (%d)\n") on
 * standard error.
 * @return the exit status: 0, or 1 on either failure
 */
int universal_indent_cfg_to(const char *out_name);

#endif /* QUORVEL_UNIVERSALINDENTGUI_H_INCLUDED */

/**
 * @file quorvel_emscripten.cpp
 * The script-binding layer: the engine as a library for a script host.
 */
#include "quorvel_emscripten.h"

#include "binding_decl.h"
#include "chunk_list.h"
#include "keywords.h"
#include "logger.h"
#include "options.h"
#include "options_for_QT.h"
#include "output.h"
#include "quorvel.h"
#include "unicode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace quorvel;


namespace
{

const char *const VERSION_TEXT = "Quorvel_d-0.73.0_f";


//! Hands the bytes of a memory stream to the host; 0 (and nothing owned) when empty.
std::intptr_t hand_over(char *buf, std::size_t len)
{
   // An open_memstream buffer is allocated even when nothing was written, so returning 0 without
   // the free would leak it.
   if (len == 0)
   {
      free(buf);
      return(0);
   }
   // Ownership leaves with the address: nothing here keeps the pointer, and the receiver must
   // release it with free, as debug does with the text it discards.
   return(reinterpret_cast<std::intptr_t>(buf));
}


/**
 * Clears what an earlier text may have left: a chunk list kept by the
 * defer flag (or by a dump that failed), the per-file fields of the run
 * state and a Qt override still active. A new text must never see any of it.
 */
void begin_text()
{
   // format_text fills error_count, filename, frag and lang_flags only after this reset, so the
   // order of the two must stay: a later call could wipe the settings of the new text.
   quorvel_end();
   end_options_for_QT_file();
   cpd.frag_offset = 0;
}

} // namespace


namespace binding
{

// The log is opened on standard output before the version line, because that line is written
// through it.
void initialize()
{
   register_options();
   log_init(stdout);
   LOG_FMT(LSYS, "Initialized libQuorvel - %s\n", VERSION_TEXT);
}


// Calls for the removal of the keywords and nothing else; a chunk list kept by a deferred format
// is left to quorvel_end or to the next text.
void destruct()
{
   clear_keyword_file();
}


std::string get_version()
{
   return(VERSION_TEXT);
}


// An empty tag is logged and dropped; with no return value, the log is the only sign of it. The
// leading :: on the final call matters: without it the name would be looked up in this namespace
// first and find this very function.
void add_keyword(const std::string &tag, c_token_t type)
{
   if (tag.empty())
   {
      LOG_FMT(LERR, "%s: input string is empty\n", "_add_keyword");
      return;
   }
   ::add_keyword(tag, type);
}


void clear_keywords()
{
   clear_keyword_file();
}


void reset_options()
{
   // The vector is a temporary, but its elements point at the registered options themselves, so
   // the reset reaches the real values.
   for (auto *opt : get_options())
   {
      opt->reset();
   }
}


int option_reset_value(const std::string &name)
{
   if (name.empty())
   {
      LOG_FMT(LERR, "%s: name string is empty\n", "reset_option");
      return(-1);
   }
   GenericOption *opt = find_option(name.c_str());

   if (opt == nullptr)
   {
      LOG_FMT(LERR, "Option %s not found\n", name.c_str());
      return(-1);
   }
   opt->reset();
   return(0);
}


// Returns 0 when the value was taken and -1 for an empty name, an empty value, an unknown option
// or a text the option refuses. The empty value is turned away before the lookup; option_set,
// which works on an option object, makes no such check.
int option_set_value(const std::string &name, const std::string &value)
{
   if (name.empty())
   {
      LOG_FMT(LERR, "%s: name string is empty\n", "set_option");
      return(-1);
   }

   if (value.empty())
   {
      LOG_FMT(LERR, "%s: value string is empty\n", "set_option");
      return(-1);
   }
   GenericOption *opt = find_option(name.c_str());

   if (opt == nullptr)
   {
      LOG_FMT(LERR, "Option %s not found\n", name.c_str());
      return(-1);
   }

   if (!opt->read(value.c_str()))
   {
      // The option's own spelling: the lookup ignores case.
      LOG_FMT(LERR, "Failed to set value %s for option: %s of type: %s\n",
              value.c_str(), opt->name(), to_string(opt->type()));
      return(-1);
   }
   return(0);
}


// An unknown name gives an empty string, the same result as an option whose value is empty; only
// the warning in the log tells them apart.
std::string option_get_value(const std::string &name)
{
   if (name.empty())
   {
      LOG_FMT(LERR, "%s: input string is empty\n", "get_option");
      return(std::string());
   }
   const GenericOption *opt = find_option(name.c_str());

   if (opt == nullptr)
   {
      LOG_FMT(LWARN, "Option %s not found\n", name.c_str());
      return(std::string());
   }
   return(opt->str());
}


// The text must be writable and end with a NUL: lines are cut in place by overwriting each
// newline, so the caller's buffer is changed afterwards. It is not freed here and stays the
// caller's. Returns -1 only for a null address, in which case the earlier configuration is kept.
int load_config(std::intptr_t cfg)
{
   char *text = reinterpret_cast<char *>(cfg);

   if (text == nullptr)
   {
      LOG_FMT(LERR, "%s: no configuration text given\n", "_load_config");
      return(-1);
   }
   // Keywords and options go back to their defaults first, so settings missing from the new text
   // do not survive from an earlier load.
   clear_keyword_file();
   reset_options();

   // Like a configuration file, except that lines are not counted: the
   // reader's messages name line 0.
   cpd.line_number = 0;
   int compat = 0;

   // The end is tested after the line is processed, so a last line without a newline still counts.
   // For "a\nb" the passes see "a" and "b"; for "a\n" they see "a" and then an empty line.
   for (char *line = text; ;)
   {
      char *nl = std::strchr(line, '\n');

      if (nl != nullptr)
      {
         *nl = '\0';
      }
      process_option_line(line, "", compat);

      if (nl == nullptr)
      {
         break;
      }
      line = nl + 1;
   }
   // Has to follow the loop, since the names of the insert files come from options that any line
   // of the text may set.
   load_header_files();
   LOG_FMT(LSYS, "finished loading config\n");
   return(0);
}


// Renders the options into a memory stream and returns a copy of the text; an empty string means
// that the stream could not be opened.
std::string show_config(bool with_doc, bool only_not_default)
{
   char        *buf = nullptr;
   std::size_t len  = 0;
   FILE        *mem = open_memstream(&buf, &len);

   if (mem == nullptr)
   {
      LOG_FMT(LERR, "Failed to open_memstream\n");
      return(std::string());
   }
   save_option_file(mem, with_doc, only_not_default);
   fflush(mem);
   // buf and len are only dependable after a flush or close, so the string is built after this.
   // The stream's buffer is not released by fclose and needs its own free.
   fclose(mem);

   std::string text(buf, len);
   free(buf);
   return(text);
}


// The shorter forms are real functions rather than default arguments, because a default is lost
// once a function is bound through its address. Left-out arguments count as false, so options at
// their default value are listed too.
std::string show_config(bool with_doc)
{
   return(show_config(with_doc, false));
}


std::string show_config()
{
   return(show_config(false, false));
}


void log_type_enable(log_sev_t sev, bool value)
{
   log_set_sev(sev, value);
}


void log_type_show_name(bool value)
{
   log_show_sev(value);
}


// An empty mask silences errors as well, which leaves the return values as the only report of a
// failure; log_type_enable can switch single severities on again.
void quiet()
{
   log_set_mask(log_mask_t{});
}


// Flattens the groups into one list, in group order and then in the order within each group. The
// pointers refer to the registered options, so the caller may change them but must not delete
// them.
std::vector<GenericOption *> get_options()
{
   std::vector<GenericOption *> all;

   all.reserve(get_option_count());

   // The declaration in the condition ends the loop: get_option_group gives null for the first
   // index past the last group.
   for (std::size_t i = 0; const OptionGroup *g = get_option_group(i); ++i)
   {
      all.insert(all.end(), g->options.begin(), g->options.end());
   }
   return(all);
}


std::vector<OptionGroup *> get_groups()
{
   std::vector<OptionGroup *> groups;

   for (std::size_t i = 0; OptionGroup *g = get_option_group(i); ++i)
   {
      groups.push_back(g);
   }
   return(groups);
}


namespace
{

/**
 * The formatting of "_quorvel". `formatted` tells "_debug" whether the text
 * went through the pipeline: a missing or undecodable text gives no dump,
 * while an empty one still gives the dump of its empty chunk list.
 */
std::intptr_t format_text(std::intptr_t file, language_e lang, bool frag, bool defer,
                          bool &formatted)
{
   const char *text = reinterpret_cast<const char *>(file);

   // Set before the first check, so that every early return below reports a text that was not
   // formatted.
   formatted = false;
   // Comes before the null check, so even a call without a text discards the chunks of an earlier
   // deferred one.
   begin_text();

   if (text == nullptr)
   {
      LOG_FMT(LERR, "%s: no text given\n", "_quorvel");
      return(0);
   }
   cpd.error_count = 0;
   cpd.filename    = "stdin";
   cpd.frag        = frag;

   std::size_t lang_flags = static_cast<std::size_t>(lang);

   // A language value of 0 carries no flag at all; it is replaced by LANG_CPP so that the later
   // passes have a language to go by.
   if (lang_flags == 0)
   {
      LOG_FMT(LWARN, "language of input file not defined, C++ will be assumed\n");
      lang_flags = LANG_CPP;
   }
   cpd.lang_flags = lang_flags;

   file_mem fm;
   // Copies the bytes up to the first NUL, so the caller's buffer is neither changed nor needed
   // after the call, and anything behind a zero byte is not seen.
   fm.raw.assign(text, text + std::strlen(text));

   if (!decode_unicode(fm.raw, fm.data, fm.enc, fm.bom))
   {
      LOG_FMT(LERR, "Failed to read code\n");
      return(0);
   }
   LOG_FMT(LSYS, "Parsing: %d bytes (%d chars) from stdin as language %s\n",
           static_cast<int>(fm.raw.size()), static_cast<int>(fm.data.size()),
           language_name_from_flags(cpd.lang_flags));

   char        *buf = nullptr;
   std::size_t len  = 0;
   FILE        *mem = open_memstream(&buf, &len);

   if (mem == nullptr)
   {
      LOG_FMT(LERR, "Failed to open_memstream\n");
      return(0);
   }
   // The null argument asks for no parsed dump. With defer set the chunk list outlives this call,
   // which is what debug relies on.
   quorvel_file(fm, mem, nullptr, defer);
   formatted = true;
   fflush(mem);
   fclose(mem);

   // A macro whose end was never reached must not force options for the next text.
   end_options_for_QT_file();

   // Errors are only logged: whatever was written to the stream is still returned.
   if (cpd.error_count != 0)
   {
      LOG_FMT(LWARN, "%d errors occurred during formating\n", cpd.error_count);
   }
   return(hand_over(buf, len));
}

} // namespace


// The result is 0 both for a failure and for an empty output, since the formatted flag that
// separates them is dropped here. Any other result is a buffer that the caller must free.
std::intptr_t format(std::intptr_t file, language_e lang, bool frag, bool defer)
{
   bool formatted;

   return(format_text(file, lang, frag, defer, formatted));
}


std::intptr_t format(std::intptr_t file, language_e lang, bool frag)
{
   return(format(file, lang, frag, false));
}


std::intptr_t format(std::intptr_t file, language_e lang)
{
   return(format(file, lang, false, false));
}


// Formats the text first and then dumps the resulting chunk list, so the dump shows the chunks as
// the whole pipeline left them, not as the tokenizer produced them.
std::intptr_t debug(std::intptr_t file, language_e lang, bool frag)
{
   bool formatted;

   // Passing true for defer keeps the chunk list alive for output_parsed. The formatted text
   // itself is not wanted; when it is 0, free receives a null pointer, which does nothing.
   free(reinterpret_cast<char *>(format_text(file, lang, frag, true, formatted)));

   if (!formatted)
   {
      // Nothing was parsed: a dump of the empty list would look like success.
      return(0);
   }

   char        *buf = nullptr;
   std::size_t len  = 0;
   FILE        *mem = open_memstream(&buf, &len);

   if (mem == nullptr)
   {
      LOG_FMT(LERR, "Failed to open_memstream\n");
      // The deferred list is still held at this point, so this exit has to release it just as the
      // normal one does.
      quorvel_end();
      return(0);
   }

   output_parsed(mem);
   fflush(mem);
   fclose(mem);
   // Must come after output_parsed, which needs the chunks that this call deletes.
   quorvel_end();
   return(hand_over(buf, len));
}


std::intptr_t debug(std::intptr_t file, language_e lang)
{
   return(debug(file, lang, false));
}


// The option_ functions take the option as their first parameter so that they can be bound like
// methods. A null C string becomes an empty one here, since building a std::string from null is
// undefined.
std::string option_description(const GenericOption &opt)
{
   return((opt.description() != nullptr) ? opt.description() : "");
}


std::string option_name(const GenericOption &opt)
{
   return((opt.name() != nullptr) ? opt.name() : "");
}


std::vector<std::string> option_possible_values(const GenericOption &opt)
{
   std::vector<std::string> values;

   // The list is an array closed by a null pointer; an option without such a list gives null, and
   // the result is then an empty vector.
   for (const char *const *v = opt.possibleValues(); v != nullptr && *v != nullptr; ++v)
   {
      values.emplace_back(*v);
   }
   return(values);
}


std::string option_default(const GenericOption &opt)
{
   return(opt.defaultStr());
}


std::string option_min(const GenericOption &opt)
{
   return(opt.minStr());
}


std::string option_max(const GenericOption &opt)
{
   return(opt.maxStr());
}


// Reports a refused value only through the false result; unlike option_set_value it writes no log
// message of its own.
bool option_set(GenericOption &opt, const std::string &value)
{
   return(opt.read(value.c_str()));
}


std::string option_value(const GenericOption &opt)
{
   return(opt.str());
}


std::string group_description(const OptionGroup &group)
{
   return((group.description != nullptr) ? group.description : "");
}

} // namespace binding


namespace
{

//! The typed "value" member of the option classes.
template<typename T>
T typed_value(const Option<T> &opt)
{
   // The call operator yields the value in its own type, whereas option_value always gives text.
   return(opt());
}


//! Token types that the host does not see.
bool token_hidden(c_token_t t)
{
   // The loop in dummyFcn exposes every token type not listed here, so a new one becomes visible
   // to the host unless it is added to these cases.
   switch (t)
   {
   case CT_PARENT_NOT_SET:
   case CT_FORM_FEED:
   case CT_CONSTEXPR:
   case CT_SHIFT:
   case CT_CASE_ELLIPSIS:
   case CT_PPAREN_OPEN:
   case CT_PPAREN_CLOSE:
   case CT_LPAREN_OPEN:
   case CT_LPAREN_CLOSE:
   case CT_MACRO_FUNC_CALL:
   case CT_EXECUTION_CONTEXT:
      return(true);

   default:
      return(false);
   }
}

} // namespace


void dummyFcn()
{
   using namespace qvl_bind;

#ifndef __EMSCRIPTEN__
   // Outside Emscripten the declarations gather in a registry; emptying it first keeps a repeated
   // call from registering everything twice.
   registry().clear();
#endif

   enum_<option_type_e>("OptionType")
      .value("BOOL", OT_BOOL)
      .value("IARF", OT_IARF)
      .value("LINEEND", OT_LINEEND)
      .value("TOKENPOS", OT_TOKENPOS)
      .value("NUM", OT_NUM)
      .value("UNUM", OT_UNUM)
      .value("STRING", OT_STRING);

   enum_<iarf_e>("IARF")
      .value("IGNORE", IARF_IGNORE)
      .value("ADD", IARF_ADD)
      .value("REMOVE", IARF_REMOVE)
      .value("FORCE", IARF_FORCE);

   enum_<line_end_e>("LineEnd")
      .value("LF", LE_LF)
      .value("CRLF", LE_CRLF)
      .value("CR", LE_CR)
      .value("AUTO", LE_AUTO);

   enum_<token_pos_e>("TokenPos")
      .value("IGNORE", TP_IGNORE)
      .value("BREAK", TP_BREAK)
      .value("FORCE", TP_FORCE)
      .value("LEAD", TP_LEAD)
      .value("TRAIL", TP_TRAIL)
      .value("JOIN", TP_JOIN)
      .value("LEAD_BREAK", TP_LEAD_BREAK)
      .value("LEAD_FORCE", TP_LEAD_FORCE)
      .value("TRAIL_BREAK", TP_TRAIL_BREAK)
      .value("TRAIL_FORCE", TP_TRAIL_FORCE);

   {
      auto log_type = enum_<log_sev_t>("LogType");

      // The names come from the table of severities, so the host's list follows that table without
      // a second copy here.
      for (const auto &entry : log_sev_names)
      {
         log_type.value(entry.name, entry.sev);
      }
   }

   {
      auto token_type = enum_<c_token_t>("TokenType");

      for (std::size_t i = 0; i < CT_TOKEN_COUNT; ++i)
      {
         const auto t = static_cast<c_token_t>(i);

         if (!token_hidden(t))
         {
            token_type.value(get_token_name(t), t);
         }
      }
   }

   enum_<binding::language_e>("Language")
      .value("C", binding::LANGUAGE_C)
      .value("CPP", binding::LANGUAGE_CPP)
      .value("D", binding::LANGUAGE_D)
      .value("CS", binding::LANGUAGE_CS)
      .value("JAVA", binding::LANGUAGE_JAVA)
      .value("OC", binding::LANGUAGE_OC)
      .value("VALA", binding::LANGUAGE_VALA)
      .value("PAWN", binding::LANGUAGE_PAWN)
      .value("ECMA", binding::LANGUAGE_ECMA);

   // Member functions and free functions are mixed: a free one, such as option_set, receives the
   // object as its first argument.
   class_<GenericOption>("GenericOption")
      .function("type", &GenericOption::type)
      .function("description", &binding::option_description)
      .function("name", &binding::option_name)
      .function("possible_values", &binding::option_possible_values)
      .function("default", &binding::option_default)
      .function("min", &binding::option_min)
      .function("max", &binding::option_max)
      .function("is_default", &GenericOption::isDefault)
      .function("reset", &GenericOption::reset)
      .function("set", &binding::option_set)
      .function("value", &binding::option_value);

   // This class and the typed ones after it name GenericOption as base, so they inherit its
   // functions and replace only "value", which then returns an enum, number or string instead of
   // the generic text form.
   class_<Option<iarf_e>, base<GenericOption> >("OptionIARF")
      .function("value", &typed_value<iarf_e>);

   class_<Option<line_end_e>, base<GenericOption> >("OptionLineEnd")
      .function("value", &typed_value<line_end_e>);

   class_<Option<token_pos_e>, base<GenericOption> >("OptionTokenPos")
      .function("value", &typed_value<token_pos_e>);

   class_<Option<unsigned>, base<GenericOption> >("OptionUnsigned")
      .function("value", &typed_value<unsigned>);

   class_<Option<int>, base<GenericOption> >("OptionSigned")
      .function("value", &typed_value<int>);

   class_<Option<std::string>, base<GenericOption> >("OptionString")
      .function("value", &typed_value<std::string>);

   class_<OptionGroup>("OptionGroup")
      .property("description", &binding::group_description)
      .property("options", &OptionGroup::options);

   // The vector types returned by possible_values, get_options and get_groups have to be
   // registered themselves, or the host could not read the results.
   register_vector<std::string>("strings");
   register_vector<GenericOption *>("options");
   register_vector<OptionGroup *>("groups");

   function("_initialize", &binding::initialize);
   function("destruct", &binding::destruct);
   function("get_version", &binding::get_version);
   function("add_keyword", &binding::add_keyword);
   function("clear_keywords", &binding::clear_keywords);
   function("reset_options", &binding::reset_options);
   function("option_reset_value", &binding::option_reset_value);
   function("option_set_value", &binding::option_set_value);
   function("option_get_value", &binding::option_get_value);
   // The text is passed as an address in memory, here and in _quorvel and _debug, so the caller
   // has to place a NUL-terminated copy there first and release it afterwards.
   function("_load_config", &binding::load_config);
   // The bare name is ambiguous between three functions, so the signature picks one; the host then
   // chooses among the same-named entries by argument count.
   function("show_config", select_overload<std::string(bool, bool)>(&binding::show_config));
   function("show_config", select_overload<std::string(bool)>(&binding::show_config));
   function("show_config", select_overload<std::string()>(&binding::show_config));
   function("log_type_enable", &binding::log_type_enable);
   function("log_type_show_name", &binding::log_type_show_name);
   function("quiet", &binding::quiet);
   // The elements are plain pointers, which the binding library accepts only with this explicit
   // permission.
   function("get_options", &binding::get_options, allow_raw_pointers());
   function("get_groups", &binding::get_groups, allow_raw_pointers());
   function("_quorvel",
            select_overload<std::intptr_t(std::intptr_t, binding::language_e, bool, bool)>(&binding::format));
   function("_quorvel",
            select_overload<std::intptr_t(std::intptr_t, binding::language_e, bool)>(&binding::format));
   function("_quorvel",
            select_overload<std::intptr_t(std::intptr_t, binding::language_e)>(&binding::format));
   function("_debug",
            select_overload<std::intptr_t(std::intptr_t, binding::language_e, bool)>(&binding::debug));
   function("_debug",
            select_overload<std::intptr_t(std::intptr_t, binding::language_e)>(&binding::debug));
}


#ifdef __EMSCRIPTEN__
// The macro runs its body when the module is loaded, so a script host needs no call of its own; in
// other builds dummyFcn has to be called explicitly.
EMSCRIPTEN_BINDINGS(quorvel)
{
   dummyFcn();
}
#endif

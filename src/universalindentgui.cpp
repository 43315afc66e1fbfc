/**
 * @file universalindentgui.cpp
 * The --universalindent export: every option described for the Universal
 * Indent GUI front end, which shows them as editable controls.
 */
#include "universalindentgui.h"

#include "log_rules.h"
#include "logger.h"
#include "quorvel.h"
#include "qvl_tools.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace quorvel;


namespace
{

constexpr log_sev_t LUIG_RULE = static_cast<log_sev_t>(255);

//! Where the front end finds the option documentation.
const char *const MANUAL_URL = "https://quorvel.org/config.txt";

//! The header lines between the file types and the version.
const char *const HEADER_BLOCK =
   "indenterFileName=quorvel\n"
   "indenterName=Quorvel (C, C++, C#, ObjectiveC, D, Java, Pawn, VALA)\n"
   "inputFileName=indentinput\n"
   "inputFileParameter=\"-f \"\n"
   "manual=%s\n"
   "outputFileName=indentoutput\n"
   "outputFileParameter=\"-o \"\n"
   "stringparaminquotes=false\n"
   "parameterOrder=ipo\n"
   "showHelpParameter=-h\n"
   "stringparaminquotes=false\n"
   "useCfgFileParameter=\"-c \"\n";


//! The title of a group without its leading and trailing line feed.
std::string strip_nl(const char *text)
{
   // A null title counts as an empty string, since a std::string built from a null pointer would
   // be undefined behaviour.
   std::string s = (text != nullptr) ? text : "";

   // Only one line feed goes from each end, so "\nSpacing\n\n" keeps one at its end.
   if (!s.empty() && s.front() == '\n')
   {
      s.erase(0, 1);
   }

   // The emptiness test is repeated because the first step can use up the whole text: for "\n"
   // nothing is left here, and back() on an empty string is undefined.
   if (!s.empty() && s.back() == '\n')
   {
      s.pop_back();
   }
   return(s);
}


/**
 * A value as the front end's reader gets it back: unchanged as long as it
 * holds nothing that would end the line or be taken as quoting; else
 * between double quotes with the quote, the backslash and line ends escaped.
 */
std::string ini_value(const std::string &value)
{
   // A value without any of these four characters goes out without quotes. One that holds a"b
   // falls through and becomes "a\"b", outer quotes included.
   if (value.find_first_of("\"\\\n\r") == std::string::npos)
   {
      return(value);
   }
   std::string out = "\"";

   for (const char ch : value)
   {
      switch (ch)
      {
      case '"':
         out += "\\\"";
         break;

      case '\\':
         out += "\\\\";
         break;

      case '\n':
         out += "\\n";
         break;

      case '\r':
         out += "\\r";
         break;

      default:
         out += ch;
         break;
      }
   }
   out += '"';
   return(out);
}


// Writes count labels joined by "|", each preceded by the option's number and followed by suffix.
// With idx 7, the labels "Ignore " and "Add " and the suffix "Sp Arith", the quoted text is
// (7)Ignore Sp Arith|(7)Add Sp Arith. The number is the option's, so it stays the same for every
// label. count must not exceed the length of labels, as nothing here checks it.
void print_readable_choices(FILE *out, std::size_t idx, const char *const *labels,
                            std::size_t count, const std::string &suffix)
{
   fputs("ChoicesReadable=\"", out);

   for (std::size_t i = 0; i < count; ++i)
   {
      fprintf(out, "%s(%zu)%s%s", (i == 0) ? "" : "|", idx, labels[i], suffix.c_str());
   }
   fputs("\"\n", out);
}


// Writes one INI section. idx is the option's running number over all groups, group_idx the
// position of its group; print_universal_indent_cfg supplies both.
void print_option(FILE *out, GenericOption *option, std::size_t idx, std::size_t group_idx)
{
   const std::string readable = universal_indent_readable_name(option->name());
   const std::string name     = option->name();

   fprintf(out, "\n[%s]\n", readable.c_str());
   fprintf(out, "Category=%zu\n", group_idx);
   // The title is stripped before it is escaped, otherwise its outer line feeds would turn into
   // line-break tags. Escaping also keeps quotes in the text from ending the quoted value, which
   // stays open until the closing html tag is written below.
   fprintf(out, "Description=\"<html>(%zu)%s", idx,
           universal_indent_escape(strip_nl(option->description())).c_str());

   const std::string def = option->defaultStr();

   if (!def.empty())
   {
      fprintf(out, "<br/><br/>Default: %s", universal_indent_escape(def).c_str());
   }
   fputs("</html>\"\n", out);

   log_rule3(LUIG_RULE, __func__, __LINE__, "indent_with_tabs");

   const bool is_iwt = (name == "indent_with_tabs");
   fprintf(out, "Enabled=%s\n", is_iwt ? "true" : "false");

   // This option is handled by name ahead of the type switch, because its numbers 0 to 2 are
   // offered as named choices instead of a numeric field. The early return means it writes its own
   // ValueDefault line.
   if (is_iwt)
   {
      static const char *const labels[] =
      {
         "Spaces only",
         "Indent with tabs, align with spaces",
         "Indent and align with tabs",
      };
      fputs("EditorType=multiple\n", out);
      fprintf(out, "Choices=\"%s=0|%s=1|%s=2\"\n", name.c_str(), name.c_str(), name.c_str());
      print_readable_choices(out, idx, labels, 3, "");
      fprintf(out, "ValueDefault=%s\n", option->str().c_str());
      return;
   }

   switch (option->type())
   {
   case OT_BOOL:
      fputs("EditorType=boolean\n", out);
      print_option_choices(out, option, "TrueFalse");
      break;

   case OT_IARF:
   {
      // The labels end in a blank because the readable option name is appended to them. Their
      // order and number have to match what possibleValues() yields, since the Choices line is
      // built from that list and this one from the array.
      static const char *const labels[] = { "Ignore ", "Add ", "Remove ", "Force " };
      fputs("EditorType=multiple\n", out);
      print_option_choices(out, option, "Choices");
      print_readable_choices(out, idx, labels, 4, readable);
      break;
   }

   case OT_LINEEND:
   {
      static const char *const labels[] =
      {
         "Newlines Unix", "Newlines Win", "Newlines Mac", "Newlines Auto",
      };
      fputs("EditorType=multiple\n", out);
      print_option_choices(out, option, "Choices");
      print_readable_choices(out, idx, labels, 4, "");
      break;
   }

   case OT_TOKENPOS:
   {
      // The count passed below is a literal, so adding or removing a label means changing the 10
      // as well.
      static const char *const labels[] =
      {
         "Ignore ", "Break ", "Force ", "Lead ", "Trail ", "Join ",
         "Lead Break ", "Lead Force ", "Trail Break ", "Trail Force ",
      };
      fputs("EditorType=multiple\n", out);
      print_option_choices(out, option, "Choices");
      print_readable_choices(out, idx, labels, 10, readable);
      break;
   }

   case OT_NUM:
   case OT_UNUM:
      fputs("EditorType=numeric\n", out);
      fprintf(out, "CallName=\"%s=\"\n", name.c_str());
      fprintf(out, "MinVal=%s\n", option->minStr().c_str());
      fprintf(out, "MaxVal=%s\n", option->maxStr().c_str());
      break;

   case OT_STRING:
      fprintf(out, "CallName=%s=\n", name.c_str());
      fputs("EditorType=string\n", out);
      break;

   default:
      // An unhandled type ends the whole program, so a new option type needs its own case here
      // before any option uses it. The log is flushed first so that its pending text is not lost.
      fprintf(stderr, "FATAL: Illegal option type %d for '%s'\n",
              static_cast<int>(option->type()), option->name());
      log_flush(true);
      exit(70);
   }
   // This is the current value from str(); the built-in default from defaultStr() appears only in
   // the description.
   fprintf(out, "ValueDefault=%s\n", ini_value(option->str()).c_str());
}

} // namespace


std::vector<OptionGroup *> get_option_groups()
{
   std::vector<OptionGroup *> groups;

   // The registry is walked by index until the first null, which ends the list.
   for (std::size_t i = 0; OptionGroup *g = get_option_group(i); ++i)
   {
      groups.push_back(g);
   }
   return(groups);
}


void print_option_choices(FILE *out, GenericOption *option, const char *key)
{
   fprintf(out, "%s=", key);

   const char *const *values = option->possibleValues();

   // A null list gives just the key and "=". Looking at values[i + 1] stays within the array
   // because values[i] is not the terminating null. For values a and b of option opt the line
   // reads Choices=opt=a|opt=b.
   for (std::size_t i = 0; values != nullptr && values[i] != nullptr; ++i)
   {
      fprintf(out, "%s=%s%s", option->name(), values[i],
              (values[i + 1] != nullptr) ? "|" : "");
   }
   fputc('\n', out);
}


std::string universal_indent_escape(const std::string &text)
{
   std::string out;

   out.reserve(text.size() + text.size() / 8);

   // A single pass over the input keeps the ampersands of inserted entities from being escaped
   // again, as successive replacements would do.
   for (const char ch : text)
   {
      switch (ch)
      {
      case '\n':
         out += "<br/>";
         break;

      case '&':
         out += "&amp;";
         break;

      case '<':
         out += "&lt;";
         break;

      case '>':
         out += "&gt;";
         break;

      case '"':
         out += "&quot;";
         break;

      case '\\':
         out += "&#92;";
         break;

      default:
         out += ch;
         break;
      }
   }
   return(out);
}


std::string universal_indent_readable_name(const char *name)
{
   std::string r    = (name != nullptr) ? name : "";
   bool        word = true;

   for (char &ch : r)
   {
      if (ch == '_')
      {
         ch   = ' ';
         word = true;
      }
      else if (word)
      {
         // The cast keeps bytes above 0x7F from arriving as negative numbers where char is signed.
         ch   = static_cast<char>(qvl_toupper(static_cast<unsigned char>(ch)));
         word = false;
      }
   }
   return(r);
}


bool print_universal_indent_cfg(FILE *out)
{
   const auto groups = get_option_groups();

   // The number of the first option of each group, for the categories line.
   std::vector<std::size_t> first_idx;
   std::size_t              idx = 0;

   first_idx.reserve(groups.size());

   // Groups of 3, 2 and 4 options get the numbers 0, 3 and 5. An empty group shares its number
   // with the group after it.
   for (const auto *g : groups)
   {
      first_idx.push_back(idx);
      idx += g->options.size();
   }

   fputs("[header]\n", out);
   fputs("categories", out);

   for (std::size_t i = 0; i < groups.size(); ++i)
   {
      fprintf(out, "%s(%zu)%s", (i == 0) ? "=" : "|", first_idx[i],
              strip_nl(groups[i]->description).c_str());
   }
   fputc('\n', out);

   fputs("cfgFileParameterEnding=cr\n", out);
   fputs("configFilename=quorvel.cfg\n", out);

   fputs("fileTypes", out);
   int         ext_idx = 0;
   bool        first   = true;
   const char *ext;

   // The loop body leaves ext_idx alone; get_file_extension has to advance it and return null at
   // the end.
   while ((ext = get_file_extension(ext_idx)) != nullptr)
   {
      fprintf(out, "%s*%s", first ? "=" : "|", ext);
      first = false;
   }
   fputc('\n', out);

   // HEADER_BLOCK serves as the format string with one %s, so a literal percent sign added to it
   // must be doubled.
   fprintf(out, HEADER_BLOCK, MANUAL_URL);
   fprintf(out, "version=%s\n", CONFIG_VERSION_TEXT);

   // Counting restarts and follows the same order as the first pass, so the section numbers agree
   // with the categories line.
   idx = 0;

   for (std::size_t g = 0; g < groups.size(); ++g)
   {
      for (auto *option : groups[g]->options)
      {
         print_option(out, option, idx, g);
         ++idx;
      }
   }

   // Buffered text may fail only when it is flushed, so the flush precedes the check; ferror also
   // reports earlier failed writes.
   const bool flushed = (fflush(out) == 0);
   return(flushed && ferror(out) == 0);
}


int universal_indent_cfg_to(const char *out_name)
{
   FILE *pfile = stdout;

   if (out_name != nullptr)
   {
      pfile = fopen(out_name, "w");

      if (pfile == nullptr)
      {
         // Saved at once, because the calls that follow may change errno.
         const int err = errno;
         fprintf(stderr, "Unable to open %s for write: %s (%d)\n",
                 out_name, strerror(err), err);
         log_flush(true);
         return(1);
      }
   }
   // Cleared so that an older error is not reported as the cause of a failed write.
   errno = 0;
   bool      ok  = print_universal_indent_cfg(pfile);
   int       err = errno;

   // Closing can fail too, but its error counts only if the writing succeeded, which keeps the
   // first cause. With a null out_name this closes stdout, so nothing can be printed there
   // afterwards.
   if (fclose(pfile) != 0 && ok)
   {
      ok  = false;
      err = errno;
   }

   if (!ok)
   {
      // A failure may leave no errno behind; EIO then gives the message a meaningful text instead
      // of one for error 0.
      if (err == 0)
      {
         err = EIO;
      }
      fprintf(stderr, "Unable to write %s: %s (%d)\n",
              (out_name != nullptr) ? out_name : "stdout", strerror(err), err);
      log_flush(true);
      return(1);
   }
   return(0);
}

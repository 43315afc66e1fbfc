/**
 * @file sorting.cpp
 * Sorting of include, import and using lines.
 *
 * A run of consecutive import lines is sorted by exchanging whole lines.
 * Everything the comparison needs of a line (its sort texts, categories and
 * the other keys) is worked out once per line before sorting, so that the
 * comparisons of the selection sort cost no regular-expression matching.
 */
#include "sorting.h"

#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "newlines.h"
#include "options.h"
#include "quorvel.h"

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace quorvel;


constexpr log_sev_t LCURRENT = LSORT;


namespace
{

constexpr std::size_t kIncludeCategoriesCount = 3;


//! One include category: a regular expression over a whole include argument.
struct include_category
{
   explicit include_category(const std::string &pattern)
      : regex(pattern, std::regex::ECMAScript)
   {
   }

   std::regex regex;
};


Option<std::string> *const include_category_options[kIncludeCategoriesCount] =
{
   &options::include_category_0,
   &options::include_category_1,
   &options::include_category_2,
};

std::unique_ptr<include_category> include_categories[kIncludeCategoriesCount];

//! Matches a text that names the file being formatted; null when no pattern could be built.
std::unique_ptr<std::regex> own_file_regex;


/**
 * Builds the categories of the three options. A text that is no valid
 * regular expression is reported and counted, and its category is not used.
 */
void prepare_categories()
{
   for (std::size_t idx = 0; idx < kIncludeCategoriesCount; idx++)
   {
      const std::string &pattern = (*include_category_options[idx])();

      include_categories[idx].reset();

      if (pattern.empty())
      {
         continue;
      }

      try
      {
         include_categories[idx] = std::make_unique<include_category>(pattern);
      }
      catch (const std::regex_error &ex)
      {
         LOG_FMT(LERR, "%s(%d): include_category_%zu: '%s' is no valid regular expression (%s); that category is not used\n",
                 __func__, __LINE__, idx, pattern.c_str(), ex.what());
         cpd.error_count++;
      }
   }
}


void cleanup_categories()
{
   for (auto &cat : include_categories)
   {
      cat.reset();
   }
   own_file_regex.reset();
}


/**
 * Builds the pattern for the name of the file being formatted: the name
 * without folders and extension, escaped, after at most one leading
 * non-blank character (such as '<' or '"') and ending at a word boundary.
 */
void prepare_own_file_regex()
{
   std::string name = cpd.filename;
   const auto  slash = name.find_last_of("/\\");

   if (slash != std::string::npos)
   {
      name.erase(0, slash + 1);
   }
   const auto dot = name.rfind('.');

   if (dot != std::string::npos)
   {
      name.erase(dot);
   }

   try
   {
      static const std::regex special(R"([-[\]{}()*+?.,\^$|#\s])");
      const std::string       escaped = std::regex_replace(name, special, R"(\$&)");

      own_file_regex = std::make_unique<std::regex>(R"(\S?)" + escaped + R"(\b.*)");
   }
   catch (const std::regex_error &)
   {
      own_file_regex.reset();   // no pattern: no text names the file
   }
}


bool text_contains_filename_without_ext(const qvl_text &text)
{
   return(  own_file_regex != nullptr
         && std::regex_match(text.c_str(), *own_file_regex));
}


//! The category of a chunk: the first category whose expression matches its whole text, else 3.
int get_chunk_priority(const chunk_t *pc)
{
   for (std::size_t idx = 0; idx < kIncludeCategoriesCount; idx++)
   {
      if (  include_categories[idx] != nullptr
         && std::regex_match(pc->text(), include_categories[idx]->regex))
      {
         return(static_cast<int>(idx));
      }
   }
   return(static_cast<int>(kIncludeCategoriesCount));
}


//! The text of an include argument without its closing delimiter, else the whole text.
qvl_text chunk_sort_str(const chunk_t *pc)
{
   if (  get_chunk_parent_type(const_cast<chunk_t *>(pc)) == CT_PP_INCLUDE
      && pc->len() > 0)
   {
      return(qvl_text(pc->str, 0, pc->len() - 1));
   }
   return(pc->str);
}


//! The text up to, not including, its last '.'.
qvl_text get_text_without_ext(const qvl_text &text)
{
   const int dot = text.rfind(".", text.size());   // from the end

   if (dot < 0)
   {
      return(text);
   }
   return(qvl_text(text, 0, static_cast<std::size_t>(dot)));
}


bool has_dot(const qvl_text &text)
{
   return(text.find(".") >= 0);
}


//! The keys of one chunk of an import line.
struct sort_token_t
{
   chunk_t  *pc;
   qvl_text sort_str;      //!< the sort string
   qvl_text key;           //!< the sort string, without extension when extensions are ignored
   int      category;
   bool     names_file;    //!< key names the file being formatted
   bool     dotted;        //!< the sort string holds a '.'
};


//! One import line of a run: its entry chunk and the chunks its comparison visits.
struct sort_entry_t
{
   chunk_t                   *entry;
   std::vector<sort_token_t> tokens;
   bool                      ends_in_newline;   //!< the visited chunks end at a newline, not at the list end
};


sort_token_t make_token(chunk_t *pc)
{
   sort_token_t tok;

   tok.pc       = pc;
   tok.sort_str = chunk_sort_str(pc);
   tok.key      = options::mod_sort_incl_import_ignore_extension()
                  ? get_text_without_ext(tok.sort_str) : tok.sort_str;
   tok.category   = get_chunk_priority(pc);
   tok.names_file = options::mod_sort_incl_import_prioritize_filename()
                    && text_contains_filename_without_ext(tok.key);
   tok.dotted = has_dot(tok.sort_str);
   return(tok);
}


//! The chunks of entry's line that a comparison steps through, a member '.' passed over.
sort_entry_t make_entry(chunk_t *entry)
{
   sort_entry_t res;

   res.entry = entry;
   chunk_t *pc = entry;

   while (  pc != nullptr
         && !chunk_is_newline(pc))
   {
      res.tokens.push_back(make_token(pc));
      pc = chunk_get_next(pc);

      if (chunk_is_token(pc, CT_MEMBER))
      {
         pc = chunk_get_next(pc);
      }
   }
   res.ends_in_newline = (pc != nullptr);
   return(res);
}


//! Which of two chunks sorts first; 0 when the table cannot tell them apart.
int compare_tokens(const sort_token_t &t1, const sort_token_t &t2, bool case_sensitive)
{
   if (  options::mod_sort_incl_import_prioritize_filename()
      && t1.names_file != t2.names_file)
   {
      return(t1.names_file ? -1 : 1);
   }

   if (  options::mod_sort_incl_import_prioritize_extensionless()
      && t1.dotted != t2.dotted)
   {
      return(t1.dotted ? 1 : -1);
   }

   if (options::mod_sort_incl_import_prioritize_angle_over_quotes())
   {
      if (  t1.key[0] == '<'
         && t2.key[0] == '"')
      {
         return(-1);
      }

      if (  t1.key[0] == '"'
         && t2.key[0] == '<')
      {
         return(1);
      }
   }

   if (t1.category != t2.category)
   {
      return(t1.category - t2.category);
   }
   const std::size_t len = std::min(t1.key.size(), t2.key.size());
   const int         ret = qvl_text::compare(t1.key, t2.key, len, case_sensitive);

   if (ret != 0)
   {
      return(ret);
   }

   if (t1.pc->len() != t2.pc->len())
   {
      return(static_cast<int>(t1.pc->len()) - static_cast<int>(t2.pc->len()));
   }
   return(0);
}


//! Negative when e1's line sorts before e2's, 0 when they hold the same import.
int compare_chunks(const sort_entry_t &e1, const sort_entry_t &e2, bool case_sensitive)
{
   if (e1.entry == e2.entry)
   {
      return(0);
   }
   const std::size_t n1 = e1.tokens.size();
   const std::size_t n2 = e2.tokens.size();
   std::size_t       idx = 0;

   for ( ; idx < n1 && idx < n2; idx++)
   {
      const int ret = compare_tokens(e1.tokens[idx], e2.tokens[idx], case_sensitive);

      if (ret != 0)
      {
         return(ret);
      }
   }
   // The walk ended: the line that ends first sorts first.
   const bool first_missing   = (idx == n1 && !e1.ends_in_newline);
   const bool first_at_nl     = (idx == n1 && e1.ends_in_newline);
   const bool second_at_nl    = (idx == n2 && e2.ends_in_newline);

   if (  first_missing
      || !second_at_nl)
   {
      return(-1);
   }
   return(first_at_nl ? 0 : 1);
}


//! Whether the two lines hold the same chunk texts one for one.
bool same_tokens(const sort_entry_t &e1, const sort_entry_t &e2)
{
   if (e1.tokens.size() != e2.tokens.size())
   {
      return(false);
   }

   for (std::size_t idx = 0; idx < e1.tokens.size(); idx++)
   {
      if (!e1.tokens[idx].pc->str.equals(e2.tokens[idx].pc->str))
      {
         return(false);
      }
   }
   return(true);
}


//! A selection sort that exchanges the lines of the run.
void do_the_sort(std::vector<sort_entry_t *> &entries)
{
   LOG_FUNC_ENTRY();
   const bool        case_sensitive = options::mod_sort_case_sensitive();
   const std::size_t num            = entries.size();

   for (std::size_t start = 0; start + 1 < num; start++)
   {
      std::size_t min_idx = start;

      for (std::size_t idx = start + 1; idx < num; idx++)
      {
         if (compare_chunks(*entries[idx], *entries[min_idx], case_sensitive) < 0)
         {
            min_idx = idx;
         }
      }

      if (min_idx != start)
      {
         chunk_swap_lines(entries[start]->entry, entries[min_idx]->entry);
         std::swap(entries[start], entries[min_idx]);
      }
   }
}


//! Grouping: every line of the run ends with one line break (counted for each line).
void remove_blank_lines_between_imports(const std::vector<sort_entry_t *> &entries)
{
   LOG_FUNC_ENTRY();

   for (std::size_t idx = 0; idx + 1 < entries.size(); idx++)
   {
      chunk_t *nl = chunk_get_next_nl(entries[idx]->entry);

      if (nl != nullptr)
      {
         nl->nl_count = 1;
      }
      mark_change(__func__, __LINE__);
   }
}


//! A blank line before the line of pc, where one may stand.
void blankline_add_before(chunk_t *pc)
{
   chunk_t *nl = newline_add_before(chunk_first_on_line(pc));

   if (  nl != nullptr
      && nl->nl_count < 2)
   {
      double_newline(nl);
   }
}


//! Blank lines between the groups of a sorted run.
void group_imports_by_adding_newlines(const std::vector<sort_entry_t *> &entries)
{
   LOG_FUNC_ENTRY();
   const std::size_t num = entries.size();

   // 1: another first character (such as '<' after '"')
   for (std::size_t idx = 1; idx < num; idx++)
   {
      const chunk_t *prev = entries[idx - 1]->entry;
      const chunk_t *cur  = entries[idx]->entry;
      const int     ch_p  = prev->str.empty() ? -1 : prev->str[0];
      const int     ch_c  = cur->str.empty() ? -1 : cur->str[0];

      if (ch_p != ch_c)
      {
         blankline_add_before(entries[idx]->entry);
      }
   }

   // 2: a name with a '.' next to one without
   for (std::size_t idx = 1; idx < num; idx++)
   {
      if (has_dot(entries[idx - 1]->entry->str) != has_dot(entries[idx]->entry->str))
      {
         blankline_add_before(entries[idx]->entry);
      }
   }

   // 3: another category
   for (std::size_t idx = 1; idx < num; idx++)
   {
      if (entries[idx - 1]->tokens.front().category != entries[idx]->tokens.front().category)
      {
         blankline_add_before(entries[idx]->entry);
      }
   }

   // 4: after the header of the file being formatted
   for (std::size_t idx = 1; idx < num; idx++)
   {
      if (  text_contains_filename_without_ext(entries[idx - 1]->tokens.front().sort_str)
         && !text_contains_filename_without_ext(entries[idx]->tokens.front().sort_str))
      {
         blankline_add_before(entries[idx]->entry);
      }
   }
}


/**
 * Deletes the line of pc up to and including its newline; a comment on the
 * line and what follows it stay.
 */
void delete_chunks_on_line_having_chunk(chunk_t *pc)
{
   chunk_t *cur = chunk_first_on_line(pc);

   while (  cur != nullptr
         && !chunk_is_comment(cur))
   {
      chunk_t    *next  = chunk_get_next(cur);
      const bool at_end = chunk_is_newline(cur);

      chunk_del(cur);

      if (at_end)
      {
         break;
      }
      cur = next;
   }
}


/**
 * Grouping: of two neighbouring lines that hold the same import the first
 * goes. Only lines whose chunks have the very same texts count as the same:
 * lines that compare equal only because extensions are ignored ("a.h" and
 * "a.c") name different files and both stay.
 */
void dedupe_imports(const std::vector<sort_entry_t *> &entries)
{
   LOG_FUNC_ENTRY();
   const bool case_sensitive = options::mod_sort_case_sensitive();

   for (std::size_t idx = 1; idx < entries.size(); idx++)
   {
      if (  compare_chunks(*entries[idx - 1], *entries[idx], case_sensitive) == 0
         && same_tokens(*entries[idx - 1], *entries[idx]))
      {
         LOG_FMT(LSORT, "%s(%d): deleting the repeated line %u\n",
                 __func__, __LINE__, entries[idx - 1]->entry->orig_line);
         delete_chunks_on_line_having_chunk(entries[idx - 1]->entry);
      }
   }
}


void sort_run(std::vector<chunk_t *> &run)
{
   LOG_FUNC_ENTRY();
   std::vector<sort_entry_t> lines;

   lines.reserve(run.size());

   for (chunk_t *entry : run)
   {
      lines.push_back(make_entry(entry));
   }
   std::vector<sort_entry_t *> entries;

   entries.reserve(lines.size());

   for (sort_entry_t &line : lines)
   {
      entries.push_back(&line);
   }
   log_rule_B("mod_sort_incl_import_grouping_enabled");

   if (options::mod_sort_incl_import_grouping_enabled())
   {
      remove_blank_lines_between_imports(entries);
      do_the_sort(entries);
      group_imports_by_adding_newlines(entries);
      dedupe_imports(entries);
   }
   else
   {
      do_the_sort(entries);
   }
}

} // namespace


void sort_imports()
{
   LOG_FUNC_ENTRY();

   prepare_categories();
   prepare_own_file_regex();

   const bool grouping = options::mod_sort_incl_import_grouping_enabled();

   std::vector<chunk_t *> run;
   chunk_t                *imp      = nullptr;
   chunk_t                *end      = nullptr;
   bool                   have_last = false;
   std::size_t            last_line = 0;   // orig_line of the entry of the line before

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; )
   {
      chunk_t *next = chunk_get_next(pc);

      if (  grouping
         && have_last
         && pc->orig_line > last_line + 128)
      {
         break;
      }

      if (chunk_is_newline(pc))
      {
         // A line that a backslash-newline continues is no line of its
         // own: moving it would join another line to its directive.
         const bool is_import = (  imp != nullptr
                                && end != nullptr
                                && chunk_is_token(pc, CT_NEWLINE)
                                && !chunk_is_newline(imp)
                                && (  chunk_is_token(end, CT_SEMICOLON)
                                   || imp->flags.test(PCF_IN_PREPROC)));

         // Read now: the sort below may delete the entry as a repeated line.
         const std::size_t imp_line = is_import ? imp->orig_line : 0;

         if (is_import)
         {
            run.push_back(imp);
         }

         if (  !is_import
            || (  !grouping
               && pc->nl_count > 1)
            || (  grouping
               && have_last
               && pc->orig_line > last_line + 32)
            || next == nullptr)
         {
            if (run.size() > 1)
            {
               sort_run(run);
            }
            run.clear();
         }
         have_last = is_import;
         last_line = imp_line;
         imp       = nullptr;
         end       = nullptr;
      }
      else if (chunk_is_token(pc, CT_IMPORT))
      {
         log_rule_B("mod_sort_import");

         if (options::mod_sort_import())
         {
            imp = next;
         }
      }
      else if (chunk_is_token(pc, CT_USING))
      {
         log_rule_B("mod_sort_using");

         if (options::mod_sort_using())
         {
            imp = next;
         }
      }
      else if (chunk_is_token(pc, CT_PP_INCLUDE))
      {
         log_rule_B("mod_sort_include");

         if (options::mod_sort_include())
         {
            imp = next;
            end = pc;
         }
      }
      else if (!chunk_is_comment(pc))
      {
         end = pc;
      }
      pc = next;
   }
   cleanup_categories();
}

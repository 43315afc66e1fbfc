/**
 * Benchmark: formats a large generated C text (and any files named on the
 * command line) through the whole pipeline into the in-memory copy, and
 * prints lines per second and the peak memory of the process.
 *
 * Then it times every stage of the pipeline on a generated C++ text at one
 * size and at ten times that size, and prints how much each stage's time
 * grew. A stage that works in linear time grows about ten times (up to some
 * thirty times, as the large text no longer fits the processor's caches);
 * one that rescans the list per chunk (a search cache lost, a walk back to
 * the head of the file) grows about a hundred times and is marked (when
 * it takes long enough at the large size for the ratio to mean something). The text holds
 * the shapes that such faults show on: one statement of thousands of
 * comparisons and thousands of statements with conditions and braced
 * initialisers, all growing with the size.
 *
 *    quorvel_bench [--lines N] [--stage-lines M] [file.c ...]
 *    quorvel_bench --stages-of file.c   (the time of every stage on one file)
 *
 * --config FILE loads an option file first, as the formatter's -c does: the
 * stages then run with its values, and a stage that an option switches on
 * appears with its time.
 */
#include "align_nl_cont.h"
#include "align_preprocessor.h"
#include "align_trailing_comments.h"
#include "brace_cleanup.h"
#include "braces.h"
#include "combine.h"
#include "combine_labels.h"
#include "enum_cleanup.h"
#include "indent.h"
#include "newlines.h"
#include "option.h"
#include "options.h"
#include "output.h"
#include "parens.h"
#include "parent_for_pp.h"
#include "quorvel.h"
#include "remove_extra_returns.h"
#include "semicolons.h"
#include "sorting.h"
#include "space.h"
#include "tokenize.h"
#include "tokenize_cleanup.h"
#include "unicode.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>


namespace
{

//! A C text of about `lines` lines with the usual mix of constructs.
std::string generate_source(std::size_t lines)
{
   std::string text;

   text.reserve(lines * 32);
   text += "#include <stdio.h>\n#include <stdlib.h>\n\n";
   std::size_t count = 3;
   std::size_t fn    = 0;

   while (count < lines)
   {
      char buf[1024];
      std::snprintf(buf, sizeof(buf),
                    "/* function %zu */\n"
                    "static int fn_%zu(int a, const char *s)\n"
                    "{\n"
                    "\tint  total = 0;   \n"
                    "\tfor (int i = 0; i < a; i++) {\n"
                    "\t\tif (s[i %% 7] == 'x' && total < 100)\n"
                    "\t\t\ttotal += i * 2;   // accumulate\n"
                    "\t\telse\n"
                    "\t\t\ttotal -= 1;\n"
                    "\t}\n"
                    "#if defined(DEBUG)\n"
                    "\tprintf(\"%%d\\n\", total);\n"
                    "#endif\n"
                    "\treturn total;\n"
                    "}\n"
                    "\n",
                    fn, fn);
      text += buf;
      count += 16;
      fn++;
   }
   return(text);
}


bool read_file(const char *name, std::string &text)
{
   FILE *fp = std::fopen(name, "rb");

   if (fp == nullptr)
   {
      return(false);
   }
   char        buf[65536];
   std::size_t got;

   while ((got = std::fread(buf, 1, sizeof(buf), fp)) > 0)
   {
      text.append(buf, got);
   }
   std::fclose(fp);
   return(true);
}


//! Formats one text and prints its throughput.
void run_one(const char *label, const std::string &text)
{
   file_mem fm;

   fm.raw.assign(text.begin(), text.end());

   if (!decode_unicode(fm.raw, fm.data, fm.enc, fm.bom))
   {
      std::printf("%s: cannot decode\n", label);
      return;
   }
   std::size_t lines = 0;

   for (const char ch : text)
   {
      lines += (ch == '\n') ? 1 : 0;
   }
   cpd.filename   = label;
   cpd.lang_flags = LANG_C;

   const auto start = std::chrono::steady_clock::now();

   quorvel_file(fm, nullptr, nullptr, true);

   const auto        stop    = std::chrono::steady_clock::now();
   const std::size_t written = cpd.bout->size();

   quorvel_end();
   const double seconds = std::chrono::duration<double>(stop - start).count();
   const double rate    = (seconds > 0) ? static_cast<double>(lines) / seconds : 0.0;

   std::printf("%s: %zu lines, %zu bytes out, %.3f s, %.0f lines/s\n",
               label, lines, written, seconds, rate);
}


/**
 * A C++ text of about `lines` lines: the function blocks of the C text, a
 * statement with as many comparisons as lines, and one statement with a
 * condition and a braced initialiser per 10 lines.
 */
std::string generate_stage_source(std::size_t lines)
{
   std::string text = generate_source(lines * 8 / 10);

   text += "void chains()\n{\n   x = a";

   for (std::size_t idx = 0; idx < lines; idx++)
   {
      text += " < b";
   }
   text += ";\n";

   for (std::size_t idx = 0; idx < lines / 10; idx++)
   {
      text += "   decltype(c ? x : {1}) y; a < b;\n";
   }
   text += "}\n";
   return(text);
}


const std::deque<int> *s_stage_text = nullptr;

struct stage_t
{
   const char *name;
   void       (*run)();
};

/**
 * The stages of the per-file pipeline in its order. A stage that an option
 * switches on runs only under that option, as in the formatter, and takes no
 * time with the built-in values.
 */
const stage_t stages[] =
{
   { "tokenize",                       [] { tokenize(*s_stage_text, nullptr); } },
   { "tokenize_cleanup",               [] { tokenize_cleanup(); } },
   { "brace_cleanup",                  [] { brace_cleanup(); } },
   { "fix_symbols",                    [] { fix_symbols(); } },
   { "tokenize_trailing_return_types", [] { tokenize_trailing_return_types(); } },
   { "mark_comments",                  [] { mark_comments(); } },
   { "combine_labels",                 [] { combine_labels(); } },
   { "enum_cleanup",                   [] { enum_cleanup(); } },
   { "do_parent_for_pp",               [] { do_parent_for_pp(); } },
   { "do_braces",                      [] { do_braces(); } },
   { "remove_extra_semicolons",        [] { if (quorvel::options::mod_remove_extra_semicolon()) { remove_extra_semicolons(); } } },
   { "remove_extra_returns",           [] { if (quorvel::options::mod_remove_empty_return()) { remove_extra_returns(); } } },
   { "do_parens",                      [] { do_parens(); } },
   { "newlines_remove_newlines",       [] { if (quorvel::options::nl_remove_extra_newlines() == 2) { newlines_remove_newlines(); } } },
   { "newline_loop",                   [] { newline_loop(); } },
   { "mark_comments (again)",          [] { mark_comments(); } },
   { "balance_nested_parens",          [] { if (quorvel::options::sp_balance_nested_parens()) { space_text_balance_nested_parens(); } } },
   { "sort_imports",                   [] {
        if (  quorvel::options::mod_sort_import()
           || quorvel::options::mod_sort_include()
           || quorvel::options::mod_sort_using())
        {
           sort_imports();
        }
     } },
   { "space_text",                     [] { space_memo_open(); space_text(); } },
   { "align_preprocessor",             [] { if (quorvel::options::align_pp_define_span() != 0) { align_preprocessor(); } } },
   { "indent_preproc",                 [] { indent_preproc(); } },
   { "indent_text",                    [] { indent_text(); space_memo_close(); } },
   { "closebrace_comments",            [] {
        if (  quorvel::options::mod_add_long_switch_closebrace_comment() != 0
           || quorvel::options::mod_add_long_function_closebrace_comment() != 0
           || quorvel::options::mod_add_long_class_closebrace_comment() != 0
           || quorvel::options::mod_add_long_namespace_closebrace_comment() != 0)
        {
           add_long_closebrace_comment();
        }
     } },
   { "ifdef_comments",                 [] {
        if (  quorvel::options::mod_add_long_ifdef_else_comment() != 0
           || quorvel::options::mod_add_long_ifdef_endif_comment() != 0)
        {
           add_long_preprocessor_conditional_block_comment();
        }
     } },
   { "width_loop",                     [] { width_loop(); } },
   { "align_right_comments",           [] { align_right_comments(); } },
   { "align_backslash_newline",        [] { if (quorvel::options::align_nl_cont()) { align_backslash_newline(); } } },
   { "output_text",                    [] { output_text(nullptr); } },
};
constexpr std::size_t STAGE_COUNT = sizeof(stages) / sizeof(stages[0]);


//! Runs every stage once over text and adds each one's seconds to times.
void time_stages(const std::string &text, std::vector<double> &times, size_t lang = LANG_CPP)
{
   file_mem fm;

   fm.raw.assign(text.begin(), text.end());
   decode_unicode(fm.raw, fm.data, fm.enc, fm.bom);
   cpd.filename   = "stages";
   cpd.lang_flags = lang;
   cpd.bom        = fm.bom;
   cpd.enc        = fm.enc;
   s_stage_text   = &fm.data;

   for (std::size_t idx = 0; idx < STAGE_COUNT; idx++)
   {
      const auto start = std::chrono::steady_clock::now();

      stages[idx].run();
      const auto stop = std::chrono::steady_clock::now();

      times[idx] += std::chrono::duration<double>(stop - start).count();
   }
   quorvel_end();
   s_stage_text = nullptr;
}


/**
 * Times the stages at lines and at ten times lines and prints the growth.
 * The small size runs ten times (its total is compared with the one run of
 * the large size), which also evens out its noise.
 */
void stage_growth(std::size_t lines)
{
   const std::string   small = generate_stage_source(lines);
   const std::string   large = generate_stage_source(lines * 10);
   std::vector<double> t_small(STAGE_COUNT, 0.0);
   std::vector<double> t_large(STAGE_COUNT, 0.0);

   // One untimed run of the large text first: both sizes then work in
   // memory the process already holds, and no first touch of fresh pages
   // is counted against the large one.
   std::vector<double> warm_up(STAGE_COUNT, 0.0);

   time_stages(large, warm_up);

   for (int round = 0; round < 10; round++)
   {
      time_stages(small, t_small);
   }
   time_stages(large, t_large);

   std::printf("\nstage growth from %zu to %zu lines (linear: about x10)\n", lines, lines * 10);
   std::printf("%-32s %10s %10s %8s\n", "stage", "1x ms", "10x ms", "growth");

   for (std::size_t idx = 0; idx < STAGE_COUNT; idx++)
   {
      const double one    = t_small[idx] / 10.0;
      const double ten    = t_large[idx];
      // below a tenth of a millisecond at the large size the ratio is noise
      const bool   timed  = (ten >= 1e-4 && one > 0.0);
      const double growth = timed ? ten / one : 0.0;

      std::printf("%-32s %10.2f %10.2f %8s%s\n", stages[idx].name, one * 1000.0, ten * 1000.0,
                  timed ? (std::to_string(static_cast<int>(growth + 0.5)) + "x").c_str() : "-",
                  (timed && growth > 50.0 && ten > 0.02) ? "   <-- grows faster than its input" : "");
   }
}


//! Prints the seconds of every stage on one real file, read as C.
void file_stages(const char *name, const std::string &text)
{
   std::vector<double> times(STAGE_COUNT, 0.0);

   time_stages(text, times, LANG_C);
   std::printf("\nstages of %s (read as C)\n", name);
   double total = 0.0;

   for (std::size_t idx = 0; idx < STAGE_COUNT; idx++)
   {
      std::printf("%-32s %10.1f ms\n", stages[idx].name, times[idx] * 1000.0);
      total += times[idx];
   }
   std::printf("%-32s %10.1f ms\n", "all stages", total * 1000.0);
}

} // namespace


int main(int argc, char *argv[])
{
   std::size_t              lines       = 1000000;
   std::size_t              stage_lines = 2000;
   std::vector<const char *> files;
   const char               *stage_file = nullptr;
   const char               *config     = nullptr;

   for (int idx = 1; idx < argc; idx++)
   {
      if (  std::strcmp(argv[idx], "--lines") == 0
         && idx + 1 < argc)
      {
         lines = std::strtoul(argv[++idx], nullptr, 10);
      }
      else if (  std::strcmp(argv[idx], "--stage-lines") == 0
              && idx + 1 < argc)
      {
         stage_lines = std::strtoul(argv[++idx], nullptr, 10);
      }
      else if (  std::strcmp(argv[idx], "--stages-of") == 0
              && idx + 1 < argc)
      {
         stage_file = argv[++idx];
      }
      else if (  std::strcmp(argv[idx], "--config") == 0
              && idx + 1 < argc)
      {
         config = argv[++idx];
      }
      else
      {
         files.push_back(argv[idx]);
      }
   }
   // each result line as soon as it is known, also into a pipe or file
   std::setvbuf(stdout, nullptr, _IOLBF, 0);
   quorvel::register_options();

   if (config != nullptr)
   {
      cpd.filename = config;

      if (!quorvel::load_option_file(config))
      {
         std::printf("%s: cannot load the options\n", config);
         return(1);
      }
   }

   // The output goes only to the in-memory copy, so the writer is measured
   // without the disk.
   std::deque<std::uint8_t> bout;

   cpd.bout = &bout;

   if (stage_file != nullptr)
   {
      std::string text;

      if (!read_file(stage_file, text))
      {
         std::printf("%s: cannot read\n", stage_file);
         return(1);
      }
      file_stages(stage_file, text);
      return(0);
   }
   run_one("generated", generate_source(lines));

   for (const char *name : files)
   {
      std::string text;

      if (!read_file(name, text))
      {
         std::printf("%s: cannot read\n", name);
         continue;
      }
      run_one(name, text);
   }
   stage_growth(stage_lines);

   struct rusage usage;

   getrusage(RUSAGE_SELF, &usage);
   std::printf("peak memory: %ld KiB\n", usage.ru_maxrss);
   return(0);
}

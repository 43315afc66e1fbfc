/**
 * Benchmark: formats a large generated C text (and any files named on the
 * command line) through the whole pipeline into the in-memory copy, and
 * prints lines per second and the peak memory of the process.
 *
 *    quorvel_bench [--lines N] [file.c ...]
 */
#include "options.h"
#include "quorvel.h"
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

} // namespace


int main(int argc, char *argv[])
{
   std::size_t              lines = 1000000;
   std::vector<const char *> files;

   for (int idx = 1; idx < argc; idx++)
   {
      if (  std::strcmp(argv[idx], "--lines") == 0
         && idx + 1 < argc)
      {
         lines = std::strtoul(argv[++idx], nullptr, 10);
      }
      else
      {
         files.push_back(argv[idx]);
      }
   }
   quorvel::register_options();

   // The output goes only to the in-memory copy, so the writer is measured
   // without the disk.
   std::deque<std::uint8_t> bout;

   cpd.bout = &bout;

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
   struct rusage usage;

   getrusage(RUSAGE_SELF, &usage);
   std::printf("peak memory: %ld KiB\n", usage.ru_maxrss);
   return(0);
}

/**
 * Entry point of the formatter.
 *
 * Until the command line exists this reads the file named by "-f NAME" (or
 * the last argument) and writes it back through the stages that exist.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>


int quorvel_main(int argc, char *argv[])
{
   const char *name = nullptr;

   for (int idx = 1; idx < argc; idx++)
   {
      if (std::strcmp(argv[idx], "-f") == 0 && idx + 1 < argc)
      {
         name = argv[++idx];
      }
      else if (std::strcmp(argv[idx], "-c") == 0 && idx + 1 < argc)
      {
         ++idx;
      }
      else
      {
         name = argv[idx];
      }
   }

   if (name == nullptr)
   {
      std::fprintf(stderr, "Usage: quorvel -f FILE\n");
      return(64);
   }
   FILE *fp = std::fopen(name, "rb");

   if (fp == nullptr)
   {
      std::fprintf(stderr, "Unable to open %s: %s\n", name, std::strerror(errno));
      return(1);
   }
   std::vector<char> data;
   char              buf[65536];
   size_t            got;

   while ((got = std::fread(buf, 1, sizeof(buf), fp)) > 0)
   {
      data.insert(data.end(), buf, buf + got);
   }
   std::fclose(fp);

   if (!data.empty() && std::fwrite(data.data(), 1, data.size(), stdout) != data.size())
   {
      return(1);
   }
   return(std::fflush(stdout) == 0 ? 0 : 1);
}

/**
 * @file args.h
 * The command-line argument store: look-ups by option name that mark what
 * they consumed, so that whatever is left over can be taken as file names.
 * Also the in-place line splitter and two path helpers.
 */
#ifndef QUORVEL_ARGS_H_INCLUDED
#define QUORVEL_ARGS_H_INCLUDED

#include <cstddef>
#include <cstdint>


class Args
{
public:
   /**
    * Keeps argc and argv (not copied, not owned) and starts with no argument
    * marked as used.
    */
   Args(int argc, char **argv);
   ~Args();

   Args(const Args &)            = delete;
   Args &operator=(const Args &) = delete;

   /**
    * True when an argument equals token exactly (the program path is looked
    * at too); the first such argument is marked as used.
    */
   bool Present(const char *token);

   //! The value of the first occurrence of token, see Params.
   const char *Param(const char *token);

   /**
    * The value of the next occurrence of token at or after index.
    * An argument matches when it begins with token. A longer argument holds
    * its value after the token ("-fFILE", "--prefix=out": one '=' right
    * after the token is skipped); an argument equal to token takes the next
    * argument as its value (the empty text when there is none). Every
    * argument taken is marked as used and index moves past them.
    * Null when there is no further occurrence; index is then unchanged.
    */
   const char *Params(const char *token, std::size_t &index);

   //! Whether argument idx was consumed; false for 0 and out of range.
   bool GetUsed(std::size_t idx) const;

   //! Marks argument idx as consumed; 0 and out of range are ignored.
   void SetUsed(std::size_t idx);

   /**
    * The first argument at or after index that no look-up consumed; index
    * moves just past it. Null when none is left, index then equals the count.
    * Start at 1: the program path is never marked as used.
    */
   const char *Unused(std::size_t &index) const;

   /**
    * Splits text in place into at most num_args arguments separated by white
    * space; the quote characters ' " ` group white space into an argument
    * and a backslash takes the next character literally. Neither quotes nor
    * backslashes are kept. Text after the last allowed argument stays
    * as it was. Returns the number of arguments stored in args.
    */
   static std::size_t SplitLine(char *text, char *args[], std::size_t num_args);

protected:
   std::size_t  m_argc;       //!< number of arguments, program path included
   char         **m_argv;     //!< the arguments, not owned
   std::uint8_t *m_used_bits; //!< one bit per argument: consumed by a look-up
};


/**
 * The part of path after its last '/' or '\\' (the whole path when it has
 * neither); the empty text for a null path.
 */
const char *path_basename(const char *path);

/**
 * The length of the directory part of path, its last separator included;
 * 0 for a null path or one without separator.
 */
int path_dirname_len(const char *path);


#endif /* QUORVEL_ARGS_H_INCLUDED */

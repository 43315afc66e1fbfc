/**
 * Entry point of the formatter.
 *
 * Until the command line exists this reads the file named by "-f NAME" (or
 * the last argument) and writes it back through the stages that exist.
 */
#include "quorvel.h"

#include "align.h"
#include "align_nl_cont.h"
#include "align_oc_msg_colons.h"
#include "align_preprocessor.h"
#include "align_trailing_comments.h"
#include "args.h"
#include "backup.h"
#include "brace_cleanup.h"
#include "braces.h"
#include "chunk_list.h"
#include "combine.h"
#include "combine_labels.h"
#include "detect.h"
#include "enum_cleanup.h"
#include "indent.h"
#include "keywords.h"
#include "lang_pawn.h"
#include "log_rules.h"
#include "logger.h"
#include "logmask.h"
#include "newlines.h"
#include "option.h"
#include "options.h"
#include "options_for_QT.h"
#include "output.h"
#include "parens.h"
#include "parent_for_pp.h"
#include "quick_align_again.h"
#include "qvl_tools.h"
#include "remove_extra_returns.h"
#include "semicolons.h"
#include "sorting.h"
#include "space.h"
#include "tokenize.h"
#include "tokenize_cleanup.h"
#include "unicode.h"
#include "universalindentgui.h"
#include "width.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <vector>

#include <strings.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utime.h>

using namespace quorvel;

//! The version line of --version and of the written configuration.
#define QUORVEL_VERSION_LINE    "Quorvel_d-" QUORVEL_VERSION "_f"


static_assert(CT_NEWLINE == 7 && CT_WORD == 19 && CT_PAREN_OPEN == 152 && CT_WORD_ == 308,
              "token type values");
static_assert(CT_TOKEN_COUNT == 309, "token type count");


const char *const token_names[CT_TOKEN_COUNT] =
{
   "NONE",                  // 0
   "PARENT_NOT_SET",        // 1
   "EOF",                   // 2
   "UNKNOWN",               // 3
   "JUNK",                  // 4
   "WHITESPACE",            // 5
   "SPACE",                 // 6
   "NEWLINE",               // 7
   "NL_CONT",               // 8
   "FORM_FEED",             // 9
   "COMMENT_CPP",           // 10
   "COMMENT",               // 11
   "COMMENT_MULTI",         // 12
   "COMMENT_EMBED",         // 13
   "COMMENT_START",         // 14
   "COMMENT_END",           // 15
   "COMMENT_WHOLE",         // 16
   "COMMENT_ENDIF",         // 17
   "IGNORED",               // 18
   "WORD",                  // 19
   "NUMBER",                // 20
   "NUMBER_FP",             // 21
   "STRING",                // 22
   "STRING_MULTI",          // 23
   "IF",                    // 24
   "ELSE",                  // 25
   "ELSEIF",                // 26
   "CONSTEXPR",             // 27
   "FOR",                   // 28
   "WHILE",                 // 29
   "WHILE_OF_DO",           // 30
   "SWITCH",                // 31
   "CASE",                  // 32
   "DO",                    // 33
   "SYNCHRONIZED",          // 34
   "VOLATILE",              // 35
   "TYPEDEF",               // 36
   "STRUCT",                // 37
   "ENUM",                  // 38
   "ENUM_CLASS",            // 39
   "SIZEOF",                // 40
   "DECLTYPE",              // 41
   "RETURN",                // 42
   "BREAK",                 // 43
   "UNION",                 // 44
   "GOTO",                  // 45
   "CONTINUE",              // 46
   "C_CAST",                // 47
   "CPP_CAST",              // 48
   "D_CAST",                // 49
   "TYPE_CAST",             // 50
   "TYPENAME",              // 51
   "TEMPLATE",              // 52
   "WHERE_SPEC",            // 53
   "ASSIGN",                // 54
   "ASSIGN_NL",             // 55
   "SASSIGN",               // 56
   "ASSIGN_DEFAULT_ARG",    // 57
   "ASSIGN_FUNC_PROTO",     // 58
   "COMPARE",               // 59
   "SCOMPARE",              // 60
   "BOOL",                  // 61
   "SBOOL",                 // 62
   "ARITH",                 // 63
   "SARITH",                // 64
   "SHIFT",                 // 65
   "CARET",                 // 66
   "DEREF",                 // 67
   "INCDEC_BEFORE",         // 68
   "INCDEC_AFTER",          // 69
   "MEMBER",                // 70
   "DC_MEMBER",             // 71
   "C99_MEMBER",            // 72
   "INV",                   // 73
   "DESTRUCTOR",            // 74
   "NOT",                   // 75
   "D_TEMPLATE",            // 76
   "ADDR",                  // 77
   "NEG",                   // 78
   "POS",                   // 79
   "STAR",                  // 80
   "PLUS",                  // 81
   "MINUS",                 // 82
   "AMP",                   // 83
   "BYREF",                 // 84
   "POUND",                 // 85
   "PREPROC",               // 86
   "PREPROC_INDENT",        // 87
   "PREPROC_BODY",          // 88
   "PP",                    // 89
   "ELLIPSIS",              // 90
   "RANGE",                 // 91
   "NULLCOND",              // 92
   "SEMICOLON",             // 93
   "VSEMICOLON",            // 94
   "COLON",                 // 95
   "ASM_COLON",             // 96
   "CASE_COLON",            // 97
   "CASE_ELLIPSIS",         // 98
   "CLASS_COLON",           // 99
   "CONSTR_COLON",          // 100
   "D_ARRAY_COLON",         // 101
   "COND_COLON",            // 102
   "WHERE_COLON",           // 103
   "QUESTION",              // 104
   "COMMA",                 // 105
   "ASM",                   // 106
   "ATTRIBUTE",             // 107
   "AUTORELEASEPOOL",       // 108
   "OC_AVAILABLE",          // 109
   "OC_AVAILABLE_VALUE",    // 110
   "CATCH",                 // 111
   "WHEN",                  // 112
   "WHERE",                 // 113
   "CLASS",                 // 114
   "DELETE",                // 115
   "EXPORT",                // 116
   "FRIEND",                // 117
   "NAMESPACE",             // 118
   "PACKAGE",               // 119
   "NEW",                   // 120
   "OPERATOR",              // 121
   "OPERATOR_VAL",          // 122
   "ASSIGN_OPERATOR",       // 123
   "ACCESS",                // 124
   "ACCESS_COLON",          // 125
   "THROW",                 // 126
   "NOEXCEPT",              // 127
   "TRY",                   // 128
   "BRACED_INIT_LIST",      // 129
   "USING",                 // 130
   "USING_STMT",            // 131
   "USING_ALIAS",           // 132
   "D_WITH",                // 133
   "D_MODULE",              // 134
   "SUPER",                 // 135
   "DELEGATE",              // 136
   "BODY",                  // 137
   "DEBUG",                 // 138
   "DEBUGGER",              // 139
   "INVARIANT",             // 140
   "UNITTEST",              // 141
   "UNSAFE",                // 142
   "FINALLY",               // 143
   "FIXED",                 // 144
   "IMPORT",                // 145
   "D_SCOPE",               // 146
   "D_SCOPE_IF",            // 147
   "LAZY",                  // 148
   "D_MACRO",               // 149
   "D_VERSION",             // 150
   "D_VERSION_IF",          // 151
   "PAREN_OPEN",            // 152
   "PAREN_CLOSE",           // 153
   "ANGLE_OPEN",            // 154
   "ANGLE_CLOSE",           // 155
   "SPAREN_OPEN",           // 156
   "SPAREN_CLOSE",          // 157
   "PPAREN_OPEN",           // 158
   "PPAREN_CLOSE",          // 159
   "FPAREN_OPEN",           // 160
   "FPAREN_CLOSE",          // 161
   "LPAREN_OPEN",           // 162
   "LPAREN_CLOSE",          // 163
   "TPAREN_OPEN",           // 164
   "TPAREN_CLOSE",          // 165
   "BRACE_OPEN",            // 166
   "BRACE_CLOSE",           // 167
   "VBRACE_OPEN",           // 168
   "VBRACE_CLOSE",          // 169
   "SQUARE_OPEN",           // 170
   "SQUARE_CLOSE",          // 171
   "TSQUARE",               // 172
   "MACRO_OPEN",            // 173
   "MACRO_CLOSE",           // 174
   "MACRO_ELSE",            // 175
   "LABEL",                 // 176
   "LABEL_COLON",           // 177
   "FUNCTION",              // 178
   "FUNC_CALL",             // 179
   "FUNC_CALL_USER",        // 180
   "FUNC_DEF",              // 181
   "FUNC_TYPE",             // 182
   "FUNC_VAR",              // 183
   "FUNC_PROTO",            // 184
   "FUNC_START",            // 185
   "FUNC_CLASS_DEF",        // 186
   "FUNC_CLASS_PROTO",      // 187
   "FUNC_CTOR_VAR",         // 188
   "FUNC_WRAP",             // 189
   "PROTO_WRAP",            // 190
   "MACRO_FUNC",            // 191
   "MACRO_FUNC_CALL",       // 192
   "MACRO",                 // 193
   "QUALIFIER",             // 194
   "EXTERN",                // 195
   "DECLSPEC",              // 196
   "ALIGN",                 // 197
   "TYPE",                  // 198
   "PTR_TYPE",              // 199
   "TYPE_WRAP",             // 200
   "CPP_LAMBDA",            // 201
   "CPP_LAMBDA_RET",        // 202
   "EXECUTION_CONTEXT",     // 203
   "TRAILING_RET",          // 204
   "BIT_COLON",             // 205
   "OC_DYNAMIC",            // 206
   "OC_END",                // 207
   "OC_IMPL",               // 208
   "OC_INTF",               // 209
   "OC_PROTOCOL",           // 210
   "OC_PROTO_LIST",         // 211
   "OC_GENERIC_SPEC",       // 212
   "OC_PROPERTY",           // 213
   "OC_CLASS",              // 214
   "OC_CLASS_EXT",          // 215
   "OC_CATEGORY",           // 216
   "OC_SCOPE",              // 217
   "OC_MSG",                // 218
   "OC_MSG_CLASS",          // 219
   "OC_MSG_FUNC",           // 220
   "OC_MSG_NAME",           // 221
   "OC_MSG_SPEC",           // 222
   "OC_MSG_DECL",           // 223
   "OC_RTYPE",              // 224
   "OC_ATYPE",              // 225
   "OC_COLON",              // 226
   "OC_DICT_COLON",         // 227
   "OC_SEL",                // 228
   "OC_SEL_NAME",           // 229
   "OC_BLOCK",              // 230
   "OC_BLOCK_ARG",          // 231
   "OC_BLOCK_TYPE",         // 232
   "OC_BLOCK_EXPR",         // 233
   "OC_BLOCK_CARET",        // 234
   "OC_AT",                 // 235
   "OC_PROPERTY_ATTR",      // 236
   "PP_DEFINE",             // 237
   "PP_DEFINED",            // 238
   "PP_INCLUDE",            // 239
   "PP_IF",                 // 240
   "PP_ELSE",               // 241
   "PP_ENDIF",              // 242
   "PP_ASSERT",             // 243
   "PP_EMIT",               // 244
   "PP_ENDINPUT",           // 245
   "PP_ERROR",              // 246
   "PP_FILE",               // 247
   "PP_LINE",               // 248
   "PP_SECTION",            // 249
   "PP_ASM",                // 250
   "PP_UNDEF",              // 251
   "PP_PROPERTY",           // 252
   "PP_BODYCHUNK",          // 253
   "PP_PRAGMA",             // 254
   "PP_REGION",             // 255
   "PP_ENDREGION",          // 256
   "PP_REGION_INDENT",      // 257
   "PP_IF_INDENT",          // 258
   "PP_IGNORE",             // 259
   "PP_OTHER",              // 260
   "CHAR",                  // 261
   "DEFINED",               // 262
   "FORWARD",               // 263
   "NATIVE",                // 264
   "STATE",                 // 265
   "STOCK",                 // 266
   "TAGOF",                 // 267
   "DOT",                   // 268
   "TAG",                   // 269
   "TAG_COLON",             // 270
   "LOCK",                  // 271
   "AS",                    // 272
   "IN",                    // 273
   "BRACED",                // 274
   "THIS",                  // 275
   "BASE",                  // 276
   "DEFAULT",               // 277
   "GETSET",                // 278
   "GETSET_EMPTY",          // 279
   "CONCAT",                // 280
   "CS_SQ_STMT",            // 281
   "CS_SQ_COLON",           // 282
   "CS_PROPERTY",           // 283
   "SQL_EXEC",              // 284
   "SQL_BEGIN",             // 285
   "SQL_END",               // 286
   "SQL_WORD",              // 287
   "SQL_ASSIGN",            // 288
   "CONSTRUCT",             // 289
   "LAMBDA",                // 290
   "ASSERT",                // 291
   "ANNOTATION",            // 292
   "FOR_COLON",             // 293
   "DOUBLE_BRACE",          // 294
   "CNG_HASINC",            // 295
   "CNG_HASINCN",           // 296
   "Q_EMIT",                // 297
   "Q_FOREACH",             // 298
   "Q_FOREVER",             // 299
   "Q_GADGET",              // 300
   "Q_OBJECT",              // 301
   "MODE",                  // 302
   "DI",                    // 303
   "HI",                    // 304
   "QI",                    // 305
   "SI",                    // 306
   "NOTHROW",               // 307
   "WORD_",                 // 308
};


cp_data_t cpd;


const char *get_token_name(c_token_t token)
{
   if (  static_cast<int>(token) >= 0
      && static_cast<std::size_t>(token) < CT_TOKEN_COUNT)
   {
      return(token_names[token]);
   }
   return("???");
}


c_token_t find_token_name(const char *text)
{
   if (text == nullptr || *text == 0)
   {
      return(CT_NONE);
   }

   for (std::size_t idx = 1; idx < CT_TOKEN_COUNT; idx++)
   {
      const char *name = token_names[idx];
      std::size_t pos  = 0;

      while (  name[pos] != 0
            && text[pos] != 0
            && std::tolower(static_cast<unsigned char>(name[pos]))
               == std::tolower(static_cast<unsigned char>(text[pos])))
      {
         pos++;
      }

      if (name[pos] == 0 && text[pos] == 0)
      {
         return(static_cast<c_token_t>(idx));
      }
   }
   return(CT_NONE);
}


// ------------------------------------------------------------------------
// Start-up, command line, file driver and per-file pipeline
//
// Outputs that are regular files are written to a temporary file beside
// their target and renamed over it only when the text was formatted and
// written in full; a refused text, a write error, a fatal exit, a timeout or
// a crash leaves every existing file as it was. One temporary file at most
// is open at any time; its name is kept where the exit paths (including the
// signal handlers) can remove it.

namespace
{

/**
 * False, with an error counted and reported, for a text whose lines, columns
 * or characters the chunk fields cannot count.
 */
bool input_text_countable(const std::deque<int> &data, const char *name)
{
   if (tokenize_text_fits(data, TOKENIZE_POSITION_LIMIT))
   {
      return(true);
   }
   LOG_FMT(LERR, "'%s' is too big: its lines, columns or characters cannot be counted in 32 bits.\n", name);
   cpd.error_count++;
   return(false);
}

//! The temporary files being written, for the exit paths (the tracking page
//! may be open beside the output of the file being formatted).
constexpr int PENDING_SLOTS = 4;
char *volatile s_pending_tmp[PENDING_SLOTS] = {};


//! Remembers a temporary file; the slot it took, -1 when none was free.
int set_pending_tmp(const std::string &name)
{
   for (int slot = 0; slot < PENDING_SLOTS; slot++)
   {
      if (s_pending_tmp[slot] == nullptr)
      {
         char *copy = static_cast<char *>(std::malloc(name.size() + 1));

         if (copy != nullptr)
         {
            std::memcpy(copy, name.c_str(), name.size() + 1);
         }
         s_pending_tmp[slot] = copy;
         return(slot);
      }
   }
   return(-1);
}


void clear_pending_tmp(int slot)
{
   if (  slot < 0
      || slot >= PENDING_SLOTS)
   {
      return;
   }
   char *old = s_pending_tmp[slot];

   s_pending_tmp[slot] = nullptr;
   std::free(old);
}


//! Removes every pending temporary file; safe in a signal handler.
void remove_pending_tmp()
{
   for (int slot = 0; slot < PENDING_SLOTS; slot++)
   {
      char *name = s_pending_tmp[slot];

      if (name != nullptr)
      {
         s_pending_tmp[slot] = nullptr;
         unlink(name);
      }
   }
}


//! Removes and forgets every pending temporary file at a normal exit; unlike
//! the signal path it may free the names.
void at_exit_cleanup()
{
   for (int slot = 0; slot < PENDING_SLOTS; slot++)
   {
      char *name = s_pending_tmp[slot];

      if (name != nullptr)
      {
         s_pending_tmp[slot] = nullptr;
         unlink(name);
         std::free(name);
      }
   }
}


extern "C" void fatal_signal_handler(int sig)
{
   remove_pending_tmp();
   std::signal(sig, SIG_DFL);
   std::raise(sig);
}


/**
 * Where the text of one output goes. A regular file (or a name that does
 * not exist yet) is written through a temporary file beside it; anything
 * else (a device, a pipe) is written directly and never replaced.
 */
struct out_target_t
{
   FILE        *fp = nullptr;
   std::string name;           //!< the name as given, for messages
   std::string final_name;     //!< where the text ends up (symbolic links resolved)
   std::string tmp_name;       //!< the temporary file, empty when written directly
   int         tmp_slot = -1;  //!< its slot among the pending temporary files
   bool        is_stdout = false;
};


//! The permission bits a newly created file gets (0666 less the umask).
mode_t new_file_mode()
{
   const mode_t mask = umask(0);

   umask(mask);
   return(0666 & ~mask);
}


/**
 * Opens an output target. False with errno set when it cannot be created.
 * The directory of the target must exist.
 */
bool open_output(const std::string &name, out_target_t &out)
{
   out            = out_target_t();
   out.name       = name;
   out.final_name = name;

   // An empty name names no file: a temporary file beside it would be
   // created in the working folder and could never be renamed.
   if (name.empty())
   {
      errno = ENOENT;
      return(false);
   }
   struct stat st;
   const bool  exists = (stat(name.c_str(), &st) == 0);

   if (  exists
      && !S_ISREG(st.st_mode))
   {
      out.fp = std::fopen(name.c_str(), "wb");
      return(out.fp != nullptr);
   }

   if (exists)
   {
      // Replace what a symbolic link points to, not the link.
      char *real = realpath(name.c_str(), nullptr);

      if (real != nullptr)
      {
         out.final_name = real;
         std::free(real);
      }
   }
   // A unique name beside the target, created exclusively: an existing file
   // of that name (or a link planted there) is never written through.
   std::string tmpl = fix_filename(out.final_name.c_str()) + ".XXXXXX";
   const int   fd   = mkstemp(&tmpl[0]);

   if (fd < 0)
   {
      return(false);
   }
   out.tmp_slot = set_pending_tmp(tmpl);
   out.tmp_name = tmpl;

   // A replaced file keeps its owner and group where the process may give
   // them (run by root on another user's file); first, since a change of
   // owner may clear the set-id bits set next.
   if (exists)
   {
      (void)fchown(fd, st.st_uid, st.st_gid);
   }
   // A replaced file keeps its permission bits; a new one gets the usual ones.
   const mode_t mode = exists ? (st.st_mode & 07777) : new_file_mode();

   if (fchmod(fd, mode) != 0)
   {
      // Not fatal: the file is still written, only with mkstemp's private bits.
   }
   out.fp = fdopen(fd, "wb");

   if (out.fp == nullptr)
   {
      const int err = errno;
      close(fd);
      unlink(tmpl.c_str());
      clear_pending_tmp(out.tmp_slot);
      out.tmp_slot = -1;
      out.tmp_name.clear();
      errno = err;
      return(false);
   }
   return(true);
}


//! Reports a write error of an output and counts it.
void report_write_error(const char *func, const std::string &name, int err)
{
   LOG_FMT(LERR, "%s: Failed to write '%s': %s (%d)\n", func, name.c_str(), std::strerror(err), err);
   cpd.error_count++;
}


/**
 * Flushes and closes an output target (standard output is only flushed).
 * False, with the error reported and counted, when not every byte reached it.
 */
bool close_output(out_target_t &out)
{
   if (out.fp == nullptr)
   {
      return(true);
   }
   bool ok  = true;
   int  err = 0;

   if (std::fflush(out.fp) != 0)
   {
      ok  = false;
      err = errno;
   }

   if (std::ferror(out.fp))
   {
      ok  = false;
      err = (err != 0) ? err : EIO;
   }

   if (out.is_stdout)
   {
      std::clearerr(out.fp);
   }
   else if (std::fclose(out.fp) != 0)
   {
      if (ok)
      {
         err = errno;
      }
      ok = false;
   }
   out.fp = nullptr;

   if (!ok)
   {
      report_write_error("close_output", out.name, err);
   }
   return(ok);
}


//! Removes the temporary file of a target that must not replace anything.
void discard_output(out_target_t &out)
{
   if (!out.tmp_name.empty())
   {
      unlink(out.tmp_name.c_str());
      clear_pending_tmp(out.tmp_slot);
      out.tmp_slot = -1;
      out.tmp_name.clear();
   }
}


//! Moves the temporary file over the target; false (reported, counted) when that fails.
bool commit_output(out_target_t &out, const char *func)
{
   if (out.tmp_name.empty())
   {
      return(true);
   }

   if (std::rename(out.tmp_name.c_str(), out.final_name.c_str()) != 0)
   {
      LOG_FMT(LERR, "%s: Unable to rename '%s' to '%s'\n", func, out.tmp_name.c_str(), out.final_name.c_str());
      cpd.error_count++;
      discard_output(out);
      return(false);
   }
   clear_pending_tmp(out.tmp_slot);
   out.tmp_slot = -1;
   out.tmp_name.clear();
   return(true);
}


//! A target for standard output.
out_target_t stdout_target()
{
   out_target_t out;

   out.fp         = stdout;
   out.name       = "stdout";
   out.final_name = "stdout";
   out.is_stdout  = true;
   return(out);
}


//! Both names denote one file (same device and inode).
bool same_file(const char *name1, const char *name2)
{
   struct stat st1;
   struct stat st2;

   if (  stat(name1, &st1) != 0
      || stat(name2, &st2) != 0)
   {
      return(false);
   }
   return(  st1.st_dev == st2.st_dev
         && st1.st_ino == st2.st_ino);
}




bool ends_with_ci(const char *text, const char *ending)
{
   const std::size_t tl = std::strlen(text);
   const std::size_t el = std::strlen(ending);

   return(  tl >= el
         && strcasecmp(text + tl - el, ending) == 0);
}


void usage_error(const char *msg)
{
   if (msg != nullptr)
   {
      std::fprintf(stderr, "%s\n", msg);
      log_flush(true);
   }
   std::fprintf(stderr, "Try running with -h for usage information\n");
   log_flush(true);
}


void tease()
{
   std::fprintf(stdout,
                "There are currently %d options and minimal documentation.\n"
                "Try UniversalIndentGUI and good luck.\n",
                static_cast<int>(quorvel::get_option_count()));
}


void usage(const char *argv0)
{
   std::fprintf(stdout,
                "Usage:\n"
                "%s [options] [files ...]\n"
                "\n"
                "If no input files are specified, the input is read from stdin\n"
                "If reading from stdin, you should specify the language using -l\n"
                "or specify a filename using --assume for automatic language detection.\n"
                "\n"
                "If -F is used or files are specified on the command line,\n"
                "the output filename is 'prefix/filename' + suffix\n"
                "\n"
                "When reading from stdin or doing a single file via the '-f' option,\n"
                "the output is dumped to stdout, unless redirected with -o FILE.\n"
                "\n"
                "Errors are always dumped to stderr\n"
                "\n"
                "The '-f' and '-o' options may not be used with '-F' or '--replace'.\n"
                "The '--prefix' and '--suffix' options may not be used with '--replace'.\n"
                "\n"
                "Basic Options:\n"
                " -c CFG       : Use the config file CFG, or defaults if CFG is set to '-'.\n"
                "                Also --config CFG.\n"
                " -f FILE      : Process the single file FILE (output to stdout, use with -o).\n"
                "                Also --file FILE.\n"
                " -o FILE      : Redirect stdout to FILE.\n"
                " -F FILE      : Read files to process from FILE, one filename per line (- is stdin).\n"
                "                Also --files FILE.\n"
                " --check      : Do not output the new text, instead verify that nothing changes when\n"
                "                the file(s) are processed.\n"
                "                A PASS line per unchanged file goes to stdout, a FAIL line per\n"
                "                changed one to stderr.\n"
                "                The exit code is EXIT_SUCCESS if there were no changes, EXIT_FAILURE otherwise.\n"
                " files        : Files to process (can be combined with -F).\n"
                " --suffix SFX : Append SFX to the output filename. The default is '.quorvel'\n"
                " --prefix PFX : Prepend PFX to the output filename path.\n"
                " --replace    : Replace source files (creates a backup).\n"
                " --no-backup  : Replace files, no backup. Useful if files are under source control.\n"
                " --if-changed : Write to stdout (or create output FILE) only if a change was detected.\n"
                " --mtime      : Preserve mtime on replaced files.\n"
                " -l           : Language override: C, CPP, D, CS, JAVA, PAWN, OC, OC+, CS+, VALA,\n"
                "                ECMA, C-Header.\n"
                " -t           : Load a file with types (usually not needed).\n"
                " --type TYPE  : Add TYPE to the list of type names (repeatable).\n"
                " -q           : Quiet mode - no output on stderr (-L will override).\n"
                " --frag       : Code fragment, assume the first line is indented correctly.\n"
                " --assume FN  : Uses the filename FN for automatic language detection if reading\n"
                "                from stdin unless -l is specified.\n"
                "\n"
                "Config/Help Options:\n"
                " -h -? --help --usage     : Print this message and exit.\n"
                " -v --version             : Print the version and exit.\n"
                " --count-options          : Print the number of available options and exit.\n"
                " --show-config            : Print out option documentation and exit.\n"
                " --update-config          : Output a new config file. Use with -o FILE.\n"
                " --update-config-with-doc : Output a new config file. Use with -o FILE.\n"
                " --universalindent        : Output a config file for Universal Indent GUI.\n"
                " --detect                 : Detects the config from a source file. Use with '-f FILE'.\n"
                "                            Detection is fairly limited.\n"
                " --set <option>=<value>   : Sets a new value to a config option.\n"
                "\n"
                "Debug Options:\n"
                " -p FILE      : Dump debug info into FILE, or to stdout if FILE is set to '-'.\n"
                "                Must be used in combination with '-f FILE'. Also --parsed FILE.\n"
                " --debug-csv-format : Dump debug info into FILE in csv-format.\n"
                "                Must be used in combination with '-p FILE', where FILE is not set to '-'.\n"
                " -L SEV       : Set the log severities, such as 0-2,20-23,51 ('A' = all).\n"
                "                Also --log SEV.\n"
                " -s --show    : Show the log severity in the logs.\n"
                " --decode     : Decode the chunk flag values given as hexadecimal numbers and exit.\n"
                " --tracking_space FILE : Write an HTML page of the output to FILE that shows\n"
                "                where the space options acted.\n"
                "\n"
                "Usage Examples\n"
                "cat foo.d | quorvel -q -c my.cfg -l d\n"
                "quorvel -c my.cfg -f foo.d\n"
                "quorvel -c my.cfg -f foo.d -L0-2,20-23,51\n"
                "quorvel -c my.cfg -f foo.d -o foo.d\n"
                "quorvel -c my.cfg foo.d\n"
                "quorvel -c my.cfg --replace foo.d\n"
                "quorvel -c my.cfg --no-backup foo.d\n"
                "quorvel -c my.cfg --prefix=out -F files.txt\n"
                "\n"
                "Note: Use comments containing ' *INDENT-OFF*' and ' *INDENT-ON*' to disable\n"
                "      processing of parts of the source file (these can be overridden with\n"
                "      enable_processing_cmt and disable_processing_cmt).\n"
                "\n",
                path_basename(argv0));
   tease();
}


[[noreturn]] void version_exit()
{
   std::fprintf(stdout, "%s\n", QUORVEL_VERSION_LINE);
   std::fflush(stdout);
   std::exit(std::ferror(stdout) ? 1 : 0);
}


bool qvl_getenv(const char *name, std::string &str)
{
   const char *val = std::getenv(name);

   if (val == nullptr)
   {
      return(false);
   }
   str = val;
   return(true);
}


bool qvl_homedir(std::string &home)
{
   return(qvl_getenv("HOME", home));
}


/**
 * Opens where a mode that writes standard output writes: -o's file (through
 * a temporary file when it is a regular one) or standard output itself.
 * 0, or 74 after the messages when the file cannot be opened.
 */
int redir_output(const char *output_file, out_target_t &out)
{
   if (output_file == nullptr)
   {
      out = stdout_target();
      return(0);
   }

   if (open_output(output_file, out))
   {
      LOG_FMT(LNOTE, "Redirecting output to %s\n", output_file);
      return(0);
   }
   const int err = errno;

   LOG_FMT(LERR, "Unable to open %s for write: %s (%d)\n", output_file, std::strerror(err), err);
   cpd.error_count++;
   usage_error(nullptr);
   return(74);
}


/**
 * Finishes the output of a mode that wrote one stream: 0 when every byte
 * was written and the file is in place, else 1.
 */
int finish_redir_output(out_target_t &out)
{
   const bool ok = close_output(out);

   if (!ok)
   {
      discard_output(out);
      return(1);
   }
   return(commit_output(out, "finish_redir_output") ? 0 : 1);
}


void setup_crash_handling()
{
   // A closed pipe must show as a write error, not end the process unseen.
   std::signal(SIGPIPE, SIG_IGN);

   // Whatever ends the process, a temporary output must not stay behind.
   std::atexit(at_exit_cleanup);

   const int sigs[] = { SIGALRM, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP };

   for (const int sig : sigs)
   {
      std::signal(sig, fatal_signal_handler);
   }
}


//! The log stream is standard error, so a message there would appear twice.
bool log_reaches_stderr(log_sev_t sev)
{
   return(  log_sev_on(sev)
         && log_get_file() == stderr);
}


void write_to(FILE *pfile, const std::deque<std::uint8_t> &bytes)
{
   for (const std::uint8_t byte : bytes)
   {
      std::putc(byte, pfile);
   }
}


/**
 * Ensures the bytes written to standard output reached it; reports and
 * counts a failure once per call.
 */
bool check_stdout(const char *what)
{
   int err = 0;

   if (std::fflush(stdout) != 0)
   {
      err = errno;
   }

   if (  err == 0
      && !std::ferror(stdout))
   {
      return(true);
   }
   report_write_error(what, "stdout", (err != 0) ? err : EIO);
   std::clearerr(stdout);
   return(false);
}


//! The configuration lookup of start-up: -c/--config, environment, home folder.
std::string find_config_file(Args &arg)
{
   const char *p_arg = arg.Param("--config");

   if (p_arg == nullptr)
   {
      p_arg = arg.Param("-c");
   }

   if (p_arg != nullptr)
   {
      return(p_arg);
   }
   std::string cfg;

   if (qvl_getenv("QUORVEL_CONFIG", cfg))
   {
      return(cfg);
   }
   std::string home;

   if (qvl_homedir(home))
   {
      struct stat tmp_stat;

      for (const char *leaf : { "/.quorvel.cfg", "/quorvel.cfg" })
      {
         std::string name = home + leaf;

         if (stat(name.c_str(), &tmp_stat) == 0)
         {
            return(name);
         }
      }
   }
   return(std::string());
}


//! The single-file name: --file, else -f; an argument --files... names the list, not a file.
const char *find_single_file(Args &arg, int argc, char *argv[])
{
   for (int idx = 1; idx < argc; idx++)
   {
      if (  std::strncmp(argv[idx], "--file", 6) == 0
         && std::strncmp(argv[idx], "--files", 7) != 0)
      {
         std::size_t scan = static_cast<std::size_t>(idx);
         return(arg.Params("--file", scan));
      }
   }
   return(arg.Param("-f"));
}


void stage_loop_limit_check()
{
   const int limit = options::debug_max_number_of_loops();

   if (  limit > 0
      && cpd.changes > limit)
   {
      LOG_FMT(LNEWLINE, "%s(%d): too many loops. Make a report, please.\n", __func__, __LINE__);

      if (!log_reaches_stderr(LNEWLINE))
      {
         std::fprintf(stderr, "%s(%d): too many loops. Make a report, please.\n", __func__, __LINE__);
      }
      quorvel_fatal_exit(70);
   }
}


// The loaded input is, besides the chunks, the largest memory of a run: its
// bytes and its decoded code points each hold the whole file. The driver owns
// its file_mem and lets each part go once its last reader is done: the code
// points are the tokenizer's input only; the bytes serve the backup of an
// input replaced in place and the comparisons of --check and --if-changed.

/**
 * Whether a code point before the last one of text is 0. The queue is copied
 * block by block into a buffer (the copy moves whole runs of its storage at
 * once) and each block is tested without a branch per code point: a big
 * text is then read at the speed of memory.
 */
bool nul_before_end(const std::deque<int> &text)
{
   constexpr std::size_t BLOCK = 4096;
   int                   buf[BLOCK];
   const std::size_t     count = text.empty() ? 0 : text.size() - 1;
   auto                  it    = text.begin();

   for (std::size_t done = 0; done < count; )
   {
      const std::size_t len = std::min(BLOCK, count - done);
      const auto        end = it + static_cast<std::ptrdiff_t>(len);

      std::copy(it, end, buf);
      it    = end;
      done += len;
      int zero = 0;

      for (std::size_t idx = 0; idx < len; idx++)
      {
         zero |= (buf[idx] == 0) ? 1 : 0;
      }

      if (zero != 0)
      {
         return(true);
      }
   }
   return(false);
}


//! Gives the memory of the decoded code points back (not only empties them).
void release_text(std::deque<int> &text)
{
   std::deque<int>().swap(text);
}


//! Gives the memory of the input's bytes back.
void release_bytes(file_mem &fm)
{
   std::vector<unsigned char>().swap(fm.raw);
}


/**
 * Gives the input's bytes back unless the comparison with the produced
 * output (--check, and --if-changed before it writes) still reads them.
 * The backup of an input replaced in place must have been made already.
 */
void release_bytes_unless_compared(file_mem &fm)
{
   if (  !cpd.check
      && !cpd.if_changed)
   {
      release_bytes(fm);
   }
}


/**
 * quorvel_file for an input the driver owns: its decoded text is released as
 * soon as the tokenizer has made the chunks of it, because nothing later
 * reads the text (the passes work on the chunks; the --check comparison and
 * the backup use the bytes).
 */
bool format_owned_input(file_mem &fm, FILE *pfout, const char *parsed_file, bool defer_end);


} // namespace


//! The newline loop: repeated while the newline passes change something, at most four times.
void newline_loop()
{
   bool first = true;

   cpd.pass_count = 3;

   // The newline passes never create annotations or class and constructor
   // colons: passes that only look for them are skipped in files without them.
   const newline_loop_facts_t facts = newlines_loop_start();

   for (;;)
   {
      const int old_changes = cpd.changes;

      LOG_FMT(LNEWLINE, "Newline loop start: %d\n", cpd.changes);

      if (facts.annotations)
      {
         annotations_newlines();
      }

      // the merging steps have work only where the passes since the last
      // one can have put two newlines side by side
      if (newlines_side_by_side_possible())
      {
         newlines_cleanup_dup();
      }
      newlines_sparens();
      newlines_cleanup_braces(first);
      newlines_cleanup_angles();

      if (options::nl_after_multiline_comment())
      {
         newline_after_multiline_comment();
      }

      if (options::nl_after_label_colon())
      {
         newline_after_label_colon();
      }
      newlines_insert_blank_lines();

      newlines_positions(facts.class_colons, facts.constr_colons);

      if (options::nl_squeeze_ifdef())
      {
         newlines_squeeze_ifdef();
      }

      if (options::nl_squeeze_paren_close())
      {
         newlines_squeeze_paren_close();
      }
      do_blank_lines();
      newlines_eat_start_end();
      newlines_functions_remove_extra_blank_lines();

      if (newlines_side_by_side_possible())
      {
         newlines_cleanup_dup();
      }
      first = false;

      if (old_changes == cpd.changes)
      {
         break;
      }
      const int old_pass = cpd.pass_count--;

      if (old_pass <= 0)
      {
         break;
      }
   }
   newlines_loop_end();
}


//! The width loop: alignment and indentation, then splitting long lines while that changes something.
void width_loop()
{
   bool first = true;
   int  old_changes;

   // Only the marking creates message sends and specifications: whether
   // the file holds any is known once for all passes of the loop.
   bool has_oc_messages = false;

   if (  options::align_oc_msg_colon_span() != 0
      || options::align_oc_msg_spec_span() != 0)
   {
      for (chunk_t *pc = chunk_get_head(); pc != nullptr && !has_oc_messages; pc = chunk_get_next(pc))
      {
         has_oc_messages = (  pc->type == CT_OC_MSG_SPEC
                           || (  pc->type == CT_SQUARE_OPEN
                              && pc->parent_type == CT_OC_MSG));
      }
   }

   do
   {
      // alignment and indentation keep the space rules' answers; the width
      // step and the newline passes change what they depend on
      space_memo_open();
      align_all(has_oc_messages);
      indent_text();
      space_memo_close();
      old_changes = cpd.changes;

      if (options::code_width() == 0)
      {
         break;
      }
      LOG_FMT(LNEWLINE, "%s(%d): Code_width loop start: %d\n", __func__, __LINE__, cpd.changes);
      stage_loop_limit_check();

      do_code_width();

      if (  old_changes != cpd.changes
         && first)
      {
         // Splitting may have made room for other newline decisions: once.
         newlines_cleanup_braces(false);
         newlines_insert_blank_lines();
         newlines_functions_remove_extra_blank_lines();
         newlines_remove_disallowed();
         first = false;
      }

      if (old_changes != cpd.changes)
      {
         // The lines a split has just made stand at provisional columns.
         // Aligning them there would set them aside from groups they join
         // once indented, and the round that follows would not revisit them:
         // indentation places them first, so the next alignment sees the
         // lines as a run on the split output does. The message colons were
         // aligned against lines as they stood before the split, and their
         // selector names would keep those columns through indentation:
         // they are forgotten so that indentation places them too.
         if (  has_oc_messages
            && options::align_oc_msg_colon_span() != 0)
         {
            align_oc_msg_colons_forget();
         }
         indent_text();
      }
   } while (old_changes != cpd.changes);
}


namespace
{

//! Writes the space-tracking page and ends the process.
[[noreturn]] void write_tracking_page_and_exit()
{
   out_target_t out;
   int          status = 0;

   if (!open_output(cpd.tracking_file, out))
   {
      const int err = errno;
      LOG_FMT(LERR, "%s: Failed to open '%s' for write: %s (%d)\n", "quorvel_file", cpd.tracking_file, std::strerror(err), err);
      cpd.error_count++;
      status = 1;
   }
   else
   {
      output_text(out.fp);
      status = (finish_redir_output(out) == 0) ? 0 : 1;
   }

   if (cpd.error_count != 0)
   {
      status = 1;
   }
   log_flush(true);
   std::fflush(stdout);
   std::exit(status);
}


/**
 * Where standard output goes once -o redirected it (standard input mode):
 * whatever names standard output, such as the dump name "-", writes there
 * too. Null while standard output is not redirected.
 */
FILE *s_redirected_stdout = nullptr;


//! Writes the parsed-list dump to standard output ("-") or to a file.
void write_parsed_dump(const char *parsed_file)
{
   const bool csv = ends_with_ci(parsed_file, ".csv");

   if (std::strcmp(parsed_file, "-") == 0)
   {
      FILE *p_out = (s_redirected_stdout != nullptr) ? s_redirected_stdout : stdout;

      if (csv)
      {
         output_parsed_csv(p_out);
      }
      else
      {
         output_parsed(p_out);
      }

      if (p_out == stdout)
      {
         check_stdout("output_parsed");
      }
      return;
   }
   FILE *p_file = std::fopen(parsed_file, "wb");

   if (p_file == nullptr)
   {
      const int err = errno;
      LOG_FMT(LERR, "%s: Failed to open '%s' for write: %s (%d)\n", "quorvel_file", parsed_file, std::strerror(err), err);
      cpd.error_count++;
      return;
   }

   if (csv)
   {
      output_parsed_csv(p_file);
   }
   else
   {
      output_parsed(p_file);
   }
   const bool failed = std::ferror(p_file) != 0;

   if (  std::fclose(p_file) != 0
      || failed)
   {
      report_write_error("output_parsed", parsed_file, (errno != 0) ? errno : EIO);
   }
}


//! One line of a file list, read whole however long it is; false at the end.
bool read_list_line(FILE *pfile, std::string &line)
{
   line.clear();
   int ch;

   while ((ch = std::getc(pfile)) != EOF)
   {
      if (ch == '\n')
      {
         return(true);
      }
      line += static_cast<char>(ch);
   }
   return(!line.empty());
}


/**
 * Calls each_file with every file name of a list file ("-" reads standard
 * input), in order; false when the list cannot be read. A folder opens for
 * reading but holds no lines: it is refused, not read as an empty list.
 */
template<typename Fn>
bool for_each_listed_file(const char *source_list, Fn each_file)
{
   const bool from_stdin = (std::strcmp(source_list, "-") == 0);
   FILE       *p_file    = from_stdin ? stdin : std::fopen(source_list, "r");
   int        err        = errno;
   struct stat st;

   if (  p_file != nullptr
      && !from_stdin
      && fstat(fileno(p_file), &st) == 0
      && S_ISDIR(st.st_mode))
   {
      std::fclose(p_file);
      p_file = nullptr;
      err    = EISDIR;
   }

   if (p_file == nullptr)
   {
      LOG_FMT(LERR, "%s: fopen(%s) failed: %s (%d)\n", "process_source_list", source_list, std::strerror(err), err);
      cpd.error_count++;
      return(false);
   }
   std::string line;
   int         line_num = 0;

   while (read_list_line(p_file, line))
   {
      line_num++;

      std::size_t start = 0;
      std::size_t end   = line.size();

      while (  start < end
            && qvl_isspace(static_cast<unsigned char>(line[start])))
      {
         start++;
      }

      while (  end > start
            && qvl_isspace(static_cast<unsigned char>(line[end - 1])))
      {
         end--;
      }
      std::string fname = line.substr(start, end - start);

      for (char &ch : fname)
      {
         if (ch == '\\')
         {
            ch = '/';
         }
      }
      LOG_FMT(LFILELIST, "%3d] %s\n", line_num, fname.c_str());

      if (  !fname.empty()
         && fname[0] == '#')
      {
         continue;
      }
      each_file(fname);
   }

   if (!from_stdin)
   {
      std::fclose(p_file);
   }
   return(true);
}


/**
 * The parsed dump or the tracking page would overwrite the input file: the
 * run is refused with exit 66 before anything is written. Names are
 * compared by the file they denote, as for the output file.
 */
void refuse_output_over_input(const char *input, const char *parsed_file)
{
   const struct
   {
      const char *name;
      const char *what;
   }
   outputs[] =
   {
      { parsed_file,       "parsed dump"   },
      { cpd.tracking_file, "tracking page" },
   };

   for (const auto &out : outputs)
   {
      if (  out.name != nullptr
         && std::strcmp(out.name, "-") != 0
         && (  std::strcmp(out.name, input) == 0
            || same_file(out.name, input)))
      {
         log_flush(true);
         std::fprintf(stderr, "Cannot write the %s to '%s': it is the input file '%s'\n",
                      out.what, out.name, input);
         usage_error(nullptr);
         quorvel_fatal_exit(66);
      }
   }
}


//! The start-up and mode dispatch; the status of the run.
int quorvel_run(int argc, char *argv[])
{
   setup_crash_handling();

   init_keywords();
   assert(keywords_are_sorted());

   quorvel::register_options();

   if (argc == 1)
   {
      usage(argv[0]);
      return(0);
   }

   for (std::size_t tok = 0; tok < CT_TOKEN_COUNT; tok++)
   {
      const char  *name = get_token_name(static_cast<c_token_t>(tok));
      const size_t len  = std::strlen(name);

      if (len > 19)
      {
         std::fprintf(stderr, "%s(%d): The token name '%s' is too long (%d)\n", "main", __LINE__, name, static_cast<int>(len));
         std::fprintf(stderr, "%s(%d): the max token name length is %d\n", "main", __LINE__, 19);
         quorvel_fatal_exit(70);
      }
   }
   Args arg(argc, argv);

   if (  arg.Present("--version")
      || arg.Present("-v"))
   {
      version_exit();
   }

   if (  arg.Present("--help")
      || arg.Present("-h")
      || arg.Present("--usage")
      || arg.Present("-?"))
   {
      usage(argv[0]);
      return(0);
   }

   if (arg.Present("--count-options"))
   {
      tease();
      return(0);
   }

   if (arg.Present("--show-config"))
   {
      save_option_file(stdout, true);
      return(0);
   }
   cpd.check      = arg.Present("--check");
   cpd.if_changed = arg.Present("--if-changed");

   log_init(cpd.check ? stdout : stderr);

   if (arg.Present("-q"))
   {
      log_mask_t mask;
      logmask_from_string("", mask);
      log_set_mask(mask);
   }
   const char *p_arg;

   if (  ((p_arg = arg.Param("-L")) != nullptr)
      || ((p_arg = arg.Param("--log")) != nullptr))
   {
      log_mask_t mask;
      logmask_from_string(p_arg, mask);
      log_set_mask(mask);
   }
   cpd.frag = arg.Present("--frag");

   if (arg.Present("--decode"))
   {
      std::size_t idx = 1;
      const char  *value;

      while ((value = arg.Unused(idx)) != nullptr)
      {
         const unsigned long long bits = std::strtoull(value, nullptr, 16);
         log_pcf_flags(LSYS, pcf_flags_t(static_cast<pcf_flag_e>(bits)));
      }
      return(0);
   }
   std::string cfg_file = find_config_file(arg);

   std::string parsed_file_buf;
   const char  *parsed_file = nullptr;

   if (  ((p_arg = arg.Param("--parsed")) != nullptr)
      || ((p_arg = arg.Param("-p")) != nullptr))
   {
      parsed_file_buf = p_arg;
      parsed_file     = parsed_file_buf.c_str();

      if (std::strcmp(parsed_file, "-") == 0)
      {
         LOG_FMT(LNOTE, "Will print parsed data to stdout\n");
      }
      else
      {
         LOG_FMT(LNOTE, "Will export parsed data to: %s\n", parsed_file);
      }
   }

   if (  arg.Present("--show")
      || arg.Present("-s"))
   {
      log_show_sev(true);
   }
   std::size_t idx = 0;

   while ((p_arg = arg.Params("-t", idx)) != nullptr)
   {
      load_keyword_file(p_arg);
   }
   idx = 0;

   while ((p_arg = arg.Params("--type", idx)) != nullptr)
   {
      add_keyword(p_arg, CT_TYPE);
   }
   bool language_given = false;

   if ((p_arg = arg.Param("-l")) != nullptr)
   {
      language_given = true;
      const std::size_t flags = language_flags_from_name(p_arg);

      if (flags != 0)
      {
         cpd.lang_flags = flags;
         cpd.lang_fixed = true;
      }
      else
      {
         LOG_FMT(LWARN, "Ignoring unknown language: %s\n", p_arg);
      }
   }
   const char *source_file = find_single_file(arg, argc, argv);
   const char *source_list = arg.Param("--files");

   if (source_list == nullptr)
   {
      source_list = arg.Param("-F");
   }
   const char *prefix      = arg.Param("--prefix");
   const char *suffix      = arg.Param("--suffix");
   const char *assume      = arg.Param("--assume");
   const bool  no_backup   = arg.Present("--no-backup");
   const bool  replace     = arg.Present("--replace");
   const bool  keep_mtime  = arg.Present("--mtime");
   const bool  update_cfg  = arg.Present("--update-config");
   const bool  update_doc  = arg.Present("--update-config-with-doc");
   const bool  detect      = arg.Present("--detect");
   const bool  csv_format  = arg.Present("--debug-csv-format");

   if (csv_format)
   {
      if (  parsed_file == nullptr
         || std::strcmp(parsed_file, "-") == 0)
      {
         std::fprintf(stderr, "FAIL: --debug-csv-format option must be used in combination with '-p FILE', where FILE\n"
                      "      is not set to '-'\n");
         log_flush(true);
         quorvel_fatal_exit(78);
      }

      if (!ends_with_ci(parsed_file, ".csv"))
      {
         parsed_file_buf += ".csv";
         parsed_file      = parsed_file_buf.c_str();
      }
   }
   const char *output_file = arg.Param("-o");

   cpd.tracking_file = arg.Param("--tracking_space");

   if (log_sev_on(LDATA))
   {
      const auto text = [](const char *val) { return((val != nullptr) ? val : "null"); };
      const auto tf   = [](bool val) { return(val ? "true" : "false"); };

      LOG_FMT(LDATA, "%s\n", QUORVEL_VERSION_LINE);
      LOG_FMT(LDATA, "config_file = %s\n", cfg_file.c_str());
      LOG_FMT(LDATA, "output_file = %s\n", text(output_file));
      LOG_FMT(LDATA, "source_file = %s\n", text(source_file));
      LOG_FMT(LDATA, "source_list = %s\n", text(source_list));
      LOG_FMT(LDATA, "tracking    = %s\n", text(cpd.tracking_file));
      LOG_FMT(LDATA, "prefix      = %s\n", text(prefix));
      LOG_FMT(LDATA, "suffix      = %s\n", text(suffix));
      LOG_FMT(LDATA, "assume      = %s\n", text(assume));
      LOG_FMT(LDATA, "replace     = %s\n", tf(replace));
      LOG_FMT(LDATA, "no_backup   = %s\n", tf(no_backup));
      LOG_FMT(LDATA, "detect      = %s\n", tf(detect));
      LOG_FMT(LDATA, "check       = %s\n", tf(cpd.check));
      LOG_FMT(LDATA, "if_changed  = %s\n", tf(cpd.if_changed));
   }

   if (cpd.check)
   {
      if (  output_file != nullptr
         || replace
         || no_backup
         || keep_mtime
         || update_cfg
         || update_doc
         || detect
         || prefix != nullptr
         || suffix != nullptr
         || cpd.if_changed)
      {
         usage_error("Cannot use --check with output options.");
         return(67);
      }
   }
   else if (replace)
   {
      if (  prefix != nullptr
         || suffix != nullptr)
      {
         usage_error("Cannot use --replace with --prefix or --suffix");
         return(66);
      }

      if (  source_file != nullptr
         || output_file != nullptr)
      {
         usage_error("Cannot use --replace with -f or -o");
         return(66);
      }
   }
   else if (  !no_backup
           && prefix == nullptr
           && suffix == nullptr)
   {
      suffix = ".quorvel";
   }

   if (  !cfg_file.empty()
      && cfg_file[0] != '-')
   {
      cpd.filename = cfg_file;

      if (!load_option_file(cfg_file.c_str()))
      {
         usage_error("Unable to load the config file");
         return(74);
      }

      if (  options::nl_max() != 0
         && options::nl_func_var_def_blk() >= options::nl_max())
      {
         std::fprintf(stderr, "The option 'nl_func_var_def_blk' is too big against the option 'nl_max'\n");
         log_flush(true);
         quorvel_fatal_exit(78);
      }
   }
   idx = 0;

   while ((p_arg = arg.Params("--set", idx)) != nullptr)
   {
      if (std::strlen(p_arg) > 256)
      {
         std::fprintf(stderr, "The buffer is to short for the set argument '%s'\n", p_arg);
         log_flush(true);
         quorvel_fatal_exit(70);
      }
      std::vector<std::string> pieces;
      std::string              piece;

      for (const char *p = p_arg; ; ++p)
      {
         if (  *p == '='
            || *p == 0)
         {
            if (!piece.empty())
            {
               pieces.push_back(piece);
               piece.clear();
            }

            if (*p == 0)
            {
               break;
            }
         }
         else
         {
            piece += *p;
         }
      }

      if (pieces.size() != 2)
      {
         usage_error("Error while parsing --set");
         return(64);
      }
      quorvel::GenericOption *opt = quorvel::find_option(pieces[0].c_str());

      if (opt == nullptr)
      {
         std::fprintf(stderr, "Unknown option '%s' to override.\n", pieces[0].c_str());
         log_flush(true);
         return(1);
      }

      if (!opt->read(pieces[1].c_str()))
      {
         return(1);
      }
   }

   if (arg.Present("--universalindent"))
   {
      out_target_t out;

      if (output_file == nullptr)
      {
         out = stdout_target();
      }
      else if (!open_output(output_file, out))
      {
         const int err = errno;
         std::fprintf(stderr, "Unable to open %s for write: %s (%d)\n", output_file, std::strerror(err), err);
         log_flush(true);
         return(1);
      }
      print_universal_indent_cfg(out.fp);
      return(finish_redir_output(out));
   }

   if (options::debug_timeout() > 0)
   {
      alarm(static_cast<unsigned>(options::debug_timeout()));
   }

   if (detect)
   {
      if (  source_file == nullptr
         || source_list != nullptr)
      {
         std::fprintf(stderr, "The --detect option requires a single input file\n");
         log_flush(true);
         return(1);
      }

      if (  !cpd.lang_fixed
         || cpd.lang_flags == 0)
      {
         cpd.lang_flags = language_flags_from_filename(source_file);
      }
      file_mem fm;

      if (load_mem_file(source_file, fm) != 0)
      {
         LOG_FMT(LERR, "Failed to load (%s)\n", source_file);
         cpd.error_count++;
         return(1);
      }
      release_bytes(fm);

      if (!input_text_countable(fm.data, source_file))
      {
         return(1);
      }
      quorvel_start(fm.data);
      release_text(fm.data);
      detect_options();
      quorvel_end();

      out_target_t out;
      const int    status = redir_output(output_file, out);

      if (status != 0)
      {
         return(status);
      }
      save_option_file(out.fp, update_doc);
      return(finish_redir_output(out));
   }

   if (  update_cfg
      || update_doc)
   {
      out_target_t out;
      const int    status = redir_output(output_file, out);

      if (status != 0)
      {
         return(status);
      }
      save_option_file(out.fp, update_doc);
      return(finish_redir_output(out));
   }

   if (  cfg_file.empty()
      && parsed_file == nullptr)
   {
      usage_error("Specify the config file with '-c file' or set QUORVEL_CONFIG");
      return(74);
   }
   idx = 1;
   const bool has_file_args = (arg.Unused(idx) != nullptr);

   if (  source_list != nullptr
      || has_file_args)
   {
      if (source_file != nullptr)
      {
         usage_error("Cannot specify both the single file option and a multi-file option.");
         return(67);
      }

      if (output_file != nullptr)
      {
         usage_error("Cannot specify -o with a multi-file option.");
         return(68);
      }
   }

   if (  parsed_file != nullptr
      || cpd.tracking_file != nullptr)
   {
      // Every input is looked at before the first one is formatted: the
      // page of the first file would overwrite a later one.
      if (source_file != nullptr)
      {
         refuse_output_over_input(source_file, parsed_file);
      }
      idx = 1;

      while ((p_arg = arg.Unused(idx)) != nullptr)
      {
         refuse_output_over_input(p_arg, parsed_file);
      }

      if (  source_list != nullptr
         && std::strcmp(source_list, "-") != 0)
      {
         const int errors = cpd.error_count;

         for_each_listed_file(source_list, [&](const std::string &fname)
         {
            refuse_output_over_input(fname.c_str(), parsed_file);
         });
         // an unreadable list is reported when it is processed
         cpd.error_count = errors;
      }
   }
   load_header_files();

   if (  cpd.check
      || cpd.if_changed)
   {
      cpd.bout = new std::deque<std::uint8_t>();
   }

   if (  source_file == nullptr
      && source_list == nullptr
      && !has_file_args)
   {
      // Standard input.
      if (  !language_given
         && assume == nullptr)
      {
         LOG_FMT(LERR, "If reading from stdin, you should specify the language using -l\n");
         LOG_FMT(LERR, "or specify a filename using --assume for automatic language detection.\n");
         return(1);
      }

      if (cpd.lang_flags == 0)
      {
         cpd.lang_flags = (assume != nullptr) ? language_flags_from_filename(assume) : LANG_C;
      }
      out_target_t out = stdout_target();

      if (!cpd.check)
      {
         const int status = redir_output(output_file, out);

         if (status != 0)
         {
            return(status);
         }

         if (!out.is_stdout)
         {
            s_redirected_stdout = out.fp;
         }
      }
      file_mem fm;

      if (!read_stdin(fm))
      {
         LOG_FMT(LERR, "Failed to read stdin\n");
         cpd.error_count++;
         discard_output(out);
         return(100);
      }
      cpd.filename = "stdin";

      LOG_FMT(LSYS, "Parsing: %d bytes (%d chars) from stdin as language %s\n",
              static_cast<int>(fm.raw.size()), static_cast<int>(fm.data.size()),
              language_name_from_flags(cpd.lang_flags));

      release_bytes_unless_compared(fm);
      const bool formatted = format_owned_input(fm, out.fp, parsed_file, false);

      s_redirected_stdout = nullptr;
      const bool written = close_output(out);

      if (  formatted
         && written)
      {
         commit_output(out, "quorvel_main");
      }
      else
      {
         discard_output(out);
      }
   }
   else if (source_file != nullptr)
   {
      do_source_file(source_file, output_file, parsed_file, no_backup, keep_mtime);
   }
   else
   {
      if (parsed_file != nullptr)
      {
         std::fprintf(stderr, "FAIL: -p option must be used with the -f option\n");
         log_flush(true);
         quorvel_fatal_exit(78);
      }

      if (prefix != nullptr)
      {
         LOG_FMT(LSYS, "Output prefix: %s/\n", prefix);
      }

      if (suffix != nullptr)
      {
         LOG_FMT(LSYS, "Output suffix: %s\n", suffix);
      }
      idx = 1;

      while ((p_arg = arg.Unused(idx)) != nullptr)
      {
         const std::string outname = make_output_filename(p_arg, prefix, suffix);
         do_source_file(p_arg, outname.c_str(), nullptr, no_backup, keep_mtime);
      }

      if (source_list != nullptr)
      {
         process_source_list(source_list, prefix, suffix, no_backup, keep_mtime);
      }
   }
   clear_keyword_file();

   if (  cpd.error_count != 0
      || (  cpd.check
         && cpd.check_failures != 0))
   {
      return(1);
   }
   return(0);
}
} // namespace


void quorvel_fatal_exit(int status)
{
   log_flush(true);
   at_exit_cleanup();
   std::fflush(stdout);
   std::exit(status);
}


void quorvel_internal_error(const char *what)
{
   log_flush(true);
   std::fprintf(stderr, "%s\n", (what != nullptr) ? what : "internal error");
   quorvel_fatal_exit(70);
}


int quorvel_main(int argc, char *argv[])
{
   int status = 0;

   // A pass that finds the chunk list inconsistent throws; that must end the
   // run with its message and status 70, not abort with a core dump.
   try
   {
      status = quorvel_run(argc, argv);
   }
   catch (const std::exception &ex)
   {
      quorvel_internal_error(ex.what());
   }
   catch (...)
   {
      quorvel_internal_error("internal error: unknown exception");
   }

   // Whatever the mode wrote to standard output must have reached it.
   if (std::fflush(stdout) != 0 || std::ferror(stdout))
   {
      if (status == 0)
      {
         const int err = (errno != 0) ? errno : EIO;
         std::fprintf(stderr, "Failed to write to stdout: %s (%d)\n", std::strerror(err), err);
         status = 1;
      }
   }
   log_flush(true);
   return(status);
}


// ------------------------------------------------------------------------
// File driver

int load_mem_file(const char *filename, file_mem &fm)
{
   fm.raw.clear();
   fm.data.clear();
   fm.enc = ENC_ASCII;

   struct stat my_stat;

   if (stat(filename, &my_stat) < 0)
   {
      return(-1);
   }
   fm.times.actime  = my_stat.st_atime;
   fm.times.modtime = my_stat.st_mtime;

   FILE *p_file = std::fopen(filename, "rb");

   if (p_file == nullptr)
   {
      return(-1);
   }
   int retval = 0;

   // Read to the end whatever the size says: a pipe, a FIFO or a /proc file
   // reports 0, and a file may grow while it is read.
   if (my_stat.st_size > 0)
   {
      fm.raw.reserve(static_cast<std::size_t>(my_stat.st_size));
   }
   std::uint8_t buf[65536];
   std::size_t  len;

   while ((len = std::fread(buf, 1, sizeof(buf), p_file)) > 0)
   {
      fm.raw.insert(fm.raw.end(), buf, buf + len);
   }
   const bool read_failed = (std::ferror(p_file) != 0);

   if (  !read_failed
      && fm.raw.empty())
   {
      fm.bom = false;
      fm.enc = ENC_ASCII;
   }
   else
   {
      if (read_failed)
      {
         LOG_FMT(LERR, "%s: fread(%s) failed: %s (%d)\n", __func__, filename, std::strerror(errno), errno);
         cpd.error_count++;
         retval = -1;
      }
      else if (!decode_unicode(fm.raw, fm.data, fm.enc, fm.bom))
      {
         LOG_FMT(LERR, "%s: failed to decode the file '%s'\n", __func__, filename);
         cpd.error_count++;
         retval = -1;
      }
      else
      {
         LOG_FMT(LNOTE, "%s: '%s' encoding looks like %s (%d)\n", __func__, filename,
                 (fm.enc >= ENC_ASCII && fm.enc <= ENC_UTF16_BE) ? get_char_encoding_name(fm.enc) : "Error",
                 static_cast<int>(fm.enc));
      }
   }
   std::fclose(p_file);
   return(retval);
}


int load_mem_file_config(const char *filename, file_mem &fm)
{
   const int   dir_len = path_dirname_len(cpd.filename.c_str());
   std::string buf     = cpd.filename.substr(0, static_cast<std::size_t>(dir_len)) + filename;
   int         retval  = load_mem_file(buf.c_str(), fm);

   if (retval < 0)
   {
      retval = load_mem_file(filename, fm);

      if (retval < 0)
      {
         LOG_FMT(LERR, "Failed to load (%s) or (%s)\n", buf.c_str(), filename);
         cpd.error_count++;
      }
   }
   return(retval);
}


int load_header_files()
{
   int retval = 0;

   struct insert_file_t
   {
      std::string value;
      file_mem    *fm;
   };
   const insert_file_t files[] =
   {
      { options::cmt_insert_file_header(),     &cpd.file_header            },
      { options::cmt_insert_file_footer(),     &cpd.file_footer            },
      { options::cmt_insert_func_header(),     &cpd.func_header            },
      { options::cmt_insert_class_header(),    &cpd.class_header           },
      { options::cmt_insert_oc_msg_header(),   &cpd.oc_msg_header          },
      { options::cmt_reflow_fold_regex_file(), &cpd.reflow_fold_regex_file },
   };

   for (const insert_file_t &ins : files)
   {
      if (!ins.value.empty())
      {
         retval |= load_mem_file_config(ins.value.c_str(), *ins.fm);
      }
   }
   return(retval);
}


bool read_stdin(file_mem &fm)
{
   fm.raw.clear();
   fm.data.clear();
   fm.enc = ENC_ASCII;

   // Standard input redirected from a file says its size: the bytes then
   // take their room at once instead of by doubling.
   struct stat in_stat;

   if (  fstat(fileno(stdin), &in_stat) == 0
      && S_ISREG(in_stat.st_mode)
      && in_stat.st_size > 0)
   {
      fm.raw.reserve(static_cast<std::size_t>(in_stat.st_size));
   }
   std::uint8_t buf[4096];
   std::size_t  len;

   while ((len = std::fread(buf, 1, sizeof(buf), stdin)) > 0)
   {
      fm.raw.insert(fm.raw.end(), buf, buf + len);
   }

   if (std::ferror(stdin))
   {
      return(false);
   }
   // From a pipe the size was not known: the room that the growth left
   // over would be held as long as the bytes are (with --check, to the end).
   fm.raw.shrink_to_fit();
   return(decode_unicode(fm.raw, fm.data, fm.enc, fm.bom));
}


std::string make_output_filename(const char *filename, const char *prefix, const char *suffix)
{
   std::string name;

   if (prefix != nullptr)
   {
      name  = prefix;
      name += '/';
   }
   name += filename;

   if (suffix != nullptr)
   {
      name += suffix;
   }
   return(name);
}


void make_folders(const std::string &filename)
{
   std::string outname = filename;
   std::size_t last    = 0;

   for (std::size_t idx = 0; idx < outname.size(); idx++)
   {
      if (outname[idx] == '\\')
      {
         outname[idx] = '/';
      }

      if (  outname[idx] == '/'
         && idx > last)
      {
         const std::string part = outname.substr(last, idx - last);
         const bool        is_drive = (last == 0 && idx == 2 && outname[1] == ':');

         if (  part != "."
            && part != ".."
            && !is_drive)
         {
            const std::string folder = outname.substr(0, idx);

            if (  mkdir(folder.c_str(), 0750) != 0
               && errno != EEXIST)
            {
               LOG_FMT(LERR, "%s: Unable to create %s: %s (%d)\n", __func__, folder.c_str(), std::strerror(errno), errno);
               cpd.error_count++;
               return;
            }
         }
      }

      if (outname[idx] == '/')
      {
         last = idx + 1;
      }
   }
}


std::string fix_filename(const char *filename)
{
   return(std::string(filename) + ".quorvel");
}


bool file_content_matches(const std::string &filename1, const std::string &filename2)
{
   struct stat st1;
   struct stat st2;

   if (  stat(filename1.c_str(), &st1) != 0
      || stat(filename2.c_str(), &st2) != 0
      || st1.st_size != st2.st_size)
   {
      return(false);
   }
   FILE *fd1 = std::fopen(filename1.c_str(), "rb");

   if (fd1 == nullptr)
   {
      return(false);
   }
   FILE *fd2 = std::fopen(filename2.c_str(), "rb");

   if (fd2 == nullptr)
   {
      std::fclose(fd1);
      return(false);
   }
   std::uint8_t buf1[1024];
   std::uint8_t buf2[1024];
   bool         same = true;

   for (;;)
   {
      const std::size_t len1 = std::fread(buf1, 1, sizeof(buf1), fd1);
      const std::size_t len2 = std::fread(buf2, 1, sizeof(buf2), fd2);

      if (  len1 != len2
         || std::memcmp(buf1, buf2, len1) != 0)
      {
         same = false;
         break;
      }

      if (len1 == 0)
      {
         break;
      }
   }
   std::fclose(fd1);
   std::fclose(fd2);
   return(same);
}


bool bout_content_matches(const file_mem &fm, bool report)
{
   const std::deque<std::uint8_t> &bout = *cpd.bout;

   if (bout.size() != fm.raw.size())
   {
      if (report)
      {
         std::fprintf(stderr, "FAIL: %s (File size changed from %u to %u)\n", cpd.filename.c_str(),
                      static_cast<unsigned>(fm.raw.size()), static_cast<unsigned>(bout.size()));
         log_flush(true);
      }
      return(false);
   }

   for (std::size_t idx = 0; idx < bout.size(); idx++)
   {
      if (bout[idx] != fm.raw[idx])
      {
         if (report)
         {
            std::fprintf(stderr, "FAIL: %s (Difference at byte %u)\n", cpd.filename.c_str(), static_cast<unsigned>(idx));
            log_flush(true);
         }
         return(false);
      }
   }

   if (report)
   {
      std::fprintf(stdout, "PASS: %s (%u bytes)\n", cpd.filename.c_str(), static_cast<unsigned>(fm.raw.size()));
   }
   return(true);
}


void do_source_file(const char *filename, const char *outname, const char *parsed_file, bool no_backup, bool keep_mtime)
{
   if (  !cpd.lang_fixed
      || cpd.lang_flags == 0)
   {
      cpd.lang_flags = language_flags_from_filename(filename);
   }
   // a list read from standard input could not be looked at beforehand
   refuse_output_over_input(filename, parsed_file);
   file_mem fm;

   if (load_mem_file(filename, fm) < 0)
   {
      LOG_FMT(LERR, "Failed to load (%s)\n", filename);
      cpd.error_count++;
      return;
   }
   LOG_FMT(LSYS, "Parsing: %s as language %s\n", filename, language_name_from_flags(cpd.lang_flags));
   cpd.filename = filename;

   if (cpd.if_changed)
   {
      const bool formatted = format_owned_input(fm, nullptr, parsed_file, true);

      if (  !formatted
         || bout_content_matches(fm, false))
      {
         quorvel_end();
         return;
      }
   }
   out_target_t out;
   bool         opened     = false;
   bool         replacing  = false;
   bool         did_backup = false;

   if (!cpd.check)
   {
      if (outname != nullptr)
      {
         // Replacing in place is about the file, not its spelling: ./a.c and a.c are one.
         replacing = (  std::strcmp(filename, outname) == 0
                     || same_file(filename, outname));

         if (replacing)
         {
            if (!no_backup)
            {
               if (backup_copy_file(filename, fm.raw) != 0)
               {
                  LOG_FMT(LERR, "%s: Failed to create backup file for %s\n", __func__, filename);
                  cpd.error_count++;

                  if (cpd.if_changed)
                  {
                     quorvel_end();
                  }
                  return;
               }
               did_backup = true;
            }
         }
         else
         {
            make_folders(outname);
         }

         if (!open_output(replacing ? filename : outname, out))
         {
            const int err = errno;
            LOG_FMT(LERR, "%s: Unable to create %s: %s (%d)\n", __func__, outname, std::strerror(err), err);
            cpd.error_count++;

            if (cpd.if_changed)
            {
               quorvel_end();
            }
            return;
         }
         out.name = outname;
         opened   = true;
      }
      else
      {
         out = stdout_target();
      }
   }
   bool formatted = true;

   if (cpd.if_changed)
   {
      if (out.fp != nullptr)
      {
         write_to(out.fp, *cpd.bout);
      }
      quorvel_end();
   }
   else
   {
      release_bytes_unless_compared(fm);
      formatted = format_owned_input(fm, out.fp, parsed_file, false);
   }
   const bool written = close_output(out);

   if (opened)
   {
      // The digest of the input as it was before this run: the backup's.
      // A backup without its digest is no backup: the input stays.
      if (  did_backup
         && !backup_create_md5_file(filename))
      {
         LOG_FMT(LERR, "%s: Failed to create backup file for %s\n", __func__, filename);
         cpd.error_count++;
         formatted = false;
      }

      if (  !formatted
         || !written)
      {
         discard_output(out);
      }
      else if (  replacing
              && !cpd.if_changed
              && file_content_matches(out.tmp_name, out.final_name))
      {
         // Unchanged: the input keeps its bytes and its times.
         discard_output(out);
      }
      else
      {
         commit_output(out, __func__);
      }

      // Only after a file was written: replaced, the input gets its old
      // modification time back; beside it, only its access time moves.
      if (keep_mtime)
      {
         struct utimbuf times;
         times.actime  = std::time(nullptr);
         times.modtime = fm.times.modtime;
         utime(filename, &times);
      }
   }
}


void process_source_list(const char *source_list, const char *prefix, const char *suffix, bool no_backup, bool keep_mtime)
{
   for_each_listed_file(source_list, [&](const std::string &fname)
   {
      const std::string outname = make_output_filename(fname.c_str(), prefix, suffix);

      do_source_file(fname.c_str(), outname.c_str(), nullptr, no_backup, keep_mtime);
   });
}


// ------------------------------------------------------------------------
// Header, footer and function-header insertion. The texts are inserted as
// comments; their keywords are replaced when the comments are written.

namespace
{

/**
 * Tokenizes an insert text before ref (null: at the end). The text starts
 * on a line of its own, so the directive and disabled-region state that
 * the end of the file left behind must not leak into it; that state is
 * given back afterwards for whatever the tokenizer reads next.
 */
void tokenize_insert(const std::deque<int> &text, chunk_t *ref)
{
   const c_token_t directive_type  = cpd.directive_type;
   const int       directive_count = cpd.directive_token_count;
   const bool      disabled        = cpd.processing_disabled;

   cpd.directive_type        = CT_NONE;
   cpd.directive_token_count = 0;
   cpd.processing_disabled   = false;

   tokenize(text, ref);

   cpd.directive_type        = directive_type;
   cpd.directive_token_count = directive_count;
   cpd.processing_disabled   = disabled;
}


/**
 * Inserts text before the first code chunk after ref and gives the chunks
 * between ref and that code (the old newlines and comments and the new
 * ones) the level of the code.
 */
void insert_header_after(chunk_t *ref, const file_mem &fm)
{
   chunk_t *after = chunk_get_next_ncnnl(ref);

   if (after == nullptr)
   {
      return;
   }
   tokenize_insert(fm.data, after);

   for (chunk_t *tmp = chunk_get_next(ref); tmp != nullptr && tmp != after; tmp = chunk_get_next(tmp))
   {
      tmp->level = after->level;
   }
}


/**
 * An #if-family directive in front of ref has a comment of its own before
 * it and headers are not wanted before directives.
 */
bool preproc_has_comment(chunk_t *ref)
{
   chunk_t *tmp = chunk_get_prev_type(ref, CT_PREPROC, static_cast<int>(ref->level), scope_e::ALL);

   if (  tmp == nullptr
      || tmp->parent_type != CT_PP_IF)
   {
      return(false);
   }
   tmp = chunk_get_prev_nnl(tmp);

   log_rule3(LCMTIND, __func__, __LINE__, "cmt_insert_before_preproc");
   return(  chunk_is_comment(tmp)
         && !options::cmt_insert_before_preproc());
}


//! The definition ends on the line it starts on (its closing brace comes before a newline).
bool is_one_line_definition(chunk_t *pc)
{
   for (chunk_t *tmp = pc->next; tmp != nullptr; tmp = tmp->next)
   {
      if (tmp->type == CT_NEWLINE)
      {
         return(false);
      }

      if (tmp->type == CT_BRACE_CLOSE)
      {
         return(true);
      }
   }
   return(false);
}

} // namespace


void add_file_header()
{
   chunk_t *head = chunk_get_head();

   // A file that opens with a comment (a licence, say) has its header already.
   if (!chunk_is_comment(head))
   {
      tokenize_insert(cpd.file_header.data, head);
   }
}


void add_file_footer()
{
   chunk_t *const tail = chunk_get_tail();
   chunk_t        *pc  = tail;

   if (chunk_is_newline(pc))
   {
      pc = pc->prev;
   }

   if (pc == nullptr)
   {
      return;
   }

   // A comment alone on the last line is taken for the footer.
   if (  chunk_is_comment(pc)
      && chunk_is_newline(pc->prev))
   {
      return;
   }

   if (!chunk_is_newline(tail))
   {
      LOG_FMT(LSYS, "Adding a newline at the end of the file\n");
      chunk_t *nl = newline_add_after(pc);

      // The new line end closes a directive the file ended in, as a line
      // end read from the file would, so the footer is no part of it.
      if (nl != nullptr)
      {
         chunk_flags_set_real(nl, PCF_IN_PREPROC, pcf_flags_t());
      }
      cpd.directive_type        = CT_NONE;
      cpd.directive_token_count = 0;
   }
   tokenize(cpd.file_footer.data, nullptr);
}


void add_func_header(c_token_t type, const file_mem &fm)
{
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnlnp(pc))
   {
      if (pc->type != type)
      {
         continue;
      }
      log_rule3(LCMTIND, __func__, __LINE__, "cmt_insert_before_inlines");

      if (  pc->flags.test(PCF_IN_CLASS)
         && !options::cmt_insert_before_inlines())
      {
         continue;
      }

      // A forward declaration "class X;" gets no header.
      if (  pc->type == CT_CLASS
         && pc->parent_type == CT_NONE)
      {
         chunk_t *name = pc->next;
         chunk_t *semi = (name != nullptr) ? name->next : nullptr;

         if (  chunk_is_token(name, CT_TYPE)
            && name->parent_type == type
            && chunk_is_token(semi, CT_SEMICOLON)
            && semi->level == pc->level)
         {
            continue;
         }
      }

      if (  pc->type == CT_FUNC_DEF
         && pc->parent_type == CT_NONE
         && pc->next != nullptr
         && is_one_line_definition(pc))
      {
         continue;
      }
      // Walk back to where the declaration begins; a comment that starts a
      // line on the way is the definition's own header.
      chunk_t *ref        = pc;
      chunk_t *insert_ref = nullptr;
      bool    refused     = false;

      while ((ref = ref->prev) != nullptr)
      {
         if (  ref->level != pc->level
            || ref->type == CT_ACCESS_COLON)
         {
            insert_ref = ref;
            break;
         }

         if (ref->type == CT_ANGLE_CLOSE)
         {
            // pass over a template parameter list
            ref = chunk_get_prev_type(ref, CT_ANGLE_OPEN, static_cast<int>(ref->level), scope_e::PREPROC);

            if (ref == nullptr)
            {
               break;
            }
            continue;
         }

         if (  ref->flags.test(PCF_IN_PREPROC)
            && preproc_has_comment(ref))
         {
            refused = true;
            break;
         }

         if (  chunk_is_comment(ref)
            && chunk_is_newline(ref->prev))
         {
            refused = true;
            break;
         }

         // What ends the declaration before: a directive, a semicolon (a
         // virtual one of Pawn too), a closing brace, or the '@end' of an
         // Objective-C block (else the header would stand before '@end').
         if (  ref->level == pc->level
            && (  ref->flags.test(PCF_IN_PREPROC)
               || ref->type == CT_SEMICOLON
               || ref->type == CT_VSEMICOLON
               || ref->type == CT_BRACE_CLOSE
               || ref->type == CT_OC_END))
         {
            insert_ref = ref;
            break;
         }
      }

      if (refused)
      {
         continue;
      }

      if (insert_ref != nullptr)
      {
         insert_header_after(insert_ref, fm);
         continue;
      }
      // The file opens with the declaration: the marking passes give the
      // return type the definition's type as its parent. A declaration
      // with nothing in front (a class, a function without return type)
      // opens the file itself.
      chunk_t *head = chunk_get_head();

      if (  !chunk_is_comment(head)
         && (head->parent_type == type || head == pc))
      {
         tokenize_insert(fm.data, head);
      }
   }
}


void add_msg_header(c_token_t type, const file_mem &fm)
{
   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnlnp(pc))
   {
      if (pc->type != type)
      {
         continue;
      }
      chunk_t *ref        = pc;
      chunk_t *insert_ref = nullptr;

      while ((ref = ref->prev) != nullptr)
      {
         if (  ref->level != pc->level
            && (ref->type == CT_TYPE || ref->type == CT_PTR_TYPE))
         {
            // a type of the parameter list
            continue;
         }

         if (ref->type == CT_PAREN_CLOSE)
         {
            ref = chunk_get_prev_type(ref, CT_PAREN_OPEN, static_cast<int>(ref->level), scope_e::PREPROC);

            if (ref == nullptr)
            {
               break;
            }
            continue;
         }

         if (  ref->flags.test(PCF_IN_PREPROC)
            && preproc_has_comment(ref))
         {
            break;
         }

         if (  ref->level == pc->level
            && (  ref->flags.test(PCF_IN_PREPROC)
               || ref->type == CT_OC_SCOPE))
         {
            // the '-' or '+' that opens the declaration: look in front of it
            chunk_t *before = ref->prev;

            if (  before != nullptr
               && !(chunk_is_newline(before) && chunk_is_comment(before->prev)))
            {
               insert_ref = before;
            }
            break;
         }
      }

      if (insert_ref != nullptr)
      {
         insert_header_after(insert_ref, fm);
      }
   }
}


// ------------------------------------------------------------------------
// Per-file pipeline

void quorvel_start(const std::deque<int> &data)
{
   tokenize(data, nullptr);

   // The line of option debug_line_number_to_protocol, as the tokenizer left it.
   prot_the_line(__func__, __LINE__, 0, 0);

   cpd.stage = qvl_stage_e::HEADER;

   if (cpd.frag)
   {
      const chunk_t *pc = chunk_get_head();
      cpd.frag_offset = (pc != nullptr) ? static_cast<std::uint32_t>(pc->orig_col) : 0;
   }

   if (!cpd.file_header.data.empty())
   {
      add_file_header();
   }

   if (!cpd.file_footer.data.empty())
   {
      add_file_footer();
   }
   tokenize_cleanup();
   brace_cleanup();

   if (language_is_set(LANG_PAWN))
   {
      pawn_prescan();
   }
   fix_symbols();
   tokenize_trailing_return_types();
   mark_comments();
   combine_labels();
   enum_cleanup();
}


namespace
{

/**
 * The formatting of quorvel_file. spent_text, when not null, is the decoded
 * text of fm, given back once it is tokenized.
 */
bool format_input(const file_mem &fm, std::deque<int> *spent_text, FILE *pfout, const char *parsed_file, bool defer_end)
{
   const std::deque<int> &data = fm.data;

   cpd.bom = fm.bom;
   cpd.enc = fm.enc;

   if (  options::utf8_force()
      || (  cpd.enc == ENC_BYTE
         && options::utf8_byte()))
   {
      cpd.enc = ENC_UTF8;
   }
   iarf_e av;

   switch (cpd.enc)
   {
   case ENC_UTF8:
      av = options::utf8_bom();
      break;

   case ENC_UTF16_LE:
   case ENC_UTF16_BE:
      av = IARF_FORCE;
      break;

   default:
      av = IARF_IGNORE;
      break;
   }

   if (av == IARF_REMOVE)
   {
      cpd.bom = false;
   }
   else if (  av == IARF_ADD
           || av == IARF_FORCE)
   {
      cpd.bom = true;
   }

   if (!input_text_countable(data, cpd.filename.c_str()))
   {
      return(false);
   }

   // A NUL is no character of any supported text: refuse the file rather
   // than cut it (a NUL as the very last code point is harmless). Its line
   // and column are counted only in a text that has one.
   if (nul_before_end(data))
   {
      std::size_t line = 1;
      std::size_t col  = 1;
      const auto  last = data.end() - 1;

      for (auto it = data.begin(); it != last; ++it)
      {
         if (*it == 0)
         {
            LOG_FMT(LERR, "An embedded 0 was found in '%s' %zu:%zu.\n", cpd.filename.c_str(), line, col);
            LOG_FMT(LERR, "The file may be encoded in an unsupported Unicode format.\n");
            LOG_FMT(LERR, "Aborting.\n");
            cpd.error_count++;
            return(false);
         }
         col++;

         if (*it == '\n')
         {
            line++;
            col = 1;
         }
      }
   }
   quorvel_start(data);

   if (spent_text != nullptr)
   {
      release_text(*spent_text);
   }
   cpd.stage = qvl_stage_e::OTHER;

   if (!cpd.func_header.data.empty())
   {
      add_func_header(CT_FUNC_DEF, cpd.func_header);

      if (options::cmt_insert_before_ctor_dtor())
      {
         add_func_header(CT_FUNC_CLASS_DEF, cpd.func_header);
      }
   }

   if (!cpd.class_header.data.empty())
   {
      add_func_header(CT_CLASS, cpd.class_header);
   }

   if (!cpd.oc_msg_header.data.empty())
   {
      add_msg_header(CT_OC_MSG_DECL, cpd.oc_msg_header);
   }
   do_parent_for_pp();
   do_braces();

   if (options::mod_remove_extra_semicolon())
   {
      remove_extra_semicolons();
   }

   if (options::mod_remove_empty_return())
   {
      remove_extra_returns();
   }
   do_parens();

   if (options::nl_remove_extra_newlines() == 2)
   {
      newlines_remove_newlines();
   }
   newline_loop();

   mark_comments();

   if (options::sp_balance_nested_parens())
   {
      space_text_balance_nested_parens();
   }

   if (  language_is_set(LANG_PAWN)
      && options::mod_pawn_semicolon())
   {
      pawn_scrub_vsemi();
   }

   if (  options::mod_sort_import()
      || options::mod_sort_include()
      || options::mod_sort_using())
   {
      sort_imports();
   }
   // the column passes from here to the indentation keep the space rules' answers
   space_memo_open();
   space_text();

   if (options::align_pp_define_span() != 0)
   {
      align_preprocessor();
   }
   indent_preproc();
   indent_text();
   space_memo_close();

   if (  options::mod_add_long_switch_closebrace_comment() != 0
      || options::mod_add_long_function_closebrace_comment() != 0
      || options::mod_add_long_class_closebrace_comment() != 0
      || options::mod_add_long_namespace_closebrace_comment() != 0)
   {
      add_long_closebrace_comment();
   }

   if (  options::mod_add_long_ifdef_else_comment() != 0
      || options::mod_add_long_ifdef_endif_comment() != 0)
   {
      add_long_preprocessor_conditional_block_comment();
   }
   width_loop();

   align_right_comments();

   if (options::align_nl_cont())
   {
      align_backslash_newline();
   }

   if (cpd.tracking_file != nullptr)
   {
      write_tracking_page_and_exit();
   }
   output_text(pfout);

   if (parsed_file != nullptr)
   {
      write_parsed_dump(parsed_file);
   }

   if (  cpd.check
      && !bout_content_matches(fm, true))
   {
      cpd.check_failures++;
   }

   if (!defer_end)
   {
      quorvel_end();
   }
   return(true);
}


bool format_owned_input(file_mem &fm, FILE *pfout, const char *parsed_file, bool defer_end)
{
   return(format_input(fm, &fm.data, pfout, parsed_file, defer_end));
}

} // namespace


bool quorvel_file(const file_mem &fm, FILE *pfout, const char *parsed_file, bool defer_end)
{
   return(format_input(fm, nullptr, pfout, parsed_file, defer_end));
}


void quorvel_end()
{
   cpd.stage = qvl_stage_e::CLEANUP;

   while (chunk_t *pc = chunk_get_head())
   {
      chunk_del(pc);
   }

   if (cpd.bout != nullptr)
   {
      cpd.bout->clear();
   }
   cpd.processing_disabled   = false;
   cpd.al_cnt                = 0;
   cpd.at_line_start         = 1;
   cpd.level                 = 0;
   cpd.changes               = 0;
   cpd.directive_type        = CT_NONE;
   cpd.line_end_counts[0]    = 0;
   cpd.line_end_counts[1]    = 0;
   cpd.line_end_counts[2]    = 0;
   cpd.directive_token_count = 0;
   cpd.ifdef_over_whole_file = 0;
   cpd.verbatim_tab_warned   = false;

   // A file that ends inside SIGNAL(...) or SLOT(...) must not leave the
   // spacing options forced for the next file.
   end_options_for_QT_file();
   space_forget_file();
   indent_forget_file();
   quick_align_again_forget_file();
}


// ------------------------------------------------------------------------
// Languages and file extensions

#include <strings.h>

std::map<std::string, std::string> g_ext_map;

namespace
{

struct lang_name_t
{
   const char  *name;
   std::size_t lang;
};

const lang_name_t language_names[] =
{
   { "C",        LANG_C                                },
   { "CPP",      LANG_CPP                              },
   { "D",        LANG_D                                },
   { "CS",       LANG_CS                               },
   { "VALA",     LANG_VALA                             },
   { "JAVA",     LANG_JAVA                             },
   { "PAWN",     LANG_PAWN                             },
   { "OC",       LANG_OC                               },
   { "OC+",      LANG_OC | LANG_CPP                    },
   { "CS+",      LANG_CS | LANG_CPP                    },
   { "ECMA",     LANG_ECMA                             },
   { "C-Header", LANG_CPP | LANG_OC | LANG_FLAG_HEADER },
};

struct lang_ext_t
{
   const char *ext;
   const char *name;
};

// Upper-case ".C" and ".CPP" are C++ while ".c" is C, so the exact-case
// pass must come before the case-blind one.
const lang_ext_t language_exts[] =
{
   { ".c",    "C"        },
   { ".cpp",  "CPP"      },
   { ".d",    "D"        },
   { ".cs",   "CS"       },
   { ".vala", "VALA"     },
   { ".java", "JAVA"     },
   { ".pawn", "PAWN"     },
   { ".p",    "PAWN"     },
   { ".sma",  "PAWN"     },
   { ".inl",  "PAWN"     },
   { ".h",    "C-Header" },
   { ".cxx",  "CPP"      },
   { ".hpp",  "CPP"      },
   { ".hxx",  "CPP"      },
   { ".cc",   "CPP"      },
   { ".cp",   "CPP"      },
   { ".C",    "CPP"      },
   { ".CPP",  "CPP"      },
   { ".c++",  "CPP"      },
   { ".di",   "D"        },
   { ".m",    "OC"       },
   { ".mm",   "OC+"      },
   { ".sqc",  "C"        },
   { ".es",   "ECMA"     },
};

} // namespace


std::size_t language_flags_from_name(const char *name)
{
   if (name == nullptr)
   {
      return(0);
   }

   for (const auto &entry : language_names)
   {
      if (strcasecmp(name, entry.name) == 0)
      {
         return(entry.lang);
      }
   }
   return(0);
}


const char *language_name_from_flags(std::size_t lang)
{
   for (const auto &entry : language_names)
   {
      if (entry.lang == lang)
      {
         return(entry.name);
      }
   }

   for (const auto &entry : language_names)
   {
      if ((entry.lang & lang) != 0)
      {
         return(entry.name);
      }
   }
   return("???");
}


bool ends_with(const char *text, const char *ending, bool case_sensitive)
{
   if (  text == nullptr
      || ending == nullptr)
   {
      return(false);
   }
   const std::size_t text_len   = std::strlen(text);
   const std::size_t ending_len = std::strlen(ending);

   if (ending_len > text_len)
   {
      return(false);
   }
   const char *tail = text + text_len - ending_len;

   return(case_sensitive ? std::strcmp(tail, ending) == 0
                         : strcasecmp(tail, ending) == 0);
}


std::size_t language_flags_from_filename(const char *filename)
{
   for (const bool case_sensitive : { true, false })
   {
      for (const auto &ext : g_ext_map)
      {
         if (ends_with(filename, ext.first.c_str(), case_sensitive))
         {
            return(language_flags_from_name(ext.second.c_str()));
         }
      }

      for (const auto &ext : language_exts)
      {
         if (ends_with(filename, ext.ext, case_sensitive))
         {
            return(language_flags_from_name(ext.name));
         }
      }
   }
   return(LANG_C);
}


const char *extension_add(const char *ext_text, const char *lang_text)
{
   const std::size_t lang = language_flags_from_name(lang_text);

   if (  lang == 0
      || ext_text == nullptr)
   {
      return(nullptr);
   }
   const char *lang_name = language_name_from_flags(lang);

   g_ext_map[ext_text] = lang_name;
   return(lang_name);
}


void print_extensions(FILE *pfile)
{
   for (const auto &language : language_names)
   {
      bool written = false;

      for (const auto &ext : g_ext_map)
      {
         if (ext.second == language.name)
         {
            if (!written)
            {
               std::fprintf(pfile, "file_ext %s", language.name);
               written = true;
            }
            // Quoted where needed, so that the configuration reader gets the
            // same extension back (a blank, comma, '=', backslash, ...).
            std::fprintf(pfile, " %s", quorvel::config_quote_word(ext.first).c_str());
         }
      }

      if (written)
      {
         std::fprintf(pfile, "\n");
      }
   }
}


const char *get_file_extension(int &idx)
{
   const int cur = idx++;

   if (  cur < 0
      || static_cast<std::size_t>(cur) >= sizeof(language_exts) / sizeof(language_exts[0]))
   {
      return(nullptr);
   }
   return(language_exts[cur].ext);
}

/**
 * @file logger.h
 * The logger: printf-style messages by severity, selected by a 256-bit mask,
 * kept whole per line in a growing buffer, optionally prefixed with their
 * severity, and the function-entry stack that diagnostics print.
 */
#ifndef QUORVEL_LOGGER_H_INCLUDED
#define QUORVEL_LOGGER_H_INCLUDED

#include "log_levels.h"
#include "logmask.h"

#include <cstddef>
#include <cstdio>
#include <deque>
#include <vector>


/**
 * Clears the mask, turns on SYS, ERR and WARN and writes to log_file
 * (standard error when it is null).
 */
void log_init(FILE *log_file);

//! With b, each line starts with its severity as "<%d>" (-s/--show).
void log_show_sev(bool b);

//! The severity mask; changed only through the functions above and below.
extern log_mask_t g_log_mask;

//! True when severity sev is on; inline, as every log statement asks it first.
inline bool log_sev_on(log_sev_t sev)
{
   const auto idx = static_cast<std::size_t>(sev);

   return(idx < g_log_mask.size() && g_log_mask[idx]);
}

//! Turns one severity on or off.
void log_set_sev(log_sev_t sev, bool on);

//! Replaces the whole mask.
void log_set_mask(const log_mask_t &mask);

//! Copies the mask out.
void log_get_mask(log_mask_t &mask);

/**
 * Formats and buffers one piece of text at sev; nothing when sev is off or
 * fmt is null or empty. A format of 40000 bytes or more, or a text that does
 * not fit 32768 bytes, ends the process with status 70.
 */
void log_fmt(log_sev_t sev, const char *fmt, ...)
#ifdef __GNUC__
__attribute__((format(printf, 2, 3)))
#endif
;

/**
 * Writes the buffer to the log stream and empties it; with force_nl the text
 * is first ended with a newline when it does not end with one.
 */
void log_flush(bool force_nl);

//! The stream the log goes to (null before log_init).
FILE *log_get_file();

//! Logs at sev only when sev is on, so the arguments are not built otherwise.
#define LOG_FMT(sev, ...)                 \
   do                                     \
   {                                      \
      if (log_sev_on(sev))                \
      {                                   \
         log_fmt((sev), __VA_ARGS__);     \
      }                                   \
   } while (0)


//! One entry of the function-entry stack.
struct log_fcn_info
{
   const char *name; //!< the unqualified function name (not owned)
   int        line;  //!< the source line of the entry guard
};

//! The function-entry stack, oldest entry first.
extern std::vector<log_fcn_info> g_fq;


/**
 * Entry guard: pushes (name, line) on the function-entry stack, pops it when
 * destroyed. In line: the guard stands in helpers that run for every chunk.
 */
class log_func
{
public:
   log_func(const char *name, int line)
   {
      g_fq.push_back(log_fcn_info{ name, line });
   }


   ~log_func()
   {
      g_fq.pop_back();
   }

   log_func(const log_func &)            = delete;
   log_func &operator=(const log_func &) = delete;
};

/**
 * Pushes the current function on the function-entry stack for the rest of
 * the scope. The unqualified name is worked out once per place of use: hot
 * functions enter here millions of times.
 */
#define LOG_FUNC_ENTRY()                                                              \
   static const char *const log_fe_name = get_unqualified_func_name(__func__);   \
   log_func                 log_fe_guard(log_fe_name, __LINE__)


/**
 * Logs the function-entry stack at sev: prefix (when not null), then the
 * entries newest first without the newest skip ones as " name:line"
 * separated by ",", then suffix (when not null). The entries are printed
 * only when the stack holds more than skip + 1 of them.
 */
void log_func_stack(log_sev_t sev, const char *prefix = nullptr, const char *suffix = "\n", std::size_t skip = 0);

//! The usual call-stack form " [CallStack: c:30, b:20, a:10]\n".
#define log_func_stack_inline(sev)    log_func_stack((sev), " [CallStack:", "]\n", 0)

//! The part of name after its last ':' (the whole name when it has none).
const char *get_unqualified_func_name(const char *name);

#endif /* QUORVEL_LOGGER_H_INCLUDED */

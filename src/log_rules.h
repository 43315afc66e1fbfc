/**
 * @file log_rules.h
 * Traces of the option rules that decide something: the spacing-rule trace,
 * the option-rule line and the rules recorded on chunks for the
 * space-tracking report.
 */
#ifndef QUORVEL_LOG_RULES_H_INCLUDED
#define QUORVEL_LOG_RULES_H_INCLUDED

#include "logger.h"
#include "quorvel_types.h"

#include <cstddef>


//! log_rule2 once LSPACE is known to be on.
void log_rule2_on(const char *func, std::size_t line, const char *rule, chunk_t *first, chunk_t *second);

/**
 * Spacing-rule trace at severity SPACE (66) for the pair (first, second);
 * nothing when second is a newline chunk.
 */
inline void log_rule2(const char *func, std::size_t line, const char *rule, chunk_t *first, chunk_t *second)
{
   // traced for every answer of the space rules: the common "off" answer costs no call
   if (log_sev_on(LSPACE))
   {
      log_rule2_on(func, line, rule, first, second);
   }
}

//! log_rule3 once sev is known to be on.
void log_rule3_on(log_sev_t sev, const char *func, std::size_t line, const char *rule);

//! At sev: "log_rule(%s:%zu): rule is '%s'\n" with the unqualified func, line and rule.
inline void log_rule3(log_sev_t sev, const char *func, std::size_t line, const char *rule)
{
   // asked before nearly every option read: the common "off" answer costs no call
   if (log_sev_on(sev))
   {
      log_rule3_on(sev, func, line, rule);
   }
}

/**
 * Records rule on pc's tracking list (created on first use) with the next
 * tracking number, and logs it at SPACE; only while cpd.tracking_file is set.
 */
void log_rule4(const char *rule, chunk_t *pc);

//! Adds 1 to the shared sequence counter and returns it (1 on the first call).
std::size_t get_A_Number();

/**
 * The spacing cascade's trace of a rule: needs chunks named `first` and
 * `second` in scope.
 */
#define log_rule(rule)                                        \
   do                                                         \
   {                                                          \
      log_rule2(__func__, __LINE__, (rule), first, second);   \
      log_rule4((rule), first);                               \
   } while (0)

//! The option-rule trace at the severity LCURRENT that the calling file defines.
#define log_rule_B(rule)    log_rule3(LCURRENT, __func__, __LINE__, (rule))

#endif /* QUORVEL_LOG_RULES_H_INCLUDED */

/**
 * @file align_log_al.cpp
 * Log dump of the initialiser column table.
 */
#include "align_log_al.h"

#include "logger.h"
#include "quorvel.h"


// Writes the column table in cpd.al as a single log line, with col/len=type for each column, and
// returns before reading it when sev is off.
void align_log_al(log_sev_t sev, std::size_t line)
{
   if (!log_sev_on(sev))
   {
      return;
   }
   LOG_FMT(sev, "%s(%d): line %zu, %zu columns:", __func__, __LINE__, line, cpd.al_cnt);

   for (std::size_t idx = 0; idx < cpd.al_cnt; idx++)
   {
      LOG_FMT(sev, " %zu/%zu=%s", cpd.al[idx].col, cpd.al[idx].len, get_token_name(cpd.al[idx].type));
   }
   LOG_FMT(sev, "\n");
}

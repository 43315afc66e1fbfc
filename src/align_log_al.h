/**
 * @file align_log_al.h
 * Log dump of the initialiser column table.
 */
#ifndef QUORVEL_ALIGN_LOG_AL_H_INCLUDED
#define QUORVEL_ALIGN_LOG_AL_H_INCLUDED

#include "log_levels.h"

#include <cstddef>


//! Logs the columns of the initialiser column table at sev; line names the caller's line.
void align_log_al(log_sev_t sev, std::size_t line);

#endif /* QUORVEL_ALIGN_LOG_AL_H_INCLUDED */

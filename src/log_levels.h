/**
 * @file log_levels.h
 * The log severities: integers 0 to 255, one bit each in the log mask.
 * 96 of them carry names; the others (6, 7, 96, 97, 100 to 255) are used
 * unnamed by the rule traces of single passes.
 */
#ifndef QUORVEL_LOG_LEVELS_H_INCLUDED
#define QUORVEL_LOG_LEVELS_H_INCLUDED

#include <cstddef>


enum log_sev_t : int
{
   LSYS       = 0,
   LERR       = 1,
   LWARN      = 2,
   LNOTE      = 3,
   LINFO      = 4,
   LDATA      = 5,
   LFILELIST  = 8,
   LLINEENDS  = 9,
   LCASTS     = 10,
   LALBR      = 11,
   LALTD      = 12,
   LALPP      = 13,
   LALPROTO   = 14,
   LALNLC     = 15,
   LALTC      = 16,
   LALADD     = 17,
   LALASS     = 18,
   LFVD       = 19,
   LFVD2      = 20,
   LINDENT    = 21,
   LINDENT2   = 22,
   LINDPSE    = 23,
   LINDPC     = 24,
   LNEWLINE   = 25,
   LPF        = 26,
   LSTMT      = 27,
   LTOK       = 28,
   LALRC      = 29,
   LCMTIND    = 30,
   LINDLINE   = 31,
   LSIB       = 32,
   LRETURN    = 33,
   LBRDEL     = 34,
   LFCN       = 35,
   LFCNP      = 36,
   LPCU       = 37,
   LDYNKW     = 38,
   LOUTIND    = 39,
   LBCSAFTER  = 40,
   LBCSPOP    = 41,
   LBCSPUSH   = 42,
   LBCSSWAP   = 43,
   LFTOR      = 44,
   LAS        = 45,
   LPPIS      = 46,
   LTYPEDEF   = 47,
   LVARDEF    = 48,
   LDEFVAL    = 49,
   LPVSEMI    = 50,
   LPFUNC     = 51,
   LSPLIT     = 52,
   LFTYPE     = 53,
   LTEMPL     = 54,
   LPARADD    = 55,
   LPARADD2   = 56,
   LBLANKD    = 57,
   LTEMPFUNC  = 58,
   LSCANSEMI  = 59,
   LDELSEMI   = 60,
   LFPARAM    = 61,
   LNL1LINE   = 62,
   LPFCHK     = 63,
   LAVDB      = 64,
   LSORT      = 65,
   LSPACE     = 66,
   LALIGN     = 67,
   LALAGAIN   = 68,
   LOPERATOR  = 69,
   LASFCP     = 70,
   LINDLINED  = 71,
   LBCTRL     = 72,
   LRMRETURN  = 73,
   LPPIF      = 74,
   LMCB       = 75,
   LBRCH      = 76,
   LFCNR      = 77,
   LOCCLASS   = 78,
   LOCMSG     = 79,
   LBLANK     = 80,
   LOBJCWORD  = 81,
   LCHANGE    = 82,
   LCONTTEXT  = 83,
   LANNOT     = 84,
   LOCBLK     = 85,
   LFLPAREN   = 86,
   LOCMSGD    = 87,
   LINDENTAG  = 88,
   LNFD       = 89,
   LJDBI      = 90,
   LSETPAR    = 91,
   LSETTYP    = 92,
   LSETFLG    = 93,
   LNLFUNCT   = 94,
   LCHUNK     = 95,
   LWUP98     = 98,
   LWUP       = 99,
};

//! Number of named severities.
constexpr std::size_t LOG_SEV_NAME_COUNT = 96;

//! Highest severity; the log mask has LOG_SEV_MAX + 1 bits.
constexpr int LOG_SEV_MAX = 255;

struct log_sev_name_t
{
   log_sev_t  sev;
   const char *name;
};

//! The named severities in increasing order (defined in logger.cpp).
extern const log_sev_name_t log_sev_names[LOG_SEV_NAME_COUNT];

//! The name of a severity ("SYS", "ERR", ...), nullptr for an unnamed one.
const char *get_log_sev_name(log_sev_t sev);

#endif /* QUORVEL_LOG_LEVELS_H_INCLUDED */

/**
 * @file logger.cpp
 * The line buffer, the severity mask and the function-entry stack.
 */
#include "logger.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>


const log_sev_name_t log_sev_names[LOG_SEV_NAME_COUNT] =
{
   { LSYS,        "SYS" },
   { LERR,        "ERR" },
   { LWARN,       "WARN" },
   { LNOTE,       "NOTE" },
   { LINFO,       "INFO" },
   { LDATA,       "DATA" },
   { LFILELIST,   "FILELIST" },
   { LLINEENDS,   "LINEENDS" },
   { LCASTS,      "CASTS" },
   { LALBR,       "ALBR" },
   { LALTD,       "ALTD" },
   { LALPP,       "ALPP" },
   { LALPROTO,    "ALPROTO" },
   { LALNLC,      "ALNLC" },
   { LALTC,       "ALTC" },
   { LALADD,      "ALADD" },
   { LALASS,      "ALASS" },
   { LFVD,        "FVD" },
   { LFVD2,       "FVD2" },
   { LINDENT,     "INDENT" },
   { LINDENT2,    "INDENT2" },
   { LINDPSE,     "INDPSE" },
   { LINDPC,      "INDPC" },
   { LNEWLINE,    "NEWLINE" },
   { LPF,         "PF" },
   { LSTMT,       "STMT" },
   { LTOK,        "TOK" },
   { LALRC,       "ALRC" },
   { LCMTIND,     "CMTIND" },
   { LINDLINE,    "INDLINE" },
   { LSIB,        "SIB" },
   { LRETURN,     "RETURN" },
   { LBRDEL,      "BRDEL" },
   { LFCN,        "FCN" },
   { LFCNP,       "FCNP" },
   { LPCU,        "PCU" },
   { LDYNKW,      "DYNKW" },
   { LOUTIND,     "OUTIND" },
   { LBCSAFTER,   "BCSAFTER" },
   { LBCSPOP,     "BCSPOP" },
   { LBCSPUSH,    "BCSPUSH" },
   { LBCSSWAP,    "BCSSWAP" },
   { LFTOR,       "FTOR" },
   { LAS,         "AS" },
   { LPPIS,       "PPIS" },
   { LTYPEDEF,    "TYPEDEF" },
   { LVARDEF,     "VARDEF" },
   { LDEFVAL,     "DEFVAL" },
   { LPVSEMI,     "PVSEMI" },
   { LPFUNC,      "PFUNC" },
   { LSPLIT,      "SPLIT" },
   { LFTYPE,      "FTYPE" },
   { LTEMPL,      "TEMPL" },
   { LPARADD,     "PARADD" },
   { LPARADD2,    "PARADD2" },
   { LBLANKD,     "BLANKD" },
   { LTEMPFUNC,   "TEMPFUNC" },
   { LSCANSEMI,   "SCANSEMI" },
   { LDELSEMI,    "DELSEMI" },
   { LFPARAM,     "FPARAM" },
   { LNL1LINE,    "NL1LINE" },
   { LPFCHK,      "PFCHK" },
   { LAVDB,       "AVDB" },
   { LSORT,       "SORT" },
   { LSPACE,      "SPACE" },
   { LALIGN,      "ALIGN" },
   { LALAGAIN,    "ALAGAIN" },
   { LOPERATOR,   "OPERATOR" },
   { LASFCP,      "ASFCP" },
   { LINDLINED,   "INDLINED" },
   { LBCTRL,      "BCTRL" },
   { LRMRETURN,   "RMRETURN" },
   { LPPIF,       "PPIF" },
   { LMCB,        "MCB" },
   { LBRCH,       "BRCH" },
   { LFCNR,       "FCNR" },
   { LOCCLASS,    "OCCLASS" },
   { LOCMSG,      "OCMSG" },
   { LBLANK,      "BLANK" },
   { LOBJCWORD,   "OBJCWORD" },
   { LCHANGE,     "CHANGE" },
   { LCONTTEXT,   "CONTTEXT" },
   { LANNOT,      "ANNOT" },
   { LOCBLK,      "OCBLK" },
   { LFLPAREN,    "FLPAREN" },
   { LOCMSGD,     "OCMSGD" },
   { LINDENTAG,   "INDENTAG" },
   { LNFD,        "NFD" },
   { LJDBI,       "JDBI" },
   { LSETPAR,     "SETPAR" },
   { LSETTYP,     "SETTYP" },
   { LSETFLG,     "SETFLG" },
   { LNLFUNCT,    "NLFUNCT" },
   { LCHUNK,      "CHUNK" },
   { LWUP98,      "WUP98" },
   { LWUP,        "WUP" },
};


const char *get_log_sev_name(log_sev_t sev)
{
   for (const auto &entry : log_sev_names)
   {
      if (entry.sev == sev)
      {
         return(entry.name);
      }
   }
   return(nullptr);
}


namespace
{

constexpr std::size_t LOG_BUF_START = 256;     // bytes of the buffer at start
constexpr std::size_t LOG_BUF_LIMIT = 40000;   // bound of the buffer size: longer texts are cut

//! The global log state.
struct log_buf
{
   FILE              *log_file = nullptr;
   log_sev_t         sev       = LSYS;
   int               in_log    = 0;   // the buffered text ends inside a line
   std::size_t       buf_len   = 0;
   std::vector<char> buf       = std::vector<char>(LOG_BUF_START);
   bool              show_hdr = false;
};

log_buf g_log;


//! A change of severity writes the pending text first, ended with a newline.
void log_switch_sev(log_sev_t sev)
{
   if (sev != g_log.sev)
   {
      if (g_log.buf_len > 0)
      {
         log_flush(true);
      }
      g_log.sev    = sev;
      g_log.in_log = 0;
   }
}


//! Writes the severity header at the start of a line; returns the room for the text.
std::size_t log_header(log_sev_t sev)
{
   if (g_log.in_log == 0 && g_log.show_hdr)
   {
      const int len = std::snprintf(g_log.buf.data(), g_log.buf.size(), "<%d>", static_cast<int>(sev));

      g_log.buf_len = static_cast<std::size_t>(len);
   }
   return(g_log.buf.size() - g_log.buf_len - 2);
}


/**
 * Puts the first part of an over-long text into the buffer at start, with
 * room bytes for it, followed by a mark that tells how much was cut, and
 * the text's final line end when it had one. len is the full text length.
 */
void log_cut_text(std::size_t start, std::size_t room, std::size_t len, const char *fmt, va_list args)
{
   std::vector<char> full(len + 1);

   std::vsnprintf(full.data(), full.size(), fmt, args);
   const bool  ends_line = (full[len - 1] == '\n');
   char        mark[64];
   std::size_t keep = (room > sizeof(mark) + 2) ? room - sizeof(mark) - 2 : 0;

   // never cut a UTF-8 sequence apart
   while (  keep > 0
         && (static_cast<unsigned char>(full[keep]) & 0xC0) == 0x80)
   {
      keep--;
   }
   const int mark_len = std::snprintf(mark, sizeof(mark), "[... %zu more bytes cut]%s",
                                      len - keep - (ends_line ? 1 : 0), ends_line ? "\n" : "");

   std::memcpy(&g_log.buf[start], full.data(), keep);
   std::memcpy(&g_log.buf[start + keep], mark, static_cast<std::size_t>(mark_len));
   g_log.buf_len            = start + keep + static_cast<std::size_t>(mark_len);
   g_log.buf[g_log.buf_len] = 0;
}


//! Ends a piece: flushes at a line end or when more than half the buffer is used.
void log_end()
{
   g_log.in_log = (g_log.buf_len > 0 && g_log.buf[g_log.buf_len - 1] != '\n') ? 1 : 0;

   if (g_log.in_log == 0 || g_log.buf_len > g_log.buf.size() / 2)
   {
      log_flush(false);
   }
}

} // namespace


// grows only until it is as deep as the calls get, then never allocates again
std::vector<log_fcn_info> g_fq;
log_mask_t                g_log_mask;


void log_init(FILE *log_file)
{
   g_log_mask.reset();
   g_log_mask.set(LSYS);
   g_log_mask.set(LERR);
   g_log_mask.set(LWARN);
   g_log.log_file = (log_file != nullptr) ? log_file : stderr;
}


void log_show_sev(bool b)
{
   g_log.show_hdr = b;
}


void log_set_sev(log_sev_t sev, bool on)
{
   const auto idx = static_cast<std::size_t>(sev);

   if (idx < g_log_mask.size())
   {
      g_log_mask.set(idx, on);
   }
}


void log_set_mask(const log_mask_t &mask)
{
   g_log_mask = mask;
}


void log_get_mask(log_mask_t &mask)
{
   mask = g_log_mask;
}


FILE *log_get_file()
{
   return(g_log.log_file);
}


void log_flush(bool force_nl)
{
   if (g_log.buf_len == 0)
   {
      return;
   }

   if (force_nl && g_log.buf[g_log.buf_len - 1] != '\n')
   {
      g_log.buf[g_log.buf_len++] = '\n';  // log_header always leaves two bytes free
      g_log.buf[g_log.buf_len]   = 0;
   }
   g_log.in_log = (g_log.buf[g_log.buf_len - 1] != '\n') ? 1 : 0;

   if (g_log.log_file != nullptr)
   {
      std::fwrite(g_log.buf.data(), 1, g_log.buf_len, g_log.log_file);
   }
   g_log.buf_len = 0;
}


void log_fmt(log_sev_t sev, const char *fmt, ...)
{
   if (fmt == nullptr || !log_sev_on(sev))
   {
      return;
   }
   const std::size_t fmt_len = std::strlen(fmt);

   if (fmt_len == 0)
   {
      return;
   }

   log_switch_sev(sev);
   const std::size_t before = g_log.buf_len;   // restored when nothing is formatted

   while (true)
   {
      const std::size_t room  = log_header(sev);
      const std::size_t start = g_log.buf_len;
      va_list           args;

      va_start(args, fmt);
      const int len = std::vsnprintf(&g_log.buf[start], room, fmt, args);
      va_end(args);

      if (len <= 0)
      {
         g_log.buf_len = before;
         return;
      }

      if (static_cast<std::size_t>(len) < room)
      {
         g_log.buf_len            = start + static_cast<std::size_t>(len);
         g_log.buf[g_log.buf_len] = 0;
         log_end();
         return;
      }
      // The text does not fit: double the buffer and format it again.
      const std::size_t new_size = g_log.buf.size() * 2;

      if (new_size >= LOG_BUF_LIMIT)
      {
         // Even the largest buffer is too small (a huge identifier or file
         // name in a message): the text is cut with a visible mark.
         va_start(args, fmt);
         log_cut_text(start, room, static_cast<std::size_t>(len), fmt, args);
         va_end(args);
         log_end();
         return;
      }
      g_log.buf.resize(new_size);
      g_log.buf_len = before;
   }
}


void log_func_stack(log_sev_t sev, const char *prefix, const char *suffix, std::size_t skip)
{
   // some callers run for every chunk: with sev off, nothing below would print
   if (!log_sev_on(sev))
   {
      return;
   }

   if (prefix != nullptr)
   {
      LOG_FMT(sev, "%s", prefix);
   }
   const std::size_t count = g_fq.size();

   if (count > skip + 1)
   {
      const char *sep = "";

      for (std::size_t idx = count - skip; idx-- > 0; )
      {
         LOG_FMT(sev, "%s %s:%d", sep, g_fq[idx].name, g_fq[idx].line);
         sep = ",";
      }
   }

   if (suffix != nullptr)
   {
      LOG_FMT(sev, "%s", suffix);
   }
}


const char *get_unqualified_func_name(const char *name)
{
   const char *last_colon = std::strrchr(name, ':');

   return((last_colon != nullptr) ? last_colon + 1 : name);
}

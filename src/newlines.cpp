/**
 * @file newlines.cpp
 * The newline and blank-line passes and the newline primitives.
 *
 * Until the newline passes exist, every pass leaves the line breaks of the
 * input as they are and moves no change counter, so the pipeline's newline
 * loop runs exactly once. The primitives work already: header insertion
 * uses them.
 */
#include "newlines.h"

#include "chunk_list.h"
#include "logger.h"

using namespace quorvel;


void mark_change(const char *func, std::size_t line)
{
   cpd.changes++;
   LOG_FMT(LCHANGE, "%s(%d): change %d on %s:%zu\n", __func__, __LINE__, cpd.changes, func, line);
}


chunk_t *newline_add_after(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(nullptr);
   }
   chunk_t *next = chunk_get_next_nvb(pc);

   if (chunk_is_newline(next))
   {
      return(next);
   }
   chunk_t nl;

   nl.orig_line = pc->orig_line;
   nl.orig_col  = pc->orig_col;
   nl.pp_level  = pc->pp_level;
   nl.nl_count  = 1;
   nl.flags     = pc->flags & PCF_CONTEXT_FLAGS;

   if (  pc->flags.test(PCF_IN_PREPROC)
      && next != nullptr
      && next->flags.test(PCF_IN_PREPROC))
   {
      nl.type = CT_NL_CONT;
      nl.str  = "\\\n";
   }
   else
   {
      nl.type = CT_NEWLINE;
      nl.str  = "\n";
   }
   mark_change(__func__, __LINE__);
   return(chunk_add_after(&nl, pc));
}


void annotations_newlines()
{
}


void do_blank_lines()
{
}


void newline_after_label_colon()
{
}


void newline_after_multiline_comment()
{
}


void newlines_brace_pair(chunk_t *)
{
}


void newlines_chunk_pos(c_token_t, token_pos_e)
{
}


void newlines_class_colon_pos(c_token_t)
{
}


void newlines_cleanup_angles()
{
}


void newlines_cleanup_braces(bool)
{
}


void newlines_cleanup_dup()
{
}


void newlines_eat_start_end()
{
}


void newlines_functions_remove_extra_blank_lines()
{
}


void newlines_insert_blank_lines()
{
}


void newlines_remove_disallowed()
{
}


void newlines_remove_newlines()
{
}


void newlines_sparens()
{
}


void newlines_squeeze_ifdef()
{
}


void newlines_squeeze_paren_close()
{
}

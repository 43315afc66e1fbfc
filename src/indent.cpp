/**
 * @file indent.cpp
 * The indentation pass and the column-moving primitive.
 *
 * Until the indentation engine exists every line keeps the indentation that
 * the spacing pass gave it (its input indentation).
 */
#include "indent.h"

#include "chunk_list.h"
#include "logger.h"


void indent_preproc()
{
   // Directives keep their input placement until the indentation engine exists.
}


void indent_text()
{
   // Lines keep their input indentation until the indentation engine exists.
}


void reindent_line(chunk_t *pc, std::size_t column)
{
   if (  pc == nullptr
      || pc->column == column)
   {
      return;
   }
   LOG_FMT(LINDLINE, "%s(%d): orig_line is %zu, orig_col is %zu, '%s' from column %zu to %zu\n",
           __func__, __LINE__, pc->orig_line, pc->orig_col, pc->text(), pc->column, column);

   // Shift the rest of the output line by the same amount, so the gaps
   // between its chunks stay as they are.
   const long long delta = static_cast<long long>(column) - static_cast<long long>(pc->column);

   for (chunk_t *tmp = pc; tmp != nullptr; tmp = chunk_get_next(tmp))
   {
      const long long moved = static_cast<long long>(tmp->column) + delta;

      tmp->column = (moved < 1) ? 1 : static_cast<std::size_t>(moved);

      if (tmp->nl_count != 0)
      {
         break;
      }
   }
}


bool ifdef_over_whole_file()
{
   if (cpd.ifdef_over_whole_file != 0)
   {
      return(cpd.ifdef_over_whole_file > 0);
   }
   chunk_t *start_pp = nullptr;
   chunk_t *end_pp   = nullptr;
   chunk_t *pc       = chunk_get_head();

   if (  chunk_is_comment(pc)
      || chunk_is_newline(pc))
   {
      pc = chunk_get_next_ncnnl(pc);
   }
   bool answer = false;

   if (  chunk_is_token(pc, CT_PREPROC)
      && chunk_is_token(chunk_get_next(pc), CT_PP_IF))
   {
      start_pp = pc;

      // The next directive at pp level 0 after the #if must end the file.
      for (chunk_t *tmp = chunk_get_next(pc); tmp != nullptr; tmp = chunk_get_next(tmp))
      {
         if (  chunk_is_token(tmp, CT_PREPROC)
            && tmp->pp_level == 0)
         {
            end_pp = tmp;
            break;
         }
      }

      if (end_pp != nullptr)
      {
         answer = true;

         for (chunk_t *tmp = chunk_get_next(end_pp); tmp != nullptr; tmp = chunk_get_next(tmp))
         {
            if (  !chunk_is_comment(tmp)
               && !chunk_is_newline(tmp)
               && !tmp->flags.test(PCF_IN_PREPROC))
            {
               answer = false;
               break;
            }

            if (  chunk_is_token(tmp, CT_PREPROC)
               && tmp != end_pp)
            {
               answer = false;
               break;
            }
         }
      }
   }

   if (answer)
   {
      chunk_flags_set_real(start_pp, pcf_flags_t(), pcf_flags_t(PCF_WF_IF));
      chunk_flags_set_real(end_pp, pcf_flags_t(), pcf_flags_t(PCF_WF_ENDIF));
   }
   cpd.ifdef_over_whole_file = answer ? 1 : -1;
   LOG_FMT(LNOTE, "The whole file is%s covered by a #IF\n", answer ? "" : " NOT");
   return(answer);
}

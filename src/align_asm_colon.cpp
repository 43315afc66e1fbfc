/**
 * @file align_asm_colon.cpp
 * Alignment of the operands of asm statements.
 */
#include "align_asm_colon.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "logger.h"


// Walks the chunk list to the first colon of an asm statement, then feeds one AlignStack with the
// first chunk after that colon, after each line break and after each further colon.
void align_asm_colon()
{
   LOG_FUNC_ENTRY();

   AlignStack as;

   as.Start(4, 0);

   for (chunk_t *pc = chunk_get_head(); pc != nullptr;)
   {
      if (pc->type != CT_ASM_COLON)
      {
         pc = chunk_get_next(pc);
         continue;
      }
      as.Reset();

      chunk_t           *tmp     = chunk_get_next_ncnnl(pc, scope_e::PREPROC);
      const std::size_t level    = (tmp != nullptr) ? tmp->level : 0;
      bool              at_start = true;   // the next chunk starts a line or a part

      // A chunk below the level of the first operand ends the statement, and the outer loop goes
      // on from it.
      while (  tmp != nullptr
            && tmp->level >= level)
      {
         if (chunk_is_newline(tmp))
         {
            as.NewLines(tmp->nl_count);
            at_start = true;
         }
         else if (tmp->type == CT_ASM_COLON)
         {
            // Closes the group, so that operands on either side of a colon do not share a column.
            as.Flush();
            at_start = true;
         }
         else if (at_start)
         {
            at_start = false;
            as.Add(tmp);
         }
         tmp = chunk_get_next_nc(tmp, scope_e::PREPROC);
      }
      as.End();
      pc = tmp;
   }
}

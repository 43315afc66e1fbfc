/**
 * @file quick_align_again.cpp
 * Re-alignment of the finished groups after indentation moved lines.
 */
#include "quick_align_again.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "logger.h"


void quick_align_again()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  pc->align.next == nullptr
         || !pc->flags.test(PCF_ALIGN_START))
      {
         continue;
      }
      LOG_FMT(LALAGAIN, "%s(%d): group from '%s' on line %zu\n",
              __func__, __LINE__, pc->text(), pc->orig_line);

      AlignStack as;

      as.Start(100, 0);
      as.m_right_align = pc->align.right_align;
      as.m_star_style  = static_cast<AlignStack::StarStyle>(pc->align.star_style);
      as.m_amp_style   = static_cast<AlignStack::StarStyle>(pc->align.amp_style);
      as.m_gap         = static_cast<std::size_t>(static_cast<long long>(pc->align.gap));

      as.Add(pc->align.start);
      chunk_flags_set(pc, PCF_WAS_ALIGNED);

      // Links of later groups overwrite older ones; a chain that has come
      // to close on itself is followed once round only.
      chunk_t *slow = pc;
      bool    step  = false;

      for (chunk_t *tmp = pc->align.next; tmp != nullptr && tmp != slow; tmp = tmp->align.next)
      {
         chunk_flags_set(tmp, PCF_WAS_ALIGNED);
         as.Add(tmp->align.start);

         if (step)
         {
            slow = slow->align.next;
         }
         step = !step;
      }
      as.End();
   }
}

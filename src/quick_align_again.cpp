/**
 * @file quick_align_again.cpp
 * Re-alignment of the finished groups after indentation moved lines.
 */
#include "quick_align_again.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "logger.h"

#include <vector>


namespace
{
/**
 * The group starts in list order, as the last whole walk met them. They
 * serve one later re-alignment only, and only while no chunk was added,
 * deleted or moved since (between the alignment step and the end of the
 * indentation pass none is).
 */
std::vector<chunk_t *> kept_starts;
bool                   keep_next_walk = false;
bool                   starts_valid   = false;
bool                   new_start_seen = false;
std::size_t            kept_generation = 0;   // the list as the starts were kept
bool                   groups_made     = false; // a group of two or more items was recorded in the file


//! Rebuilds the group that pc starts.
void realign_group(chunk_t *pc)
{
   LOG_FMT(LALAGAIN, "%s(%d): group from '%s' on line %u\n",
           __func__, __LINE__, pc->text(), pc->orig_line);

   // one stack serves every group: Start empties it
   static AlignStack as;

   as.Start(100, 0);
   as.m_right_align = pc->align().right_align;
   as.m_star_style  = static_cast<AlignStack::StarStyle>(pc->align().star_style);
   as.m_amp_style   = static_cast<AlignStack::StarStyle>(pc->align().amp_style);
   as.m_gap         = static_cast<std::size_t>(static_cast<long long>(pc->align().gap));

   as.Add(pc->align().start);
   chunk_flags_set(pc, PCF_WAS_ALIGNED);

   // Links of later groups overwrite older ones; a chain that has come
   // to close on itself is followed once round only.
   chunk_t *slow = pc;
   bool    step  = false;

   for (chunk_t *tmp = pc->align().next; tmp != nullptr && tmp != slow; tmp = tmp->align().next)
   {
      chunk_flags_set(tmp, PCF_WAS_ALIGNED);
      as.Add(tmp->align().start);

      if (step)
      {
         slow = slow->align().next;
      }
      step = !step;
   }
   as.End();
}


bool starts_group(const chunk_t *pc)
{
   return(  pc->align().next != nullptr
         && pc->flags.test(PCF_ALIGN_START));
}
} // namespace


void quick_align_again_keep_starts()
{
   keep_next_walk = true;
}


void quick_align_again_forget_starts()
{
   starts_valid   = false;
   new_start_seen = true;
}


void quick_align_again_group_made()
{
   groups_made = true;
}


void quick_align_again_forget_file()
{
   groups_made    = false;
   keep_next_walk = false;
   starts_valid   = false;
   kept_starts.clear();
}


void quick_align_again()
{
   LOG_FUNC_ENTRY();

   if (!groups_made)
   {
      // only a group of two or more items is rebuilt: the walk would find none
      keep_next_walk = false;
      starts_valid   = false;
      kept_starts.clear();
      return;
   }

   if (  starts_valid
      && !keep_next_walk
      && kept_generation == chunk_list_generation())
   {
      starts_valid = false;

      for (std::size_t idx = 0; idx < kept_starts.size(); idx++)
      {
         chunk_t *pc = kept_starts[idx];

         if (starts_group(pc))
         {
            realign_group(pc);
         }
      }
      kept_starts.clear();
      return;
   }
   const bool keep = keep_next_walk;

   keep_next_walk = false;
   kept_starts.clear();
   starts_valid   = false;
   new_start_seen = false;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (!pc->flags.test(PCF_ALIGN_START))
      {
         continue;
      }

      if (keep)
      {
         kept_starts.push_back(pc);
      }

      if (pc->align().next != nullptr)
      {
         realign_group(pc);
      }
   }
   // A start that a rebuild made behind the walk would be missed: the flush
   // that makes one clears starts_valid.
   starts_valid    = (  keep
                     && !new_start_seen);
   kept_generation = chunk_list_generation();
}

/**
 * @file ChunkStack.cpp
 * The chunk work list.
 */
#include "ChunkStack.h"


// Copies the live range of cs, from its m_head to the end, so entries cs has already popped from
// the front are left behind and the copy starts with m_head at 0. The counter comes along, so
// later pushes continue the numbering of cs.
void ChunkStack::Set(const ChunkStack &cs)
{
   m_entries.assign(cs.m_entries.begin() + static_cast<std::ptrdiff_t>(cs.m_head), cs.m_entries.end());
   m_head   = 0;
   m_seqnum = cs.m_seqnum;
}


void ChunkStack::Push_Back(chunk_t *pc, size_t seqnum)
{
   m_entries.emplace_back(seqnum, pc);

   if (seqnum > m_seqnum)
   {
      m_seqnum = seqnum;
   }
}


const ChunkStack::Entry *ChunkStack::Top() const
{
   if (Empty())
   {
      return(nullptr);
   }
   return(&m_entries.back());
}


const ChunkStack::Entry *ChunkStack::Get(size_t idx) const
{
   if (idx < Len())
   {
      return(&m_entries[m_head + idx]);
   }
   return(nullptr);
}


chunk_t *ChunkStack::GetChunk(size_t idx) const
{
   if (idx < Len())
   {
      return(m_entries[m_head + idx].m_pc);
   }
   return(nullptr);
}


chunk_t *ChunkStack::Pop_Back()
{
   if (Empty())
   {
      return(nullptr);
   }
   chunk_t *pc = m_entries.back().m_pc;

   m_entries.pop_back();

   // With three entries and m_head at 2, this pop leaves size 2 equal to m_head: empty, though two
   // used-up slots remain. Reset drops them and rewinds m_head.
   if (Empty())
   {
      Reset();
   }
   return(pc);
}


chunk_t *ChunkStack::Pop_Front()
{
   if (Empty())
   {
      return(nullptr);
   }
   chunk_t *pc = m_entries[m_head].m_pc;

   m_head++;

   if (Empty())
   {
      Reset();
   }
   else if (  m_head >= 64
           && m_head * 2 >= m_entries.size())
   {
      // a queue that is never emptied does not keep what it handed out
      m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(m_head));
      m_head = 0;
   }
   return(pc);
}


void ChunkStack::Zap(size_t idx)
{
   if (idx < Len())
   {
      m_entries[m_head + idx].m_pc = nullptr;
   }
}


void ChunkStack::Collapse()
{
   // Writing starts at 0 while reading starts at m_head, so the popped front slots are reclaimed
   // together with the zapped ones. wr_idx never passes rd_idx, so no unread entry is overwritten.
   size_t wr_idx = 0;

   for (size_t rd_idx = m_head; rd_idx < m_entries.size(); rd_idx++)
   {
      if (m_entries[rd_idx].m_pc != nullptr)
      {
         if (rd_idx != wr_idx)
         {
            m_entries[wr_idx] = m_entries[rd_idx];
         }
         wr_idx++;
      }
   }

   m_entries.resize(wr_idx);
   m_head = 0;
}

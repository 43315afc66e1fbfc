/**
 * @file ChunkStack.cpp
 * The chunk work list.
 */
#include "ChunkStack.h"


void ChunkStack::Set(const ChunkStack &cs)
{
   m_entries = cs.m_entries;
   m_seqnum  = cs.m_seqnum;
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
   if (m_entries.empty())
   {
      return(nullptr);
   }
   return(&m_entries.back());
}


const ChunkStack::Entry *ChunkStack::Get(size_t idx) const
{
   if (idx < m_entries.size())
   {
      return(&m_entries[idx]);
   }
   return(nullptr);
}


chunk_t *ChunkStack::GetChunk(size_t idx) const
{
   if (idx < m_entries.size())
   {
      return(m_entries[idx].m_pc);
   }
   return(nullptr);
}


chunk_t *ChunkStack::Pop_Back()
{
   if (m_entries.empty())
   {
      return(nullptr);
   }
   chunk_t *pc = m_entries.back().m_pc;

   m_entries.pop_back();
   return(pc);
}


chunk_t *ChunkStack::Pop_Front()
{
   if (m_entries.empty())
   {
      return(nullptr);
   }
   chunk_t *pc = m_entries.front().m_pc;

   m_entries.pop_front();
   return(pc);
}


void ChunkStack::Zap(size_t idx)
{
   if (idx < m_entries.size())
   {
      m_entries[idx].m_pc = nullptr;
   }
}


void ChunkStack::Collapse()
{
   size_t wr_idx = 0;

   for (size_t rd_idx = 0; rd_idx < m_entries.size(); rd_idx++)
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
}

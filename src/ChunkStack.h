/**
 * @file ChunkStack.h
 * An ordered work list of chunks with sequence numbers: usable as a stack,
 * a queue or an indexed list, with removal by marking (Zap) and a later
 * compaction (Collapse).
 *
 * The stack refers to chunks of the global list but owns none of them.
 */
#ifndef QUORVEL_CHUNKSTACK_H_INCLUDED
#define QUORVEL_CHUNKSTACK_H_INCLUDED

#include <cstddef>
#include <vector>

struct chunk_t;


class ChunkStack
{
public:
   struct Entry
   {
      Entry()
         : m_seqnum(0)
         , m_pc(nullptr)
      {
      }


      Entry(const Entry &ref) = default;
      Entry &operator=(const Entry &ref) = default;


      Entry(size_t sn, chunk_t *pc)
         : m_seqnum(sn)
         , m_pc(pc)
      {
      }

      size_t  m_seqnum;
      chunk_t *m_pc;
   };

   ChunkStack()
      : m_seqnum(0)
   {
   }


   ChunkStack(const ChunkStack &cs) = default;
   ChunkStack &operator=(const ChunkStack &cs) = default;

   virtual ~ChunkStack() = default;


   //! Makes this stack an exact copy of cs (entries and sequence counter).
   void Set(const ChunkStack &cs);


   //! Appends pc with the next sequence number.
   void Push_Back(chunk_t *pc)
   {
      Push_Back(pc, ++m_seqnum);
   }


   //! Appends pc with the given sequence number; the counter never goes down.
   void Push_Back(chunk_t *pc, size_t seqnum);


   bool Empty() const
   {
      return(m_head == m_entries.size());
   }


   //! Number of entries, zapped ones included.
   size_t Len() const
   {
      return(m_entries.size() - m_head);
   }


   //! The last entry, null when empty.
   const Entry *Top() const;


   //! Entry idx (0 = the oldest), null when idx is out of range.
   const Entry *Get(size_t idx) const;


   //! The chunk of entry idx, null when idx is out of range.
   chunk_t *GetChunk(size_t idx) const;


   //! Removes the last entry and returns its chunk; null when empty.
   chunk_t *Pop_Back();


   //! Removes the first entry and returns its chunk; null when empty.
   chunk_t *Pop_Front();


   //! Removes every entry; the sequence counter stays.
   void Reset()
   {
      m_entries.clear();
      m_head = 0;
   }


   //! Clears the chunk of entry idx but keeps the entry (see Collapse).
   void Zap(size_t idx);


   //! Removes every zapped entry, keeping the order of the others.
   void Collapse();

protected:
   /*
    * The entries from m_head on are the stack's, the oldest first; those in
    * front of m_head were popped from the front. A vector rather than a
    * deque: an empty stack allocates nothing, and aligners make many.
    */
   std::vector<Entry> m_entries;
   size_t             m_head = 0;
   size_t            m_seqnum; //! the highest sequence number pushed so far
};


#endif /* QUORVEL_CHUNKSTACK_H_INCLUDED */

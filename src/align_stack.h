/**
 * @file align_stack.h
 * The column-alignment engine shared by most aligners: it collects the items
 * of neighbouring lines into one group and moves them into one column.
 */
#ifndef QUORVEL_ALIGN_STACK_H_INCLUDED
#define QUORVEL_ALIGN_STACK_H_INCLUDED

#include "ChunkStack.h"
#include "quorvel_types.h"

#include <cstddef>
#include <limits>


class AlignStack
{
public:
   //! How a '*' (or '^', nullable '?') or '&' in front of an item is treated.
   enum StarStyle
   {
      SS_IGNORE,  //!< the operator is not part of the item; the item is aligned
      SS_INCLUDE, //!< the item begins at the first operator
      SS_DANGLE,  //!< the name is aligned, the operators hang to its left
   };

   ChunkStack  m_members;          //!< the current group: (line, aligned chunk)
   ChunkStack  m_deferred;         //!< items refused by the threshold: (line, start chunk)

   std::size_t m_max_col   = 0;    //!< largest end column of the group
   std::size_t m_min_col   = 0;    //!< smallest end column of the group
   std::size_t m_span      = 0;    //!< lines without an item that close the group
   std::size_t m_thresh    = 0;    //!< column threshold, 0: none
   std::size_t m_seqnum    = 0;    //!< line counter of the feed
   std::size_t m_nl_seqnum = 0;    //!< line of the latest accepted item
   std::size_t m_gap       = 0;    //!< minimum distance to the chunk in front
   bool        m_right_align      = false;
   bool        m_thresh_absolute  = false;
   StarStyle   m_star_style       = SS_IGNORE;
   StarStyle   m_amp_style        = SS_IGNORE;
   bool        m_skip_first       = false; //!< leave a first item that would move out
   std::size_t m_stack_id         = std::numeric_limits<std::size_t>::max();


   AlignStack()                              = default;
   AlignStack(const AlignStack &)            = default;
   AlignStack &operator=(const AlignStack &) = default;
   ~AlignStack()                             = default;


   /**
    * Begins a new feed: span lines without an item close a group; a positive
    * thresh is measured from the group's largest end column, a negative one
    * (absolute) from its smallest; 0 means no threshold.
    */
   void Start(std::size_t span, int thresh = 0);

   //! Offers the item start on line seqnum (0: the current line).
   void Add(chunk_t *start, std::size_t seqnum = 0);

   //! Reports cnt line breaks; closes the group once the span has passed.
   void NewLines(std::size_t cnt)
   {
      // every line break reaches every stack of a level: most hold nothing
      if (!m_members.Empty())
      {
         CountNewLines(cnt);
      }
   }

   //! Moves the group into one column and records it in its chunks.
   void Flush();

   //! Flushes a pending group, then drops everything still pending.
   void End();

   //! Drops the group and the set-aside items without moving anything.
   void Reset();

   //! Number of items of the current group.
   std::size_t Len() const
   {
      return(m_members.Len());
   }

   //! Offers the set-aside items again.
   void ReAddSkipped();

   //! Logs the items of the group.
   void Debug();

private:
   //! NewLines of a stack that holds items.
   void CountNewLines(std::size_t cnt);

   ChunkStack m_work;   //!< scratch list of ReAddSkipped
};


//! "SS_IGNORE", "SS_INCLUDE", "SS_DANGLE", "?????" for any other value.
const char *get_StarStyle_name(AlignStack::StarStyle star_style);

#endif /* QUORVEL_ALIGN_STACK_H_INCLUDED */

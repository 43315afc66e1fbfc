/**
 * @file detect.h
 * --detect: derives the values of spacing options from the gaps of a
 * sample file's parsed chunk list.
 */
#ifndef QUORVEL_DETECT_H_INCLUDED
#define QUORVEL_DETECT_H_INCLUDED

#include "option.h"
#include "quorvel_types.h"

#include <cstddef>


/**
 * The votes for one iarf option. Each measured gap counts for remove (no
 * column between), force (exactly one) or add (more, or a negative gap).
 * The verdict is applied to the option when the counter is destroyed.
 */
class sp_votes
{
public:
   explicit sp_votes(quorvel::Option<quorvel::iarf_e> &opt)
      : m_option{opt}
   {
   }

   sp_votes(const sp_votes &)            = delete;
   sp_votes &operator=(const sp_votes &) = delete;

   ~sp_votes();

   /**
    * Counts the gap between two chunks that follow each other. Nothing when
    * either is missing or a newline, or when they do not start on the same
    * input line (a chunk spanning lines, such as a multi-line comment,
    * gives no usable gap).
    */
   void vote(chunk_t *first, chunk_t *second);

   /**
    * Sets the option from the votes: unchanged without votes or when remove
    * votes meet others, remove with only remove votes, else force when force
    * votes outnumber add votes and add otherwise.
    */
   void apply() const;

   std::size_t add_votes() const
   {
      return(m_add);
   }

   std::size_t remove_votes() const
   {
      return(m_remove);
   }

   std::size_t force_votes() const
   {
      return(m_force);
   }

private:
   std::size_t                      m_add    = 0;
   std::size_t                      m_remove = 0;
   std::size_t                      m_force  = 0;
   quorvel::Option<quorvel::iarf_e> &m_option;
};


//! Walks the chunk list once and sets every spacing option that got votes.
void detect_space_options();

/**
 * The --detect entry: call it on the chunk list of one file after
 * quorvel_start and before quorvel_end; it changes only option values.
 */
void detect_options();

#endif /* QUORVEL_DETECT_H_INCLUDED */

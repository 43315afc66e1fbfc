/**
 * @file align_marks.h
 * The chunks where the sparse aligners of one alignment step have work,
 * gathered in one walk over the list at the start of the step.
 *
 * Several aligners walk the whole list although only a few kinds of chunk
 * (typedefs, "<<", prototypes, parameter lists, initialiser braces) can
 * start anything, and between their groups every other chunk leaves them
 * unchanged. With the marks such an aligner jumps from the end of one group
 * to the next chunk that can start one. The marks are gathered once per
 * alignment step and serve only while the list keeps the order it had then:
 * once a chunk is added, deleted or moved, or the step has ended, there are
 * no marks and the aligners walk the whole list.
 */
#ifndef QUORVEL_ALIGN_MARKS_H_INCLUDED
#define QUORVEL_ALIGN_MARKS_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>
#include <vector>


//! The kinds of marks, one list each.
enum class align_mark_e : unsigned
{
   TYPEDEF,       //!< CT_TYPEDEF
   SHIFT,         //!< every chunk whose text is "<<"
   INIT_BRACE,    //!< CT_BRACE_OPEN whose nearest chunk before it (comments and newlines passed over) is a CT_ASSIGN
   PROTO,         //!< CT_FUNC_PROTO, CT_FUNC_DEF, and the first newline outside calls of each (level, brace level)
   PARAM_LIST,    //!< CT_FPAREN_OPEN of a prototype, definition or typedef
   COUNT
};


//! Which lists a gathering fills.
struct align_mark_wants
{
   bool want[static_cast<unsigned>(align_mark_e::COUNT)] = {};

   void set(align_mark_e kind)
   {
      want[static_cast<unsigned>(kind)] = true;
   }


   bool any() const;
};


/**
 * Gathers the lists asked for in one walk over the list, replacing what an
 * earlier gathering left. Nothing is gathered when nothing is asked for.
 */
void align_marks_gather(const align_mark_wants &wants);

//! Drops every list: later aligners walk the whole list.
void align_marks_drop();


/**
 * A position in one list of marks, moved along by the aligner's walk.
 * Inactive when the list was not gathered or the chunk list has changed
 * since: the aligner then walks every chunk.
 */
class align_mark_cursor
{
public:
   explicit align_mark_cursor(align_mark_e kind);

   bool active() const
   {
      return(m_marks != nullptr);
   }


   //! The walk has reached pc: a mark at pc is passed.
   void pass(const chunk_t *pc)
   {
      if (  m_at < m_size
         && m_marks[m_at] == pc)
      {
         ++m_at;
      }
   }


   //! The first mark not yet passed; null when every mark was passed.
   chunk_t *next() const
   {
      return((m_at < m_size) ? m_marks[m_at] : nullptr);
   }


   /**
    * Where an idle walk goes after pc: the next mark while the marks serve,
    * else the chunk after pc.
    */
   chunk_t *after(chunk_t *pc) const;

private:
   chunk_t *const *m_marks = nullptr;
   std::size_t    m_size   = 0;
   std::size_t    m_at     = 0;
};

#endif /* QUORVEL_ALIGN_MARKS_H_INCLUDED */

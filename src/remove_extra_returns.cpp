/**
 * @file remove_extra_returns.cpp
 * Removal of a bare return that ends a function body.
 */
#include "remove_extra_returns.h"

#include "chunk_list.h"
#include "logger.h"
#include "quorvel.h"


namespace
{

/**
 * The next CT_BRACE_CLOSE at one level after the walk's position, kept
 * while the walk has not reached it, so that a file of many returns is not
 * searched to its end once per return.
 */
class NextClose
{
public:
   explicit NextClose(int level)
      : m_level(level)
   {
   }

   chunk_t *after(chunk_t *pc)
   {
      if (!m_known)
      {
         m_found = chunk_get_next_type(pc, CT_BRACE_CLOSE, m_level);
         m_known = true;
      }
      return(m_found);
   }

   //! The walk reached pc.
   void passing(const chunk_t *pc)
   {
      if (pc == m_found)
      {
         m_known = false;
      }
   }

   //! The walk jumps over chunks it does not visit: a found brace may be among them.
   void jumping()
   {
      if (m_found != nullptr)
      {
         m_known = false;
      }
   }

private:
   int     m_level;
   chunk_t *m_found = nullptr;
   bool    m_known  = false;
};

} // namespace


void remove_extra_returns()
{
   LOG_FUNC_ENTRY();

   NextClose close_at_1(1);
   NextClose close_at_0(0);
   chunk_t   *pc = chunk_get_head();

   while (pc != nullptr)
   {
      close_at_1.passing(pc);
      close_at_0.passing(pc);

      if (  !chunk_is_token(pc, CT_RETURN)
         || pc->flags.test(PCF_IN_PREPROC))
      {
         pc = chunk_get_next(pc);
         continue;
      }
      // Only a bare return that is the last statement of its block goes.
      chunk_t *semi  = chunk_get_next_ncnnl(pc);
      chunk_t *after = chunk_get_next_ncnnl(semi);

      if (  !chunk_is_token(semi, CT_SEMICOLON)
         || !chunk_is_token(after, CT_BRACE_CLOSE))
      {
         pc = chunk_get_next(pc);
         continue;
      }
      // The closing brace that tells whether the return stands in a
      // function body: the next one at level 1, else the next at level 0.
      chunk_t *close = close_at_1.after(pc);
      bool    qualifies;

      if (close != nullptr)
      {
         qualifies = (  get_chunk_parent_type(close) == CT_FUNC_DEF
                     && pc->level < 2);
      }
      else
      {
         close     = close_at_0.after(pc);
         qualifies = get_chunk_parent_type(close) == CT_FUNC_DEF;
      }

      if (!qualifies)
      {
         pc = chunk_get_next(pc);
         continue;
      }
      LOG_FMT(LRMRETURN, "%s(%d): Removed 'return;' on orig_line %u\n",
              __func__, __LINE__, pc->orig_line);
      chunk_del(pc);
      chunk_del(semi);
      pc = chunk_get_next(close);
      close_at_1.jumping();
      close_at_0.jumping();
   }
}

/**
 * @file flag_braced_init_list.cpp
 * Recognises and marks C++ braced initialiser lists.
 */
#include "flag_braced_init_list.h"

#include "chunk_list.h"
#include "logger.h"
#include "quorvel.h"


namespace
{

/**
 * Per level: the colon whose search for an earlier 'case' ran last on it,
 * and the 'case' it found (null: none). A later colon at the same level
 * needs to search back only as far as that colon, so a file with many such colons is
 * not searched back to its head once per colon. The answer holds while the
 * list keeps its order (its generation); during the token clean-up also
 * across its edits, as there levels are all 0, no colon is deleted and no
 * chunk becomes a 'case'. A 'case' may stop being one (embedded SQL), which
 * is why a found 'case' is looked at again before its answer is reused.
 */
struct case_search_t
{
   const chunk_t *colon      = nullptr;
   std::size_t   level       = 0;
   std::size_t   generation  = 0;
   chunk_t       *case_seen  = nullptr;
};

constexpr std::size_t CASE_SEARCH_LEVELS = 32;

case_search_t g_case_search[CASE_SEARCH_LEVELS];


//! Whether a 'case' stands anywhere before the colon at its level.
bool case_before(chunk_t *colon)
{
   const std::size_t generation = chunk_list_generation();
   case_search_t     dummy;
   case_search_t     &memo      = (colon->level < CASE_SEARCH_LEVELS)
                                  ? g_case_search[colon->level] : dummy;
   const bool        reusable   = (  memo.colon != nullptr
                                  && memo.level == colon->level
                                  && (  cpd.stage == qvl_stage_e::TOKENIZE_CLEANUP
                                     || memo.generation == generation)
                                  && (  memo.case_seen == nullptr
                                     || chunk_is_token(memo.case_seen, CT_CASE)));
   chunk_t *found = nullptr;

   for (chunk_t *pc = chunk_get_prev(colon); pc != nullptr; pc = chunk_get_prev(pc))
   {
      if (  reusable
         && pc == memo.colon)
      {
         found = memo.case_seen;
         break;
      }

      if (  chunk_is_token(pc, CT_CASE)
         && pc->level == colon->level)
      {
         found = pc;
         break;
      }
   }
   memo.colon      = colon;
   memo.level      = colon->level;
   memo.generation = generation;
   memo.case_seen  = found;
   return(found != nullptr);
}

} // namespace


void braced_init_list_scan_reset()
{
   for (case_search_t &memo : g_case_search)
   {
      memo = case_search_t();
   }
}


bool detect_cpp_braced_init_list(chunk_t *pc, chunk_t *next)
{
   LOG_FUNC_ENTRY();

   if (pc == nullptr)
   {
      return(false);
   }
   bool qualifies = false;

   switch (pc->type)
   {
   case CT_WORD:
   case CT_TYPE:
   case CT_ASSIGN:
   case CT_RETURN:
   case CT_COMMA:
   case CT_ANGLE_CLOSE:
   case CT_SQUARE_CLOSE:
   case CT_TSQUARE:
   case CT_FPAREN_OPEN:
   case CT_QUESTION:
   case CT_COLON:          // looked at below, once the brace is known
      qualifies = true;
      break;

   case CT_BRACE_OPEN:
      qualifies = (  pc->parent_type == CT_NONE
                  || pc->parent_type == CT_BRACED_INIT_LIST);
      break;

   default:
      break;
   }

   if (!qualifies)
   {
      return(false);
   }
   chunk_t *brace = chunk_get_next_ncnnl(pc);

   if (  !chunk_is_token(brace, CT_BRACE_OPEN)
      || (  brace->parent_type != CT_NONE
         && brace->parent_type != CT_ASSIGN
         && brace->parent_type != CT_RETURN
         && brace->parent_type != CT_BRACED_INIT_LIST))
   {
      return(false);
   }

   // The colon of a case label never starts a list. Its search for an
   // earlier 'case' runs only for a colon that a brace follows.
   if (  chunk_is_token(pc, CT_COLON)
      && case_before(pc))
   {
      return(false);
   }
   return(chunk_is_token(chunk_skip_to_match(next), CT_BRACE_CLOSE));
}


void flag_cpp_braced_init_list(chunk_t *pc, chunk_t *next)
{
   LOG_FUNC_ENTRY();

   chunk_t *brace_open  = chunk_get_next_ncnnl(pc);
   chunk_t *brace_close = chunk_skip_to_match(next);

   set_chunk_parent(brace_open, CT_BRACED_INIT_LIST);
   set_chunk_parent(brace_close, CT_BRACED_INIT_LIST);

   chunk_t *after = chunk_get_next_ncnnl(brace_close);

   if (after != nullptr)
   {
      // the expression goes on after the list
      chunk_flags_clr(after, PCF_STMT_START | PCF_EXPR_START);

      if (chunk_is_token(after, CT_PAREN_OPEN))
      {
         chunk_t *close = chunk_skip_to_match(after);

         if (close != nullptr)
         {
            set_chunk_type(after, CT_FPAREN_OPEN);
            set_chunk_parent(after, CT_FUNC_CALL);
            set_chunk_type(close, CT_FPAREN_CLOSE);
            set_chunk_parent(close, CT_FUNC_CALL);
         }
      }
   }

   if (  chunk_is_token(pc, CT_WORD)
      && pc->flags.test(PCF_IN_FCN_CALL))
   {
      set_chunk_type(pc, CT_TYPE);
   }
}

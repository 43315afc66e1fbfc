/**
 * @file combine_labels.cpp
 * Classification of every colon (labels, case, class, bit-field ...).
 */
#include "combine_labels.h"

#include "ChunkStack.h"
#include "chunk_list.h"
#include "cs_top_is_question.h"
#include "language_tools.h"
#include "logger.h"
#include "quorvel.h"


namespace
{

//! Whether pc is what the colon walk passes over: a comment or 'noexcept'.
bool is_local_skip(const chunk_t *pc)
{
   return(  chunk_is_comment(pc)
         || chunk_is_token(pc, CT_NOEXCEPT));
}

} // namespace


chunk_t *chunk_get_next_local(chunk_t *pc, scope_e scope)
{
   do
   {
      pc = chunk_get_next(pc, scope);
   } while (is_local_skip(pc));

   return(pc);
}


chunk_t *chunk_get_prev_local(chunk_t *pc, scope_e scope)
{
   do
   {
      pc = chunk_get_prev(pc, scope);
   } while (  is_local_skip(pc)
           || chunk_is_newline(pc));

   return(pc);
}


namespace
{

//! The state of one run of the colon walk.
struct label_walk_t
{
   bool       hit_case  = false;   //!< a 'case' or 'default' waits for its colon
   bool       hit_class = false;   //!< a class, template or OC class header is open
   ChunkStack questions;           //!< open '?' and the '[' of OC messages
};


//! A bit field 'int a : 3, b : 4;': the colons of the later members too.
void mark_bit_colons_after(chunk_t *colon, chunk_t *first)
{
   for (chunk_t *tmp = chunk_get_next(first);
        tmp != nullptr && !chunk_is_token(tmp, CT_SEMICOLON);
        tmp = chunk_get_next(tmp))
   {
      // the member list ends with its body at the latest
      if (tmp->level < colon->level)
      {
         break;
      }

      if (chunk_is_token(tmp, CT_COLON))
      {
         set_chunk_type(tmp, CT_BIT_COLON);
      }
   }
}


//! The warning of a colon that no rule explains; it counts as an error.
void report_unexpected_colon(chunk_t *cur, chunk_t *colon)
{
   // named after the pass, which is what the user sees of it
   LOG_FMT(LWARN, "%s(%d): %s:%u unexpected colon in col %u n-parent=%s c-parent=%s l=%u bl=%u\n",
           "combine_labels", __LINE__, cpd.filename.c_str(), colon->orig_line, colon->orig_col,
           get_token_name(colon->parent_type), get_token_name(cur->parent_type),
           colon->level, colon->brace_level);
   cpd.error_count++;
}


/**
 * A colon after a word: a label, a bit field or a colon of a call's
 * arguments. Answers false when the walk must end.
 */
bool classify_word_colon(chunk_t *prev, chunk_t *cur, chunk_t *next)
{
   if (next->flags.test(PCF_IN_FCN_CALL))
   {
      set_chunk_type(next, CT_LABEL_COLON);
      return(true);
   }
   chunk_t    *after     = chunk_get_next_nc(next, scope_e::PREPROC);
   const bool candidate  = (  after == nullptr
                           || chunk_is_token(after, CT_NEWLINE)
                           || (  chunk_is_not_token(after, CT_NUMBER)
                              && chunk_is_not_token(after, CT_DECLTYPE)
                              && chunk_is_not_token(after, CT_SIZEOF)
                              && after->parent_type != CT_SIZEOF
                              && !after->flags.test_any(PCF_IN_STRUCT | PCF_IN_CLASS)));

   if (candidate)
   {
      bool is_label = true;

      if (  language_is_set(LANG_C | LANG_CPP | LANG_CS)
         && !language_is_set(LANG_OC))
      {
         // a colon after a function header is no label: 'f() try :'
         chunk_t *before_word = chunk_is_newline(prev) ? chunk_get_prev_ncnnlni(prev) : prev;
         is_label = (  before_word != nullptr
                    && chunk_is_not_token(before_word, CT_FPAREN_CLOSE));
      }

      if (is_label)
      {
         set_chunk_type(cur, CT_LABEL);
         set_chunk_type(next, CT_LABEL_COLON);
      }
      return(true);
   }

   if (next->flags.test_any(PCF_IN_STRUCT | PCF_IN_CLASS | PCF_IN_TYPEDEF))
   {
      set_chunk_type(next, CT_BIT_COLON);
      chunk_t *first = chunk_get_next(next);

      if (first == nullptr)
      {
         return(false);
      }
      mark_bit_colons_after(next, first);
   }
   return(true);
} // classify_word_colon


/**
 * The colon next, with cur and prev the chunks before it. Answers false
 * when the walk must end.
 */
bool classify_colon(label_walk_t &walk, chunk_t *prev, chunk_t *cur, chunk_t *next)
{
   // 1: 'default:'
   if (chunk_is_token(cur, CT_DEFAULT))
   {
      set_chunk_type(cur, CT_CASE);
      walk.hit_case = true;
   }

   // 2: the colon of the innermost open '?'
   if (cs_top_is_question(walk.questions, next->level))
   {
      set_chunk_type(next, CT_COND_COLON);
      walk.questions.Pop_Back();
      return(true);
   }

   // 3: a 'case' label
   if (walk.hit_case)
   {
      walk.hit_case = false;
      set_chunk_type(next, CT_CASE_COLON);
      chunk_t *brace = chunk_get_next_ncnnlnp(next, scope_e::ALL);

      if (chunk_is_token(brace, CT_BRACE_OPEN))
      {
         set_chunk_parent(brace, CT_CASE);
         chunk_t *close = chunk_get_next_type(brace, CT_BRACE_CLOSE, static_cast<int>(brace->level), scope_e::ALL);

         if (close != nullptr)
         {
            set_chunk_parent(close, CT_CASE);
         }
      }

      if (  chunk_is_token(cur, CT_NUMBER)
         && chunk_is_token(prev, CT_ELLIPSIS)
         && chunk_is_token(chunk_get_prev_ncnnlnp(prev, scope_e::ALL), CT_NUMBER))
      {
         set_chunk_type(prev, CT_CASE_ELLIPSIS);
      }
      return(true);
   }

   // 4: a C# constraint 'where T : ...'
   if (cur->flags.test(PCF_IN_WHERE_SPEC))
   {
      return(true);
   }
   // 5
   chunk_t *nextprev = chunk_get_prev_local(next, scope_e::ALL);

   if (nextprev == nullptr)
   {
      return(false);
   }

   // 6: Pawn tags and labels
   if (language_is_set(LANG_PAWN))
   {
      if (  chunk_is_token(cur, CT_WORD)
         || chunk_is_token(cur, CT_BRACE_CLOSE))
      {
         chunk_t *after = chunk_get_next_nc(next, scope_e::ALL);

         if (after == nullptr)
         {
            return(false);
         }
         const bool alone = chunk_is_newline(prev) && chunk_is_newline(after);

         set_chunk_type(next, alone ? CT_LABEL_COLON : CT_TAG_COLON);

         if (chunk_is_token(cur, CT_WORD))
         {
            set_chunk_type(cur, alone ? CT_LABEL : CT_TAG);
         }
      }
      return(true);
   }

   // 7: every other language
   if (next->flags.test(PCF_IN_ARRAY_ASSIGN))
   {
      set_chunk_type(next, CT_D_ARRAY_COLON);
      return(true);
   }

   if (next->flags.test(PCF_IN_FOR))
   {
      set_chunk_type(next, CT_FOR_COLON);
      return(true);
   }

   if (next->flags.test(PCF_OC_BOXED))
   {
      set_chunk_type(next, CT_OC_DICT_COLON);
      return(true);
   }

   if (chunk_is_token(cur, CT_WORD))
   {
      return(classify_word_colon(prev, cur, next));
   }

   if (chunk_is_token(nextprev, CT_FPAREN_CLOSE))
   {
      set_chunk_type(next, (next->parent_type == CT_FUNC_DEF) ? CT_CONSTR_COLON : CT_CLASS_COLON);
      return(true);
   }

   // a colon inside parens, brackets or angles that nothing explains is left alone
   if (next->brace_level < next->level)
   {
      return(true);
   }

   if (  chunk_is_token(cur, CT_TYPE)
      || chunk_is_token(cur, CT_ENUM)
      || chunk_is_token(nextprev, CT_TYPE)
      || chunk_is_token(nextprev, CT_ENUM))
   {
      set_chunk_type(next, CT_BIT_COLON);
      return(true);
   }

   if (  chunk_is_token(cur, CT_ACCESS)
      || chunk_is_token(cur, CT_QUALIFIER)
      || cur->parent_type == CT_ALIGN
      || chunk_is_token(cur, CT_ANGLE_CLOSE)
      || walk.hit_class
      || cur->parent_type == CT_SQL_EXEC
      || next->parent_type == CT_ASSERT
      || next->parent_type == CT_STRUCT)
   {
      return(true);
   }
   chunk_t *after = chunk_get_next_ncnnl(next, scope_e::ALL);

   if (  after != nullptr
      && chunk_is_not_token(after, CT_BASE)
      && chunk_is_not_token(after, CT_THIS)
      && !language_is_set(LANG_D | LANG_CS))
   {
      report_unexpected_colon(cur, next);
   }
   return(true);
} // classify_colon

} // namespace


void combine_labels()
{
   LOG_FUNC_ENTRY();
   cpd.stage = qvl_stage_e::COMBINE_LABELS;

   label_walk_t walk;
   chunk_t      *prev = chunk_get_head();
   chunk_t      *cur  = chunk_get_next_nc(prev, scope_e::ALL);
   chunk_t      *next = chunk_get_next_nc(cur, scope_e::ALL);

   while (next != nullptr)
   {
      if (  !next->flags.test(PCF_IN_OC_MSG)
         && (  chunk_is_token(next, CT_CLASS)
            || chunk_is_token(next, CT_OC_CLASS)
            || chunk_is_token(next, CT_TEMPLATE)))
      {
         walk.hit_class = true;
      }

      if (  chunk_is_semicolon(next)
         || chunk_is_token(next, CT_BRACE_OPEN))
      {
         walk.hit_class = false;
      }

      if (  chunk_is_token(prev, CT_SQUARE_OPEN)
         && prev->parent_type == CT_OC_MSG)
      {
         walk.questions.Push_Back(prev);
      }
      else if (  chunk_is_token(next, CT_SQUARE_CLOSE)
              && next->parent_type == CT_OC_MSG)
      {
         // drop the '?' left open inside the message, and its '['
         while (chunk_t *popped = walk.questions.Pop_Back())
         {
            if (chunk_is_token(popped, CT_SQUARE_OPEN))
            {
               break;
            }
         }
      }

      if (  chunk_is_token(next, CT_QUESTION)
         && !next->flags.test(PCF_IN_TEMPLATE))
      {
         walk.questions.Push_Back(next);
      }
      else if (chunk_is_token(next, CT_CASE))
      {
         if (chunk_is_token(cur, CT_GOTO))
         {
            // C# 'goto case 3;'
            set_chunk_type(next, CT_QUALIFIER);
         }
         else
         {
            walk.hit_case = true;
         }
      }
      else if (  chunk_is_token(next, CT_COLON)
              || (  chunk_is_token(next, CT_OC_COLON)
                 && cs_top_is_question(walk.questions, next->level)))
      {
         if (!classify_colon(walk, prev, cur, next))
         {
            return;
         }
      }
      prev = cur;
      cur  = next;
      next = chunk_get_next_local(next, scope_e::ALL);
   }
} // combine_labels

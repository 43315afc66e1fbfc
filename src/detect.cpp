/**
 * @file detect.cpp
 * Detection of spacing options from a sample file.
 */
#include "detect.h"

#include "chunk_list.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"

using namespace quorvel;


// Derives spacing options by measuring the gaps between neighbouring chunks and letting each gap
// vote. detect_options calls detect_space_options, which creates one counter per option and walks
// the list once with a window of three chunks: prev, pc and next. The type of pc and its
// neighbours chooses the counters, and vote sorts the gap by its width. The options are written
// when the counters go out of scope after the walk, through this destructor and apply, so no
// verdict rests on part of the list.
sp_votes::~sp_votes()
{
   apply();
}


// A first chunk at column 5 with length 3 ends before column 8. A second chunk at column 8 then
// votes remove, at 9 force and at 10 add. Both sides are cast to int so that overlapping columns
// give a negative gap instead of a huge unsigned one. Callers can pass neighbours unchecked, since
// newlines and missing chunks are dropped here.
void sp_votes::vote(chunk_t *first, chunk_t *second)
{
   if (  first == nullptr
      || second == nullptr
      || chunk_is_newline(first)
      || chunk_is_newline(second)
      || first->orig_line != second->orig_line)
   {
      return;
   }
   // The columns are still the input columns here.
   const int col = static_cast<int>(second->column)
                   - static_cast<int>(first->column + first->len());

   if (col == 0)
   {
      ++m_remove;
   }
   else if (col == 1)
   {
      ++m_force;
   }
   else
   {
      ++m_add;
   }
}


// Can be const because it writes through the reference m_option and leaves the counts alone. The
// destructor calls it again after an explicit call, which sets the same verdict once more.
void sp_votes::apply() const
{
   if (m_remove == 0 && m_add == 0 && m_force == 0)
   {
      return;
   }

   // A single differing gap is enough to block the verdict: 40 remove votes and 1 force vote leave
   // the option as it was.
   if (m_remove > 0)
   {
      if (m_add == 0 && m_force == 0)
      {
         m_option = IARF_REMOVE;
         LOG_FMT(LNOTE, "%s: %s = remove (%zu votes)\n", __func__, m_option.name(), m_remove);
      }
      // mixed with add or force: no clear verdict, keep what is configured
      return;
   }
   // A tie goes to add: 3 force and 3 add votes give IARF_ADD, 4 and 3 give IARF_FORCE.
   m_option = (m_force > m_add) ? IARF_FORCE : IARF_ADD;
   LOG_FMT(LNOTE, "%s: %s = %s (add %zu, force %zu)\n", __func__, m_option.name(),
           to_string(m_option()), m_add, m_force);
}


namespace
{

//! The first character of the chunk's text may start a word.
bool starts_word(const chunk_t *pc)
{
   // The length is tested before str[0] is read, so a chunk without text gives false.
   return(  pc != nullptr
         && pc->len() > 0
         && CharTable::IsKw1(static_cast<std::size_t>(pc->str[0])));
}

} // namespace


// Every counter is bound to its option for the whole walk. A new rule needs a counter declared
// here and a vote in the loop; a counter that gets no votes leaves its option unchanged.
void detect_space_options()
{
   using namespace options;

   sp_votes vote_sp_arith(sp_arith);
   sp_votes vote_sp_before_assign(sp_before_assign);
   sp_votes vote_sp_after_assign(sp_after_assign);
   sp_votes vote_sp_enum_before_assign(sp_enum_before_assign);
   sp_votes vote_sp_enum_after_assign(sp_enum_after_assign);
   sp_votes vote_sp_bool(sp_bool);
   sp_votes vote_sp_compare(sp_compare);
   sp_votes vote_sp_inside_paren(sp_inside_paren);
   sp_votes vote_sp_paren_paren(sp_paren_paren);
   sp_votes vote_sp_paren_brace(sp_paren_brace);
   sp_votes vote_sp_before_ptr_star(sp_before_ptr_star);
   sp_votes vote_sp_before_unnamed_ptr_star(sp_before_unnamed_ptr_star);
   sp_votes vote_sp_between_ptr_star(sp_between_ptr_star);
   sp_votes vote_sp_after_ptr_star(sp_after_ptr_star);
   sp_votes vote_sp_after_byref(sp_after_byref);
   sp_votes vote_sp_before_byref(sp_before_byref);
   sp_votes vote_sp_before_unnamed_byref(sp_before_unnamed_byref);
   sp_votes vote_sp_after_type(sp_after_type);
   sp_votes vote_sp_template_angle(sp_template_angle);
   sp_votes vote_sp_before_angle(sp_before_angle);
   sp_votes vote_sp_inside_angle(sp_inside_angle);
   sp_votes vote_sp_after_angle(sp_after_angle);
   sp_votes vote_sp_angle_paren(sp_angle_paren);
   sp_votes vote_sp_angle_word(sp_angle_word);
   sp_votes vote_sp_before_square(sp_before_square);
   sp_votes vote_sp_before_squares(sp_before_squares);
   sp_votes vote_sp_inside_square(sp_inside_square);
   sp_votes vote_sp_before_sparen(sp_before_sparen);
   sp_votes vote_sp_inside_sparen(sp_inside_sparen);
   sp_votes vote_sp_after_sparen(sp_after_sparen);
   sp_votes vote_sp_sparen_brace(sp_sparen_brace);
   sp_votes vote_sp_special_semi(sp_special_semi);
   sp_votes vote_sp_before_semi(sp_before_semi);
   sp_votes vote_sp_before_semi_for(sp_before_semi_for);
   sp_votes vote_sp_before_semi_for_empty(sp_before_semi_for_empty);
   sp_votes vote_sp_after_semi_for_empty(sp_after_semi_for_empty);
   sp_votes vote_sp_after_comma(sp_after_comma);
   sp_votes vote_sp_before_comma(sp_before_comma);
   sp_votes vote_sp_after_class_colon(sp_after_class_colon);
   sp_votes vote_sp_before_class_colon(sp_before_class_colon);
   sp_votes vote_sp_inside_braces(sp_inside_braces);
   sp_votes vote_sp_inside_braces_empty(sp_inside_braces_empty);
   sp_votes vote_sp_else_brace(sp_else_brace);
   sp_votes vote_sp_brace_else(sp_brace_else);
   sp_votes vote_sp_catch_brace(sp_catch_brace);
   sp_votes vote_sp_brace_catch(sp_brace_catch);
   sp_votes vote_sp_finally_brace(sp_finally_brace);
   sp_votes vote_sp_brace_finally(sp_brace_finally);
   sp_votes vote_sp_try_brace(sp_try_brace);
   sp_votes vote_sp_getset_brace(sp_getset_brace);

   // The walk starts at the second chunk and ends before the last, so those at the two ends of the
   // list serve just as neighbours. A list of fewer than three chunks gives no votes.
   chunk_t *prev = chunk_get_head();
   chunk_t *pc   = chunk_get_next(prev);
   chunk_t *next;

   // next is assigned inside the condition, after the null test on pc, and the body relies on it
   // being non-null.
   while (pc != nullptr && (next = chunk_get_next(pc)) != nullptr)
   {
      // Both sides go to the same counter: `a+ b` adds one force and one remove vote, and that mix
      // keeps sp_arith as configured.
      if (  chunk_is_token(pc, CT_ARITH)
         || chunk_is_token(pc, CT_SHIFT))
      {
         vote_sp_arith.vote(pc, next);
         vote_sp_arith.vote(prev, pc);
      }

      if (chunk_is_token(pc, CT_ASSIGN))
      {
         if (pc->flags.test(PCF_IN_ENUM))
         {
            vote_sp_enum_before_assign.vote(prev, pc);
            vote_sp_enum_after_assign.vote(pc, next);
         }
         else
         {
            vote_sp_before_assign.vote(prev, pc);
            vote_sp_after_assign.vote(pc, next);
         }
      }

      // The inner gap after '[' and the one before ']' share a counter, so `[ i]` votes both ways.
      if (chunk_is_token(pc, CT_SQUARE_OPEN))
      {
         vote_sp_before_square.vote(prev, pc);
         vote_sp_inside_square.vote(pc, next);
      }

      if (chunk_is_token(pc, CT_SQUARE_CLOSE))
      {
         vote_sp_inside_square.vote(prev, pc);
      }

      if (chunk_is_token(pc, CT_TSQUARE))
      {
         vote_sp_before_squares.vote(prev, pc);
      }

      if (chunk_is_token(pc, CT_BOOL))
      {
         vote_sp_bool.vote(prev, pc);
         vote_sp_bool.vote(pc, next);
      }

      if (chunk_is_token(pc, CT_COMPARE))
      {
         vote_sp_compare.vote(prev, pc);
         vote_sp_compare.vote(pc, next);
      }

      if (chunk_is_token(pc, CT_PAREN_CLOSE))
      {
         vote_sp_inside_paren.vote(prev, pc);
      }

      if (chunk_is_token(pc, CT_PAREN_OPEN))
      {
         vote_sp_inside_paren.vote(pc, next);
      }

      // One gap may feed several options: between two CT_PAREN_OPEN chunks it has already voted
      // for sp_inside_paren above. The pair `)(` matches neither half of this test.
      if (  (  chunk_is_paren_open(pc)
            && chunk_is_paren_open(next))
         || (  chunk_is_paren_close(pc)
            && chunk_is_paren_close(next)))
      {
         vote_sp_paren_paren.vote(pc, next);
      }

      if (  chunk_is_paren_close(pc)
         && chunk_is_token(next, CT_BRACE_OPEN))
      {
         vote_sp_paren_brace.vote(pc, next);
      }

      // A star right after another star votes for the gap between them and not for the gap before
      // a pointer. For `int *p` the gap before the star is one column and votes force; the gap
      // before p is zero and votes remove.
      if (chunk_is_token(pc, CT_PTR_TYPE))
      {
         if (chunk_is_token(prev, CT_PTR_TYPE))
         {
            vote_sp_between_ptr_star.vote(prev, pc);
         }
         else if (chunk_is_token(next, CT_WORD))
         {
            vote_sp_before_ptr_star.vote(prev, pc);
         }
         else
         {
            vote_sp_before_unnamed_ptr_star.vote(prev, pc);
         }

         // The test on the text also lets in a following keyword such as const, which need not be
         // a CT_WORD, and keeps out a comma or a parenthesis.
         if (starts_word(next))
         {
            vote_sp_after_ptr_star.vote(pc, next);
         }
      }

      if (chunk_is_token(pc, CT_BYREF))
      {
         if (chunk_is_token(next, CT_WORD))
         {
            vote_sp_before_byref.vote(prev, pc);
         }
         else
         {
            vote_sp_before_unnamed_byref.vote(prev, pc);
         }
         vote_sp_after_byref.vote(pc, next);
      }

      // The gap between a type and a star is left out because the pointer options above already
      // measure it.
      if (  chunk_is_not_token(pc, CT_PTR_TYPE)
         && (  chunk_is_token(prev, CT_QUALIFIER)
            || chunk_is_token(prev, CT_TYPE)))
      {
         vote_sp_after_type.vote(prev, pc);
      }

      // The gap after the template keyword is counted apart, so `template <` and `vector<` in one
      // sample do not spoil each other's verdict.
      if (chunk_is_token(pc, CT_ANGLE_OPEN))
      {
         vote_sp_inside_angle.vote(pc, next);

         if (chunk_is_token(prev, CT_TEMPLATE))
         {
            vote_sp_template_angle.vote(prev, pc);
         }
         else
         {
            vote_sp_before_angle.vote(prev, pc);
         }
      }

      // What follows picks one counter: `> v` votes for sp_angle_word, `>(` for sp_angle_paren and
      // `>::` for sp_after_angle.
      if (chunk_is_token(pc, CT_ANGLE_CLOSE))
      {
         vote_sp_inside_angle.vote(prev, pc);

         if (chunk_is_paren_open(next))
         {
            vote_sp_angle_paren.vote(pc, next);
         }
         else if (  chunk_is_token(next, CT_WORD)
                 || starts_word(next))
         {
            vote_sp_angle_word.vote(pc, next);
         }
         else
         {
            vote_sp_after_angle.vote(pc, next);
         }
      }

      if (chunk_is_token(pc, CT_SPAREN_OPEN))
      {
         vote_sp_before_sparen.vote(prev, pc);
         vote_sp_inside_sparen.vote(pc, next);
      }

      if (chunk_is_token(pc, CT_SPAREN_CLOSE))
      {
         vote_sp_inside_sparen.vote(prev, pc);

         // With the brace on the next line, next is a newline, so the else branch is taken and
         // vote drops the gap.
         if (chunk_is_token(next, CT_BRACE_OPEN))
         {
            vote_sp_sparen_brace.vote(pc, next);
         }
         else
         {
            vote_sp_after_sparen.vote(pc, next);
         }
      }

      if (chunk_is_token(pc, CT_SEMICOLON))
      {
         // The order of the tests matters. In `for (i = 0; i < n; )` the first semicolon votes for
         // sp_before_semi_for, while the second has the closing parenthesis next to it and votes
         // for the gap behind it instead.
         if (pc->parent_type == CT_FOR)
         {
            if (chunk_is_token(prev, CT_SPAREN_OPEN))
            {
               // Empty, ie for (;;)
               //               ^ is prev
               //                ^ is pc
               vote_sp_before_semi_for_empty.vote(prev, pc);
            }
            else if (chunk_is_token(next, CT_SPAREN_CLOSE))
            {
               // Empty, ie for (;;)
               //                 ^ is pc
               //                  ^ is next
               vote_sp_after_semi_for_empty.vote(pc, next);
            }
            else if (chunk_is_not_token(prev, CT_SEMICOLON))
            {
               // empty, i.e. for (; ;)
               //                    ^ is pc
               //                  ^ is prev
               vote_sp_before_semi_for.vote(prev, pc);
            }
         }
         else if (chunk_is_token(prev, CT_VBRACE_OPEN))
         {
            // Measured from the chunk before the CT_VBRACE_OPEN, so `while (x) ;` votes with the
            // column between the parenthesis and the semicolon.
            vote_sp_special_semi.vote(chunk_get_prev(prev), pc);
         }
         else
         {
            vote_sp_before_semi.vote(prev, pc);
         }
      }

      // `a, b` votes remove before the comma and force after it. A comma at the end of a line has
      // a newline as next, so its second vote is dropped.
      if (chunk_is_token(pc, CT_COMMA))
      {
         vote_sp_before_comma.vote(prev, pc);
         vote_sp_after_comma.vote(pc, next);
      }

      if (chunk_is_token(pc, CT_CLASS_COLON))
      {
         vote_sp_before_class_colon.vote(prev, pc);
         vote_sp_after_class_colon.vote(pc, next);
      }

      if (chunk_is_token(pc, CT_BRACE_OPEN))
      {
         // A brace after some other chunk, such as a closing parenthesis, adds no vote in this
         // chain; those gaps are handled at the parenthesis.
         if (chunk_is_token(prev, CT_ELSE))
         {
            vote_sp_else_brace.vote(prev, pc);
         }
         else if (chunk_is_token(prev, CT_CATCH))
         {
            vote_sp_catch_brace.vote(prev, pc);
         }
         else if (chunk_is_token(prev, CT_FINALLY))
         {
            vote_sp_finally_brace.vote(prev, pc);
         }
         else if (chunk_is_token(prev, CT_TRY))
         {
            vote_sp_try_brace.vote(prev, pc);
         }
         else if (chunk_is_token(prev, CT_GETSET))
         {
            vote_sp_getset_brace.vote(prev, pc);
         }

         if (chunk_is_token(next, CT_BRACE_CLOSE))
         {
            vote_sp_inside_braces_empty.vote(pc, next);
         }
         else
         {
            vote_sp_inside_braces.vote(pc, next);
         }
      }

      if (chunk_is_token(pc, CT_BRACE_CLOSE))
      {
         vote_sp_inside_braces.vote(prev, pc);

         // An else, catch or finally on the next line is not seen here, because next is then the
         // newline.
         if (chunk_is_token(next, CT_ELSE))
         {
            vote_sp_brace_else.vote(pc, next);
         }
         else if (chunk_is_token(next, CT_CATCH))
         {
            vote_sp_brace_catch.vote(pc, next);
         }
         else if (chunk_is_token(next, CT_FINALLY))
         {
            vote_sp_brace_finally.vote(pc, next);
         }
      }
      // prev has to take pc before pc moves on, or the window would lose a chunk.
      prev = pc;
      pc   = next;
   }
   // leaving the scope applies every verdict
}


// The new values are in place on return, because the counters end with the scope of the function
// called here.
void detect_options()
{
   detect_space_options();
}

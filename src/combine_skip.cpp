/**
 * @file combine_skip.cpp
 * Navigation helpers that step over syntactic groups.
 */
#include "combine_skip.h"

#include "chunk_list.h"
#include "combine_tools.h"
#include "logger.h"


// Moves from a chunk to the far side of the syntactic group it opens, closes or lies in, only
// reading the list. The attribute, template and D align helpers find a bracket's partner through
// partner_on_level, whose search asks leaves_group at each chunk whether to give up; the declspec
// and brace helpers use the chunk_skip_to_match functions. The attribute and declspec "_next"
// functions call the plain function first and compare its result with their argument to learn
// whether anything was skipped. The expression functions all rest on expression_edge.
bool leaves_group(const chunk_t *pc, const chunk_t *tmp, bool stmt)
{
   const bool in_pp = pc->flags.test(PCF_IN_PREPROC);

   if (tmp->flags.test(PCF_IN_PREPROC) != in_pp)
   {
      // The answer depends on the direction of the change. From ordinary code a directive chunk is
      // passed over before its level is compared, so an '#if' between '(' and ')' does not end the
      // search; from inside a directive, the first ordinary chunk ends it.
      return(in_pp);
   }

   if (tmp->level < pc->level)
   {
      return(true);
   }
   return(  stmt
         && tmp->level == pc->level
         && (  chunk_is_semicolon(tmp)
            || chunk_is_opening_brace(tmp)
            || chunk_is_closing_brace(tmp)));
}


namespace
{

//! The partner of type type of the bracket pc, on pc's level.
chunk_t *partner_on_level(chunk_t *pc, c_token_t type, bool forward)
{
   // Nested pairs of the same type cannot match, because they lie deeper: from the outer '<' on
   // level 1 in 'A<B<C>>', the '>' on level 2 is passed over and the one on level 1 is taken.
   return(find_on_level(pc, forward, false,
                        [type](chunk_t *tmp) { return(chunk_is_token(tmp, type)); }));
}

} // namespace


chunk_t *skip_align(chunk_t *pc)
{
   if (!chunk_is_token(pc, CT_ALIGN))
   {
      return(pc);
   }
   pc = chunk_get_next_ncnnl(pc);

   if (chunk_is_token(pc, CT_PAREN_OPEN))
   {
      pc = chunk_get_next_ncnnl(partner_on_level(pc, CT_PAREN_CLOSE, true));

      if (chunk_is_token(pc, CT_COLON))
      {
         pc = chunk_get_next_ncnnl(pc);
      }
   }
   return(pc);
}


chunk_t *skip_template_next(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_ANGLE_OPEN))
   {
      return(chunk_get_next_ncnnl(partner_on_level(pc, CT_ANGLE_CLOSE, true)));
   }
   return(pc);
}


chunk_t *skip_template_prev(chunk_t *pc)
{
   if (!chunk_is_token(pc, CT_ANGLE_CLOSE))
   {
      return(pc);
   }
   return(chunk_get_prev_ncnnlni(partner_on_level(pc, CT_ANGLE_OPEN, false)));
}


chunk_t *skip_tsquare_next(chunk_t *pc)
{
   if (  chunk_is_token(pc, CT_SQUARE_OPEN)
      || chunk_is_token(pc, CT_TSQUARE))
   {
      return(chunk_get_next_nisq(pc));
   }
   return(pc);
}


chunk_t *skip_attribute(chunk_t *pc)
{
   chunk_t *temp = pc;

   // A ')' is no attribute keyword, so the loop ends after the first argument list; only keywords
   // without arguments let it go round again.
   while (chunk_is_token(temp, CT_ATTRIBUTE))
   {
      temp = chunk_get_next_ncnnl(temp);

      if (chunk_is_token(temp, CT_FPAREN_OPEN))
      {
         temp = partner_on_level(temp, CT_FPAREN_CLOSE, true);
      }
   }
   return(temp);
}


chunk_t *skip_attribute_next(chunk_t *pc)
{
   chunk_t *next = skip_attribute(pc);

   // Comparing with pc tells a ')' reached by skipping from a ')' passed in. With two attributes
   // that both have arguments, the result is the second keyword, and passing that one takes
   // another call.
   if (  next != pc
      && chunk_is_token(next, CT_FPAREN_CLOSE))
   {
      pc = chunk_get_next_ncnnl(next);
   }
   return(pc);
}


chunk_t *skip_attribute_prev(chunk_t *pc)
{
   chunk_t *temp = pc;

   while (temp != nullptr)
   {
      if (  chunk_is_token(temp, CT_FPAREN_CLOSE)
         && get_chunk_parent_type(temp) == CT_ATTRIBUTE)
      {
         // The keyword is no bracket but shares the level of its parens, so the search lands on it
         // directly. The next turn then steps before it, which lets the loop walk back over
         // several attributes with arguments.
         temp = partner_on_level(temp, CT_ATTRIBUTE, false);
      }
      else if (chunk_is_token(temp, CT_ATTRIBUTE))
      {
         temp = chunk_get_prev_ncnnlni(temp);
      }
      else
      {
         break;
      }
   }
   return(temp);
}


chunk_t *skip_declspec(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_DECLSPEC))
   {
      pc = chunk_get_next_ncnnl(pc);

      if (chunk_is_token(pc, CT_PAREN_OPEN))
      {
         // Stays on the ')' because skip_declspec_next recognises a complete argument list by it.
         pc = chunk_skip_to_match(pc);
      }
   }
   return(pc);
}


chunk_t *skip_declspec_next(chunk_t *pc)
{
   chunk_t *tmp = skip_declspec(pc);

   if (  tmp != pc
      && chunk_is_token(tmp, CT_PAREN_CLOSE))
   {
      pc = chunk_get_next_ncnnl(tmp);
   }
   return(pc);
}


chunk_t *skip_declspec_prev(chunk_t *pc)
{
   // The parent type is what separates this ')' from that of an ordinary call or group.
   if (  chunk_is_token(pc, CT_PAREN_CLOSE)
      && get_chunk_parent_type(pc) == CT_DECLSPEC)
   {
      pc = chunk_skip_to_match_rev(pc);
      pc = chunk_get_prev_ncnnlni(pc);

      if (chunk_is_token(pc, CT_DECLSPEC))
      {
         pc = chunk_get_prev_ncnnlni(pc);
      }
   }
   return(pc);
}


chunk_t *skip_matching_brace_bracket_paren_next(chunk_t *pc)
{
   if (  chunk_is_token(pc, CT_BRACE_OPEN)
      || chunk_is_token(pc, CT_PAREN_OPEN)
      || chunk_is_token(pc, CT_SQUARE_OPEN))
   {
      pc = chunk_skip_to_match(pc);

      if (pc != nullptr)
      {
         pc = chunk_get_next_ncnnl(pc);
      }
   }
   return(pc);
}


chunk_t *skip_to_chunk_before_matching_brace_bracket_paren_rev(chunk_t *pc)
{
   if (  chunk_is_token(pc, CT_BRACE_CLOSE)
      || chunk_is_token(pc, CT_PAREN_CLOSE)
      || chunk_is_token(pc, CT_SQUARE_CLOSE))
   {
      pc = chunk_skip_to_match_rev(pc);

      if (pc != nullptr)
      {
         pc = chunk_get_prev_ncnnlni(pc);
      }
   }
   return(pc);
}


chunk_t *skip_to_next_statement(chunk_t *pc)
{
   // pc itself is tested first, so a caller standing on a semicolon gets it back and must step on
   // before calling again. Levels are not looked at: a ';' inside parens stops the walk too.
   while (  pc != nullptr
         && !chunk_is_semicolon(pc)
         && chunk_is_not_token(pc, CT_BRACE_OPEN)
         && chunk_is_not_token(pc, CT_BRACE_CLOSE))
   {
      pc = chunk_get_next_ncnnl(pc);
   }
   return(pc);
}


namespace
{

/**
 * The last chunk of the expression holding start, walking towards the tail
 * (forward) or the head: the walk ends before a comma or semicolon on
 * start's level, before a chunk above start's level, and before a chunk
 * outside the template argument list start lies in.
 */
chunk_t *expression_edge(chunk_t *start, bool forward)
{
   if (start == nullptr)
   {
      return(nullptr);
   }
   const std::size_t level   = start->level;
   const std::size_t nesting = get_cpp_template_angle_nest_level(start);
   // A start that is itself a comma or semicolon ends the loop at once and is returned as its own
   // edge.
   chunk_t           *last   = start;
   chunk_t           *cur    = start;

   while (  cur != nullptr
         && cur->level >= level)
   {
      // Only separators on start's level count. From f in 'f(a, b) + c, d' the comma between a and
      // b is one level deeper and is passed over, the one before d ends the walk, and c is
      // returned.
      if (  cur->level == level
         && (  chunk_is_token(cur, CT_COMMA)
            || chunk_is_semicolon(cur)))
      {
         break;
      }

      if (get_cpp_template_angle_nest_level(cur) < nesting)
      {
         break;
      }
      // last trails cur by one step, so the chunk that ends the walk is never part of the result.
      last = cur;
      cur  = forward ? chunk_get_next_ncnnl(cur, scope_e::PREPROC)
                     : chunk_get_prev_ncnnlni(cur, scope_e::PREPROC);
   }
   return(last);
}

} // namespace


chunk_t *skip_to_expression_end(chunk_t *pc)
{
   return(expression_edge(pc, true));
}


chunk_t *skip_to_expression_start(chunk_t *pc)
{
   return(expression_edge(pc, false));
}


chunk_t *skip_expression(chunk_t *pc)
{
   // From a comma the edge is the comma itself, so the result is the chunk after it.
   return(chunk_get_next_ncnnl(skip_to_expression_end(pc)));
}


chunk_t *skip_expression_rev(chunk_t *pc)
{
   return(chunk_get_prev_ncnnlni(skip_to_expression_start(pc)));
}


chunk_t *skip_parent_types(chunk_t *colon)
{
   chunk_t *pc = chunk_get_next_ncnnlnp(colon);

   while (pc != nullptr)
   {
      // Skip access specifiers
      while (chunk_is_token(pc, CT_ACCESS))
      {
         pc = chunk_get_next_ncnnlnp(pc);
      }

      if (pc == nullptr)
      {
         break;
      }

      if (  chunk_is_not_token(pc, CT_WORD)
         && chunk_is_not_token(pc, CT_TYPE))
      {
         LOG_FMT(LPCU, "%s(%d): unexpected '%s' at %u:%u, not a base-type list\n",
                 __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
         // Returning the argument lets a caller detect the failure by comparing the result with
         // the colon it passed.
         return(colon);
      }
      pc = skip_template_next(chunk_get_next_ncnnlnp(pc));

      // A '::' and a comma are handled alike, as both must be followed by another name. For ':
      // public A, B::C<T> {' the turns consume 'public A,', then 'B::', then 'C<T>', and the '{'
      // is returned.
      if (  chunk_is_token(pc, CT_DC_MEMBER)
         || chunk_is_token(pc, CT_COMMA))
      {
         pc = chunk_get_next_ncnnlnp(pc);
      }
      else if (pc != nullptr)
      {
         LOG_FMT(LPCU, "%s(%d): base-type list ends at '%s' %u:%u\n",
                 __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
         return(pc);
      }
   }

   // Reached when the chunks run out before anything ends the list; the test protects only the log
   // line, which reads the colon's position.
   if (colon != nullptr)
   {
      LOG_FMT(LPCU, "%s(%d): no end of the base-type list after %u:%u\n",
              __func__, __LINE__, colon->orig_line, colon->orig_col);
   }
   return(colon);
}

/**
 * @file align_var_def_brace.cpp
 * Alignment of the names of variable definitions, body by body.
 */
#include "align_var_def_brace.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"


using namespace quorvel;

// Lines up the names of variable definitions within one brace body, along with bit colons,
// attributes, prototypes and one-line function bodies as the options ask. align_var_def_brace
// walks the chunks after an opening brace and feeds the candidates to four align stacks held
// together in var_def_stacks. It calls itself for a nested body, which gets stacks of its own, and
// goes on with the chunk that call returns. Line breaks travel back up through p_nl_count, so the
// outer stacks learn how many lines the nested body took.
constexpr log_sev_t LCURRENT = LAVDB;


// Repeats while a '::' stands before the name and something stands before that '::'. Given x in
// A::B::x it moves to B, then to A, and returns A, so a qualified name is aligned by its first
// part. A null pc comes back as null. The assignment to tmp inside the condition must stay ahead
// of the last test, which reads it.
chunk_t *step_back_over_member(chunk_t *pc)
{
   chunk_t *tmp;

   while (  pc != nullptr
         && chunk_is_token(tmp = chunk_get_prev_ncnnl(pc), CT_DC_MEMBER)
         && chunk_get_prev_ncnnl(tmp) != nullptr)
   {
      pc = chunk_get_prev_ncnnl(tmp);
   }
   return(pc);
}


namespace
{
//! The item of a prototype or definition: its "operator" keyword when asked.
chunk_t *prototype_item(chunk_t *pc)
{
   log_rule_B("align_on_operator");

   // For A::operator+ the chunk before '+' is the keyword. The caller hands the result to
   // step_back_over_member, which finds the '::' only when it starts from the keyword.
   if (  pc->parent_type == CT_OPERATOR
      && options::align_on_operator())
   {
      chunk_t *kw = chunk_get_prev_ncnnl(pc);

      return((kw != nullptr) ? kw : pc);
   }
   return(pc);
}


//! The four stacks of one body.
struct var_def_stacks
{
   AlignStack defs;
   AlignStack bit_colons;
   AlignStack attributes;
   AlignStack braces;

   // Each stack gets the count, even one that took nothing from the line, so that all four measure
   // distance over the same lines.
   void new_lines(std::size_t cnt)
   {
      defs.NewLines(cnt);
      bit_colons.NewLines(cnt);
      attributes.NewLines(cnt);
      braces.NewLines(cnt);
   }


   void end()
   {
      defs.End();
      bit_colons.End();
      attributes.End();
      braces.End();
   }
};
} // namespace


chunk_t *align_var_def_brace(chunk_t *start, std::size_t span, std::size_t *p_nl_count)
{
   LOG_FUNC_ENTRY();

   if (start == nullptr)
   {
      return(nullptr);
   }
   // An initialiser body is not a list of definitions.
   chunk_t *prev = chunk_get_prev_ncnnl(start);

   if (chunk_is_token(prev, CT_ASSIGN))
   {
      LOG_FMT(LAVDB, "%s(%d): initialiser on line %u passed over\n", __func__, __LINE__, start->orig_line);
      // Passing start's own level makes the search skip the closing braces of nested lists, which
      // lie deeper.
      chunk_t *close = chunk_get_next_type(start, CT_BRACE_CLOSE, static_cast<int>(start->level));

      return(chunk_get_next_ncnnl(close));
   }
   // Bodies other than struct, union and class, such as function bodies, keep the caller's span;
   // those three replace it with their own option below.
   std::size_t myspan   = span;
   int         mythresh = 0;
   std::size_t mygap    = 0;

   if (  start->parent_type == CT_STRUCT
      || start->parent_type == CT_UNION)
   {
      log_rule_B("align_var_struct_span");
      myspan = options::align_var_struct_span();
      log_rule_B("align_var_struct_thresh");
      mythresh = options::align_var_struct_thresh();
      log_rule_B("align_var_struct_gap");
      mygap = options::align_var_struct_gap();
   }
   else if (start->parent_type == CT_CLASS)
   {
      log_rule_B("align_var_class_span");
      myspan = options::align_var_class_span();
      log_rule_B("align_var_class_thresh");
      mythresh = options::align_var_class_thresh();
      log_rule_B("align_var_class_gap");
      mygap = options::align_var_class_gap();
   }
   else
   {
      log_rule_B("align_var_def_thresh");
      mythresh = options::align_var_def_thresh();
      log_rule_B("align_var_def_gap");
      mygap = options::align_var_def_gap();
   }
   log_rule_B("align_var_def_star_style");
   const auto star_style = static_cast<AlignStack::StarStyle>(options::align_var_def_star_style());

   log_rule_B("align_var_def_amp_style");
   const auto amp_style = static_cast<AlignStack::StarStyle>(options::align_var_def_amp_style());

   var_def_stacks st;

   st.defs.Start(myspan, mythresh);
   st.defs.m_gap        = mygap;
   st.defs.m_star_style = star_style;
   st.defs.m_amp_style  = amp_style;

   st.bit_colons.Start(myspan, 0);
   log_rule_B("align_var_def_colon_gap");
   st.bit_colons.m_gap = options::align_var_def_colon_gap();

   st.attributes.Start(myspan, 0);

   st.braces.Start(myspan, mythresh);
   log_rule_B("align_single_line_brace_gap");
   st.braces.m_gap = options::align_single_line_brace_gap();

   // A definition qualifies when its flags under this mask equal PCF_VAR_1ST alone: that flag must
   // be set and every other flag in the mask clear. Adding PCF_VAR_INLINE to the mask therefore
   // shuts inline definitions out.
   pcf_flags_t align_mask = pcf_flags_t(PCF_IN_FCN_DEF) | PCF_VAR_1ST;

   log_rule_B("align_var_def_inline");

   if (!options::align_var_def_inline())
   {
      align_mask |= PCF_VAR_INLINE;
   }
   log_rule_B("align_mix_var_proto");
   const bool mix_proto = options::align_mix_var_proto();

   log_rule_B("align_single_line_func");
   const bool single_line_func = options::align_single_line_func();

   log_rule_B("align_single_line_brace");
   const bool single_line_brace = options::align_single_line_brace();

   log_rule_B("align_var_def_colon");
   const bool with_colon = options::align_var_def_colon();

   log_rule_B("align_var_def_attribute");
   const bool with_attribute = options::align_var_def_attribute();

   bool    did_this_line = false; // the line gave a definition or bit colon
   bool    fp_look_bro   = false; // the '{' of a single-line function is awaited
   chunk_t *pc           = chunk_get_next(start);

   while (  pc != nullptr
         && (  pc->level >= start->level
            || pc->level == 0))
   {
      if (chunk_is_comment(pc))
      {
         if (pc->nl_count != 0)
         {
            st.new_lines(pc->nl_count);
         }
         pc = chunk_get_next(pc);
         continue;
      }

      if (  mix_proto
         && !pc->flags.test(PCF_IN_CLASS_BASE))
      {
         if (  pc->type == CT_FUNC_PROTO
            || (  pc->type == CT_FUNC_DEF
               && single_line_func))
         {
            st.defs.Add(step_back_over_member(prototype_item(pc)));
            // A plain assignment lets a later prototype cancel an earlier wait. CT_FUNC_DEF gets
            // here only under align_single_line_func, so align_single_line_brace has no effect
            // without it.
            fp_look_bro = (  pc->type == CT_FUNC_DEF
                          && single_line_brace);
         }
         else if (  fp_look_bro
                 && pc->type == CT_BRACE_OPEN
                 && pc->flags.test(PCF_ONE_LINER))
         {
            // The brace has to be taken here, before the recursive call below consumes the body
            // and moves pc past it.
            st.braces.Add(pc);
            fp_look_bro = false;
         }
      }

      if (pc->type == CT_BRACE_OPEN)
      {
         std::size_t sub_nl = 0;

         // The caller's span is handed down, not myspan, so that the span option of a struct does
         // not reach a function body nested in it.
         pc = align_var_def_brace(pc, span, &sub_nl);

         // A nested body without line breaks leaves both flags alone, because the outer line has
         // not ended yet.
         if (sub_nl != 0)
         {
            did_this_line = false;
            fp_look_bro   = false;
            st.new_lines(sub_nl);

            if (p_nl_count != nullptr)
            {
               *p_nl_count += sub_nl;
            }
         }
         // pc already stands on the chunk after the nested body. Advancing once more would skip
         // it, and it may be a newline or the brace that closes this body.
         continue;
      }

      // The recursive call consumes the closing braces of nested bodies, so one met here ends the
      // current body.
      if (pc->type == CT_BRACE_CLOSE)
      {
         pc = chunk_get_next(pc);
         break;
      }

      if (chunk_is_newline(pc))
      {
         did_this_line = false;
         fp_look_bro   = false;
         st.new_lines(pc->nl_count);

         if (p_nl_count != nullptr)
         {
            *p_nl_count += pc->nl_count;
         }
      }
      else if (pc->level > pc->brace_level)
      {
         // inside parentheses
      }
      else if (  !pc->flags.test(PCF_IN_CLASS_BASE)
              && pc->type != CT_FUNC_CLASS_DEF
              && pc->type != CT_FUNC_CLASS_PROTO
              && pc->type != CT_FUNC_DEF
              && (pc->flags & align_mask) == PCF_VAR_1ST
              && (  pc->level == start->level + 1
                 || pc->level == 0)
              && chunk_get_prev(pc) != nullptr
              && chunk_get_prev(pc)->type != CT_MEMBER)
      {
         // With "int a; int b;" on one line only a is added; b finds the flag set and is passed
         // over.
         if (!did_this_line)
         {
            if (  start->parent_type == CT_STRUCT
               && star_style == AlignStack::SS_INCLUDE)
            {
               // the pointer operators begin the item in a struct body
               while (  chunk_is_token(chunk_get_prev(pc), CT_PTR_TYPE)
                     || chunk_is_token(chunk_get_prev(pc), CT_ADDR))
               {
                  // For "int **p" this moves from p back over both stars, so the column is taken
                  // from the first one.
                  pc = chunk_get_prev(pc);
               }
            }
            LOG_FMT(LAVDB, "%s(%d): definition '%s' on line %u\n",
                    __func__, __LINE__, pc->text(), pc->orig_line);
            st.defs.Add(step_back_over_member(pc));

            if (with_colon)
            {
               chunk_t *next = chunk_get_next_nc(pc);

               if (chunk_is_token(next, CT_BIT_COLON))
               {
                  st.bit_colons.Add(next);
               }
            }

            if (with_attribute)
            {
               // The semicolon and the newline keep the search from running into the next
               // definition, and the break keeps it to one attribute per definition.
               for (chunk_t *next = chunk_get_next_nc(pc);
                    next != nullptr && !chunk_is_token(next, CT_SEMICOLON) && !chunk_is_newline(next);
                    next = chunk_get_next_nc(next))
               {
                  if (next->type == CT_ATTRIBUTE)
                  {
                     st.attributes.Add(next);
                     break;
                  }
               }
            }
         }
         did_this_line = true;
      }
      else if (  pc->type == CT_BIT_COLON
              && !did_this_line)
      {
         // an unnamed bit field
         st.bit_colons.Add(pc);
         did_this_line = true;
      }
      pc = chunk_get_next(pc);
   }
   // Both ways out of the loop, the closing brace and a failed loop condition, come through here,
   // so the stacks are ended in either case.
   st.end();
   return(pc);
}

/**
 * @file align_assign.cpp
 * Alignment of assignment operators, brace level by brace level.
 */
#include "align_assign.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"

#include <vector>


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALASS;


namespace
{
//! The stacks of one level.
class assign_stacks
{
public:
   assign_stacks(std::size_t span, int thresh)
      : m_span(span)
      , m_thresh(thresh)
   {
      start(m_assign);
      start(m_var_def);
      start(m_proto);
   }


   AlignStack m_assign;    //!< plain '=' of a line without a definition
   AlignStack m_var_def;   //!< '=' of a line with one definition
   AlignStack m_proto;     //!< '=' of function declarations

   //! The stack of the idx-th default argument of a line (from 1).
   AlignStack &default_arg(std::size_t idx)
   {
      while (m_default.size() < idx)
      {
         m_default.emplace_back();
         start(m_default.back());
      }
      return(m_default[idx - 1]);
   }


   //! Line breaks for the plain stacks; the default-argument stacks only when counted.
   void new_lines(std::size_t cnt, bool defaults)
   {
      m_assign.NewLines(cnt);
      m_var_def.NewLines(cnt);
      m_proto.NewLines(cnt);

      if (defaults)
      {
         for (AlignStack &as : m_default)
         {
            as.NewLines(cnt);
         }
      }
   }


   void end()
   {
      m_assign.End();
      m_var_def.End();

      for (AlignStack &as : m_default)
      {
         as.End();
      }
      m_proto.End();
   }

private:
   void start(AlignStack &as) const
   {
      as.Start(m_span, m_thresh);
      as.m_right_align = !options::align_on_tabstop();
   }


   std::size_t            m_span;
   int                    m_thresh;
   // a level without default arguments (nearly every one) allocates nothing
   std::vector<AlignStack> m_default;
};


/**
 * The line breaks between open and its closing bracket as the text stands
 * now. A width split inside the brackets adds one that the input lines of
 * the two brackets do not show, and a second run counts it.
 */
std::size_t line_breaks_between(const chunk_t *open, const chunk_t *close)
{
   std::size_t lines = 0;

   for (const chunk_t *pc = open->next; pc != nullptr && pc != close; pc = pc->next)
   {
      lines += pc->nl_count;
   }
   return(lines);
}
} // namespace


chunk_t *align_assign(chunk_t *first, std::size_t span, std::size_t thresh, std::size_t *p_nl_count)
{
   LOG_FUNC_ENTRY();

   if (first == nullptr)
   {
      return(nullptr);
   }
   LOG_FMT(LALASS, "%s(%d): line %u, span %zu, thresh %d\n",
           __func__, __LINE__, first->orig_line, span, static_cast<int>(thresh));

   log_rule_B("align_on_tabstop");
   assign_stacks st(span, static_cast<int>(thresh));

   log_rule_B("align_assign_decl_func");
   const std::size_t decl_func = options::align_assign_decl_func();

   std::size_t var_def_cnt = 0;  // variable definitions on the line
   std::size_t equ_count   = 0;  // plain assignments taken from the line
   std::size_t fcn_idx     = 0;  // position of the line's last default argument
   chunk_t     *pc         = first;

   while (pc != nullptr)
   {
      if (  pc->type == CT_PAREN_OPEN
         || pc->type == CT_SPAREN_OPEN
         || pc->type == CT_SQUARE_OPEN)
      {
         // nothing inside brackets is aligned; the group counts its lines
         chunk_t *close = chunk_skip_to_match(pc);

         if (close == nullptr)
         {
            pc = nullptr;
            break;
         }
         const std::size_t lines = line_breaks_between(pc, close);

         st.new_lines(lines, lines != 0);

         if (lines != 0)
         {
            fcn_idx = 0;
         }
         pc = close;
         // the close is visited by the next round
      }

      if (  pc->type == CT_BRACE_OPEN
         || pc->type == CT_VBRACE_OPEN)
      {
         std::size_t my_span;
         std::size_t my_thresh;

         if (pc->parent_type == CT_ENUM)
         {
            log_rule_B("align_enum_equ_span");
            my_span = options::align_enum_equ_span();
            log_rule_B("align_enum_equ_thresh");
            my_thresh = static_cast<std::size_t>(static_cast<long long>(options::align_enum_equ_thresh()));
         }
         else
         {
            log_rule_B("align_assign_span");
            my_span = options::align_assign_span();
            log_rule_B("align_assign_thresh");
            my_thresh = static_cast<std::size_t>(static_cast<long long>(options::align_assign_thresh()));
         }
         std::size_t sub_nl = 0;

         pc = align_assign(chunk_get_next_ncnnl(pc), my_span, my_thresh, &sub_nl);

         if (sub_nl != 0)
         {
            st.new_lines(sub_nl, true);
            fcn_idx = 0;

            if (p_nl_count != nullptr)
            {
               *p_nl_count += sub_nl;
            }
         }
         continue;
      }

      if (  pc->type == CT_BRACE_CLOSE
         || pc->type == CT_VBRACE_CLOSE)
      {
         pc = chunk_get_next(pc);
         break;
      }

      if (chunk_is_newline(pc))
      {
         st.new_lines(pc->nl_count, true);

         if (p_nl_count != nullptr)
         {
            *p_nl_count += pc->nl_count;
         }
         var_def_cnt = 0;
         equ_count   = 0;
         fcn_idx     = 0;
      }
      else if (  pc->flags.test(PCF_VAR_DEF)
              && !pc->flags.test(PCF_IN_CONST_ARGS)
              && !pc->flags.test(PCF_IN_FCN_DEF)
              && !pc->flags.test(PCF_IN_FCN_CALL))
      {
         var_def_cnt++;
      }
      else if (var_def_cnt > 1)
      {
         // several definitions on one line: their '=' never line up
         st.m_var_def.Reset();
      }
      else if (  equ_count == 0
              && !pc->flags.test(PCF_IN_TEMPLATE)
              && (  pc->type == CT_ASSIGN
                 || pc->type == CT_ASSIGN_DEFAULT_ARG
                 || pc->type == CT_ASSIGN_FUNC_PROTO))
      {
         if (pc->type == CT_ASSIGN)
         {
            equ_count++;
         }
         LOG_FMT(LALASS, "%s(%d): '%s' on line %u, column %u\n",
                 __func__, __LINE__, pc->text(), pc->orig_line, pc->column);

         if (decl_func == 1)
         {
            if (pc->type == CT_ASSIGN_DEFAULT_ARG)
            {
               st.default_arg(++fcn_idx).Add(pc);
            }
            else if (pc->type == CT_ASSIGN_FUNC_PROTO)
            {
               st.m_proto.Add(pc);
            }
            else
            {
               st.m_var_def.Add(pc);
            }
         }
         else if (pc->type != CT_ASSIGN)
         {
            if (decl_func == 0)
            {
               st.default_arg(++fcn_idx).Add(pc);
            }
         }
         else if (var_def_cnt != 0)
         {
            st.m_var_def.Add(pc);
         }
         else
         {
            st.m_assign.Add(pc);
         }
      }
      pc = chunk_get_next(pc);
   }
   st.end();
   return(pc);
}

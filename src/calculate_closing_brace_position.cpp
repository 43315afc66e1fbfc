/**
 * @file calculate_closing_brace_position.cpp
 * Comments that name what a long function, switch, namespace or class body
 * closes, written after its closing brace.
 */
#include "calculate_closing_brace_position.h"

#include "braces.h"
#include "chunk_list.h"
#include "language_tools.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"

using namespace quorvel;


constexpr log_sev_t LCURRENT = LBCTRL;


chunk_t *insert_comment_after(chunk_t *ref, c_token_t cmt_type, const qvl_text &cmt_text)
{
   LOG_FUNC_ENTRY();

   if (ref == nullptr)
   {
      return(nullptr);
   }
   chunk_t new_cmt;

   new_cmt.orig_line   = ref->orig_line;
   new_cmt.level       = ref->level;
   new_cmt.brace_level = ref->brace_level;
   new_cmt.pp_level    = ref->pp_level;
   new_cmt.parent_type = ref->parent_type;
   new_cmt.flags       = ref->flags & PCF_CONTEXT_FLAGS;
   new_cmt.type        = cmt_type;

   if (cmt_type == CT_COMMENT_CPP)
   {
      new_cmt.str = "// ";
      new_cmt.str += cmt_text;
   }
   else
   {
      if (chunk_is_token(ref, CT_PP_ELSE))
      {
         new_cmt.str = " ";
      }
      new_cmt.str += "/* ";
      const std::size_t body = new_cmt.str.size();

      new_cmt.str += cmt_text;

      // A "*" followed by "/" in the text (an #if condition can hold one)
      // would end the comment early: a blank keeps the two apart.
      for (std::size_t idx = body + 1; idx < new_cmt.str.size(); idx++)
      {
         if (  new_cmt.str[idx - 1] == '*'
            && new_cmt.str[idx] == '/')
         {
            new_cmt.str.insert(idx, ' ');
         }
      }
      new_cmt.str += " */";
   }
   new_cmt.column       = ref->column + ref->len() + 1;
   new_cmt.orig_col     = new_cmt.column;
   new_cmt.orig_col_end = new_cmt.orig_col + new_cmt.len();

   return(chunk_add_after(&new_cmt, ref));
}


namespace
{

bool is_member_operator(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_DC_MEMBER)
         || chunk_is_token(pc, CT_MEMBER));
}

} // namespace


void append_tag_name(qvl_text &txt, chunk_t *pc)
{
   LOG_FUNC_ENTRY();
   chunk_t *start = pc;

   // Back to the first part of the qualified name.
   for (chunk_t *sep = chunk_get_prev_ncnnl(start); is_member_operator(sep); sep = chunk_get_prev_ncnnl(start))
   {
      chunk_t *before = chunk_get_prev_ncnnl(sep);

      if (before == nullptr)
      {
         break;
      }
      start = before;

      if (!chunk_is_word(start))
      {
         break;
      }
   }

   if (start == nullptr)
   {
      return;
   }
   txt += start->str;

   for (chunk_t *sep = chunk_get_next_ncnnl(start); is_member_operator(sep); sep = chunk_get_next_ncnnl(start))
   {
      chunk_t *part = chunk_get_next_ncnnl(sep);

      txt += sep->str;

      if (part == nullptr)
      {
         break;
      }
      txt += part->str;
      start = part;
   }
}


namespace
{

//! The option that decides the comment after a body whose brace has parent, or null.
BoundedOption<unsigned, 0, 255> *closebrace_option(c_token_t parent, const char *&name)
{
   switch (parent)
   {
   case CT_FUNC_DEF:
   case CT_OC_MSG_DECL:
      name = "mod_add_long_function_closebrace_comment";
      return(&options::mod_add_long_function_closebrace_comment);

   case CT_SWITCH:
      name = "mod_add_long_switch_closebrace_comment";
      return(&options::mod_add_long_switch_closebrace_comment);

   case CT_NAMESPACE:
      name = "mod_add_long_namespace_closebrace_comment";
      return(&options::mod_add_long_namespace_closebrace_comment);

   case CT_CLASS:
      name = "mod_add_long_class_closebrace_comment";
      return(&options::mod_add_long_class_closebrace_comment);

   default:
      name = nullptr;
      return(nullptr);
   }
}

} // namespace


void add_long_closebrace_comment()
{
   LOG_FUNC_ENTRY();
   chunk_t *fcn_pc = nullptr;
   chunk_t *sw_pc  = nullptr;
   chunk_t *ns_pc  = nullptr;
   chunk_t *cl_pc  = nullptr;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_ncnnl(pc))
   {
      if (  chunk_is_token(pc, CT_FUNC_DEF)
         || chunk_is_token(pc, CT_OC_MSG_DECL))
      {
         fcn_pc = pc;
      }
      else if (chunk_is_token(pc, CT_SWITCH))
      {
         sw_pc = pc;
      }
      else if (chunk_is_token(pc, CT_NAMESPACE))
      {
         ns_pc = pc;
      }
      else if (chunk_is_token(pc, CT_CLASS))
      {
         cl_pc = pc;
      }

      if (  !chunk_is_token(pc, CT_BRACE_OPEN)
         || pc->flags.test(PCF_IN_PREPROC))
      {
         continue;
      }
      const c_token_t                 parent = get_chunk_parent_type(pc);
      const char                      *opt_name;
      BoundedOption<unsigned, 0, 255> *opt = closebrace_option(parent, opt_name);

      // Only the bodies that can get a comment are measured, so that nested
      // blocks are not walked once per enclosing brace.
      if (  opt == nullptr
         || (*opt)() == 0)
      {
         continue;
      }
      std::size_t nl_count = 0;
      chunk_t     *close   = pc;

      while ((close = chunk_get_next(close, scope_e::PREPROC)) != nullptr)
      {
         if (chunk_is_newline(close))
         {
            nl_count += close->nl_count;
         }
         else if (  chunk_is_token(close, CT_BRACE_CLOSE)
                 && close->level == pc->level)
         {
            break;
         }
      }

      if (close == nullptr)
      {
         continue;
      }
      chunk_t *end = close;

      if (chunk_is_token(chunk_get_next(close), CT_SEMICOLON))
      {
         end = chunk_get_next(close);
      }
      chunk_t *after = chunk_get_next(end);

      if (  after != nullptr
         && !chunk_is_newline(after))
      {
         continue;   // code or a comment already stands behind the body
      }
      chunk_t  *tag_pc = nullptr;
      qvl_text xstr;

      switch (parent)
      {
      case CT_FUNC_DEF:
      case CT_OC_MSG_DECL:

         if (fcn_pc != nullptr)
         {
            tag_pc = fcn_pc;
            append_tag_name(xstr, fcn_pc);
         }
         break;

      case CT_SWITCH:

         if (sw_pc != nullptr)
         {
            tag_pc = sw_pc;
            xstr   = sw_pc->str;
         }
         break;

      case CT_NAMESPACE:

         if (ns_pc != nullptr)
         {
            tag_pc = ns_pc;
            xstr   = ns_pc->str;
            chunk_t *name = chunk_get_next_ncnnl(ns_pc);

            if (  name != nullptr
               && !chunk_is_token(name, CT_BRACE_OPEN))
            {
               xstr += " ";
               append_tag_name(xstr, name);
            }
         }
         break;

      case CT_CLASS:

         // In C++ only a class definition closed by its ';' is named.
         if (  cl_pc != nullptr
            && (  !language_is_set(LANG_CPP)
               || end != close))
         {
            tag_pc = cl_pc;
            xstr   = cl_pc->str;
            xstr  += " ";
            append_tag_name(xstr, chunk_get_next_ncnnl(cl_pc));
         }
         break;

      default:
         break;
      }

      if (tag_pc == nullptr)
      {
         continue;
      }
      log_rule_B(opt_name);

      if (nl_count >= (*opt)())
      {
         LOG_FMT(LBCTRL, "%s(%d): %zu line ends before the '}' of orig_line %zu: naming it '%s'\n",
                 __func__, __LINE__, nl_count, close->orig_line, xstr.c_str());
         const c_token_t cmt_type = language_is_set(LANG_CPP | LANG_CS) ? CT_COMMENT_CPP : CT_COMMENT;

         insert_comment_after(end, cmt_type, xstr);
      }
   }
}

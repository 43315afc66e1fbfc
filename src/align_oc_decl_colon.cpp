/**
 * @file align_oc_decl_colon.cpp
 * Alignment of the colons of multi-line Objective-C method declarations.
 */
#include "align_oc_decl_colon.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"


using namespace quorvel;

// Each declaration that begins at a CT_OC_SCOPE is walked with two stacks side by side, one for
// the first colon of each line and one for the selector name before it. Both are reset at the
// start, told of every newline and ended once the walk meets an open brace, a semicolon, a lower
// level or the end of the list.
constexpr log_sev_t LCURRENT = LOCMSG;


namespace
{
bool is_selector_name(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_TYPE)
         || chunk_is_token(pc, CT_OC_MSG_DECL)
         || chunk_is_token(pc, CT_OC_MSG_SPEC));
}
} // namespace


void align_oc_decl_colon()
{
   LOG_FUNC_ENTRY();

   AlignStack cas;   // colons
   AlignStack nas;   // selector names

   cas.Start(4, 0);
   nas.Start(4, 0);
   log_rule_B("align_on_tabstop");
   nas.m_right_align = !options::align_on_tabstop();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr;)
   {
      if (pc->type != CT_OC_SCOPE)
      {
         pc = chunk_get_next(pc);
         continue;
      }
      nas.Reset();
      cas.Reset();

      const std::size_t level    = pc->level;
      bool              did_line = false;

      pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

      while (  pc != nullptr
            && pc->level >= level
            && pc->type != CT_BRACE_OPEN
            && !chunk_is_semicolon(pc))
      {
         if (chunk_is_newline(pc))
         {
            nas.NewLines(pc->nl_count);
            cas.NewLines(pc->nl_count);
            did_line = false;
         }
         else if (  !did_line
                 && pc->type == CT_OC_COLON)
         {
            cas.Add(pc);
            chunk_t *name   = chunk_get_prev(pc, scope_e::PREPROC);
            chunk_t *before = chunk_get_prev_ncnnl(name, scope_e::PREPROC);

            // The name counts only when something stands before it: in "(int)a bar:(int)b" the
            // word a precedes bar, so bar is added.
            if (  is_selector_name(name)
               && (  chunk_is_token(before, CT_WORD)
                  || chunk_is_token(before, CT_TYPE)
                  || chunk_is_token(before, CT_PAREN_CLOSE)))
            {
               nas.Add(name);
            }
            // Set even if the name was turned down, so later colons on this line are left alone.
            did_line = true;
         }
         pc = chunk_get_next(pc, scope_e::PREPROC);
      }
      nas.End();
      cas.End();
   }
}

/**
 * @file align_oc_msg_colons.cpp
 * Alignment of the colons of multi-line Objective-C message sends.
 */
#include "align_oc_msg_colons.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"


using namespace quorvel;

// Lines up the parts of a message send that runs over several lines, working directly on the chunk
// list. align_oc_msg_colons() walks the file and hands each opening bracket of a message to
// align_oc_msg_colon(), which feeds one AlignStack with the selector names and another with the
// colons, then lets End() move them. Names handled this way are left with PCF_DONT_INDENT;
// align_oc_msg_colons_forget() takes that mark and the links between items away again.
constexpr log_sev_t LCURRENT = LOCMSG;


void align_oc_msg_colon(chunk_t *so)
{
   LOG_FUNC_ENTRY();

   log_rule_B("align_on_tabstop");
   AlignStack nas;   // selector names

   // Neither stack is told of line breaks in this method, so both keep their items until End();
   // lcnt does the line counting that their spans would do elsewhere.
   nas.Start(1, 0);
   nas.m_right_align = !options::align_on_tabstop();

   log_rule_B("align_oc_msg_colon_span");
   std::size_t span = options::align_oc_msg_colon_span();
   AlignStack  cas;   // colons

   cas.Start(span, 0);

   log_rule_B("align_oc_msg_colon_xcode_like");
   const bool xcode_like = options::align_oc_msg_colon_xcode_like();

   // Chunks directly inside the brackets are one level deeper than so; the loop below ends at the
   // first chunk that is back on so's level.
   const std::size_t level      = so->level + 1;
   bool              has_colon  = false;
   bool              did_line   = false;
   bool              first_line = true;
   std::size_t       lcnt       = 0;

   for (chunk_t *pc = chunk_get_next_ncnnl(so, scope_e::PREPROC);
        pc != nullptr && pc->level > so->level;
        pc = chunk_get_next(pc, scope_e::PREPROC))
   {
      if (pc->level > level)
      {
         continue;   // nested messages are aligned on their own
      }

      if (chunk_is_newline(pc))
      {
         if (!has_colon)
         {
            lcnt++;
         }
         did_line = false;

         if (  xcode_like
            && first_line
            && !has_colon)
         {
            // lcnt was raised to 1 just above and never falls, so a span of 0 refuses every later
            // colon: a message whose first line has no colon stays unaligned.
            span = 0;
         }
         has_colon  = !has_colon;
         first_line = false;
      }
      else if (  !did_line
              && lcnt <= span
              && pc->type == CT_OC_COLON)
      {
         has_colon = true;
         cas.Add(pc);
         chunk_t *name = chunk_get_prev(pc);

         if (  chunk_is_token(name, CT_OC_MSG_FUNC)
            || chunk_is_token(name, CT_OC_MSG_NAME))
         {
            nas.Add(name);
            chunk_flags_set(name, PCF_DONT_INDENT);
         }
         did_line = true;
      }
   }
   log_rule_B("align_oc_msg_colon_first");
   // Must be set before End(), which is where the groups are flushed and the setting is read.
   nas.m_skip_first = !options::align_oc_msg_colon_first();
   cas.m_skip_first = !options::align_oc_msg_colon_first();

   // The longest later selector name: the last one longer than all before it.
   chunk_t     *longest  = nullptr;
   std::size_t first_len = 0;
   std::size_t max_len   = 0;

   for (std::size_t idx = 0; idx < nas.m_members.Len(); idx++)
   {
      chunk_t *name = nas.m_members.GetChunk(idx);

      if (idx == 0)
      {
         // The first name counts one column more than its length, so a later name must be at least
         // two longer to be picked. With lengths 3, 4 and 8 the third name is the longest and
         // len_diff is 8 - 4 = 4.
         first_len = name->len() + 1;
         max_len   = first_len;
      }
      else if (name->len() > max_len)
      {
         max_len = name->len();
         longest = name;
      }
   }
   const std::size_t len_diff = max_len - first_len;

   log_rule_B("indent_oc_msg_prioritize_first_colon");
   log_rule_B("indent_columns");

   // With len_diff 4 a name at column 12 moves to column 8, but only if 8 is still right of the
   // brace indentation. The test column >= len_diff comes first because the unsigned subtraction
   // would wrap otherwise.
   if (  longest != nullptr
      && options::indent_oc_msg_prioritize_first_colon()
      && len_diff != 0
      && longest->column >= len_diff
      && std::size_t{ longest->brace_level } * options::indent_columns() < longest->column - len_diff)
   {
      longest->column -= len_diff;
   }
   else if (  longest != nullptr
           && options::indent_oc_msg_colon() != 0)
   {
      log_rule_B("indent_oc_msg_colon");
      chunk_t *prev = chunk_get_prev(longest);

      // a later pass of the width loop finds the blanks already there
      if (!chunk_is_token(prev, CT_SPACE))
      {
         chunk_t chunk;

         chunk.type        = CT_SPACE;
         chunk.parent_type = CT_NONE;
         chunk.orig_line   = longest->orig_line;
         chunk.orig_col    = longest->orig_col;
         chunk.level       = longest->level;
         chunk.brace_level = longest->brace_level;
         chunk.pp_level    = longest->pp_level;
         chunk.flags       = longest->flags & PCF_CONTEXT_FLAGS;
         // An option value of 4 gives a chunk of 3 blanks; the branch is entered only for a
         // non-zero value, so the subtraction cannot wrap.
         chunk.str         = qvl_text(std::string(options::indent_oc_msg_colon() - 1, ' ').c_str());
         chunk_add_before(&chunk, longest);
      }
   }
   // Names are placed before colons, because each stack reads the current columns when it is
   // flushed.
   nas.End();
   cas.End();
}


void align_oc_msg_colons()
{
   LOG_FUNC_ENTRY();

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (  pc->type == CT_SQUARE_OPEN
         && pc->parent_type == CT_OC_MSG)
      {
         align_oc_msg_colon(pc);
      }
   }
}


bool align_oc_msg_colons_forget()
{
   LOG_FUNC_ENTRY();

   bool marked = false;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      // Has to be read before the flag is cleared below, since the result depends on it.
      const bool name = (  (  pc->type == CT_OC_MSG_FUNC
                           || pc->type == CT_OC_MSG_NAME)
                        && pc->flags.test(PCF_DONT_INDENT));

      if (  name
         || pc->type == CT_OC_COLON)
      {
         marked = marked || name;
         chunk_flags_clr(pc, PCF_DONT_INDENT | PCF_ALIGN_START);
         if (pc->align().next != nullptr)
         {
            pc->edit_align().next = nullptr;
         }
      }
   }
   return(marked);
}

/**
 * @file align_preprocessor.cpp
 * Alignment of the bodies of #define lines.
 */
#include "align_preprocessor.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"


using namespace quorvel;

// Lines up the replacement text of macros on neighbouring lines. One walk over the chunks finds
// each CT_PP_DEFINE, steps over the macro's name and any parameter list, and gives the chunk that
// follows to an AlignStack. Line breaks are reported to both stacks, so each can tell by itself
// when its group has ended.
constexpr log_sev_t LCURRENT = LALPP;


void align_preprocessor()
{
   LOG_FUNC_ENTRY();

   log_rule_B("align_pp_define_span");
   const std::size_t span = options::align_pp_define_span();

   log_rule_B("align_pp_define_gap");
   const std::size_t gap = options::align_pp_define_gap();

   log_rule_B("align_pp_define_together");
   const bool together = options::align_pp_define_together();

   AlignStack as;    // object-like macros
   AlignStack asf;   // function-like macros

   // With a span of 0 the first line break after a body closes its group, so bodies are not lined
   // up with each other but still get the gap.
   as.Start(span, 0);
   as.m_gap = gap;
   asf.Start(span, 0);
   asf.m_gap = gap;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next_nc(pc))
   {
      if (chunk_is_comment(pc))
      {
         continue;
      }

      // a macro continued with backslashes counts as one line
      if (pc->type == CT_NEWLINE)
      {
         as.NewLines(pc->nl_count);
         asf.NewLines(pc->nl_count);
         continue;
      }

      if (pc->type != CT_PP_DEFINE)
      {
         continue;
      }
      pc = chunk_get_next_nc(pc);

      if (pc == nullptr)
      {
         break;
      }
      AlignStack *cur = &as;

      if (pc->type == CT_MACRO_FUNC)
      {
         if (!together)
         {
            cur = &asf;
         }
         chunk_t *paren = chunk_get_next(pc);
         chunk_t *close = (paren != nullptr)
                          ? chunk_get_next_type(paren, CT_FPAREN_CLOSE, static_cast<int>(paren->level))
                          : nullptr;

         if (close == nullptr)
         {
            break;
         }
         pc = close;
      }
      // the body starts right after the name or the parameter list
      pc = chunk_get_next(pc);

      if (pc == nullptr)
      {
         break;
      }

      if (!chunk_is_newline(pc))
      {
         LOG_FMT(LALPP, "%s(%d): body '%s' on line %u\n", __func__, __LINE__, pc->text(), pc->orig_line);
         cur->Add(pc);
      }
      else if (pc->type == CT_NEWLINE)
      {
         // The loop header steps past this break, so a define without a body has to report it
         // here; otherwise the stacks would count one line too few.
         as.NewLines(pc->nl_count);
         asf.NewLines(pc->nl_count);
      }
   }
   as.End();
   asf.End();
}

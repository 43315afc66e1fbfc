/**
 * @file align_typedefs.cpp
 * Alignment of the names that typedefs introduce.
 */
#include "align_typedefs.h"

#include "align_marks.h"
#include "align_stack.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALTD;


void align_typedefs(std::size_t span)
{
   LOG_FUNC_ENTRY();

   AlignStack as;

   as.Start(span, 0);
   log_rule_B("align_typedef_gap");
   as.m_gap = options::align_typedef_gap();
   log_rule_B("align_typedef_star_style");
   as.m_star_style = static_cast<AlignStack::StarStyle>(options::align_typedef_star_style());
   log_rule_B("align_typedef_amp_style");
   as.m_amp_style = static_cast<AlignStack::StarStyle>(options::align_typedef_amp_style());

   chunk_t           *c_typedef = nullptr;   // a typedef whose name is awaited on its line
   align_mark_cursor marks(align_mark_e::TYPEDEF);

   // With no name awaited and no group open, only a typedef changes anything.
   for (chunk_t *pc = chunk_get_head(); pc != nullptr;
        pc = (c_typedef == nullptr && as.Len() == 0) ? marks.after(pc) : chunk_get_next(pc))
   {
      marks.pass(pc);

      if (chunk_is_newline(pc))
      {
         as.NewLines(pc->nl_count);
         c_typedef = nullptr;
      }
      else if (c_typedef != nullptr)
      {
         if (pc->flags.test(PCF_ANCHOR))
         {
            LOG_FMT(LALTD, "%s(%d): typedef name '%s' on line %u\n", __func__, __LINE__, pc->text(), pc->orig_line);
            as.Add(pc);
            c_typedef = nullptr;
         }
      }
      else if (pc->type == CT_TYPEDEF)
      {
         c_typedef = pc;
      }
   }
   as.End();
}

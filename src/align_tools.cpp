/**
 * @file align_tools.cpp
 * Moving a collected column group into its column.
 */
#include "align_tools.h"

#include "align_tab_column.h"
#include "chunk_list.h"
#include "indent.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"


using namespace quorvel;


void align_stack(ChunkStack &cs, std::size_t col, bool align_single, log_sev_t sev)
{
   LOG_FUNC_ENTRY();

   log_rule3(sev, __func__, __LINE__, "align_on_tabstop");

   if (options::align_on_tabstop())
   {
      col = align_tab_column(col);
   }

   if (  cs.Len() > 1
      || (  align_single
         && cs.Len() == 1))
   {
      LOG_FMT(sev, "%s(%d): %zu members to column %zu\n", __func__, __LINE__, cs.Len(), col);

      while (chunk_t *pc = cs.Pop_Back())
      {
         align_to_column(pc, col);
         chunk_flags_set(pc, PCF_WAS_ALIGNED);
      }
   }
   cs.Reset();
}

/**
 * @file align_oc_msg_spec.cpp
 * Alignment of the message specifications of Objective-C method declarations.
 */
#include "align_oc_msg_spec.h"

#include "align_stack.h"
#include "chunk_list.h"
#include "logger.h"


void align_oc_msg_spec(std::size_t span)
{
   LOG_FUNC_ENTRY();

   AlignStack as;

   as.Start(span, 0);

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (chunk_is_newline(pc))
      {
         as.NewLines(pc->nl_count);
      }
      else if (pc->type == CT_OC_MSG_SPEC)
      {
         as.Add(pc);
      }
   }
   as.End();
}

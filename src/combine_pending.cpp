/**
 * @file combine_pending.cpp
 * Stand-ins for marking helpers that are called already but not built yet.
 * Each leaves the chunks as they are, so the file keeps the meaning the
 * earlier stages gave it. Whoever builds the real one removes its stand-in.
 */
#include "chunk_list.h"
#include "combine.h"
#include "combine_fix_mark.h"
#include "combine_skip.h"
#include "combine_tools.h"
#include "qvl_tools.h"


// not built yet
void mark_define_expressions()
{
}


// not built yet
void mark_exec_sql(chunk_t *)
{
}


// not built yet
void mark_lvalue(chunk_t *)
{
}



// not built yet
void mark_struct_union_body(chunk_t *start)
{
   chunk_t *pc = start;

   while (  pc != nullptr
         && pc->level >= start->level
         && !(  pc->level == start->level
             && chunk_is_token(pc, CT_BRACE_CLOSE)))
   {
      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_BRACE_CLOSE)
         || chunk_is_token(pc, CT_SEMICOLON))
      {
         pc = chunk_get_next_ncnnl(pc);

         if (pc == nullptr)
         {
            break;
         }
      }
      else if (chunk_is_token(pc, CT_ALIGN))
      {
         pc = skip_align(pc);
      }
      else
      {
         chunk_t *next = fix_variable_definition(pc);

         // a virtual semicolon or a constructor variable is answered as it
         // is: step on, so the walk always moves
         pc = (next == pc) ? chunk_get_next_ncnnl(pc) : next;
      }
   }
}

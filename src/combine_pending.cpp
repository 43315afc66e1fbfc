/**
 * @file combine_pending.cpp
 * Stand-ins for marking rules that the marking passes call but that are
 * not built yet; each leaves the chunks as they are.
 */
#include "combine_fix_mark.h"


// not built yet
void fix_fcn_def_params(chunk_t *)
{
}


// not built yet
void mark_cpp_constructor(chunk_t *)
{
}


// not built yet
pcf_flags_t mark_where_chunk(chunk_t *, c_token_t, pcf_flags_t flags)
{
   return(flags);
}

/**
 * @file combine_pending.cpp
 * Stand-ins for marking helpers that are called already but not built yet.
 * Each leaves the chunks as they are, so the file keeps the meaning the
 * earlier stages gave it. Whoever builds the real one removes its stand-in.
 */
#include "EnumStructUnionParser.h"
#include "chunk_list.h"
#include "combine.h"
#include "combine_fix_mark.h"





// not built yet
bool mark_function_type(chunk_t *)
{
   return(false);
}



// not built yet
void fix_casts(chunk_t *)
{
}


// not built yet
void fix_type_cast(chunk_t *)
{
}


// not built yet
void fix_typedef(chunk_t *)
{
}


// not built yet
chunk_t *fix_variable_definition(chunk_t *start)
{
   return(chunk_get_next_ncnnl(start));
}


// not built yet
void mark_template_func(chunk_t *, chunk_t *)
{
}


// not built yet
void handle_cpp_template(chunk_t *)
{
}


// not built yet
void handle_d_template(chunk_t *)
{
}


// not built yet
void handle_cpp_lambda(chunk_t *)
{
}


// not built yet
void EnumStructUnionParser::parse(chunk_t *)
{
}


// not built yet
void process_returns()
{
}


// not built yet
bool is_oc_block(chunk_t *)
{
   return(false);
}


// not built yet
void handle_oc_class(chunk_t *)
{
}


// not built yet
void handle_oc_block_literal(chunk_t *)
{
}


// not built yet
void handle_oc_block_type(chunk_t *)
{
}


// not built yet
void handle_oc_message_decl(chunk_t *)
{
}


// not built yet
void handle_oc_message_send(chunk_t *)
{
}


// not built yet
void handle_oc_available(chunk_t *)
{
}


// not built yet
void handle_oc_property_decl(chunk_t *)
{
}


// not built yet
void handle_cs_square_stmt(chunk_t *)
{
}


// not built yet
void handle_cs_property(chunk_t *)
{
}


// not built yet
void handle_cs_array_type(chunk_t *)
{
}


// not built yet
void handle_wrap(chunk_t *)
{
}


// not built yet
void handle_proto_wrap(chunk_t *)
{
}


// not built yet
void handle_java_assert(chunk_t *)
{
}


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

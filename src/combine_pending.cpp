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
chunk_t *set_paren_parent(chunk_t *start, c_token_t parent)
{
   chunk_t *end = chunk_skip_to_match(start, scope_e::PREPROC);

   if (end == nullptr)
   {
      return(nullptr);
   }
   set_chunk_parent(start, parent);
   set_chunk_parent(end, parent);
   return(chunk_get_next_ncnnl(end, scope_e::PREPROC));
}


// not built yet
bool chunk_ends_type(chunk_t *)
{
   return(false);
}


// not built yet
void mark_function(chunk_t *)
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
chunk_t *skip_declspec(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_DECLSPEC))
   {
      chunk_t *next = chunk_get_next_ncnnl(pc);

      if (chunk_is_token(next, CT_PAREN_OPEN))
      {
         return(chunk_skip_to_match(next));
      }
      return(next);
   }
   return(pc);
}


// not built yet
chunk_t *skip_declspec_next(chunk_t *pc)
{
   chunk_t *tmp = skip_declspec(pc);

   if (  tmp != pc
      && chunk_is_token(tmp, CT_PAREN_CLOSE))
   {
      return(chunk_get_next_ncnnl(tmp));
   }
   return(pc);
}


// not built yet
chunk_t *skip_template_prev(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_ANGLE_CLOSE))
   {
      chunk_t *open = chunk_get_prev_type(pc, CT_ANGLE_OPEN, static_cast<int>(pc->level));

      return(chunk_get_prev_ncnnlni(open));
   }
   return(pc);
}


// not built yet
chunk_t *skip_tsquare_next(chunk_t *pc)
{
   if (  chunk_is_token(pc, CT_SQUARE_OPEN)
      || chunk_is_token(pc, CT_TSQUARE))
   {
      return(chunk_get_next_nisq(pc));
   }
   return(pc);
}


// not built yet
chunk_t *skip_to_next_statement(chunk_t *pc)
{
   while (  pc != nullptr
         && !chunk_is_semicolon(pc)
         && !chunk_is_token(pc, CT_BRACE_OPEN)
         && !chunk_is_token(pc, CT_BRACE_CLOSE))
   {
      pc = chunk_get_next_ncnnl(pc);
   }
   return(pc);
}


// not built yet
static chunk_t *skip_to_expression_edge(chunk_t *pc, bool forward)
{
   if (pc == nullptr)
   {
      return(nullptr);
   }
   const std::size_t level = pc->level;
   const std::size_t nest  = get_cpp_template_angle_nest_level(pc);
   chunk_t           *last = pc;

   for (chunk_t *cur = pc; cur != nullptr && cur->level >= level;)
   {
      if (  cur->level == level
         && (  chunk_is_token(cur, CT_COMMA)
            || chunk_is_semicolon(cur)))
      {
         break;
      }

      if (get_cpp_template_angle_nest_level(cur) < nest)
      {
         break;
      }
      last = cur;
      cur  = forward ? chunk_get_next_ncnnl(cur, scope_e::PREPROC)
                     : chunk_get_prev_ncnnlni(cur, scope_e::PREPROC);
   }
   return(last);
}


// not built yet
chunk_t *skip_to_expression_end(chunk_t *pc)
{
   return(skip_to_expression_edge(pc, true));
}


// not built yet
chunk_t *skip_to_expression_start(chunk_t *pc)
{
   return(skip_to_expression_edge(pc, false));
}


// not built yet
chunk_t *skip_expression(chunk_t *pc)
{
   return(chunk_get_next_ncnnl(skip_to_expression_end(pc)));
}


// not built yet
void flag_series(chunk_t *start, chunk_t *end, pcf_flags_t set, pcf_flags_t clr, scope_e nav)
{
   while (  start != nullptr
         && start != end)
   {
      chunk_flags_upd(start, clr, set);
      start = chunk_get_next(start, nav);
   }

   if (end != nullptr)
   {
      chunk_flags_upd(end, clr, set);
   }
}


// not built yet
std::size_t get_cpp_template_angle_nest_level(chunk_t *pc)
{
   int level = 0;

   while (  pc != nullptr
         && pc->flags.test(PCF_IN_TEMPLATE))
   {
      if (chunk_is_token(pc, CT_ANGLE_OPEN))
      {
         level++;
      }
      else if (  chunk_is_token(pc, CT_ANGLE_CLOSE)
              && get_chunk_parent_type(pc) == CT_TEMPLATE)
      {
         level--;
      }
      pc = chunk_get_prev_ncnnlni(pc);
   }
   return(level > 0 ? static_cast<std::size_t>(level) : 0);
}


// not built yet
bool go_on(chunk_t *pc, chunk_t *start)
{
   if (  pc == nullptr
      || start == nullptr
      || pc->level != start->level)
   {
      return(false);
   }

   if (pc->flags.test(PCF_IN_FOR))
   {
      return(  !chunk_is_semicolon(pc)
            && !chunk_is_token(pc, CT_COLON));
   }
   return(!chunk_is_semicolon(pc));
}


// not built yet
bool is_ucase_str(const char *str, std::size_t len)
{
   for (std::size_t idx = 0; idx < len; idx++)
   {
      if (qvl_toupper(str[idx]) != str[idx])
      {
         return(false);
      }
   }
   return(true);
}


// not built yet
chunk_t *get_d_template_types(ChunkStack &cs, chunk_t *open_paren)
{
   chunk_t *tmp       = open_paren;
   bool    maybe_type = true;

   while (  (tmp = chunk_get_next_ncnnl(tmp)) != nullptr
         && tmp->level > open_paren->level)
   {
      if (  chunk_is_token(tmp, CT_TYPE)
         || chunk_is_token(tmp, CT_WORD))
      {
         if (maybe_type)
         {
            make_type(tmp);
            cs.Push_Back(tmp);
         }
         maybe_type = false;
      }
      else if (chunk_is_token(tmp, CT_COMMA))
      {
         maybe_type = true;
      }
   }
   return(tmp);
}


// not built yet
bool chunkstack_match(ChunkStack &cs, chunk_t *pc)
{
   for (std::size_t idx = 0; idx < cs.Len(); idx++)
   {
      chunk_t *tmp = cs.GetChunk(idx);

      if (pc->str.equals(tmp->str))
      {
         return(true);
      }
   }
   return(false);
}


// not built yet
void mark_function_return_type(chunk_t *, chunk_t *, c_token_t)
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
      else
      {
         pc = fix_variable_definition(pc);
      }
   }
}

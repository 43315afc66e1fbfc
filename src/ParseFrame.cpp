/**
 * @file ParseFrame.cpp
 * The stack of open brackets and statement stages.
 */
#include "ParseFrame.h"

#include "logger.h"
#include "quorvel.h"

#include <stdexcept>
#include <string>


namespace
{

//! "path:line" of a consistency check, the prefix of its exception text.
std::string where(int line)
{
   return(std::string(__FILE__) + ":" + std::to_string(line));
}

} // namespace


paren_stack_entry_t ParseFrame::gen_dummy()
{
   // Value-initialisation zeroes the fields not set below, so a dummy has a null chunk and level
   // 0.
   paren_stack_entry_t e{};

   e.type       = CT_EOF;
   e.indent     = 1;
   e.indent_tmp = 1;
   e.indent_tab = 1;
   return(e);
}


ParseFrame::ParseFrame()
{
   clear();
}


void ParseFrame::clear()
{
   last_poped = gen_dummy();

   pse.clear();
   pse.reserve(CONTAINER_INIT_SIZE);
   // The stack keeps at least this bottom entry: push() copies indents from the entry below the
   // new one, and pop() resets the last entry instead of removing it.
   pse.push_back(gen_dummy());

   ref_no       = 0;
   level        = 0;
   brace_level  = 0;
   open_sparens = 0;
   paren_count  = 0;
   in_ifdef     = CT_NONE;
   stmt_count   = 0;
   expr_count   = 0;
   for_entries  = 0;
}


void ParseFrame::change_top_type(c_token_t type)
{
   // for_entries counts the stacked entries of type CT_FOR, as push() and pop() also maintain it.
   // Writing the type of an entry directly would skip this adjustment; changing CT_FOR to CT_FOR
   // nets to zero.
   if (top().type == CT_FOR)
   {
      --for_entries;
   }

   if (type == CT_FOR)
   {
      ++for_entries;
   }
   top().type = type;
}


paren_stack_entry_t &ParseFrame::at(std::size_t idx)
{
   return(pse.at(idx));
}


const paren_stack_entry_t &ParseFrame::at(std::size_t idx) const
{
   return(pse.at(idx));
}


paren_stack_entry_t &ParseFrame::prev(std::size_t idx)
{
   LOG_FUNC_ENTRY();

   if (idx == 0)
   {
      throw std::invalid_argument(where(__LINE__) + " idx can't be zero");
   }

   if (idx >= pse.size())
   {
      log_fmt(LINDPSE, "%s(%d): idx is %zu, size is %zu\n",
              __func__, __LINE__, idx, pse.size());
      throw std::invalid_argument(where(__LINE__) + " idx can't be >= size()");
   }
   // idx counts down from the top, and the extra 1 steps back from the past-the-end position. With
   // 3 entries, prev(1) is index 1, just under the top, and prev(2) is the bottom one.
   return(*std::prev(std::end(pse), idx + 1));
}


const paren_stack_entry_t &ParseFrame::prev(std::size_t idx) const
{
   LOG_FUNC_ENTRY();

   if (  idx == 0
      || idx >= pse.size())
   {
      throw std::invalid_argument(where(__LINE__) + " idx can't be zero or >= size()");
   }
   return(*std::prev(std::end(pse), idx + 1));
}


void ParseFrame::push(chunk_t *pc, const char *func, int line, brace_stage_e stage)
{
   LOG_FUNC_ENTRY();

   static const chunk_t dummy_chunk;
   const bool           no_chunk = (pc == nullptr);

   if (no_chunk)
   {
      // The cast is sound only while this function just reads through pc, since the dummy is a
      // shared constant.
      pc = const_cast<chunk_t *>(&dummy_chunk);
   }
   // the new entry is made in place: no copy of a whole entry per level
   pse.emplace_back();
   // Both references are taken after emplace_back(), because growing the stack may move its
   // entries and leave earlier references dangling.
   const paren_stack_entry_t &below     = pse[pse.size() - 2];
   paren_stack_entry_t       &new_entry = pse.back();

   new_entry.type         = pc->type;
   new_entry.level        = pc->level;
   new_entry.open_line    = pc->orig_line;
   new_entry.open_col     = pc->orig_col;
   // Callers see null here rather than the address of the dummy, whose values fill the other
   // fields.
   new_entry.pc           = no_chunk ? nullptr : pc;
   new_entry.indent_tab   = below.indent_tab;
   new_entry.indent_cont  = below.indent_cont;
   new_entry.indent_ref   = below.indent_ref;
   new_entry.stage        = stage;
   new_entry.in_directive = pc->flags.test(PCF_IN_PREPROC);
   new_entry.parent       = CT_NONE;

   if (new_entry.type == CT_FOR)
   {
      ++for_entries;
   }

   if (log_sev_on(LINDPSE))
   {
      log_fmt(LINDPSE, "ParseFrame::push(%s:%d): orig_line is %u, orig_col is %u, type is %s, "
              "brace_level is %u, level is %u, pse_tos: %zu -> %zu\n",
              func, line, pc->orig_line, pc->orig_col, get_token_name(pc->type),
              pc->brace_level, pc->level, pse.size() - 2, pse.size() - 1);
   }
}


void ParseFrame::push(std::nullptr_t, brace_stage_e stage)
{
   static const chunk_t dummy;

   push(const_cast<chunk_t *>(&dummy), __func__, __LINE__, stage);
   // The call above received a non-null dummy and stored its address, so it is cleared here.
   top().pc = nullptr;
}


void ParseFrame::pop(const char *func, int line)
{
   LOG_FUNC_ENTRY();

   if (log_sev_on(LINDPSE))
   {
      log_fmt(LINDPSE, "ParseFrame::pop (%s:%d): open_line is %zu, clos_col is %zu, type is %s, "
              "cpd.level   is %d, level is %zu, pse_tos: %zu -> %zu\n",
              func, line, top().open_line, top().open_col, get_token_name(top().type),
              cpd.level, top().level, pse.size() - 1, pse.size() - 2);
   }
   // The copy must come before the entry is removed or overwritten below.
   last_poped = top();

   // This runs before the reset too, so a bottom entry that was changed to CT_FOR is still
   // uncounted.
   if (top().type == CT_FOR)
   {
      --for_entries;
   }

   if (pse.size() == 1)
   {
      pse.front() = gen_dummy();
   }
   else
   {
      pse.pop_back();
   }
}

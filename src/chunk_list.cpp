/**
 * @file chunk_list.cpp
 * The global chunk list: chunk storage, editing, navigation and search.
 *
 * Chunks come from a pool of fixed-size blocks with a free list, so that a
 * file of millions of tokens costs one allocation per block rather than one
 * per chunk. Builds with AddressSanitizer use plain new and delete instead,
 * so that a use of a deleted chunk is still caught.
 */
#include "chunk_list.h"

#include "logger.h"
#include "quorvel.h"
#include "space.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <sys/mman.h>


ListManager<chunk_t> g_cl;


#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_CHUNK_POOL    0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_CHUNK_POOL    0
#endif
#endif
#ifndef QUORVEL_CHUNK_POOL
#define QUORVEL_CHUNK_POOL    1
#endif


namespace
{

#if QUORVEL_CHUNK_POOL

/**
 * Storage for records of type T: blocks of slots that are never given back
 * to the system, and a free list of slots of destroyed records. Blocks come
 * from Source::new_block, which returns the first slot and the slot count
 * (null when no memory is left) and keeps the blocks reachable until the
 * process ends. Nothing here has a destructor, so a record destroyed during
 * the exit of the process can still give its slot back.
 */
template<class T, class Source>
class SlotPool
{
public:
   static constexpr size_t SLOT_ALIGN = (alignof(T) > Source::SLOT_ALIGN) ? alignof(T) : Source::SLOT_ALIGN;

   union Slot
   {
      Slot                                   *next_free;
      alignas(SLOT_ALIGN) unsigned char storage[sizeof(T)];
   };


   //! Room for one record; null when no memory is left.
   void *allocate()
   {
      if (m_free == nullptr)
      {
         size_t count = 0;
         Slot   *slots = Source::template new_block<Slot>(count);

         if (slots == nullptr)
         {
            return(nullptr);
         }

         // chain the new slots so that they are handed out in address order
         for (size_t idx = count; idx > 0; idx--)
         {
            slots[idx - 1].next_free = m_free;
            m_free                   = &slots[idx - 1];
         }
      }
      Slot *slot = m_free;

      m_free = slot->next_free;
      return(slot->storage);
   }


   //! Gives the room of a destroyed record back to the free list.
   void release(void *mem)
   {
      Slot *slot = reinterpret_cast<Slot *>(mem);

      slot->next_free = m_free;
      m_free          = slot;
   }

private:
   Slot *m_free = nullptr;
};


//! Blocks for chunks: one huge page each.
struct ChunkBlocks
{
   // A big file touches hundreds of megabytes of chunks, and with small
   // pages the page faults cost more than the parsing.
   static constexpr size_t BLOCK_BYTES = size_t(2) << 20;

   // The first cache line links the blocks. The slots after it start on a
   // cache line each: a chunk is two whole lines, and a walk that reads the
   // links, types, flags and levels touches only the first.
   static constexpr size_t HEADER_BYTES = 64;
   static constexpr size_t SLOT_ALIGN   = 64;

   template<class Slot>
   static Slot *new_block(size_t &count)
   {
      void *mem = nullptr;

      if (posix_memalign(&mem, BLOCK_BYTES, BLOCK_BYTES) != 0)
      {
         return(nullptr);
      }
#ifdef MADV_HUGEPAGE
      // only a hint: without transparent huge pages this changes nothing
      (void)madvise(mem, BLOCK_BYTES, MADV_HUGEPAGE);
#endif
      *static_cast<void **>(mem) = s_blocks;
      s_blocks                   = mem;
      count                      = (BLOCK_BYTES - HEADER_BYTES) / sizeof(Slot);
      return(reinterpret_cast<Slot *>(static_cast<unsigned char *>(mem) + HEADER_BYTES));
   }

   static void *s_blocks;
};

void *ChunkBlocks::s_blocks = nullptr;


//! Blocks for side records: few chunks have one, so small blocks from the heap.
struct ExtraBlocks
{
   static constexpr size_t BLOCK_SLOTS = 4096;
   static constexpr size_t SLOT_ALIGN  = 16;

   template<class Slot>
   static Slot *new_block(size_t &count)
   {
      Slot *slots = new (std::nothrow) Slot[BLOCK_SLOTS];

      count = BLOCK_SLOTS;
      return(slots);   // reachable through the free list and the records
   }
};


SlotPool<chunk_t, ChunkBlocks>       s_chunk_pool;
SlotPool<chunk_extra_t, ExtraBlocks> s_extra_pool;


void *chunk_storage_allocate()
{
   return(s_chunk_pool.allocate());
}


void chunk_storage_release(void *mem)
{
   s_chunk_pool.release(mem);
}


void *extra_storage_allocate()
{
   return(s_extra_pool.allocate());
}


void extra_storage_release(void *mem)
{
   s_extra_pool.release(mem);
}

#else // QUORVEL_CHUNK_POOL


void *chunk_storage_allocate()
{
   return(::operator new(sizeof(chunk_t), std::nothrow));
}


void chunk_storage_release(void *mem)
{
   ::operator delete(mem);
}


void *extra_storage_allocate()
{
   return(::operator new(sizeof(chunk_extra_t), std::nothrow));
}


void extra_storage_release(void *mem)
{
   ::operator delete(mem);
}

#endif // QUORVEL_CHUNK_POOL


[[noreturn]] void chunk_alloc_failed()
{
   LOG_FMT(LERR, "Failed to allocate memory\n");
   log_func_stack(LSETFLG, " [CallStack:", "]\n", 0);
   // flushes the log and leaves no half-written replacement behind
   quorvel_fatal_exit(EXIT_FAILURE);
}


//! One chunk at sev with a leading text.
void chunk_log_msg(chunk_t *chunk, const log_sev_t sev, const char *str)
{
   LOG_FMT(sev, "%s orig_line is %u, orig_col is %u, ",
           str, chunk->orig_line, chunk->orig_col);

   if (chunk->type == CT_NEWLINE)
   {
      LOG_FMT(sev, "<Newline>,\n");
   }
   else if (chunk->type == CT_VBRACE_OPEN)
   {
      LOG_FMT(sev, "<VBRACE_OPEN>,\n");
   }
   else if (chunk->type == CT_VBRACE_CLOSE)
   {
      LOG_FMT(sev, "<VBRACE_CLOSE>,\n");
   }
   else
   {
      LOG_FMT(sev, "text() is '%s', type is %s,\n",
              chunk->text(), get_token_name(chunk->type));
   }
}


//! A chunk with its neighbours, the stage and the call stack.
void chunk_log(chunk_t *pc, const char *text)
{
   if (  pc == nullptr
      || cpd.stage == qvl_stage_e::TOKENIZE
      || cpd.stage == qvl_stage_e::CLEANUP
      || !log_sev_on(LCHUNK))
   {
      return;
   }
   const log_sev_t log = LCHUNK;
   chunk_t         *prev = chunk_get_prev(pc);
   chunk_t         *next = chunk_get_next(pc);

   chunk_log_msg(pc, log, text);

   if (  prev != nullptr
      && next != nullptr)
   {
      chunk_log_msg(prev, log, "   @ between");
      chunk_log_msg(next, log, "   and");
   }
   else if (next != nullptr)
   {
      chunk_log_msg(next, log, "   @ before");
   }
   else if (prev != nullptr)
   {
      chunk_log_msg(prev, log, "   @ after");
   }
   LOG_FMT(log, "   stage is %s", get_qvl_stage_name(cpd.stage));
   log_func_stack(log, " [CallStack:", "]\n", 0);
}


//! A template that is not fully positioned must never enter the list.
void chunk_check_template(const chunk_t *pc)
{
   const char *msg = nullptr;

   if (pc->pp_level == PP_LEVEL_NOT_SET)
   {
      msg = "pp_level is not set";
   }
   else if (pc->orig_line == 0)
   {
      msg = "no line number";
   }
   else if (pc->orig_col == 0)
   {
      msg = "no column number";
   }

   if (msg == nullptr)
   {
      return;
   }
   std::fprintf(stderr, "%s(%d): %s\n", "chunk_add", __LINE__, msg);
   log_func_stack(LSETFLG, " [CallStack:", "]\n", 0);
   quorvel_fatal_exit(70);
}


//! Changed by every edit of the list's order and by every new opening brace.
std::size_t g_list_generation = 0;


chunk_t *chunk_add(const chunk_t *pc_in, chunk_t *ref, const direction_e pos)
{
   if (pc_in == nullptr)
   {
      return(nullptr);      // no template, nothing to insert
   }
   chunk_check_template(pc_in);

   chunk_t *pc = chunk_dup(pc_in);

   if (ref != nullptr)
   {
      if (pos == direction_e::FORWARD)
      {
         g_cl.AddAfter(pc, ref);
      }
      else
      {
         g_cl.AddBefore(pc, ref);
      }
   }
   else if (pos == direction_e::FORWARD)
   {
      g_cl.AddHead(pc);
   }
   else
   {
      g_cl.AddTail(pc);
   }
   ++g_list_generation;
   chunk_log(pc, "chunk_add(A):");
   return(pc);
}


// --- the generic search -------------------------------------------------

/**
 * Steps from cur in the direction within scope until a chunk for which
 * check answers cond is met; null when the list or the scope ends first.
 */
template<typename Check>
inline chunk_t *chunk_search(chunk_t *cur, Check check, const scope_e scope,
                             const direction_e dir, const bool cond)
{
   if (dir == direction_e::FORWARD)
   {
      do
      {
         cur = chunk_get_next(cur, scope);
      } while (  cur != nullptr
              && check(cur) != cond);
   }
   else
   {
      do
      {
         cur = chunk_get_prev(cur, scope);
      } while (  cur != nullptr
              && check(cur) != cond);
   }
   return(cur);
}


inline bool level_matches(const chunk_t *pc, int level)
{
   return(  level < 0
         || pc->level == static_cast<size_t>(level));
}


chunk_t *chunk_search_typelevel(chunk_t *cur, c_token_t type, scope_e scope,
                                direction_e dir, int level)
{
   return(chunk_search(cur,
                       [type, level](chunk_t *pc)
   {
      return(  pc->type == type
            && level_matches(pc, level));
   }, scope, dir, true));
}


chunk_t *chunk_search_str(chunk_t *cur, const char *str, size_t len,
                          scope_e scope, direction_e dir, int level)
{
   return(chunk_search(cur,
                       [str, len, level](chunk_t *pc)
   {
      return(  level_matches(pc, level)
            && chunk_is_str(pc, str, len));
   }, scope, dir, true));
}


inline bool chunk_is_comment_or_newline(const chunk_t *pc)
{
   return(  chunk_is_comment(pc)
         || chunk_is_newline(pc));
}


inline bool chunk_is_comment_newline_or_blank(const chunk_t *pc)
{
   return(  chunk_is_comment_or_newline(pc)
         || chunk_is_blank(pc));
}


inline bool chunk_is_square_bracket(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_SQUARE_OPEN)
         || chunk_is_token(pc, CT_TSQUARE)
         || chunk_is_token(pc, CT_SQUARE_CLOSE));
}


inline bool chunk_is_comment_or_newline_in_preproc(const chunk_t *pc)
{
   return(  chunk_is_preproc(pc)
         && chunk_is_comment_or_newline(pc));
}


inline bool chunk_is_comment_newline_or_preproc(const chunk_t *pc)
{
   return(  chunk_is_comment_or_newline(pc)
         || chunk_is_preproc(pc));
}


chunk_t *chunk_get_ncnnlnp(chunk_t *cur, const scope_e scope, const direction_e dir)
{
   if (chunk_is_preproc(cur))
   {
      return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_comment_or_newline_in_preproc(pc)); }, scope, dir, false));
   }
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_comment_newline_or_preproc(pc)); }, scope, dir, false));
}


chunk_t *chunk_skip_dc_member_dir(chunk_t *start, scope_e scope, direction_e dir)
{
   // both directions show in call stacks under the public name
   log_func log_fe("chunk_skip_dc_member", __LINE__);

   if (start == nullptr)
   {
      return(nullptr);
   }
   const auto step = (dir == direction_e::FORWARD) ? chunk_get_next_ncnnl : chunk_get_prev_ncnnl;

   chunk_t *pc   = start;
   chunk_t *next = chunk_is_token(pc, CT_DC_MEMBER) ? pc : step(pc, scope);

   while (chunk_is_token(next, CT_DC_MEMBER))
   {
      pc = step(next, scope);

      if (pc == nullptr)
      {
         return(nullptr);
      }
      next = step(pc, scope);
   }
   return(pc);
}

} // namespace


// --- storage and editing ------------------------------------------------

const chunk_extra_t chunk_extra_defaults = {};


chunk_extra_t *chunk_extra_allocate(const chunk_extra_t &init)
{
   void *mem = extra_storage_allocate();

   if (mem == nullptr)
   {
      chunk_alloc_failed();
   }
   return(new (mem) chunk_extra_t(init));
}


void chunk_extra_release(chunk_extra_t *rec)
{
   rec->~chunk_extra_t();
   extra_storage_release(rec);
}


chunk_t *chunk_dup(const chunk_t *pc_in)
{
   if (pc_in == nullptr)
   {
      return(nullptr);
   }
   void *mem = chunk_storage_allocate();

   if (mem == nullptr)
   {
      chunk_alloc_failed();
   }
   chunk_t *pc = nullptr;

   try
   {
      pc = new (mem) chunk_t(*pc_in);
   }
   catch (const std::bad_alloc &)
   {
      chunk_storage_release(mem);
      chunk_alloc_failed();
   }
   g_cl.InitEntry(pc);
   return(pc);
}


chunk_t *chunk_add_after(const chunk_t *pc_in, chunk_t *ref)
{
   return(chunk_add(pc_in, ref, direction_e::FORWARD));
}


chunk_t *chunk_add_before(const chunk_t *pc_in, chunk_t *ref)
{
   return(chunk_add(pc_in, ref, direction_e::BACKWARD));
}


void chunk_del(chunk_t * &pc)
{
   if (pc == nullptr)
   {
      return;
   }
   g_cl.Pop(pc);
   ++g_list_generation;
   pc->~chunk_t();
   chunk_storage_release(pc);
   pc = nullptr;
}


void chunk_move_after(chunk_t *pc_in, chunk_t *ref)
{
   log_func log_fe(__func__, __LINE__);

   if (  pc_in == nullptr
      || ref == nullptr
      || pc_in == ref)
   {
      // moving a chunk behind itself would unlink it; there is nothing to do
      return;
   }
   g_cl.AddAfter(pc_in, ref);
   ++g_list_generation;

   const std::size_t len   = pc_in->len();
   const chunk_t     *after = pc_in->next;
   bool              placed = false;

   // The input column is set beside the new neighbour, so that the rules
   // that keep the input gap keep the right one: taking the output column
   // for the input column would make the gap vanish and glue the chunk to
   // its neighbour. A chunk that stays on its input line (a run of chunks
   // moved one by one) keeps the white space it had before it; one that
   // crossed a line break gets one blank on the side it came over. Its input
   // line stays: the passes that put line breaks back go by it.
   if (  !chunk_is_newline(ref)
      && ref->orig_col_end != 0)
   {
      const bool same_line = (pc_in->orig_line == ref->orig_line + ref->nl_count);

      pc_in->orig_col = ref->orig_col_end + (same_line ? pc_in->orig_prev_sp : 1);
      placed          = true;
   }
   else if (  chunk_is_newline(ref)
           && after != nullptr
           && !chunk_is_newline(after)
           && after->orig_col > len + 1)
   {
      pc_in->orig_col = after->orig_col - 1 - len;
      placed          = true;
   }
   // the column follows ref, as the spacing rules want it
   pc_in->column = ref->column + space_col_align(ref, pc_in);

   if (!placed)
   {
      // no input place beside a neighbour: the chunk stands where it is written
      pc_in->orig_col = pc_in->column;
   }
   pc_in->orig_col_end = pc_in->orig_col + len;
}


std::size_t chunk_list_generation()
{
   return(g_list_generation);
}


namespace
{
std::size_t g_mark_generation = 0;

//! The flags that only record where a chunk was placed.
constexpr unsigned long long PLACEMENT_FLAGS = PCF_WAS_ALIGNED | PCF_ALIGN_START | PCF_DONT_INDENT
                                               | PCF_RIGHT_COMMENT | PCF_WF_IF | PCF_WF_ENDIF
                                               | PCF_FORCE_SPACE;
} // namespace


std::size_t chunk_mark_generation()
{
   return(g_mark_generation);
}


void chunk_swap(chunk_t *pc1, chunk_t *pc2)
{
   g_cl.Swap(pc1, pc2);
   ++g_list_generation;
}


void chunk_swap_lines(chunk_t *pc1, chunk_t *pc2)
{
   pc1 = chunk_first_on_line(pc1);
   pc2 = chunk_first_on_line(pc2);

   if (  pc1 == nullptr
      || pc2 == nullptr
      || pc1 == pc2)
   {
      return;
   }
   ++g_list_generation;
   // the chunk in front of the second line, where the first line goes
   chunk_t *ref2 = chunk_get_prev(pc2);

   // move the second line in front of the first one
   chunk_t *tmp = pc2;

   while (  tmp != nullptr
         && !chunk_is_newline(tmp))
   {
      chunk_t *nxt = tmp->next;

      g_cl.AddBefore(tmp, pc1);
      tmp = nxt;
   }
   chunk_t *nl2 = tmp;

   // move the first line to where the second one was
   tmp = pc1;
   chunk_t *prev = ref2;

   while (  tmp != nullptr
         && !chunk_is_newline(tmp))
   {
      chunk_t *nxt = tmp->next;

      if (prev == nullptr)
      {
         g_cl.AddHead(tmp);
      }
      else
      {
         g_cl.AddAfter(tmp, prev);
      }
      prev = tmp;
      tmp  = nxt;
   }
   chunk_t *nl1 = tmp;

   // each line keeps its own newline; the line-break counts stay in place
   if (  nl1 != nullptr
      && nl2 != nullptr
      && nl1 != nl2)
   {
      const size_t nl_count = nl1->nl_count;

      nl1->nl_count = nl2->nl_count;
      nl2->nl_count = nl_count;
      chunk_swap(nl1, nl2);
   }
}


void chunk_flags_set_real(chunk_t *pc, pcf_flags_t clr_bits, pcf_flags_t set_bits)
{
   if (pc == nullptr)
   {
      return;
   }
   const pcf_flags_t nflags = (pc->flags & ~clr_bits) | set_bits;

   if (pc->flags == nflags)
   {
      return;
   }
   log_func log_fe(__func__, __LINE__);

   if (log_sev_on(LSETFLG))
   {
      const pcf_flags_t oflags = pc->flags;

      LOG_FMT(LSETFLG, "%s(%d): %016llx^%016llx=%016llx\n"
              "   orig_line is %u, orig_col is %u, text() '%s', type is %s,",
              "chunk_flags_set_real", __LINE__,
              static_cast<unsigned long long>(oflags.raw()),
              static_cast<unsigned long long>((oflags ^ nflags).raw()),
              static_cast<unsigned long long>(nflags.raw()),
              pc->orig_line, pc->orig_col, pc->text(),
              get_token_name(pc->type));
      LOG_FMT(LSETFLG, " parent_type is %s,\n  ",
              get_token_name(pc->parent_type));
      log_func_stack(LSETFLG, " [CallStack:", "]\n", 0);
   }
   if (((pc->flags ^ nflags).raw() & ~PLACEMENT_FLAGS) != 0)
   {
      ++g_mark_generation;
   }
   pc->flags = nflags;
}


void set_chunk_type_real(chunk_t *pc, c_token_t type, const char *func, int line)
{
   if (  pc == nullptr
      || pc->type == type)
   {
      return;
   }

   if (type == CT_BRACE_OPEN)
   {
      ++g_list_generation;
   }
   ++g_mark_generation;
   log_func log_fe(__func__, __LINE__);

   if (log_sev_on(LSETTYP))
   {
      LOG_FMT(LSETTYP, "%s(%d): orig_line is %u, orig_col is %u, pc->text() ",
              func, line, pc->orig_line, pc->orig_col);

      if (type == CT_NEWLINE)
      {
         LOG_FMT(LSETTYP, "<Newline>\n");
      }
      else
      {
         LOG_FMT(LSETTYP, "'%s'\n", pc->text());
      }
      LOG_FMT(LSETTYP, "   pc->type is %s, pc->parent_type is %s => *type is %s, *parent_type is %s\n",
              get_token_name(pc->type), get_token_name(pc->parent_type),
              get_token_name(type), get_token_name(pc->parent_type));
   }
   pc->type = type;
}


void set_chunk_parent_real(chunk_t *pc, c_token_t parent_type, const char *func, int line)
{
   if (  pc == nullptr
      || pc->parent_type == parent_type)
   {
      return;
   }
   ++g_mark_generation;
   log_func log_fe(__func__, __LINE__);

   if (log_sev_on(LSETPAR))
   {
      LOG_FMT(LSETPAR, "%s(%d): orig_line is %u, orig_col is %u, pc->text() ",
              func, line, pc->orig_line, pc->orig_col);

      if (parent_type == CT_NEWLINE)
      {
         LOG_FMT(LSETPAR, "<Newline>\n");
      }
      else
      {
         char copy[chunk_t::ELIDED_BUF_SIZE];

         LOG_FMT(LSETPAR, "'%s'\n", pc->elided_text(copy));
      }
      LOG_FMT(LSETPAR, "   pc->type is %s, pc->parent_type is %s => *type is %s, *parent_type is %s\n",
              get_token_name(pc->type), get_token_name(pc->parent_type),
              get_token_name(pc->type), get_token_name(parent_type));
   }
   pc->parent_type = parent_type;
}


c_token_t get_chunk_parent_type(chunk_t *pc)
{
   log_func log_fe(__func__, __LINE__);

   if (pc == nullptr)
   {
      return(CT_NONE);
   }
   return(pc->parent_type);
}


void chunk_set_parent(chunk_t *pc, chunk_t *parent)
{
   if (  pc == nullptr
      || parent == nullptr
      || pc == parent)
   {
      return;
   }
   pc->set_parent(parent);
}


c_token_t get_type_of_the_parent(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return(CT_UNKNOWN);
   }

   if (pc->parent() == nullptr)
   {
      return(CT_PARENT_NOT_SET);
   }
   return(pc->parent()->type);
}


// --- the skipping family ------------------------------------------------

chunk_t *chunk_get_next_nl(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_newline(pc)); }, scope, direction_e::FORWARD, true));
}


chunk_t *chunk_get_prev_nl(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_newline(pc)); }, scope, direction_e::BACKWARD, true));
}


chunk_t *chunk_get_next_nnl(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_newline(pc)); }, scope, direction_e::FORWARD, false));
}


chunk_t *chunk_get_prev_nnl(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_newline(pc)); }, scope, direction_e::BACKWARD, false));
}


chunk_t *chunk_get_next_nc(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_comment(pc)); }, scope, direction_e::FORWARD, false));
}


chunk_t *chunk_get_prev_nc(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_comment(pc)); }, scope, direction_e::BACKWARD, false));
}


chunk_t *chunk_get_next_nblank(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_comment_newline_or_blank(pc)); }, scope, direction_e::FORWARD, false));
}


chunk_t *chunk_get_prev_nblank(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_comment_newline_or_blank(pc)); }, scope, direction_e::BACKWARD, false));
}


chunk_t *chunk_get_next_nisq(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_square_bracket(pc)); }, scope, direction_e::FORWARD, false));
}


chunk_t *chunk_get_next_nvb(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_vbrace(pc)); }, scope, direction_e::FORWARD, false));
}


chunk_t *chunk_get_prev_nvb(chunk_t *cur, scope_e scope)
{
   return(chunk_search(cur, [](const chunk_t *pc) { return(chunk_is_vbrace(pc)); }, scope, direction_e::BACKWARD, false));
}


chunk_t *chunk_get_next_ncnnlnp(chunk_t *cur, scope_e scope)
{
   return(chunk_get_ncnnlnp(cur, scope, direction_e::FORWARD));
}


chunk_t *chunk_get_prev_ncnnlnp(chunk_t *cur, scope_e scope)
{
   return(chunk_get_ncnnlnp(cur, scope, direction_e::BACKWARD));
}


// --- searches by type, level and text -----------------------------------

chunk_t *chunk_get_next_type(chunk_t *cur, c_token_t type, int level, scope_e scope)
{
   return(chunk_search_typelevel(cur, type, scope, direction_e::FORWARD, level));
}


chunk_t *chunk_get_prev_type(chunk_t *cur, c_token_t type, int level, scope_e scope)
{
   return(chunk_search_typelevel(cur, type, scope, direction_e::BACKWARD, level));
}


chunk_t *chunk_get_next_str(chunk_t *cur, const char *str, size_t len, int level, scope_e scope)
{
   return(chunk_search_str(cur, str, len, scope, direction_e::FORWARD, level));
}


chunk_t *chunk_get_prev_str(chunk_t *cur, const char *str, size_t len, int level, scope_e scope)
{
   return(chunk_search_str(cur, str, len, scope, direction_e::BACKWARD, level));
}


chunk_t *chunk_search_next_cat(chunk_t *pc, c_token_t cat)
{
   return(chunk_search_typelevel(pc, cat, scope_e::ALL, direction_e::FORWARD, ANY_LEVEL));
}


chunk_t *chunk_search_prev_cat(chunk_t *pc, c_token_t cat)
{
   return(chunk_search_typelevel(pc, cat, scope_e::ALL, direction_e::BACKWARD, ANY_LEVEL));
}


// --- brackets, qualified names and directives ---------------------------

chunk_t *chunk_get_next_ssq(chunk_t *cur)
{
   while (  chunk_is_token(cur, CT_TSQUARE)
         || chunk_is_token(cur, CT_SQUARE_OPEN))
   {
      if (chunk_is_token(cur, CT_SQUARE_OPEN))
      {
         cur = chunk_skip_to_match(cur);
      }
      cur = chunk_get_next_ncnnl(cur);
   }
   return(cur);
}


chunk_t *chunk_get_prev_ssq(chunk_t *cur)
{
   while (  chunk_is_token(cur, CT_TSQUARE)
         || chunk_is_token(cur, CT_SQUARE_CLOSE))
   {
      if (chunk_is_token(cur, CT_SQUARE_CLOSE))
      {
         cur = chunk_skip_to_match_rev(cur);
      }
      cur = chunk_get_prev_ncnnl(cur);
   }
   return(cur);
}


chunk_t *chunk_skip_dc_member(chunk_t *start, scope_e scope)
{
   return(chunk_skip_dc_member_dir(start, scope, direction_e::FORWARD));
}


chunk_t *chunk_skip_dc_member_rev(chunk_t *start, scope_e scope)
{
   return(chunk_skip_dc_member_dir(start, scope, direction_e::BACKWARD));
}


chunk_t *chunk_get_pp_start(chunk_t *cur)
{
   if (!chunk_is_preproc(cur))
   {
      return(nullptr);
   }

   while (!chunk_is_token(cur, CT_PREPROC))
   {
      cur = chunk_get_prev(cur, scope_e::PREPROC);

      if (cur == nullptr)
      {
         return(nullptr);
      }
   }
   return(cur);
}


chunk_t *chunk_ppa_get_next_ncnnl(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return(nullptr);
   }

   if (!chunk_is_preproc(pc))
   {
      return(chunk_get_next_ncnnl(pc));
   }

   for (chunk_t *tmp = pc->next; tmp != nullptr; tmp = tmp->next)
   {
      if (!chunk_is_preproc(tmp))
      {
         // a directive always ends with its own newline
         assert(chunk_is_token(tmp, CT_NEWLINE));
         return(tmp);
      }

      if (  !chunk_is_token(tmp, CT_NL_CONT)
         && !chunk_is_comment_or_newline(tmp))
      {
         return(tmp);
      }
   }
   return(nullptr);
}


// --- lines and positions ------------------------------------------------

chunk_t *chunk_first_on_line(chunk_t *pc)
{
   chunk_t *first = pc;

   while (  first != nullptr
         && first->prev != nullptr
         && !chunk_is_newline(first->prev))
   {
      first = first->prev;
   }
   return(first);
}


bool chunk_is_last_on_line(chunk_t &pc)
{
   return(  pc.next == nullptr
         || chunk_is_token(pc.next, CT_NEWLINE));
}


bool are_chunks_in_same_line(chunk_t *start, chunk_t *end)
{
   if (start == nullptr)
   {
      return(false);
   }

   for (chunk_t *tmp = start->next; tmp != nullptr && tmp != end; tmp = tmp->next)
   {
      if (chunk_is_token(tmp, CT_NEWLINE))
      {
         return(false);
      }
   }
   return(true);
}


bool chunk_is_newline_between(chunk_t *start, chunk_t *end)
{
   for (chunk_t *pc = start; pc != nullptr && pc != end; pc = pc->next)
   {
      if (chunk_is_newline(pc))
      {
         return(true);
      }
   }
   return(false);
}


int chunk_compare_position(const chunk_t *A_token, const chunk_t *B_token)
{
   assert(A_token != nullptr);
   assert(B_token != nullptr);

   if (  A_token == nullptr
      || B_token == nullptr)
   {
      return(0);
   }

   if (A_token->orig_line < B_token->orig_line)
   {
      return(-1);
   }

   if (A_token->orig_line > B_token->orig_line)
   {
      return(1);
   }

   if (A_token->orig_col < B_token->orig_col)
   {
      return(-1);
   }

   if (A_token->orig_col > B_token->orig_col)
   {
      return(1);
   }
   return(0);
}

/**
 * @file align_marks.cpp
 * The chunks where the sparse aligners of one alignment step have work.
 */
#include "align_marks.h"

#include "chunk_list.h"


namespace
{
// One walk over the chunk list sorts the chunks that can start a group into one list per mark
// kind, and a cursor later steps through one of these lists. The lists sit in g_marks, shared by
// all cursors, with the chunk list generation they belong to. A cursor takes a list when it is
// built, and only if that kind was gathered and the generation still matches, so gathering has to
// come first.
constexpr std::size_t MARK_KINDS = static_cast<std::size_t>(align_mark_e::COUNT);


struct mark_lists
{
   std::vector<chunk_t *> list[MARK_KINDS];
   bool                   gathered[MARK_KINDS] = {};
   std::size_t            generation           = 0;

   // (level, brace level) pairs whose first newline outside calls was met
   std::vector<std::vector<bool> > proto_seen;
};

mark_lists g_marks;


// Grows the table on demand and answers true once per pair: level 2 with brace level 1 on an empty
// table makes three rows, gives the last one two flags and returns true, then false for the same
// pair.
bool first_proto_newline(const chunk_t *pc)
{
   std::vector<std::vector<bool> > &seen = g_marks.proto_seen;

   if (pc->level >= seen.size())
   {
      seen.resize(pc->level + 1);
   }
   std::vector<bool> &row = seen[pc->level];

   if (pc->brace_level >= row.size())
   {
      row.resize(pc->brace_level + 1, false);
   }

   if (row[pc->brace_level])
   {
      return(false);
   }
   row[pc->brace_level] = true;
   return(true);
}


bool has_shift_text(const chunk_t *pc)
{
   return(  pc->len() == 2
         && pc->str[0] == '<'
         && pc->str[1] == '<');
}
} // namespace


bool align_mark_wants::any() const
{
   for (bool w : want)
   {
      if (w)
      {
         return(true);
      }
   }
   return(false);
}


void align_marks_gather(const align_mark_wants &wants)
{
   // Dropping comes before the test for an empty request, so such a request leaves no older marks
   // behind.
   align_marks_drop();

   if (!wants.any())
   {
      return;
   }
   const auto want = [&wants](align_mark_e kind) {
      return(wants.want[static_cast<unsigned>(kind)]);
   };
   const bool want_typedef = want(align_mark_e::TYPEDEF);
   const bool want_shift   = want(align_mark_e::SHIFT);
   const bool want_init    = want(align_mark_e::INIT_BRACE);
   const bool want_proto   = want(align_mark_e::PROTO);
   const bool want_params  = want(align_mark_e::PARAM_LIST);

   std::vector<chunk_t *> &typedefs = g_marks.list[static_cast<unsigned>(align_mark_e::TYPEDEF)];
   std::vector<chunk_t *> &shifts   = g_marks.list[static_cast<unsigned>(align_mark_e::SHIFT)];
   std::vector<chunk_t *> &inits    = g_marks.list[static_cast<unsigned>(align_mark_e::INIT_BRACE)];
   std::vector<chunk_t *> &protos   = g_marks.list[static_cast<unsigned>(align_mark_e::PROTO)];
   std::vector<chunk_t *> &params   = g_marks.list[static_cast<unsigned>(align_mark_e::PARAM_LIST)];

   c_token_t prev_code = CT_NONE;   // type of the latest chunk that is no comment or newline

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      // Tested by text ahead of the switch, so the chunk's type does not matter and no case can
      // skip it.
      if (  want_shift
         && has_shift_text(pc))
      {
         shifts.push_back(pc);
      }

      switch (pc->type)
      {
      case CT_NEWLINE:
      case CT_NL_CONT:
         if (  want_proto
            && !pc->flags.test(PCF_IN_FCN_CALL)
            && first_proto_newline(pc))
         {
            protos.push_back(pc);
         }
         continue;

      case CT_COMMENT:
      case CT_COMMENT_MULTI:
      case CT_COMMENT_CPP:
         continue;

      case CT_TYPEDEF:
         if (want_typedef)
         {
            typedefs.push_back(pc);
         }
         break;

      case CT_FUNC_PROTO:
      case CT_FUNC_DEF:
         if (want_proto)
         {
            protos.push_back(pc);
         }
         break;

      case CT_BRACE_OPEN:
         if (  want_init
            && prev_code == CT_ASSIGN)
         {
            inits.push_back(pc);
         }
         break;

      case CT_FPAREN_OPEN:
         if (  want_params
            && (  pc->parent_type == CT_FUNC_PROTO
               || pc->parent_type == CT_FUNC_DEF
               || pc->parent_type == CT_FUNC_CLASS_PROTO
               || pc->parent_type == CT_FUNC_CLASS_DEF
               || pc->parent_type == CT_TYPEDEF))
         {
            params.push_back(pc);
         }
         break;

      default:
         break;
      }
      prev_code = pc->type;
   }

   // A kind that was asked for but found nothing counts as gathered too, which tells an empty list
   // from a missing one.
   for (std::size_t kind = 0; kind < MARK_KINDS; kind++)
   {
      g_marks.gathered[kind] = wants.want[kind];
   }
   g_marks.generation = chunk_list_generation();
}


void align_marks_drop()
{
   for (std::size_t kind = 0; kind < MARK_KINDS; kind++)
   {
      g_marks.list[kind].clear();
      g_marks.gathered[kind] = false;
   }
   // Pairs left over from an earlier gathering would keep their newlines out of the next PROTO
   // list.
   g_marks.proto_seen.clear();
}


align_mark_cursor::align_mark_cursor(align_mark_e kind)
{
   const auto idx = static_cast<unsigned>(kind);

   if (  g_marks.gathered[idx]
      && g_marks.generation == chunk_list_generation())
   {
      m_marks = g_marks.list[idx].data();
      m_size  = g_marks.list[idx].size();

      if (m_marks == nullptr)
      {
         // an empty list still serves: there is nothing to jump to
         static chunk_t *const none = nullptr;
         m_marks = &none;
      }
   }
}


// With marks in use pc is ignored, so the caller must pass() the current mark first or it gets the
// same one again.
chunk_t *align_mark_cursor::after(chunk_t *pc) const
{
   return(active() ? next() : chunk_get_next(pc));
}

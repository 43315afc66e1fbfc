/**
 * @file frame_list.cpp
 * Saved parse frames for preprocessor conditionals.
 */
#include "frame_list.h"

#include "chunk_list.h"
#include "logger.h"
#include "quorvel.h"

#include <cstdio>
#include <cstdlib>


namespace
{

//! Serial numbers of saved frames, shared by every walker of the run.
std::int32_t frame_serial = 1;


// Writes the stack on one line, outermost frame first, and the live frame after a '-'. The
// severity is tested once up front, so nothing is formatted while it is off.
void fl_log_frms(log_sev_t sev, const char *txt, const ParseFrame &frm, const std::vector<ParseFrame> &frames)
{
   if (!log_sev_on(sev))
   {
      return;
   }
   log_fmt(sev, "%s Parse Frames(%zu):", txt, frames.size());

   for (const auto &f : frames)
   {
      log_fmt(sev, " [%s-%zu]", get_token_name(f.in_ifdef), f.ref_no);
   }
   log_fmt(sev, "-[%s-%zu]\n", get_token_name(frm.in_ifdef), frm.ref_no);
}


void fl_log_all(log_sev_t sev, const std::vector<ParseFrame> &frames)
{
   if (!log_sev_on(sev))
   {
      return;
   }
   log_fmt(sev, "##=- Parse Frame : %zu entries\n", frames.size());

   for (std::size_t idx = 0; idx < frames.size(); ++idx)
   {
      log_fmt(sev, "##  idx is %zu, ", idx);
      fl_log(sev, frames[idx]);
   }
   log_fmt(sev, "##=-\n");
}


// Overwrites the live frame with the last saved one but leaves that copy on the stack, unlike
// fl_pop. With no saved frame, frm stays as it is.
void fl_copy_tos(ParseFrame &frm, const std::vector<ParseFrame> &frames)
{
   if (!frames.empty())
   {
      frm = frames.back();
   }
   log_fmt(LPF, "%s(%d): frame_count is %zu\n", __func__, __LINE__, frames.size());
}


// From the first #else to the #endif the stack ends in the frame saved at the #if and, on top of
// it, the end of the first branch. The second from the top is therefore the state before the
// conditional.
void fl_copy_2nd_tos(ParseFrame &frm, const std::vector<ParseFrame> &frames)
{
   if (frames.size() > 1)
   {
      frm = frames[frames.size() - 2];
   }
   log_fmt(LPF, "%s(%d): frame_count is %zu\n", __func__, __LINE__, frames.size());
}


void fl_trash_tos(std::vector<ParseFrame> &frames)
{
   if (!frames.empty())
   {
      frames.pop_back();
   }
   log_fmt(LPF, "%s(%d): frame_count is %zu\n", __func__, __LINE__, frames.size());
}


[[noreturn]] void fl_fatal()
{
   quorvel_fatal_exit(70);
}

} // namespace


void fl_log(log_sev_t sev, const ParseFrame &frm)
{
   if (!log_sev_on(sev))
   {
      return;
   }
   log_fmt(sev, "[%s] BrLevel=%zu Level=%zu PseTos=%zu\n",
           get_token_name(frm.in_ifdef), frm.brace_level, frm.level, frm.size() - 1);
   log_fmt(sev, " *");

   for (std::size_t idx = 1; idx < frm.size(); ++idx)
   {
      log_fmt(sev, " [%s-%u]", get_token_name(frm.at(idx).type),
              static_cast<unsigned int>(frm.at(idx).stage));
   }
   log_fmt(sev, "\n");
}


void fl_push(std::vector<ParseFrame> &frames, ParseFrame &frm)
{
   // The copy goes in with its old ref_no and only the live frame is renumbered, so the log can
   // tell the two apart.
   frames.push_back(frm);
   frm.ref_no = static_cast<std::size_t>(frame_serial);
   ++frame_serial;
   log_fmt(LPF, "%s(%d): frame_count is %zu\n", __func__, __LINE__, frames.size());
}


void fl_pop(std::vector<ParseFrame> &frames, ParseFrame &frm)
{
   if (frames.empty())
   {
      return;
   }
   frm = std::move(frames.back());
   frames.pop_back();
}


// For #if, #elif, #else, #endif from pp_level 0 with no saved frames: the #if saves one frame, the
// #elif a second, the #else none, and the #endif drops both. pp_level becomes 1, 1, 1, 0, while
// all four calls return 0, so the directives of one conditional share a depth.
std::int32_t fl_check(std::vector<ParseFrame> &frames, ParseFrame &frm, std::int32_t &pp_level, chunk_t *pc)
{
   if (!chunk_is_token(pc, CT_PREPROC))
   {
      return(pp_level);
   }
   chunk_t *next = chunk_get_next(pc);

   if (next == nullptr)
   {
      return(pp_level);
   }

   if (get_chunk_parent_type(pc) != next->type)
   {
      log_fmt(LNOTE, "%s(%d): Preproc parent not set correctly on orig_line %u: got %s expected %s\n",
              __func__, __LINE__, pc->orig_line, get_token_name(get_chunk_parent_type(pc)),
              get_token_name(next->type));
      // The branches below go by the parent type of the '#', so it is brought in line with the
      // directive word first.
      set_chunk_parent_real(pc, next->type, __func__, __LINE__);
   }
   log_fmt(LPFCHK, "%s(%d): %u] %s\n",
           __func__, __LINE__, pc->orig_line, get_token_name(get_chunk_parent_type(pc)));
   fl_log_frms(LPFCHK, "TOP", frm, frames);

   std::int32_t      result      = pp_level;
   const c_token_t   in_ifdef    = frm.in_ifdef;
   const std::size_t frame_count = frames.size();
   const char        *txt        = nullptr;

   if (pc->flags.test(PCF_IN_PREPROC))
   {
      log_fmt(LPF, " <In> ");
      fl_log(LPF, frm);

      if (get_chunk_parent_type(pc) == CT_PP_IF)
      {
         // save the frame as it is before the conditional
         ++pp_level;
         fl_push(frames, frm);
         frm.in_ifdef = CT_PP_IF;
         txt          = "if-push";
      }
      else if (get_chunk_parent_type(pc) == CT_PP_ELSE)
      {
         if (pp_level == 0)
         {
            fprintf(stderr, "%s(%d): pp_level is ZERO, cannot be decremented, at line %u, column %u\n",
                    __func__, __LINE__, pc->orig_line, pc->orig_col);
            fl_fatal();
         }
         result = pp_level - 1;

         // the first #else or #elif saves the state at the end of the first branch
         if (frm.in_ifdef == CT_PP_IF)
         {
            fl_push(frames, frm);
            // The mark keeps a later #elif from saving another end-of-branch frame. The copy that
            // follows overwrites frm, which is why the mark is set once more after it.
            frm.in_ifdef = CT_PP_ELSE;
         }
         // every later branch starts from the frame saved at the #if
         fl_copy_2nd_tos(frm, frames);
         frm.in_ifdef = CT_PP_ELSE;
         txt          = "else-push";
      }
      else if (get_chunk_parent_type(pc) == CT_PP_ENDIF)
      {
         if (pp_level == 0)
         {
            fprintf(stderr, "%s(%d): #endif found, at line %u, column %u, without corresponding #if\n",
                    __func__, __LINE__, pc->orig_line, pc->orig_col);
            fl_fatal();
         }
         --pp_level;
         result = pp_level;
         txt    = "???";

         if (frm.in_ifdef == CT_PP_ELSE)
         {
            // resume with the state at the end of the first branch
            fl_copy_tos(frm, frames);

            // Both the #if frame and the first-branch frame must be present, as size() - 2 would
            // wrap around on a shorter stack.
            if (frames.size() < 2)
            {
               fprintf(stderr, "Number of 'frame' is too small.\n");
               fprintf(stderr, "Please make a report.\n");
               fl_fatal();
            }
            // The restored frame was saved inside the #if branch and still carries CT_PP_IF, so
            // the mark of the surrounding conditional is taken from the frame below. Without this
            // an outer #endif that follows an #else would take the other path and leave a frame
            // behind.
            frm.in_ifdef = frames[frames.size() - 2].in_ifdef;
            fl_trash_tos(frames);
            fl_trash_tos(frames);
            txt = "endif-trash/pop";
         }
         else if (frm.in_ifdef == CT_PP_IF)
         {
            // back to the state before the #if
            fl_pop(frames, frm);
            txt = "endif-pop";
         }
      }
   }

   if (  txt != nullptr
      && log_sev_on(LPF))
   {
      log_fmt(LPF, "%s(%d): orig_line is %u, type is %s: %s in_ifdef is %d/%d, counts is %zu, frame_count is %zu\n",
              __func__, __LINE__, pc->orig_line, get_token_name(get_chunk_parent_type(pc)), txt,
              static_cast<int>(in_ifdef), static_cast<int>(frm.in_ifdef), frame_count, frames.size());
      fl_log_all(LPF, frames);
      log_fmt(LPF, " <Out>");
      fl_log(LPF, frm);
   }
   fl_log_frms(LPFCHK, "END", frm, frames);
   return(result);
}

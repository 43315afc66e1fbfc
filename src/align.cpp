/**
 * @file align.cpp
 * The alignment step of the width loop: every aligner, each gated by its
 * own option, in a fixed order, then re-alignment of the recorded groups.
 */
#include "align.h"

#include "align_asm_colon.h"
#include "align_assign.h"
#include "align_eigen_comma_init.h"
#include "align_func_params.h"
#include "align_func_proto.h"
#include "align_marks.h"
#include "align_left_shift.h"
#include "align_oc_decl_colon.h"
#include "align_oc_msg_colons.h"
#include "align_oc_msg_spec.h"
#include "align_same_func_call_params.h"
#include "align_struct_initializers.h"
#include "align_typedefs.h"
#include "align_var_def_brace.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quick_align_again.h"


using namespace quorvel;

// Runs the aligners over the chunk list, each one behind its option. A step_marks object first
// gathers, from the same options, the marks by which some aligners jump to the chunks that matter
// to them. The marks last until the aligners are through and are dropped before the recorded
// groups are aligned again. An aligner that walks by marks therefore needs its gate in align_all
// and its want in step_marks to agree.
constexpr log_sev_t LCURRENT = LALIGN;


namespace
{
//! The marks of the aligners that this step runs, dropped when it ends.
class step_marks
{
public:
   explicit step_marks(bool has_oc_messages)
   {
      align_mark_wants wants;

      if (options::align_typedef_span() != 0)
      {
         wants.set(align_mark_e::TYPEDEF);
      }

      if (  options::align_left_shift()
         || options::align_eigen_comma_init())
      {
         wants.set(align_mark_e::SHIFT);
      }

      if (options::align_struct_init_span() != 0)
      {
         wants.set(align_mark_e::INIT_BRACE);
      }

      // Mirrors the gate of align_func_proto in align_all: with align_mix_var_proto on, that
      // aligner is not run from here.
      if (  options::align_func_proto_span() != 0
         && !options::align_mix_var_proto())
      {
         wants.set(align_mark_e::PROTO);
      }

      if (  options::align_func_params()
         || options::align_func_params_span() != 0)
      {
         wants.set(align_mark_e::PARAM_LIST);
      }

      // the message-colon aligner adds chunks: the marks would not serve
      if (  !has_oc_messages
         || options::align_oc_msg_colon_span() == 0)
      {
         align_marks_gather(wants);
      }
   }


   ~step_marks()
   {
      align_marks_drop();
   }


   // The destructor of a copy would drop the marks while the original still needed them.
   step_marks(const step_marks &)            = delete;
   step_marks &operator=(const step_marks &) = delete;
};
} // namespace


void align_all(bool has_oc_messages)
{
   LOG_FUNC_ENTRY();

   // Must stay a named local: a temporary would be destroyed at the end of this statement,
   // dropping the marks before the first aligner runs.
   const step_marks marks(has_oc_messages);

   // Later aligners see the columns of the earlier ones: the order matters.
   log_rule_B("align_typedef_span");

   if (options::align_typedef_span() != 0)
   {
      align_typedefs(options::align_typedef_span());
   }
   log_rule_B("align_left_shift");

   if (options::align_left_shift())
   {
      align_left_shift();
   }
   log_rule_B("align_eigen_comma_init");

   if (options::align_eigen_comma_init())
   {
      align_eigen_comma_init();
   }
   log_rule_B("align_oc_msg_colon_span");

   if (  options::align_oc_msg_colon_span() != 0
      && has_oc_messages)
   {
      align_oc_msg_colons();
   }
   log_rule_B("align_var_def_span");
   log_rule_B("align_var_struct_span");
   log_rule_B("align_var_class_span");

   if (  options::align_var_def_span() != 0
      || options::align_var_struct_span() != 0
      || options::align_var_class_span() != 0)
   {
      // The span passed is 0 when only the struct or class span is set: with 0, 3 and 0 the call
      // still runs.
      align_var_def_brace(chunk_get_head(), options::align_var_def_span(), nullptr);
   }
   log_rule_B("align_enum_equ_span");
   log_rule_B("align_assign_span");

   if (  options::align_enum_equ_span() != 0
      || options::align_assign_span() != 0)
   {
      // The threshold is signed but travels as std::size_t: -1 becomes the largest std::size_t
      // value, and align_assign casts it back to int -1. With only the enum span set, the outer
      // level gets span 0 while enum bodies read their own options.
      align_assign(chunk_get_head(), options::align_assign_span(),
                   static_cast<std::size_t>(static_cast<long long>(options::align_assign_thresh())),
                   nullptr);
   }
   log_rule_B("align_struct_init_span");

   if (options::align_struct_init_span() != 0)
   {
      align_struct_initializers();
   }
   log_rule_B("align_func_proto_span");
   log_rule_B("align_mix_var_proto");

   if (  options::align_func_proto_span() != 0
      && !options::align_mix_var_proto())
   {
      align_func_proto(options::align_func_proto_span());
   }
   log_rule_B("align_oc_msg_spec_span");

   if (  options::align_oc_msg_spec_span() != 0
      && has_oc_messages)
   {
      align_oc_msg_spec(options::align_oc_msg_spec_span());
   }
   log_rule_B("align_oc_decl_colon");

   if (options::align_oc_decl_colon())
   {
      align_oc_decl_colon();
   }
   log_rule_B("align_asm_colon");

   if (options::align_asm_colon())
   {
      align_asm_colon();
   }
   log_rule_B("align_func_params");
   log_rule_B("align_func_params_span");

   if (  options::align_func_params()
      || options::align_func_params_span() != 0)
   {
      // With align_func_params on and a span of 0, the aligner uses span 2, threshold 0 and gap 0.
      align_func_params();
   }
   log_rule_B("align_same_func_call_params");

   if (options::align_same_func_call_params())
   {
      align_same_func_call_params();
   }
   // The destructor drops the marks again at the end of the scope, so align_marks_drop must accept
   // a call when none are held.
   align_marks_drop();

   // the indentation pass that follows re-aligns only the groups met here
   quick_align_again_keep_starts();
   quick_align_again();
}

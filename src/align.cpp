/**
 * @file align.cpp
 * The alignment step of the width loop: every aligner, each gated by its
 * own option, in a fixed order, then re-alignment of the recorded groups.
 */
#include "align.h"

#include "align_assign.h"
#include "align_var_def_brace.h"
#include "chunk_list.h"
#include "log_rules.h"
#include "logger.h"
#include "options.h"
#include "quick_align_again.h"


using namespace quorvel;

constexpr log_sev_t LCURRENT = LALIGN;


void align_all()
{
   LOG_FUNC_ENTRY();

   // Later aligners see the columns of the earlier ones.
   log_rule_B("align_var_def_span");
   log_rule_B("align_var_struct_span");
   log_rule_B("align_var_class_span");

   if (  options::align_var_def_span() != 0
      || options::align_var_struct_span() != 0
      || options::align_var_class_span() != 0)
   {
      align_var_def_brace(chunk_get_head(), options::align_var_def_span(), nullptr);
   }
   log_rule_B("align_enum_equ_span");
   log_rule_B("align_assign_span");

   if (  options::align_enum_equ_span() != 0
      || options::align_assign_span() != 0)
   {
      align_assign(chunk_get_head(), options::align_assign_span(),
                   static_cast<std::size_t>(static_cast<long long>(options::align_assign_thresh())),
                   nullptr);
   }
   quick_align_again();
}

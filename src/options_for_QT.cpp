/**
 * @file options_for_QT.cpp
 * The temporary override of spacing options inside Qt SIGNAL/SLOT macros.
 */
#include "options_for_QT.h"

#include "log_rules.h"
#include "logger.h"
#include "options.h"

#include <cassert>

using namespace quorvel;


bool        QT_SIGNAL_SLOT_found = false;
std::size_t QT_SIGNAL_SLOT_level = 0;
bool        restoreValues        = false;


namespace
{

constexpr log_sev_t LQT_RULE = static_cast<log_sev_t>(103);

//! The options forced to remove, in the order they are saved and restored.
temporary_iarf_option for_qt_options[] =
{
   { &options::sp_inside_fparen           },
   { &options::sp_inside_fparens          },
   { &options::sp_paren_paren             },
   { &options::sp_before_comma            },
   { &options::sp_after_comma             },
   { &options::sp_before_byref            },
   { &options::sp_before_unnamed_byref    },
   { &options::sp_after_type              },
   { &options::sp_before_ptr_star         },
   { &options::sp_before_unnamed_ptr_star },
   { &options::sp_inside_angle            },
};

constexpr std::size_t for_qt_count = sizeof(for_qt_options) / sizeof(for_qt_options[0]);


void restore_all()
{
   QT_SIGNAL_SLOT_level = 0;

   for (auto &entry : for_qt_options)
   {
      entry.restore();
   }

   QT_SIGNAL_SLOT_found = false;
   restoreValues        = false;
}

} // namespace


void temporary_iarf_option::save_and_override()
{
   m_saved    = (*m_option)();
   *m_option  = m_value;
}


void temporary_iarf_option::restore()
{
   // Nothing recorded means nothing to give back: writing the marker into
   // the option would leave it holding a value no configuration can have.
   if (m_saved != IARF_NOT_DEFINED)
   {
      *m_option = m_saved;
   }
   m_saved = IARF_NOT_DEFINED;
}


void save_set_options_for_QT(std::size_t level)
{
   log_rule3(LQT_RULE, __func__, __LINE__, "use_options_overriding_for_qt_macros");
   assert(options::use_options_overriding_for_qt_macros());

   LOG_FMT(LWUP, "save values, level=%zu\n", level);

   if (QT_SIGNAL_SLOT_found)
   {
      // Saving again would record the forced values as the configured ones
      // and the restore could never give the real ones back.
      if (level < QT_SIGNAL_SLOT_level)
      {
         QT_SIGNAL_SLOT_level = level;
      }
      return;
   }
   QT_SIGNAL_SLOT_level = level;

   for (auto &entry : for_qt_options)
   {
      entry.save_and_override();
   }

   QT_SIGNAL_SLOT_found = true;
}


void restore_options_for_QT()
{
   log_rule3(LQT_RULE, __func__, __LINE__, "use_options_overriding_for_qt_macros");
   assert(options::use_options_overriding_for_qt_macros());

   LOG_FMT(LWUP, "restore values\n");

   restore_all();
}


void end_options_for_QT_file()
{
   if (QT_SIGNAL_SLOT_found)
   {
      LOG_FMT(LWUP, "restore values at the end of the file\n");
      restore_all();
   }
   else
   {
      QT_SIGNAL_SLOT_level = 0;
      restoreValues        = false;
   }
}


std::size_t options_for_QT_count()
{
   return(for_qt_count);
}


Option<iarf_e> *options_for_QT_option(std::size_t index)
{
   return((index < for_qt_count) ? for_qt_options[index].option() : nullptr);
}

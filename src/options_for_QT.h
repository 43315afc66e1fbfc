/**
 * @file options_for_QT.h
 * Inside the argument of Qt's SIGNAL and SLOT macros signatures are written
 * in the compact form Qt normalises to, whatever the spacing options say.
 * While such an argument is spaced, eleven spacing options are forced to
 * remove; afterwards they get their configured values back.
 *
 * The spacing pass and re-indentation decide where a macro begins and ends;
 * this module owns the forced table, the save and restore, and the state
 * words they share.
 */
#ifndef QUORVEL_OPTIONS_FOR_QT_H_INCLUDED
#define QUORVEL_OPTIONS_FOR_QT_H_INCLUDED

#include "option.h"

#include <cstddef>


//! The override is active.
extern bool QT_SIGNAL_SLOT_found;

//! Nesting level of the SIGNAL/SLOT word whose argument is being spaced; 0 while inactive.
extern std::size_t QT_SIGNAL_SLOT_level;

//! Set by the spacing code at the end of the macro's argument; cleared by the restore.
extern bool restoreValues;


/**
 * One overridden option: the value forced while the override is active and
 * the configured value recorded at the save.
 */
class temporary_iarf_option
{
public:
   temporary_iarf_option(quorvel::Option<quorvel::iarf_e> *option,
                         quorvel::iarf_e                  value = quorvel::IARF_REMOVE)
      : m_option{option}
      , m_value{value}
   {
   }

   //! Records the option's current value, then forces m_value.
   void save_and_override();

   //! Gives the option the recorded value back; nothing is recorded afterwards.
   void restore();

   quorvel::Option<quorvel::iarf_e> *option() const
   {
      return(m_option);
   }

   quorvel::iarf_e saved() const
   {
      return(m_saved);
   }

private:
   quorvel::Option<quorvel::iarf_e> *m_option;
   quorvel::iarf_e                  m_value;
   quorvel::iarf_e                  m_saved = quorvel::IARF_NOT_DEFINED;
};


/**
 * Starts the override for a macro whose name token is at nesting level
 * `level`. Only to be called while use_options_overriding_for_qt_macros is
 * true.
 *
 * When the override is already active (a second macro met before the first
 * one was restored) the values recorded by the first save are kept, so the
 * restore still gives back the configured values and not the forced ones;
 * the level stays the outermost one.
 */
void save_set_options_for_QT(std::size_t level);

/**
 * Ends the override: every option of the table gets its recorded value back.
 * Only to be called while use_options_overriding_for_qt_macros is true.
 * Does nothing to the options when the override is not active.
 */
void restore_options_for_QT();

/**
 * Called at the end of every file: a macro whose end was never reached (a
 * file that ends inside SIGNAL(...)) must not leave the options forced for
 * the next file. Restores when the override is active, whatever the switch
 * says by now; otherwise does nothing.
 */
void end_options_for_QT_file();

//! The number of entries of the forced table (11).
std::size_t options_for_QT_count();

//! The option of the index-th table entry; nullptr past the end.
quorvel::Option<quorvel::iarf_e> *options_for_QT_option(std::size_t index);

#endif /* QUORVEL_OPTIONS_FOR_QT_H_INCLUDED */

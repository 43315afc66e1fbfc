/**
 * @file enum_cleanup.cpp
 * Trailing comma after the last enumerator.
 */
#include "enum_cleanup.h"

#include "quorvel.h"


void enum_cleanup()
{
   // With mod_enum_last_comma at ignore (the default) nothing is to be done;
   // the comma rewriting arrives with the code-modification passes.
}

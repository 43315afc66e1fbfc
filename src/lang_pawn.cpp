/**
 * @file lang_pawn.cpp
 * Pawn virtual semicolons and braces.
 */
#include "lang_pawn.h"


chunk_t *pawn_add_vsemi_after(chunk_t *pc)
{
   return(pc);
}


chunk_t *pawn_check_vsemicolon(chunk_t *pc)
{
   return(pc);
}


void pawn_prescan()
{
}


void pawn_add_virtual_semicolons()
{
}


void pawn_scrub_vsemi()
{
}

/**
 * @file align_oc_decl_colon.h
 * Alignment of the colons of multi-line Objective-C method declarations.
 */
#ifndef QUORVEL_ALIGN_OC_DECL_COLON_H_INCLUDED
#define QUORVEL_ALIGN_OC_DECL_COLON_H_INCLUDED

//! Aligns the colons of each method declaration, the names right-aligned before them.
void align_oc_decl_colon();

#endif /* QUORVEL_ALIGN_OC_DECL_COLON_H_INCLUDED */

/**
 * @file align_asm_colon.h
 * Alignment of the operands of asm statements.
 */
#ifndef QUORVEL_ALIGN_ASM_COLON_H_INCLUDED
#define QUORVEL_ALIGN_ASM_COLON_H_INCLUDED

//! Lines up the first operand of each line of every asm operand part.
void align_asm_colon();

#endif /* QUORVEL_ALIGN_ASM_COLON_H_INCLUDED */

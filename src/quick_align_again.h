/**
 * @file quick_align_again.h
 * Re-alignment of the aligned groups after indentation has moved them.
 */
#ifndef QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED
#define QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED


//! Re-applies every aligned group recorded by the aligners (PCF_ALIGN_START chains).
void quick_align_again();

#endif /* QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED */

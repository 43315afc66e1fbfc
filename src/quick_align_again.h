/**
 * @file quick_align_again.h
 * Re-alignment of the finished groups after indentation moved lines.
 */
#ifndef QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED
#define QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED

//! Puts the items of every recorded alignment group back into one column.
void quick_align_again();

#endif /* QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED */

/**
 * @file quick_align_again.h
 * Re-alignment of the finished groups after indentation moved lines.
 */
#ifndef QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED
#define QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED

//! Puts the items of every recorded alignment group back into one column.
void quick_align_again();

/**
 * The next quick_align_again walks the whole list and keeps the group
 * starts it meets, so that the one after it (at the end of the indentation
 * pass, which neither adds nor deletes chunks) visits only those.
 */
void quick_align_again_keep_starts();

//! A chunk became the start of a group: the kept starts no longer cover every group.
void quick_align_again_forget_starts();

//! A group of two or more items was recorded: re-alignment has something to do.
void quick_align_again_group_made();

//! The file's chunks are gone: no group is recorded any more.
void quick_align_again_forget_file();

#endif /* QUORVEL_QUICK_ALIGN_AGAIN_H_INCLUDED */

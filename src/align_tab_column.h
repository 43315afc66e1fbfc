/**
 * @file align_tab_column.h
 * The tab stop at or after a column.
 */
#ifndef QUORVEL_ALIGN_TAB_COLUMN_H_INCLUDED
#define QUORVEL_ALIGN_TAB_COLUMN_H_INCLUDED

#include <cstddef>


//! col itself when it lies on a tab stop, else the next tab stop; 0 counts as 1.
std::size_t align_tab_column(std::size_t col);

#endif /* QUORVEL_ALIGN_TAB_COLUMN_H_INCLUDED */

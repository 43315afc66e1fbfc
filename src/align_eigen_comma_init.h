/**
 * @file align_eigen_comma_init.h
 * Alignment of the values of comma initialisers after '<<'.
 */
#ifndef QUORVEL_ALIGN_EIGEN_COMMA_INIT_H_INCLUDED
#define QUORVEL_ALIGN_EIGEN_COMMA_INIT_H_INCLUDED

//! Lines up the values of "m << 1, 2, 3," continuation lines under the first value.
void align_eigen_comma_init();

#endif /* QUORVEL_ALIGN_EIGEN_COMMA_INIT_H_INCLUDED */

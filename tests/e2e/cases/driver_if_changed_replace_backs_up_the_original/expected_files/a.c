/* The input's declaration without its two trailing blanks. */
int x;

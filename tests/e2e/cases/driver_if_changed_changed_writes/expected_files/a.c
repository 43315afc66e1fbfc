/* The input's extra blanks are gone and b starts its line. */
int a;
b;

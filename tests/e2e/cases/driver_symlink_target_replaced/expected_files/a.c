/* The input's two statements with single spacing and no indent. */
int a;
b;

/* Has the input's own name and tokens, with extra blanks removed. */
int a;
b;

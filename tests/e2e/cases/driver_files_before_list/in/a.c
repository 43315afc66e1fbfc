/* One evenly spaced int definition, the same as in b.c. */
int a;

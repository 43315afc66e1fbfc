/* One evenly spaced int definition, the same as in a.c. */
int a;

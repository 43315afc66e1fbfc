/* Two declarations, the first with three blanks after int. */
int   a;
int b;

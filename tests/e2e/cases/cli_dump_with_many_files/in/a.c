/* Declares one int, with the same text as its neighbour b.c. */
int a;

/* A non-ASCII name, with the same visible text as bom.c. */
int é;

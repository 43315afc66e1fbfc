/* Shows the same text as nobom.c, since a byte order mark is invisible. */
int é;

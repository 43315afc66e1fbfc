/* Holds the declaration after its two trailing blanks have been removed. */
int x;

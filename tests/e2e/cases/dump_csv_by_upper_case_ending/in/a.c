/* Three tokens, int, a and the semicolon, make up the source. */
int a;

/* Declares one int, a whole translation unit in a single line. */
int a;

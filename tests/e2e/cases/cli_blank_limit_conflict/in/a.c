/* Declares one int, a complete source text without any blank lines. */
int a;

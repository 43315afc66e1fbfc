/* Declares one int, an ordinary source text with no unusual spacing. */
int a;

/* Declares one int, so the text before any rewrite is known. */
int a;

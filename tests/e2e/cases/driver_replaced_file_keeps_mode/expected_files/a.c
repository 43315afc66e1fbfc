/* The input's tokens, with single blanks and no indentation. */
int a;
b;

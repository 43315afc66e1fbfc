/* Holds the tokens of the input a.c with the extra blanks removed. */
int a;
b;

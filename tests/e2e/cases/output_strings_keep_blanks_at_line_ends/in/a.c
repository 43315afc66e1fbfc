/* The string continues over a backslash-newline, with blanks before the break. */
char *s = "a 	\
b";

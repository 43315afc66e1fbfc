/* Equal to the input a.c, with both blanks after int kept. */
int  a;

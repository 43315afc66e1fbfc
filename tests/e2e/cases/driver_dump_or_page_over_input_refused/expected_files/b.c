/* Equal to the input b.c, with both blanks after int kept. */
int  a;

/* Reads the same as the expected b.c, doubled blanks included. */
int  a;  

/* Doubled blanks, trailing blanks and an indented second line carry irregular layout. */
int  a;   
    b;

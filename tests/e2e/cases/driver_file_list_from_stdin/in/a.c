/* Declares a with uneven blanks, then puts b on an indented line. */
int  a;   
    b;

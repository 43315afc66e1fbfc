/* Uneven blanks on the first line and an indent on the second. */
int  a;   
    b;

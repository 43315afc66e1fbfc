/* Text with blanks to remove, so input and expected result differ. */
int  a;   
    b;

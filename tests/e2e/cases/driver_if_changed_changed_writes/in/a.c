/* Differs from the expected text in blanks and indentation alone. */
int  a;   
    b;

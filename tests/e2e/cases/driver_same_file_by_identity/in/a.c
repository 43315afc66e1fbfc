/* The doubled blank, trailing blanks and indent are absent from the expected text. */
int  a;   
    b;

/* Holds three layout differences: doubled blank, trailing blanks, indented b. */
int  a;   
    b;

/* Keeps the input's spacing: trailing blanks and the indented b remain. */
int  a;   
    b;

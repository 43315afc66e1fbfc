/* Two statements whose blanks and indentation leave room for change. */
int  a;   
    b;

/* Unevenly spaced, so the expected text differs from it. */
int  a;   
    b;

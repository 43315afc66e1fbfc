/* Needs its blanks reduced and b moved to the first column. */
int  a;   
    b;

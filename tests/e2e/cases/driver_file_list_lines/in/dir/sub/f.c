/* Repeats b.c's uneven layout two folders further down. */
int  a;   
    b;

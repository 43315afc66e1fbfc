/* Same text as a.c, trailing blanks included. */
int a;   

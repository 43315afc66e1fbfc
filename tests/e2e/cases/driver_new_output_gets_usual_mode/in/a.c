/* Source text for o.c, with uneven blanks and an indented b. */
int  a;   
    b;

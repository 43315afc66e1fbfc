/* Shares its name with the expected file but has uneven blanks. */
int  a;   
    b;

/* Uneven blanks around a, and b indented by four columns. */
int  a;   
    b;

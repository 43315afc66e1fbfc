/* Still has the input's two trailing blanks, showing it stayed unformatted. */
int x;  

/* Has two trailing blanks, so any rewrite would show in comparison. */
int x;  

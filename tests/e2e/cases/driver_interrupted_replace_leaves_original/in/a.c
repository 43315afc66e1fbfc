/* Three trailing blanks follow an otherwise evenly spaced declaration. */
int a;   

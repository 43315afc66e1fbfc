/* Two trailing blanks are what sets this apart from the expected text. */
int x;  

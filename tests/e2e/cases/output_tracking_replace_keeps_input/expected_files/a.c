/* Equal to the input, with the doubled and trailing blanks kept. */
int  a;  

/* An int definition followed by three trailing blanks. */
int a;   

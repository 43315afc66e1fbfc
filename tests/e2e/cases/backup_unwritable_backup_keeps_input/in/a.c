/* Ends in two blanks that the expected text keeps as well. */
int x;  

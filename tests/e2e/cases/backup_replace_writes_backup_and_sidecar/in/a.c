/* Ends in two blanks, the one difference from the expected text. */
int x;  

/* Declares a second int, again with two blanks ending the line. */
int y;  

/* Declares one int, with two blanks after the semicolon to strip. */
int x;  

/* Equals the input down to the two blanks after the semicolon. */
int x;  

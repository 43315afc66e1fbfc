/* Carries two blanks after the semicolon, which the expected text lacks. */
int x;  

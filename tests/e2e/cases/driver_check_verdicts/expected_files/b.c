/* Keeps doubled blanks after the type and after the semicolon. */
int  a;  

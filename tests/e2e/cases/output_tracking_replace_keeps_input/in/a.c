/* Its doubled and trailing blanks reappear in the expected text. */
int  a;  

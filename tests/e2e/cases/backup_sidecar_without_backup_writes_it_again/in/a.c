/* Declares one int with no trailing blanks, so nothing needs stripping. */
int x;

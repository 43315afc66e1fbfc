/* Declares one int, with no trailing blanks that could be stripped. */
int a;

/* Evenly spaced already, with no trailing blanks to drop. */
int a;

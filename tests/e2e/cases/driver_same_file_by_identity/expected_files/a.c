/* Both statements start their lines, with no trailing blanks left. */
int a;
b;

/* Single blank after int, no trailing blanks, and b unindented. */
int a;
b;

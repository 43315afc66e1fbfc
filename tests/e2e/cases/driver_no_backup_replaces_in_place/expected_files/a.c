/* The same two statements as the input, evenly spaced and unindented. */
int a;
b;

/* Evenly spaced result whose text differs from the input in blanks alone. */
int a;
b;

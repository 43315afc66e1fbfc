/* Declares one int in plain spacing, with no blanks after it. */
int a;

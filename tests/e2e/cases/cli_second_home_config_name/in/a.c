/* Declares one int, without braces or parentheses to lay out differently. */
int a;

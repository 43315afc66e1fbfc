/* Declares one int on a single line, without comments or directives. */
int a;

/* Declares one int, so the case has a second source file. */
int a;

/* One evenly spaced definition that needs no special keywords. */
int a;

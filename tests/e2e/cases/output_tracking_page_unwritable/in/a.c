/* One evenly spaced definition with nothing that needs escaping. */
int a;

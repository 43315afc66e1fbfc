/* Declares one int, with a single blank between type and name. */
int a;

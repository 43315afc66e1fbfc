/* Declares one int, keeping the source itself far from any limit. */
int a;

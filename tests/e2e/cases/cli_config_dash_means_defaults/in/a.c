/* Declares one int, enough to give the run some source text. */
int a;

/* Holds the same declaration as a.c, with the same doubled blank. */
int  a;

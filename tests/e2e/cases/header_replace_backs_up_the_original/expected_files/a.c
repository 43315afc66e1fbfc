/* a.c */
int x;

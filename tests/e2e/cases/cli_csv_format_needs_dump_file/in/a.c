/* Declares one int, which yields just a few tokens when read. */
int a;

/* One definition with no header comment of its own. */
int x;

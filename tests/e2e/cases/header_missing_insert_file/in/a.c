/* One definition that starts directly on the first line. */
int x;

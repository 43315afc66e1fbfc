/* One valid definition with nothing unusual in its text. */
int a;

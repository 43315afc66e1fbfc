/* One definition using no word beyond the standard keyword int. */
int a;

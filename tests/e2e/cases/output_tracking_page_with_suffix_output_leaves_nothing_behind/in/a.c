/* One definition with a doubled blank after the type. */
int  a;

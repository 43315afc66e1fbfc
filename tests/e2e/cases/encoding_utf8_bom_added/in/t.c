/* A non-ASCII name, which UTF-8 stores as two bytes. */
int é;

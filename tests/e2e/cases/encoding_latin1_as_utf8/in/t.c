/* The accented letter makes the file's bytes depend on its encoding. */
int café;

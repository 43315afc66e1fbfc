/* ASCII text, before which a byte order mark would not be visible. */
int x;

/* Pure ASCII, so UTF-8 and Latin-1 give the same bytes. */
int a;

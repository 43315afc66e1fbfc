/* The é takes one byte in Latin-1 but two in UTF-8. */
int café;

/* Licence */
int x;
// last words

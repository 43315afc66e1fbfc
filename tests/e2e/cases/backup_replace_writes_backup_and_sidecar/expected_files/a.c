/* Holds the input's declaration without the two blanks that ended it. */
int x;

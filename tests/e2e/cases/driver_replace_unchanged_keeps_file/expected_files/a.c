/* Equal to the input, character for character. */
int a;

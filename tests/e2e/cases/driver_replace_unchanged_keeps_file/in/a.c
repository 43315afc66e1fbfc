/* Spacing is already even, so the expected text is the same. */
int a;

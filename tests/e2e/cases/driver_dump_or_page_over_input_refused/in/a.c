/* One int with a doubled blank, repeated unchanged in the expected text. */
int  a;

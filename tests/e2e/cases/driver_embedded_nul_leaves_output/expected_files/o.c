/* A single bare word, identical to the input's text. */
keep

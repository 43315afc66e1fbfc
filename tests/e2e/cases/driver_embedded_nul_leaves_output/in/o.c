/* A single bare word that the expected text repeats unchanged. */
keep

/* One int with single spacing and nothing after the semicolon. */
int a;

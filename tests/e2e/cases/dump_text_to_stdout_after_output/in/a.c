/* A single definition, which keeps the resulting token list short. */
int a;

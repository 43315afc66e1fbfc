/* A minimal source: one int definition, evenly spaced. */
int a;

/* Declares one int, a minimal source that stands on its own. */
int a;

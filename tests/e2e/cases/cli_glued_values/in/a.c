/* Declares one int, a short text that has no nested constructs. */
int a;

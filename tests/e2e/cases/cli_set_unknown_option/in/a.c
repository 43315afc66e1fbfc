/* Declares one int, plain C that uses no macros or includes. */
int a;

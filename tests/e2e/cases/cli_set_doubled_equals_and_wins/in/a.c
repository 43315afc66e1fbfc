/* Declares one int and has no assignment whose spacing could vary. */
int a;

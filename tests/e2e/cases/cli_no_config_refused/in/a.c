/* Declares one int and contains nothing that depends on other files. */
int a;

/* Declares one int, valid by itself and needing no other declarations. */
int a;

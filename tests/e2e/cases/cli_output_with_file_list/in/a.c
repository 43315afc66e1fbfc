/* Declares one int, giving the case one small file to name. */
int a;

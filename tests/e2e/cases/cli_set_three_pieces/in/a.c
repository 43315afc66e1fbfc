/* Declares one int, a single statement made of three tokens altogether. */
int a;

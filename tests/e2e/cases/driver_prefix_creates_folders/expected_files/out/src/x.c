/* Sits under out with the input's src/x.c path kept below it. */
int a;
b;

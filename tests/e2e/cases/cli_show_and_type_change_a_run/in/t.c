/* Casts minus one if myint is a type, but subtracts one if it is a variable. */
a = (myint) - 1;

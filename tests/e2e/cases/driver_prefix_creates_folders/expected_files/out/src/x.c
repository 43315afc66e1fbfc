int  a;
b;

int  a;
    b;

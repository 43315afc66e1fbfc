int  a;
        b;

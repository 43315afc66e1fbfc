int a;
    b;

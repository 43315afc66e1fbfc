/* Unevenly spaced statements, kept one folder down in src. */
int  a;   
    b;

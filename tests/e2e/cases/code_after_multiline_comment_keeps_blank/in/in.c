void f()
{
    /* a
       b */ int x;
    /* c
       d */y = 2;
}

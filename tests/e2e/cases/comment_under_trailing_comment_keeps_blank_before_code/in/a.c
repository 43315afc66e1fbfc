void f(int x)
{
    switch (x)
    {
    case 1:
#ifdef A
        a();
#endif /* A */
    /* no break */ deliberate_fall_through();
    case 2:
        break;
    }
}

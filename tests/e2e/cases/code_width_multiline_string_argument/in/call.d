void f()
{
    foo(`first line of a string that goes on and on and on and on and on and on and on and on
abcdef`, a);
}

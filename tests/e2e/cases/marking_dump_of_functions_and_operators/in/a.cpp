// Sets declarations beside calls, and products beside dereferences, which share their symbols.
int foo(int a);
int foo(int a)
{
   Foo bar(1, a);
   T & r = a;
   x = 2 * -y;
   p = (FOO) * q;
   return foo(a) * 2;
}
class A
{
   Foo baz(int);
};

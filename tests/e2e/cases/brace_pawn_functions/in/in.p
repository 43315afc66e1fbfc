forward fwd(a);
new g = 1 +
   2
new h = 3 *
   4
main()
{
   new i = 0
   if (i)
      i++
}
twice(x)
   return x * 2

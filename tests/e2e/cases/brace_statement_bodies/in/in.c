/* Nests unbraced bodies; the else binds to the inner if, whatever its indentation. */
void f(int a)
{
   if (a)
      if (a > 1)
         a--;
   else
      a++;
   for (a = 0; a < 3; a++)
      g(a);
   do
      a--;
   while (a);
   switch (a) { case 1: break; }
}

/* Splits expressions both before and after the operator across several lines. */
int f()
{
   x = a -
       b;
   y = a
       - b;
   if (a &&
       b)
   {
      c();
   }
   do
   {
      c();
   } while (0);
}

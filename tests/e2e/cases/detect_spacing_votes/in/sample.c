/* Repeats one spacing style: blanks around = and ==, after commas and keywords, none inside
   parentheses. */
int main(void)
{
   int a = 1;
   int b = (a);
   if (a == b) {
      return a;
   }
   foo(a, b);
   while (b != a) {
      b = a;
   }
}

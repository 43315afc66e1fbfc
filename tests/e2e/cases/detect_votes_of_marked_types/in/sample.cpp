// Mixes pointers, a reference and unspaced arithmetic; b must be nonzero.
int f(int a, int b)
{
   char *p = 0;
   char *q = 0;
   int &r = a;
   int x = a*b-a/b;
   return x;
}

#include <stdio.h>
struct point { int x; int y; };

struct point origin;
int area(int w, int h);
int twice(int v);


/* the area, or nothing
 * for a negative side */
int area(int w, int h)
{
   int a = 0;
   int b;

   if (w < 0)
      return 0;
   else if (h < 0)
      return 0;
   for (b = 0; b < h; b++) {
      a += w;    // one row
   }

   while (a > 100) { a /= 2; }
   return a;
}

int twice(int v)
{
   do { v++; } while (v < 0);
   return 2 * v;
}

/*
 * Declares Shape and measures it; twice adds a temporary Shape's area to x * 2.
 */
#include "a.h"

class Fwd;

class Shape
{
public:
   int area() const;
};

int area_of(const Shape &s);

int Shape::area() const
{
   return 0;
}

static int twice(int x)
{
   return area_of(Shape()) + x * 2;
}

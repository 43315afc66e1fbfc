/*
 * Varies brace and line-break placement over an enum, a struct and a function.
 */
namespace shapes {
enum class Kind : int
{
    Circle,
    Square,
    Triangle
};
struct Point
{
    int x;
    int y;
};
int
area(int scale,
     int offset);
int area(int scale, int offset)
{
    if (scale > 0 &&
        offset > 0) { return scale * offset; }
    else if (scale < 0) return -scale;

    // Reached when scale is 0, or is positive with offset not above 0; scale 3 and offset -2 give
    // 1 here.
    for (int i = 0; i < scale; i++)
    {
        offset += i;
    }
    while (offset > 100)
        offset /= 2;
    do
    {
        offset--;
    } while (offset > 10);
    int total = compute(scale,
                        offset,
                        scale -
                        offset);

    return total;
}
}

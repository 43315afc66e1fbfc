/* Returns are parenthesised, split over lines, or sums of parenthesised operands. */
int f(int a, int b)
{
	if (a)
		return (a);
	if (b)
		return
			a + b;
	return (a) + (b);
}
#define RET(x) return (x)

/* Macros wrap a callee, a type name and whole parameter lists. */
int x = WRAP (foo) (1);
TWRAP ( bar ) y;
PWRAP(f, (int a, int b));
int PWRAP(g, (int a))
{
	return a;
}

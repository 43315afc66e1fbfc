/* Colons serve bit-fields, case labels, a conditional and a goto label. */
struct S { int a : 3, b : 4; };
int f(int x)
{
	switch (x) {
	case 1: { return x ? 2 : 3; }
	default: break;
	}
retry:
	goto retry;
}

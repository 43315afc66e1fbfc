void f()
{
	x = 1 : 2;
}

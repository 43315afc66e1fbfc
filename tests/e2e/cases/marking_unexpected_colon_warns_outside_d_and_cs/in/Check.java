class A
{
	void f()
	{
		assert x > 0 : "bad";
	}
}

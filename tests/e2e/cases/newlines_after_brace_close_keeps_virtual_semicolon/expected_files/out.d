enum E
{
	a = 1,
	/// doc
	none = 0
}

private template T(uint bits)
{
	enum x = 1;
}

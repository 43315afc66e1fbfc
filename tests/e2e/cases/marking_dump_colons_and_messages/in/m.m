void f()
{
	[obj doThis:a withThat:(c ? d : e)];
}

class C
{
	[Serializable] public int Count { get; set; }
}

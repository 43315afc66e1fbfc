void f()
{
	static foreach (A; L)
	{{
		 static foreach (B; M)
		 {{
			  x;
		  }}
	 }}
}

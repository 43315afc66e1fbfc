int  a;   
	b;

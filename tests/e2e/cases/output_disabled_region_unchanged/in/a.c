/* *INDENT-OFF* */
int   a ;   
	b;
/* *INDENT-ON* */
c;  

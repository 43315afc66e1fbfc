/*
 *INDENT-OFF*
 */
int   a;   
/*
 *INDENT-ON*
 */
int b;   

/*
 *word
 * *INDENT-OFF*
 *word   kept    as   is   
 *	tab too
 * *INDENT-ON*
 *word again
 */
int y;

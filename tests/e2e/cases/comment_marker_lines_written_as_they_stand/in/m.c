/*
 *INDENT-OFF*
 */
int   a;
/* *INDENT-ON* */
/*
 *note
 *INDENT-OFF*
 */
   x  =  1;
/* *INDENT-ON* */
/*
  *INDENT-OFF*
   *INDENT-ON*
 *tail
 */

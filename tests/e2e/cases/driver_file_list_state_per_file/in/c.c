/* Embedded SQL stands beside a dollar-named variable and a padded definition. */
EXEC SQL SELECT a INTO :b FROM t;
int $v = 1;
int  w  =  2;

/*
 * Contains <, > and &, characters that HTML text has to escape.
 */
#include <a.h>
int b = c && d;

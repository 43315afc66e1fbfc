/*
 * Mixes repeated includes with size, which returns zero unless both arguments are positive.
 */
#include <stdio.h>
#include "widget.h"
#include <stdio.h>
#include "alpha.h"
#include <sys/types.h>

enum colour { RED, GREEN, };

#ifdef WITH_SIZE
int size(int a, int b)
{
	if (a > 0 && b > 0)
	{
		return a * b;
	};
	return 0;;
}
#endif

#include <stdio.h>

/* A small sample to format. */
static int add(int a,int b)
{
    return a+b;
}

int main(void)
{
  for (int i=0;i<3;i++) {
      printf("%d\n", add(i, 2));
  }
  return 0;
}

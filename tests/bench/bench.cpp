// Benchmark placeholder: the real benchmark arrives with the per-file pipeline.
#include <cstdio>

int main()
{
   std::printf("benchmark: nothing to measure yet\n");
   return(0);
}

#if defined(A)
void f(void) {
#elif defined(B)
void g(void) {
#else
void h(void) {
#endif
   int x;
#ifdef C
   {
#endif
}
#define M(a) { if (a) (a)++;
int y;

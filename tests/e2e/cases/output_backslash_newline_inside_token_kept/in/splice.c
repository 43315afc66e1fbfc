in\
t a;
int b = 12\
34;
#if\
def X
#endif
#define A(x) x+\
=1+L\
"s"+1.\
5+a/\
* c */

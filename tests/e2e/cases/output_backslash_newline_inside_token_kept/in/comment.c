int x = 1; /\
* c */
int y = 2; /\
/ c d
int z; /* a *\
/
int   w;
#pragma foo /\
* c */
#define D(a) a /\
\
* c */
int q = 4 /\
2;

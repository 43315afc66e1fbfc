/* Puts names, types and values of unequal length on neighbouring lines, so any column alignment
   becomes visible. */
#define MAX 10
#define LONGER_NAME 200

typedef int id_t;
typedef unsigned long size_type;

struct point {
    int x; /* across */
    long yy; /* down */
    unsigned int flags;
};

int area(int w,
         long height,
         char *name);

void draw(void)
{
    int a = 1;
    long bbb = 22;
    a += 3;
    bbb = a;
    put(1, 22);
    put(333, 4);
}

#define B x;\
y
#define C(x) x+\
   =1

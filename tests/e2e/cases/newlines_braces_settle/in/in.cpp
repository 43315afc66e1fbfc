// Braced and unbraced bodies alternate; e() lies outside the for statement beside it.
void f(int a)
{
if (a) { b(); }
else
c();
while (a)
{
a--; }
for (;;) d(); e();
do { a++; }
while (a < 3);
}

// Leaves nested code unindented: a switch, a lambda, a call chain, a throw and preprocessor
// branches with split expressions.
class A : public B,
public C
{
public:
int f(int x) const
{
switch (x)
{
case 1:
return x +
1;
case 2:
{
int v = x
+ 2;
return v;
}
default:
break;
}
auto g = [](int q) { return q; };
obj.member
.call(1,
2);
throw err(x,
y);
}
private:
typedef int
(*fp)(int);
int a = 1,
b = 2;
};
#if defined(X)
int z =
3;
#else
int z = 4;
#endif

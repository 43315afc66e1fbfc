// Packs declarators, an enum base, inheritance, a lambda and a function-pointer typedef together.
struct S x, *p = &y, z;
struct S;
enum E : unsigned int { A };
class C : public B<int>, D { C(); };
#define EXPORT_MACRO
struct EXPORT_MACRO Name;
auto f = [&](int a) -> int { return a; };
typedef int (*fp)(int);

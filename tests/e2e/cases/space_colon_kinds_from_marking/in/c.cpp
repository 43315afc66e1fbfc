// Colons introduce a base, an initializer, a case, a conditional branch, a range and a label.
class A : public B {
   A() : b(1) {}
};
int f(int a) {
   switch (a) {
   case 1 : return a ? 2 : 3;
   }
   for (int x : v) g(x);
lbl : return 0;
}

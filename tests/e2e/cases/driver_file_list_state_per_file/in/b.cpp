// Function k adds a and b and hands the sum to p.
int q = 1;
void k(int a,int b)
{
  int z = a+b;
  p(z,a);
}

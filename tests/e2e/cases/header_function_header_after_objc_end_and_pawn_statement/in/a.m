@implementation Foo
@end
int add(int a)
{
   return a;
}

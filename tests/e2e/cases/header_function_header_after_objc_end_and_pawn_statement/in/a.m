@implementation Foo
@end
int add(int a)
{
}

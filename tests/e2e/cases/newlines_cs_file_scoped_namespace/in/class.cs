namespace X;
public class A
{
}
namespace Z
{
}

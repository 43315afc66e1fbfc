new g = 1
main()
{
}

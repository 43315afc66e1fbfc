// A long chain of stream insertions comes before a short assignment.
void f()
{
    std::cout << "a rather long text that goes on" << some_value_name << another_value_name << std::endl;
    x = 1;
}

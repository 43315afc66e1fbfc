// Passes lambdas as last arguments, one on a single line, one split.
int f()
{
    return std::any_of(pattern.begin(), pattern.end(),
                       [](const char c) { return c == 1; });
}
void g()
{
    run(first,
        [](int x) {
            return x;
        });
}

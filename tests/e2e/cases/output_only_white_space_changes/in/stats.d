// stats.d - mean and variance of the numbers on standard input.
module stats;

import std.stdio;
import std.algorithm : map, sum;
import std.array : array;
import std.conv : to;

struct Stats
{
    double mean = 0;
    double var = 0;
}

Stats compute(const double[] xs) pure nothrow @safe
{
    Stats s;
    if (xs.length == 0)
        return s;
    s.mean = xs.sum / xs.length;
    foreach (x; xs)
        s.var += (x - s.mean) ^^ 2;
    s.var /= xs.length;
    return s;
}

void main()
{
    auto xs = stdin.byLine.map!(l => l.to!double).array;
    auto s = compute(xs);
    writefln("mean %.3f var %.3f", s.mean, s.var);
}

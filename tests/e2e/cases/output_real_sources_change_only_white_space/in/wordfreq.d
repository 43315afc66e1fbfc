/+ wordfreq.d - counts words in its input and prints the most frequent.
   /+ nested comments are allowed in D +/
+/
module wordfreq;

import std.algorithm : sort, map, filter;
import std.array : array;
import std.conv : to;
import std.stdio;
import std.string : toLower, strip;
import std.uni : isAlpha;

enum usage = `usage: wordfreq [-n COUNT] < text
  prints the COUNT most frequent words (default 10)`;
enum sep = r"\s+";
enum tokenText = q{ int x = 1; };

struct Entry
{
    string word;
    size_t count;

    int opCmp(ref const Entry other) const
    {
        if (count != other.count)
            return count > other.count ? -1 : 1;
        return word < other.word ? -1 : (word > other.word ? 1 : 0);
    }
}

class Counter
{  
    private size_t[string] counts;
    private size_t total;

    void add(string word) @safe
    {
        if (word.length == 0)
            return;
        counts[word.toLower]++;
        ++total;
    }

    Entry[] top(size_t n) const
    {
        auto entries = counts.byKeyValue
            .map!(kv => Entry(kv.key, kv.value))
            .array;
        entries.sort();	
        return entries.length > n ? entries[0 .. n] : entries;
    }

    @property size_t words() const { return total; }
}

string[] splitWords(string line) pure
{
    string[] result;
    size_t start = size_t.max;
    foreach (i, dchar c; line)
    {
        if (c.isAlpha || c == '\'')
        { 	 
            if (start == size_t.max)
                start = i;
        }
        else if (start != size_t.max)
        {
            result ~= line[start .. i];
            start = size_t.max;
        }
    }
    if (start != size_t.max)
        result ~= line[start .. $];
    return result;
}

unittest
{
    assert(splitWords("It's a test, a TEST!") == ["It's", "a", "test", "a", "TEST"]);
    auto c = new Counter;
    foreach (w; ["b", "a", "b"])
        c.add(w);   
    assert(c.top(1) == [Entry("b", 2)]);
}

int main(string[] args)
{
    size_t limit = 10;
    for (size_t i = 1; i < args.length; i++)
    {
        if (args[i] == "-n" && i + 1 < args.length)
            limit = args[++i].to!size_t;
        else
        {  
            stderr.writeln(usage);
            return 2;
        }
    }
    auto counter = new Counter;
    foreach (line; stdin.byLineCopy)
    {
        foreach (word; splitWords(line.strip))
            counter.add(word);	
    }
    foreach (rank, e; counter.top(limit))
        writefln("%3d %-20s %6d", rank + 1, e.word, e.count);
    writefln("%d words, pattern %s, tokens %s", counter.words, sep, tokenText);
    return 0;
}

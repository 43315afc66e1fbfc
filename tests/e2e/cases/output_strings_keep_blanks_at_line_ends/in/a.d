auto s = q"(a  
b)";
auto t = q"EOS
a  
EOS";
auto u = q{ a  
 b };
auto v = x"0A  
0B";

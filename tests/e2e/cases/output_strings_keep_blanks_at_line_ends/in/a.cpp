// A raw string, so the blanks and line break belong to its value.
auto r = R"(a  
b)";

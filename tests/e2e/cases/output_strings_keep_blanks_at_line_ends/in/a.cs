var s = @"a  
b";
var t = $@"a {x}  
b";

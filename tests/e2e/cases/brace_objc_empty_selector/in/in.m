SEL s = @selector();
int a = (b);
if (a) { c(); }

SEL s = @selector(
   foo:bar:);
SEL t = @selector(/* c */ baz);

new a = 1 +
// the rest
  2
new b = 3

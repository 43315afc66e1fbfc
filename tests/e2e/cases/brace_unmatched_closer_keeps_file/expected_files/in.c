/* Repeats the input unchanged, its parenthesis still open at the brace. */
void f( }
int x;

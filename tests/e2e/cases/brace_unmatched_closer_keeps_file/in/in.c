/* Closes a brace while the parenthesis after f is still open. */
void f( }
int x;

// Mixes Qt connect syntax, a trailing return type, padded definitions and a long call that h makes
// when x is nonzero.
#define ONE 1
#define THREE_ 3
connect(obj, SIGNAL(fired(int,int)), this, SLOT(on_fired(int, int)));
auto f(int a) -> int;
int  x = 1;
long yy = 22;
int g(int aa, int bbbb = 4, int c = 5);
void h()
{
    if (x) {
        call_a_long_function_name(argument_number_one, argument_number_two, three);
    }
}

/* Offers few spacing samples, having no assignment, comparison, comma or call. */
int f(int x)
{
   return x;
}

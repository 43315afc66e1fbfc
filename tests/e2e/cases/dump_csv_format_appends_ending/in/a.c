/* One short definition, enough for a few tokens of output. */
int a;

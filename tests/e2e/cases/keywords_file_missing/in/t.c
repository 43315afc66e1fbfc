/* One definition, for which the language's own keywords are enough. */
int a;

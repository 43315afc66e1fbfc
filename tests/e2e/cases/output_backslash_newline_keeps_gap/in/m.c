/* Expands to one statement, so a use still takes its own semicolon. */
#define M(x) \
   do {  \
   } while (0)

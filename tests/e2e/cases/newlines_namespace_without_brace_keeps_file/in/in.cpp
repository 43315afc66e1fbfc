/*
 * A namespace name ends in a semicolon where a brace usually opens.
 */
namespace N;
int x;

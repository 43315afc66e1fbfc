/*
 * The namespace has no brace, and the text equals the input.
 */
namespace N;
int x;

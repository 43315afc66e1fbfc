int value; /* a trailing comment that runs well past the width */
// a C++ comment that is much longer than the width allows for
/*
 * A block comment line that is far too long for the width of thirty.
 *   indented words stay after their star when wrapped as well
 */

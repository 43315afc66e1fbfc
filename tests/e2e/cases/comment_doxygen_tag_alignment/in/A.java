/** @param skipped on the opening line
 * Sums two values.
 *
 * @param a the first
 * @param   longname    the second, with a description long enough to wrap
 * @param[in]x bracketed
 * @return the sum
 * @throws ArithmeticException on overflow
 * text @param not at a line start
 */

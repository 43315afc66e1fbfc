/*
 * well-
 * known words, and
 * Capitals stay.
 */
/*
 * second-
 * comment
 */

/*
 * The text before the region is
 * one paragraph
 * *INDENT-OFF*
 *   kept    as   it is
 * *INDENT-ON*
 * Text after it
 * joins again.
 */
int x;

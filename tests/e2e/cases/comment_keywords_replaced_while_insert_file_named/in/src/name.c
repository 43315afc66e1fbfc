/*
 * File: $(filename)
 * $(function) stays: no function follows
 */
int x; // in $(filename)

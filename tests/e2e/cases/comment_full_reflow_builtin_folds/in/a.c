/*
 * This paragraph was
 * broken at odd places,
 * and (in parts)
 * [bracketed]. Now it is
 * joined.
 * lower case after a full stop.
 * stays: because of the colon:
 * here
 *
 *     An indented paragraph that should wrap under its own first word.
 */

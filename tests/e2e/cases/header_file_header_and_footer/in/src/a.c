/* Two definitions with no comment above or below them. */
int x;
int y;

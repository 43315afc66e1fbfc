/* Declares one variable before an #endif that no #if has opened. */
int x;
#endif

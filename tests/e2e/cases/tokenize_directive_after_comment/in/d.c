/* a */#ifdef X
int a;
#endif
/* b */ /* c */  #if Y
#endif

    /* moved
       body at its place
     * star line
  */
    x; /* trailing
          second */

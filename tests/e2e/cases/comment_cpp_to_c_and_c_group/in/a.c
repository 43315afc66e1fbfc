int a; // alone after code
// first of a run
// second, with */ inside
//third without blank
    // an indented one

/* c one */
/* c two */
/*c three*/

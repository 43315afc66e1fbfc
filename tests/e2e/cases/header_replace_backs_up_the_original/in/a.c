/* Has no comment; the expected text gains one above x. */
int x;

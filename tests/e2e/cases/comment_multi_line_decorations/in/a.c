/*
 *word after star
   undecorated line

 * decorated   
 */
int x;
/**   Doc opener
 ** double lead
 */

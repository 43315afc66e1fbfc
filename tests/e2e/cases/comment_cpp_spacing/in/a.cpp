//x
//   three blanks
////
///doc
//!<member
//@{
int a; //trailing
// BEGIN region
//END region

// Qt connect and emit calls, with blanks before and inside SIGNAL and SLOT.
void Window::wire ()
{
   connect (a,SIGNAL (clicked (int, bool)),b,SLOT (done (int, bool)));
   emit (a,b);
}

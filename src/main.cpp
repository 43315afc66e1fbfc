// The program entry: everything else lives in the library so tests link the same code.
int quorvel_main(int argc, char *argv[]);

int main(int argc, char *argv[])
{
   return(quorvel_main(argc, argv));
}

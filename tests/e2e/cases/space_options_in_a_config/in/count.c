// Sums positive elements other than 7, capping the running total at 100.
int count (int *v, int n)
{
   int total=0 , i ;
   for(i=0;i<n;i++) {
      if(v[i]>0&&v[i]!=7) total+=v[i];
      while ( total > 100 ) total = 100;
   }
   return total;   // the sum
}

namespace X.Y;

delegate void D();

a;  
b;

new s[] = "a  \
b";

var s = `a  
b`;

var s = """a  
b""";

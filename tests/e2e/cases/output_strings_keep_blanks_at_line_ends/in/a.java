String s = """
  a  
  b""";

class R {
  static bool F(int s) {
#define M(m) \
  B m = {P, f, 0}

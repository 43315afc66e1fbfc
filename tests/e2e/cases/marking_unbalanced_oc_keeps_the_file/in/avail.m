#define AVAIL if (@available(iOS 10,
int y;
void g(void);

public:
// Public, because the specifier above holds until the next one.
int x;

protected:
int y;

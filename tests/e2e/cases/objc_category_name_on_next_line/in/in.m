@interface Foo (
   Bar)
- (void) run;
@end
@implementation Foo (/* c */ Bar)
@end

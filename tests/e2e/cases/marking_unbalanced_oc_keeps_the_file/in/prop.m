@interface Foo : NSObject
#define PROP @property (nonatomic, strong
@property (weak, nonatomic) id d;
- (void)run;
@end

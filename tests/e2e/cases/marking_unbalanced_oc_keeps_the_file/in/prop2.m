@interface Foo : NSObject
#define PROP @property (nonatomic, strong
nonatomic, strong)
@end

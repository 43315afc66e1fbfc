// Greeter.m - an Objective-C class with a block property.
#import <Foundation/Foundation.h>

@interface Greeter : NSObject
@property (nonatomic, copy) NSString *name;
@property (nonatomic, copy) void (^onGreet)(NSString *text);
- (instancetype)initWithName:(NSString *)name;
- (NSString *)greetingFor:(NSString *)other times:(NSUInteger)n;
@end

@implementation Greeter

- (instancetype)initWithName:(NSString *)name
{
    if ((self = [super init])) {
        _name = [name copy];
    }
    return self;
}

- (NSString *)greetingFor:(NSString *)other times:(NSUInteger)n
{
    NSMutableString *s = [NSMutableString string];
    for (NSUInteger i = 0; i < n; i++) {
        [s appendFormat:@"%@ greets %@. ", self.name, other];
    }
    if (self.onGreet) self.onGreet(s);
    return s;
}

@end

int main(void)
{
    @autoreleasepool {
        Greeter *g = [[Greeter alloc] initWithName:@"Ada"];
        g.onGreet = ^(NSString *text) { NSLog(@"%@", text); };
        [g greetingFor:@"Bob" times:2];
    }
    return 0;
}

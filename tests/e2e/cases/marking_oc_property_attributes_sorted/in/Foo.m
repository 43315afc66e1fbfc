@interface Foo : NSObject
@property (nonatomic, strong, readonly) NSString *name;
@property (class, nonatomic) int count;
@property (direct, getter=isOn, nonatomic, setter=setOn:) BOOL on;
@property (nonatomic /* why */, weak) id delegate;
@end

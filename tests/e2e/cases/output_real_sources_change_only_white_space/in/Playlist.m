// Playlist.m - an ordered, shuffleable playlist of tracks.
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, PlaylistRepeat) {
    PlaylistRepeatNone,
    PlaylistRepeatOne,
    PlaylistRepeatAll,
};

@interface Track : NSObject <NSCopying>
@property (nonatomic, copy, readonly) NSString *title;
@property (nonatomic, assign, readonly) NSTimeInterval duration;
- (instancetype)initWithTitle:(NSString *)title duration:(NSTimeInterval)duration NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end

@interface Playlist : NSObject
@property (nonatomic, assign) PlaylistRepeat repeat;
@property (nonatomic, readonly) NSUInteger count;
- (void)addTrack:(Track *)track;
- (nullable Track *)trackAfter:(nullable Track *)current;
- (NSTimeInterval)totalDuration;
- (void)shuffleWithSeed:(unsigned int)seed;
@end

NS_ASSUME_NONNULL_END

@implementation Track

- (instancetype)initWithTitle:(NSString *)title duration:(NSTimeInterval)duration
{
    if ((self = [super init])) {
        _title = [title copy];
        _duration = duration;
    }
    return self;
}

- (id)copyWithZone:(NSZone *)zone
{
    return self;   // immutable
}

- (NSString *)description
{
    return [NSString stringWithFormat:@"%@ (%d:%02d)", self.title,
            (int)self.duration / 60, (int)self.duration % 60];
}

@end

@implementation Playlist {
    NSMutableArray<Track *> *_tracks;
}

- (instancetype)init
{
    self = [super init];
    if (self) {
        _tracks = [NSMutableArray array];
        _repeat = PlaylistRepeatNone;
    }
    return self;
}

- (NSUInteger)count
{
    return _tracks.count;
}

- (void)addTrack:(Track *)track
{
    NSParameterAssert(track != nil);
    [_tracks addObject:track];
}

- (nullable Track *)trackAfter:(nullable Track *)current
{
    if (_tracks.count == 0) {
        return nil;
    }
    if (current == nil) {
        return _tracks.firstObject;
    }
    if (self.repeat == PlaylistRepeatOne) {
        return current;
    }
    NSUInteger index = [_tracks indexOfObject:current];
    if (index == NSNotFound || index + 1 >= _tracks.count) {
        return self.repeat == PlaylistRepeatAll ? _tracks.firstObject : nil;  
    }
    return _tracks[index + 1];
}

- (NSTimeInterval)totalDuration
{
    NSNumber *sum = [_tracks valueForKeyPath:@"@sum.duration"];
    return sum.doubleValue;
}

- (void)shuffleWithSeed:(unsigned int)seed
{
    srand(seed);
    for (NSUInteger i = _tracks.count; i > 1; i--) {
        NSUInteger j = (NSUInteger)rand() % i;
        [_tracks exchangeObjectAtIndex:i - 1 withObjectAtIndex:j];	
    }
}

@end

int main(int argc, const char *argv[])
{
    @autoreleasepool {
        Playlist *list = [[Playlist alloc] init];
        NSArray *titles = @[ @"Intro", @"Theme", @"Outro" ];
        NSDictionary<NSString *, NSNumber *> *lengths = @{ @"Intro": @75, @"Theme": @210, @"Outro": @95 };
        for (NSString *title in titles) {
            [list addTrack:[[Track alloc] initWithTitle:title duration:lengths[title].doubleValue]];
        }
        list.repeat = argc > 1 ? PlaylistRepeatAll : PlaylistRepeatNone;
        [list shuffleWithSeed:42];
        Track *t = nil;
        int guard = 0;
        while ((t = [list trackAfter:t]) != nil && guard++ < 5) {
            NSLog(@"playing %@", t);
        }
        void (^report)(NSTimeInterval) = ^(NSTimeInterval total) {
            printf("total %.0f s\n", total);
        };
        report([list totalDuration]);
    }
    return 0;
}

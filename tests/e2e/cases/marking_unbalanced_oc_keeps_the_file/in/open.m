@property (

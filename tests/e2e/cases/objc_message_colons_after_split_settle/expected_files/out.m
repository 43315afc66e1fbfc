void f()
{
    UITextPosition *position =
        [_backedTextInputView positionFromPosition:_backedTextInputView.beginningOfDocument
                                            offset:(range.location +
                                                    newText.length)];
    UIGraphicsImageRenderer *const renderer =
        [[UIGraphicsImageRenderer alloc] initWithSize:inputImage.size
                                               format:
         rendererFormat];
}

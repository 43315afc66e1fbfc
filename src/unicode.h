/**
 * @file unicode.h
 * Conversion between the bytes of a file and the code points that every
 * stage works on: detection and decoding of the input encoding, and the
 * byte writers of the output encoding.
 */
#ifndef QUORVEL_UNICODE_H_INCLUDED
#define QUORVEL_UNICODE_H_INCLUDED

#include <cstdint>
#include <vector>


/**
 * Appends the UTF-8 bytes of one code point to res.
 * Values up to 31 bits are encoded in the historical forms of up to six
 * bytes; surrogates and values above 0x10FFFF are not rejected, because the
 * log rendering must show whatever a text holds. A negative value appends
 * nothing.
 */
void encode_utf8(int ch, std::vector<std::uint8_t> &res);


#endif /* QUORVEL_UNICODE_H_INCLUDED */

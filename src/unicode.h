/**
 * @file unicode.h
 * Conversion between the bytes of a file and the code points that every
 * stage works on: detection and decoding of the input encoding, and the
 * byte writers of the output encoding.
 */
#ifndef QUORVEL_UNICODE_H_INCLUDED
#define QUORVEL_UNICODE_H_INCLUDED

#include "quorvel_types.h"

#include <cstdint>
#include <deque>
#include <vector>


/**
 * Appends the UTF-8 bytes of one code point to res.
 * Values up to 31 bits are encoded in the historical forms of up to six
 * bytes; surrogates and values above 0x10FFFF are not rejected, because the
 * log rendering must show whatever a text holds. A negative value appends
 * nothing.
 */
void encode_utf8(int ch, std::vector<std::uint8_t> &res);


/**
 * Decodes the bytes of a whole file into code points.
 *
 * A byte-order mark decides the encoding (UTF-8, UTF-16 LE or BE). Without
 * one the text is ASCII when it has no NUL and no byte above 0x7F, UTF-16
 * when a quarter to a half of its bytes are NUL and it decodes as such,
 * UTF-8 when it decodes as such, and 8-bit bytes otherwise.
 *
 * Returns false only when a mark chose an encoding whose decoding then
 * fails; out_data then holds what was decoded before the fault.
 * Never reads outside in_data, whatever it holds.
 */
bool decode_unicode(const std::vector<unsigned char> &in_data, std::deque<int> &out_data,
                    char_encoding_e &enc, bool &has_bom);


//! Writes one byte value (0 to 255; others are ignored) to the output file and the output copy.
void write_byte(int ch);

/**
 * Writes one code point in the output encoding cpd.enc. What the encoding
 * cannot hold is dropped (negative values; above 0xFF in ASCII; surrogates
 * and above 0x10FFFF in UTF-16) or cut to its low byte (8-bit bytes).
 */
void write_char(int ch);

/**
 * write_char of each of len bytes, every one of which must be below 0x80:
 * in the 8-bit encodings and UTF-8 they go out as one block.
 */
void write_ascii_run(const char *bytes, size_t len);

//! write_char of every code point of text.
void write_string(const qvl_text &text);

//! Writes the byte-order mark of cpd.enc; nothing for ASCII and bytes.
void write_bom();


#endif /* QUORVEL_UNICODE_H_INCLUDED */

#pragma once

// The bytes of a CP932 two-byte character: a lead byte 0x81 to 0x9F or 0xE0 to 0xFC, then a
// trail byte 0x40 to 0xFC other than 0x7F. (The engines read codes by a wider rule of their
// own, search/char_code.h.)

inline constexpr bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

inline constexpr bool IsCp932TrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

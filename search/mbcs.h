#pragma once

#include <cstddef>
#include <string_view>

#include "platform/cp932_bytes.h"

// Shift-JIS string rules for texts such as paths, file fields, key units and the variant
// table: a CP932 lead byte starts a two-byte character, and the byte after it is never taken
// for a character of its own ("\", "/", ";", a space).

// Bytes taken by the character that starts at offset: 2 for a lead byte with a byte after
// it, else 1.
inline std::size_t CharLength(std::string_view text, std::size_t offset) {
    return IsCp932LeadByte(static_cast<unsigned char>(text[offset])) && offset + 1 < text.size() ? 2 : 1;
}

// The text up to its first zero byte: settings and file lines are texts, and a zero byte
// ends a text.
inline std::string_view UpToZeroByte(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Offset of the first single-byte character c at a character boundary, or npos.
std::size_t FindCharAtBoundary(std::string_view text, char c);

// Offset of the first occurrence of needle that starts at a character boundary of text, or
// npos; the bytes after the boundary are compared byte for byte, so a needle that ends in a
// lone lead byte is found where a character beginning with that byte stands. An empty needle
// is found at 0.
std::size_t FindAtCharBoundary(std::string_view text, std::string_view needle);

// Offset of the last whole character of a non-empty text.
std::size_t LastCharOffset(std::string_view text);

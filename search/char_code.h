#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The 16-bit character code of the engines: a byte below 0x80 is a code by itself; a byte of
// 0x80 or above and the byte after it, whatever it is, form one code (first * 256 + second).
// Half-width katakana bytes are no exception.
using CharCode = std::uint16_t;

inline constexpr CharCode kLineFeedCode = 0x0A;
inline constexpr CharCode kSpaceCode = 0x20;
inline constexpr CharCode kIdeographicSpaceCode = 0x8140;  // "　"
inline constexpr CharCode kGapMarkCode = 0x8148;           // "？", the key's one operator

inline constexpr bool StartsTwoByteCode(unsigned char byte) { return byte >= 0x80; }

// Bytes of the code that starts at offset of a text: 2 for a first byte with a byte after it,
// else 1.
inline std::size_t CodeLength(std::string_view text, std::size_t offset) {
    return StartsTwoByteCode(static_cast<unsigned char>(text[offset])) && offset + 1 < text.size() ? 2 : 1;
}

inline constexpr bool IsBlankCode(CharCode code) {
    return code == kLineFeedCode || code == kSpaceCode || code == kIdeographicSpaceCode;
}

// Writes how a code is written into a result line at out and returns the end of what it wrote.
// No zero byte ever enters a line: code 0 writes nothing, a code below 0x80 its one byte, a
// two-byte code its first byte and then its second byte unless that is 0. Two bytes of room
// are needed whatever the code.
inline char* WriteCodeText(char* out, CharCode code) {
    const bool twoBytes = code >= 0x80;
    out[0] = static_cast<char>(twoBytes ? code >> 8 : code);
    out[1] = static_cast<char>(code & 0xFF);
    return out + (twoBytes ? 1 + ((code & 0xFF) != 0) : code != 0);
}

// The same, appended to a line.
inline void AppendCodeText(std::string& line, CharCode code) {
    char text[2];
    line.append(text, static_cast<std::size_t>(WriteCodeText(text, code) - text));
}

// The code of the first character of a setting that names one character (a marker or a
// delimiter), read by the rule above; a lead byte with nothing after it gives lead * 256.
// None for an empty setting. A setting ends at its first zero byte.
inline std::optional<CharCode> FirstCharCode(std::string_view setting) {
    if (setting.empty() || setting[0] == '\0') return std::nullopt;
    const auto first = static_cast<unsigned char>(setting[0]);
    if (!StartsTwoByteCode(first)) return first;
    const auto second = setting.size() > 1 ? static_cast<unsigned char>(setting[1]) : 0;
    return static_cast<CharCode>(first << 8 | second);
}

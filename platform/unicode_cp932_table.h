#pragma once

#include <array>
#include <cstdint>

// The CP932 code of every character of Unicode's Basic Multilingual Plane, asked of the
// platform's own converter once, character by character (Utf8ToCp932), so that a text of
// another encoding reads as the same codes as a key typed with its characters. The other planes
// hold no CP932 character.
class UnicodeCp932Table {
public:
    static constexpr std::uint16_t kNone = 0xFFFF;  // no CP932 code has these bytes

    UnicodeCp932Table();

    // The one table of the program, made on first use.
    static const UnicodeCp932Table& Get();

    // A code of one byte is that byte, of two the first byte << 8 | the second; kNone for a
    // character that CP932 lacks.
    std::uint16_t CodeOf(char32_t character) const {
        return character < codes_.size() ? codes_[character] : kNone;
    }

private:
    std::array<std::uint16_t, 0x10000> codes_{};
};

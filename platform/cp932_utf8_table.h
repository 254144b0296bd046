#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The UTF-8 form of every CP932 code, asked of the platform's own converter once, code by
// code (ConvertValidCp932Start), so that a text converts through the table exactly as
// through that converter, at a fraction of its cost: a long result is converted for the view
// or the output in a few milliseconds.
class Cp932Utf8Table {
public:
    // Asks the platform's converter for every code of one and two bytes.
    Cp932Utf8Table();

    // The one table of the program, made on first use.
    static const Cp932Utf8Table& Get();

    // As ConvertValidCp932Start: converts the longest start of cp932 that is whole valid
    // characters, appending the UTF-8 to utf8, and returns how many bytes that took.
    std::size_t ConvertValidStart(std::string_view cp932, std::string& utf8) const;
    // The bytes of the character that first (and second, when there is one) begin: 1 or 2, or
    // 0 where they begin none.
    std::size_t CharacterLength(unsigned char first, std::optional<unsigned char> second) const {
        if (singles_[first].length != 0) return 1;
        return second && pairs_[(first << 8) | *second].length != 0 ? 2 : 0;
    }

private:
    // Every CP932 character is of Unicode's Basic Multilingual Plane: three bytes of UTF-8 at
    // most.
    struct Form {
        char bytes[3] = {};
        std::uint8_t length = 0;  // 0: no character
    };

    std::array<Form, 256> singles_{};  // the characters of one byte
    std::array<Form, 65536> pairs_{};  // by first byte << 8 | second byte; only where a single is none
};

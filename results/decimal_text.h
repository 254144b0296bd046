#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

// Appends number in decimal, with leading zeros up to minDigits digits and never cut.
inline void AppendZeroPadded(std::string& text, std::uint64_t number, std::size_t minDigits) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    if (count < minDigits) text.append(minDigits - count, '0');
    text.append(digits, count);
}

#pragma once

#include <array>
#include <cstdint>

// What each code is to the KWIC reading rules: which markers it is, whether it is a blank.
enum KwicCodeFlag : std::uint8_t {
    kExclusionStart = 1 << 0,
    kExclusionEnd = 1 << 1,
    kLocationStart = 1 << 2,
    kLocationEnd = 1 << 3,
    kDelimiter = 1 << 4,
    kMarkerFlags = 0x1F,
    kBlank = 1 << 5,
    kCarriageReturn = 1 << 6,  // not seen before a line feed
};

// The flags of every code, indexed by the code.
using KwicCodeFlags = std::array<std::uint8_t, 0x10000>;

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "search/char_code.h"

// Passes over raw KWIC text up to the next record end or the next place where a hit may stand,
// 64 bytes at a time: it finds the needles (form_needles.h, one code each) and the record
// delimiter where they start codes, without reading the codes between.
class KwicRecordSkim {
public:
    static constexpr std::size_t kMaxNeedles = 8;

    // Each needle is the bytes of one code: a code of two bytes, a code below 0x80, or a lone
    // first byte (any code that begins with it). False when there are too many.
    bool Prepare(std::span<const std::string> needles, CharCode delimiter);

    enum class Found { Needle, Delimiter, Nothing };
    struct Event {
        Found what;
        const unsigned char* at;  // where it starts; the end for Nothing
    };
    // The first needle or delimiter in [from, end) that starts a code; from starts a code. A
    // needle that is the delimiter counts as the delimiter. A code whose second byte lies at or
    // after end is not looked at.
    Event Next(const unsigned char* from, const unsigned char* end) const;

private:
    struct Bytes {
        unsigned char first = 0;
        int second = -1;  // none: any second byte, or a code of one byte
        bool operator==(const Bytes&) const = default;
    };
    Event NextByCodes(const unsigned char* from, const unsigned char* end) const;
    bool Matches(const Bytes& bytes, const unsigned char* at, const unsigned char* end) const;

    std::vector<Bytes> needles_;
    Bytes delimiter_;
};

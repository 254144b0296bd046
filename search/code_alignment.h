#pragma once

#include <cstddef>
#include <cstring>

#include "search/char_code.h"

// Where codes start in raw text read by the code rule: every byte of 0x80 or above starts a
// two-byte code, so a byte starts a code exactly when the run of such bytes right before it,
// back to the last byte below 0x80, is of even length. `known` is a place known to start a
// code; nothing before it is looked at.

inline bool StartsCodeAt(const unsigned char* known, const unsigned char* at) {
    const unsigned char* p = at;
    while (p > known && StartsTwoByteCode(p[-1])) --p;
    return (at - p) % 2 == 0;
}

// The bytes of a code as the text holds them: one below 0x80, or a first byte and its second.
inline std::size_t CodeBytes(CharCode code) { return code < 0x80 ? 1 : 2; }

// Whether the code stands at p, before end, where a code starts.
inline bool CodeStandsAt(CharCode code, const unsigned char* p, const unsigned char* end) {
    if (code < 0x80) return *p == code;
    return end - p >= 2 && p[0] == (code >> 8) && p[1] == (code & 0xFF);
}

// The last code `code` that starts in [known, limit) and ends before end, or nullptr: bytes of
// it that are the second byte of another code and the first of the next are none.
inline const unsigned char* LastCodeOf(CharCode code, const unsigned char* known, const unsigned char* limit,
                                       const unsigned char* end) {
    if (code >= 0x80 && code < 0x100) return nullptr;  // no byte of 0x80 or above is a code alone
    const auto first = static_cast<unsigned char>(code < 0x80 ? code : code >> 8);
    for (const unsigned char* p = limit; p > known;) {
        if (*--p == first && CodeStandsAt(code, p, end) && StartsCodeAt(known, p)) return p;
    }
    return nullptr;
}

// The last line-feed code in [known, limit), or nullptr: a line-feed byte that is the second
// byte of a code is none.
inline const unsigned char* LastLineFeedCode(const unsigned char* known, const unsigned char* limit) {
    return LastCodeOf('\n', known, limit, limit);
}

// The number of line-feed codes in [known, end).
inline std::size_t CountLineFeedCodes(const unsigned char* known, const unsigned char* end) {
    std::size_t count = 0;
    for (const unsigned char* p = known; p < end; ++p) {
        p = static_cast<const unsigned char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (p == nullptr) break;
        if (StartsCodeAt(known, p)) {
            ++count;
            known = p + 1;  // a shorter way back for the next one
        }
    }
    return count;
}

// The first code `code` in [from, end), all its bytes before end, or nullptr; from lies at or
// after known.
inline const unsigned char* NextCodeOf(CharCode code, const unsigned char* known, const unsigned char* from,
                                       const unsigned char* end) {
    if (code >= 0x80 && code < 0x100) return nullptr;
    const auto first = static_cast<unsigned char>(code < 0x80 ? code : code >> 8);
    for (const unsigned char* p = from; p < end; ++p) {
        p = static_cast<const unsigned char*>(std::memchr(p, first, static_cast<std::size_t>(end - p)));
        if (p == nullptr) return nullptr;
        if (CodeStandsAt(code, p, end) && StartsCodeAt(known, p)) return p;
    }
    return nullptr;
}

// The first line-feed code in [from, end), or nullptr; from lies at or after known.
inline const unsigned char* NextLineFeedCode(const unsigned char* known, const unsigned char* from,
                                             const unsigned char* end) {
    return NextCodeOf('\n', known, from, end);
}

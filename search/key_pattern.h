#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/char_code.h"

// Codes a key form must match, one after the other.
struct CodeSequence {
    std::vector<CharCode> codes;
    // The form ended in the first byte of a two-byte character whose second byte is missing:
    // the last code holds that byte * 256 and matches any code that begins with it.
    bool lastIsLeadByteOnly = false;

    std::size_t size() const { return codes.size(); }
    bool empty() const { return codes.empty(); }
    void clear() {
        codes.clear();
        lastIsLeadByteOnly = false;
    }

    // True when the sequence stands at slot at of codes; the caller has made sure that it
    // lies wholly inside.
    bool MatchesAt(const CharCode* text, std::size_t at) const {
        const std::size_t exact = codes.size() - (lastIsLeadByteOnly ? 1 : 0);
        for (std::size_t k = 0; k < exact; ++k) {
            if (text[at + k] != codes[k]) return false;
        }
        return !lastIsLeadByteOnly || (text[at + exact] & 0xFF00) == codes[exact];
    }
};

// One key form compiled for matching: the codes before its first gap mark "？" and the
// codes after it.
struct KeyPattern {
    CodeSequence head;
    CodeSequence tail;
    bool hasGap = false;

    // Bytes that every raw text holding a match contains: the bytes of the head's codes, or
    // of the tail's when the head is empty. Empty when the pattern can match without any (an
    // empty form, "？"). A lone lead byte at the end gives that byte alone.
    std::string RequiredBytes() const;
};

// Compiles the CP932 text of a form. The first gap mark splits it and is not stored; any
// later gap mark is dropped.
void CompileKeyPattern(std::string_view form, KeyPattern& pattern);

#pragma once

#include <cstddef>

#include "search/char_code.h"
#include "search/code_search.h"
#include "search/key_pattern.h"

// One place where a pattern matches a record: the head at position, and for a pattern with a
// gap mark whose head does not end the record, the first tail at or after the head's end.
struct Hit {
    std::size_t position = 0;
    std::size_t headLength = 0;
    bool paired = false;
    std::size_t tailPosition = 0;
    std::size_t tailLength = 0;
};

// Calls onHit for every hit of pattern in codes[0 .. length), in increasing order of position.
// Every position is tested on its own, so hits may overlap. onHit returns false to stop;
// FindHits then returns false.
template <class OnHit>
bool FindHits(const KeyPattern& pattern, const CharCode* codes, std::size_t length, OnHit&& onHit) {
    const CodeSequence& head = pattern.head;
    const CodeSequence& tail = pattern.tail;
    const std::size_t h = head.size();
    if (length == 0 || h > length) return true;
    const std::size_t lastPosition = h == 0 ? length - 1 : length - h;
    const bool scanFirstCode = h > 0 && !(h == 1 && head.lastIsLeadByteOnly);
    const CharCode first = h > 0 ? head.codes[0] : 0;

    // The first tail at or after a head's end only moves forward as the heads do, so one
    // search serves every head until they pass it.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t tailAt = kNone;
    bool tailsExhausted = false;
    auto firstTailFrom = [&](std::size_t start) -> std::size_t {
        if (tailAt != kNone && tailAt >= start) return tailAt;
        if (tailsExhausted) return kNone;
        for (std::size_t t = start; t + tail.size() <= length && t < length; ++t) {
            if (tail.MatchesAt(codes, t)) return tailAt = t;
        }
        tailsExhausted = true;
        return kNone;
    };

    for (std::size_t p = 0; p <= lastPosition; ++p) {
        if (scanFirstCode) {
            p = static_cast<std::size_t>(FindCode(codes + p, codes + lastPosition + 1, first) - codes);
            if (p > lastPosition) break;
        }
        if (!head.MatchesAt(codes, p)) continue;
        Hit hit;
        hit.position = p;
        hit.headLength = h;
        const std::size_t headEnd = p + h;
        if (pattern.hasGap && headEnd < length) {
            const std::size_t t = firstTailFrom(headEnd);
            if (t == kNone) continue;
            hit.paired = true;
            hit.tailPosition = t;
            hit.tailLength = tail.size();
        }
        if (!onHit(hit)) return false;
    }
    return true;
}

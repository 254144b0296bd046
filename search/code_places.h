#pragma once

#include <cstdint>
#include <span>

#include "search/char_code.h"
#include "search/search_events.h"

// Where a code of a record stands in the text of its file's decoder (search/text_decoder.h; of
// a CP932 file, the file as it is on disk): the place of its first byte, and in the top bit
// whether a CR that the reading left out stands between its two bytes (a first byte, a CR and
// an LF read as one code ending in the LF).
using CodePlace = std::uint64_t;

inline constexpr CodePlace kCarriageReturnInside = CodePlace{1} << 63;

inline constexpr std::uint64_t CodeBegin(CodePlace place) { return place & ~kCarriageReturnInside; }

// The offset right after the code's last byte.
inline constexpr std::uint64_t CodeEnd(CodePlace place, CharCode code) {
    return CodeBegin(place) + (code >= 0x8000 ? 2 : 1) + (place >> 63);
}

// Sets hit.hitBegin and hit.hitEnd from hit.where: places holds the place of every slot of
// hit.record from hit.textStart on; a slot before it (a KWIC lead slot) has no bytes and stands
// at hit.recordBegin.
inline void SetHitOffsets(SearchHit& hit, const CodePlace* places) {
    auto begin = [&](std::size_t slot) { return slot < hit.textStart ? hit.recordBegin : CodeBegin(places[slot]); };
    auto end = [&](std::size_t slot) {
        return slot < hit.textStart ? hit.recordBegin : CodeEnd(places[slot], hit.record[slot]);
    };
    const Hit& where = hit.where;
    hit.hitBegin = begin(where.position);
    if (where.paired && where.tailLength > 0) {
        hit.hitEnd = end(where.tailPosition + where.tailLength - 1);
    } else if (where.headLength > 0) {
        hit.hitEnd = end(where.position + where.headLength - 1);
    } else {
        hit.hitEnd = hit.hitBegin;
    }
}

#include "search/code_search.h"

#include <algorithm>

#include "search/simd.h"

namespace {

const CharCode* FindAnyCodeByCode(const CharCode* begin, const CharCode* end, std::span<const CharCode> codes) {
    return std::find_first_of(begin, end, codes.begin(), codes.end());
}

// 16 codes at a time, in two vectors, against every code looked for. Returns where it stopped:
// at the first 16 codes holding a code looked for, or where too few codes are left for them.
const CharCode* SkipVectors(const CharCode* p, const CharCode* end, std::span<const CharCode> codes) {
    simde__m128i wanted[kMaxSearchedCodes];
    for (std::size_t i = 0; i < codes.size(); ++i) wanted[i] = simde_mm_set1_epi16(static_cast<short>(codes[i]));
    auto foundAt = [&](const CharCode* at) {
        const simde__m128i codesAt = simde_mm_loadu_si128(at);
        simde__m128i found = simde_mm_cmpeq_epi16(codesAt, wanted[0]);
        for (std::size_t i = 1; i < codes.size(); ++i) {
            found = simde_mm_or_si128(found, simde_mm_cmpeq_epi16(codesAt, wanted[i]));
        }
        return found;
    };
    for (; end - p >= 16; p += 16) {
        if (simd::TopBits(simde_mm_or_si128(foundAt(p), foundAt(p + 8))) != 0) return p;
    }
    return p;
}

}  // namespace

const CharCode* FindAnyCode(const CharCode* begin, const CharCode* end, std::span<const CharCode> codes) {
    if (codes.size() <= kMaxSearchedCodes && !codes.empty()) {
        const CharCode* const p = SkipVectors(begin, end, codes);
        return FindAnyCodeByCode(p, end, codes);
    }
    return FindAnyCodeByCode(begin, end, codes);
}

#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "search/char_code.h"
#include "search/simd.h"

// Finds the first code in [begin, end) that is one of codes; end when there is none. A whole
// vector of codes is tested at a time against up to kMaxSearchedCodes codes.
inline constexpr std::size_t kMaxSearchedCodes = 4;
const CharCode* FindAnyCode(const CharCode* begin, const CharCode* end, std::span<const CharCode> codes);

// Finds the first code in [begin, end) that is code; end when there is none. Made for a code
// that stands every few dozen codes: inline, eight codes at a time, and it ends right where the
// code stands.
inline const CharCode* FindCode(const CharCode* begin, const CharCode* end, CharCode code) {
    const simde__m128i wanted = simde_mm_set1_epi16(static_cast<short>(code));
    for (; end - begin >= 8; begin += 8) {
        const std::uint32_t found = simd::TopBits(simde_mm_cmpeq_epi16(simde_mm_loadu_si128(begin), wanted));
        if (found != 0) return begin + std::countr_zero(found) / 2;
    }
    return std::find(begin, end, code);
}

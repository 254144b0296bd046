#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "search/char_code.h"

// Finds the first code in [begin, end) that is one of codes (at most kMaxCodes of them); end
// when there is none. A whole vector of codes is tested at a time where the processor can.
inline constexpr std::size_t kMaxSearchedCodes = 4;
const CharCode* FindAnyCode(const CharCode* begin, const CharCode* end, std::span<const CharCode> codes);

// Finds the first code in [begin, end) that is code; end when there is none. Made for a code
// that stands every few dozen codes: inline, eight codes at a time, and it ends right where the
// code stands.
inline const CharCode* FindCode(const CharCode* begin, const CharCode* end, CharCode code) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(code));
    for (; end - begin >= 8; begin += 8) {
        const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(at, wanted)));
        if (found != 0) return begin + std::countr_zero(found) / 2;
    }
#endif
    return std::find(begin, end, code);
}

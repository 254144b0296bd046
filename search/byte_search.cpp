#include "search/byte_search.h"

#include <bit>
#include <cstring>

#include "search/simd.h"

namespace {

bool RestMatches(const unsigned char* at, std::string_view needle) {
    return std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
}

// 32 places are tested at a time for the needle's first and last byte, and only the places
// where both stand are compared whole: in Japanese text a single byte, a lead byte above all,
// is far too common to look for alone. Returns where it stopped looking when it found
// nothing: the places left are too few for a whole step.
const unsigned char* FindPairs(const unsigned char* p, const unsigned char* lastStart, std::string_view needle,
                               const unsigned char*& found) {
    const std::size_t size = needle.size();
    const simde__m128i firsts = simde_mm_set1_epi8(needle.front());
    const simde__m128i lasts = simde_mm_set1_epi8(needle.back());
    auto pairsAt = [&](const unsigned char* at) {
        return simde_mm_and_si128(simde_mm_cmpeq_epi8(simde_mm_loadu_si128(at), firsts),
                                  simde_mm_cmpeq_epi8(simde_mm_loadu_si128(at + size - 1), lasts));
    };
    for (; p + 32 <= lastStart + 1; p += 32) {
        const simde__m128i low = pairsAt(p), high = pairsAt(p + 16);
        // Both halves are looked at together: the pairs are rare.
        if (simd::TopBits(simde_mm_or_si128(low, high)) == 0) continue;
        std::uint32_t mask = simd::TopBits(low) | simd::TopBits(high) << 16;
        while (mask != 0) {
            const auto offset = static_cast<unsigned>(std::countr_zero(mask));
            if (RestMatches(p + offset, needle)) {
                found = p + offset;
                return p;
            }
            mask &= mask - 1;
        }
    }
    return p;
}

}  // namespace

const unsigned char* FindBytes(const unsigned char* begin, const unsigned char* end, std::string_view needle) {
    const std::size_t size = needle.size();
    if (size == 0) return begin;
    if (static_cast<std::size_t>(end - begin) < size) return end;
    const auto first = static_cast<unsigned char>(needle.front());
    if (size == 1) {
        const void* found = std::memchr(begin, first, static_cast<std::size_t>(end - begin));
        return found != nullptr ? static_cast<const unsigned char*>(found) : end;
    }
    const auto last = static_cast<unsigned char>(needle.back());
    const unsigned char* const lastStart = end - size;  // the last place the needle fits
    const unsigned char* p = begin;
    const unsigned char* found = nullptr;
    p = FindPairs(p, lastStart, needle, found);
    if (found != nullptr) return found;
    for (; p <= lastStart; ++p) {
        if (*p == first && p[size - 1] == last && RestMatches(p, needle)) return p;
    }
    return end;
}

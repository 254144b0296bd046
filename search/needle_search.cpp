#include "search/needle_search.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "search/byte_search.h"
#include "search/simd.h"

namespace {

// The length is tested first so that memcmp never reads past end.
bool StandsAt(const unsigned char* at, const unsigned char* end, const std::string& needle) {
    return static_cast<std::size_t>(end - at) >= needle.size() && std::memcmp(at, needle.data(), needle.size()) == 0;
}

const unsigned char* FindAnyByPlace(const unsigned char* p, const unsigned char* end,
                                    std::span<const std::string> needles) {
    for (; p < end; ++p) {
        for (const std::string& needle : needles) {
            if (static_cast<unsigned char>(needle.front()) == *p && StandsAt(p, end, needle)) return p;
        }
    }
    return end;
}

// As FindBytes does for one needle: 16 places at a time are tested for the needles' first and
// last bytes, and only where both stand is a needle compared whole. The forms of a key with
// variants share most of their bytes, so each first byte, and each last byte at its place, is
// compared once; where that lets through pairs of them that begin and end no needle, each
// needle's own pair is tested too. Returns where it stopped looking when it found nothing: the
// places left are too few for a whole vector.
const unsigned char* FindAnyInVectors(const unsigned char* p, const unsigned char* end,
                                      std::span<const std::string> needles, const unsigned char*& found) {
    // Each needle's first and last byte repeated over a vector; the different firsts, and the
    // different lasts with where they stand.
    simde__m128i ownFirsts[kMaxVectorNeedles], ownLasts[kMaxVectorNeedles];
    simde__m128i firsts[kMaxVectorNeedles], lasts[kMaxVectorNeedles];
    std::size_t lastOffsets[kMaxVectorNeedles];
    std::size_t firstCount = 0, lastCount = 0, pairCount = 0, longest = 0;
    for (std::size_t i = 0; i < needles.size(); ++i) {
        const std::string& needle = needles[i];
        ownFirsts[i] = simde_mm_set1_epi8(needle.front());
        ownLasts[i] = simde_mm_set1_epi8(needle.back());
        longest = std::max(longest, needle.size());
        const auto sameFirst = [&](const std::string& other) { return other.front() == needle.front(); };
        const auto sameLast = [&](const std::string& other) {
            return other.size() == needle.size() && other.back() == needle.back();
        };
        const auto samePair = [&](const std::string& other) { return sameFirst(other) && sameLast(other); };
        const auto before = needles.first(i);
        if (std::none_of(before.begin(), before.end(), sameFirst)) firsts[firstCount++] = ownFirsts[i];
        if (std::none_of(before.begin(), before.end(), sameLast)) {
            lasts[lastCount] = ownLasts[i];
            lastOffsets[lastCount++] = needle.size() - 1;
        }
        if (std::none_of(before.begin(), before.end(), samePair)) ++pairCount;
    }
    const bool onlyOwnPairs = pairCount == firstCount * lastCount;
    for (; end - p >= static_cast<std::ptrdiff_t>(16 + longest - 1); p += 16) {
        const simde__m128i atFirst = simde_mm_loadu_si128(p);
        simde__m128i anyFirst = simde_mm_setzero_si128(), anyLast = simde_mm_setzero_si128();
        for (std::size_t i = 0; i < firstCount; ++i) {
            anyFirst = simde_mm_or_si128(anyFirst, simde_mm_cmpeq_epi8(atFirst, firsts[i]));
        }
        for (std::size_t i = 0; i < lastCount; ++i) {
            anyLast = simde_mm_or_si128(anyLast, simde_mm_cmpeq_epi8(simde_mm_loadu_si128(p + lastOffsets[i]), lasts[i]));
        }
        simde__m128i pairs = simde_mm_and_si128(anyFirst, anyLast);
        if (simd::TopBits(pairs) == 0) continue;
        if (!onlyOwnPairs) {
            pairs = simde_mm_setzero_si128();
            for (std::size_t i = 0; i < needles.size(); ++i) {
                const simde__m128i atLast = simde_mm_loadu_si128(p + needles[i].size() - 1);
                pairs = simde_mm_or_si128(pairs, simde_mm_and_si128(simde_mm_cmpeq_epi8(atFirst, ownFirsts[i]),
                                                                    simde_mm_cmpeq_epi8(atLast, ownLasts[i])));
            }
        }
        for (std::uint32_t mask = simd::TopBits(pairs); mask != 0; mask &= mask - 1) {
            const unsigned char* const at = p + std::countr_zero(mask);
            for (const std::string& needle : needles) {
                if (StandsAt(at, end, needle)) {
                    found = at;
                    return p;
                }
            }
        }
    }
    return p;
}

}  // namespace

const unsigned char* FindAnyBytes(const unsigned char* begin, const unsigned char* end,
                                  std::span<const std::string> needles) {
    if (needles.size() == 1) return FindBytes(begin, end, needles.front());
    if (std::any_of(needles.begin(), needles.end(), [](const std::string& n) { return n.empty(); })) return begin;
    const unsigned char* p = begin;
    if (needles.size() <= kMaxVectorNeedles) {
        const unsigned char* found = nullptr;
        p = FindAnyInVectors(p, end, needles, found);
        if (found != nullptr) return found;
    }
    return FindAnyByPlace(p, end, needles);
}

/*
 * Finds the earliest place where one of several byte strings stands. FindAnyBytes settles the
 * single-needle and empty-needle cases itself; otherwise an AVX2 pass, where the processor has it,
 * covers the bulk of the range and a byte-by-byte pass finishes from where that stopped. Both
 * passes go strictly forward, so the first match met is the leftmost.
 */
#include "search/needle_search.h"

#include <algorithm>
#include <cstring>

#include "search/byte_search.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define ZANOD_HAVE_AVX2 1
#endif

namespace {

// The length is tested first so that memcmp never reads past end.
bool StandsAt(const unsigned char* at, const unsigned char* end, const std::string& needle) {
    return static_cast<std::size_t>(end - at) >= needle.size() && std::memcmp(at, needle.data(), needle.size()) == 0;
}

// Needles must not be empty here, as front() is read from each; FindAnyBytes has already dealt
// with those.
const unsigned char* FindAnyByPlace(const unsigned char* p, const unsigned char* end,
                                    std::span<const std::string> needles) {
    for (; p < end; ++p) {
        for (const std::string& needle : needles) {
            if (static_cast<unsigned char>(needle.front()) == *p && StandsAt(p, end, needle)) return p;
        }
    }
    return end;
}

#ifdef ZANOD_HAVE_AVX2
// As FindBytes does for one needle: 32 places at a time are tested for every needle's first
// and last byte, and only where both stand is a needle compared whole. Returns where it
// stopped looking when it found nothing: the places left are too few for a whole vector.
__attribute__((target("avx2"))) const unsigned char* FindAnyInVectors(const unsigned char* p,
                                                                      const unsigned char* end,
                                                                      std::span<const std::string> needles,
                                                                      const unsigned char*& found) {
    std::size_t longest = 0;
    __m256i firsts[kMaxVectorNeedles], lasts[kMaxVectorNeedles];
    for (std::size_t i = 0; i < needles.size(); ++i) {
        firsts[i] = _mm256_set1_epi8(needles[i].front());
        lasts[i] = _mm256_set1_epi8(needles[i].back());
        longest = std::max(longest, needles[i].size());
    }
    // The furthest load starts longest - 1 bytes after p and reads 32 bytes. With a longest needle
    // of 4 bytes, 35 must be left.
    for (; end - p >= static_cast<std::ptrdiff_t>(32 + longest - 1); p += 32) {
        const __m256i atFirst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        __m256i any = _mm256_setzero_si256();
        for (std::size_t i = 0; i < needles.size(); ++i) {
            // Loading at the needle's own last-byte distance lines the two tests up: lane k of
            // both vectors speaks of a needle starting at p + k.
            const __m256i atLast = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + needles[i].size() - 1));
            any = _mm256_or_si256(any, _mm256_and_si256(_mm256_cmpeq_epi8(atFirst, firsts[i]),
                                                        _mm256_cmpeq_epi8(atLast, lasts[i])));
        }
        // Bits are taken lowest first, which keeps the places in order: a mask of binary 10100
        // gives p + 2, then p + 4.
        for (auto mask = static_cast<unsigned>(_mm256_movemask_epi8(any)); mask != 0; mask &= mask - 1) {
            const unsigned char* const at = p + __builtin_ctz(mask);
            // The combined mask no longer tells which needle set a bit, so each one is tried.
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

// Asked once, during static initialization, rather than on every search.
const bool kHaveAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

const unsigned char* FindAnyBytes(const unsigned char* begin, const unsigned char* end,
                                  std::span<const std::string> needles) {
    if (needles.size() == 1) return FindBytes(begin, end, needles.front());
    // An empty needle has no first or last byte to compare, so it must be caught before either
    // pass.
    if (std::any_of(needles.begin(), needles.end(), [](const std::string& n) { return n.empty(); })) return begin;
    const unsigned char* p = begin;
#ifdef ZANOD_HAVE_AVX2
    // The bound on the count keeps the fixed arrays of first and last bytes from overflowing.
    if (kHaveAvx2 && needles.size() <= kMaxVectorNeedles) {
        const unsigned char* found = nullptr;
        p = FindAnyInVectors(p, end, needles, found);
        if (found != nullptr) return found;
    }
#endif
    // Starts at begin when the vector pass was not used, otherwise at the first place it left
    // untested.
    return FindAnyByPlace(p, end, needles);
}

#include "search/byte_search.h"

#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define ZANOD_HAVE_AVX2 1
#endif

namespace {

bool RestMatches(const unsigned char* at, std::string_view needle) {
    return std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
}

#ifdef ZANOD_HAVE_AVX2
// 32 places are tested at a time for the needle's first and last byte, and only the places
// where both stand are compared whole: in Japanese text a single byte, a lead byte above all,
// is far too common to look for alone. Returns where it stopped looking when it found
// nothing: the places left are too few for a whole vector.
__attribute__((target("avx2"))) const unsigned char* FindPairs(const unsigned char* p,
                                                               const unsigned char* lastStart,
                                                               std::string_view needle,
                                                               const unsigned char*& found) {
    const std::size_t size = needle.size();
    const __m256i firsts = _mm256_set1_epi8(needle.front());
    const __m256i lasts = _mm256_set1_epi8(needle.back());
    for (; p + 32 <= lastStart + 1; p += 32) {
        const __m256i atFirst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i atLast = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + size - 1));
        auto mask = static_cast<unsigned>(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(atFirst, firsts), _mm256_cmpeq_epi8(atLast, lasts))));
        while (mask != 0) {
            const unsigned offset = static_cast<unsigned>(__builtin_ctz(mask));
            if (RestMatches(p + offset, needle)) {
                found = p + offset;
                return p;
            }
            mask &= mask - 1;
        }
    }
    return p;
}

const bool kHaveAvx2 = __builtin_cpu_supports("avx2");
#endif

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
#ifdef ZANOD_HAVE_AVX2
    if (kHaveAvx2) {
        const unsigned char* found = nullptr;
        p = FindPairs(p, lastStart, needle, found);
        if (found != nullptr) return found;
    }
#endif
    for (; p <= lastStart; ++p) {
        if (*p == first && p[size - 1] == last && RestMatches(p, needle)) return p;
    }
    return end;
}

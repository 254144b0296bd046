#include "search/code_search.h"

#include <algorithm>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define ZANOD_HAVE_AVX2 1
#endif

namespace {

const CharCode* FindAnyCodeByCode(const CharCode* begin, const CharCode* end, std::span<const CharCode> codes) {
    return std::find_first_of(begin, end, codes.begin(), codes.end());
}

#ifdef ZANOD_HAVE_AVX2
// 16 codes at a time against every code looked for. Returns where it stopped: at the first
// vector holding a code looked for, or where too few codes are left for a whole vector.
__attribute__((target("avx2"))) const CharCode* SkipVectors(const CharCode* p, const CharCode* end,
                                                             std::span<const CharCode> codes) {
    __m256i wanted[kMaxSearchedCodes];
    for (std::size_t i = 0; i < codes.size(); ++i) wanted[i] = _mm256_set1_epi16(static_cast<short>(codes[i]));
    for (; end - p >= 16; p += 16) {
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        __m256i found = _mm256_cmpeq_epi16(at, wanted[0]);
        for (std::size_t i = 1; i < codes.size(); ++i) found = _mm256_or_si256(found, _mm256_cmpeq_epi16(at, wanted[i]));
        if (!_mm256_testz_si256(found, found)) return p;
    }
    return p;
}

const bool kHaveAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

const CharCode* FindAnyCode(const CharCode* begin, const CharCode* end, std::span<const CharCode> codes) {
#ifdef ZANOD_HAVE_AVX2
    if (kHaveAvx2 && codes.size() <= kMaxSearchedCodes && !codes.empty()) {
        const CharCode* const p = SkipVectors(begin, end, codes);
        return FindAnyCodeByCode(p, end, codes);
    }
#endif
    return FindAnyCodeByCode(begin, end, codes);
}

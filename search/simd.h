#pragma once

// The one place that decides which vector instructions the search routines use. Each routine
// is written once, in SIMDe's forms of the SSE2 instructions, and SIMDe gives them what the
// processor the program is built for offers: SSE2 on every x86-64 (in their AVX encoding when
// the build targets AVX), NEON on ARM, portable C elsewhere and when the build asks for no
// vector instructions (ZANOD_SIMD off, which defines SIMDE_NO_NATIVE). The choice is the
// build's; nothing is chosen at run time.

#include <cstdint>

#include <simde/x86/sse2.h>

namespace simd {

// Bit i is the top bit of byte i.
#if defined(SIMDE_X86_SSE2_NATIVE) || defined(SIMDE_ARM_NEON_A32V7_NATIVE)
inline std::uint32_t TopBits(simde__m128i bytes) { return static_cast<std::uint32_t>(simde_mm_movemask_epi8(bytes)); }
#else
// SIMDe's portable form takes the bytes one at a time; a multiply gathers the top bits of the
// eight bytes of a word at once, each to its own place in the top byte.
inline std::uint32_t TopBitsOfWord(std::uint64_t word) {
    return static_cast<std::uint32_t>(((word & 0x8080808080808080ull) * 0x0002040810204081ull) >> 56);
}
inline std::uint32_t TopBits(simde__m128i bytes) {
    const auto low = static_cast<std::uint64_t>(simde_mm_cvtsi128_si64(bytes));
    const auto high = static_cast<std::uint64_t>(simde_mm_cvtsi128_si64(simde_mm_unpackhi_epi64(bytes, bytes)));
    return TopBitsOfWord(low) | TopBitsOfWord(high) << 8;
}
#endif

}  // namespace simd

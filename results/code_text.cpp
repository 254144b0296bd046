#include "results/code_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
constexpr std::size_t kBlockCodes = 8;

// Writes the text of kBlockCodes codes at out, 2 * kBlockCodes bytes, where each of them is a
// two-byte code with a second byte (its text is its two bytes, first byte first); else writes
// nothing and answers false.
bool WriteTwoByteBlock(char* out, const CharCode* codes) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes));
    // The first byte of a code is the upper byte of its lane: their top bits are every other
    // bit of the mask.
    const auto firstBits = static_cast<unsigned>(_mm_movemask_epi8(block)) & 0xAAAAu;
    const __m128i noSecond = _mm_cmpeq_epi16(_mm_and_si128(block, _mm_set1_epi16(0x00FF)), _mm_setzero_si128());
    if (firstBits != 0xAAAAu || _mm_movemask_epi8(noSecond) != 0) return false;
    const __m128i text = _mm_or_si128(_mm_slli_epi16(block, 8), _mm_srli_epi16(block, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), text);
    return true;
}
#endif

}  // namespace

char* WriteCodesText(char* out, std::span<const CharCode> codes) {
    const CharCode* code = codes.data();
    const CharCode* const end = code + codes.size();
#if defined(__SSE2__)
    // Japanese text is two-byte codes nearly throughout: a block of them goes at a time.
    for (; end - code >= static_cast<std::ptrdiff_t>(kBlockCodes); code += kBlockCodes) {
        if (WriteTwoByteBlock(out, code)) {
            out += 2 * kBlockCodes;
        } else {
            for (std::size_t k = 0; k < kBlockCodes; ++k) out = WriteCodeText(out, code[k]);
        }
    }
    if (code == end) return out;
    // The last codes as one block, over codes already written: where all of the block is
    // two-byte codes, so are the ones written, and their text ends right at out.
    const auto left = static_cast<std::size_t>(end - code);
    if (codes.size() >= kBlockCodes && WriteTwoByteBlock(out - 2 * (kBlockCodes - left), end - kBlockCodes)) {
        return out + 2 * left;
    }
#endif
    for (; code != end; ++code) out = WriteCodeText(out, *code);
    return out;
}

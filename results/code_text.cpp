#include "results/code_text.h"

#include "search/simd.h"

namespace {

constexpr std::size_t kBlockCodes = 8;

// Writes the text of kBlockCodes codes at out, 2 * kBlockCodes bytes, where each of them is a
// two-byte code with a second byte (its text is its two bytes, first byte first); else writes
// nothing and answers false.
bool WriteTwoByteBlock(char* out, const CharCode* codes) {
    const simde__m128i block = simde_mm_loadu_si128(codes);
    // The first byte of a code is the upper byte of its lane: their top bits are every other
    // bit of the mask.
    const std::uint32_t firstBits = simd::TopBits(block) & 0xAAAAu;
    const simde__m128i noSecond =
        simde_mm_cmpeq_epi16(simde_mm_and_si128(block, simde_mm_set1_epi16(0x00FF)), simde_mm_setzero_si128());
    if (firstBits != 0xAAAAu || simd::TopBits(noSecond) != 0) return false;
    const simde__m128i text = simde_mm_or_si128(simde_mm_slli_epi16(block, 8), simde_mm_srli_epi16(block, 8));
    simde_mm_storeu_si128(out, text);
    return true;
}

}  // namespace

char* WriteCodesText(char* out, std::span<const CharCode> codes) {
    const CharCode* code = codes.data();
    const CharCode* const end = code + codes.size();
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
    for (; code != end; ++code) out = WriteCodeText(out, *code);
    return out;
}

void AppendCodesText(std::string& text, std::span<const CharCode> codes) {
    const std::size_t begin = text.size();
    text.resize(begin + 2 * codes.size());
    char* const start = text.data() + begin;
    text.resize(begin + static_cast<std::size_t>(WriteCodesText(start, codes) - start));
}

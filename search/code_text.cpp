#include "search/code_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kBlockCodes = 4;
constexpr std::uint64_t kFirstBits = 0x8000'8000'8000'8000;
constexpr std::uint64_t kSecondBytes = 0x00FF'00FF'00FF'00FF;
constexpr std::uint64_t kCarries = 0x0100'0100'0100'0100;

// True when each of the four codes of block is a two-byte code with a second byte: one whose
// text is its two bytes, first byte first. (Adding 0xFF to a second byte carries into bit 8 of
// its code unless the byte is 0.)
bool AllTwoFullBytes(std::uint64_t block) {
    return (block & kFirstBits) == kFirstBits && (((block & kSecondBytes) + kSecondBytes) & kCarries) == kCarries;
}

// The text of four such codes as they lie in memory.
std::uint64_t TextOfTwoByteCodes(std::uint64_t block) {
    if constexpr (std::endian::native == std::endian::big) return block;
    return ((block >> 8) & kSecondBytes) | ((block & kSecondBytes) << 8);
}

}  // namespace

char* WriteCodesText(char* out, std::span<const CharCode> codes) {
    const CharCode* code = codes.data();
    const CharCode* const end = code + codes.size();
    // Japanese text is two-byte codes nearly throughout: four of them go at a time.
    for (; end - code >= static_cast<std::ptrdiff_t>(kBlockCodes); code += kBlockCodes) {
        std::uint64_t block;
        std::memcpy(&block, code, sizeof block);
        if (AllTwoFullBytes(block)) {
            const std::uint64_t text = TextOfTwoByteCodes(block);
            std::memcpy(out, &text, sizeof text);
            out += sizeof text;
        } else {
            for (std::size_t k = 0; k < kBlockCodes; ++k) out = WriteCodeText(out, code[k]);
        }
    }
    if (code == end) return out;
    // The last four codes as one block, over codes already written: where all four are two
    // full bytes, so are the ones written, and they end right at out.
    if (codes.size() >= kBlockCodes) {
        std::uint64_t block;
        std::memcpy(&block, end - kBlockCodes, sizeof block);
        if (AllTwoFullBytes(block)) {
            const std::uint64_t text = TextOfTwoByteCodes(block);
            const auto left = static_cast<std::size_t>(end - code);
            std::memcpy(out - 2 * (kBlockCodes - left), &text, sizeof text);
            return out + 2 * left;
        }
    }
    for (; code != end; ++code) out = WriteCodeText(out, *code);
    return out;
}

#include "search/kwic_record_skim.h"

#include <algorithm>
#include <cstdint>

#include "search/code_start_mask.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bit i set when at[i] == byte, for i below 64.
std::uint64_t EqualBits(const unsigned char* at, unsigned char byte) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(byte));
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
        bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted))))
                << (16 * part);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= static_cast<std::uint64_t>(at[i] == byte) << i;
    return bits;
#endif
}

// Bit i set when at[i] is 0x80 or above.
std::uint64_t HighBits(const unsigned char* at) {
#if defined(__SSE2__)
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
        bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes))) << (16 * part);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= static_cast<std::uint64_t>(StartsTwoByteCode(at[i])) << i;
    return bits;
#endif
}

}  // namespace

bool KwicRecordSkim::Prepare(std::span<const std::string> needles, CharCode delimiter) {
    needles_.clear();
    if (needles.size() > kMaxNeedles) return false;
    for (const std::string& needle : needles) {
        Bytes bytes{static_cast<unsigned char>(needle.at(0))};
        if (needle.size() > 1) bytes.second = static_cast<unsigned char>(needle[1]);
        needles_.push_back(bytes);
    }
    delimiter_ = delimiter < 0x80 ? Bytes{static_cast<unsigned char>(delimiter)}
                                  : Bytes{static_cast<unsigned char>(delimiter >> 8), delimiter & 0xFF};
    return true;
}

bool KwicRecordSkim::Matches(const Bytes& bytes, const unsigned char* at, const unsigned char* end) const {
    return at[0] == bytes.first && (bytes.second < 0 || (at + 1 < end && at[1] == bytes.second));
}

KwicRecordSkim::Event KwicRecordSkim::Next(const unsigned char* from, const unsigned char* end) const {
    CodeStartMask starts;
    auto bitsOf = [](const unsigned char* at, const Bytes& bytes) {
        std::uint64_t bits = EqualBits(at, bytes.first);
        if (bytes.second >= 0) bits &= EqualBits(at + 1, static_cast<unsigned char>(bytes.second));
        return bits;
    };
    const unsigned char* p = from;
    // 65 bytes at hand: a code's second byte is looked at too.
    for (; end - p > 64; p += 64) {
        const std::uint64_t codeStarts = starts.Next(HighBits(p));
        const std::uint64_t delimiters = bitsOf(p, delimiter_) & codeStarts;
        std::uint64_t needles = 0;
        for (const Bytes& needle : needles_) needles |= bitsOf(p, needle);
        const std::uint64_t found = (delimiters | needles) & codeStarts;
        if (found != 0) {
            const int place = __builtin_ctzll(found);
            return {(delimiters >> place & 1) != 0 ? Found::Delimiter : Found::Needle, p + place};
        }
    }
    // The last bytes code by code, from the first code that starts among them.
    return NextByCodes(p + (starts.NextIsSecondByte() ? 1 : 0), end);
}

KwicRecordSkim::Event KwicRecordSkim::NextByCodes(const unsigned char* at, const unsigned char* end) const {
    for (; at < end; at += StartsTwoByteCode(*at) ? 2 : 1) {
        if (StartsTwoByteCode(*at) && at + 1 == end) break;
        if (Matches(delimiter_, at, end)) return {Found::Delimiter, at};
        if (std::any_of(needles_.begin(), needles_.end(), [&](const Bytes& needle) { return Matches(needle, at, end); })) {
            return {Found::Needle, at};
        }
    }
    return {Found::Nothing, end};
}

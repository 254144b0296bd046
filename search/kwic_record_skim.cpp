#include "search/kwic_record_skim.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "search/code_start_mask.h"

namespace {

constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kCarriageReturn = 0x0D;
// Needles, delimiter, markers and blanks hold at most this many different bytes.
constexpr std::size_t kMaxBytes = 32;

}  // namespace

void KwicRecordSkim::Add(Patterns& patterns, Pattern pattern) {
    auto indexOf = [this](unsigned char byte) {
        const auto found = std::find(bytes_.begin(), bytes_.end(), byte);
        if (found != bytes_.end()) return static_cast<std::size_t>(found - bytes_.begin());
        bytes_.push_back(byte);
        return bytes_.size() - 1;
    };
    BlockPattern inBlocks{indexOf(pattern.first)};
    if (pattern.second >= 0) inBlocks.second = static_cast<int>(indexOf(static_cast<unsigned char>(pattern.second)));
    patterns.codes.push_back(pattern);
    patterns.inBlocks.push_back(inBlocks);
}

void KwicRecordSkim::AddCode(Patterns& patterns, std::optional<CharCode> code) {
    if (!code) return;
    if (*code < 0x80) {
        Add(patterns, {static_cast<unsigned char>(*code)});
    } else {
        Add(patterns, {static_cast<unsigned char>(*code >> 8), *code & 0xFF});
    }
}

bool KwicRecordSkim::Prepare(std::span<const std::string> needles, const Markers& markers, std::size_t codeLimit) {
    bytes_.clear();
    for (Patterns* patterns : {&needles_, &delimiter_, &blanks_, &locationMarks_, &exclusionStarts_, &exclusionEnds_}) {
        *patterns = {};
    }
    if (needles.size() > kMaxNeedles) return false;
    for (const std::string& needle : needles) {
        Add(needles_, {static_cast<unsigned char>(needle.at(0)),
                       needle.size() > 1 ? static_cast<unsigned char>(needle[1]) : -1});
    }
    AddCode(delimiter_, markers.delimiter);
    searchedBytes_ = bytes_.size();
    for (const CharCode blank : {kLineFeedCode, kSpaceCode, kIdeographicSpaceCode}) AddCode(blanks_, blank);
    Add(blanks_, {kCarriageReturn, kLineFeed});  // a CR before an LF is not seen
    AddCode(locationMarks_, markers.locationStart);
    AddCode(locationMarks_, markers.locationEnd);
    AddCode(exclusionStarts_, markers.exclusionStart);
    AddCode(exclusionEnds_, markers.exclusionEnd);
    codeLimit_ = codeLimit;
    blockBytes_.clear();
    for (const unsigned char byte : bytes_) blockBytes_.emplace_back(byte);
    return bytes_.size() <= kMaxBytes;
}

bool KwicRecordSkim::Matches(const Pattern& pattern, const unsigned char* at, const unsigned char* end) {
    return at[0] == pattern.first && (pattern.second < 0 || (at + 1 < end && at[1] == pattern.second));
}

bool KwicRecordSkim::MatchesAny(const Patterns& patterns, const unsigned char* at, const unsigned char* end) {
    return std::any_of(patterns.codes.begin(), patterns.codes.end(),
                       [&](const Pattern& pattern) { return Matches(pattern, at, end); });
}

namespace {

// Without the POPCNT instruction (not assumed of the processor) the compiler would call a
// library routine for every count.
int CountBits(std::uint64_t bits) {
#if defined(__POPCNT__)
    return std::popcount(bits);
#else
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
#endif
}

// The tally of the codes that start at the bits of plain, in order with the marks among them,
// as the rules take them: a location mark is stored and ends an exclusion (it outranks the
// exclusion marks), an exclusion end outranks an exclusion start.
void TallyBlock(KwicRecordSkim::Tally& tally, std::uint64_t plain, std::uint64_t locationMarks,
                std::uint64_t exclusionEnds, std::uint64_t exclusionStarts) {
    std::uint64_t marks = locationMarks | exclusionEnds | exclusionStarts;
    plain &= ~marks;
    for (; marks != 0; marks &= marks - 1) {
        const std::uint64_t mark = marks & (~marks + 1);
        if (!tally.excluded) tally.codes += static_cast<std::size_t>(CountBits(plain & (mark - 1)));
        plain &= ~(mark | (mark - 1));
        if ((locationMarks & mark) != 0) {
            ++tally.codes;
            tally.excluded = false;
        } else {
            tally.excluded = (exclusionEnds & mark) == 0;
        }
    }
    if (!tally.excluded) tally.codes += static_cast<std::size_t>(CountBits(plain));
}

}  // namespace

KwicRecordSkim::Event KwicRecordSkim::Next(const unsigned char* from, const unsigned char* end) const {
    Tally unused;
    return Skim<false>(from, end, unused);
}

KwicRecordSkim::Event KwicRecordSkim::Next(const unsigned char* from, const unsigned char* end, Tally& tally) const {
    return Skim<true>(from, end, tally);
}

template <bool kTallying>
KwicRecordSkim::Event KwicRecordSkim::Skim(const unsigned char* from, const unsigned char* end, Tally& tally) const {
    CodeStartMask starts;
    std::array<std::uint64_t, kMaxBytes> equal{};
    const std::size_t byteCount = kTallying ? bytes_.size() : searchedBytes_;
    const unsigned char* p = from;
    // 65 bytes at hand: a code's second byte is looked at too.
    for (; end - p > ByteBlock::kSize; p += ByteBlock::kSize) {
        const ByteBlock block(p);
        for (std::size_t i = 0; i < byteCount; ++i) equal[i] = block.Equal(blockBytes_[i]);
        const unsigned char next = p[ByteBlock::kSize];
        auto bitsOf = [&](const Patterns& patterns) {
            std::uint64_t bits = 0;
            for (const BlockPattern& pattern : patterns.inBlocks) {
                std::uint64_t match = equal[pattern.first];
                if (pattern.second >= 0) {
                    const auto second = static_cast<std::size_t>(pattern.second);
                    match &= equal[second] >> 1 | static_cast<std::uint64_t>(next == bytes_[second]) << 63;
                }
                bits |= match;
            }
            return bits;
        };
        const std::uint64_t codeStarts = starts.Next(block.High());
        const std::uint64_t delimiters = bitsOf(delimiter_) & codeStarts;
        const std::uint64_t found = (delimiters | bitsOf(needles_)) & codeStarts;
        const std::uint64_t first = found & (~found + 1);
        if constexpr (kTallying) {
            const std::uint64_t before = codeStarts & (first - 1);  // all when nothing was found
            TallyBlock(tally, before & ~bitsOf(blanks_), bitsOf(locationMarks_) & before,
                       bitsOf(exclusionEnds_) & before, bitsOf(exclusionStarts_) & before);
        }
        if (found != 0) {
            return {(delimiters & first) != 0 ? Found::Delimiter : Found::Needle, p + std::countr_zero(found)};
        }
        if (kTallying && tally.codes > codeLimit_) return {Found::TooLong, p + ByteBlock::kSize};
    }
    // The last bytes code by code, from the first code that starts among them.
    return SkimByCodes<kTallying>(p + (starts.NextIsSecondByte() ? 1 : 0), end, tally);
}

template <bool kTallying>
KwicRecordSkim::Event KwicRecordSkim::SkimByCodes(const unsigned char* at, const unsigned char* end, Tally& tally) const {
    for (; at < end; at += StartsTwoByteCode(*at) ? 2 : 1) {
        if (StartsTwoByteCode(*at) && at + 1 == end) break;
        if (MatchesAny(delimiter_, at, end)) return {Found::Delimiter, at};
        if (MatchesAny(needles_, at, end)) return {Found::Needle, at};
        if (!kTallying) continue;
        if (MatchesAny(locationMarks_, at, end)) {
            ++tally.codes;
            tally.excluded = false;
        } else if (MatchesAny(exclusionEnds_, at, end)) {
            tally.excluded = false;
        } else if (MatchesAny(exclusionStarts_, at, end)) {
            tally.excluded = true;
        } else if (!tally.excluded && !MatchesAny(blanks_, at, end)) {
            ++tally.codes;
        }
    }
    return {kTallying && tally.codes > codeLimit_ ? Found::TooLong : Found::Nothing, end};
}

/*
 * Searches raw text for needles and the record delimiter by comparing byte patterns 64 bytes at a
 * time, keeping only matches that stand where a code starts. Prepare must succeed before Next: it
 * lists the patterns as bytes and PrepareVectors spreads them over vectors. Next then runs Skim,
 * which takes its masks from BitsOf while more than 64 bytes remain and hands the rest to
 * SkimByCodes, where the same rules are applied one code at a time. Skimming changes nothing in
 * the object; what is known of a record is carried in the caller's Tally.
 */
#include "search/kwic_record_skim.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "search/code_start_mask.h"

namespace {

constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kCarriageReturn = 0x0D;
constexpr int kBlockBytes = 64;

}  // namespace

// A missing marker adds no pattern, so its list stays empty and matches nothing. Code 0x8140
// becomes the pair 0x81, 0x40; a code below 0x80 keeps second at -1, so its neighbour is not
// compared.
void KwicRecordSkim::AddCode(Patterns& patterns, std::optional<CharCode> code) {
    if (!code) return;
    if (*code < 0x80) {
        patterns.push_back({static_cast<unsigned char>(*code)});
    } else {
        patterns.push_back({static_cast<unsigned char>(*code >> 8), *code & 0xFF});
    }
}

bool KwicRecordSkim::Prepare(std::span<const std::string> needles, const Markers& markers, std::size_t codeLimit) {
    for (Patterns* patterns : {&needles_, &delimiter_, &blanks_, &locationMarks_, &exclusionStarts_, &exclusionEnds_}) {
        patterns->clear();
    }
    // After false the vectors have not been rebuilt for these needles, so the caller must not
    // skim.
    if (needles.size() > kMaxNeedles) return false;
    for (const std::string& needle : needles) {
        // A needle must hold at least one byte, as at(0) throws on an empty one.
        needles_.push_back({static_cast<unsigned char>(needle.at(0)),
                            needle.size() > 1 ? static_cast<unsigned char>(needle[1]) : -1});
    }
    AddCode(delimiter_, markers.delimiter);
    for (const CharCode blank : {kLineFeedCode, kSpaceCode, kIdeographicSpaceCode}) AddCode(blanks_, blank);
    blanks_.push_back({kCarriageReturn, kLineFeed});  // a CR before an LF is not seen
    AddCode(locationMarks_, markers.locationStart);
    AddCode(locationMarks_, markers.locationEnd);
    AddCode(exclusionStarts_, markers.exclusionStart);
    AddCode(exclusionEnds_, markers.exclusionEnd);
    codeLimit_ = codeLimit;
    PrepareVectors();
    return true;
}

void KwicRecordSkim::PrepareVectors() {
    const std::pair<const Patterns*, Kind> kinds[] = {
        {&needles_, kSearched},          {&delimiter_, kSearched},
        {&blanks_, kBlank},              {&locationMarks_, kLocationMark},
        {&exclusionEnds_, kExclusionEnd}, {&exclusionStarts_, kExclusionStart}};
    std::array<int, 256> leads{};
    for (const auto& [patterns, kind] : kinds) {
        for (const Pattern& pattern : *patterns) {
            // Needles and the delimiter are not counted, as they never go to the shared list.
            if (kind != kSearched && pattern.second >= 0) ++leads[pattern.first];
        }
    }
    // A tie goes to the lowest byte. With no two-byte markers, 0x0D (CR before LF) and 0x81 (the
    // ideographic space) count one each and 0x0D is taken; one marker led by 0x81 makes it two to
    // one for 0x81.
    const auto sharedLead = static_cast<unsigned char>(std::max_element(leads.begin(), leads.end()) - leads.begin());
    sharedLead_ = simde_mm_set1_epi8(static_cast<char>(sharedLead));
    patterns_.clear();
    sharedLeadPatterns_.clear();
    searchedPatterns_ = 0;
    // The searched kinds come first in kinds, so they fill the front of patterns_; a skim without
    // a tally compares just those searchedPatterns_ entries.
    for (const auto& [patterns, kind] : kinds) {
        for (const Pattern& pattern : *patterns) {
            const bool anySecond = pattern.second < 0;
            // An anySecond of 0xFF, ORed into the comparison of the second byte, makes it true for
            // whatever follows. The kind's bit runs from 0x80 for kSearched down to 0x08 for
            // kExclusionStart.
            const VectorPattern inVectors{simde_mm_set1_epi8(static_cast<char>(pattern.first)),
                                          simde_mm_set1_epi8(static_cast<char>(anySecond ? 0 : pattern.second)),
                                          simde_mm_set1_epi8(static_cast<char>(anySecond ? 0xFF : 0)),
                                          simde_mm_set1_epi8(static_cast<char>(0x80 >> kind))};
            if (kind != kSearched && !anySecond && pattern.first == sharedLead) {
                sharedLeadPatterns_.push_back(inVectors);
            } else {
                patterns_.push_back(inVectors);
                if (kind == kSearched) ++searchedPatterns_;
            }
        }
    }
}

// The byte at `at` must be readable. A two-byte pattern whose second byte would lie at end does
// not match.
bool KwicRecordSkim::Matches(const Pattern& pattern, const unsigned char* at, const unsigned char* end) {
    return at[0] == pattern.first && (pattern.second < 0 || (at + 1 < end && at[1] == pattern.second));
}

bool KwicRecordSkim::MatchesAny(const Patterns& patterns, const unsigned char* at, const unsigned char* end) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const Pattern& pattern) { return Matches(pattern, at, end); });
}

namespace {

// Without the POPCNT instruction (not assumed of the processor) the compiler would call a
// library routine for every count.
int CountBits(std::uint64_t bits) {
#if defined(__POPCNT__)
    return std::popcount(bits);
#else
    // Sums neighbouring fields in place: pairs, then fours, then bytes, which the multiplication
    // adds up in the top byte. For 1011 the pairs become 01 10, and their sum is 3.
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
        // The lowest mark is split off, so marks are taken in text order; mark - 1 covers the
        // codes before it. With codes at bits 0, 1, 3 and 4 and an exclusion start at bit 2, two
        // are counted, and bits 3 and 4 are left out as excluded.
        const std::uint64_t mark = marks & (~marks + 1);
        if (!tally.excluded) tally.codes += static_cast<std::size_t>(CountBits(plain & (mark - 1)));
        plain &= ~(mark | (mark - 1));
        if ((locationMarks & mark) != 0) {
            // Counted even when the mark is also a blank, which the rules do not store: the tally
            // may be too high but must not be too low.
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
KwicRecordSkim::BlockBits KwicRecordSkim::BitsOf(const unsigned char* block) const {
    // Every byte of kinds holds the bits of the kinds of the code that would start there; they
    // are brought to bits once for each kind, which with no vector instructions costs more than
    // the compares.
    BlockBits bits;
    const std::size_t patternCount = kTallying ? patterns_.size() : searchedPatterns_;
    for (int part = 0; part < kBlockBytes / 16; ++part) {
        const simde__m128i bytes = simde_mm_loadu_si128(block + 16 * part);
        // In the last part this reads block[49] to block[64], so 65 bytes must be readable.
        const simde__m128i nexts = simde_mm_loadu_si128(block + 16 * part + 1);
        simde__m128i kinds = simde_mm_setzero_si128();
        for (std::size_t n = 0; n < patternCount; ++n) {
            const VectorPattern& pattern = patterns_[n];
            const simde__m128i first = simde_mm_cmpeq_epi8(bytes, pattern.first);
            const simde__m128i second = simde_mm_or_si128(simde_mm_cmpeq_epi8(nexts, pattern.second), pattern.anySecond);
            const simde__m128i both = simde_mm_and_si128(first, second);
            kinds = simde_mm_or_si128(kinds, simde_mm_and_si128(both, pattern.kindBit));
        }
        const auto bitsOf = [shift = 16 * part](simde__m128i topBits) {
            return static_cast<std::uint64_t>(simd::TopBits(topBits)) << shift;
        };
        if constexpr (kTallying) {
            simde__m128i seconds = simde_mm_setzero_si128();
            for (const VectorPattern& pattern : sharedLeadPatterns_) {
                const simde__m128i second = simde_mm_cmpeq_epi8(nexts, pattern.second);
                seconds = simde_mm_or_si128(seconds, simde_mm_and_si128(second, pattern.kindBit));
            }
            // A shared-lead pattern counts only where its lead byte stands too; this one
            // comparison checks that for all of them.
            kinds = simde_mm_or_si128(kinds, simde_mm_and_si128(simde_mm_cmpeq_epi8(bytes, sharedLead_), seconds));
            // Each kind's bit moved up to the top of its byte, where TopBits takes it.
            bits.kinds[kBlank] |= bitsOf(simde_mm_slli_epi16(kinds, kBlank));
            // Shifting 16-bit lanes spills bits into the low end of the neighbouring byte, at most
            // four of them, so the top bits taken here are unaffected.
            bits.kinds[kLocationMark] |= bitsOf(simde_mm_slli_epi16(kinds, kLocationMark));
            bits.kinds[kExclusionEnd] |= bitsOf(simde_mm_slli_epi16(kinds, kExclusionEnd));
            bits.kinds[kExclusionStart] |= bitsOf(simde_mm_slli_epi16(kinds, kExclusionStart));
        }
        bits.kinds[kSearched] |= bitsOf(kinds);
        bits.high |= bitsOf(bytes);
    }
    return bits;
}

template <bool kTallying>
KwicRecordSkim::Event KwicRecordSkim::Skim(const unsigned char* from, const unsigned char* end, Tally& tally) const {
    // A fresh mask takes from as the start of a code. It must then see each block in order, since
    // a first byte ending one block claims the first byte of the next.
    CodeStartMask starts;
    const unsigned char* p = from;
    // 65 bytes at hand: a code's second byte is looked at too.
    for (; end - p > kBlockBytes; p += kBlockBytes) {
        const BlockBits bits = BitsOf<kTallying>(p);
        const std::uint64_t codeStarts = starts.Next(bits.high);
        // Drops matches on a second byte, which only look like a code.
        const std::uint64_t found = bits.kinds[kSearched] & codeStarts;
        if constexpr (kTallying) {
            // Codes from the first find on are not tallied. A find at bit 3 gives the mask 0111;
            // with none, 0 - 1 wraps to all ones.
            const std::uint64_t before = codeStarts & ((found & (~found + 1)) - 1);  // all when nothing was found
            TallyBlock(tally, before & ~bits.kinds[kBlank], bits.kinds[kLocationMark] & before,
                       bits.kinds[kExclusionEnd] & before, bits.kinds[kExclusionStart] & before);
        }
        if (found != 0) {
            const unsigned char* const at = p + std::countr_zero(found);
            return {MatchesAny(delimiter_, at, end) ? Found::Delimiter : Found::Needle, at};
        }
        // Tested once a block, after any find, so the tally can overshoot the limit and a needle
        // or delimiter is returned even when it has. The place given is the block's end, which
        // need not start a code.
        if (kTallying && tally.codes > codeLimit_) return {Found::TooLong, p + kBlockBytes};
    }
    // The last bytes code by code, from the first code that starts among them.
    return SkimByCodes<kTallying>(p + (starts.NextIsSecondByte() ? 1 : 0), end, tally);
}

// Tests the delimiter before the needles, and the marks in the order TallyBlock ranks them, so a
// record's result does not depend on where its blocks fall.
template <bool kTallying>
KwicRecordSkim::Event KwicRecordSkim::SkimByCodes(const unsigned char* at, const unsigned char* end, Tally& tally) const {
    for (; at < end; at += StartsTwoByteCode(*at) ? 2 : 1) {
        // A first byte with nothing after it is neither matched nor tallied, even if a needle is
        // that byte alone.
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
            // A CR in the last byte cannot be seen to precede an LF, so it falls through to the
            // count below, one too many at most.
            tally.excluded = true;
        } else if (!tally.excluded && !MatchesAny(blanks_, at, end)) {
            ++tally.codes;
        }
    }
    return {kTallying && tally.codes > codeLimit_ ? Found::TooLong : Found::Nothing, end};
}

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "search/char_code.h"
#include "search/simd.h"

// Passes over raw KWIC text up to the next record end or the next place where a hit may stand,
// 64 bytes at a time: it finds the needles (form_needles.h, one code each) and the record
// delimiter where they start codes, without reading the codes between, and tallies at most how
// many codes the reading by the rules would store of the record, so that a long record that
// cannot fill a buffer is passed over too.
class KwicRecordSkim {
public:
    static constexpr std::size_t kMaxNeedles = 8;

    // The codes that steer the reading of a record. None of them may hold a line feed or a CR.
    struct Markers {
        CharCode delimiter = 0;
        std::optional<CharCode> exclusionStart, exclusionEnd, locationStart, locationEnd;
    };

    // Each needle is the bytes of one code: a code of two bytes, a code below 0x80, or a lone
    // first byte (any code that begins with it). codeLimit: the tally up to which a record is
    // sure to fit. False when there are too many needles.
    bool Prepare(std::span<const std::string> needles, const Markers& markers, std::size_t codeLimit);

    // What the skim has seen of a record from its start: at most how many codes the rules store
    // of it (in its text or its location information; blanks and excluded text are not stored,
    // a location mark is), and whether the text now is excluded. A record starts with none.
    struct Tally {
        std::size_t codes = 0;
        bool excluded = false;
    };

    enum class Found { Needle, Delimiter, Nothing, TooLong };
    struct Event {
        Found what;
        const unsigned char* at;  // where it starts; for Nothing the end
    };
    // The first needle or delimiter in [from, end) that starts a code; from starts a code. A
    // needle that is the delimiter counts as the delimiter. A code whose second byte lies at or
    // after end is not looked at.
    Event Next(const unsigned char* from, const unsigned char* end) const;
    // The same, tallying the codes before it: TooLong once the tally has passed the limit.
    Event Next(const unsigned char* from, const unsigned char* end, Tally& tally) const;

private:
    // The bytes of a code; second none for any second byte, or for a code of one byte.
    struct Pattern {
        unsigned char first = 0;
        int second = -1;
    };
    using Patterns = std::vector<Pattern>;
    // What a code in a block is to the skim, each a bit of a byte from the top: a needle or the
    // delimiter, and for the tally a blank, a location mark, an exclusion end or start.
    enum Kind { kSearched, kBlank, kLocationMark, kExclusionEnd, kExclusionStart, kKinds };
    // A pattern as a block is compared with it: its bytes and its kind's bit, each repeated over
    // a vector; where it has no second byte, any is taken.
    struct VectorPattern {
        simde__m128i first, second, anySecond, kindBit;
    };
    // Bit i of each: byte i of a block is 0x80 or above; a code of the kind would start there.
    struct BlockBits {
        std::uint64_t high = 0;
        std::array<std::uint64_t, kKinds> kinds{};
    };

    static void AddCode(Patterns& patterns, std::optional<CharCode> code);
    void PrepareVectors();
    static bool Matches(const Pattern& pattern, const unsigned char* at, const unsigned char* end);
    static bool MatchesAny(const Patterns& patterns, const unsigned char* at, const unsigned char* end);
    template <bool kTallying>
    BlockBits BitsOf(const unsigned char* block) const;
    template <bool kTallying>
    Event Skim(const unsigned char* from, const unsigned char* end, Tally& tally) const;
    template <bool kTallying>
    Event SkimByCodes(const unsigned char* from, const unsigned char* end, Tally& tally) const;

    Patterns needles_, delimiter_, blanks_, locationMarks_, exclusionStarts_, exclusionEnds_;
    // Every pattern, the needles' and the delimiter's first, but for the tallied codes of two
    // bytes with the first byte most of them have (the full-width blank and marks): those are
    // compared by their second byte alone, their first byte once for them all.
    std::vector<VectorPattern> patterns_, sharedLeadPatterns_;
    std::size_t searchedPatterns_ = 0;
    simde__m128i sharedLead_{};
    std::size_t codeLimit_ = 0;
};

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "search/byte_block.h"
#include "search/char_code.h"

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
    // A pattern as indices into bytes_, for the blocks.
    struct BlockPattern {
        std::size_t first = 0;
        int second = -1;  // an index into bytes_
    };
    struct Patterns {
        std::vector<Pattern> codes;
        std::vector<BlockPattern> inBlocks;
    };

    void Add(Patterns& patterns, Pattern pattern);
    void AddCode(Patterns& patterns, std::optional<CharCode> code);
    static bool Matches(const Pattern& pattern, const unsigned char* at, const unsigned char* end);
    static bool MatchesAny(const Patterns& patterns, const unsigned char* at, const unsigned char* end);
    template <bool kTallying>
    Event Skim(const unsigned char* from, const unsigned char* end, Tally& tally) const;
    template <bool kTallying>
    Event SkimByCodes(const unsigned char* from, const unsigned char* end, Tally& tally) const;

    // Every byte that some pattern holds, once: first those of the needles and the delimiter.
    std::vector<unsigned char> bytes_;
    std::vector<ByteBlock::Byte> blockBytes_;  // the same, as the blocks are compared with them
    std::size_t searchedBytes_ = 0;  // how many of them are the needles' and the delimiter's
    Patterns needles_, delimiter_, blanks_, locationMarks_, exclusionStarts_, exclusionEnds_;
    std::size_t codeLimit_ = 0;
};

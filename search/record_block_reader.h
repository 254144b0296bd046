#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "search/char_code.h"
#include "search/code_places.h"
#include "search/kwic_code_flags.h"

// Reads the plain stretches of KWIC records 64 bytes at a time. From a block's raw bytes it
// finds where codes start, which of them are flagged, and where excluded text begins and
// ends; it stores every code in plain text with its place, with no test per code, passes over
// blanks, a CR before an LF and excluded text, and stops at the first code that needs the
// general rules (any other flagged code, a code with a CR as its second byte, an exclusion mark
// that changes nothing). It acts on every code it reads exactly as the code-by-code reading.
class RecordBlockReader {
public:
    static constexpr std::size_t kBlockBytes = 64;
    // Bytes that must be at hand from a block's start: a run of codes is copied 16 bytes at a time.
    static constexpr std::size_t kBytesAtHand = kBlockBytes + 16;
    // Slots past the codes stored that a read may write over.
    static constexpr std::size_t kSlotsWrittenOver = 7;

    // Takes the flags the text is read with; they must stay as they are while it reads. False
    // when they flag more codes than a block is compared with, or a code no text can hold.
    bool Prepare(const KwicCodeFlags& flags);

    // Reads whole blocks from at, a code start at file offset place, while kBytesAtHand bytes up
    // to stop are at hand; the byte at stop is at hand too. excluded: in excluded text begun in
    // plain text (the state it ends in, too). Every code read stores one code at most in codes
    // and places from length on; kSlotsWrittenOver slots after them may be written over. Returns
    // the start of the first code not read.
    const unsigned char* Read(const unsigned char* at, const unsigned char* stop, std::uint64_t place, bool& excluded,
                              CharCode* codes, CodePlace* places, std::size_t& length) const;

private:
    static constexpr std::size_t kMaxFlaggedCodes = 16;

    // The kinds of codes a block is searched for; each has a bit in a byte, from the top.
    enum KindIndex { kGeneral, kPassed, kStarts, kEnds, kKinds };
    // A flagged code's bytes and the bit of its kind, each repeated over 16 bytes to be
    // compared with a block's.
    struct Pattern {
        alignas(16) std::array<unsigned char, 16> first;
        alignas(16) std::array<unsigned char, 16> second;
        alignas(16) std::array<unsigned char, 16> kindBit;
    };
    // Bit i of each: byte i of the block is 0x80 or above; begins a code that goes by the
    // general rules (kGeneral), a blank or a CR before an LF (kPassed), an exclusion start
    // (kStarts) or end (kEnds).
    struct Bits {
        std::uint64_t high = 0;
        std::array<std::uint64_t, kKinds> kinds{};
    };
    // Compares a block with the first singles codes of one byte and sharedLeads codes of two
    // bytes with the shared first byte (unused slots have no kind), and every other code.
    template <int singles, int sharedLeads>
    Bits BitsOf(const unsigned char* block) const;

    // The flagged codes in slots: of one byte, of two bytes with the first byte most of them
    // have (only their second byte is compared), of two other bytes.
    static constexpr int kSlotsEach = 8;
    static constexpr int kSharedLeadSlots = kSlotsEach, kPairSlots = 2 * kSlotsEach;
    std::array<Pattern, 3 * kSlotsEach> patterns_{};
    int pairCount_ = 0;
    alignas(16) std::array<unsigned char, 16> sharedLead_{};  // repeated, as in a Pattern
    // Read with the BitsOf that fits the codes.
    using BlockReading = const unsigned char* (RecordBlockReader::*)(const unsigned char*, const unsigned char*,
                                                                      std::uint64_t, bool&, CharCode*, CodePlace*,
                                                                      std::size_t&) const;
    template <int singles, int sharedLeads>
    const unsigned char* ReadBlocks(const unsigned char* at, const unsigned char* stop, std::uint64_t place,
                                    bool& excluded, CharCode* codes, CodePlace* places, std::size_t& length) const;
    BlockReading read_ = nullptr;
    // A CR flagged only as such: passed over before an LF, left to the rules elsewhere.
    bool plainCarriageReturn_ = false;
};

#include "search/record_block_reader.h"

#include <algorithm>

#include "search/code_start_mask.h"
#include "search/simd.h"

namespace {

constexpr unsigned char kLineFeedByte = 0x0A;
constexpr unsigned char kCarriageReturnByte = 0x0D;

// Bit i set when an odd number of the bits of events stand at or below i.
std::uint64_t PrefixXor(std::uint64_t events) {
    for (int shift = 1; shift < 64; shift *= 2) events ^= events << shift;
    return events;
}

simde__m128i Load(const unsigned char* at) { return simde_mm_loadu_si128(at); }

std::uint64_t MaskOf(simde__m128i bytes) { return simd::TopBits(bytes); }

}  // namespace

bool RecordBlockReader::Prepare(const KwicCodeFlags& flags) {
    plainCarriageReturn_ = flags[kCarriageReturnByte] == kCarriageReturn;
    std::array<CharCode, kMaxFlaggedCodes> flagged{};
    std::size_t count = 0;
    std::array<std::size_t, 256> leads{};
    for (std::size_t code = 0; code < flags.size(); ++code) {
        if (flags[code] == 0 || (code == kCarriageReturnByte && plainCarriageReturn_)) continue;
        if ((code >= 0x80 && code < 0x8000) || count == kMaxFlaggedCodes) return false;
        flagged[count++] = static_cast<CharCode>(code);
        if (code >= 0x8000) ++leads[code >> 8];
    }
    const auto sharedLead = static_cast<unsigned char>(std::max_element(leads.begin(), leads.end()) - leads.begin());
    sharedLead_.fill(sharedLead);
    auto kindOf = [&](CharCode code) {
        const std::uint8_t flag = flags[code];
        return flag == kBlank ? kPassed : flag == kExclusionStart ? kStarts : flag == kExclusionEnd ? kEnds : kGeneral;
    };
    // Each group of slots is filled from its start; the rest have no kind bit.
    patterns_ = {};
    auto add = [&](int slot, auto isOfGroup) {
        const int first = slot;
        for (std::size_t n = 0; n < count; ++n) {
            const CharCode code = flagged[n];
            if (!isOfGroup(code)) continue;
            if (slot == first + kSlotsEach) return -1;
            Pattern& pattern = patterns_[static_cast<std::size_t>(slot++)];
            pattern.first.fill(static_cast<unsigned char>(code >= 0x80 ? code >> 8 : code));
            pattern.second.fill(static_cast<unsigned char>(code & 0xFF));
            pattern.kindBit.fill(static_cast<unsigned char>(0x80 >> kindOf(code)));
        }
        return slot - first;
    };
    const int singles = add(0, [](CharCode code) { return code < 0x80; });
    const int sharedLeads = add(kSharedLeadSlots, [&](CharCode code) { return code >= 0x80 && code >> 8 == sharedLead; });
    pairCount_ = add(kPairSlots, [&](CharCode code) { return code >= 0x80 && code >> 8 != sharedLead; });
    if (singles < 0 || sharedLeads < 0 || pairCount_ < 0) return false;
    // The usual blanks and markers take two codes of one byte (LF, space) and five with the
    // same first byte ("　" and four marks); every other set takes all slots.
    constexpr int kUsualSingles = 2, kUsualSharedLeads = 5;
    if (singles <= kUsualSingles && sharedLeads <= kUsualSharedLeads) {
        read_ = &RecordBlockReader::ReadBlocks<kUsualSingles, kUsualSharedLeads>;
    } else {
        read_ = &RecordBlockReader::ReadBlocks<kSlotsEach, kSlotsEach>;
    }
    return true;
}

// Bits for the 64 bytes from block; the byte after them is looked at too. A flagged code of
// one byte is told by its byte, one of two bytes by its first byte and the byte after it;
// which bytes start codes is left to the caller. Codes with a CR as their second byte, and a
// CR not before an LF, go by the general rules.
template <int singles, int sharedLeads>
#if defined(__GNUC__)
__attribute__((always_inline))  // in the loop over blocks, its constants kept at hand
#endif
inline RecordBlockReader::Bits RecordBlockReader::BitsOf(const unsigned char* block) const {
    Bits bits;
    // Every byte of found holds the bits of the kinds of the code that starts there, half a
    // block at a time.
    const simde__m128i carriageReturn = simde_mm_set1_epi8(static_cast<char>(kCarriageReturnByte));
    const simde__m128i lineFeed = simde_mm_set1_epi8(static_cast<char>(kLineFeedByte));
    const simde__m128i sharedLead = Load(sharedLead_.data());
    const simde__m128i generalBit = simde_mm_set1_epi8(static_cast<char>(0x80 >> kGeneral));
    const simde__m128i passedBit = simde_mm_set1_epi8(static_cast<char>(0x80 >> kPassed));
#pragma GCC unroll 2
    for (int half = 0; half < 2; ++half) {
        simde__m128i bytes[2], nexts[2], found[2], seconds[2];
        for (int part = 0; part < 2; ++part) {
            bytes[part] = Load(block + 32 * half + 16 * part);
            nexts[part] = Load(block + 32 * half + 16 * part + 1);
            found[part] = seconds[part] = simde_mm_setzero_si128();
        }
        for (int n = 0; n < singles; ++n) {
            const simde__m128i byte = Load(patterns_[static_cast<std::size_t>(n)].first.data());
            const simde__m128i kindBit = Load(patterns_[static_cast<std::size_t>(n)].kindBit.data());
            for (int part = 0; part < 2; ++part) {
                const simde__m128i equal = simde_mm_cmpeq_epi8(bytes[part], byte);
                found[part] = simde_mm_or_si128(found[part], simde_mm_and_si128(equal, kindBit));
            }
        }
        for (int n = kSharedLeadSlots; n < kSharedLeadSlots + sharedLeads; ++n) {
            const simde__m128i second = Load(patterns_[static_cast<std::size_t>(n)].second.data());
            const simde__m128i kindBit = Load(patterns_[static_cast<std::size_t>(n)].kindBit.data());
            for (int part = 0; part < 2; ++part) {
                const simde__m128i equal = simde_mm_cmpeq_epi8(nexts[part], second);
                seconds[part] = simde_mm_or_si128(seconds[part], simde_mm_and_si128(equal, kindBit));
            }
        }
        for (int n = kPairSlots; n < kPairSlots + pairCount_; ++n) {
            const Pattern& pattern = patterns_[static_cast<std::size_t>(n)];
            const simde__m128i first = Load(pattern.first.data()), second = Load(pattern.second.data());
            const simde__m128i kindBit = Load(pattern.kindBit.data());
            for (int part = 0; part < 2; ++part) {
                const simde__m128i both =
                    simde_mm_and_si128(simde_mm_cmpeq_epi8(bytes[part], first), simde_mm_cmpeq_epi8(nexts[part], second));
                found[part] = simde_mm_or_si128(found[part], simde_mm_and_si128(both, kindBit));
            }
        }
        for (int part = 0; part < 2; ++part) {
            const simde__m128i leads = simde_mm_cmpeq_epi8(bytes[part], sharedLead);
            simde__m128i general = simde_mm_and_si128(simde_mm_cmplt_epi8(bytes[part], simde_mm_setzero_si128()),
                                                      simde_mm_cmpeq_epi8(nexts[part], carriageReturn));
            found[part] = simde_mm_or_si128(found[part], simde_mm_and_si128(leads, seconds[part]));
            if (plainCarriageReturn_) {
                const simde__m128i carriageReturns = simde_mm_cmpeq_epi8(bytes[part], carriageReturn);
                const simde__m128i beforeLineFeed =
                    simde_mm_and_si128(carriageReturns, simde_mm_cmpeq_epi8(nexts[part], lineFeed));
                general = simde_mm_or_si128(general, simde_mm_andnot_si128(beforeLineFeed, carriageReturns));
                found[part] = simde_mm_or_si128(found[part], simde_mm_and_si128(beforeLineFeed, passedBit));
            }
            found[part] = simde_mm_or_si128(found[part], simde_mm_and_si128(general, generalBit));
            const int shift = 32 * half + 16 * part;
            // Each kind's bit moved up to the top of its byte, where the byte mask takes it.
            bits.kinds[kGeneral] |= MaskOf(found[part]) << shift;
            bits.kinds[kPassed] |= MaskOf(simde_mm_slli_epi16(found[part], kPassed)) << shift;
            bits.kinds[kStarts] |= MaskOf(simde_mm_slli_epi16(found[part], kStarts)) << shift;
            bits.kinds[kEnds] |= MaskOf(simde_mm_slli_epi16(found[part], kEnds)) << shift;
            bits.high |= MaskOf(bytes[part]) << shift;
        }
    }
    return bits;
}

const unsigned char* RecordBlockReader::Read(const unsigned char* at, const unsigned char* stop, std::uint64_t place,
                                             bool& excluded, CharCode* codes, CodePlace* places,
                                             std::size_t& length) const {
    return (this->*read_)(at, stop, place, excluded, codes, places, length);
}

template <int singles, int sharedLeads>
const unsigned char* RecordBlockReader::ReadBlocks(const unsigned char* at, const unsigned char* const stop,
                                                   std::uint64_t place, bool& excluded, CharCode* const codes,
                                                   CodePlace* const places, std::size_t& length) const {
    CodeStartMask codeStarts;
    std::size_t stored = length;
    for (; static_cast<std::size_t>(stop - at) >= kBytesAtHand; at += kBlockBytes, place += kBlockBytes) {
        const Bits bits = BitsOf<singles, sharedLeads>(at);
        const std::uint64_t starts = codeStarts.Next(bits.high);
        // Up to the first code for the general rules, exclusion starts and ends that alternate
        // change the state, and excluded text lies from a start up to the next end. One that
        // changes nothing (a start in excluded text, an end in plain text) goes by the rules.
        const std::uint64_t general = bits.kinds[kGeneral] & starts;
        const std::uint64_t beforeGeneral = (general & -general) - 1;  // all when there is none
        const std::uint64_t exclusionStarts = bits.kinds[kStarts] & starts & beforeGeneral;
        const std::uint64_t exclusionEnds = bits.kinds[kEnds] & starts & beforeGeneral;
        const std::uint64_t inExcluded = PrefixXor(exclusionStarts | exclusionEnds) ^ (excluded ? ~std::uint64_t{0} : 0);
        const std::uint64_t stray = (exclusionStarts & ~inExcluded) | (exclusionEnds & inExcluded);
        const std::uint64_t stopAt = general | stray;
        const std::uint64_t stopBit = stopAt & -stopAt;  // none: 0
        const std::uint64_t read = starts & (stopBit - 1);
        const std::uint64_t flagged = bits.kinds[kGeneral] | bits.kinds[kPassed] | exclusionStarts | exclusionEnds;
        const std::uint64_t plain = read & ~flagged & ~inExcluded;
        // Plain codes of two bytes come in runs up to the next code of another kind.
        const std::uint64_t pairs = plain & bits.high;
        const std::uint64_t runEnds = starts & ~pairs;
        for (std::uint64_t left = plain; left != 0;) {
            const int i = __builtin_ctzll(left);
            if ((pairs >> i & 1) == 0) {
                codes[stored] = at[i];
                places[stored++] = place + static_cast<unsigned>(i);
                left &= left - 1;
                continue;
            }
            const std::uint64_t after = runEnds >> i;
            const int runBytes = after != 0 ? __builtin_ctzll(after) : (static_cast<int>(kBlockBytes) + 1 - i) & ~1;
            const unsigned char* const run = at + i;
            const std::uint64_t runPlace = place + static_cast<unsigned>(i);
            for (int copied = 0; copied < runBytes; copied += 16) {
                CharCode* const to = codes + stored + copied / 2;
                CodePlace* const placesTo = places + stored + copied / 2;
                const simde__m128i bytes = Load(run + copied);
                simde_mm_storeu_si128(to, simde_mm_or_si128(simde_mm_slli_epi16(bytes, 8), simde_mm_srli_epi16(bytes, 8)));
                const auto firstPlace = static_cast<long long>(runPlace + static_cast<unsigned>(copied));
                const simde__m128i first = simde_mm_set1_epi64x(firstPlace);
                for (int k = 0; k < 4; ++k) {
                    const simde__m128i offsets = simde_mm_set_epi64x(4 * k + 2, 4 * k);
                    simde_mm_storeu_si128(placesTo + 2 * k, simde_mm_add_epi64(first, offsets));
                }
            }
            stored += static_cast<std::size_t>(runBytes / 2);
            const int runEnd = i + runBytes;
            left = runEnd >= 64 ? 0 : left & (~std::uint64_t{0} << runEnd);
        }
        // The state after the last code read: the state from the block's start when none was.
        const std::uint64_t lastRead = stopBit == 0 ? std::uint64_t{1} << 63 : stopBit >> 1;
        if (lastRead != 0) excluded = (inExcluded & lastRead) != 0;
        if (stopBit != 0) {
            length = stored;
            return at + __builtin_ctzll(stopBit);
        }
    }
    length = stored;
    return at + (codeStarts.NextIsSecondByte() ? 1 : 0);
}

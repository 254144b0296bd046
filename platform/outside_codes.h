#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

// Codes of their own for the characters that CP932 lacks (𠮷, ㋿, an emoji, a combining mark),
// met in a file of another encoding: the engines search CP932 codes only, and so such a
// character gets a two-byte code that no CP932 character has, given out as it is first met and
// the same for the rest of the run. The codes are those of the lead bytes that hold no CP932
// character, 0x85, 0x86, 0xEB, 0xEC and 0xEF, each with the 188 second bytes 0x40 to 0xFC but
// 0x7F: kCapacity of them. A character met once they are all given has none (its decoder
// writes "〓").
//
// The same bytes may stand in a CP932 file, as bytes that are no character. Only the decoders of
// the other encodings, the reading of Aozora Bunko's gaiji notations, and a key typed for them
// (with the setting of another encoding, or of the notation) give codes out, so that a run that
// reads CP932 files only, without the notation, never has one and shows such bytes exactly as it
// always did; in a run that has given codes, such a byte pair of a CP932 file reads as the
// character given that code.
class OutsideCodes {
public:
    static constexpr std::size_t kCapacity = 5 * 188;
    static constexpr std::uint16_t kNone = 0xFFFF;

    // The one registry of the program: shared by every thread, the GREP workers' decoders too.
    static OutsideCodes& Get();

    // The code of character, given now when it has none; kNone once all codes are given.
    // Allocates nothing.
    std::uint16_t CodeOf(char32_t character);
    // The code given to character so far, or kNone.
    std::uint16_t CodeGiven(char32_t character) const;

    // The character given the code first << 8 | second, or 0 for a code given to none.
    char32_t CharacterOf(unsigned char first, unsigned char second) const {
        const std::size_t index = IndexOf(first, second);
        return index < kCapacity ? characters_[index].load(std::memory_order_acquire) : 0;
    }

    // True once a code has been given: until then every text converts as plain CP932.
    bool AnyGiven() const { return given_.load(std::memory_order_acquire) != 0; }

    // True once a character was met after all codes were given.
    bool RanOut() const { return ranOut_.load(std::memory_order_acquire); }
    // True for the first caller once RanOut: the one who says so.
    bool TakeRanOutNotice() { return RanOut() && !ranOutNoticed_.exchange(true, std::memory_order_acq_rel); }

private:
    static constexpr std::size_t kSlots = 2048;  // a power of two above kCapacity

    static std::size_t IndexOf(unsigned char first, unsigned char second);
    static std::uint16_t CodeAt(std::size_t index);
    // Under giving_: the slot of character, or the free slot where it would go.
    std::size_t SlotOf(char32_t character) const;

    std::array<std::atomic<char32_t>, kCapacity> characters_{};  // by the code's index
    std::atomic<std::size_t> given_{0};
    std::atomic<bool> ranOut_{false};
    std::atomic<bool> ranOutNoticed_{false};
    mutable std::mutex giving_;
    // Under giving_: an open-addressed table of the characters given a code, 0 for a free slot.
    std::array<char32_t, kSlots> slotCharacters_{};
    std::array<std::uint16_t, kSlots> slotCodes_{};
};

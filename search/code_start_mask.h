#pragma once

#include <cstdint>

// Which of 64 bytes of raw text start codes, from which of them are 0x80 or above: every such
// byte that starts a code takes the next byte as its second, so a byte is a second byte exactly
// when an odd run of such bytes stands right before it. Runs are counted across blocks, from a
// byte known to start a code. The odd runs are told apart with one subtraction, as escape
// marks are in parsers that read text 64 bytes at a time.
class CodeStartMask {
public:
    // high: bit i set when byte i of the block is 0x80 or above. Bit i of the result is set
    // when byte i starts a code.
    std::uint64_t Next(std::uint64_t high) {
        constexpr std::uint64_t kOddBits = 0xAAAAAAAAAAAAAAAAull;
        const std::uint64_t firstBytes = high & ~secondFirst_;  // bytes that may start a code
        // Subtracting the run starts turns each run of first bytes on even places into ones,
        // on odd places into zeros; the odd bits put back make every second place of a run,
        // and the byte after an odd run, a one.
        const std::uint64_t maybeSecond = firstBytes << 1;
        const std::uint64_t secondAndOdd = ((maybeSecond | kOddBits) - firstBytes) ^ kOddBits;
        const std::uint64_t seconds = secondAndOdd ^ (high | secondFirst_);
        const std::uint64_t leads = secondAndOdd & high;
        secondFirst_ = leads >> 63;
        return ~seconds;
    }
    // The next block's first byte is a second byte.
    bool NextIsSecondByte() const { return secondFirst_ != 0; }

private:
    std::uint64_t secondFirst_ = 0;  // 1 when the next block's first byte is a second byte
};

// The code starts of 64 bytes at a time against reading code by code, on random bytes whose
// runs of first bytes cross the blocks.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "search/char_code.h"
#include "search/code_start_mask.h"

TEST(CodeStartMask, MarksTheBytesThatStartCodes) {
    std::mt19937 random(64);
    for (int round = 0; round < 2000; ++round) {
        std::vector<unsigned char> bytes(64 * (1 + random() % 4));
        const unsigned highShare = random() % 8;  // from almost none to almost all
        for (unsigned char& byte : bytes) byte = random() % 8 < highShare ? 0x80 | (random() & 0x7F) : random() & 0x7F;
        std::vector<bool> expected(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); i += StartsTwoByteCode(bytes[i]) ? 2 : 1) expected[i] = true;
        CodeStartMask starts;
        for (std::size_t block = 0; block < bytes.size(); block += 64) {
            std::uint64_t high = 0;
            for (int i = 0; i < 64; ++i) high |= static_cast<std::uint64_t>(StartsTwoByteCode(bytes[block + i])) << i;
            const std::uint64_t found = starts.Next(high);
            for (int i = 0; i < 64; ++i) {
                ASSERT_EQ((found >> i & 1) != 0, expected[block + i]) << "round " << round << ", byte " << block + i;
            }
        }
    }
}

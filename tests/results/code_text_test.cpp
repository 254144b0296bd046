#include "results/code_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

TEST(WriteCodesText, WritesEveryCodeAsItsOwnTextDoes) {
    // Runs of two-byte codes, long and short, broken by the codes whose text is not their two
    // bytes, anywhere in and around the blocks written at a time.
    std::mt19937 random(12);
    const CharCode others[] = {0, 'a', 0x0A, 0x7F, 0x0080, 0x00FF, 0x8100, 0xFF00, 0x8140, 0x82CC, 0xFFFF, 0x8001};
    for (int round = 0; round < 20000; ++round) {
        std::vector<CharCode> codes(random() % 40);
        for (CharCode& code : codes) {
            code = random() % (1 + round % 16) == 0 ? others[random() % std::size(others)]
                                                    : static_cast<CharCode>(0x8000 | (random() % 0x7FFF + 1));
        }
        std::string expected;
        for (CharCode code : codes) AppendCodeText(expected, code);
        std::string written(2 * codes.size() + 1, '\x01');
        char* const end = WriteCodesText(written.data(), codes);
        ASSERT_EQ(std::string(written.data(), end), expected) << round;
        ASSERT_EQ(written.back(), '\x01') << round;
    }
}

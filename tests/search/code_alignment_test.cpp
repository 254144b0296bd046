// Codes found in raw text where codes start: a byte that is the second byte of a code, or a pair
// that straddles two codes, is none.
#include "search/code_alignment.h"

#include <gtest/gtest.h>

#include <string>

TEST(CodeAlignment, FindsACodeOfOneOrTwoBytesOnlyWhereCodesStart) {
    const struct {
        std::string text;
        CharCode code;
        std::ptrdiff_t last, next;  // -1 for none
    } cases[] = {
        {"\x81\x42" "B", 'B', 2, 2},                  // the first B is the second byte of 0x8142
        {"B\x81\x42", 'B', 0, 0},
        {"\x88\x81\x42\x81\x42", 0x8142, 3, 3},       // 0x8881, B, 0x8142: the pair at 1 straddles two
        {"\x81\x42\x81\x42", 0x8142, 2, 0},
        {"a;b", ';', 1, 1},
        {"\x82", 0x82, -1, -1},                       // no byte of 0x80 or above is a code alone
        {"\x81", 0x8142, -1, -1},                     // a first byte at the end
        {"", '\n', -1, -1},
    };
    for (const auto& c : cases) {
        const auto* begin = reinterpret_cast<const unsigned char*>(c.text.data());
        const auto* end = begin + c.text.size();
        const unsigned char* last = LastCodeOf(c.code, begin, end, end);
        const unsigned char* next = NextCodeOf(c.code, begin, begin, end);
        EXPECT_EQ(last ? last - begin : -1, c.last) << testing::PrintToString(c.text);
        EXPECT_EQ(next ? next - begin : -1, c.next) << testing::PrintToString(c.text);
    }
}

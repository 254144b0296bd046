#include "search/code_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

TEST(FindAnyCode, FindsTheFirstOfTheCodesWhereverItStands) {
    // FindCode is the search for one code alone.
    // Places before, in and after whole vectors of codes, and the codes looked for alone.
    std::mt19937 random(9);
    const CharCode alphabet[] = {'a', 0x8140, 0x82A0, 0x82A1, 0xA000, 0x00A0};
    for (int round = 0; round < 4000; ++round) {
        std::vector<CharCode> codes(random() % 70);
        for (CharCode& code : codes) code = random() % 8 == 0 ? alphabet[random() % 6] : CharCode{'b'};
        std::vector<CharCode> wanted(1 + random() % kMaxSearchedCodes);
        for (CharCode& code : wanted) code = alphabet[random() % 6];
        const std::size_t from = codes.empty() ? 0 : random() % (codes.size() + 1);
        const CharCode* const begin = codes.data() + from;
        const CharCode* const end = codes.data() + codes.size();
        ASSERT_EQ(FindAnyCode(begin, end, wanted), std::find_first_of(begin, end, wanted.begin(), wanted.end()))
            << round;
        ASSERT_EQ(FindCode(begin, end, wanted[0]), std::find(begin, end, wanted[0])) << round;
    }
}

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "search/byte_search.h"

// Against the plain search, with needles of every short length at every place of texts
// around the width of the vector loop, where its edges are.
TEST(FindBytes, FindsWhatThePlainSearchFinds) {
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 100, '\0');
        for (char& c : text) c = "ab\x97\x5b\x95\xfb"[random() % 6];
        std::string needle(random() % 6, '\0');
        for (char& c : needle) c = "ab\x97\x5b\x95\xfb"[random() % 6];
        const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = begin + text.size();
        const std::size_t from = text.empty() ? 0 : random() % text.size();
        const auto expected = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(), needle.end());
        ASSERT_EQ(FindBytes(begin + from, end, needle) - begin, expected - text.begin())
            << "text " << testing::PrintToString(text) << " needle " << testing::PrintToString(needle);
    }
}

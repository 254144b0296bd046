#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "search/byte_search.h"
#include "search/needle_search.h"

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

// Several needles at once: the first place where any stands, against the plain search of each.
TEST(FindAnyBytes, FindsTheFirstPlaceOfAnyNeedle) {
    std::mt19937 random(12);
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 120, '\0');
        for (char& c : text) c = "ab\x97\x5b\x95\xfb"[random() % 6];
        std::vector<std::string> needles(1 + random() % 5);
        for (std::string& needle : needles) {
            needle.resize(1 + random() % 5);
            for (char& c : needle) c = "ab\x97\x5b\x95\xfb"[random() % 6];
        }
        const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = begin + text.size();
        const std::size_t from = text.empty() ? 0 : random() % text.size();
        std::size_t expected = text.size();
        for (const std::string& needle : needles) expected = std::min(expected, text.find(needle, from));
        ASSERT_EQ(static_cast<std::size_t>(FindAnyBytes(begin + from, end, needles) - begin), expected)
            << "text " << testing::PrintToString(text) << " needles " << testing::PrintToString(needles);
    }
}
